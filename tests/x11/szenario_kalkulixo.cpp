// kalkulixo as a user drives it: four rows of terms, "rechnen", a history file written and
// read back into a fresh installation; a settings term too long for its row.
#include <X11/keysym.h>

#include <fstream>

#include "kalkulixo_fenster.h"

namespace {

using namespace x11_szenario;
namespace fs = std::filesystem;

const std::string& titel = kalkulixo_titel;
using kalkulixo_ort::bogenmass_haken;
using kalkulixo_ort::ende_knopf;
using kalkulixo_ort::rechnen_knopf;
using kalkulixo_ort::termfeld;

class kalkulixo_szenario : public szenario_test {
 protected:
  fenster_info starten(programm& p) { return kalkulixo_starten(schirm(), p); }
  void warte_auf_fokus(const fenster_info& f, int zeile) {
    kalkulixo_warte_auf_fokus(schirm(), f, zeile);
  }
  void term_eingeben(const fenster_info& f, int zeile, const std::string& term) {
    kalkulixo_term_eingeben(schirm(), f, zeile, term);
  }

  // Alt+F2 / Alt+F3 in a term field open the history file dialogs; the path is typed.
  void history_dialog(programm& p, const fenster_info& f, unsigned long taste,
                      const std::string& dialog_titel, const fs::path& datei) {
    bildschirm& b = schirm();
    b.klicken(f, termfeld(1));
    b.taste(taste, {XK_Alt_L});
    const fenster_info dialog = p.warte_auf_fenster(dialog_titel);
    b.text_tippen(dialog, datei.string() + "\n");
    b.warte_bis_fenster_weg(dialog);
  }
};

TEST_F(kalkulixo_szenario, vier_zeilen_rechnen_und_history_datei) {
  bildschirm& b = schirm();
  heimordner heim;
  const fs::path history = heim.pfad() / "meine_terme.hke";
  {
    programm kalkulixo(b, "kalkulixo", heim);
    const fenster_info f = starten(kalkulixo);

    // Four terms, the angle switch (after the last row in the tab order) to degrees,
    // "rechnen".
    term_eingeben(f, 1, "3+4");
    term_eingeben(f, 2, "2*(3+4)");
    term_eingeben(f, 3, "SIN(30)");
    term_eingeben(f, 4, "5!");
    b.taste(XK_Tab);
    const QImage angehakt = b.bild(f);
    b.taste(XK_space);
    b.warte_bis_bild_anders(f, bogenmass_haken, angehakt);
    const QImage vorher = b.bild(f);
    b.klicken(f, rechnen_knopf);
    b.warte_bis_bild_anders(f, QRect(290, 20 + 3 * 44, 130, 20), vorher);
    b.readme_bild(f, "kalkulixo");

    history_dialog(kalkulixo, f, XK_F2, "Rechenterme aus History-Liste abspeichern", history);

    b.klicken(f, ende_knopf);
    const programm_ende ende = kalkulixo.warte_auf_ende();
    EXPECT_TRUE(ende.sauber()) << "kalkulixo hat sich " << ende.text() << "\n"
                               << kalkulixo.ausgabe();
  }

  // The rows and the memories as the program kept them: no memory key was pressed, so
  // the memories are empty whatever the panels show.
  const auto ini = datei_zeilen(heim.daten_ordner() / "kalkulixo.ini");
  ASSERT_GE(ini.size(), 9u) << "kalkulixo.ini fehlt oder ist zu kurz";
  EXPECT_EQ(ini[0], "3+4");
  EXPECT_EQ(ini[1], "0.0");
  EXPECT_EQ(ini[2], "2*(3+4)");
  EXPECT_EQ(ini[3], "0.0");
  EXPECT_EQ(ini[4], "SIN(30)");
  EXPECT_EQ(ini[5], "0.0");
  EXPECT_EQ(ini[6], "5!");
  EXPECT_EQ(ini[7], "0.0");
  EXPECT_EQ(ini[8], "AUS") << "Gradmaß wurde nicht gesichert";

  const std::string gespeichert = datei_lesen(history);
  ASSERT_EQ(gespeichert.substr(0, 12), "KALKULIXO_XL") << "History-Datei nicht geschrieben";
  EXPECT_NE(gespeichert.find("2*(3+4)"), std::string::npos) << gespeichert;

  // A second installation reads the history file and keeps its terms at the end.
  heimordner zweites_heim;
  {
    programm kalkulixo(b, "kalkulixo", zweites_heim);
    const fenster_info f = starten(kalkulixo);
    history_dialog(kalkulixo, f, XK_F3, "Rechenterme in History-Liste einlesen", history);
    const fenster_info frage = kalkulixo.warte_auf_fenster("weitere Terme einlesen");
    b.taste(XK_j);
    b.warte_bis_fenster_weg(frage);
    const programm_ende ende = kalkulixo.beenden(f);
    EXPECT_TRUE(ende.sauber()) << "kalkulixo hat sich " << ende.text();
  }
  const std::string eingelesen = datei_lesen(zweites_heim.daten_ordner() / "kalkulixo.pti");
  for (const char* term : {"3+4", "2*(3+4)", "SIN(30)", "5!"})
    EXPECT_NE(eingelesen.find(term), std::string::npos) << term << " fehlt in\n" << eingelesen;
}

// A user who clicks into row 1 as soon as the window appears and types at once: neither the
// click nor the typed text nor the angle switch may be lost to an activation that arrives
// later (the window manager's, or the program's own). Three rounds, because the race
// between the user's input and the window manager's activation does not show every time.
TEST_F(kalkulixo_szenario, sofort_getippt_bleibt_stehen) {
  bildschirm& b = schirm();
  for (int runde = 1; runde <= 3; ++runde) {
    SCOPED_TRACE("Runde " + std::to_string(runde));
    heimordner heim;
    {
      programm kalkulixo(b, "kalkulixo", heim);
      const fenster_info f = kalkulixo.warte_auf_fenster(titel);
      // The window manager replays a click that activates a window only after it has
      // activated it, so keys typed at once may reach the field before the click does;
      // End and BackSpace empty the field whatever the click does to the text cursor.
      b.klicken(f, termfeld(1));
      b.taste(XK_End);
      b.text_tippen(std::string(8, '\b'));
      b.text_tippen(f, "3+4");
      const bool haken_vorher = haken_gesetzt(b.bild(f), bogenmass_haken);
      b.klicken(f, bogenmass_haken.center());
      b.warte_bis("Haken umgeschaltet",
                  [&] { return haken_gesetzt(b.bild(f), bogenmass_haken) != haken_vorher; });
      // By now the window manager's activation has surely arrived; moving to row 2 and
      // closing show what the window kept.
      b.warte_bis_aktiv(f);
      b.klicken(f, termfeld(2));
      warte_auf_fokus(f, 2);
      b.klicken(f, ende_knopf);
      const programm_ende ende = kalkulixo.warte_auf_ende();
      EXPECT_TRUE(ende.sauber()) << "kalkulixo hat sich " << ende.text();
    }
    const auto ini = datei_zeilen(heim.daten_ordner() / "kalkulixo.ini");
    ASSERT_GE(ini.size(), 9u) << "kalkulixo.ini fehlt oder ist zu kurz";
    EXPECT_EQ(ini[0], "3+4") << "der getippte Term ging verloren";
    EXPECT_EQ(ini[8], "AUS") << "der Winkelschalter wurde zurückgesetzt";
  }
}

// A settings file whose row 2 holds a term longer than a row takes (written by another
// program, or by hand): the row starts with "0.0" and the window says why, once it is on
// the screen; the term is in row 2's list, and the end keeps it in the history file, so
// that nothing is lost.
TEST_F(kalkulixo_szenario, ein_zu_langer_term_der_einstellungen_bleibt_in_der_liste) {
  bildschirm& b = schirm();
  heimordner heim;
  fs::create_directories(heim.daten_ordner());
  const std::string lang = "sqrt(2)*" + std::string(82, '7');
  std::ofstream(heim.daten_ordner() / "kalkulixo.ini", std::ios::binary)
      << "1+1\r\n0.0\r\n" << lang << "\r\n0.0\r\n";
  {
    programm kalkulixo(b, "kalkulixo", heim);
    const fenster_info hinweis = kalkulixo.warte_auf_fenster("Term zu lang");
    b.warte_bis_verarbeitet(hinweis);
    b.bild_speichern(b.bild(), "term_zu_lang");
    b.taste(XK_Return);
    b.warte_bis_fenster_weg(hinweis);
    const fenster_info f = kalkulixo.warte_auf_fenster(titel);
    b.warte_bis_aktiv(f);
    // Row 2's list (Alt+Down) shows the term.
    b.klicken(f, termfeld(2));
    warte_auf_fokus(f, 2);
    const QRect darunter(10, 86, 220, 10);  // where the open list lies, under the caret
    const QImage zu = b.warte_bis_ruhig(f);
    b.taste(XK_Down, {XK_Alt_L});
    b.warte_bis_bild_anders(f, darunter, zu.copy(darunter), standard_frist,
                            "die Liste der Zeile 2 ist offen");
    b.bild_speichern(b.warte_bis_ruhig(f), "liste_zeile_2");
    b.taste(XK_Escape);
    b.warte_bis("die Liste ist wieder zu",
                [&] { return b.bild(f).copy(darunter) == zu.copy(darunter); });
    b.klicken(f, ende_knopf);
    const programm_ende ende = kalkulixo.warte_auf_ende();
    EXPECT_TRUE(ende.sauber()) << "kalkulixo hat sich " << ende.text() << "\n"
                               << kalkulixo.ausgabe();
  }
  const auto ini = datei_zeilen(heim.daten_ordner() / "kalkulixo.ini");
  ASSERT_GE(ini.size(), 3u);
  EXPECT_EQ(ini[2], "0.0");
  const auto history = datei_zeilen(heim.daten_ordner() / "kalkulixo.pti");
  const auto abschnitt = std::find(history.begin(), history.end(), "[term_2]");
  ASSERT_NE(abschnitt, history.end());
  ASSERT_NE(abschnitt + 1, history.end());
  EXPECT_EQ(abschnitt[1], lang) << "der Term ging verloren";
}

}  // namespace
