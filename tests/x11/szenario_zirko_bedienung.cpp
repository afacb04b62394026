// zirko's keys and buttons as a new user tries them under a window manager: a stray key
// presses nothing, a right press on a tool-bar button does only that button's work, a
// window a command opens comes to the front with the keyboard, and a dialog gets the
// keyboard back after its own message.
#include <X11/keysym.h>

#include "x11_szenario.h"
#include "zirko_hauptfenster.h"

namespace {

using namespace x11_szenario;

// Client-area places of the main window: the tool bar's buttons (30 pixels, one apart),
// the tool column, and a free spot of the tool bar right of its last button.
QPoint leiste(int nummer) { return {18 + 31 * nummer, 37}; }
const QPoint loesch_knopf = leiste(2);
const QPoint zoom1_knopf = leiste(6);
const QPoint rechnen_knopf = leiste(12);
const QPoint freie_leiste{700, 37};
QPoint werkzeug(int nummer) { return {18, 73 + 31 * nummer}; }
const QPoint punkt_werkzeug = werkzeug(0);
const QPoint kurven_knopf = werkzeug(21);
const QPoint animations_knopf = werkzeug(22);

class zirko_bedienung : public zirko_szenario_test {
 protected:
  // The status bar's first field names the active tool: a click on a tool changes it.
  void werkzeug_klicken(const fenster_info& f, QPoint knopf) {
    const QRect status(4, f.client.height() - 18, 300, 14);
    const QImage vorher = schirm().bild(f).copy(status);
    schirm().klicken(f, knopf);
    schirm().warte_bis_bild_anders(f, status, vorher, standard_frist,
                                   "das Statusfeld nennt das Werkzeug (das Hauptfenster nimmt "
                                   "Klicks an, kein modales Fenster sperrt es)");
  }

  // A free point at `p` drawn with the point tool.
  void punkt_setzen(const fenster_info& f, QPoint p) {
    werkzeug_klicken(f, punkt_werkzeug);
    const QImage vorher = schirm().bild(f);
    schirm().klicken(f, p);
    schirm().warte_bis_bild_anders(f, um(p), vorher, standard_frist, "der Punkt ist gezeichnet");
  }

  // The calculator opened by its tool-bar button, with the keyboard and its first picture.
  fenster_info kalkulo_oeffnen(const fenster_info& f) {
    schirm().klicken(f, rechnen_knopf);
    const fenster_info kalkulo = zirko->warte_auf_fenster("Kalkulo");
    schirm().warte_bis_aktiv(kalkulo);
    schirm().warte_bis_verarbeitet(kalkulo);
    return kalkulo;
  }

