/*
 * Builds scenes in the running construction, one object at a time: each helper makes an object,
 * names it with the automatic name generators, registers it through `dazu` and returns its name,
 * so later objects can refer to it. `lehrer_block_dazu` chains these helpers, making the points
 * first and then the objects that refer to them by name. Registration that fails throws instead of
 * leaving a half-built scene.
 */
#include "lehrer_szene.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include "geometry/objects/konstruktion.h"
#include "geometry/objects/kreis.h"
#include "geometry/objects/mittelpunkt.h"
#include "geometry/objects/objektarten.h"
#include "geometry/objects/punkt.h"
#include "geometry/objects/schnittpunkt.h"
#include "geometry/objects/strecke.h"

namespace zirko::test {
namespace {

// Registers a new object; a scene that cannot be built is the helper's fault, never a
// picture to compare or time.
template <class T, class... Art>
T& dazu(std::unique_ptr<T> objekt, bool beschriftet, Art... art) {
  // The reference is taken before `eintragen` gets the pointer, so the caller still reaches the
  // object whatever `eintragen` does with `objekt`.
  T& r = *objekt;
  if (!beschriftet) r.setze_beschriftung_sichtbar(false);
  if (!T::eintragen(objekt, art...)) throw std::logic_error("object not registered");
  return r;
}

// A new point-like object under its automatic name and label.
template <class T>
std::unique_ptr<T> benannt(void (*neuer_name)(std::string&, std::string&)) {
  auto o = neues_objekt<T>();
  std::string name, beschriftung;
  neuer_name(name, beschriftung);
  o->setze_name(name, beschriftung);
  return o;
}

}  // namespace

std::string punkt_dazu(double x, double y, bool beschriftet, int schriftgroesse) {
  auto p = benannt<TPunkt>(neuer_punktname);
  // The name is read while `p` still holds the point, before it is handed to `dazu`.
  const std::string name = p->name();
  p->setze_x(x);
  p->setze_y(y);
  if (schriftgroesse > 0) p->setze_schriftgroesse(schriftgroesse);
  dazu(std::move(p), beschriftet);
  return name;
}

std::string strecke_dazu(const std::string& a, const std::string& b, bool beschriftet) {
  auto s = neues_objekt<TStrecke>();
  const std::string name = neuer_streckenname();
  s->setze_name(name);
  // The segment is registered with the kind that makes no new points, and only then are its two
  // ends set, by name.
  TStrecke& r = dazu(std::move(s), beschriftet, objektart_strecke_ohne_neue_punkte);
  r.setze_punkt1(a);
  r.setze_punkt2(b);
  return name;
}

lehrer_block lehrer_block_dazu(const std::string& hub, double px, double py, double qx,
                               double qy, bool beschriftet) {
  lehrer_block block;
  const std::string p = punkt_dazu(px, py, beschriftet);
  // This relies on `punkt_dazu` having just appended its point at the back of `punkt_liste`.
  block.p = konstruktion().punkt_liste.back().get();
  const std::string q = punkt_dazu(qx, qy, beschriftet);
  block.q = konstruktion().punkt_liste.back().get();
  strecke_dazu(hub, p, beschriftet);
  strecke_dazu(p, q, beschriftet);
  // The midpoint gets its first point (the hub) before registration and its second (P) after it.
  auto m = benannt<TMittelpunkt>(neuer_mittelpunktname);
  const std::string mname = m->name();
  m->setze_punkt1(hub);
  m->setze_sichtbar(true);
  dazu(std::move(m), beschriftet).setze_punkt2(p);
  auto k = neues_objekt<TKreis>();
  const std::string kname = neuer_kreisname();
  k->setze_name(kname);
  // Centre Q, through P.
  k->setze_punkte(q, p);
  // The circle is computed only once it is registered with both points set.
  dazu(std::move(k), beschriftet).berechnen();
  auto g = neues_objekt<TGerade>();
  const std::string gname = neuer_geradenname();
  g->setze_name(gname);
  // The pointer stays valid as long as the construction keeps the registered line.
  block.gerade = &dazu(std::move(g), beschriftet, objektart_gerade_ohne_neue_punkte);
  block.gerade->setze_punkt1(mname);
  block.gerade->setze_punkt2(q);
  // Two passes give the two intersections of the circle with the line MQ.
  for (int i = 0; i < 2; ++i) {
    auto s = benannt<TSchnittpunkt>(neuer_schnittpunktname);
    s->setze_linie1(kname);
    s->setze_linie2(gname);
    s->setze_schnittart(43);
    dazu(std::move(s), beschriftet);
  }
  // The ninth object, the segment from the midpoint to Q.
  strecke_dazu(mname, q, beschriftet);
  return block;
}

}  // namespace zirko::test
