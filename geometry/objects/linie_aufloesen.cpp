#include "geometry/objects/linie_aufloesen.h"

#include <memory>
#include <span>

#include "geometry/objects/konstruktion.h"
#include "geometry/objects/objekt_suche.h"
#include "geometry/objects/objektarten.h"
#include "geometry/objects/punkt.h"

namespace zirko {

linie_fund linie_aufloesen(std::string_view name) {
  linie_fund f;
  // Each finder writes its four values only at its end, zeros when it fails, so the walk
  // stops at the first list that has the name usable and leaves its values. Only the
  // perpendicular bisector's finder writes a slope.
  const finderzeilen& finder = linienfinder_zeilen();
  namensliste listen(name, finder.bits);
  // Only the lists that hold the name are asked, from the first.
  listen.vorab();
  for (const objektart_beschreibung* b : finder.zeilen()) {
    if (!listen.kann(static_cast<std::uint32_t>(b->nummer))) continue;
    double steigung = 0;
    if (b->linie_suchen(name, f.ax, f.ay, f.bx, f.by, steigung)) {
      f.gefunden = true;
      f.gefunden_von = b->erste_art;
      f.steigung_mittelsenkrechte = steigung;
      break;
    }
    listen.nach_erster_suche();
  }
  return f;
}

punkt_und_linie punkt_und_linie_aufloesen(std::string_view punkt, std::string_view linie,
                                          bool ohne_punkt) {
  punkt_und_linie e;
  if (!ohne_punkt && !punkt_aufloesen(punkt, e.px, e.py)) return e;
  e.l = linie_aufloesen(linie);
  e.gefunden = e.l.gefunden;
  return e;
}

void gebundene_punkte_nachfuehren(std::string_view traeger) {
  konstruktion_zustand& k = konstruktion();
  // The positions are asked for again after each point: re-placing one may look things up,
  // and a lookup may let the index take in a change (which invalidates what it gave).
  for (std::size_t i = 0;; ++i) {
    const auto gebundene = k.verzeichnis.gebundene(k, traeger);
    if (!gebundene) {
      // No index to be had (memory ran out): the scan, past the points already done.
      std::size_t erledigt = i;
      for (const std::unique_ptr<TPunkt>& p : k.punkt_liste) {
        if (p->gebunden_an() != traeger) continue;
        if (erledigt > 0) {
          --erledigt;
          continue;
        }
        if (p->gebunden()) p->nachfuehren(p->x(), p->y());
      }
      return;
    }
    if (i >= gebundene->size()) return;
    TPunkt& p = *k.punkt_liste[(*gebundene)[i]];
    if (p.gebunden()) p.nachfuehren(p.x(), p.y());
  }
}

}  // namespace zirko
