#pragma once
// Makers for the constructed objects of the tests: midpoints, circles, bisectors,
// perpendiculars and parallels, each named, registered and recomputed once, on top of the
// fresh construction of konstruktion_hilfen.h.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string_view>

#include "geometry/objects/kreis.h"
#include "geometry/objects/lotfusspunkt.h"
#include "geometry/objects/lotgerade.h"
#include "geometry/objects/lotstrecke.h"
#include "geometry/objects/mittelpunkt.h"
#include "geometry/objects/mittelsenkrechte.h"
#include "geometry/objects/parallele.h"
#include "geometry/objects/senkrechte.h"
#include "tests/geometry/objects/konstruktion_hilfen.h"

namespace zirko::test {

// The intercept has no getter; the tests read it through a derived class's view of the
// protected field.
template <class T>
struct einblick : T {
  static double achsenabschnitt(const T& objekt) {
    return objekt.*(&einblick::achsenabschnitt_);
  }
};
template <class T>
double achsenabschnitt(const T& objekt) {
  return einblick<T>::achsenabschnitt(objekt);
}

class Konstruierte : public Konstruktion {
 protected:
  static TMittelpunkt& mittelpunkt(std::string_view name, std::string_view p1,
                                   std::string_view p2) {
    TMittelpunkt& m =
        eintragen(std::make_unique<TMittelpunkt>(p1, p2, 3, 0x0000FF, false, false, name));
    m.berechnen();
    return m;
  }
  static TKreis& kreis_durch(std::string_view name, std::string_view mitte,
                             std::string_view punkt) {
    auto k = std::make_unique<TKreis>(mitte, punkt);
    k->setze_name(name);
    TKreis& r = eintragen(std::move(k));
    r.berechnen();
    return r;
  }
  static TMittelsenkrechte& mittelsenkrechte(std::string_view name, std::string_view p1,
                                             std::string_view p2) {
    auto m = std::make_unique<TMittelsenkrechte>(p1, p2);
    m->setze_name(name);
    TMittelsenkrechte& r = eintragen(std::move(m));
    r.berechnen();
    return r;
  }
  template <class T = TLotStrecke>
  static T& lot(std::string_view name, std::string_view punkt, std::string_view linie,
                std::int32_t basisart) {
    auto l = std::make_unique<T>(punkt, linie);
    l->setze_name(name);
    l->setze_basisart(basisart);
    T& r = eintragen(std::move(l));
    r.berechnen();
    return r;
  }
  static TLotfusspunkt& fusspunkt(std::string_view name, std::string_view lot) {
    auto f = std::make_unique<TLotfusspunkt>();
    f->setze_name(name, name);
    f->setze_lot(lot);
    TLotfusspunkt& r = eintragen(std::move(f));
    r.berechnen();
    return r;
  }
  // A perpendicular segment onto `linie` with its foot point, as the tool makes them.
  static TLotStrecke& lot_mit_fuss(std::string_view name, std::string_view fuss,
                                   std::string_view punkt, std::string_view linie,
                                   std::int32_t basisart) {
    TLotStrecke& l = lot(name, punkt, linie, basisart);
    l.setze_fusspunkt(fuss);
    fusspunkt(fuss, name);
    return l;
  }
  static TSenkrechte& senkrechte(std::string_view name, std::string_view punkt,
                                 std::string_view linie) {
    auto n = std::make_unique<TSenkrechte>(punkt, linie);
    n->setze_name(name);
    TSenkrechte& r = eintragen(std::move(n));
    r.berechnen();
    return r;
  }
  static TParallele& parallele(std::string_view name, std::string_view punkt,
                               std::string_view linie) {
    auto p = std::make_unique<TParallele>(punkt, linie);
    p->setze_name(name);
    TParallele& r = eintragen(std::move(p));
    r.berechnen();
    return r;
  }
  // Removes every point of that name from its list, as deleting it does.
  static void punkt_loeschen(std::string_view name) {
    konstruktion().punkt_liste.entfernen_wenn([name](const TPunkt& p) { return p.name() == name; });
  }
  // Twice the signed area of (a, b, p): 0 when p lies on the line through a and b.
  static double kreuz(double ax, double ay, double bx, double by, double px, double py) {
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
  }
};

}  // namespace zirko::test
