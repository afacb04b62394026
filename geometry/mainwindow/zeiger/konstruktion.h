#pragma once
// Shared parts of the construction steps of the pointer press (private to the main
// window's pointer handlers).
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "geometry/einstellungen/einstellungen.h"
#include "geometry/files/programm_helfer.h"
#include "geometry/mainwindow/zeiger/maus.h"
#include "geometry/mainwindow/zeiger/zustand.h"
#include "geometry/objects/konstruktion.h"

namespace zirko::schritte {

// The 22 kinds as the selections name them.
enum class art {
  punkt,
  mittelpunkt,
  lotfusspunkt,
  schnittpunkt,
  spiegelpunkt,
  strecke,
  strahl,
  gerade,
  mittelsenkrechte,
  lotstrecke,
  lotgerade,
  winkelhalbierende1,
  winkelhalbierende2,
  senkrechte,
  parallele,
  kreis,
  kurve,
  textelement,
  winkelanzeige,
  laengenanzeige,
  winkelstrahl,
  winkelgerade,
};

// The picked object: its kind, index and name.
struct gewaehlt {
  art a;
  std::int32_t index;
  std::string name;
};

// The first kind of `reihe` whose selection names an existing object. A selection beyond
// its list (stale) counts as none.
std::optional<gewaehlt> erstes_gewaehlt(const hauptfenster_zustand& z,
                                        std::initializer_list<art> reihe);
// The selection index of a kind.
std::int32_t auswahl(const hauptfenster_zustand& z, art a);
// 1 segment-like, 2 ray-like, 3 line-like, 4 circle; 0 for the other kinds.
std::int32_t klasse_von(art a);

// Pick orders.
inline constexpr std::initializer_list<art> punkte = {art::punkt, art::mittelpunkt,
                                                      art::lotfusspunkt, art::schnittpunkt,
                                                      art::spiegelpunkt};
inline constexpr std::initializer_list<art> linien = {
    art::strecke,   art::strahl,     art::gerade,          art::mittelsenkrechte,
    art::lotstrecke, art::lotgerade, art::winkelhalbierende1, art::winkelhalbierende2,
    art::senkrechte, art::parallele, art::winkelstrahl,   art::winkelgerade};
inline constexpr std::initializer_list<art> linien_und_kreise = {
    art::strecke,    art::strahl,    art::gerade,          art::mittelsenkrechte,
    art::lotstrecke, art::lotgerade, art::winkelhalbierende1, art::winkelhalbierende2,
    art::senkrechte, art::parallele, art::kreis,          art::winkelstrahl,
    art::winkelgerade};
inline constexpr std::initializer_list<art> traeger = {
    art::strecke,    art::strahl,    art::gerade,          art::mittelsenkrechte,
    art::lotstrecke, art::lotgerade, art::winkelhalbierende1, art::winkelhalbierende2,
    art::senkrechte, art::parallele, art::kreis,          art::kurve,
    art::winkelstrahl, art::winkelgerade};

// The object at `index` of T's list, or nullptr.
template <class T>
T* objekt_bei(std::int32_t index) {
  auto& liste = konstruktion().*(objektart_angaben<T>::liste);
  if (index < 0 || static_cast<std::size_t>(index) >= liste.size()) return nullptr;
  return liste[static_cast<std::size_t>(index)].get();
}
// The last object of T's list, or nullptr.
template <class T>
T* letztes() {
  auto& liste = konstruktion().*(objektart_angaben<T>::liste);
  return liste.empty() ? nullptr : liste.back().get();
}

// --- The frame ---------------------------------------------------------------------------

// A pick of a kind the step does not take: the chord, nothing else.
void falscher_griff();
// A new random colour for the kind when its record asks for one.
template <class V>
void farbe_ziehen(V& vorgaben) {
  if (vorgaben.autofarbe) vorgaben.farbe = zufallsfarbe(false);
}
// The end of a completing pick: selections (only the points' when `nur_punkte`) and picked
// points reset, the construction no longer begun; the tool waits for its next object with
// `wiederholung` as prompt, or is switched off.
void schritt_beenden(maus_umgebung& u, bool nur_punkte, std::string_view wiederholung);
// A letter label that a point took and that is given back (the point did not stay).
void buchstabe_zurueckgeben(const std::string& name, const std::string& beschriftung);

// Registration that failed leaves the construction as before; the opening pick is then
// not taken.
template <class T, class... Art>
bool registrieren(std::unique_ptr<T>& objekt, Art... code) {
  return T::eintragen(objekt, code...);
}

// A free point at paint-box (x, y) with the point defaults, appended to `punkt_liste`
// without a history entry (a segment, ray or line records it with its code). False, with
// the beep, when there is no memory for it.
bool endpunkt_anlegen(maus_umgebung& u, std::int32_t x, std::int32_t y, std::string& name);
// Takes the last free point back that `endpunkt_anlegen` appended.
void endpunkt_entfernen();

// --- The steps ------------------------------------------------------------------------------
void punkt_setzen(maus_umgebung& u, std::int32_t x, std::int32_t y);
// Segment (0), ray (1) or line (2): the press.
void linie_beginnen(maus_umgebung& u, int linienart, std::int32_t x, std::int32_t y);
// The release of a line begun by this gesture's press; false when there was no memory
// for a new end point.
bool linie_beenden(maus_umgebung& u, int linienart, std::int32_t x, std::int32_t y);
void mittelsenkrechte_schritt(maus_umgebung& u);
void mittelpunkt_schritt(maus_umgebung& u);
void kreis_schritt(maus_umgebung& u);
void laengenanzeige_schritt(maus_umgebung& u);
void lot_schritt(maus_umgebung& u, bool gerade);
void senkrechte_schritt(maus_umgebung& u);
void parallele_schritt(maus_umgebung& u);
void winkelstrahl_schritt(maus_umgebung& u, bool gerade);
void spiegelpunkt_schritt(maus_umgebung& u);
void schnittpunkt_schritt(maus_umgebung& u);
void winkelhalbierende_schritt(maus_umgebung& u, bool gerade);
void winkelanzeige_schritt(maus_umgebung& u);
void text_anker_schritt(maus_umgebung& u);
void text_platzieren(maus_umgebung& u, std::int32_t x, std::int32_t y);

}  // namespace zirko::schritte
