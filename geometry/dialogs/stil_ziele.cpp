#include "geometry/dialogs/stil_ziele.h"

#include "geometry/dialogs/stil_codes.h"
#include "geometry/objects/konstruktion.h"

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

// --- The kinds' rows -----------------------------------------------------------------------
// One row per kind record a style dialog works on, by the kind code the dialog is opened
// with. A new kind joins with one row: its code, its record's fields, and (for lines) the
// plural of the hints, whether "all line objects" includes it, and which of the dialog's
// parts it switches off.

struct punktstil_art {
  std::int32_t art;
  punktstil_ziel (*ziel)(einstellungen_zustand&);
};

// In the order "all point objects" walks them.
constexpr punktstil_art punktstil_zeilen[] = {
    {objektart_punkt, [](einstellungen_zustand& z) { return punkt(z.punkt_vorgaben); }},
    {objektart_mittelpunkt, [](einstellungen_zustand& z) { return punkt(z.mittelpunkt_vorgaben); }},
    {objektart_lotfusspunkt,
     [](einstellungen_zustand& z) { return punkt(z.lotfusspunkt_vorgaben); }},
    {objektart_schnittpunkt,
     [](einstellungen_zustand& z) { return punkt(z.schnittpunkt_vorgaben); }},
    {objektart_spiegelpunkt,
     [](einstellungen_zustand& z) { return punkt(z.spiegelpunkt_vorgaben); }},
};

struct linienstil_art {
  std::int32_t art;
  linienstil_ziel (*ziel)(einstellungen_zustand&);
  const char* mehrzahl;  // Windows-1252
  bool unter_allen;      // among "all line objects", in the order of the rows
  bool ohne_autofarbe;
  bool ohne_form;
};

using E = einstellungen_zustand;
// art, record, plural, among all, without auto colour, without line form
constexpr linienstil_art linienstil_zeilen[] = {
    {objektart_strecke,
     [](E& z) { return linie(z.strecken_vorgaben); },
     "Strecken", true, false, false},
    {objektart_strahl,
     [](E& z) { return linie(z.strahl_vorgaben); },
     "Strahlen", true, false, false},
    {objektart_gerade,
     [](E& z) { return linie(z.geraden_vorgaben); },
     "Geraden", true, false, false},
    {objektart_mittelsenkrechte,
     [](E& z) { return linie(z.mittelsenkrechten_vorgaben); },
     "Mittelsenkrechten", true, false, false},
    {objektart_lotstrecke,
     [](E& z) { return linie(z.lotstrecken_vorgaben); },
     "Lotstrecken", true, false, false},
    {objektart_lotgerade,
     [](E& z) { return linie(z.lotgeraden_vorgaben); },
     "Lotgeraden", true, false, false},
    {objektart_winkelhalbierende1,
     [](E& z) { return linie(z.winkelhalbierende1_vorgaben); },
     "Winkelhalbierenden/Strahl", true, false, false},
    {objektart_winkelhalbierende2,
     [](E& z) { return linie(z.winkelhalbierende2_vorgaben); },
     "Winkelhalbierenden/Gerade", true, false, false},
    {objektart_senkrechte,
     [](E& z) { return linie(z.senkrechten_vorgaben); },
     "Senkrechten", true, false, false},
    {objektart_parallele,
     [](E& z) { return linie(z.parallelen_vorgaben); },
     "Parallelen", true, false, false},
    {objektart_kreis,
     [](E& z) { return linie(z.kreis_vorgaben); },
     "Kreise", true, false, false},
    {objektart_textelement,
     [](E& z) { return rahmen(z.textelement_vorgaben); },
     "Textelementrahmen", false, true, false},
    {objektart_spiegel_verbindungslinie,
     [](E& z) { return verbindungslinie(z.spiegelpunkt_vorgaben); },
     "Spiegelpunkt-Verbindungslinien", true, true, false},
    {objektart_spurkurve,
     [](E& z) { return kurve(z.kurven_vorgaben); },
     "Kurven", false, false, true},
    {objektart_implizite_kurve,
     [](E& z) { return kurve(z.kurven_vorgaben); },
     "Kurven", false, false, true},
    {objektart_winkelanzeige,
     [](E& z) { return rahmen(z.winkelanzeige_vorgaben); },
     "Winkelelementrahmen", false, true, false},
    {objektart_laengenanzeige,
     [](E& z) { return rahmen(z.laengenanzeige_vorgaben); },
     "L\xE4ngenelementrahmen", false, true, false},
    {objektart_winkelstrahl,
     [](E& z) { return linie(z.winkelstrahl_vorgaben); },
     "Winkelstrahlen", true, false, false},
    {objektart_winkelgerade,
     [](E& z) { return linie(z.winkelgeraden_vorgaben); },
     "Winkelgeraden", true, false, false},
};

const linienstil_art* linienstil_art_zu(std::int32_t art) {
  for (const linienstil_art& r : linienstil_zeilen)
    if (r.art == art) return &r;
  return nullptr;
}

}  // namespace

std::vector<punktstil_ziel> punktstil_ziele(einstellungen_zustand& z, std::int32_t art) {
  std::vector<punktstil_ziel> ziele;
  for (const punktstil_art& r : punktstil_zeilen)
    if (art == objektart_alle || r.art == art) ziele.push_back(r.ziel(z));
  return ziele;
}

std::vector<linienstil_ziel> linienstil_ziele(einstellungen_zustand& z, std::int32_t art) {
  std::vector<linienstil_ziel> ziele;
  for (const linienstil_art& r : linienstil_zeilen)
    if (art == objektart_alle ? r.unter_allen : r.art == art) ziele.push_back(r.ziel(z));
  return ziele;
}

std::string linienstil_mehrzahl(std::int32_t art) {
  if (art == objektart_alle) return "alle Linienobjekte";
  const linienstil_art* r = linienstil_art_zu(art);
  return r ? r->mehrzahl : std::string();
}

bool linienstil_ohne_autofarbe(std::int32_t art) {
  const linienstil_art* r = linienstil_art_zu(art);
  return r && r->ohne_autofarbe;
}

bool linienstil_ohne_form(std::int32_t art) {
  const linienstil_art* r = linienstil_art_zu(art);
  return r && r->ohne_form;
}

}  // namespace zirko
