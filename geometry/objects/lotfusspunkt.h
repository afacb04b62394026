#pragma once
// TLotfusspunkt: the foot point of a perpendicular, a TPunkt that takes its position from
// the stored foot of the TLotStrecke or TLotgerade named in `lot`.
//
// Kind code 17, letter "L", `lotfusspunkt_liste`.
#include <memory>
#include <string>
#include <string_view>

#include "geometry/objects/konstruktion.h"
#include "geometry/objects/objektnamen.h"
#include "geometry/objects/punkt.h"

namespace zirko {

class TLotfusspunkt : public TPunkt {
 public:
  // A filled medium square at (0, 0), black, coordinates and projection lines hidden,
  // named "P00" until the tool names it.
  TLotfusspunkt() : TPunkt(115, 0, 0, 0, false, false, "P00") {}

  static bool eintragen(std::unique_ptr<TLotfusspunkt>& objekt) {
    return objekt_eintragen(objekt, objektart_angaben<TLotfusspunkt>::erste_art);
  }
  // A new object as tools and dialogs start it; they call it through `neues_objekt`.
  static std::unique_ptr<TLotfusspunkt> neu_nach_vorgaben();
  // The foot point a new perpendicular gets, as the tool and the triangle dialog make it:
  // started like any new one, with the next automatic name and label (handed back in
  // `name` and `beschriftung`), bound to `lot` and placed at its stored foot. Not
  // registered.
  static std::unique_ptr<TLotfusspunkt> neu_zu(const TLotStrecke& lot, std::string& name,
                                               std::string& beschriftung);

  // Takes position and `definiert` from the foot stored by the first perpendicular named
  // `lot`, in `lotstrecken_liste`, else in `lotgeraden_liste`, whether that one is active
  // or not; it never recomputes the perpendicular (the redraw's sweeps do). Undefined,
  // position kept, when neither list has the name. Then the trace step.
  void berechnen();
  // Recomputes, then draws the point symbol when defined and visible.
  void zeichnen();

  void setze_lot(std::string_view name) {  // no recompute
    lot_ = text_kuerzen(name, name_laenge);
  }
  const std::string& lot() const { return lot_; }

 protected:
  std::string lot_ = "l00";  // its perpendicular
};

// Found by name with the shared `suche::punkt` (objekt_suche.h), as its table row says.

// The automatic name and first label of a new one (objektnamen.h).
inline void neuer_lotfusspunktname(std::string& name, std::string& beschriftung) {
  neuer_name_mit_beschriftung(objektart_angaben<TLotfusspunkt>::nummer, name, beschriftung);
}

}  // namespace zirko
