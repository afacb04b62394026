#include "geometry/objects/objekt_suche.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "geometry/objects/konstruktion.h"
#include "geometry/objects/kreis.h"
#include "geometry/objects/kurve.h"
#include "geometry/objects/lotfusspunkt.h"
#include "geometry/objects/lotgerade.h"
#include "geometry/objects/lotstrecke.h"
#include "geometry/objects/mittelpunkt.h"
#include "geometry/objects/mittelsenkrechte.h"
#include "geometry/objects/objektarten.h"
#include "geometry/objects/parallele.h"
#include "geometry/objects/punkt.h"
#include "geometry/objects/schnittpunkt.h"
#include "geometry/objects/senkrechte.h"
#include "geometry/objects/spiegelpunkt.h"
#include "geometry/objects/strecke.h"
#include "geometry/objects/winkelgerade.h"
#include "geometry/objects/winkelhalbierende1.h"
#include "geometry/objects/winkelhalbierende2.h"
#include "geometry/objects/winkelstrahl.h"

namespace zirko {
namespace {

template <class T>
using liste_von = std::vector<std::unique_ptr<T>>;

// The first usable object of that name, or nullptr. Every namesake met on the way is
// handed to `gesehen` first (the finders that write at once pass a writer). The index
// gives the namesakes in list order, so this is the scan of the list from its start; the
// scan itself runs only when the index could not be brought up to date.
template <class T, class Gesehen>
const T* erster_brauchbarer(const liste_von<T>& liste, std::string_view name, Gesehen gesehen) {
  konstruktion_zustand& k = konstruktion();
  constexpr std::uint32_t nummer = objektart_angaben<T>::nummer;
  const auto orte = k.verzeichnis.fundstellen(k, nummer, liste.size(), name);
  if (!orte) {
    const std::string_view gesucht = name.substr(0, name_laenge);
    for (const std::unique_ptr<T>& objekt : liste) {
      if (objekt->name() != gesucht) continue;
      gesehen(*objekt);
      if (brauchbar(*objekt)) return objekt.get();
    }
    return nullptr;
  }
  for (const namensverzeichnis::ort& o : *orte) {
    if (o.liste < nummer) continue;
    if (o.liste > nummer) break;
    const T& objekt = *liste[o.position];
    gesehen(objekt);
    if (brauchbar(objekt)) return &objekt;
  }
  return nullptr;
}

template <class T>
const T* erster_brauchbarer(const liste_von<T>& liste, std::string_view name) {
  return erster_brauchbarer(liste, name, [](const T&) {});
}

template <class T>
bool punktliste_suchen(const liste_von<T>& liste, std::string_view name, double& x, double& y) {
  return erster_brauchbarer(liste, name, [&](const T& p) {
           x = p.x();
           y = p.y();
         }) != nullptr;
}

void nullen(double& x1, double& y1, double& x2, double& y2) { x1 = y1 = x2 = y2 = 0; }

// Lines whose two points are named: both must resolve.
bool zwei_punkte_aufloesen(std::string_view erster, std::string_view zweiter, double& x1,
                           double& y1, double& x2, double& y2) {
  double ax = 0, ay = 0, bx = 0, by = 0;
  if (!punkt_aufloesen(erster, ax, ay) || !punkt_aufloesen(zweiter, bx, by)) {
    nullen(x1, y1, x2, y2);
    return false;
  }
  x1 = ax;
  y1 = ay;
  x2 = bx;
  y2 = by;
  return true;
}

template <class T>
bool linie_durch_punkte(const liste_von<T>& liste, std::string_view name, double& x1, double& y1,
                        double& x2, double& y2) {
  const T* linie = erster_brauchbarer(liste, name);
  if (!linie) {
    nullen(x1, y1, x2, y2);
    return false;
  }
  return zwei_punkte_aufloesen(linie->punkt1(), linie->punkt2(), x1, y1, x2, y2);
}

template <class T>
bool lot_durch_punkte(const liste_von<T>& liste, std::string_view name, double& x1, double& y1,
                      double& x2, double& y2) {
  const T* lot = erster_brauchbarer(liste, name);
  if (!lot) {
    nullen(x1, y1, x2, y2);
    return false;
  }
  return zwei_punkte_aufloesen(lot->punkt(), lot->fusspunkt(), x1, y1, x2, y2);
}

template <class T>
bool gespeicherte_linie(const liste_von<T>& liste, std::string_view name, double& x1, double& y1,
                        double& x2, double& y2) {
  const T* linie = erster_brauchbarer(liste, name);
  if (!linie) {
    nullen(x1, y1, x2, y2);
    return false;
  }
  x1 = linie->x1();
  y1 = linie->y1();
  x2 = linie->x2();
  y2 = linie->y2();
  return true;
}

}  // namespace

bool punkt_suchen(std::string_view name, double& x, double& y) {
  return punktliste_suchen(konstruktion().punkt_liste, name, x, y);
}
bool mittelpunkt_suchen(std::string_view name, double& x, double& y) {
  return punktliste_suchen(konstruktion().mittelpunkt_liste, name, x, y);
}
bool lotfusspunkt_suchen(std::string_view name, double& x, double& y) {
  return punktliste_suchen(konstruktion().lotfusspunkt_liste, name, x, y);
}
bool schnittpunkt_suchen(std::string_view name, double& x, double& y) {
  return punktliste_suchen(konstruktion().schnittpunkt_liste, name, x, y);
}
bool spiegelpunkt_suchen(std::string_view name, double& x, double& y) {
  return punktliste_suchen(konstruktion().spiegelpunkt_liste, name, x, y);
}

std::int64_t punkt_position(std::string_view name, std::size_t ab) {
  konstruktion_zustand& k = konstruktion();
  constexpr std::uint32_t nummer = objektart_angaben<TPunkt>::nummer;
  const auto orte = k.verzeichnis.fundstellen(k, nummer, k.punkt_liste.size(), name);
  if (!orte) {
    const std::string_view gesucht = name.substr(0, name_laenge);
    for (std::size_t i = ab; i < k.punkt_liste.size(); ++i)
      if (k.punkt_liste[i]->name() == gesucht) return static_cast<std::int64_t>(i);
    return -1;
  }
  for (const namensverzeichnis::ort& o : *orte) {
    if (o.liste != nummer) continue;
    if (o.position >= ab) return o.position;
  }
  return -1;
}

std::int64_t strecke_mit_ende(std::string_view punkt, std::size_t ab) {
  konstruktion_zustand& k = konstruktion();
  const auto positionen = k.verzeichnis.strecken_mit_ende(k, punkt);
  if (!positionen) {
    for (std::size_t i = ab; i < k.strecken_liste.size(); ++i) {
      const TStrecke& s = *k.strecken_liste[i];
      if (s.punkt1() == punkt || s.punkt2() == punkt) return static_cast<std::int64_t>(i);
    }
    return -1;
  }
  const auto it = std::lower_bound(positionen->begin(), positionen->end(), ab);
  return it == positionen->end() ? -1 : static_cast<std::int64_t>(*it);
}

bool punkt_aufloesen(std::string_view name, double& x, double& y) {
  double px = 0, py = 0;
  if (punkt_suchen(name, px, py) || mittelpunkt_suchen(name, px, py) ||
      lotfusspunkt_suchen(name, px, py) || schnittpunkt_suchen(name, px, py) ||
      spiegelpunkt_suchen(name, px, py)) {
    x = px;
    y = py;
    return true;
  }
  x = 0;
  y = 0;
  return false;
}

bool strecke_suchen(std::string_view name, double& x1, double& y1, double& x2, double& y2) {
  return linie_durch_punkte(konstruktion().strecken_liste, name, x1, y1, x2, y2);
}
bool strahl_suchen(std::string_view name, double& x1, double& y1, double& x2, double& y2) {
  return linie_durch_punkte(konstruktion().strahl_liste, name, x1, y1, x2, y2);
}
bool gerade_suchen(std::string_view name, double& x1, double& y1, double& x2, double& y2) {
  return linie_durch_punkte(konstruktion().geraden_liste, name, x1, y1, x2, y2);
}
bool lotstrecke_suchen(std::string_view name, double& x1, double& y1, double& x2, double& y2) {
  return lot_durch_punkte(konstruktion().lotstrecken_liste, name, x1, y1, x2, y2);
}
bool lotgerade_suchen(std::string_view name, double& x1, double& y1, double& x2, double& y2) {
  return lot_durch_punkte(konstruktion().lotgeraden_liste, name, x1, y1, x2, y2);
}

bool mittelsenkrechte_suchen(std::string_view name, double& x1, double& y1, double& x2,
                             double& y2, double& steigung) {
  const TMittelsenkrechte* m = erster_brauchbarer(konstruktion().mittelsenkrechten_liste, name);
  if (!m) {
    nullen(x1, y1, x2, y2);
    return false;
  }
  x1 = m->x1();
  y1 = m->y1();
  x2 = m->x2();
  y2 = m->y2();
  steigung = m->steigung();
  return true;
}
bool winkelhalbierende1_suchen(std::string_view name, double& x1, double& y1, double& x2,
                               double& y2) {
  return gespeicherte_linie(konstruktion().winkelhalbierende1_liste, name, x1, y1, x2, y2);
}
bool winkelhalbierende2_suchen(std::string_view name, double& x1, double& y1, double& x2,
                               double& y2) {
  return gespeicherte_linie(konstruktion().winkelhalbierende2_liste, name, x1, y1, x2, y2);
}
bool senkrechte_suchen(std::string_view name, double& x1, double& y1, double& x2, double& y2) {
  return gespeicherte_linie(konstruktion().senkrechten_liste, name, x1, y1, x2, y2);
}
bool parallele_suchen(std::string_view name, double& x1, double& y1, double& x2, double& y2) {
  return gespeicherte_linie(konstruktion().parallelen_liste, name, x1, y1, x2, y2);
}
bool winkelstrahl_suchen(std::string_view name, double& x1, double& y1, double& x2, double& y2) {
  return gespeicherte_linie(konstruktion().winkelstrahl_liste, name, x1, y1, x2, y2);
}
bool winkelgerade_suchen(std::string_view name, double& x1, double& y1, double& x2, double& y2) {
  return gespeicherte_linie(konstruktion().winkelgeraden_liste, name, x1, y1, x2, y2);
}

bool kreis_suchen(std::string_view name, double& x1, double& y1, double& x2, double& y2,
                  double& radius, bool& fester_radius) {
  const TKreis* k = erster_brauchbarer(konstruktion().kreis_liste, name);
  if (!k) {
    nullen(x1, y1, x2, y2);
    radius = 0;
    fester_radius = false;
    return false;
  }
  x1 = k->x1();
  y1 = k->y1();
  x2 = k->x2();
  y2 = k->y2();
  radius = k->radius();
  fester_radius = k->fester_radius();
  return true;
}

bool kurve_suchen(std::string_view name, TKurvenpunkte& punkte, TKurvensteigungen& steigungen,
                  TKurvengueltig& gueltig, std::int32_t& anzahl) {
  return erster_brauchbarer(konstruktion().kurven_liste, name, [&](const TKurve& k) {
           punkte = k.punkte();
           steigungen = k.steigungen();
           gueltig = k.gueltig();
           anzahl = k.anzahl();
         }) != nullptr;
}

std::int32_t traeger_suchen(std::string_view name, double& x1, double& y1, double& x2,
                            double& y2, double& radius) {
  if (name.empty()) return -1;
  const objektart_beschreibung* art = objektart_zu_kennbuchstabe(name.front());
  if (art == nullptr || art->traeger_suchen == nullptr) return -1;
  return art->traeger_suchen(name, x1, y1, x2, y2, radius);
}

bool punkt_nach_kennbuchstabe(std::string_view name, double& x, double& y) {
  if (name.empty()) return false;
  const objektart_beschreibung* art = objektart_zu_kennbuchstabe(name.front());
  if (art == nullptr || art->punkt_suchen == nullptr) return false;
  double px = 0, py = 0;
  if (!art->punkt_suchen(name, px, py)) return false;
  x = px;
  y = py;
  return true;
}

bool linie_nach_kennbuchstabe(std::string_view name, double& x1, double& y1, double& x2,
                              double& y2) {
  if (name.empty() || name.front() == kennbuchstabe_kreis || name.front() == kennbuchstabe_kurve)
    return false;
  double ax = 0, ay = 0, bx = 0, by = 0, radius = 0;
  if (traeger_suchen(name, ax, ay, bx, by, radius) < 0) return false;
  x1 = ax;
  y1 = ay;
  x2 = bx;
  y2 = by;
  return true;
}

}  // namespace zirko
