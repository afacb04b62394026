#pragma once
// kalkulixo in a scenario: where its controls lie (client coordinates, rows 44 px apart)
// and the steps every scenario takes with it.
#include <X11/keysym.h>

#include <string>

#include "x11_szenario.h"

namespace x11_szenario {

inline const std::string kalkulixo_titel = "Kalkulo II/XL2";

namespace kalkulixo_ort {
inline QPoint termfeld(int zeile) { return {100, 30 + 44 * (zeile - 1)}; }
inline const QRect bogenmass_haken(8, 189, 15, 15);
inline const QPoint rechnen_knopf{457, 196};
inline const QPoint ende_knopf{377, 196};
inline const QColor fokusfarbe(0xDC, 0xE6, 0xE7);
// The result of row `zeile`.
inline QRect ergebnis(int zeile) { return QRect(290, 20 + 44 * (zeile - 1), 130, 20); }
}  // namespace kalkulixo_ort

// `s`: the program's scale on the screen.
inline void kalkulixo_warte_auf_fokus(bildschirm& b, const fenster_info& f, int zeile, int s = 1) {
  const QPoint leer = (kalkulixo_ort::termfeld(zeile) + QPoint(100, 0)) * s;  // right of the text
  b.warte_bis("Termfeld " + std::to_string(zeile) + " hat den Fokus",
              [&] { return b.pixel(f, leer) == kalkulixo_ort::fokusfarbe; });
}

// The window is ready for input once the program has handled its first activation (which
// puts the saved rows into the fields): the text cursor of the first row then blinks.
inline fenster_info kalkulixo_starten(bildschirm& b, programm& p, int s = 1) {
  const fenster_info f = p.warte_auf_fenster(kalkulixo_titel);
  b.warte_bis_aktiv(f);
  kalkulixo_warte_auf_fokus(b, f, 1, s);
  const QRect zeile_1(QPoint(10, 22) * s, QSize(220, 17) * s);
  b.warte_bis_bild_anders(f, zeile_1, b.bild(f).copy(zeile_1));
  return b.aktualisiert(f);
}

// Tab leads from row to row; the field's text is replaced.
inline void kalkulixo_term_eingeben(bildschirm& b, const fenster_info& f, int zeile,
                                    const std::string& term) {
  if (zeile > 1) b.taste(XK_Tab);
  kalkulixo_warte_auf_fokus(b, f, zeile);
  b.taste(XK_a, {XK_Control_L});
  b.text_tippen(f, term);
}

// `term` in row 1, "rechnen", and its result shown: the term is in the window's history.
inline void kalkulixo_rechnen(bildschirm& b, const fenster_info& f, const std::string& term) {
  kalkulixo_term_eingeben(b, f, 1, term);
  const QImage vorher = b.bild(f);
  b.klicken(f, kalkulixo_ort::rechnen_knopf);
  b.warte_bis_bild_anders(f, kalkulixo_ort::ergebnis(1), vorher, standard_frist,
                          "das Ergebnis von Zeile 1 steht da");
}

}  // namespace x11_szenario
