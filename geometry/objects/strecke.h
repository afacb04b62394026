#pragma once
// TStrecke, TStrahl, TGerade: the segment between two named points, the ray from the first
// through the second, and the line through both. Rays and lines are segments with their
// own list, kind codes and drawing; they share the fields and the recompute.
//
// A segment may keep a fixed length (`feste_laenge`): setting the length moves an end
// point, and moving an end point pulls the other one (TPunkt::verschieben).
//
// Letters "s", "h", "g"; lists `strecken_liste`, `strahl_liste`, `geraden_liste`; kind
// codes 2-5, 6-9, 10-13 (konstruktion.h says what each of the four means).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "geometry/objects/konstruktion.h"
#include "geometry/objects/objekt_basis.h"
#include "geometry/objects/objektnamen.h"

namespace zirko {

class TStrecke : public geraden_basis {
 public:
  TStrecke(std::string_view punkt1, std::string_view punkt2)
      : geraden_basis(vorgaben),
        punkt1_(text_kuerzen(punkt1, name_laenge)),
        punkt2_(text_kuerzen(punkt2, name_laenge)) {}
  // Under the kind code `art` (2-5).
  static bool eintragen(std::unique_ptr<TStrecke>& objekt, std::int32_t art) {
    return objekt_eintragen(objekt, art);
  }
  // A new object as tools and dialogs start it; they call it through `neues_objekt`.
  static std::unique_ptr<TStrecke> neu_nach_vorgaben();

  static constexpr art_vorgaben vorgaben{.name = "s00", .farbe = 0x800000};  // navy


  // Looks both points up and recomputes length, slope, inclination, intercept and
  // equation, then re-places the points bound to this object. A missing or unusable
  // point leaves everything as it was, undefined. Shared by rays and lines.
  void berechnen();
  // Recomputes, then draws the segment when defined and visible.
  void zeichnen();
  // With `feste_laenge`: puts the end point whose name begins with "P" (punkt2 first) at
  // distance `laenge` from the other end, in its present direction, moving every TPunkt of
  // that name; then re-places the bound points.
  void feste_laenge_anwenden();

  // --- Setters with an effect ---
  void setze_punkt1(std::string_view name);  // then recomputes
  void setze_punkt2(std::string_view name);  // then recomputes
  void setze_laenge(double laenge);          // then applies the fixed length

  // --- Plain setters ---
  void setze_feste_laenge(bool an) { feste_laenge_ = an; }

  const std::string& punkt1() const { return punkt1_; }
  const std::string& punkt2() const { return punkt2_; }
  double laenge() const { return laenge_; }
  double neigung() const { return neigung_; }
  bool feste_laenge() const { return feste_laenge_; }

  void setze_neigung_gelesen(double v, szenen_schluessel) { neigung_ = v; }  // stored as read

 protected:
  // Every TPunkt bound to this object by name follows it.
  void gebundene_punkte_nachfuehren() const;

  std::string punkt1_;
  std::string punkt2_;
  double laenge_ = 1.0;  // measured; with `feste_laenge` the length to keep
  double neigung_ = 0;   // arctan of the slope, pi/2 when vertical
  bool feste_laenge_ = false;
};

// The ends come from the two points, the rest from the ends; the points bound to it are
// objects of their own, whose changes the redraw sees.
template <>
inline constexpr bool berechnung_wiederholbar<TStrecke> = true;

class TStrahl : public TStrecke {
 public:
  using TStrecke::TStrecke;
  // Under the kind code `art` (6-9).
  static bool eintragen(std::unique_ptr<TStrahl>& objekt, std::int32_t art) {
    return objekt_eintragen(objekt, art);
  }
  // A new object as tools and dialogs start it; they call it through `neues_objekt`.
  static std::unique_ptr<TStrahl> neu_nach_vorgaben();
  // From the first point through the second to the edge of the world window.
  void zeichnen();
};

class TGerade : public TStrecke {
 public:
  using TStrecke::TStrecke;
  // Under the kind code `art` (10-13).
  static bool eintragen(std::unique_ptr<TGerade>& objekt, std::int32_t art) {
    return objekt_eintragen(objekt, art);
  }
  // A new object as tools and dialogs start it; they call it through `neues_objekt`.
  static std::unique_ptr<TGerade> neu_nach_vorgaben();
  // Through both points from window edge to window edge.
  void zeichnen();
};

// The first usable segment or line of that name with its `punkt1` and `punkt2` resolved
// (`punkt_aufloesen`); four zeros and false when there is none or a point does not
// resolve. The ray is found the same way, with the shared `suche::linie_durch_punkte`
// (objekt_suche.h), as its table row says.
bool strecke_suchen(std::string_view name, double& x1, double& y1, double& x2, double& y2);
bool gerade_suchen(std::string_view name, double& x1, double& y1, double& x2, double& y2);

// The automatic names of new ones (objektnamen.h).
inline std::string neuer_streckenname() { return neuer_name(objektart_angaben<TStrecke>::nummer); }
inline std::string neuer_strahlname() { return neuer_name(objektart_angaben<TStrahl>::nummer); }
inline std::string neuer_geradenname() { return neuer_name(objektart_angaben<TGerade>::nummer); }

}  // namespace zirko
