// kalkulixo's question dialog under a window manager: the same dialog opens at the same
// place every time, centred over the main window, and what is typed while Enter holds
// its button down reaches the term field behind it.
#include <X11/keysym.h>

#include <cstdlib>

#include "x11_szenario.h"

namespace {

using namespace x11_szenario;

const std::string titel = "Kalkulo II/XL2";
QPoint termfeld(int zeile) { return {100, 30 + 44 * (zeile - 1)}; }
const QColor fokusfarbe(0xDC, 0xE6, 0xE7);

class frage_dialog_szenario : public szenario_test {
 protected:
  void warte_auf_fokus(const fenster_info& f, int zeile) {
    const QPoint leer = termfeld(zeile) + QPoint(100, 0);  // right of the text
    schirm().warte_bis("Termfeld " + std::to_string(zeile) + " hat den Fokus",
                       [&] { return schirm().pixel(f, leer) == fokusfarbe; });
  }
};

// Rows 1 and 2 hold "(": one "rechnen" gives two "Termfehler" messages, one after the
// other. The second opens where the first opened (the first used to open 9 px higher,
// before the window manager's frame was known), both centred over the main window. On
// the second, Enter and "7" typed at once: the 7 lands in row 2, which has the focus
// after the calculation.
TEST_F(frage_dialog_szenario, kalkulixo_zwei_termfehler_am_selben_platz) {
  bildschirm& b = schirm();
  heimordner heim;
  {
    programm kalkulixo(b, "kalkulixo", heim);
    const fenster_info f = kalkulixo.warte_auf_fenster(titel);
    b.warte_bis_aktiv(f);
    b.warte_bis_verarbeitet(f);
    b.klicken(f, termfeld(1));
    for (int zeile : {1, 2}) {
      if (zeile > 1) b.taste(XK_Tab);
      warte_auf_fokus(f, zeile);
      b.taste(XK_a, {XK_Control_L});
      b.text_tippen(f, "(");
    }
    b.taste(XK_Return);

    std::vector<QRect> orte;
    for (int meldung = 1; meldung <= 2; ++meldung) {
      SCOPED_TRACE("Meldung " + std::to_string(meldung));
      const fenster_info d = kalkulixo.warte_auf_fenster("Termfehler");
      b.warte_bis_aktiv(d);
      // The program has seen its dialog framed and activated (and placed it anew if the
      // frame was not the one it assumed).
      b.warte_bis_verarbeitet(d);
      orte.push_back(b.aktualisiert(d).rahmen);
      b.taste(XK_Return);
      if (meldung == 2) b.text_tippen("7");
      b.warte_bis_fenster_weg(d);
    }
    EXPECT_EQ(orte[0], orte[1]) << "the same dialog opened at another place";
    const fenster_info haupt = b.aktualisiert(f);
    for (const QRect& ort : orte) {
      EXPECT_LE(std::abs(ort.center().x() - haupt.rahmen.center().x()), 1);
      EXPECT_LE(std::abs(ort.center().y() - haupt.rahmen.center().y()), 1);
    }
    b.warte_bis_aktiv(f);
    b.warte_bis_verarbeitet(f);
    const programm_ende ende = kalkulixo.beenden(f);
    EXPECT_TRUE(ende.sauber()) << "kalkulixo hat sich " << ende.text();
  }
  const auto ini = datei_zeilen(heim.daten_ordner() / "kalkulixo.ini");
  ASSERT_GE(ini.size(), 3u) << "kalkulixo.ini fehlt oder ist zu kurz";
  EXPECT_EQ(ini[0], "(");
  EXPECT_EQ(ini[2], "(7") << "the key typed during Enter's press was lost";
}

}  // namespace
