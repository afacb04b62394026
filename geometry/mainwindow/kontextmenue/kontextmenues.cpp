// The twelve popup menus of the object kinds, their preparation from the selected object
// and the right press that pops them up.
#include <QMenu>
#include <QPointer>

#include <algorithm>
#include <cassert>
#include <string>
#include <vector>

#include "geometry/dialogs/listen_editor.h"
#include "geometry/files/programm_helfer.h"
#include "geometry/mainwindow/kontextmenue/kontextmenue.h"
#include "geometry/mainwindow/kontextmenue/kontextmenue_intern.h"
#include "geometry/mainwindow/zeiger/maus.h"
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
#include "platform/kern/text_1252.h"

namespace zirko {

namespace {

// One item: object name, caption (Windows-1252), the command's handler name (none for the
// closing item), whether it carries a check mark. A row without a name is a separator.
struct zeile {
  const char* name;
  const char* caption;
  const char* befehl;
  bool pruefbar;
};
constexpr zeile trenner{nullptr, nullptr, nullptr, false};

struct menue_angaben {
  const char* name;
  std::vector<zeile> zeilen;
};

const std::vector<menue_angaben>& menue_tabelle() {
  static const std::vector<menue_angaben> t{
      {"pp_kontext_menu",
       {{"rm_ppwerte", "Koordinaten&werte", "rm_pwerte_setzen", false},
        trenner,
        {"MenuItem4", "&Form", "rm_form_setzen", false},
        {"MenuItem6", "F&arbe", "rm_farbe_setzen", false},
        {"MenuItem8", "Bes&chriftung", "rm_beschriftung_setzen", false},
        trenner,
        {"rm_ppko_ausgeben", "&Koordinaten ausgeben", "rmppko_ausgeben", true},
        {"rm_pphi_ausgeben", "&Hilfslinien darstellen", "rmpphi_ausgeben", true},
        {"rm_ppna_ausgeben", "&Beschriftung anzeigen", "rmppna_ausgeben", true},
        trenner,
        {"rm_pp_sichtbar", "s&ichtbar", "rmppsichtbar_setzen", true},
        {"rm_pp_aktiv", "ak&tiv", "rmppaktiv_setzen", true},
        trenner,
        {"rm_ppspur_ziehen", "&Spur ziehen", "rmppspurziehen_setzen", true},
        trenner,
        {"rm_pp_fixiert", "fi&xiert", "rmppfixiert_setzen", true},
        {"rm_pp_gebunden", "geb&unden", "rmppgebunden_setzen", true},
        {"rm_pp_linie", "bi&nden an Linienobjekt", "rmpplinie_setzen", false},
        trenner,
        {"rm_ppListe", "&Liste aller Punkte", "rmppliste_anzeigen", false},
        trenner,
        {"schliessen1", "schli&e\xDF" "en", nullptr, false}}},
      {"p_kontext_menu",
       {{"rm_pForm", "&Form", "rm_form_setzen", false},
        {"rm_pFarbe", "F&arbe", "rm_farbe_setzen", false},
        {"rm_pBeschriftung", "Bes&chriftung", "rm_beschriftung_setzen", false},
        trenner,
        {"rm_pko_ausgeben", "&Koordinaten ausgeben", "rm_ko_ausgeben", true},
        {"rm_phi_ausgeben", "&Hilfslinien darstellen", "rm_hi_ausgeben", true},
        {"rm_pna_ausgeben", "&Beschriftung anzeigen", "rm_na_ausgeben", true},
        trenner,
        {"rm_sichtbar", "s&ichtbar", "rm_sichtbar_setzen", true},
        {"rm_aktiv", "ak&tiv", "rm_aktiv_setzen", true},
        trenner,
        {"rm_pSpur_ziehen", "&Spur ziehen", "rmpspurziehen_setzen", true},
        trenner,
        {"rm_pliste", "&Liste aller Schnittpunkte", "rmpliste_anzeigen", false},
        trenner,
        {"schliessen2", "schli&e\xDF" "en", nullptr, false}}},
      {"spl_kontext_menu",
       {{"rm_splform", "Punkt&form", "rm_form_setzen", false},
        {"rm_splfarbe", "Punktf&arbe", "rm_farbe_setzen", false},
        {"rm_splbeschriftung", "Punktbes&chriftung", "rm_beschriftung_setzen", false},
        trenner,
        {"rm_splvlform", "F&orm der Verbindungslinie", "rmsform_setzen", false},
        {"rm_splvlfarbe", "Fa&rbe der Verbindungslinie", "rmsfarbe_setzen", false},
        {"rm_splvlbreite", "Strichbreite der Verbin&dungslinie", "rmsform_setzen", false},
        {"rm_vl_sichtbar", "&Verbindungslinie sichtbar", "rm_vlsichtbar_setzen", true},
        trenner,
        {"rm_splko_ausgeben", "&Koordinaten ausgeben", "rm_ko_ausgeben", true},
        {"rm_splhi_ausgeben", "&Hilfslinien ausgeben", "rm_hi_ausgeben", true},
        {"rm_splna_ausgeben", "&Beschriftung anzeigen", "rm_na_ausgeben", true},
        trenner,
        {"rm_spl_sichtbar", "s&ichtbar", "rm_sichtbar_setzen", true},
        {"rm_spl_aktiv", "ak&tiv", "rm_aktiv_setzen", true},
        trenner,
        {"rm_splspur_ziehen", "&Spur ziehen", "rmsplspurziehen_setzen", true},
        trenner,
        {"rm_splListe", "&Liste aller Spiegelpunkte", "rmsplliste_anzeigen", false},
        trenner,
        {"schliessen3", "schli&e\xDF" "en", nullptr, false}}},
      {"s_kontext_menu",
       {{"rm_sform_setzen", "&Form", "rmsform_setzen", false},
        {"rm_sfarbe", "F&arbe", "rmsfarbe_setzen", false},
        {"rm_sstrichbreite", "&Strichbreite", "rmsform_setzen", false},
        {"rm_sbeschriftung", "Bes&chriftung", "rmsbeschriftung_setzen", false},
        trenner,
        {"rm_sna_ausgeben", "&Beschriftung anzeigen", "rmsna_ausgeben", true},
        {"rm_ssichtbar", "s&ichtbar", "rmssichtbar_setzen", true},
        {"rm_saktiv", "ak&tiv", "rmsaktiv_setzen", true},
        trenner,
        {"rm_slaenge", "L\xE4nge a&ngeben", "slaenge_setzen", false},
        {"rm_sfest", "feste &L\xE4nge", "rmsfest_setzen", true},
        trenner,
        {"rm_sListe", "&Liste aller Strecken", "rmsListe_anzeigen", false},
        trenner,
        {"schliessen5", "schli&e\xDF" "en", nullptr, false}}},
      {"w_kontext_menu",
       {{"rm_wNebenwinkel_setzen", "&Nebenwinkel", "rmwnebenwinkel_setzen", false},
        {"rm_wrichtung_setzen", "&Richtungsumkehr", "rmwrichtung_setzen", false},
        trenner,
        {"rm_wform", "&Form", "rmwform_setzen", false},
        {"rm_wfarbe", "F&arbe", "rmwfarbe_setzen", false},
        {"rm_wstrichbreite", "&Strichbreite", "rmwform_setzen", false},
        {"rm_wbeschriftung", "Bes&chriftung", "rmwbeschriftung_setzen", false},
        trenner,
        {"rm_wna_ausgeben", "&Beschriftung anzeigen", "rmwna_ausgeben", true},
        {"rm_wsichtbar", "s&ichtbar", "rmwsichtbar_setzen", true},
        {"rm_waktiv", "ak&tiv", "rmwaktiv_setzen", true},
        trenner,
        {"rm_wListe", "&Liste aller Winkelhalbierenden", "rmwhliste_anzeigen", false},
        trenner,
        {"schliessen6", "schli&e\xDF" "en", nullptr, false}}},
      {"pa_kontext_menu",
       {{"rm_paform", "&Form", "rmpaform_setzen", false},
        {"rm_paFarbe", "F&arbe", "rmpafarbe_setzen", false},
        {"rm_paStrichbreite", "&Strichbreite", "rmpaform_setzen", false},
        {"rm_paBeschriftung", "Bes&chriftung", "rmpabeschriftung_setzen", false},
        trenner,
        {"rm_pana_ausgeben", "&Beschriftung anzeigen", "rmpana_ausgeben", true},
        {"rm_pasichtbar", "s&ichtbar", "rmpasichtbar_setzen", true},
        {"rm_paaktiv", "ak&tiv", "rmpaAktiv_setzen", true},
        trenner,
        {"paAbstand_angeben", "Abstand a&ngeben", "rmpaAbstand_setzen", false},
        {"rmpafestabstand_setzen", "fester Abstan&d", "rmpa_festabstand_setzen", true},
        trenner,
        {"rm_paListe", "&Liste aller Parallelen", "rmpaListe_anzeigen", false},
        trenner,
        {"MenuItem26", "schli&e\xDF" "en", nullptr, false}}},
      {"k_kontext_menu",
       {{"rm_krform", "&Form", "rmkform_setzen", false},
        {"kfarbe1", "F&arbe", "rmkfarbe_setzen", false},
        {"kstrichbreite1", "&Strichbreite", "rmkform_setzen", false},
        {"kbeschriftung1", "Bes&chriftung", "rmkbeschriftung_setzen", false},
        trenner,
        {"rm_kna_ausgeben", "&Beschriftung anzeigen", "rmkna_ausgeben", true},
        {"rm_ksichtbar", "s&ichtbar", "rmksichtbar_setzen", true},
        {"rm_kaktiv", "ak&tiv", "rmkaktiv_setzen", true},
        trenner,
        {"rmkradius_angeben", "Radius a&ngeben", "rmkradius_setzen", false},
        {"rmkfestkreis_setzen", "fester Ra&dius", "rmk_festkreis_setzen", true},
        trenner,
        {"rm_krListe", "&Liste aller Kreise", "rmkrListe_anzeigen", false},
        trenner,
        {"MenuItem19", "schli&e\xDF" "en", nullptr, false}}},
      {"ku_kontext_menu",
       {{"rm_kuFarbe", "F&arbe", "kufarbe_setzen", false},
        {"Strichbreite11", "&Strichbreite", "rmkudicke_setzen", false},
        {"Beschriftung1", "&Beschriftung", "rmkubeschriftung_setzen", false},
        trenner,
        {"rm_kuna_ausgeben", "Beschriftung anzeigen", "rmkunamen_ausgeben", true},
        {"rm_kusichtbar", "Kurve sichtbar", "rmkusichtbar_setzen", true},
        {"rm_kuaktiv", "Kurve aktiv", "rmkuaktiv_setzen", true},
        trenner,
        {"rm_KuListe", "&Liste aller Kurven", "rmkuliste_anzeigen", false},
        trenner,
        {"rm_ku_schliessen", "schlie\xDF" "en", nullptr, false}}},
      {"te_kontext_menu",
       {{"rm_tetext", "&Text", "rm_text_eingabe", false},
        trenner,
        {"Breite_und_hoehe", "&Rahmenbreite und -h\xF6he", "rm_breite_und_hoehe_setzen", false},
        {"Rahmenform2", "Rahmen&form", "rm_Rahmenform_edit", false},
        {"Rahmenfarbe2", "Rahmenf&arbe", "rm_Rahmenfarbe_edit", false},
        {"Rahmenstrichbreite1", "Rahmen&strichbreite", "rm_Rahmenform_edit", false},
        {"Hintergrundfarbe2", "&Hintergrundfarbe", "rm_hintergrundfarbe_edit", false},
        {"rm_tetransparent", "&transparent", "rm_tetransparent_setzen", true},
        trenner,
        {"rm_rl_anzeigen", "Rahmen&linie anzeigen", "rm_Rahmen_setzen", true},
        {"rm_vl_anzeigen", "&Verbindungslinie anzeigen", "rm_verbindung_setzen", true},
        trenner,
        {"rm_tena_anzeigen", "&Beschriftung anzeigen", "rm_tebe_anzeigen", true},
        {"rm_tesichtbar", "Textelement s&ichtbar", "rm_tesichtbar_setzen", true},
        trenner,
        {"rm_teListe", "&Liste aller Textelemente", "rmteListe_anzeigen", false},
        trenner,
        {"schliessen4", "schli&e\xDF" "en", nullptr, false}}},
      {"wi_kontext_menu",
       {{"rm_wiKomplement", "&Komplementwinkel zu 360\xB0", "rm_wikomplement_setzen", true},
        {"rm_wiNebenwinkel", "&Nebenwinkel", "rm_wiNebenwinkel_setzen", true},
        trenner,
        {"rm_wiRahmenradius", "&Rahmenradius", "rm_wiRahmenradiusClick", false},
        {"rm_wiRahmenform", "Rahmen&form", "rm_wiRahmenformClick", false},
        {"rm_wiRahmenstrichbreite", "Rahmen&strichbreite", "rm_wiRahmenstrichbreiteClick", false},
        {"rm_wiRahmenfarbe", "Rahmenf&arbe", "rm_wiRahmenfarbe_edit", false},
        {"rm_wiHintergrundfarbe", "&Hintergrundfarbe", "rm_wihintergrundfarbe_edit", false},
        {"rm_witransparent", "&transparent", "rm_witransparent_setzen", true},
        trenner,
        {"rm_rlwi_anzeigen", "Rahmen&linie anzeigen", "rm_rlwi_anzeigenClick", true},
        {"rm_vlwi_anzeigen", "&Verbindungslinie anzeigen", "rm_vlwi_anzeigenClick", true},
        trenner,
        {"rm_wina_anzeigen", "&Beschriftung anzeigen", "rm_wina_anzeigenClick", true},
        {"rm_wisichtbar", "Winkelanzeige s&ichtbar", "rm_wisichtbar_setzen", true},
        trenner,
        {"rm_wiListe", "&Liste aller Winkelanzeigen", "rmwiListe_anzeigen", false},
        trenner,
        {"schliessen7", "schli&e\xDF" "en", nullptr, false}}},
      {"la_kontext_menu",
       {{"rm_laRahmenradius", "&Rahmenradius", "rm_laRahmenradiusClick", false},
        {"rm_laRahmenform", "Rahmen&form", "Rahmenform3Click", false},
        {"rm_laRahmenstrichbreite", "Rahmen&strichbreite", "Rahmenstrichbreite2Click", false},
        {"rm_laRahmenfarbe", "Rahmenf&arbe", "rm_laRahmenfarbeClick", false},
        {"rm_laHintergrundfarbe", "&Hintergrundfarbe", "rm_laHintergrundfarbeClick", false},
        {"rm_latransparent", "&transparent", "rm_latransparentClick", true},
        trenner,
        {"rm_rlla_anzeigen", "Rahmen&linie anzeigen", "rm_rlla_anzeigenClick", true},
        {"rm_vlla_anzeigen", "&Verbindungslinie anzeigen", "rm_vlla_anzeigenClick", true},
        trenner,
        {"rm_lana_anzeigen", "&Beschriftung anzeigen", "rm_lana_anzeigenClick", true},
        {"rm_lasichtbar", "L\xE4ngenanzeige s&ichtbar", "rm_lasichtbarClick", true},
        trenner,
        {"rm_laListe", "&Liste aller L\xE4ngenanzeigen", "rmLaListe_anzeigen", false},
        trenner,
        {"schliessen8", "schli&e\xDF" "en", nullptr, false}}},
      {"wis_kontext_menu",
       {{"rm_wisWinkelangeben", "&Winkel in \xB0", "rmwisWinkel_setzen", false},
        {"rm_wisKomp180", "&Richtungsumkehr", "rmwisKomp180_setzen", true},
        trenner,
        {"rm_wisform", "&Form", "rmwisform_setzen", false},
        {"rm_wisfarbe", "F&arbe", "rmwisfarbe_setzen", false},
        {"rm_wisstrichbreite", "&Strichbreite", "rmwisform_setzen", false},
        {"rm_wisbeschriftung", "Bes&chriftung", "rm_wisBeschriftung_setzen", false},
        trenner,
        {"rm_wisna_ausgeben", "&Beschriftung anzeigen", "rmwisna_ausgeben", true},
        {"rm_wisWi_ausgeben", "&Winkelangabe anzeigen", "rmwisWi_ausgeben", true},
        {"rm_wissichtbar", "s&ichtbar", "rmwisichtbar_setzen", true},
        {"rm_wisaktiv", "ak&tiv", "rmwisaktiv_setzen", true},
        trenner,
        {"rm_WisListe", "&Liste aller Winkelstrahlen", "rmwisliste_anzeigen", false},
        trenner,
        {"schliessen9", "schli&e\xDF" "en", nullptr, false}}},
  };
  return t;
}

struct menue_zustand {
  QPointer<TForm1> form;
  std::map<std::string, QPointer<QMenu>, std::less<>> menues;
};
menue_zustand& menuezustand() {
  static menue_zustand z;
  return z;
}

QString latin(std::string_view s) {
  return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace

// --- Building -------------------------------------------------------------------------------

void kontextmenues_anlegen(TForm1& form) {
  menue_zustand& z = menuezustand();
  z.form = &form;
  z.menues.clear();
  kontext::befehlstabelle befehle;
  kontext::befehle_punkte_linien(befehle);
  kontext::befehle_texte_anzeigen(befehle);
  kontext::befehle_kreise_kurven(befehle);
  for (const menue_angaben& m : menue_tabelle()) {
    auto* menue = new QMenu(&form);
    menue->setObjectName(QString::fromLatin1(m.name));
    for (const zeile& r : m.zeilen) {
      if (!r.name) {
        menue->addSeparator();
        continue;
      }
      QAction* a = menue->addAction(aus_1252(r.caption));
      a->setObjectName(QString::fromLatin1(r.name));
      a->setCheckable(r.pruefbar);
      if (!r.befehl) continue;  // the closing item: the menu closes by itself
      const auto b = befehle.find(std::string_view(r.befehl));
      assert(b != befehle.end());
      if (b == befehle.end()) continue;
      kontext::befehl f = b->second;
      QObject::connect(a, &QAction::triggered, menue, [f, a] { f(*a); });
    }
    z.menues[m.name] = menue;
  }
  kontextmenue_einsetzen([](std::int32_t x, std::int32_t y) { kontextmenue_oeffnen(x, y); });
}

QMenu* kontextmenue(std::string_view name) {
  menue_zustand& z = menuezustand();
  const auto it = z.menues.find(name);
  return it == z.menues.end() ? nullptr : it->second.data();
}

QAction* kontextmenuepunkt(std::string_view name) {
  const QString n = latin(name);
  for (const auto& [_, m] : menuezustand().menues) {
    if (!m) continue;
    for (QAction* a : m->actions())
      if (a->objectName() == n) return a;
  }
  return nullptr;
}

namespace kontext {

TForm1* fenster() { return menuezustand().form.data(); }
QAction* punkt(std::string_view name) { return kontextmenuepunkt(name); }
void marke(std::string_view name, bool an) {
  if (QAction* a = punkt(name)) a->setChecked(an);
}

}  // namespace kontext

// --- Preparation ------------------------------------------------------------------------------

namespace {

using kontext::marke;

void caption(std::string_view name, const std::string& text) {
  if (QAction* a = kontextmenuepunkt(name)) a->setText(aus_1252(text));
}
// A row's caption; nothing for none.
void caption(std::string_view name, const char* text) {
  if (text) caption(name, std::string(text));
}
void frei(std::string_view name, bool an) {
  if (QAction* a = kontextmenuepunkt(name)) a->setEnabled(an);
}

// --- The kinds' rows ---------------------------------------------------------------------------
//
// One row per object kind, at the kind's `listennummer`: its selection in the main window's
// state record, the kind's place in the order the selections are asked, the menu a right
// press on one of its objects opens, the captions that name the kind in that menu, and
// how the menu is primed from the selected object. A new kind joins with one row at its
// list number (and its menu in `menue_tabelle`, or the menu of a kind like it).

struct kontext_art {
  std::int32_t hauptfenster_zustand::*auswahl;
  int rang;              // the selections are asked by rising rank
  const char* menue;     // object name of the menu
  const char* sichtbar;  // the kind's captions of the visible, active and list items;
  const char* aktiv;     // nullptr where the menu's own caption stays
  const char* liste;
  // Primes the menu from the kind's selected object; false when the selection names none.
  bool (*vorbereiten)(const kontext_art&);
};

// The primer of a kind: `F` with the selected object, when there is one.
template <class T, void (*F)(const T&, const kontext_art&)>
bool wenn_gewaehlt(const kontext_art& a) {
  const T* o = kontext::gewaehlt<T>();
  if (!o) return false;
  F(*o, a);
  return true;
}

void pp_menue(const TPunkt& p, const kontext_art& a) {
  caption("rm_ppwerte", namens_caption("rm_ppwerte", p.name()));
  caption("rm_pp_sichtbar", a.sichtbar);
  caption("rm_pp_aktiv", a.aktiv);
  caption("rm_pp_linie", p.gebunden() ? "binden an Linienobjekt (" + p.gebunden_an() + ")"
                                      : std::string("binden an Linienobjekt"));
  marke("rm_ppko_ausgeben", p.koordinaten_sichtbar());
  marke("rm_pphi_ausgeben", p.hilfslinien_sichtbar());
  marke("rm_ppna_ausgeben", p.beschriftung_sichtbar());
  marke("rm_pp_sichtbar", p.sichtbar());
  marke("rm_pp_aktiv", p.aktiv());
  marke("rm_pp_gebunden", p.gebunden());
  marke("rm_pp_fixiert", p.fixiert());
  marke("rm_ppspur_ziehen", p.spur());
}

// The p menu of the midpoints, foot and intersection points.
template <class P>
void p_menue(const P& p, const kontext_art& a) {
  caption("rm_pForm", namens_caption("rm_pForm", p.name()));
  caption("rm_sichtbar", a.sichtbar);
  caption("rm_aktiv", a.aktiv);
  caption("rm_pliste", a.liste);
  marke("rm_pko_ausgeben", p.koordinaten_sichtbar());
  marke("rm_phi_ausgeben", p.hilfslinien_sichtbar());
  marke("rm_pna_ausgeben", p.beschriftung_sichtbar());
  marke("rm_sichtbar", p.sichtbar());
  marke("rm_aktiv", p.aktiv());
  marke("rm_pSpur_ziehen", p.spur());
}

void spl_menue(const TSpiegelpunkt& p, const kontext_art&) {
  caption("rm_splform", namens_caption("rm_splform", p.name()));
  marke("rm_splko_ausgeben", p.koordinaten_sichtbar());
  marke("rm_splhi_ausgeben", p.hilfslinien_sichtbar());
  marke("rm_splna_ausgeben", p.beschriftung_sichtbar());
  marke("rm_spl_sichtbar", p.sichtbar());
  marke("rm_spl_aktiv", p.aktiv());
  marke("rm_splspur_ziehen", p.spur());
  marke("rm_vl_sichtbar", p.verbindungslinie_sichtbar());
}

// The s menu for a line kind other than the segment: no fixed length.
template <class L>
void s_menue(const L& l, const kontext_art& a) {
  caption("rm_sform_setzen", namens_caption("rm_sform_setzen", l.name()));
  caption("rm_ssichtbar", a.sichtbar);
  caption("rm_saktiv", a.aktiv);
  caption("rm_sfest", "feste &L\xE4nge");
  caption("rm_sListe", a.liste);
  marke("rm_sna_ausgeben", l.beschriftung_sichtbar());
  marke("rm_ssichtbar", l.sichtbar());
  marke("rm_saktiv", l.aktiv());
  marke("rm_sfest", false);
  frei("rm_sfest", false);
  frei("rm_slaenge", false);
}

void strecke_menue(const TStrecke& s, const kontext_art& a) {
  caption("rm_sform_setzen", namens_caption("rm_sform_setzen", s.name()));
  caption("rm_ssichtbar", a.sichtbar);
  caption("rm_saktiv", a.aktiv);
  caption("rm_sListe", a.liste);
  marke("rm_sna_ausgeben", s.beschriftung_sichtbar());
  marke("rm_ssichtbar", s.sichtbar());
  marke("rm_saktiv", s.aktiv());
  // Only a free end (name letter "P") can be pulled to a fixed length.
  const bool freies_ende = s.punkt1().starts_with('P') || s.punkt2().starts_with('P');
  const bool fest = freies_ende && s.feste_laenge();
  marke("rm_sfest", fest);
  frei("rm_sfest", freies_ende);
  caption("rm_sfest", fest ? "feste &L\xE4nge (" + kontext::zahl_text(s.laenge()) + ")"
                           : std::string("feste &L\xE4nge"));
  frei("rm_slaenge", fest);
}

// The angle bisectors; only the ray's direction can be reversed.
template <class W, bool richtung>
void w_menue(const W& w, const kontext_art& a) {
  caption("rm_wNebenwinkel_setzen", namens_caption("rm_wNebenwinkel_setzen", w.name()));
  caption("rm_wsichtbar", a.sichtbar);
  caption("rm_waktiv", a.aktiv);
  marke("rm_wna_ausgeben", w.beschriftung_sichtbar());
  marke("rm_wsichtbar", w.sichtbar());
  marke("rm_waktiv", w.aktiv());
  frei("rm_wrichtung_setzen", richtung);
}

void pa_menue(const TParallele& pa, const kontext_art& a) {
  caption("rm_paform", namens_caption("rm_paform", pa.name()));
  caption("rm_pasichtbar", a.sichtbar);
  caption("rm_paaktiv", a.aktiv);
  caption("rmpafestabstand_setzen",
          pa.fester_abstand() ? "fester Abstan&d (" + kontext::zahl_text(pa.abstand()) + ")"
                              : std::string("fester Abstan&d"));
  marke("rm_pana_ausgeben", pa.beschriftung_sichtbar());
  marke("rm_pasichtbar", pa.sichtbar());
  marke("rm_paaktiv", pa.aktiv());
  marke("rmpafestabstand_setzen", pa.fester_abstand());
  frei("paAbstand_angeben", pa.fester_abstand());
}

void k_menue(const TKreis& k, const kontext_art& a) {
  caption("rm_krform", namens_caption("rm_krform", k.name()));
  caption("rm_ksichtbar", a.sichtbar);
  caption("rm_kaktiv", a.aktiv);
  caption("rmkfestkreis_setzen",
          k.fester_radius() ? "fester Ra&dius (" + kontext::zahl_text(k.radius()) + ")"
                            : std::string("fester Ra&dius"));
  marke("rm_kna_ausgeben", k.beschriftung_sichtbar());
  marke("rm_ksichtbar", k.sichtbar());
  marke("rm_kaktiv", k.aktiv());
  marke("rmkfestkreis_setzen", k.fester_radius());
  frei("rmkradius_angeben", k.fester_radius());
}

void ku_menue(const TKurve& k, const kontext_art&) {
  caption("rm_kuFarbe", namens_caption("rm_kuFarbe", k.name()));
  marke("rm_kuna_ausgeben", k.beschriftung_sichtbar());
  marke("rm_kusichtbar", k.sichtbar());
  marke("rm_kuaktiv", k.aktiv());
}

void te_menue(const TTextelement& t, const kontext_art&) {
  caption("rm_tetext", namens_caption("rm_tetext", t.name()));
  marke("rm_rl_anzeigen", t.rahmenlinie_sichtbar());
  marke("rm_vl_anzeigen", t.verbindungslinie_sichtbar());
  marke("rm_tena_anzeigen", t.beschriftung_sichtbar());
  marke("rm_tesichtbar", t.sichtbar());
  marke("rm_tetransparent", t.transparent());
}

void wi_menue(const TWinkelelement& w, const kontext_art&) {
  caption("rm_wiKomplement", namens_caption("rm_wiKomplement", w.name()));
  marke("rm_wiKomplement", w.komplementwinkel());
  // The adjacent angle's mark too, so that its toggle inverts this display's own flag.
  marke("rm_wiNebenwinkel", w.nebenwinkel());
  marke("rm_rlwi_anzeigen", w.rahmenlinie_sichtbar());
  marke("rm_vlwi_anzeigen", w.verbindungslinie_sichtbar());
  marke("rm_wina_anzeigen", w.beschriftung_sichtbar());
  marke("rm_wisichtbar", w.sichtbar());
  marke("rm_witransparent", w.transparent());
}

void la_menue(const TLaengenelement& l, const kontext_art&) {
  caption("rm_laRahmenradius", namens_caption("rm_laRahmenradius", l.name()));
  marke("rm_rlla_anzeigen", l.rahmenlinie_sichtbar());
  marke("rm_vlla_anzeigen", l.verbindungslinie_sichtbar());
  marke("rm_lana_anzeigen", l.beschriftung_sichtbar());
  marke("rm_lasichtbar", l.sichtbar());
  marke("rm_latransparent", l.transparent());
}

// Angle rays and angle lines; only the ray's direction can be reversed.
template <class W, bool strahl>
void wis_menue(const W& w, const kontext_art& a) {
  caption("rm_wisWinkelangeben", winkel_angeben_caption(w.winkel(), w.name()));
  caption("rm_wisform", "&Form");
  caption("rm_wissichtbar", a.sichtbar);
  caption("rm_wisaktiv", a.aktiv);
  caption("rm_WisListe", a.liste);
  marke("rm_wisna_ausgeben", w.beschriftung_sichtbar());
  marke("rm_wissichtbar", w.sichtbar());
  marke("rm_wisaktiv", w.aktiv());
  // The angle text's mark too, so that its toggle inverts this object's own flag.
  marke("rm_wisWi_ausgeben", w.winkel_sichtbar());
  if constexpr (strahl) marke("rm_wisKomp180", w.richtungsumkehr());
  frei("rm_wisKomp180", strahl);
}

using Z = hauptfenster_zustand;
using W1 = TWinkelhalbierende1;
using W2 = TWinkelhalbierende2;

constexpr kontext_art kontext_arten[anzahl_listen] = {
    // punkt_liste
    {&Z::auswahl_punkt, 0, "pp_kontext_menu",
     "Punkt s&ichtbar", "Punkt ak&tiv", nullptr,
     wenn_gewaehlt<TPunkt, pp_menue>},
    // strecken_liste
    {&Z::auswahl_strecke, 5, "s_kontext_menu",
     "Strecke s&ichtbar", "Strecke ak&tiv", "&Liste aller Strecken",
     wenn_gewaehlt<TStrecke, strecke_menue>},
    // strahl_liste
    {&Z::auswahl_strahl, 6, "s_kontext_menu",
     "Strahl s&ichtbar", "Strahl ak&tiv", "&Liste aller Strahlen",
     wenn_gewaehlt<TStrahl, s_menue<TStrahl>>},
    // geraden_liste
    {&Z::auswahl_gerade, 7, "s_kontext_menu",
     "Gerade s&ichtbar", "Gerade ak&tiv", "&Liste aller Geraden",
     wenn_gewaehlt<TGerade, s_menue<TGerade>>},
    // mittelsenkrechten_liste
    {&Z::auswahl_mittelsenkrechte, 8, "s_kontext_menu",
     "Mittelsenkrechte s&ichtbar", "Mittelsenkrechte ak&tiv", "&Liste aller Mittelsenkrechten",
     wenn_gewaehlt<TMittelsenkrechte, s_menue<TMittelsenkrechte>>},
    // mittelpunkt_liste
    {&Z::auswahl_mittelpunkt, 1, "p_kontext_menu",
     "Mittelpunkt s&ichtbar", "Mittelpunkt ak&tiv", "&Liste aller Mittelpunkte",
     wenn_gewaehlt<TMittelpunkt, p_menue<TMittelpunkt>>},
    // lotstrecken_liste
    {&Z::auswahl_lotstrecke, 9, "s_kontext_menu",
     "Lotstrecke s&ichtbar", "Lotstrecke ak&tiv", "&Liste aller Lotstrecken",
     wenn_gewaehlt<TLotStrecke, s_menue<TLotStrecke>>},
    // lotfusspunkt_liste
    {&Z::auswahl_lotfusspunkt, 2, "p_kontext_menu",
     "Lotfusspunkt s&ichtbar", "Lotfusspunkt ak&tiv", "&Liste aller Lotfusspunkte",
     wenn_gewaehlt<TLotfusspunkt, p_menue<TLotfusspunkt>>},
    // lotgeraden_liste (its active caption is spelt as its users know it)
    {&Z::auswahl_lotgerade, 10, "s_kontext_menu",
     "Lotgerade s&ichtbar", "Logerade ak&tiv", "&Liste aller Lotgeraden",
     wenn_gewaehlt<TLotgerade, s_menue<TLotgerade>>},
    // schnittpunkt_liste
    {&Z::auswahl_schnittpunkt, 3, "p_kontext_menu",
     "Schnittpunkt s&ichtbar", "Schnittpunkt ak&tiv", "&Liste aller Schnittpunkte",
     wenn_gewaehlt<TSchnittpunkt, p_menue<TSchnittpunkt>>},
    // winkelhalbierende1_liste
    {&Z::auswahl_winkelhalbierende1, 11, "w_kontext_menu",
     "Winkelhalbierende s&ichtbar", "Winkelhalbierende ak&tiv", nullptr,
     wenn_gewaehlt<W1, w_menue<W1, true>>},
    // winkelhalbierende2_liste
    {&Z::auswahl_winkelhalbierende2, 12, "w_kontext_menu",
     "Winkelhalbierende s&ichtbar", "Winkelhalbierende ak&tiv", nullptr,
     wenn_gewaehlt<W2, w_menue<W2, false>>},
    // senkrechten_liste
    {&Z::auswahl_senkrechte, 13, "s_kontext_menu",
     "Senkrechte s&ichtbar", "Senkrechte ak&tiv", "&Liste aller Senkrechten",
     wenn_gewaehlt<TSenkrechte, s_menue<TSenkrechte>>},
    // parallelen_liste
    {&Z::auswahl_parallele, 14, "pa_kontext_menu",
     "Parallele s&ichtbar", "Parallele ak&tiv", nullptr,
     wenn_gewaehlt<TParallele, pa_menue>},
    // kreis_liste
    {&Z::auswahl_kreis, 15, "k_kontext_menu",
     "Kreis s&ichtbar", "Kreis ak&tiv", nullptr,
     wenn_gewaehlt<TKreis, k_menue>},
    // textelement_liste
    {&Z::auswahl_textelement, 17, "te_kontext_menu",
     nullptr, nullptr, nullptr,
     wenn_gewaehlt<TTextelement, te_menue>},
    // spiegelpunkt_liste
    {&Z::auswahl_spiegelpunkt, 4, "spl_kontext_menu",
     nullptr, nullptr, nullptr,
     wenn_gewaehlt<TSpiegelpunkt, spl_menue>},
    // kurven_liste
    {&Z::auswahl_kurve, 16, "ku_kontext_menu",
     nullptr, nullptr, nullptr,
     wenn_gewaehlt<TKurve, ku_menue>},
    // winkelanzeige_liste
    {&Z::auswahl_winkelanzeige, 18, "wi_kontext_menu",
     nullptr, nullptr, nullptr,
     wenn_gewaehlt<TWinkelelement, wi_menue>},
    // laengenanzeige_liste
    {&Z::auswahl_laengenanzeige, 19, "la_kontext_menu",
     nullptr, nullptr, nullptr,
     wenn_gewaehlt<TLaengenelement, la_menue>},
    // winkelstrahl_liste
    {&Z::auswahl_winkelstrahl, 20, "wis_kontext_menu",
     "Winkelstrahl s&ichtbar", "Winkelstrahl ak&tiv", "&Liste aller Winkelstrahlen",
     wenn_gewaehlt<TWinkelstrahl, wis_menue<TWinkelstrahl, true>>},
    // winkelgeraden_liste
    {&Z::auswahl_winkelgerade, 21, "wis_kontext_menu",
     "Winkelgerade s&ichtbar", "Winkelgerade ak&tiv", "&Liste aller Winkelgeraden",
     wenn_gewaehlt<TWinkelgerade, wis_menue<TWinkelgerade, false>>},
};

// Every rank once: no kind is asked twice or never.
constexpr bool raenge_vollstaendig() {
  for (int r = 0; r < static_cast<int>(anzahl_listen); ++r) {
    int n = 0;
    for (const kontext_art& a : kontext_arten) n += a.rang == r;
    if (n != 1) return false;
  }
  return true;
}
static_assert(raenge_vollstaendig());

}  // namespace

std::int32_t& kontext::auswahl_zu(std::size_t listennummer) {
  return hauptzustand().*kontext_arten[listennummer].auswahl;
}

QMenu* kontextmenue_vorbereiten() {
  static const std::vector<const kontext_art*> reihe = [] {
    std::vector<const kontext_art*> r;
    for (const kontext_art& a : kontext_arten) r.push_back(&a);
    std::sort(r.begin(), r.end(), [](auto* x, auto* y) { return x->rang < y->rang; });
    return r;
  }();
  for (const kontext_art* a : reihe)
    if (a->vorbereiten(*a)) return kontextmenue(a->menue);
  return nullptr;
}

QPoint kontextmenue_platz(std::int32_t x, std::int32_t y, bool breit) {
  const TForm1* f = kontext::fenster();
  const QPoint fenster = f ? f->pos() : QPoint();
  int links = 0, oben = 0;
  fenstergroesse_begrenzen(breit ? 120 : 100, 150, x + (breit ? 90 : 50) + fenster.x(),
                           y + 40 + fenster.y(), links, oben);
  return {links, oben};
}

void kontextmenue_oeffnen(std::int32_t x, std::int32_t y) {
  QMenu* m = kontextmenue_vorbereiten();
  if (!m) return;
  const QString n = m->objectName();
  const bool breit = n == QLatin1String("te_kontext_menu") ||
                     n == QLatin1String("wi_kontext_menu") ||
                     n == QLatin1String("la_kontext_menu");
  m->popup(kontextmenue_platz(x, y, breit));
}

}  // namespace zirko
