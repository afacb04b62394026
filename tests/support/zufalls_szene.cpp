/*
 * Builds a random geometry construction in the current construction for tests, drawing every
 * choice from the caller's seeded generator. The `bauer` helper keeps three lists (free point
 * names, all point names, and lines or circles with their intersection digit). Each builder picks
 * parents from these lists, registers its object and appends the result, so later objects can hang
 * on any earlier one. `zufalls_konstruktion` lays down a fixed start, then draws cases until the
 * action list has grown enough. Cases above 24 go to a compile-time table of generic builders for
 * the kinds that have no builder of their own.
 */
#include "zufalls_szene.h"

#include <array>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "geometry/objects/konstruktion.h"
#include "geometry/objects/kreis.h"
#include "geometry/objects/kurve.h"
#include "geometry/objects/laengenelement.h"
#include "geometry/objects/lotfusspunkt.h"
#include "geometry/objects/lotgerade.h"
#include "geometry/objects/lotstrecke.h"
#include "geometry/objects/mittelpunkt.h"
#include "geometry/objects/mittelsenkrechte.h"
#include "geometry/objects/objektarten.h"
#include "geometry/objects/objektnamen.h"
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

namespace zirko::test {
namespace {

// A line object's name and its digit for the intersection codes: 1 segment-like, 2 ray-like,
// 3 line-like, 4 circle.
struct linie {
  std::string name;
  int klasse = 1;
};

// Every random draw goes through the one generator, in call order, so the same seed gives the same
// scene only while the order and number of draws stay unchanged.
class bauer {
 public:
  explicit bauer(std::mt19937& z) : zufall_(z) {}

  // Both bounds are included: zahl(0, 99) has 100 outcomes, and zahl(0, 1) is a coin toss.
  int zahl(int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall_); }
  double ort(double grenze) { return std::uniform_real_distribution<double>(-grenze, grenze)(zufall_); }
  // zahl(0, 99) < prozent holds for `prozent` of the 100 outcomes, so ja(15) is true with 15
  // percent chance and ja(0) never.
  bool ja(int prozent) { return zahl(0, 99) < prozent; }
  template <class V>
  const auto& eines(const V& v) {
    // The vector must not be empty. punkte and linien are filled by the start in
    // zufalls_konstruktion, and the other callers check first. The returned reference lasts only
    // until the vector grows, so callers use it before their own push_back.
    return v[static_cast<std::size_t>(zahl(0, static_cast<int>(v.size()) - 1))];
  }

  // Registers a new object; one that cannot be registered is the helper's fault.
  template <class K, class... Art>
  K& dazu(std::unique_ptr<K> o, Art... art) {
    // The reference is taken first because eintragen is handed the owning pointer `o` and may take
    // the object over.
    K& r = *o;
    // Extra arguments such as the kind code of a two-point object are passed on to eintragen
    // unchanged.
    if (!K::eintragen(o, art...)) throw std::logic_error("object not registered");
    return r;
  }

  // A point-like object named as the tools name it.
  template <class K>
  std::unique_ptr<K> punktartig() {
    auto o = neues_objekt<K>();
    std::string name, beschriftung;
    neuer_name_mit_beschriftung(objektart_angaben<K>::nummer, name, beschriftung);
    o->setze_name(name, beschriftung);
    return o;
  }
  template <class K>
  std::unique_ptr<K> linienartig(std::unique_ptr<K> o) {
    o->setze_name(neuer_name(objektart_angaben<K>::nummer));
    return o;
  }

  // How a point looks: mostly the defaults, sometimes coordinates and guide lines, a thin
  // pen (size class "other"), no symbol, or the blinking picked point.
  template <class K>
  void aussehen(K& p) {
    if (ja(15)) p.setze_koordinaten_sichtbar(true);
    if (ja(10)) p.setze_hilfslinien_sichtbar(true);
    // The three style draws are independent, and a later hit overwrites an earlier one: if both
    // the 8 and the 2 percent draws hit, the style ends as 110.
    if (ja(8)) p.setze_stil(35);
    if (ja(5)) p.setze_stil(101);
    if (ja(2)) p.setze_stil(110);
    if (ja(10)) p.setze_beschriftung_sichtbar(false);
  }

