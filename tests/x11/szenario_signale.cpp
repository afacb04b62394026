// Termination signals as a logout, `kill` or Ctrl+C send them: the programs end with
// status 0 in every state, also while a trainer's round notice is open or while zirko's
// start screen shows, and a trainer ends its competition and writes its files first.
#include <signal.h>

#include <chrono>
#include <filesystem>

#include "trainer_fenster.h"

namespace {

using namespace x11_szenario;
namespace fs = std::filesystem;
using std::chrono::steady_clock;

class signal_szenario : public szenario_test {};

struct trainer_fall {
  const char* programm;
  std::string titel;
  QSize haupt_mindestens;
  QPoint plus;          // the kind "+" in the settings window
  QPoint plus_flaeche;  // a point of its face, and the colour it takes while down
  QColor plus_unten;
  QPoint start;
  std::string notiz;  // part of the round notice's title
  std::vector<const char*> dateien;
};

// A competition started, its first round notice open: SIGTERM ends the program within a
// second with status 0, and its settings and best list are written (the home is fresh, so
// the files come from this end).
TEST_F(signal_szenario, sigterm_bei_offener_rundenmeldung) {
  const std::vector<trainer_fall> faelle = {
      {"kfx", "Quizzano", {470, 500}, kfx_einstellungen_ort::plus,
       kfx_einstellungen_ort::plus_flaeche, kfx_einstellungen_ort::knopf_unten, kfx_ort::start,
       ". Runde f\u00fcr ", {"kfx.ini", "besten.dat"}},
      {"kfxminis", "QUIZZANO FOR KIDS", {600, 600}, {39, 59}, {14, 36}, QColor(149, 149, 149),
       minis_ort::start, ". RUNDE F\u00dcR ", {"kfxminis.ini", "bestenminis.dat"}},
  };
  bildschirm& b = schirm();
  for (const trainer_fall& f : faelle) {
    SCOPED_TRACE(f.programm);
    heimordner heim;
    programm p(b, f.programm, heim);
    const auto [haupt, einstellungen] = trainer_fenster(b, p, f.titel, f.haupt_mindestens);
    b.klicken(einstellungen, f.plus);
    b.warte_bis("\"+\" ist gedr\u00fcckt",
                [&] { return b.pixel(einstellungen, f.plus_flaeche) == f.plus_unten; });
    b.aktivieren(haupt);
    b.warte_bis_aktiv(haupt);
    b.klicken(haupt, f.start);
    suche s;
    s.titel_enthaelt = f.notiz;
    p.warte_auf_fenster(s);

    const auto signal_zeit = steady_clock::now();
    ASSERT_EQ(::kill(p.pid(), SIGTERM), 0);
    const programm_ende ende = p.warte_auf_ende(dauer(10000));
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(steady_clock::now() -
                                                                          signal_zeit)
                        .count();
    EXPECT_TRUE(ende.sauber()) << f.programm << " hat sich " << ende.text() << "\n"
                               << p.ausgabe();
    EXPECT_LT(ms, 1000) << "the program ran on after the signal";
    for (const char* d : f.dateien)
      EXPECT_TRUE(fs::exists(heim.daten_ordner() / d)) << d << " was not written";
  }
}

// SIGTERM while zirko's start screen shows: the program ends with status 0, not by the
// signal.
TEST_F(signal_szenario, sigterm_waehrend_des_startbilds) {
  bildschirm& b = schirm();
  heimordner heim;
  programm zirko(b, "zirko", heim);
  // The start screen shares the main window's title and comes first; it is smaller.
  const fenster_info startbild = zirko.warte_auf_fenster("Zanvo Geometrie");
  ASSERT_LT(startbild.client.width(), 600) << "not the start screen";
  ASSERT_EQ(::kill(zirko.pid(), SIGTERM), 0);
  const programm_ende ende = zirko.warte_auf_ende(dauer(10000));
  EXPECT_TRUE(ende.sauber()) << "zirko hat sich " << ende.text() << "\n" << zirko.ausgabe();
}

}  // namespace
