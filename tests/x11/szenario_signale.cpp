// Termination signals as a logout, `kill` or Ctrl+C send them: the programs end with
// status 0 in every state, also while a trainer's round notice is open or while zirko's
// start screen shows, and a trainer ends its competition and writes its files first. A
// burst of them, in any mix, never cuts the save short.
#include <X11/keysym.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "kalkulixo_fenster.h"
#include "konstruktion_marken.h"
#include "trainer_fenster.h"
#include "zirko_hauptfenster.h"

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
// gains no winner and is not written. The changed settings are written (the home is fresh,
// so the file comes from this end).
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
    EXPECT_TRUE(fs::exists(heim.daten_ordner() / f.dateien[0])) << f.dateien[0] << " was not written";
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

// A notice of the end's own save is open when SIGTERM comes (a logout while the user
// reads it): the save finishes with the window's work, and nothing is written again
// afterwards with what is left. zirko with 3 points, closed with "Ja", meets one of three
// notices: the data folder takes no file (the fallback notice), the "zirko.psi" it read was
// readable only in part (moved aside first), or another window saved its construction
// meanwhile (this one goes beside it).
TEST_F(signal_szenario, sigterm_bei_offener_meldung_des_eigenen_speicherns) {
  enum class fall { ausweich, teilweise, zwei };
  struct angaben {
    fall was;
    const char* titel;
  };
  const angaben faelle[] = {{fall::ausweich, "Speichern"},
                            {fall::teilweise, "Datei-Lesefehler"},
                            {fall::zwei, "Zwei Konstruktionen"}};
  bildschirm& b = schirm();
  for (const angaben& a : faelle) {
    SCOPED_TRACE(a.titel);
    heimordner heim;
    const fs::path daten = heim.daten_ordner();
    if (a.was == fall::ausweich) {
      fs::remove_all(heim.pfad() / "Documents");
      std::ofstream(heim.pfad() / "Documents") << "kein Ordner";
    } else {
      fs::create_directories(daten);
    }
    if (a.was == fall::teilweise) {
      std::string kaputt = punkt_szene(400, 2);
      // A record with zero bytes, as a crash leaves: the reader stops before it.
      kaputt += "[Punkt]\r\nP03|C|" + std::string(3, '\0') + "|\r\n";
      std::ofstream(daten / "zirko.psi", std::ios::binary) << kaputt;
    }
    const fs::path szene = heim.pfad() / "drei.psd";
    std::ofstream(szene, std::ios::binary) << punkt_szene(300, 3);
    programm zirko(b, "zirko", heim, {szene.string()});
    const fenster_info f = zirko_hauptfenster(b, zirko);
    suche meldung;
    meldung.titel = a.titel;
    if (a.was == fall::teilweise) {
      // The start tells that the construction broke off; the save tells it again when it
      // moves the file aside.
      const fenster_info start = zirko.warte_auf_fenster(meldung);
      b.klicken(start, {start.client.width() / 2, 20});
      b.warte_bis("die Meldung hat die Tastatur", [&] { return b.aktives_fenster() == start.id; });
      b.taste(XK_Return);
      b.warte_bis_fenster_weg(start);
      meldung.ausser = {start.id};
    }
    if (a.was == fall::zwei)
      std::ofstream(daten / "zirko.psi", std::ios::binary) << punkt_szene(500, 2);

    b.schliessen_anfordern(f);
    const fenster_info frage = zirko.warte_auf_fenster("Programmende Zanvo Geometrie");
    b.klicken(frage, {frage.client.width() / 2 - 41, 72});
    zirko.warte_auf_fenster(meldung);
    ASSERT_EQ(::kill(zirko.pid(), SIGTERM), 0);
    const programm_ende ende = zirko.warte_auf_ende(ende_frist);
    EXPECT_TRUE(ende.sauber()) << "zirko hat sich " << ende.text() << "\n" << zirko.ausgabe();

    std::string dateien;
    int leer = 0;
    for (const fs::path& d : konstruktionsdateien(heim.pfad())) {
      const std::string inhalt = datei_lesen(d);
      dateien += "\n  " + d.string() + ": " + std::to_string(punkte_mit_marke(inhalt, 300)) +
                 " Punkte";
      leer += punkte_mit_marke(inhalt, 300) + punkte_mit_marke(inhalt, 400) +
                  punkte_mit_marke(inhalt, 500) ==
              0;
    }
    EXPECT_EQ(dateien_mit_konstruktion(heim.pfad(), 300, 3).size(), 1u)
        << "die 3 Punkte liegen nicht in genau einer Datei:" << dateien;
    EXPECT_EQ(leer, 0) << "eine leere Konstruktion wurde geschrieben:" << dateien;
    if (a.was == fall::zwei) {
      EXPECT_EQ(punkte_mit_marke(datei_lesen(daten / "zirko.psi"), 500), 2)
          << "die Konstruktion des anderen Fensters wurde ersetzt";
    }
  }
}

