// The list editors of the ten straight line kinds.
#include "geometry/dialogs/listen_tabelle.h"
#include "geometry/objects/lotgerade.h"
#include "geometry/objects/lotstrecke.h"
#include "geometry/objects/mittelsenkrechte.h"
#include "geometry/objects/parallele.h"
#include "geometry/objects/senkrechte.h"
#include "geometry/objects/strecke.h"
#include "geometry/objects/winkelhalbierende1.h"
#include "geometry/objects/winkelhalbierende2.h"

namespace zirko {

namespace {

constexpr const char* rahmen_hinweis = "aktuelle Werte des gew\xE4hlten Linienobjektes";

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
void ohne_feste_laenge(const menue_vorbereitung& m) {
  m.text("rm_sfest", "feste &L\xE4nge");
  m.haken("rm_sfest", false);
  m.frei("rm_sfest", false);
  m.frei("rm_slaenge", false);
}

// A segment offers them only with a free end point.
void feste_laenge(const TStrecke& o, const menue_vorbereitung& m) {
  const bool frei = (!o.punkt1().empty() && o.punkt1()[0] == 'P') ||
                    (!o.punkt2().empty() && o.punkt2()[0] == 'P');
  if (!frei) {
    ohne_feste_laenge(m);
    return;
  }
  m.frei("rm_sfest", true);
  m.haken("rm_sfest", o.feste_laenge());
  m.text("rm_sfest", o.feste_laenge() ? "feste &L\xE4nge (" + listen_zahl(o.laenge(), 3) + ")"
                                      : std::string("feste &L\xE4nge"));
  m.frei("rm_slaenge", m.hat_haken("rm_sfest"));
}

// `s_kontext_menu` for the segment-like kinds other than the segment.
template <class T>
std::function<void(const T&, const menue_vorbereitung&)> s_menue(std::string art) {
  return [art](const T& o, const menue_vorbereitung& m) {
    s_haken(o, m, art);
    ohne_feste_laenge(m);
  };
}

template <class T>
void punktpaar(tabelle<T>& t) {
  t.combo("1. Punkt: ", "s_punkt1", quelle_punkte, lies<T>(&T::punkt1), setze<T>(&T::setze_punkt1));
  t.combo("2. Punkt:", "s_punkt2", quelle_punkte, lies<T>(&T::punkt2), setze<T>(&T::setze_punkt2));
}
template <class T>
void punkt_linie(tabelle<T>& t) {
  t.combo("Punkt: ", "s_punkt", quelle_punkte, lies<T>(&T::punkt), setze<T>(&T::setze_punkt));
  t.combo("Linie:", "s_linie", quelle_linien, lies<T>(&T::linie), setze<T>(&T::setze_linie));
}

// Every line editor's panel carries the same hint.
editor_beschreibung linien_grundlage(std::string caption, std::string plural, QSize groesse,
                                     std::string menue, std::string gruppe) {
  editor_beschreibung b = grundlage(std::move(caption), std::move(plural), groesse,
                                    std::move(menue), 10, 60, std::move(gruppe));
  b.rahmen_hinweis = rahmen_hinweis;
  return b;
}

constexpr const char* punkt_1 = "Koordinaten des 1. Punktes";
constexpr const char* punkt_2 = "Koordinaten des 2. Punktes";

// Segments, rays and lines share the class `TStrecke`'s fields and setters; the segment
// (`strecke`) adds length and angle, the double-click actions and the fixed length.
template <class T>
editor_beschreibung strecken_art(std::string caption, std::string plural, QSize groesse,
                                 std::string art, bool strecke) {
  editor_beschreibung b = linien_grundlage(std::move(caption), std::move(plural), groesse,
                                           "s_kontext_menu", "Punkte");
  tabelle<T> t(b);
  punktpaar(t);
  linien_koordinaten(t, punkt_1, punkt_2);
  if (strecke) {
    t.text("L\xE4nge:", "s_laenge", "", [](const T& o) { return listen_zahl(o.laenge(), 4); });
    t.text("Winkel:", "s_winkel", "", [](const T& o) { return listen_grad(o.neigung(), 2, true); });
  }
  linien_stil_felder(t, strecke, strecke, strecke ? "aktuelle Streckenfarbe" : "");
  if (strecke)
    t.menue([art](const T& o, const menue_vorbereitung& m) {
      s_haken(o, m, art);
      feste_laenge(o, m);
    });
  else
    t.menue(s_menue<T>(std::move(art)));
  return b;
}

template <class T>
editor_beschreibung lot_art(std::string caption, std::string plural, QSize groesse,
                            std::string art) {
  editor_beschreibung b = linien_grundlage(std::move(caption), std::move(plural), groesse,
                                           "s_kontext_menu", "Punkt- und Linienelement");
  tabelle<T> t(b);
  punkt_linie(t);
  linien_felder(t, punkt_1, "Koordinaten des Lotfusspunktes");
  t.menue(s_menue<T>(std::move(art)));
  return b;
}

template <class T>
editor_beschreibung winkelhalbierende(QSize groesse, std::string form_hinweis) {
  editor_beschreibung b = linien_grundlage("Winkelhalbierende bearbeiten", "Winkelhalbierenden",
                                           groesse, "w_kontext_menu", "Linienelemente");
  b.form_hinweis = std::move(form_hinweis);
  tabelle<T> t(b);
  t.combo("1. Linie: ", "s_linie1", quelle_linien, lies<T>(&T::linie1), setze<T>(&T::setze_linie1));
  t.combo("2. Linie:", "s_linie2", quelle_linien, lies<T>(&T::linie2), setze<T>(&T::setze_linie2));
  linien_felder(t, punkt_1, punkt_2);
  t.menue([](const T& o, const menue_vorbereitung& m) {
    m.haken("rm_wna_ausgeben", o.beschriftung_sichtbar());
    m.text("rm_wsichtbar", "Winkelhalbierende s&ichtbar");
    m.haken("rm_wsichtbar", o.sichtbar());
    m.text("rm_waktiv", "Winkelhalbierende ak&tiv");
    m.haken("rm_waktiv", o.aktiv());
  });
  return b;
}

editor_beschreibung mittelsenkrechten() {
  editor_beschreibung b = linien_grundlage("Mittelsenkrechten bearbeiten", "Mittelsenkrechten",
                                           {320, 266}, "s_kontext_menu", "Punkte");
  tabelle<TMittelsenkrechte> t(b);
  punktpaar(t);
  linien_felder(t, "Koordinaten des Mittelpunktes", "Koordinaten des Hilfspunktes");
  t.menue(s_menue<TMittelsenkrechte>("Mittelsenkrechte"));
  return b;
}

editor_beschreibung senkrechten() {
  editor_beschreibung b = linien_grundlage("Senkrechte bearbeiten", "Senkrechten", {272, 220},
                                           "s_kontext_menu", "Punkt- und Linienelement");
  tabelle<TSenkrechte> t(b);
  punkt_linie(t);
  linien_felder(t, punkt_1, punkt_2);
  t.menue(s_menue<TSenkrechte>("Senkrechte"));
  return b;
}

editor_beschreibung parallelen() {
  editor_beschreibung b = linien_grundlage("Parallelen bearbeiten", "Parallelen", {341, 298},
                                           "pa_kontext_menu", "Punkt- und Linienelement");
  tabelle<TParallele> t(b);
  punkt_linie(t);
  linien_felder(t, punkt_1, "Koordinaten des Hilfspunktes");
  t.flag("fester Abstand:", "s_fest", "", [](const TParallele& o) { return o.fester_abstand(); });
  t.text("Abstand:", "s_abstand", "",
         [](const TParallele& o) { return listen_zahl(o.abstand(), 3); });
  t.menue([](const TParallele& o, const menue_vorbereitung& m) {
    m.haken("rm_pana_ausgeben", o.beschriftung_sichtbar());
    m.text("rm_pasichtbar", "Parallele s&ichtbar");
    m.haken("rm_pasichtbar", o.sichtbar());
    m.text("rm_paaktiv", "Parallele ak&tiv");
    m.haken("rm_paaktiv", o.aktiv());
    m.haken("rmpafestabstand_setzen", o.fester_abstand());
    m.text("rmpafestabstand_setzen", o.fester_abstand()
                                         ? "fester Abstan&d (" + listen_zahl(o.abstand(), 3) + ")"
                                         : std::string("fester Abstan&d"));
    m.frei("paAbstand_angeben", m.hat_haken("rmpafestabstand_setzen"));
  });
  return b;
}

editor_beschreibung strecken() {
  return strecken_art<TStrecke>("Strecken bearbeiten", "Strecken", {272, 231}, "Strecke", true);
}
editor_beschreibung strahlen() {
  return strecken_art<TStrahl>("Strahlen bearbeiten", "Strahlen", {296, 255}, "Strahl", false);
}
editor_beschreibung geraden() {
  return strecken_art<TGerade>("Geraden bearbeiten", "Geraden", {283, 242}, "Gerade", false);
}
editor_beschreibung lotstrecken() {
  return lot_art<TLotStrecke>("Lotstrecken bearbeiten", "Lotstrecken", {272, 220}, "Lotstrecke");
}
editor_beschreibung lotgeraden() {
  return lot_art<TLotgerade>("Lotgeraden bearbeiten", "Lotgeraden", {272, 218}, "Lotgerade");
}
editor_beschreibung winkelhalbierende_strahlen() {
  return winkelhalbierende<TWinkelhalbierende1>(
      {298, 247}, "Liste der Winkelhalbierenden (Strahlen) zum Bearbeiten");
}
editor_beschreibung winkelhalbierende_geraden() {
  return winkelhalbierende<TWinkelhalbierende2>(
      {272, 220}, "Liste der Winkelhalbierenden (Geraden) zum Bearbeiten");
}

using E = einstellungen_zustand;
// The menu items that name their object, by menu.
constexpr namens_punkt s_namen[] = {{"rm_sform_setzen", "&Form ("}};
constexpr namens_punkt w_namen[] = {{"rm_wNebenwinkel_setzen", "&Nebenwinkel ("}};
constexpr namens_punkt pa_namen[] = {{"rm_paform", "&Form ("}};
// Each straight line kind is a parent of the line source and has its line record.
constexpr listen_art zeilen[] = {
    linienart_zeile<TStrecke, &E::strecken_vorgaben>({"TForm20", strecken}, quelle_linien,
                                                     "Strecken", s_namen),
    linienart_zeile<TStrahl, &E::strahl_vorgaben>({"TForm21", strahlen}, quelle_linien,
                                                  "Strahlen", s_namen),
    linienart_zeile<TGerade, &E::geraden_vorgaben>({"TForm22", geraden}, quelle_linien,
                                                   "Geraden", s_namen),
    linienart_zeile<TMittelsenkrechte, &E::mittelsenkrechten_vorgaben>(
        {"TForm23", mittelsenkrechten}, quelle_linien, "Mittelsenkrechten", s_namen),
    linienart_zeile<TLotStrecke, &E::lotstrecken_vorgaben>({"TForm24", lotstrecken},
                                                           quelle_linien, "Lotstrecken", s_namen),
    linienart_zeile<TLotgerade, &E::lotgeraden_vorgaben>({"TForm25", lotgeraden}, quelle_linien,
                                                         "Lotgeraden", s_namen),
    linienart_zeile<TWinkelhalbierende1, &E::winkelhalbierende1_vorgaben>(
        {"TForm26", winkelhalbierende_strahlen}, quelle_linien, "Winkelhalbierenden/Strahl",
        w_namen),
    linienart_zeile<TWinkelhalbierende2, &E::winkelhalbierende2_vorgaben>(
        {"TForm27", winkelhalbierende_geraden}, quelle_linien, "Winkelhalbierenden/Gerade",
        w_namen),
    linienart_zeile<TSenkrechte, &E::senkrechten_vorgaben>({"TForm28", senkrechten},
                                                           quelle_linien, "Senkrechten", s_namen),
    linienart_zeile<TParallele, &E::parallelen_vorgaben>({"TForm29", parallelen}, quelle_linien,
                                                         "Parallelen", pa_namen),
};
}  // namespace

std::span<const listen_art> linien_listen_arten() { return zeilen; }

}  // namespace zirko
