// Termination signals as a logout, `kill` or Ctrl+C send them: the programs end with
// status 0 in every state, also while a trainer's round notice is open or while zirko's
// start screen shows, and a trainer ends its competition and writes its files first.
#include <signal.h>

#include <filesystem>

#include "trainer_fenster.h"

namespace {

using namespace x11_szenario;
namespace fs = std::filesystem;

// The end is checked by what the program did, not by a time measured from outside: it
// must end well before this limit (it needs a fraction of a second; the competition it
// would run on with takes over half a minute, and a notice left open holds it forever).
constexpr dauer ende_frist{30000};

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

// A competition started, its first round notice open: SIGTERM ends the program with status
// 0 at once: the notice gives way and the competition ends as by Abbruch, so the best list
// is written without a winner. Its settings and best list are written (the home is fresh,
// so the files come from this end).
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

    ASSERT_EQ(::kill(p.pid(), SIGTERM), 0);
    const programm_ende ende = p.warte_auf_ende(ende_frist);
    EXPECT_TRUE(ende.sauber()) << f.programm << " hat sich " << ende.text() << "\n"
                               << p.ausgabe();
    for (const char* d : f.dateien)
      EXPECT_TRUE(fs::exists(heim.daten_ordner() / d)) << d << " was not written";
    EXPECT_EQ(datei_zeilen(heim.daten_ordner() / f.dateien[1]), std::vector<std::string>{})
        << "the competition ran on after the signal and entered a result";
  }
}

// SIGTERM while zirko's start screen shows: the program ends with status 0, not by the
// signal.
TEST_F(signal_szenario, sigterm_waehrend_des_startbilds) {
  bildschirm& b = schirm();
  heimordner heim;
  programm zirko(b, "zirko", heim);
  // The start screen shares the main window's title and comes first; it is smaller. It
  // shows only as long as the start takes, so the program is held (SIGSTOP) the moment
  // the screen is listed: on a loaded machine the start may be over before this test has
  // looked again, and the signal would meet the main window instead.
  suche s;
  s.titel = "Zanvo Geometrie";
  s.pid = zirko.pid();
  b.warte_bis("ein Fenster \"Zanvo Geometrie\" von zirko ist offen",
              [&] { return b.fenster_suchen(s).has_value(); });
  ASSERT_EQ(::kill(zirko.pid(), SIGSTOP), 0);
  const fenster_info startbild = zirko.warte_auf_fenster(s);
  ASSERT_LT(startbild.client.width(), 600) << "not the start screen";
  ASSERT_EQ(::kill(zirko.pid(), SIGTERM), 0);
  ASSERT_EQ(::kill(zirko.pid(), SIGCONT), 0);
  const programm_ende ende = zirko.warte_auf_ende(ende_frist);
  EXPECT_TRUE(ende.sauber()) << "zirko hat sich " << ende.text() << "\n" << zirko.ausgabe();
}

}  // namespace