  // x is drawn from [-5, 5) and y from [-3.5, 3.5). The point goes into both freie and punkte, so
  // it can be dragged and used as a parent.
  std::string freier_punkt() {
    auto p = punktartig<TPunkt>();
    p->setze_x(ort(5));
    p->setze_y(ort(3.5));
    aussehen(*p);
    if (ja(5)) p->setze_fixiert(true);
    TPunkt& r = dazu(std::move(p));
    freie.push_back(r.name());
    punkte.push_back(r.name());
    return r.name();
  }

  void gebundener_punkt() {
    // With no line to bind to, nothing is drawn at all, so no random numbers are used up.
    if (linien.empty()) return;
    const linie& l = eines(linien);
    auto p = punktartig<TPunkt>();
    p->setze_x(ort(5));
    p->setze_y(ort(3.5));
    aussehen(*p);
    TPunkt& r = dazu(std::move(p));
    // The binding is set after registration. The bound point is also listed in freie, so it is
    // among the names zufalls_konstruktion returns.
    r.setze_gebunden_an(l.name);
    r.setze_gebunden(true);
    if (ja(30)) r.setze_fixiert(true);
    freie.push_back(r.name());
    punkte.push_back(r.name());
  }

  // A point of any kind, and a line or circle of any kind.
  const std::string& punkt() { return eines(punkte); }
  const linie& linie_oder_kreis() { return eines(linien); }
  // Up to 20 draws are made for a line that is not a circle (digit 4). If all 20 hit circles,
  // nullptr is returned and the caller builds nothing.
  const linie* gerade_linie() {
    for (int versuch = 0; versuch < 20; ++versuch) {
      const linie& l = eines(linien);
      if (l.klasse != 4) return &l;
    }
    return nullptr;
  }
  const linie* kreis_linie() {
    for (int versuch = 0; versuch < 20; ++versuch) {
      const linie& l = eines(linien);
      if (l.klasse == 4) return &l;
    }
    return nullptr;
  }

  template <class K>
  void zweipunkt(int klasse, std::int32_t art) {
    auto s = linienartig(std::make_unique<K>(punkt(), punkt()));
    if (ja(20)) s->setze_attribute(2 + zahl(0, 1), zahl(1, 3), 0x008000, true);
    K& r = dazu(std::move(s), art);
    r.berechnen();
    if constexpr (std::is_same_v<K, TStrecke>)
      if (ja(8)) r.setze_feste_laenge(true);
    linien.push_back({r.name(), klasse});
  }

  void mittelpunkt() {
    auto m = punktartig<TMittelpunkt>();
    m->setze_punkt1(punkt());
    m->setze_sichtbar(true);
    aussehen(*m);
    TMittelpunkt& r = dazu(std::move(m));
    // The first parent is set before registration and the second after it.
    r.setze_punkt2(punkt());
    punkte.push_back(r.name());
  }

  void mittelsenkrechte() {
    auto m = linienartig(std::make_unique<TMittelsenkrechte>(punkt(), punkt()));
    TMittelsenkrechte& r = dazu(std::move(m));
    r.berechnen();
    linien.push_back({r.name(), 3});
  }