// The same for kalkulixo (its term history) when the data folder takes no file.
TEST_F(signal_szenario, kalkulixo_sigterm_bei_offener_ausweichmeldung) {
  bildschirm& b = schirm();
  heimordner heim;
  fs::remove_all(heim.pfad() / "Documents");
  std::ofstream(heim.pfad() / "Documents") << "kein Ordner";
  programm kalkulixo(b, "kalkulixo", heim);
  const fenster_info f = kalkulixo_starten(b, kalkulixo);
  kalkulixo_rechnen(b, f, "4711+1");
  b.schliessen_anfordern(f);
  kalkulixo.warte_auf_fenster("Speichern");
  ASSERT_EQ(::kill(kalkulixo.pid(), SIGTERM), 0);
  const programm_ende ende = kalkulixo.warte_auf_ende(ende_frist);
  EXPECT_TRUE(ende.sauber()) << "kalkulixo hat sich " << ende.text() << "\n" << kalkulixo.ausgabe();
  bool gefunden = false;
  for (const auto& e : fs::recursive_directory_iterator(heim.pfad() / "cache"))
    if (e.path().filename() == "kalkulixo.pti")
      gefunden |= datei_lesen(e.path()).find("\n4711+1\r\n") != std::string::npos;
  EXPECT_TRUE(gefunden) << "der Term fehlt im Ausweichordner";
}

// A closed terminal sends SIGHUP, the session manager SIGTERM, a script SIGINT: within
// milliseconds of each other, while the program saves.
struct signalschauer {
  const char* name;
  std::vector<int> signale;
};
const signalschauer schauer[] = {{"TERM+HUP+INT", {SIGTERM, SIGHUP, SIGINT}},
                                 {"TERM x3", {SIGTERM, SIGTERM, SIGTERM}},
                                 {"HUP+TERM+TERM", {SIGHUP, SIGTERM, SIGTERM}}};

void schauer_senden(pid_t pid, const signalschauer& s) {
  for (std::size_t i = 0; i < s.signale.size(); ++i) {
    // The burst's own spacing, as the senders' come: no wait for an effect.
    if (i > 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_EQ(::kill(pid, s.signale[i]), 0);
  }
}

// `anzahl` free points at x = `marke`, y = 0, 1, 2, ..., without labels: a construction
// large enough that its save is still under way when the burst's last signal comes.
std::string grosse_punkt_szene(int marke, int anzahl) {
  std::string text = "ZIRKO_V1.2\r\n";
  text.reserve(static_cast<std::size_t>(anzahl) * 120);
  for (int i = 0; i < anzahl; ++i)
    text += "[Punkt]\r\nP" + std::to_string(i + 1) + "|?|" + std::to_string(marke) +
            ".000000|" + std::to_string(i) +
            ".000000|114|255|AUS|AUS|EIN|EIN|EIN|EIN|AUS|AUS|?|1.000000|0.000000|AUS|?|8|0|AUS|"
            "AUS|AUS|\r\n";
  return text;
}

// zirko holding 100,000 points: every burst lets the save finish; the program ends with
// status 0 and "zirko.psi" holds every point.
TEST_F(signal_szenario, signalschauer_schneidet_das_speichern_nicht_ab) {
  constexpr int punkte = 100000;
  bildschirm& b = schirm();
  heimordner szenen;
  const fs::path szene = szenen.pfad() / "gross.psd";
  std::ofstream(szene, std::ios::binary) << grosse_punkt_szene(700, punkte);
  for (const signalschauer& s : schauer) {
    SCOPED_TRACE(s.name);
    heimordner heim;
    programm zirko(b, "zirko", heim, {szene.string()});
    zirko_hauptfenster(b, zirko);
    schauer_senden(zirko.pid(), s);
    const programm_ende ende = zirko.warte_auf_ende(ende_frist);
    EXPECT_TRUE(ende.sauber()) << "zirko hat sich " << ende.text() << "\n" << zirko.ausgabe();
    EXPECT_EQ(punkte_mit_marke(datei_lesen(heim.daten_ordner() / "zirko.psi"), 700), punkte);
  }
}

// The other three programs, each ended by the first burst: status 0, their files written
// (the home is fresh, so the files come from this end).
TEST_F(signal_szenario, signalschauer_bei_den_anderen_programmen) {
  struct fall {
    const char* name;
    std::function<void(bildschirm&, programm&)> bereit;
    std::vector<const char*> dateien;
  };
  // A trainer's work: the kind "+" switched on in its settings window.
  const auto trainer = [](const char* titel, QSize mindestens, QPoint plus, QPoint flaeche,
                          QColor unten) {
    return [=](bildschirm& b, programm& p) {
      const auto [haupt, einstellungen] = trainer_fenster(b, p, titel, mindestens);
      b.klicken(einstellungen, plus);
      b.warte_bis("\"+\" ist gedr\u00fcckt",
                  [&] { return b.pixel(einstellungen, flaeche) == unten; });
    };
  };
  const std::vector<fall> faelle = {
      {"kfx",
       trainer("Quizzano", {470, 500}, kfx_einstellungen_ort::plus,
               kfx_einstellungen_ort::plus_flaeche, kfx_einstellungen_ort::knopf_unten),
       {"kfx.ini"}},
      {"kfxminis", trainer("QUIZZANO FOR KIDS", {600, 600}, {39, 59}, {14, 36}, QColor(149, 149, 149)),
       {"kfxminis.ini"}},
      {"kalkulixo",
       [](bildschirm& b, programm& p) {
         const fenster_info f = kalkulixo_starten(b, p);
         kalkulixo_rechnen(b, f, "4711+1");
       },
       {"kalkulixo.ini", "kalkulixo.pti"}},
  };
  bildschirm& b = schirm();
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.name);
    heimordner heim;
    programm p(b, f.name, heim);
    f.bereit(b, p);
    schauer_senden(p.pid(), schauer[0]);
    const programm_ende ende = p.warte_auf_ende(ende_frist);
    EXPECT_TRUE(ende.sauber()) << f.name << " hat sich " << ende.text() << "\n"
                               << p.ausgabe();
    for (const char* d : f.dateien)
      EXPECT_TRUE(fs::exists(heim.daten_ordner() / d)) << d << " was not written";
  }
}

}  // namespace
