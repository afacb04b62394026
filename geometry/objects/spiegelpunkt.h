#pragma once
// TSpiegelpunkt: the image of a named point mirrored in a point, a line object or a curve
// (`spiegelzentrum`), a TPunkt whose position is computed. It keeps the source position
// for the connecting line it can draw.
//
// Kind code 27, letter "Q", `spiegelpunkt_liste`.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "geometry/objects/konstruktion.h"
#include "geometry/objects/objektnamen.h"
#include "geometry/objects/punkt.h"

namespace zirko {

class TSpiegelpunkt : public TPunkt {
 public:
  // A filled medium square at (0, 0), black, named "P00" until the tool names it.
  TSpiegelpunkt() : TPunkt(115, 0, 0, 0, false, false, "P00") {}

  static bool eintragen(std::unique_ptr<TSpiegelpunkt>& objekt) {
    return objekt_eintragen(objekt, objektart_angaben<TSpiegelpunkt>::erste_art);
  }
  // A new object as tools and dialogs start it; they call it through `neues_objekt`.
  static std::unique_ptr<TSpiegelpunkt> neu_nach_vorgaben();

  // Mirrors the source in the point, line object or curve named `spiegelzentrum`; its first
  // letter P, M, L, S or Q means a point, anything else a line or a curve (segments and
  // rays count as unbounded). Undefined, position kept and no trace, when a parent is not
  // usable or a curve has no vertex where the way from the source meets it at right
  // angles.
  void berechnen();
  // Recomputes, then draws the point (and the connecting line) when defined and visible.
  void zeichnen();

  void setze_punkt(std::string_view name) { punkt_ = text_kuerzen(name, name_laenge); }
  void setze_spiegelzentrum(std::string_view name) {
    spiegelzentrum_ = text_kuerzen(name, name_laenge);
  }
  void setze_verbindungslinie(std::int32_t stil, std::int32_t breite, farbwert farbe,
                              bool sichtbar) {
    verbindungslinie_stil_ = stil;
    verbindungslinie_breite_ = breite;
    verbindungslinie_farbe_ = farbe;
    verbindungslinie_sichtbar_ = sichtbar;
  }
  void setze_verbindungslinie_stil(std::int32_t v) { verbindungslinie_stil_ = v; }
  void setze_verbindungslinie_breite(std::int32_t v) { verbindungslinie_breite_ = v; }
  void setze_verbindungslinie_farbe(farbwert v) { verbindungslinie_farbe_ = v; }
  void setze_verbindungslinie_sichtbar(bool an) { verbindungslinie_sichtbar_ = an; }

  const std::string& punkt() const { return punkt_; }
  const std::string& spiegelzentrum() const { return spiegelzentrum_; }
  double punkt_x() const { return punkt_x_; }
  double punkt_y() const { return punkt_y_; }
  std::int32_t verbindungslinie_stil() const { return verbindungslinie_stil_; }
  std::int32_t verbindungslinie_breite() const { return verbindungslinie_breite_; }
  farbwert verbindungslinie_farbe() const { return verbindungslinie_farbe_; }
  bool verbindungslinie_sichtbar() const { return verbindungslinie_sichtbar_; }

 protected:
  double punkt_x_ = 0;  // the source point at the last recompute
  double punkt_y_ = 0;
  std::string punkt_ = "P0";             // the point that is mirrored
  std::string spiegelzentrum_ = "P00";   // a point, a line object or a curve
  std::int32_t verbindungslinie_stil_ = 0;  // stiftstil
  std::int32_t verbindungslinie_breite_ = 0;
  farbwert verbindungslinie_farbe_ = 0;
  bool verbindungslinie_sichtbar_ = false;
};

// The first usable mirror point of that name (objekt_suche.h); it writes every namesake it
// meets.
bool spiegelpunkt_suchen(std::string_view name, double& x, double& y);

// The automatic name and first label of a new one (objektnamen.h).
inline void neuer_spiegelpunktname(std::string& name, std::string& beschriftung) {
  neuer_name_mit_beschriftung(objektart_angaben<TSpiegelpunkt>::nummer, name, beschriftung);
}

}  // namespace zirko
