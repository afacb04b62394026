#pragma once
// A fresh construction for every test, and short makers for the objects the tests build.
#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <utility>

#include "geometry/einstellungen/einstellungen.h"
#include "geometry/objects/konstruktion.h"
#include "geometry/objects/kreis.h"
#include "geometry/objects/kurve.h"
#include "geometry/objects/mittelpunkt.h"
#include "geometry/objects/punkt.h"
#include "geometry/objects/strecke.h"
#include "platform/kern/klang.h"

namespace zirko::test {

class Konstruktion : public ::testing::Test {
 protected:
  void SetUp() override {
    startwerte_setzen();
    konstruktion().zuruecksetzen();
    klang::senke_setzen(&klaenge);
  }
  void TearDown() override {
    klang::senke_setzen(nullptr);
    konstruktion().zuruecksetzen();
    einstellungen() = einstellungen_zustand{};
  }

  std::size_t pieptoene() const { return klaenge.protokoll.size(); }

  // Registers the object and hands back a reference to it (valid while the list lives).
  template <class T, class... Art>
  static T& eintragen(std::unique_ptr<T> objekt, Art... art) {
    T& r = *objekt;
    EXPECT_TRUE(T::eintragen(objekt, art...));
    return r;
  }

  static TPunkt& punkt(std::string_view name, double x, double y) {
    return eintragen(std::make_unique<TPunkt>(3, x, y, 0, false, false, name));
  }
  // A point bound to the carrier `traeger`, snapped onto it.
  static TPunkt& gebundener_punkt(std::string_view name, std::string_view traeger, double x,
                                  double y) {
    TPunkt& p = punkt(name, x, y);
    p.setze_gebunden_an(traeger);
    p.setze_gebunden(true);
    return p;
  }
  template <class T = TStrecke>
  static T& linie(std::string_view name, std::string_view p1, std::string_view p2) {
    auto s = std::make_unique<T>(p1, p2);
    s->setze_name(name);
    T& r = eintragen(std::move(s), objektart_angaben<T>::erste_art);
    r.berechnen();
    return r;
  }
  static TStrecke& feste_strecke(std::string_view name, std::string_view p1,
                                 std::string_view p2) {
    TStrecke& s = linie(name, p1, p2);
    s.setze_feste_laenge(true);
    return s;
  }
  // A circle around the origin: its stored centre is (0, 0) until it is recomputed, which
  // the finders report as it is.
  static TKreis& kreis(std::string_view name, double r) {
    auto k = std::make_unique<TKreis>("P00", "P00");
    k->setze_name(name);
    k->setze_radius(r);
    k->setze_fester_radius(true);
    return eintragen(std::move(k));
  }
  static TKurve& spurkurve(std::string_view name, std::string_view spurpunkt) {
    auto k = std::make_unique<TKurve>();
    k->setze_name(name);
    k->setze_kurvenart(objektart_spurkurve);
    k->setze_spurpunkt(spurpunkt);
    return eintragen(std::move(k), objektart_spurkurve);
  }

  klang::aufnahme klaenge;
};

}  // namespace zirko::test
