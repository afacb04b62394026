#pragma once
// The pointer move's later steps: the description of the object under the pointer
// (tooltip and status panel 1), dragging a free point, text box or display with a redraw
// per move (the main window's adapter lets it draw only what changed), the rubber line of the segment, ray and line tools, panning the sheet,
// and the rectangle of the region export with its size read-out. The move handler of
// maus.h calls them through `mauserweiterungen()`.
//
// The steps reach the window through `bewegen_fenster`; the main window's adapter
// (`bewegen_anschliessen`) implements it, tests record it.
//
// The rubber line is drawn in not-xor mode into the drawing bitmap, so drawing it again
// takes it away; it is drawn only while the segment, ray or line tool is on, and a flag
// records whether one is on the bitmap, so nothing is ever taken away that was not drawn.
// The region rectangle is never drawn into a bitmap: it is an overlay of the paint box.
#include <QRect>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "geometry/mainwindow/zeiger/konstruktion.h"
#include "geometry/objects/koordinaten.h"

namespace zirko {

class TForm1;

// What the move steps need of the main window.
class bewegen_fenster {
 public:
  virtual ~bewegen_fenster() = default;
  // Scroll bar positions; setting one clamps it to its range and shows the picture there.
  virtual int hor_position() const = 0;
  virtual void hor_setzen(int position) = 0;
  virtual int vert_position() const = 0;
  virtual void vert_setzen(int position) = 0;
  // Client width and height of the paint box.
  virtual int malflaeche_breite() const = 0;
  virtual int malflaeche_hoehe() const = 0;
  // The paint box's tooltip text (Windows-1252), and cancelling the pending or shown one.
  virtual void hinweistext(const std::string& text) = 0;
  virtual void hinweis_abbrechen() = 0;
  virtual void statusfeld(int panel, std::string_view text) = 0;
  // Status panel 0 with a blank in front.
  virtual void fuss_anzeige(std::string_view text) = 0;
  virtual void paintbox_zeiger(std::int32_t nummer) = 0;
  virtual void bildschirm_zeiger(std::int32_t nummer) = 0;
  virtual void neuzeichnen() = 0;
  // The drawing bitmap reduced and shown (after a rubber-line step).
  virtual void bild_verkleinern() = 0;
  // The overlay rectangle of the paint box (paint-box pixels), or none.
  virtual void rahmen_zeigen(std::optional<QRect> rahmen) = 0;
};

inline constexpr std::int32_t zeiger_ziehen = 17;
inline constexpr std::int32_t zeiger_bildausschnitt = 10;

// Autoscroll step, per axis, when the pointer leaves the paint box during a gesture.
inline constexpr int rollschritt = 24;
// Panning starts at this distance (paint-box pixels) from the anchor.
inline constexpr double verschieben_schwelle = 4.0;

struct bewegen_zustand {
  // Identity of the described object (index x 100 + kind code, 30 for every curve), and
  // of the one for which the tooltip was last restarted.
  std::int32_t fokus_kennung = -1;
  std::int32_t fokus_kennung_alt = -1;
  // End of the rubber line on the bitmap, and whether one is there now.
  std::int32_t gummiband_alt_x = 0;
  std::int32_t gummiband_alt_y = 0;
  bool gummilinie_gezeichnet = false;
  // The region rectangle shown as overlay.
  bool rahmen_sichtbar = false;
  // The last move found the described object under the pointer: only then may the paint
  // box's tooltip, which keeps the last description, be shown.
  bool beschreibung_unter_zeiger = false;
  // The description put into status panel 1 last, with the object it describes (kind's
  // list number and index); empty text when the panel got the prompt instead.
  std::size_t beschrieben_liste = 0;
  std::int32_t beschrieben_index = -1;
  std::string beschriebener_text;
};
// Global because the move handler, the paint box's tooltip and the redraw share it between
// Qt events that carry no handle to it.
bewegen_zustand& bewegenzustand();

// --- Descriptions (pure: the construction and the settings only) ----------------------------

// N: three decimals, tidied by `zahltext_grob`, cut to 10 characters. R: three decimals.
std::string zahl_n(double wert);
std::string zahl_r(double wert);
// The description of the object `index` of the kind with this list number (Windows-1252,
// line break character 13, at most 150 characters); empty when there is no such object.
std::string objekt_beschreibung(std::size_t listennummer, std::int32_t index);
// index x 100 + the kind code (30 for every curve).
std::int32_t fokus_kennung(std::size_t listennummer, std::int32_t index);

// The pieces each kind's description (a column of its pointer row) is made of.
namespace beschreibungsteile {
inline constexpr char zeilenumbruch = '\r';
inline std::string umbruch() { return std::string(1, zeilenumbruch); }
// An angle in degrees from radians, a parent's name as shown (10 characters).
std::string grad(double bogen);
std::string elternname(const std::string& name);
// " Kind (name) label".
std::string kopf(const char* art_text, const std::string& name, const std::string& beschriftung);
std::string koordinaten(double x, double y);
// "  [a,b]" of the two parents.
std::string klammer(const std::string& a, const std::string& b);
// A new line with the equation of the line.
std::string gleichung(const std::string& g);
std::string spur_eigene_zeile(bool spur, const std::string& kurve);
std::string spur_gleiche_zeile(bool spur, const std::string& kurve);
// Direction of a line by its slope, 90 degrees when vertical.
std::string alpha(double steigung);

// A line through a point in a direction: head, parents, direction and equation.
template <class T>
std::string richtungslinie(const char* art_text, const T& o, const std::string& a,
                           const std::string& b) {
  return kopf(art_text, o.name(), o.beschriftung()) + klammer(a, b) + zeilenumbruch +
         " \xDF=" + alpha(o.steigung()) + "\xB0" + gleichung(o.gleichung());
}

// A point made from two parents: head, coordinates, the parents on a new line, the trace.
template <class T>
std::string punkt_aus_zweien(const char* art_text, const T& p, const std::string& a,
                             const std::string& b) {
  return kopf(art_text, p.name(), p.beschriftung()) + koordinaten(p.x(), p.y()) + umbruch() +
         " [" + elternname(a) + "," + elternname(b) + "]" +
         spur_gleiche_zeile(p.spur(), p.spurkurve());
}
}  // namespace beschreibungsteile

// --- Steps of the move (X, Y in paint-box pixels) --------------------------------------------

// Scrolls by `rollschritt` on each axis where the pointer is outside the paint box.
void automatisch_rollen(bewegen_fenster& f, std::int32_t x, std::int32_t y);
// The move found an object (the first selection set, in hover order): identity, tooltip,
// status panel 1 (the description, or the pending prompt of the construction step).
void beschreibung_zeigen(bewegen_fenster& f);
// The move found nothing and no panning runs: the tooltip goes and shows no more.
void keine_beschreibung(bewegen_fenster& f);
// True when the description panel 1 got last no longer tells its object as it is now: the
// object is gone, or was moved or changed (its description reads differently).
bool beschreibung_veraltet();
// Exactly one drag step (point, text box, angle display, length display) or, with no drag,
// the rubber-line step.
void ziehen_oder_gummilinie(bewegen_fenster& f, std::int32_t x, std::int32_t y);
// One move step of a dragged text box or display held by `index`: it follows the pointer,
// with autoscroll and a redraw; a stale index ends the drag.
template <class T>
void ziehen(bewegen_fenster& f, bool& zieht, std::int32_t index, std::int32_t x, std::int32_t y) {
  T* o = schritte::objekt_bei<T>(index);
  if (!o) {
    zieht = false;
    return;
  }
  f.bildschirm_zeiger(zeiger_ziehen);
  f.paintbox_zeiger(zeiger_ziehen);
  automatisch_rollen(f, x, y);
  o->verschieben(welt_x(x), welt_y(y));
  f.neuzeichnen();
}
// A text box's or display's row: the pointer drags it.
template <class T>
constexpr schritte::zeigerart als_kasten(schritte::zeigerart r) {
  r.zug_schritt = ziehen<T>;
  return r;
}

// Panning: moves the world window once the pointer is 4 pixels from the anchor.
void verschieben_schritt(bewegen_fenster& f, std::int32_t x, std::int32_t y);
// The region rectangle follows the pointer; panel 1 reads its world size.
void bereich_rechteck(bewegen_fenster& f, std::int32_t x, std::int32_t y);
// " b=…   h=…   q=…  " for world width b and height h.
std::string bereich_masse(double b, double h);

// --- The main window ----------------------------------------------------------------------
// Plugs the steps into the move handler and the paint box's overlay. Once per window.
void bewegen_anschliessen(TForm1& form);
// The adapter of a window (for the region export, which draws and clears the overlay).
bewegen_fenster& bewegen_fenster_von(TForm1& form);

}  // namespace zirko
