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

namespace zirko {

class TStrecke : public punktepaar_art<geraden_basis>, public benannte_art<TStrecke> {
 public:
  TStrecke(std::string_view punkt1, std::string_view punkt2)
      : punktepaar_art(vorgaben, punkt1, punkt2) {}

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

  double laenge() const { return laenge_; }
  double neigung() const { return neigung_; }
  bool feste_laenge() const { return feste_laenge_; }

  void setze_neigung(double v, szenen_schluessel) { neigung_ = v; }  // stored as read

 protected:
  // Every TPunkt bound to this object by name follows it.
  void gebundene_punkte_nachfuehren() const;

  double laenge_ = 1.0;  // measured; with `feste_laenge` the length to keep
  double neigung_ = 0;   // arctan of the slope, pi/2 when vertical
  bool feste_laenge_ = false;
};

class TStrahl : public TStrecke, public eintragbar<TStrahl> {
 public:
  using TStrecke::TStrecke;

  using eintragbar<TStrahl>::eintragen;
  // From the first point through the second to the edge of the world window.
  void zeichnen();
};

class TGerade : public TStrecke, public eintragbar<TGerade> {
 public:
  using TStrecke::TStrecke;

  using eintragbar<TGerade>::eintragen;
  // Through both points from window edge to window edge.
  void zeichnen();
};

}  // namespace zirko
