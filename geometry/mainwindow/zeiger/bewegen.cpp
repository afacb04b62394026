/*
 * Carries out the later steps of a pointer move in the main window. It builds object descriptions
 * from number and text pieces and shows the description of the first selected object in the
 * tooltip and status panel 1. It sends a move either to a kind's drag step or to the rubber-line
 * drawing, pans the coordinate system, and makes the region rectangle follow the pointer with its
 * world size. State shared between moves lives in the single record from bewegenzustand(), and the
 * window is reached only through bewegen_fenster.
 */
#include "geometry/mainwindow/zeiger/bewegen.h"

#include <cmath>
#include <numbers>

#include "common/kern/zahlformat.h"
#include "common/kern/zahltexte.h"
#include "geometry/mainwindow/zeiger/treffer.h"
#include "geometry/objects/kern.h"
#include "geometry/objects/koordinaten.h"
#include "geometry/objects/leinwand.h"

namespace zirko {

bewegen_zustand& bewegenzustand() {
  // A function-local static, made on the first call, so every caller shares one record.
  static bewegen_zustand b;
  return b;
}

// --- Descriptions ---------------------------------------------------------------------------

std::string zahl_n(double wert) { return zahltext_grob(fix(wert, 0, 3)).substr(0, 10); }
std::string zahl_r(double wert) { return fix(wert, 0, 3); }

namespace beschreibungsteile {

// Radians to degrees before formatting: a bow of pi/2 becomes 90, shown through zahl_n.
std::string grad(double bogen) { return zahl_n(bogen * 180.0 / std::numbers::pi); }
std::string elternname(const std::string& name) { return name.substr(0, 10); }

std::string kopf(const char* art_text, const std::string& name, const std::string& beschriftung) {
  return std::string(" ") + art_text + " (" + name + ") " + beschriftung;
}
std::string koordinaten(double x, double y) { return "(" + zahl_n(x) + "/" + zahl_n(y) + ")"; }
std::string klammer(const std::string& a, const std::string& b) {
  return "  [" + elternname(a) + "," + elternname(b) + "]";
}
std::string gleichung(const std::string& g) {
  return std::string(1, zeilenumbruch) + " Geradengleichung: " + g;
}
// This variant puts the trace note after a line break, while spur_gleiche_zeile appends it to the
// current line; both return an empty string when no trace is on.
std::string spur_eigene_zeile(bool spur, const std::string& kurve) {
  return spur ? std::string(1, zeilenumbruch) + " Spur aktiv (" + kurve + ")" : std::string();
}
std::string spur_gleiche_zeile(bool spur, const std::string& kurve) {
  return spur ? "  Spur aktiv (" + kurve + ")" : std::string();
}
std::string alpha(double steigung) { return grad(arctan_begrenzt(steigung)); }

}  // namespace beschreibungsteile

namespace {

constexpr std::size_t beschreibung_laenge = 150;

}  // namespace

std::string objekt_beschreibung(std::size_t listennummer, std::int32_t index) {
  std::string text = schritte::zeigerart_von(listennummer).beschreibung(index);
  // The cut counts characters of the single-byte text; shorter descriptions pass through
  // unchanged.
  if (text.size() > beschreibung_laenge) text.resize(beschreibung_laenge);
  return text;
}

std::int32_t fokus_kennung(std::size_t listennummer, std::int32_t index) {
  // An identity made from index and kind code: object 7 of a kind with code 30 gives 730.
  return index * 100 + schritte::zeigerart_von(listennummer).kennziffer;
}

// --- Steps ---------------------------------------------------------------------------------

void automatisch_rollen(bewegen_fenster& f, std::int32_t x, std::int32_t y) {
  // Each axis is checked on its own, so a pointer past a corner scrolls both ways at once; 0 up to
  // the width or height is still inside.
  if (x < 0)
    f.hor_setzen(f.hor_position() - rollschritt);
  else if (x > f.malflaeche_breite())
    f.hor_setzen(f.hor_position() + rollschritt);
  if (y < 0)
    f.vert_setzen(f.vert_position() - rollschritt);
  else if (y > f.malflaeche_hoehe())
    f.vert_setzen(f.vert_position() + rollschritt);
}

void beschreibung_zeigen(bewegen_fenster& f) {
  const hauptfenster_zustand& z = hauptzustand();
  bewegen_zustand& b = bewegenzustand();
  for (const schritte::zeigerart& r : schritte::zeigerarten()) {
    // A negative selection means this kind has nothing under the pointer. The first kind in hover
    // order with a selection wins, because the loop returns after it.
    const std::int32_t i = z.auswahl[r.listennummer];
    if (i < 0) continue;
    b.fokus_kennung = fokus_kennung(r.listennummer, i);
    const std::string text = objekt_beschreibung(r.listennummer, i);
    f.hinweistext(text);
    // The tooltip is restarted only when the described object changes, so moving over the same
    // object leaves it alone.
    if (b.fokus_kennung != b.fokus_kennung_alt) {
      f.hinweis_abbrechen();
      b.fokus_kennung_alt = b.fokus_kennung;
    }
    b.beschreibung_unter_zeiger = true;
    // A pending prompt keeps the panel, as it stands now: the step may have moved on since
    // the panel last showed it.
    const std::string& hinweis = einstellungen().eingabehinweis;
    f.statusfeld(1, hinweis.empty() ? text : hinweis);
    b.beschrieben_liste = r.listennummer;
    b.beschrieben_index = i;
    // An empty record when the prompt took the panel makes beschreibung_veraltet report nothing
    // stale.
    b.beschriebener_text = hinweis.empty() ? text : std::string();
    return;
  }
}

void keine_beschreibung(bewegen_fenster& f) {
  bewegenzustand().beschreibung_unter_zeiger = false;
  f.hinweis_abbrechen();
}

bool beschreibung_veraltet() {
  const bewegen_zustand& b = bewegenzustand();
  // The stored text is compared with a freshly built one; a vanished object yields an empty
  // description, which differs from any stored text.
  return !b.beschriebener_text.empty() &&
         objekt_beschreibung(b.beschrieben_liste, b.beschrieben_index) != b.beschriebener_text;
}

namespace {

// The segment, ray or line tool that is on, with its colour.
bool linienwerkzeug(const einstellungen_zustand& e, farbwert& farbe) {
  // A negative kind means no segment, ray or line tool is on.
  const int art = schritte::laufende_linienart(e);
  if (art < 0) return false;
  farbe = schritte::linienfarbe(e, art);
  return true;
}

void gummilinie(const hauptfenster_zustand& z, std::int32_t x2, std::int32_t y2, farbwert farbe) {
  leinwand& l = zeichen_leinwand();
  // In not-xor mode a second identical stroke restores the bitmap. Switching back to copy mode
  // afterwards keeps later drawing normal.
  l.stift_setzen(farbe, 4, stiftstil_durchgezogen, stiftmodus::nicht_xor);
  l.pinsel_setzen(0xFFFFFF);
  l.linie(z.ausschnitt_x1, z.ausschnitt_y1, x2, y2);
  l.stift_modus_setzen(stiftmodus::kopieren);
}

void gummilinie_schritt(bewegen_fenster& f, std::int32_t x, std::int32_t y) {
  hauptfenster_zustand& z = hauptzustand();
  bewegen_zustand& b = bewegenzustand();
  // The end is stored in the coordinates from treffer_a and treffer_b, the same ones the line is
  // drawn in from the anchor.
  z.ausschnitt_x2 = treffer_a(x);
  z.ausschnitt_y2 = treffer_b(y);
  // A new gesture: whatever line an earlier one drew was replaced by a redraw since.
  if (!z.linke_taste || z.erste_bewegung) b.gummilinie_gezeichnet = false;
  if (!z.linke_taste) return;
  farbwert farbe = 0;
  const bool werkzeug = linienwerkzeug(einstellungen(), farbe);
  if (werkzeug) f.bildschirm_zeiger(zeiger_linienwerkzeug);
  // The old line is taken away by drawing it again at its stored end, and only when the flag says
  // it is on the bitmap.
  if (werkzeug && b.gummilinie_gezeichnet) {
    gummilinie(z, b.gummiband_alt_x, b.gummiband_alt_y, farbe);
    b.gummilinie_gezeichnet = false;
  }
  // This is cleared only after the check above has used it for this move.
  z.erste_bewegung = false;
  if (werkzeug) {
    automatisch_rollen(f, x, y);
    gummilinie(z, z.ausschnitt_x2, z.ausschnitt_y2, farbe);
    b.gummilinie_gezeichnet = true;
    f.bild_verkleinern();
  }
  b.gummiband_alt_x = z.ausschnitt_x2;
  b.gummiband_alt_y = z.ausschnitt_y2;
  f.bildschirm_zeiger(0);
}

}  // namespace

void ziehen_oder_gummilinie(bewegen_fenster& f, std::int32_t x, std::int32_t y) {
  hauptfenster_zustand& z = hauptzustand();
  for (const schritte::zeigerart& r : schritte::zeigerarten()) {
    const std::size_t n = r.listennummer;
    // The first kind that has a drag step and whose drag flag is set takes the move with its
    // dragged index. The return skips the rubber line.
    if (r.zug_schritt && z.zieht[n]) return r.zug_schritt(f, z.zieht[n], z.gezogen[n], x, y);
  }
  gummilinie_schritt(f, x, y);
}

void verschieben_schritt(bewegen_fenster& f, std::int32_t x, std::int32_t y) {
  static constexpr std::string_view text = "Koordinatensystem schieben aktiv";
  hauptfenster_zustand& z = hauptzustand();
  bewegenzustand().beschreibung_unter_zeiger = false;
  f.fuss_anzeige(text);
  f.bildschirm_zeiger(zeiger_verschieben);
  // An example of the threshold: with the anchor at (100,100), a pointer at (103,102) is about 3.6
  // away and nothing moves, while (103,103), about 4.24 away, pans.
  const double d = std::hypot(static_cast<double>(z.ausschnitt_x1) - x,
                              static_cast<double>(z.ausschnitt_y1) - y);
  if (d < verschieben_schwelle) return;
  koordinatensystem_verschieben(z.ausschnitt_x1, z.ausschnitt_y1, x, y);
  // The anchor follows the pointer, so each pan shifts only by the distance moved since the last
  // one.
  z.ausschnitt_x1 = x;
  z.ausschnitt_y1 = y;
  f.neuzeichnen();
  f.fuss_anzeige(text);
  f.bildschirm_zeiger(zeiger_verschieben);
}

std::string bereich_masse(double b, double h) {
  // The second cut leaves the width text at most 8 characters; the height keeps up to 10.
  const std::string bt = fix(b, 0, 3).substr(0, 10).substr(0, 8);
  const std::string ht = fix(h, 0, 3).substr(0, 10);
  std::string qt = "./.";
  // A zero height or a non-finite ratio leaves "./."; b=3 and h=2 give q from 1.5.
  if (h != 0 && std::isfinite(b / h)) qt = fix(b / h, 0, 3).substr(0, 10).substr(0, 8);
  return " b=" + bt + "   h=" + ht + "   q=" + qt + "  ";
}

void bereich_rechteck(bewegen_fenster& f, std::int32_t x, std::int32_t y) {
  hauptfenster_zustand& z = hauptzustand();
  bewegenzustand().beschreibung_unter_zeiger = false;
  f.bildschirm_zeiger(0);
  f.paintbox_zeiger(zeiger_bildausschnitt);
  // Until a construction has begun, only the paint box's cursor is set and no rectangle follows.
  if (!einstellungen().konstruktion_begonnen) return;
  f.bildschirm_zeiger(zeiger_bildausschnitt);
  z.ausschnitt_x2 = x;
  z.ausschnitt_y2 = y;
  automatisch_rollen(f, x, y);
  // Normalizing keeps the rectangle valid when the pointer is above or left of the anchor.
  f.rahmen_zeigen(QRect(QPoint(z.ausschnitt_x1, z.ausschnitt_y1), QPoint(x, y)).normalized());
  bewegenzustand().rahmen_sichtbar = true;
  // The absolute difference gives the same size whichever way the rectangle was dragged.
  const double b = std::abs(welt_x(z.ausschnitt_x2) - welt_x(z.ausschnitt_x1));
  const double h = std::abs(welt_y(z.ausschnitt_y2) - welt_y(z.ausschnitt_y1));
  f.statusfeld(1, bereich_masse(b, h));
}

}  // namespace zirko
