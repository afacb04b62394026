#pragma once
// The triangle window's constructions: "&Z" puts the triangle into the drawing as three
// free points and three segments, and ten buttons add its medians, altitudes,
// circumcircle, incircle, centroid and orthocentre as ordinary construction objects that
// refer to the last triangle by name. Every object gets its automatic name and the
// defaults of its kind, is registered (list and history, so undo and the scene file see
// it) and drawn at once; the call order below fixes names, history and drawing order.
//
// The names of the last triangle stay until the next "&Z", also after undo: a
// construction on a vanished triangle makes objects with parents that cannot be found,
// which the object model handles (they stay undefined, or attach to a later object of
// that name).
#include <functional>
#include <string>
#include <string_view>

#include "geometry/einstellungen/einstellungen.h"

namespace zirko {

// State of the window's constructions, kept while the program runs.
struct dreieck_konstruktion_zustand {
  // The last triangle built with "&Z": its points and its sides (a from B to C, b from A
  // to C, c from A to B).
  std::string name_a, name_b, name_c;
  std::string name_seite_a, name_seite_b, name_seite_c;
  // The midpoints made by the medians (kept, read by nothing else).
  std::string name_ma, name_mb, name_mc;
  // While set, the helper objects of the circles, the centroid and the orthocentre are
  // made visible (a middle-button press sets it around its construction).
  bool alles_zeichnen = false;
  // The default colours of circles, segments, perpendiculars, free points and
  // intersection points, remembered while the window holds the focus.
  farbwert kreis_farbe = 0;
  farbwert strecken_farbe = 0;
  farbwert lotstrecken_farbe = 0;
  farbwert punkt_farbe = 0;
  farbwert schnittpunkt_farbe = 0;
};
// Global because the last triangle's names outlive the window, from one opening to the next.
dreieck_konstruktion_zustand& dreieck_zustand();

// What the constructions ask of the main window. Every hook may stay empty (then nothing
// happens).
struct dreieck_konstruktion_wirt {
  // The list window of class `klasse` ("TForm15") is refreshed when it is visible.
  std::function<void(std::string_view klasse)> listenfenster_aktualisieren;
  std::function<void()> bild_verkleinern;
  std::function<void()> rueck_knopf_ein;  // the undo button enabled
};

// "&Z" after the computation: the points of `dreieck_a`, `dreieck_b`, `dreieck_c` (one
// random colour for all three when new points are coloured at random; fixed, coordinates
// and axis lines from the window's flags), then the sides c, b, a (kind code 5).
void dreieck_anlegen(const dreieck_konstruktion_wirt& w);

// A segment of kind code 5 between two named points in the current segment colour (a new
// random one first when segments are coloured at random); its name (at most 10
// characters).
std::string strecke_anlegen(const dreieck_konstruktion_wirt& w, std::string_view punkt1,
                            std::string_view punkt2, std::int32_t stil, std::int32_t breite,
                            bool beschriftung_sichtbar, bool sichtbar);

// The ten constructions.
enum class dreieck_bau { sa, sb, sc, ha, hb, hc, umkreis, inkreis, schwerpunkt, hoehenschnittpunkt };

void sa_zeichnen(const dreieck_konstruktion_wirt& w);
void sb_zeichnen(const dreieck_konstruktion_wirt& w);
void sc_zeichnen(const dreieck_konstruktion_wirt& w);
void ha_zeichnen(const dreieck_konstruktion_wirt& w);
void hb_zeichnen(const dreieck_konstruktion_wirt& w);
void hc_zeichnen(const dreieck_konstruktion_wirt& w);
void umkreis_zeichnen(const dreieck_konstruktion_wirt& w);
void inkreis_zeichnen(const dreieck_konstruktion_wirt& w);
void sp_zeichnen(const dreieck_konstruktion_wirt& w);
void hsp_zeichnen(const dreieck_konstruktion_wirt& w);
void dreieck_bauen(dreieck_bau b, const dreieck_konstruktion_wirt& w);

// The default colour a construction's colour button edits: segments for the medians,
// perpendiculars for the altitudes, circles for both circles, intersection points for the
// centroid and the orthocentre.
farbwert& dreieck_baufarbe(dreieck_bau b);
// Only the circles, the centroid and the orthocentre have helper objects to show.
bool dreieck_alles_moeglich(dreieck_bau b);

// The five colours remembered (activation) and given back (deactivation).
void dreieck_farben_merken();
void dreieck_farben_zurueckgeben();

}  // namespace zirko
