#pragma once
// TKreis: a circle around a named centre through a second named point or, with
// `fester_radius`, of the radius `radius`. Parent of intersection points and carrier of
// bound points. Created visible.
//
// Kind code 25, letter "k", `kreis_liste`.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "geometry/objects/konstruktion.h"
#include "geometry/objects/objekt_basis.h"
#include "geometry/objects/objektnamen.h"

namespace zirko {

class TKreis : public zweipunkt_basis {
 public:
  TKreis(std::string_view punkt1, std::string_view punkt2)
      : zweipunkt_basis(vorgaben),
        punkt1_(text_kuerzen(punkt1, name_laenge)),
        punkt2_(text_kuerzen(punkt2, name_laenge)) {}
  static bool eintragen(std::unique_ptr<TKreis>& objekt) {
    return objekt_eintragen(objekt, objektart_angaben<TKreis>::erste_art);
  }
  // A new object as tools and dialogs start it; they call it through `neues_objekt`.
  static std::unique_ptr<TKreis> neu_nach_vorgaben();

  static constexpr art_vorgaben vorgaben{.name = "k00", .farbe = 0x800000};  // navy


  // Looks the centre up and stores it, then (unless the radius is fixed) the point on the
  // circle and takes the radius from their distance; then re-places the points bound to
  // the circle. A missing or unusable point makes it undefined; a centre found before a
  // missing second point is stored all the same. With `fester_radius` the second point is
  // not looked up and `x2`, `y2` and `radius` keep their values.
  void berechnen();
  // Recomputes, then draws the circle when defined and visible.
  void zeichnen();

  // --- Setters (none recomputes) ---
  void setze_punkt1(std::string_view name) { punkt1_ = text_kuerzen(name, name_laenge); }
  void setze_punkt2(std::string_view name) { punkt2_ = text_kuerzen(name, name_laenge); }
  void setze_punkte(std::string_view mitte, std::string_view punkt) {
    punkt1_ = text_kuerzen(mitte, name_laenge);
    punkt2_ = text_kuerzen(punkt, name_laenge);
  }
  void setze_radius(double v) { radius_ = v; }
  void setze_fester_radius(bool an) { fester_radius_ = an; }

  const std::string& punkt1() const { return punkt1_; }
  const std::string& punkt2() const { return punkt2_; }
  double radius() const { return radius_; }
  bool fester_radius() const { return fester_radius_; }

 protected:
  // `punkt1` names the centre, `punkt2` the point on the circle (not used with a fixed
  // radius); `x1`, `y1` the centre; `x2`, `y2` the point on the circle, kept with a fixed
  // radius.
  std::string punkt1_;
  std::string punkt2_;
  double radius_ = 1.0;
  bool fester_radius_ = false;
};

// Centre, point on the circle, radius and mode of the first usable circle of that name; all
// zero and false when there is none.
bool kreis_suchen(std::string_view name, double& x1, double& y1, double& x2, double& y2,
                  double& radius, bool& fester_radius);

// The circle as a carrier (a row of objektarten.h): centre in x1, y1, the point on it in
// x2, y2, and `radius`; the kind code of circles, or -1 when there is none.
std::int32_t kreis_als_traeger(std::string_view name, double& x1, double& y1, double& x2,
                               double& y2, double& radius);

// The automatic name of a new one (objektnamen.h).
inline std::string neuer_kreisname() { return neuer_name(objektart_angaben<TKreis>::nummer); }

}  // namespace zirko
