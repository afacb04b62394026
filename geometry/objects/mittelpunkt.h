#pragma once
// TMittelpunkt: the midpoint of two named points. Its own class, not a TPunkt: it cannot
// be bound, fixed or dragged. It looks its parents up on every recompute and can record
// its trace like a point.
//
// Kind code 15, letter "M", `mittelpunkt_liste`.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "geometry/objects/konstruktion.h"
#include "geometry/objects/objekt_basis.h"
#include "geometry/objects/objektnamen.h"

namespace zirko {

class TMittelpunkt : public punkt_basis {
 public:
  static bool eintragen(std::unique_ptr<TMittelpunkt>& objekt) {
    return objekt_eintragen(objekt, objektart_angaben<TMittelpunkt>::erste_art);
  }
  // A new object as tools and dialogs start it; they call it through `neues_objekt`.
  static std::unique_ptr<TMittelpunkt> neu_nach_vorgaben();
  // Hidden until the tool switches it visible.
  TMittelpunkt(std::string_view punkt1, std::string_view punkt2, std::int32_t stil, farbwert farbe,
               bool koordinaten_sichtbar, bool hilfslinien_sichtbar, std::string_view name)
      : punkt_basis({.name = name, .stil = stil, .farbe = farbe, .sichtbar = false}, 0, 0,
                    koordinaten_sichtbar, hilfslinien_sichtbar),
        punkt1_(text_kuerzen(punkt1, name_laenge)),
        punkt2_(text_kuerzen(punkt2, name_laenge)) {}


  // Looks both points up and takes the middle between them; a missing or unusable point
  // leaves the position as it was, undefined. Then the trace step, also while undefined
  // (with the kept position).
  void berechnen();
  // Recomputes, then draws the point symbol when defined and visible.
  void zeichnen();

  // --- Setters with an effect ---
  void setze_punkt2(std::string_view name);  // then recomputes
  void setze_aktiv(bool an);                 // false also hides the midpoint

  // --- Plain setters ---
  void setze_punkt1(std::string_view name) {  // no recompute
    punkt1_ = text_kuerzen(name, name_laenge);
  }

  const std::string& punkt1() const { return punkt1_; }
  const std::string& punkt2() const { return punkt2_; }

  // Stored as read, without the recompute (the position was read already).
  void setze_punkt2_gelesen(std::string_view name, szenen_schluessel) {
    punkt2_ = text_kuerzen(name, name_laenge);
  }

 protected:
  std::string punkt1_;
  std::string punkt2_;
};

// Its position comes from its two points; tracing moves a curve, an object of its own.
template <>
inline constexpr bool berechnung_wiederholbar<TMittelpunkt> = true;

// The first usable midpoint of that name (objekt_suche.h); it writes every namesake it meets.
bool mittelpunkt_suchen(std::string_view name, double& x, double& y);

// The automatic name and first label of a new one (objektnamen.h).
inline void neuer_mittelpunktname(std::string& name, std::string& beschriftung) {
  neuer_name_mit_beschriftung(objektart_angaben<TMittelpunkt>::nummer, name, beschriftung);
}

}  // namespace zirko
