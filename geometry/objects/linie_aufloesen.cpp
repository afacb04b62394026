#include "geometry/objects/linie_aufloesen.h"

#include <memory>
#include <span>

#include "geometry/objects/konstruktion.h"
#include "geometry/objects/objekt_suche.h"
#include "geometry/objects/punkt.h"

namespace zirko {

linie_fund linie_aufloesen(std::string_view name) {
  linie_fund f;
  // Each finder writes its four values only at its end, zeros when it fails, so the
  // chain stops at the first list that has the name usable and leaves its values.
  const auto treffer = [&f](bool gefunden, std::int32_t art) {
    if (gefunden) {
      f.gefunden = true;
      f.gefunden_von = art;
    }
    return gefunden;
  };
  double& ax = f.ax;
  double& ay = f.ay;
  double& bx = f.bx;
  double& by = f.by;
  double steigung = 0;  // left alone by a failing bisector finder
  static_cast<void>(
      treffer(strecke_suchen(name, ax, ay, bx, by), objektart_strecke) ||
      treffer(strahl_suchen(name, ax, ay, bx, by), objektart_strahl) ||
      treffer(gerade_suchen(name, ax, ay, bx, by), objektart_gerade) ||
      treffer(mittelsenkrechte_suchen(name, ax, ay, bx, by, steigung),
              objektart_mittelsenkrechte) ||
      treffer(lotstrecke_suchen(name, ax, ay, bx, by), objektart_lotstrecke) ||
      treffer(lotgerade_suchen(name, ax, ay, bx, by), objektart_lotgerade) ||
      treffer(winkelhalbierende1_suchen(name, ax, ay, bx, by), objektart_winkelhalbierende1) ||
      treffer(winkelhalbierende2_suchen(name, ax, ay, bx, by), objektart_winkelhalbierende2) ||
      treffer(senkrechte_suchen(name, ax, ay, bx, by), objektart_senkrechte) ||
      treffer(parallele_suchen(name, ax, ay, bx, by), objektart_parallele) ||
      treffer(winkelstrahl_suchen(name, ax, ay, bx, by), objektart_winkelstrahl) ||
      treffer(winkelgerade_suchen(name, ax, ay, bx, by), objektart_winkelgerade));
  if (f.gefunden_von == objektart_mittelsenkrechte) f.steigung_mittelsenkrechte = steigung;
  return f;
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
