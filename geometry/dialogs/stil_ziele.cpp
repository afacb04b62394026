#include "geometry/dialogs/stil_ziele.h"

#include "geometry/dialogs/stil_codes.h"

namespace zirko {

namespace {

template <class R>
punktstil_ziel punkt(R& r) {
  return {&r.stil, &r.stil_gemerkt, &r.autofarbe};
}

template <class R>
linienstil_ziel linie(R& r) {
  return {&r.stil, &r.stil_gemerkt, &r.breite, &r.breite_gemerkt, &r.autofarbe};
}

template <class R>
linienstil_ziel rahmen(R& r) {
  return {&r.rahmenstil, &r.rahmenstil_gemerkt, &r.rahmenstrichbreite,
          &r.rahmenstrichbreite_gemerkt, nullptr};
}

linienstil_ziel verbindungslinie(TSpiegelpunktVorgaben& r) {
  return {&r.verbindungslinie_stil, &r.verbindungslinie_stil_gemerkt,
          &r.verbindungslinie_breite, &r.verbindungslinie_breite_gemerkt, nullptr};
}

linienstil_ziel kurve(TKurvenVorgaben& r) {
  return {&r.stil, nullptr, &r.breite, &r.breite_gemerkt, &r.autofarbe};
}

constexpr std::int32_t alle_linien[] = {2, 6, 10, 14, 16, 18, 20, 21, 23, 24, 25, 28, 33, 34};

}  // namespace

std::vector<punktstil_ziel> punktstil_ziele(einstellungen_zustand& z, std::int32_t art) {
  switch (art) {
    case 1: return {punkt(z.punkt_vorgaben)};
    case 15: return {punkt(z.mittelpunkt_vorgaben)};
    case 17: return {punkt(z.lotfusspunkt_vorgaben)};
    case 19: return {punkt(z.schnittpunkt_vorgaben)};
    case 27: return {punkt(z.spiegelpunkt_vorgaben)};
    case objektart_alle:
      return {punkt(z.punkt_vorgaben), punkt(z.mittelpunkt_vorgaben),
              punkt(z.lotfusspunkt_vorgaben), punkt(z.schnittpunkt_vorgaben),
              punkt(z.spiegelpunkt_vorgaben)};
    default: return {};
  }
}

std::vector<linienstil_ziel> linienstil_ziele(einstellungen_zustand& z, std::int32_t art) {
  switch (art) {
    case 2: return {linie(z.strecken_vorgaben)};
    case 6: return {linie(z.strahl_vorgaben)};
    case 10: return {linie(z.geraden_vorgaben)};
    case 14: return {linie(z.mittelsenkrechten_vorgaben)};
    case 16: return {linie(z.lotstrecken_vorgaben)};
    case 18: return {linie(z.lotgeraden_vorgaben)};
    case 20: return {linie(z.winkelhalbierende1_vorgaben)};
    case 21: return {linie(z.winkelhalbierende2_vorgaben)};
    case 23: return {linie(z.senkrechten_vorgaben)};
    case 24: return {linie(z.parallelen_vorgaben)};
    case 25: return {linie(z.kreis_vorgaben)};
    case 26: return {rahmen(z.textelement_vorgaben)};
    case 28: return {verbindungslinie(z.spiegelpunkt_vorgaben)};
    case 29:
    case 30: return {kurve(z.kurven_vorgaben)};
    case 31: return {rahmen(z.winkelanzeige_vorgaben)};
    case 32: return {rahmen(z.laengenanzeige_vorgaben)};
    case 33: return {linie(z.winkelstrahl_vorgaben)};
    case 34: return {linie(z.winkelgeraden_vorgaben)};
    case objektart_alle: {
      std::vector<linienstil_ziel> alle;
      for (std::int32_t a : alle_linien) alle.push_back(linienstil_ziele(z, a).front());
      return alle;
    }
    default: return {};
  }
}

std::string linienstil_mehrzahl(std::int32_t art) {
  switch (art) {
    case 2: return "Strecken";
    case 6: return "Strahlen";
    case 10: return "Geraden";
    case 14: return "Mittelsenkrechten";
    case 16: return "Lotstrecken";
    case 18: return "Lotgeraden";
    case 20: return "Winkelhalbierenden/Strahl";
    case 21: return "Winkelhalbierenden/Gerade";
    case 23: return "Senkrechten";
    case 24: return "Parallelen";
    case 25: return "Kreise";
    case 26: return "Textelementrahmen";
    case 28: return "Spiegelpunkt-Verbindungslinien";
    case 29:
    case 30: return "Kurven";
    case 31: return "Winkelelementrahmen";
    case 32: return "L\xE4ngenelementrahmen";
    case 33: return "Winkelstrahlen";
    case 34: return "Winkelgeraden";
    case objektart_alle: return "alle Linienobjekte";
    default: return {};
  }
}

bool linienstil_ohne_autofarbe(std::int32_t art) {
  return art == 26 || art == 28 || art == 31 || art == 32;
}

bool linienstil_ohne_form(std::int32_t art) { return art == 29 || art == 30; }

}  // namespace zirko
