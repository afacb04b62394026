#pragma once
// Makers for the constructions on two parents: intersection points, angle bisectors,
// mirror points, rays and lines at an angle, each named and registered, on top of the
// makers of konstruierte_hilfen.h. They do not recompute: the tests choose the order.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string_view>

#include "geometry/objects/schnittpunkt.h"
#include "geometry/objects/spiegelpunkt.h"
#include "geometry/objects/winkelgerade.h"
#include "geometry/objects/winkelhalbierende1.h"
#include "geometry/objects/winkelhalbierende2.h"
#include "geometry/objects/winkelstrahl.h"
#include "tests/geometry/objects/konstruierte_hilfen.h"

namespace zirko::test {

class SchnittKonstruktion : public Konstruierte {
 protected:
  static TSchnittpunkt& schnittpunkt(std::string_view name, std::string_view linie1,
                                     std::string_view linie2, std::int32_t schnittart) {
    auto s = std::make_unique<TSchnittpunkt>();
    s->setze_name(name, name);
    s->setze_linie1(linie1);
    s->setze_linie2(linie2);
    s->setze_schnittart(schnittart);
    return eintragen(std::move(s));
  }
  template <class T = TWinkelhalbierende1>
  static T& halbierende(std::string_view name, std::string_view linie1,
                        std::string_view linie2, std::int32_t schnittart) {
    auto w = std::make_unique<T>(linie1, linie2);
    w->setze_name(name);
    w->setze_schnittart(schnittart);
    return eintragen(std::move(w));
  }
  static TSpiegelpunkt& spiegelpunkt(std::string_view name, std::string_view punkt,
                                     std::string_view zentrum) {
    auto q = std::make_unique<TSpiegelpunkt>();
    q->setze_name(name, name);
    q->setze_punkt(punkt);
    q->setze_spiegelzentrum(zentrum);
    return eintragen(std::move(q));
  }
  template <class T = TWinkelstrahl>
  static T& winkelstrahl(std::string_view name, std::string_view punkt, std::string_view linie,
                         double winkel) {
    auto e = std::make_unique<T>(punkt, "s00");
    e->setze_name(name);
    T& r = eintragen(std::move(e));
    r.setze_winkel(winkel);
    r.setze_linie(linie);
    return r;
  }
};

}  // namespace zirko::test