  // With `als_gerade` a perpendicular line (digit 3) is built. Otherwise a perpendicular segment
  // (digit 1) is built together with its foot point, and the foot point joins punkte but not
  // freie.
  void lot(bool als_gerade) {
    const linie* l = gerade_linie();
    if (!l) return;
    if (als_gerade) {
      auto g = linienartig(std::make_unique<TLotgerade>(punkt(), l->name));
      // The base kind records the parent's digit, e.g. 2 when the parent is a ray.
      g->setze_basisart(l->klasse);
      TLotgerade& r = dazu(std::move(g));
      r.setze_sichtbar(true);
      r.berechnen();
      linien.push_back({r.name(), 3});
      return;
    }
    auto s = linienartig(std::make_unique<TLotStrecke>(punkt(), l->name));
    s->setze_basisart(l->klasse);
    TLotStrecke& r = dazu(std::move(s));
    r.setze_sichtbar(true);
    r.berechnen();
    std::string name, beschriftung;
    // neu_zu fills in the foot point's name and label. The segment is told that name before the
    // foot point itself is registered.
    auto f = TLotfusspunkt::neu_zu(r, name, beschriftung);
    r.setze_fusspunkt(name);
    dazu(std::move(f));
    linien.push_back({r.name(), 1});
    punkte.push_back(name);
  }

  void schnittpunkt() {
    linie a = linie_oder_kreis(), b = linie_oder_kreis();
    if (a.name == b.name) return;
    if (b.klasse == 4 && a.klasse != 4) std::swap(a, b);  // the circle comes first
    const bool paar = a.klasse == 4 || b.klasse == 4;
    // Any pairing that involves a circle gets two intersection points, and two straight lines get
    // one.
    for (int i = 0; i < (paar ? 2 : 1); ++i) {
      auto s = punktartig<TSchnittpunkt>();
      s->setze_linie1(a.name);
      s->setze_linie2(b.name);
      s->setze_schnittart(10 * a.klasse + b.klasse);
      aussehen(*s);
      TSchnittpunkt& r = dazu(std::move(s));
      punkte.push_back(r.name());
    }
  }

  template <class K>
  void halbierende(int klasse) {
    const linie* a = gerade_linie();
    const linie* b = gerade_linie();
    // Two distinct straight lines are needed. A failed draw or the same line twice builds nothing.
    if (!a || !b || a->name == b->name) return;
    auto w = linienartig(std::make_unique<K>(a->name, b->name));
    w->setze_schnittart(10 * a->klasse + b->klasse);
    K& r = dazu(std::move(w));
    r.berechnen();
    linien.push_back({r.name(), klasse});
  }

  // A kind of a point and a line (a normal, a parallel, a ray or line at an angle), drawn
  // as a line: `einrichten` gives it what else it needs.
  template <class K, class F>
  void punkt_und_linie(F&& einrichten) {
    const linie* l = gerade_linie();
    if (!l) return;
    // The parent is any non-circle line, and `einrichten` runs only after registration. The result
    // is always offered as a line-like parent (digit 3).
    K& r = dazu(linienartig(std::make_unique<K>(punkt(), l->name)));
    einrichten(r);
    linien.push_back({r.name(), 3});
  }
  template <class K>
  void punkt_und_linie() {
    punkt_und_linie<K>([](K& r) { r.berechnen(); });
  }

  void kreis() {
    auto k = linienartig(std::make_unique<TKreis>(punkt(), punkt()));
    if (ja(15)) {
      // The product of two draws in [-1, 1) lies in (-1, 1], so the radius lies between -0.7 and
      // 1.3, e.g. draws 0.5 and 0.6 give 0.6.
      k->setze_radius(0.3 + ort(1) * ort(1));
      k->setze_fester_radius(true);
    }
    if (ja(15)) k->setze_attribute(3, zahl(1, 2), 0x0000C0, true);
    TKreis& r = dazu(std::move(k));
    r.berechnen();
    linien.push_back({r.name(), 4});
  }

  void spiegelpunkt() {
    auto s = punktartig<TSpiegelpunkt>();
    s->setze_punkt(punkt());
    s->setze_spiegelzentrum(punkt());
    if (ja(50)) s->setze_verbindungslinie(2, 1, 0x808080, true);
    aussehen(*s);
    TSpiegelpunkt& r = dazu(std::move(s));
    punkte.push_back(r.name());
  }

