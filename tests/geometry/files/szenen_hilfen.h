/*
 * Gives every scene test the same starting state and a way to build objects by name. SetUp puts
 * the settings to their start values, narrows the world to x in -10..10 and y in -8..8, empties
 * the construction and sends sounds to klaenge. TearDown removes that sink, clears any injected
 * read error, empties the construction again, puts the settings to a default-constructed state and
 * sets bogenmass to true. The builders hand a unique_ptr to the kind's static eintragen and return
 * a reference to the object the construction now holds, so callers can go on setting fields on it.
 */
#pragma once
// A fresh construction and settings state for every scene test, the main window's
// services reset, messages and beeps recorded; and one construction that holds every kind.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "common/kern/hinweis.h"
#include "common/kern/term.h"
#include "geometry/einstellungen/einstellungen.h"
#include "geometry/files/szenen_befehle.h"
#include "geometry/files/szenendatei.h"
#include "geometry/objects/konstruktion.h"
#include "geometry/objects/kreis.h"
#include "geometry/objects/kurve.h"
#include "geometry/objects/laengenelement.h"
#include "geometry/objects/lotfusspunkt.h"
#include "geometry/objects/lotgerade.h"
#include "geometry/objects/lotstrecke.h"
#include "geometry/objects/mittelpunkt.h"
#include "geometry/objects/mittelsenkrechte.h"
#include "geometry/objects/parallele.h"
#include "geometry/objects/punkt.h"
#include "geometry/objects/schnittpunkt.h"
#include "geometry/objects/senkrechte.h"
#include "geometry/objects/spiegelpunkt.h"
#include "geometry/objects/strecke.h"
#include "geometry/objects/textelement.h"
#include "geometry/objects/winkelelement.h"
#include "geometry/objects/winkelgerade.h"
#include "geometry/objects/winkelhalbierende1.h"
#include "geometry/objects/winkelhalbierende2.h"
#include "geometry/objects/winkelstrahl.h"
#include "platform/kern/klang.h"

namespace zirko::test {

class Szene : public ::testing::Test {
 protected:
  // startwerte_setzen comes first so that the four world bounds below overwrite its values; the
  // sink is set last, after the construction has been reset.
  void SetUp() override {
    startwerte_setzen();
    einstellungen().welt_xmin = -10;
    einstellungen().welt_xmax = 10;
    einstellungen().welt_ymin = -8;
    einstellungen().welt_ymax = 8;
    konstruktion().zuruecksetzen();
    klang::senke_setzen(&klaenge);
  }
  // The sink is cleared first, so the sound service no longer points at klaenge, which is
  // destroyed with the fixture.
  void TearDown() override {
    klang::senke_setzen(nullptr);
    szene_lesefehler_einspielen(std::nullopt);
    konstruktion().zuruecksetzen();
    einstellungen() = einstellungen_zustand{};
    bogenmass = true;
  }

  template <class T, class... Art>
  static T& eintragen(std::unique_ptr<T> objekt, Art... art) {
    // The reference is taken before the call because T::eintragen receives objekt as an lvalue and
    // may move it away, after which *objekt could no longer be reached; a refused entry shows only
    // as a test failure.
    T& r = *objekt;
    EXPECT_TRUE(T::eintragen(objekt, art...));
    return r;
  }
  static TPunkt& punkt(std::string_view name, double x, double y) {
    return eintragen(std::make_unique<TPunkt>(114, x, y, 255, false, false, name));
  }
  // An end point made together with its line: in the point list, without an entry of its
  // own in the history.
  static TPunkt& endpunkt(std::string_view name, double x, double y) {
    auto p = std::make_unique<TPunkt>(114, x, y, 255, false, false, name);
    TPunkt& r = *p;
    ohne_eintrag_anhaengen(std::move(p));
    return r;
  }
  // The kind code defaults to the last code of T's range in objektart_angaben; callers pass codes
  // such as objektart_strecke or objektart_strahl_neuer_punkt1 to say how the end points were
  // made. The line is computed only after it is registered.
  template <class T = TStrecke>
  static T& linie(std::string_view name, std::string_view p1, std::string_view p2,
                  std::int32_t art = objektart_angaben<T>::letzte_art) {
    auto s = std::make_unique<T>(p1, p2);
    s->setze_name(name);
    T& r = eintragen(std::move(s), art);
    r.berechnen();
    return r;
  }

  // An implicit curve over -5..5 in 601 steps, registered; the caller sets its term.
  static TKurve& implizite_kurve(std::string_view name) {
    auto c = std::make_unique<TKurve>();
    c->setze_name(name);
    c->setze_von(-5);
    c->setze_bis(5);
    // 10 / 601 gives a step of about 0.016639, so the 10-wide range from -5 to 5 is crossed in 601
    // steps.
    c->setze_schrittweite(10.0 / 601);
    c->setze_kurvenart(objektart_implizite_kurve);
    return eintragen(std::move(c), objektart_implizite_kurve);
  }

  // A failed write is reported by the expectation, and whatever szene_als_text left in t is still
  // returned.
  static std::string text() {
    std::string t;
    EXPECT_TRUE(szene_als_text(t));
    return t;
  }
  // Returns a copy of aktionsliste, so a later load or reset cannot change a vector that was taken
  // earlier.
  static std::vector<std::int32_t> historie() { return konstruktion().aktionsliste; }

  // Every kind of object, each with the features the file must keep.
  static void alle_arten_aufbauen();

