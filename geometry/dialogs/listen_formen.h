#pragma once
// The editor forms that kinds of several family files share: the point menu of the
// constructed points, the line editors' head and the segment menu's priming of the
// segment-like kinds, with the menu items that name their object. For the kinds' family
// files (geometry/mainwindow/arten/), beside listen_tabelle.h.
#include <functional>
#include <string>
#include <utility>

#include "geometry/dialogs/listen_tabelle.h"

namespace zirko {

// The three display flags and the visible/active pair of the shared point menu.
template <class T>
void punktmenue(const T& o, const menue_vorbereitung& m) {
  m.haken("rm_pko_ausgeben", o.koordinaten_sichtbar());
  m.haken("rm_phi_ausgeben", o.hilfslinien_sichtbar());
  m.haken("rm_pna_ausgeben", o.beschriftung_sichtbar());
  m.text("rm_sichtbar", "Punkt s&ichtbar");
  m.haken("rm_sichtbar", o.sichtbar());
  m.text("rm_aktiv", "Punkt ak&tiv");
  m.haken("rm_aktiv", o.aktiv());
}

inline constexpr const char* rahmen_hinweis = "aktuelle Werte des gew\xE4hlten Linienobjektes";

// The visible/active pair of `s_kontext_menu`, its captions naming the kind.
template <class T>
void s_haken(const T& o, const menue_vorbereitung& m, const std::string& art) {
  m.haken("rm_sna_ausgeben", o.beschriftung_sichtbar());
  m.text("rm_ssichtbar", art + " s&ichtbar");
  m.haken("rm_ssichtbar", o.sichtbar());
  m.text("rm_saktiv", art + " ak&tiv");
  m.haken("rm_saktiv", o.aktiv());
}

// The fixed-length entries switched off: every kind of the menu but the segment.
inline void ohne_feste_laenge(const menue_vorbereitung& m) {
  m.text("rm_sfest", "feste &L\xE4nge");
  m.haken("rm_sfest", false);
  m.frei("rm_sfest", false);
  m.frei("rm_slaenge", false);
}

// `s_kontext_menu` for the segment-like kinds other than the segment.
template <class T>
std::function<void(const T&, const menue_vorbereitung&)> s_menue(std::string art) {
  return [art](const T& o, const menue_vorbereitung& m) {
    s_haken(o, m, art);
    ohne_feste_laenge(m);
  };
}

// Every line editor's panel carries the same hint.
inline editor_beschreibung linien_grundlage(std::string caption, std::string plural,
                                            QSize groesse, std::string menue,
                                            std::string gruppe) {
  editor_beschreibung b = grundlage(std::move(caption), std::move(plural), groesse,
                                    std::move(menue), 10, 60, std::move(gruppe));
  b.rahmen_hinweis = rahmen_hinweis;
  return b;
}

inline constexpr const char* punkt_1 = "Koordinaten des 1. Punktes";
inline constexpr const char* punkt_2 = "Koordinaten des 2. Punktes";

// The menu items that name their object, by menu.
inline constexpr namens_punkt p_namen[] = {{"rm_pForm", "&Form ("}};
inline constexpr namens_punkt s_namen[] = {{"rm_sform_setzen", "&Form ("}};

}  // namespace zirko