  // Once the program has read the input sent so far: the main window still takes a click
  // (no modal window blocks it) and no other window of the program is open.
  void kein_fenster_geoeffnet(const fenster_info& f, const std::string& nach) {
    schirm().warte_bis_verarbeitet(f);
    werkzeug_klicken(f, punkt_werkzeug);
    werkzeug_klicken(f, punkt_werkzeug);
    suche andere;
    andere.pid = zirko->pid();
    andere.ausser = {f.id};
    const auto offen = schirm().fenster_suchen(andere);
    EXPECT_FALSE(offen.has_value()) << nach << " ist das Fenster \"" << offen->titel
                                    << "\" offen";
  }
};

// At start "Programmende" is the first button of the tool bar: Space asked to quit, and
// Tab, Tab, Space asked to clear the drawing. No button of the tool bars takes the keyboard.
TEST_F(zirko_bedienung, leertaste_und_tabulator_druecken_keinen_knopf) {
  bildschirm& b = schirm();
  const fenster_info f = starten();
  const QPoint p{600, 300};
  punkt_setzen(f, p);
  b.taste(XK_space);
  kein_fenster_geoeffnet(f, "Nach der Leertaste");
  b.taste(XK_Tab);
  b.taste(XK_Tab);
  b.taste(XK_space);
  b.taste(XK_Return);
  kein_fenster_geoeffnet(f, "Nach Tab, Tab, Leertaste, Eingabe");
  EXPECT_FALSE(weiss(b.bild(f), um(p))) << "der Punkt ist verschwunden";
}

// A right press on a tool-bar button does that button's work only; only a free spot of the
// bar opens "Personalisierung".
TEST_F(zirko_bedienung, rechter_druck_auf_einen_leistenknopf_oeffnet_nichts_anderes) {
  bildschirm& b = schirm();
  const fenster_info f = starten();
  const QPoint p{600, 300};
  punkt_setzen(f, p);
  // "Zeichenfläche löschen" with the right button clears at once.
  b.klicken(f, loesch_knopf, 3);
  b.warte_bis("der rechte Druck auf \"löschen\" hat die Zeichnung geleert",
              [&] { return weiss(b.bild(f), um(p)); });
  kein_fenster_geoeffnet(f, "Nach dem rechten Druck auf \"löschen\"");
  b.klicken(f, zoom1_knopf, 3);
  kein_fenster_geoeffnet(f, "Nach dem rechten Druck auf \"Zoom x 2\"");

  b.klicken(f, freie_leiste, 3);
  const fenster_info personalisierung = zirko->warte_auf_fenster("Personalisierung");
  b.taste(XK_Escape);
  b.warte_bis_fenster_weg(personalisierung);
}

// With the animation window shown (it stays on top of the main window), "Bearbeiten",
// "Kurven-Liste" brings the curve editor above it, and it holds the keyboard.
TEST_F(zirko_bedienung, listenfenster_kommt_ueber_die_animation) {
  bildschirm& b = schirm();
  const fenster_info f = starten();
  b.klicken(f, animations_knopf);
  const fenster_info animation = zirko->warte_auf_fenster("Animation");
  b.warte_bis_aktiv(animation);
  b.aktivieren(f);
  b.warte_bis_aktiv(f);
  b.warte_bis_verarbeitet(f);
  b.taste(XK_b, {XK_Alt_L});
  b.taste(XK_v);
  const fenster_info kurven = zirko->warte_auf_fenster("Kurven bearbeiten");
  b.warte_bis_aktiv(kurven);
  b.warte_bis("\"Kurven bearbeiten\" liegt über allen Fenstern", [&] { return b.liegt_oben(kurven); });
  b.bild_speichern(b.bild(), "kurvenliste_oben");
}

// The calculator opened by its button holds the keyboard: "2x+1" and Enter are evaluated.
TEST_F(zirko_bedienung, kalkulo_nimmt_die_tastatur) {
  bildschirm& b = schirm();
  const fenster_info f = starten();
  b.bild_speichern(b.bild(f).copy(QRect(0, 20, 460, 34)), "werkzeugleiste");
  const fenster_info kalkulo = kalkulo_oeffnen(f);
  const QImage vorher = b.bild(kalkulo);
  b.taste('a', {XK_Control_L});
  b.text_tippen("2x+1\n");
  // The result panel lies right of "Ergebnis/Speicher:".
  const QRect ergebnis(110, 48, 279, 25);
  b.warte_bis_bild_anders(kalkulo, ergebnis, vorher, standard_frist, "ein Ergebnis erscheint");
  b.warte_bis("das Ergebnis 3", [&] {
    return text_treffer(b.bild(kalkulo).copy(ergebnis), QStringLiteral("3")) > 0.8;
  });
}

// A term longer than the calculator's field: while the user works in the main window, the
// field shows how the term begins, not its tail.
TEST_F(zirko_bedienung, kalkulo_zeigt_im_hintergrund_den_anfang_des_terms) {
  bildschirm& b = schirm();
  const fenster_info f = starten();
  const fenster_info kalkulo = kalkulo_oeffnen(f);
  std::string term = "wurzel(2)";
  while (term.size() < 90) term += "+1";
  b.taste('a', {XK_Control_L});
  b.text_tippen(term);
  b.warte_bis_verarbeitet(kalkulo);
  const QRect feld(0, 0, 400, 48);  // the term field and its label
  b.aktivieren(f);
  b.warte_bis_aktiv(f);
  b.warte_bis_verarbeitet(kalkulo);
  b.warte_bis("das Termfeld zeigt den Anfang des Terms", [&] {
    return text_treffer(b.bild(kalkulo).copy(feld), QStringLiteral("wurzel(2)")) > 0.8;
  });
  b.bild_speichern(b.bild(kalkulo).copy(feld), "kalkulo_im_hintergrund");
}

// After "zeichnen" with a term that cannot be read and OK on the message, the keys typed
// go into the curve dialog's term field, none of them lost.
TEST_F(zirko_bedienung, kurvendialog_nimmt_die_tastatur_nach_seiner_meldung_zurueck) {
  bildschirm& b = schirm();
  const fenster_info f = starten();
  b.klicken(f, kurven_knopf);
  fenster_info kurve = zirko->warte_auf_fenster("Implizite Kurve");
  b.warte_bis_aktiv(kurve);
  b.warte_bis_verarbeitet(kurve);
  kurve = b.aktualisiert(kurve);
  b.bild_speichern(b.bild(kurve), "kurvendialog");
  // The term field gets a "+" at its end; then "zeichnen" at the bottom right.
  const QPoint term{150, 30};
  b.klicken(kurve, term);
  b.taste(XK_End);
  b.text_tippen(kurve, "+");
  b.klicken(kurve, {kurve.client.width() - 40, kurve.client.height() - 18});
  const fenster_info meldung = zirko->warte_auf_fenster("Auswertefehler");
  b.warte_bis_aktiv(meldung);
  b.taste(XK_Return);
  b.warte_bis_fenster_weg(meldung);
  // The dialog comes back to the front; then the user types on.
  b.warte_bis_aktiv(kurve);
  b.warte_bis_verarbeitet(kurve);
  const QRect feld(40, 20, 200, 20);
  const QImage vorher = b.bild(kurve);
  b.text_tippen("x*y");
  b.warte_bis_bild_anders(kurve, feld, vorher, standard_frist,
                          "die getippten Zeichen stehen im Termfeld");
  // None of the three was lost: the field shows the same once they are taken back and
  // typed again key by key, each awaited. Both pictures with the focus in the next field,
  // so that no text cursor blinks in them.
  b.taste(XK_Tab);
  const QImage schnell = b.warte_bis_ruhig(kurve).copy(feld);
  b.taste(XK_Tab, {XK_Shift_L});
  b.taste(XK_End);
  b.text_tippen(kurve, "\b\b\bx*y");
  b.taste(XK_Tab);
  const QImage einzeln = b.warte_bis_ruhig(kurve).copy(feld);
  if (einzeln != schnell) {
    b.bild_speichern(schnell, "schnell_getippt");
    b.bild_speichern(einzeln, "einzeln_getippt");
  }
  EXPECT_TRUE(einzeln == schnell) << "ein Zeichen ging verloren";
}

}  // namespace