  klang::aufnahme klaenge;
  hinweis_aufnahme hinweise;
};

// Most objects name ones made before them, so the order of these steps matters; the perpendicular
// segment l01 names its foot point L01, which is made right after it. Five points end up in
// punkt_liste: P01 and P05 with history entries, and the end points P02 to P04 without.
inline void Szene::alle_arten_aufbauen() {
  TPunkt& a = punkt("P01", 1.5, -2);
  a.setze_name("P01", "A");
  a.setze_beschriftung_sichtbar(true);
  a.setze_abstand(0);
  endpunkt("P02", -3, 1);
  endpunkt("P03", 4, 2.25);
  TStrecke& s = linie("s01", "P02", "P03", objektart_strecke);
  s.setze_feste_laenge(true);
  endpunkt("P04", 2, 5);
  linie<TStrahl>("h01", "P01", "P04", objektart_strahl_neuer_punkt2);
  linie<TGerade>("g01", "P02", "P04", objektart_gerade_ohne_neue_punkte);
  TPunkt& b = punkt("P05", 0, 0);
  // The writer keeps only the first 20 characters of a point's label, so this label comes back as
  // ABCDEFGHIJKLMNOPQRST.
  b.setze_name("P05", "ABCDEFGHIJKLMNOPQRSTUVWXY");  // 25 characters
  // P05 is bound to the segment s01 and marked bound; a round trip must keep both.
  b.setze_gebunden_an("s01");
  b.setze_gebunden(true);

  auto m = std::make_unique<TMittelpunkt>("P02", "P03", 15, 0x00FF00, true, false, "M01");
  eintragen(std::move(m)).berechnen();
  auto ms = std::make_unique<TMittelsenkrechte>("P01", "P03");
  ms->setze_name("m01");
  ms->setze_mittelpunkt("M01");
  eintragen(std::move(ms)).berechnen();
  auto ls = std::make_unique<TLotStrecke>("P04", "s01");
  ls->setze_name("l01");
  ls->setze_fusspunkt("L01");
  eintragen(std::move(ls)).berechnen();
  auto fp = std::make_unique<TLotfusspunkt>();
  fp->setze_name("L01", "L01");
  fp->setze_lot("l01");
  eintragen(std::move(fp)).berechnen();
  auto lg = std::make_unique<TLotgerade>("P01", "g01");
  lg->setze_name("o01");
  eintragen(std::move(lg)).berechnen();
  auto sp = std::make_unique<TSchnittpunkt>();
  sp->setze_name("S01", "S01");
  sp->setze_linie1("s01");
  sp->setze_linie2("g01");
  eintragen(std::move(sp)).berechnen();
  auto w1 = std::make_unique<TWinkelhalbierende1>("s01", "g01");
  w1->setze_name("v01");
  eintragen(std::move(w1)).berechnen();
  auto w2 = std::make_unique<TWinkelhalbierende2>("s01", "h01");
  w2->setze_name("w01");
  // One toggle leaves nebenwinkel on, which is the state the round-trip test expects to read back.
  w2->schalte_nebenwinkel();
  eintragen(std::move(w2)).berechnen();
  auto se = std::make_unique<TSenkrechte>("P01", "s01");
  se->setze_name("n01");
  eintragen(std::move(se)).berechnen();
  auto pa = std::make_unique<TParallele>("P04", "s01");
  pa->setze_name("p01");
  eintragen(std::move(pa)).berechnen();
  auto k = std::make_unique<TKreis>("P01", "P02");
  k->setze_name("k01");
  k->setze_radius(2.5);
  k->setze_fester_radius(true);
  eintragen(std::move(k)).berechnen();
  auto t = std::make_unique<TTextelement>("s01");
  t->setze_name("T01");
  // The first line holds the separator |, which the writer must mend, and two lines are empty, so
  // the text's later fields must still line up.
  t->setze_text({"|AB| = 5", "", "dritte Zeile", ""});
  t->setze_sichtbar(true);
  eintragen(std::move(t)).berechnen();
  auto q = std::make_unique<TSpiegelpunkt>();
  q->setze_name("Q01", "Q01");
  q->setze_punkt("P01");
  q->setze_spiegelzentrum("g01");
  q->setze_verbindungslinie_sichtbar(true);
  eintragen(std::move(q)).berechnen();
  TKurve& c = implizite_kurve("K01");
  c.setze_breite(2);
  c.setze_term("x^2+y^2-4");
  // A trace curve following P01 that is never computed here; the writer leaves it out, so a round
  // trip finds only one [Kurve] tag.
  auto spur = std::make_unique<TKurve>();
  spur->setze_name("K02");
  spur->setze_kurvenart(objektart_spurkurve);
  spur->setze_spurpunkt("P01");
  eintragen(std::move(spur), objektart_spurkurve);
  auto wa = std::make_unique<TWinkelelement>();
  wa->setze_name("W01");
  wa->setze_punkt("P02");
  wa->setze_linie1("s01");
  wa->setze_linie2("g01");
  wa->setze_sichtbar(true);
  eintragen(std::move(wa)).berechnen();
  auto la = std::make_unique<TLaengenelement>();
  la->setze_name("D01");
  la->setze_punkt1("P02");
  la->setze_punkt2("P03");
  la->setze_sichtbar(true);
  la->setze_rahmenstil(1);
  la->setze_rahmenstrichbreite(2);
  eintragen(std::move(la)).berechnen();
  auto ws = std::make_unique<TWinkelstrahl>("P01", "s01");
  ws->setze_name("e01");
  ws->setze_winkel(0.5);
  eintragen(std::move(ws)).berechnen();
  auto wg = std::make_unique<TWinkelgerade>("P03", "g01");
  wg->setze_name("f01");
  wg->setze_richtungsumkehr(true);
  eintragen(std::move(wg)).berechnen();
}

}  // namespace zirko::test