  // A trace curve for a point that draws its trace.
  void spur() {
    // The point's name is copied, and the curve's kind code is given both to setze_kurvenart and
    // to eintragen.
    if (freie.empty()) return;
    const std::string p = eines(freie);
    auto k = std::make_unique<TKurve>();
    k->setze_name(neuer_name(objektart_angaben<TKurve>::nummer));
    k->setze_kurvenart(objektart_spurkurve);
    k->setze_spurpunkt(p);
    const std::string kname = dazu(std::move(k), objektart_spurkurve).name();
    // The point is found by name in the registered point list, and every match is marked as
    // tracing into the new curve. The curve is not added to linien, so it is never a parent.
    for (const auto& q : konstruktion().punkt_liste)
      if (q->name() == p) {
        q->setze_spurkurve(kname);
        q->setze_spur(true);
      }
  }

  void text() {
    auto t = std::make_unique<TTextelement>(punkt());
    t->setze_name(neuer_name(objektart_angaben<TTextelement>::nummer));
    // The value initialisation leaves every line empty except the first and third, which are set
    // here.
    TTextzeilen zeilen{};
    zeilen[0] = "Text";
    zeilen[2] = "Zeile 3";
    t->setze_text(zeilen);
    dazu(std::move(t)).berechnen();
  }

  void winkelanzeige() {
    const linie* a = gerade_linie();
    const linie* b = gerade_linie();
    if (!a || !b || a->name == b->name) return;
    auto w = neues_objekt<TWinkelelement>();
    w->setze_name(neuer_name(objektart_angaben<TWinkelelement>::nummer));
    w->setze_linie1(a->name);
    // The second line is set after registration. Angle and length displays are never offered as
    // parents.
    dazu(std::move(w)).setze_linie2(b->name);
  }

  void laengenanzeige() {
    auto d = neues_objekt<TLaengenelement>();
    d->setze_name(neuer_name(objektart_angaben<TLaengenelement>::nummer));
    d->setze_punkt1(punkt());
    dazu(std::move(d)).setze_punkt2(punkt());
  }

  // A kind without a builder of its own: started as its tool starts it, each parent its
  // setters name given an object of that shape, and offered as a parent by its shape.
  template <class K>
  void nach_setzern() {
    // The requires-expressions decide at compile time which setters K has. Only those setters get
    // parents, and the name takes a label only when setze_name accepts two arguments.
    std::unique_ptr<K> o = neues_objekt<K>();
    if constexpr (requires { o->setze_name("", ""); }) {
      std::string name, beschriftung;
      neuer_name_mit_beschriftung(objektart_angaben<K>::nummer, name, beschriftung);
      o->setze_name(name, beschriftung);
    } else {
      o->setze_name(neuer_name(objektart_angaben<K>::nummer));
    }
    if constexpr (requires { o->setze_punkt(""); }) o->setze_punkt(punkt());
    if constexpr (requires { o->setze_punkt1(""); }) o->setze_punkt1(punkt());
    if constexpr (requires { o->setze_punkt2(""); }) o->setze_punkt2(punkt());
    // Both lines are drawn for every kind, including kinds with no line setter. If either draw
    // fails, the object is dropped unregistered along with its unique_ptr.
    const linie* a = gerade_linie();
    const linie* b = gerade_linie();
    if (!a || !b) return;
    if constexpr (requires { o->setze_linie(""); }) o->setze_linie(a->name);
    if constexpr (requires { o->setze_linie1(""); }) o->setze_linie1(a->name);
    // Unlike halbierende, a and b may be the same line here.
    if constexpr (requires { o->setze_linie2(""); }) o->setze_linie2(b->name);
    if constexpr (requires { o->setze_kreis(""); }) {
      const linie* k = kreis_linie();
      if (!k) return;
      o->setze_kreis(k->name);
    }
    K& r = dazu(std::move(o));
    r.setze_sichtbar(true);
    r.berechnen();
    // K's pointer group decides how it can become a parent: point groups join punkte, circles join
    // linien as 4, lines and angle lines join as 3. Other groups are not offered.
    switch (zeigergruppe_von(stellen_von<K>.zeiger)) {
      case zeiger_punkte: punkte.push_back(r.name()); break;
      case zeiger_kreise: linien.push_back({r.name(), 4}); break;
      case zeiger_linien:
      case zeiger_winkellinien: linien.push_back({r.name(), 3}); break;
      default: break;
    }
  }

