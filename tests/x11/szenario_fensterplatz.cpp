// Where a window stands and what an idle window leaves: a window the user moved or resized
// comes back there at the next start, while a window that was only placed by the window
// manager and otherwise left alone writes no settings at all, with or without a settings
// file from before.
#include <signal.h>

#include <filesystem>
#include <string>
#include <vector>

#include "kalkulixo_fenster.h"
#include "trainer_fenster.h"
#include "zirko_hauptfenster.h"

// Last: its macros clash with the headers above.
#include <X11/Xlib.h>

namespace {

using namespace x11_szenario;
namespace fs = std::filesystem;

void mit_signal_beenden(programm& p, const std::string& name) {
  ASSERT_EQ(::kill(p.pid(), SIGTERM), 0);
  const programm_ende ende = p.warte_auf_ende();
  EXPECT_TRUE(ende.sauber()) << name << " hat sich " << ende.text() << "\n" << p.ausgabe();
}

// The user moves the window through the window manager (as its window menu or a pager
// does: _NET_MOVERESIZE_WINDOW with a place only); returns the window as it then stands.
fenster_info verschieben(bildschirm& b, const fenster_info& f, QPoint weg) {
  Display* d = static_cast<Display*>(b.verbindung());
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = f.id;
  e.xclient.message_type = XInternAtom(d, "_NET_MOVERESIZE_WINDOW", False);
  e.xclient.format = 32;
  // x and y given, a pager's request, the window's own gravity.
  e.xclient.data.l[0] = (1L << 8) | (1L << 9) | (2L << 12);
  e.xclient.data.l[1] = f.rahmen.x() + weg.x();
  e.xclient.data.l[2] = f.rahmen.y() + weg.y();
  XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask,
             &e);
  XSync(d, False);
  b.warte_bis("das Fenster ist verschoben", [&] {
    const QPoint jetzt = b.aktualisiert(f).client.topLeft();
    return (jetzt - f.client.topLeft()).manhattanLength() > weg.manhattanLength() / 2;
  });
  b.warte_bis_verarbeitet(f);
  return b.aktualisiert(f);
}

std::vector<std::string> dateien_in(const fs::path& ordner) {
  std::vector<std::string> namen;
  if (!fs::is_directory(ordner)) return namen;
  for (const auto& e : fs::directory_iterator(ordner)) namen.push_back(e.path().filename().string());
  return namen;
}

class fensterplatz : public szenario_test {};

// Moved and widened, then closed: the next start shows the window where the user left it.
// Started again and closed untouched, it writes nothing.
TEST_F(fensterplatz, kalkulixo_behaelt_verschobenes_fenster) {
  bildschirm& b = schirm();
  heimordner heim;
  QRect gelassen;
  {
    programm kalkulixo(b, "kalkulixo", heim);
    fenster_info f = kalkulixo_starten(b, kalkulixo);
    f = verschieben(b, f, {160, 120});
    b.groesse_anfordern(f, {f.client.width() + 60, f.client.height()});
    b.warte_bis("das Fenster ist breiter", [&] {
      return b.aktualisiert(f).client.width() == f.client.width() + 60;
    });
    gelassen = b.aktualisiert(f).client;
    mit_signal_beenden(kalkulixo, "kalkulixo");
  }
  const fs::path ini = heim.daten_ordner() / "kalkulixo.ini";
  ASSERT_TRUE(fs::exists(ini)) << "der verschobene Platz fehlt";
  const auto geschrieben = fs::last_write_time(ini);
  {
    programm kalkulixo(b, "kalkulixo", heim);
    const fenster_info f = kalkulixo_starten(b, kalkulixo);
    EXPECT_EQ(f.client, gelassen);
    mit_signal_beenden(kalkulixo, "kalkulixo");
  }
  EXPECT_EQ(fs::last_write_time(ini), geschrieben) << "das unbewegte Fenster schrieb";
}

// zirko: resized, the window comes back in that size; untouched, it writes no zirko.ini.
TEST_F(fensterplatz, zirko_behaelt_groesse_und_schreibt_untaetig_nichts) {
  bildschirm& b = schirm();
  heimordner heim;
  const fs::path ini = heim.daten_ordner() / "zirko.ini";
  QSize gelassen;
  {
    programm zirko(b, "zirko", heim);
    fenster_info f = zirko_hauptfenster(b, zirko);
    const QSize neu = f.client.size() - QSize(120, 80);
    b.groesse_anfordern(f, neu);
    b.warte_bis("das Fenster ist kleiner", [&] { return b.aktualisiert(f).client.size() == neu; });
    b.warte_bis_verarbeitet(f);
    gelassen = b.aktualisiert(f).client.size();
    mit_signal_beenden(zirko, "zirko");
  }
  ASSERT_TRUE(fs::exists(ini)) << "die neue Gr\u00f6\u00dfe fehlt";
  const auto geschrieben = fs::last_write_time(ini);
  {
    programm zirko(b, "zirko", heim);
    const fenster_info f = zirko_hauptfenster(b, zirko);
    EXPECT_EQ(f.client.size(), gelassen);
    mit_signal_beenden(zirko, "zirko");
  }
  EXPECT_EQ(fs::last_write_time(ini), geschrieben) << "das untätige zirko schrieb";
}

// A new user's first start, closed without doing anything: no program leaves a file, so
// the next start begins exactly as this one did.
struct untaetig_fall {
  const char* programm;
};

class untaetig : public szenario_test, public ::testing::WithParamInterface<untaetig_fall> {};

TEST_P(untaetig, erster_start_hinterlaesst_nichts) {
  const std::string name = GetParam().programm;
  bildschirm& b = schirm();
  heimordner heim;
  programm p(b, name, heim);
  if (name == "zirko")
    zirko_hauptfenster(b, p);
  else if (name == "kalkulixo")
    kalkulixo_starten(b, p);
  else if (name == "kfx")
    trainer_fenster(b, p, "Quizzano", {400, 400});
  else
    trainer_fenster(b, p, "QUIZZANO FOR KIDS", {600, 600});
  mit_signal_beenden(p, name);
  EXPECT_EQ(dateien_in(heim.daten_ordner()), std::vector<std::string>{}) << p.ausgabe();
}

INSTANTIATE_TEST_SUITE_P(alle, untaetig,
                         ::testing::Values(untaetig_fall{"zirko"}, untaetig_fall{"kalkulixo"},
                                           untaetig_fall{"kfx"}, untaetig_fall{"kfxminis"}),
                         [](const auto& info) { return std::string(info.param.programm); });

}  // namespace
