// Undo on the construction: the last history entry goes, with the object its code names
// and the end points or the foot point made together with it. The main window's undo
// command (fenster/befehle.cpp) ends a running tool first and redraws afterwards.
#include "geometry/einstellungen/einstellungen.h"
#include "geometry/mainwindow/zeiger/zustand.h"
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

namespace zirko {

namespace {

// Frees the last object of a list; an empty list is left alone.
template <class V>
void letztes_entfernen(V& liste) {
  if (!liste.empty()) liste.pop_back();
}

// Removes the first object of the list named exactly `name`; true when one went.
template <class V>
bool benanntes_entfernen(V& liste, const std::string& name) {
  for (auto it = liste.begin(); it != liste.end(); ++it) {
    if ((*it)->name() == name) {
      liste.erase(it);
      return true;
    }
  }
  return false;
}

// The letter of a removed point is handed out again (never below A).
void buchstabe_zurueckgeben() {
  einstellungen_zustand& e = einstellungen();
  if (e.punktbuchstaben && e.punktbuchstabe >= 2) --e.punktbuchstabe;
}

// Codes of one line group: first (both end points new), +1 (only the second), +2 (only
// the first), +3 (none).
template <class V>
void linie_entfernen(V& liste, std::int32_t versatz) {
  if (liste.empty()) return;
  konstruktion_zustand& k = konstruktion();
  // Copies: removing the points must not touch the line's own texts.
  const std::string p1 = liste.back()->punkt1();
  const std::string p2 = liste.back()->punkt2();
  if (versatz == 0 || versatz == 2) benanntes_entfernen(k.punkt_liste, p1);
  if (versatz == 0 || versatz == 1) benanntes_entfernen(k.punkt_liste, p2);
  liste.pop_back();
}

template <class V>
void lot_entfernen(V& liste) {
  if (liste.empty()) return;
  konstruktion_zustand& k = konstruktion();
  const std::string fuss = liste.back()->fusspunkt();
  if (benanntes_entfernen(k.lotfusspunkt_liste, fuss)) buchstabe_zurueckgeben();
  liste.pop_back();
}

}  // namespace

bool letzten_schritt_zuruecknehmen() {
  konstruktion_zustand& k = konstruktion();
  if (k.aktionsliste.empty()) return false;
  const std::int32_t c = k.aktionsliste.back();
  switch (c) {
    case objektart_punkt:
      if (!k.punkt_liste.empty()) {
        k.punkt_liste.pop_back();
        buchstabe_zurueckgeben();
      }
      break;
    case 2: case 3: case 4: case 5: linie_entfernen(k.strecken_liste, c - 2); break;
    case 6: case 7: case 8: case 9: linie_entfernen(k.strahl_liste, c - 6); break;
    case 10: case 11: case 12: case 13: linie_entfernen(k.geraden_liste, c - 10); break;
    case objektart_mittelsenkrechte: letztes_entfernen(k.mittelsenkrechten_liste); break;
    case objektart_mittelpunkt:
      if (!k.mittelpunkt_liste.empty()) {
        k.mittelpunkt_liste.pop_back();
        buchstabe_zurueckgeben();
      }
      break;
    case objektart_lotstrecke: lot_entfernen(k.lotstrecken_liste); break;
    case objektart_lotgerade: lot_entfernen(k.lotgeraden_liste); break;
    case objektart_schnittpunkt:
      if (!k.schnittpunkt_liste.empty()) {
        k.schnittpunkt_liste.pop_back();
        buchstabe_zurueckgeben();
      }
      break;
    case objektart_winkelhalbierende1: letztes_entfernen(k.winkelhalbierende1_liste); break;
    case objektart_winkelhalbierende2: letztes_entfernen(k.winkelhalbierende2_liste); break;
    case objektart_senkrechte: letztes_entfernen(k.senkrechten_liste); break;
    case objektart_parallele: letztes_entfernen(k.parallelen_liste); break;
    case objektart_kreis: letztes_entfernen(k.kreis_liste); break;
    case objektart_textelement: letztes_entfernen(k.textelement_liste); break;
    case objektart_spiegelpunkt:
      if (!k.spiegelpunkt_liste.empty()) {
        k.spiegelpunkt_liste.pop_back();
        buchstabe_zurueckgeben();
      }
      break;
    case objektart_spurkurve:
    case objektart_implizite_kurve: letztes_entfernen(k.kurven_liste); break;
    case objektart_winkelanzeige: letztes_entfernen(k.winkelanzeige_liste); break;
    case objektart_laengenanzeige: letztes_entfernen(k.laengenanzeige_liste); break;
    case objektart_winkelstrahl: letztes_entfernen(k.winkelstrahl_liste); break;
    case objektart_winkelgerade: letztes_entfernen(k.winkelgeraden_liste); break;
    default:
      // The foot point's entry (17) and any code without a kind: only the entry goes.
      break;
  }
  k.aktionsliste.pop_back();
  k.verzeichnis.abgleichen(k);
  return true;
}

}  // namespace zirko