  template <class K>
  void winkelobjekt() {
    punkt_und_linie<K>([&](K& r) {
      // The angle is drawn from [-3, 3), and half of these objects show it.
      r.setze_winkel(ort(3));
      if (ja(50)) r.setze_winkel_sichtbar(true);
    });
  }

  // These lists are public so zufalls_konstruktion can return freie. freie holds free and bound
  // points, and punkte holds every point-like result.
  std::vector<std::string> freie, punkte;
  std::vector<linie> linien;

 private:
  // A reference to the caller's generator, so a bauer must not outlive it.
  std::mt19937& zufall_;
};

// The kinds with a builder of their own (the foot point with its perpendicular segment, the
// curve as a trace); every other kind of the table is built from its parents' setters.
template <class K>
constexpr bool gebaut = false;
// A kind marked true gets no entry in the generic table, so it is built only if a case of the
// switch in zufalls_konstruktion builds it. TLotfusspunkt comes from lot(false) and TKurve from
// spur.
template <> constexpr bool gebaut<TPunkt> = true;
template <> constexpr bool gebaut<TStrecke> = true;
template <> constexpr bool gebaut<TStrahl> = true;
template <> constexpr bool gebaut<TGerade> = true;
template <> constexpr bool gebaut<TMittelsenkrechte> = true;
template <> constexpr bool gebaut<TMittelpunkt> = true;
template <> constexpr bool gebaut<TLotStrecke> = true;
template <> constexpr bool gebaut<TLotfusspunkt> = true;
template <> constexpr bool gebaut<TLotgerade> = true;
template <> constexpr bool gebaut<TSchnittpunkt> = true;
template <> constexpr bool gebaut<TWinkelhalbierende1> = true;
template <> constexpr bool gebaut<TWinkelhalbierende2> = true;
template <> constexpr bool gebaut<TSenkrechte> = true;
template <> constexpr bool gebaut<TParallele> = true;
template <> constexpr bool gebaut<TKreis> = true;
template <> constexpr bool gebaut<TTextelement> = true;
template <> constexpr bool gebaut<TSpiegelpunkt> = true;
template <> constexpr bool gebaut<TKurve> = true;
template <> constexpr bool gebaut<TWinkelelement> = true;
template <> constexpr bool gebaut<TLaengenelement> = true;
template <> constexpr bool gebaut<TWinkelstrahl> = true;
template <> constexpr bool gebaut<TWinkelgerade> = true;

// The builders of the kinds without one of their own, in the order of the table; they join
// the draw after today's cases, so the scenes of a seed stay as they were.
using bauschritt = void (*)(bauer&);
template <class K>
constexpr void aufnehmen(bauschritt*& ende) {
  // For a kind without its own builder, a capture-free lambda, turned into a plain function
  // pointer, is written at `ende`, and `ende` moves on one slot. Built kinds leave `ende` where it
  // is.
  if constexpr (!gebaut<K>) *ende++ = [](bauer& b) { b.nach_setzern<K>(); };
}
template <class K>
constexpr std::size_t ohne_eigenen = gebaut<K> ? 0 : 1;
#define ZIRKO_OHNE_EIGENEN(klasse, ...) +ohne_eigenen<klasse>
// ZIRKO_OBJEKTARTEN applies the macro to each kind, giving 0 +ohne_eigenen<A> +ohne_eigenen<B>
// ..., which counts the kinds without a builder.
constexpr std::size_t weitere_arten = 0 ZIRKO_OBJEKTARTEN(ZIRKO_OHNE_EIGENEN);
#undef ZIRKO_OHNE_EIGENEN

struct weitere_bauschritte {
  // The extra slot keeps the array from being empty when every kind has a builder. It stays null
  // and is never reached, because the index fall - 25 runs only from 0 to weitere_arten - 1.
  std::array<bauschritt, weitere_arten + 1> schritte{};
  constexpr weitere_bauschritte() {
    bauschritt* ende = schritte.data();
#define ZIRKO_AUFNEHMEN(klasse, ...) aufnehmen<klasse>(ende);
    ZIRKO_OBJEKTARTEN(ZIRKO_AUFNEHMEN)
#undef ZIRKO_AUFNEHMEN
  }
};
// The table is filled in at compile time, in the order ZIRKO_OBJEKTARTEN lists the kinds.
constexpr weitere_bauschritte weitere;

}  // namespace

