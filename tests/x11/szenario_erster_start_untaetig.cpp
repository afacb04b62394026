// A new user's first zirko, left alone beside a working one: the idle window found no
// zirko.ini at its start and must leave none at its end, however it ends, and must never
// write its default size over the size the working window saved meanwhile. The window
// manager places and fits the idle window while it comes up; that is no change of the
// user's, also on a busy machine where the window system's reports come late.
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "zirko_hauptfenster.h"

namespace {

using namespace x11_szenario;
namespace fs = std::filesystem;

enum class endeart { term, hup, intr, buendel, anzeige_weg };

struct ende_fall {
  const char* name;
  endeart art;
};

void signal_senden(pid_t pid, int nummer) { ASSERT_EQ(::kill(pid, nummer), 0); }

class erster_start_untaetig : public szenario_test,
                              public ::testing::WithParamInterface<ende_fall> {};

TEST_P(erster_start_untaetig, laesst_die_einstellungen_des_anderen_fensters) {
  bildschirm& b = schirm();
  heimordner heim;
  const fs::path ini = heim.daten_ordner() / "zirko.ini";
  programm arbeit(b, "zirko", heim);
  fenster_info a = zirko_hauptfenster(b, arbeit);
  programm untaetig(b, "zirko", heim);
  const fenster_info u = zirko_hauptfenster(b, untaetig);
  ASSERT_FALSE(fs::exists(ini));

  // The working window is made smaller by the user and ends first: its size is saved.
  const QSize neu = a.client.size() - QSize(150, 90);
  b.groesse_anfordern(a, neu);
  b.warte_bis("das Fenster ist kleiner", [&] { return b.aktualisiert(a).client.size() == neu; });
  b.warte_bis_verarbeitet(a);
  signal_senden(arbeit.pid(), SIGTERM);
  const programm_ende arbeit_ende = arbeit.warte_auf_ende();
  EXPECT_TRUE(arbeit_ende.sauber()) << arbeit_ende.text() << "\n" << arbeit.ausgabe();
  ASSERT_TRUE(fs::exists(ini)) << arbeit.ausgabe();
  const std::string gespeichert = datei_lesen(ini);

  b.warte_bis_verarbeitet(u);
  switch (GetParam().art) {
    case endeart::term: signal_senden(untaetig.pid(), SIGTERM); break;
    case endeart::hup: signal_senden(untaetig.pid(), SIGHUP); break;
    case endeart::intr: signal_senden(untaetig.pid(), SIGINT); break;
    case endeart::buendel:
      // A closed terminal, the session manager and a script, within moments.
      for (const int s : {SIGTERM, SIGHUP, SIGINT}) {
        signal_senden(untaetig.pid(), s);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
      break;
    case endeart::anzeige_weg: b.server_beenden(); break;
  }
  const programm_ende ende = untaetig.warte_auf_ende();
  EXPECT_TRUE(ende.sauber()) << ende.text() << "\n" << untaetig.ausgabe();
  EXPECT_EQ(datei_lesen(ini), gespeichert) << "das untätige zirko schrieb zirko.ini\n"
                                           << untaetig.ausgabe();
  EXPECT_FALSE(fs::exists(heim.daten_ordner() / "zirko.psi")) << untaetig.ausgabe();
}

INSTANTIATE_TEST_SUITE_P(
    alle, erster_start_untaetig,
    ::testing::Values(ende_fall{"sigterm", endeart::term}, ende_fall{"sighup", endeart::hup},
                      ende_fall{"sigint", endeart::intr},
                      ende_fall{"signalbuendel", endeart::buendel},
                      ende_fall{"anzeige_weg", endeart::anzeige_weg}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
