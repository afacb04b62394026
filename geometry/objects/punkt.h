#pragma once
// TPunkt: the point the user places. It is free (it stays where it is put) or bound to a
// carrier: a segment, ray or any line kind, a circle or a curve. A bound point is always
// moved onto its carrier and re-placed when the carrier is recomputed, at the same ratio
// along it, or at the same distance from the carrier's first point when it is `fixiert`.
// Moving a point records its trace and pulls the far ends of the fixed-length segments
// that end in it.
//
// A TPunkt has no `berechnen`: its position changes only through `verschieben` (user,
// tools, dialogs, animations) and `nachfuehren` (its carrier's recompute). It is the base
// of TLotfusspunkt, TSchnittpunkt and TSpiegelpunkt, which compute their own position and
// live in lists of their own.
//
// Kind code 1, letter "P", `punkt_liste`.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "geometry/objects/konstruktion.h"
#include "geometry/objects/objekt_basis.h"
#include "geometry/objects/objektnamen.h"

namespace zirko {

class TPunkt : public punkt_basis {
 public:
  static bool eintragen(std::unique_ptr<TPunkt>& objekt) {
    return objekt_eintragen(objekt, objektart_angaben<TPunkt>::erste_art);
  }
  // A new object as tools and dialogs start it; they call it through `neues_objekt`.
  static std::unique_ptr<TPunkt> neu_nach_vorgaben();
  TPunkt(std::int32_t stil, double x, double y, farbwert farbe, bool koordinaten_sichtbar,
         bool hilfslinien_sichtbar, std::string_view name)
      : punkt_basis({.name = name, .stil = stil, .farbe = farbe}, x, y, koordinaten_sichtbar,
                    hilfslinien_sichtbar) {}


  // Draws the stored position when `definiert` and `sichtbar`; never recomputes.
  void zeichnen() const;

  // Moves the point towards (x, y): onto its carrier when bound, not at all when fixed
  // and free; then the trace step and the pulls of its fixed-length segments. A call from
  // outside starts a fresh pull count and forgets which segment pulled the point last.
  void verschieben(double x, double y);

  // Re-places the point after its carrier was recomputed; the carriers pass the point's
  // own position.
  void nachfuehren(double x, double y);

  // --- Setters with an effect ---
  void setze_aktiv(bool an);  // false also hides the point
  void setze_gebunden(bool an);  // true snaps the point onto its carrier at once
  void setze_gebunden_an(std::string_view name);  // snaps when the point is bound
  void setze_position_und_attribute(std::int32_t stil, farbwert farbe, double x, double y,
                                    bool koordinaten_sichtbar, bool hilfslinien_sichtbar,
                                    bool beschriftung_sichtbar);  // then draws

  // --- Plain setters ---
  void setze_teilverhaeltnis(double v) { teilverhaeltnis_ = v; }
  void setze_abstand(double v) { abstand_ = v; }
  void setze_alt_x(double v) { alt_x_ = v; }
  void setze_alt_y(double v) { alt_y_ = v; }
  void setze_zugrichtung(double v) { zugrichtung_ = v; }
  void setze_fixiert(bool an) { fixiert_ = an; }
  void setze_ziehende_strecke(std::string_view name) {
    ziehende_strecke_ = text_kuerzen(name, name_laenge);
  }

  // Where `alt_x` and `alt_y` lie in the object: only the move that writes them reads them
  // back (to undo itself), so a redraw that compares objects before and after a call leaves
  // them out (an intersection point that puts its sibling where it already is writes them).
  std::pair<std::size_t, std::size_t> bewegungsnotiz() const {
    const auto* anfang = reinterpret_cast<const char*>(this);
    return {static_cast<std::size_t>(reinterpret_cast<const char*>(&alt_x_) - anfang),
            static_cast<std::size_t>(reinterpret_cast<const char*>(&alt_y_ + 1) -
                                     reinterpret_cast<const char*>(&alt_x_))};
  }

  // --- Getters (`alt_x`, `alt_y`, `zugrichtung`, `ziehende_strecke`, `spur_x`, `spur_y`
  // have none) ---
  const std::string& gebunden_an() const { return gebunden_an_; }
  double teilverhaeltnis() const { return teilverhaeltnis_; }
  double abstand() const { return abstand_; }
  bool gebunden() const { return gebunden_; }
  bool fixiert() const { return fixiert_; }

  // The carrier as read, without snapping; or no carrier and unbound.
  void setze_gebunden_an_gelesen(std::string_view name, szenen_schluessel) {
    gebunden_an_ = text_kuerzen(name, name_laenge);
  }
  void setze_ungebunden_gelesen(szenen_schluessel) {
    gebunden_an_.clear();
    gebunden_ = false;
  }

 protected:
  // The move itself, without resetting the pull count: the pull step calls it.
  void verschieben_gezogen(double x, double y);
  // Pulls the far ends of the fixed-length segments ending in this point; false when a
  // bound far end cannot be placed at the segment's length (the move is then undone).
  bool segmente_ziehen();

  double alt_x_ = -1000000;  // position before the current move
  double alt_y_ = -1000000;
  double zugrichtung_ = -1000000;  // direction of the last pull given to a fixed segment
  bool gebunden_ = false;
  bool fixiert_ = false;  // free: cannot move; bound: keeps `abstand`, not the ratio
  std::string gebunden_an_;
  // On a line carrier P1P2 the point is P1 + t (P2 - P1) with t = lambda / (1 + lambda).
  double teilverhaeltnis_ = 1.0;
  // Signed distance from P1 along P1 -> P2 (negative behind P1 on a line).
  double abstand_ = 0;
  std::string ziehende_strecke_;  // the fixed segment that moved this point last
};

// --- Trace recording ---------------------------------------------------------------------

// One trace step for a point named `name` at (x, y), shared by every point kind that
// traces. With `spur` off it only stores the position in `spur_x`, `spur_y` when
// `position_merken` is set (free points do, computed points do not). With `spur` on, a
// position at least `spur_schrittweite` away from the last recorded one becomes the last
// recorded one and is appended to the first usable curve named `spurkurve`, provided the
// curve records this point and holds fewer than 600 vertices. Returns whether a vertex was
// written.
bool spur_schritt(std::string_view name, bool spur, double& spur_x, double& spur_y,
                  std::string_view spurkurve, double x, double y, bool position_merken);

// --- Carriers ----------------------------------------------------------------------------

// Places (x, y) on the carrier named `traeger` and, on line kinds, gives its ratio and
// signed distance. Segments clamp to their ends, rays to their start; circles project from
// the centre (ratio and distance unchanged); curves take a near vertex. A carrier that is
// missing or unusable changes nothing; a line carrier whose two points coincide puts the
// position on its first point and keeps ratio and distance.
void auf_traeger_projizieren(std::string_view traeger, double& x, double& y,
                             double& teilverhaeltnis, double& abstand);

// The place on the carrier `traeger` at distance `laenge` from (mx, my), nearest to the
// target (zx, zy). Returns false when there is none; only the target changes, and only
// when a place is found.
bool abstand_auf_traeger(std::string_view traeger, double& zx, double& zy, double mx, double my,
                         double laenge);

// The first usable point of that name (objekt_suche.h); it writes every namesake it meets.
bool punkt_suchen(std::string_view name, double& x, double& y);

// The automatic name and first label of a new one (objektnamen.h).
inline void neuer_punktname(std::string& name, std::string& beschriftung) {
  neuer_name_mit_beschriftung(objektart_angaben<TPunkt>::nummer, name, beschriftung);
}

}  // namespace zirko