std::vector<std::string> zufalls_konstruktion(std::mt19937& zufall, int objekte) {
  bauer b(zufall);
  // The start (four free points, a segment, a line and a circle) makes sure punkte and linien are
  // non-empty and hold both straight lines and a circle.
  for (int i = 0; i < 4; ++i) b.freier_punkt();
  b.zweipunkt<TStrecke>(1, objektart_strecke_ohne_neue_punkte);
  b.zweipunkt<TGerade>(3, objektart_gerade_ohne_neue_punkte);
  b.kreis();
  // The count starts after the start objects, so only objects added by the loop count toward
  // `objekte`.
  const std::size_t anfang = konstruktion().aktionsliste.size();
  while (static_cast<int>(konstruktion().aktionsliste.size() - anfang) < objekte) {
    // The 25 fixed cases and one case per generic kind are equally likely. For example, with
    // weitere_arten = 3 the draw runs from 0 to 27, and 25 to 27 call schritte[0] to schritte[2].
    const int fall = b.zahl(0, 24 + static_cast<int>(weitere_arten));
    if (fall > 24) {
      weitere.schritte[static_cast<std::size_t>(fall - 25)](b);
      continue;
    }
    switch (fall) {
      case 0: case 1: case 2: b.freier_punkt(); break;
      case 3: b.gebundener_punkt(); break;
      case 4: case 5: b.zweipunkt<TStrecke>(1, objektart_strecke_ohne_neue_punkte); break;
      case 6: b.zweipunkt<TStrahl>(2, objektart_strahl_ohne_neue_punkte); break;
      case 7: b.zweipunkt<TGerade>(3, objektart_gerade_ohne_neue_punkte); break;
      case 8: b.mittelpunkt(); break;
      case 9: b.mittelsenkrechte(); break;
      case 10: b.lot(false); break;
      case 11: b.lot(true); break;
      case 12: case 13: b.schnittpunkt(); break;
      case 14: b.halbierende<TWinkelhalbierende1>(2); break;
      case 15: b.halbierende<TWinkelhalbierende2>(3); break;
      case 16: b.punkt_und_linie<TSenkrechte>(); break;
      case 17: b.punkt_und_linie<TParallele>(); break;
      case 18: b.kreis(); break;
      case 19: b.spiegelpunkt(); break;
      case 20: b.spur(); break;
      case 21: b.text(); break;
      // An extra coin toss picks an angle display or a length display.
      case 22: b.zahl(0, 1) ? b.winkelanzeige() : b.laengenanzeige(); break;
      case 23: b.winkelobjekt<TWinkelstrahl>(); break;
      case 24: b.winkelobjekt<TWinkelgerade>(); break;
    }
  }
  // The returned names include bound points, since gebundener_punkt records them in freie as well.
  return b.freie;
}

}  // namespace zirko::test
