#include "geometry/mainwindow/anschluss/optionen.h"

#include "common/kern/zahlformat.h"
#include "common/kern/zahltexte.h"
#include "geometry/dialogs/linienstil_dialog.h"
#include "geometry/dialogs/punktstil_dialog.h"
#include "geometry/dialogs/stil_codes.h"
#include "geometry/dialogs/stil_ziele.h"
#include "geometry/dialogs/textrahmen_dialog.h"
#include "geometry/dialogs/wert_dialog.h"
#include "geometry/einstellungen/einstellungen.h"
#include "geometry/files/programm_helfer.h"
#include "platform/gui/dialog_antworten.h"
#include "platform/gui/form_aktivierung.h"
#include "platform/gui/qt_hilfen.h"
#include "platform/kern/text_1252.h"

#include <QAction>
#include <QMenu>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace zirko {

namespace {

using umgebung_zeiger = std::shared_ptr<const optionen_umgebung>;
using schalter = std::function<bool&()>;
using farbe = std::function<farbwert&()>;

// One entry of the menu: an item, a separator or a submenu with its entries.
struct eintrag {
  enum class art { punkt, trenner, untermenue } was = art::punkt;
  std::string caption;  // Windows-1252
  std::string name;
  std::function<void(QAction&)> handler;
  bool pruefbar = false;
  std::vector<eintrag> kinder;
};

eintrag trenner() { return {eintrag::art::trenner, {}, {}, {}, false, {}}; }

eintrag punkt(std::string caption, std::string name, std::function<void(QAction&)> h) {
  return {eintrag::art::punkt, std::move(caption), std::move(name), std::move(h), false, {}};
}

eintrag untermenue(std::string caption, std::vector<eintrag> kinder) {
  return {eintrag::art::untermenue, std::move(caption), {}, {}, false, std::move(kinder)};
}

// --- Kinds of command ----------------------------------------------------------------------

// The two toggle kinds. Qt has flipped the check mark of a checkable item before the
// handler runs, which is "flip the mark"; the other kind puts the mark right again.
enum class umschaltart { marke_aus_einstellung, einstellung_aus_marke };

eintrag umschalter(std::string caption, std::string name, umschaltart wie, schalter feld) {
  eintrag e = punkt(std::move(caption), std::move(name), [wie, feld](QAction& a) {
    if (wie == umschaltart::marke_aus_einstellung) {
      feld() = !feld();
      a.setChecked(feld());
    } else {
      feld() = a.isChecked();
    }
  });
  e.pruefbar = true;
  return e;
}

// The dialog near the pointer, not modal. A dialog that is open already for another
// kind shows itself again for the new one.
template <class D>
void stil_zeigen(D* d, std::int32_t art) {
  if (!d) return;
  einstellungen().dialog_objektart = art;
  d->move(zeiger_platz(*d, 200, 150));
  if (d->isVisible()) d->erneut_zeigen();
  fenster_nach_vorn(d);
}

eintrag punktstil(std::string caption, std::string name, umgebung_zeiger u, std::int32_t art) {
  return punkt(std::move(caption), std::move(name), [u, art](QAction&) {
    if (u->punktstil_dialog) stil_zeigen(u->punktstil_dialog(), art);
  });
}

eintrag linienstil(std::string caption, std::string name, umgebung_zeiger u, std::int32_t art) {
  return punkt(std::move(caption), std::move(name), [u, art](QAction&) {
    if (u->linienstil_dialog) stil_zeigen(u->linienstil_dialog(), art);
  });
}

// A colour pair: the dialog opens on the saved colour; a confirmed choice sets both.
eintrag farbpaar(std::string caption, std::string name, umgebung_zeiger u, farbe standard,
                 farbe aktuell) {
  return punkt(std::move(caption), std::move(name), [u, standard, aktuell](QAction&) {
    if (const auto c = farb_dialog(standard(), u->eltern)) {
      standard() = *c;
      aktuell() = *c;
    }
  });
}

// One colour field.
eintrag einzelfarbe(std::string caption, std::string name, umgebung_zeiger u, farbe feld) {
  return punkt(std::move(caption), std::move(name), [u, feld](QAction&) {
    if (const auto c = farb_dialog(feld(), u->eltern)) feld() = *c;
  });
}

// Font commands: size, the current colour and three styles, preset and written back.
struct schriftfelder {
  std::function<std::int32_t&()> groesse;
  farbe farbe_;
  schalter fett, kursiv, unterstrichen;
};

eintrag schrift(std::string caption, std::string name, umgebung_zeiger u, schriftfelder f,
                bool neu_zeichnen) {
  return punkt(std::move(caption), std::move(name), [u, f, neu_zeichnen](QAction&) {
    if (u->aktion_beenden) u->aktion_beenden();
    schrift_angaben vorgabe;
    vorgabe.groesse = f.groesse();
    vorgabe.farbe = f.farbe_();
    vorgabe.fett = f.fett();
    vorgabe.kursiv = f.kursiv();
    vorgabe.unterstrichen = f.unterstrichen();
    const auto wahl = schrift_dialog(vorgabe, u->eltern);
    if (!wahl) return;
    f.groesse() = wahl->groesse;
    f.farbe_() = wahl->farbe;
    f.fett() = wahl->fett;
    f.kursiv() = wahl->kursiv;
    f.unterstrichen() = wahl->unterstrichen;
    if (neu_zeichnen && u->neuzeichnen) u->neuzeichnen();
  });
}

// The default angle of new angle rays or lines, in degrees through the value dialog.
eintrag standardwinkel(std::string name, umgebung_zeiger u, std::function<double&()> winkel,
                       bool strahl) {
  return punkt("&Winkel in \xB0", std::move(name), [u, winkel, strahl](QAction&) {
    TForm12* d = u->wert_dialog ? u->wert_dialog() : nullptr;
    if (!d) return;
    const double grad = winkel() * 180 / std::numbers::pi;
    d->wert = zahltext_grob(fix(grad, 1, 3)).substr(0, 25);
    if (strahl)
      d->texte_setzen("Winkel eines Winkelstrahls \xE4ndern", "Winkel in \xB0",
                      "Winkel des Winkelstrahls", "Winkel:",
                      "Winkel des Winkelstrahls in \xB0 eingeben");
    else
      d->texte_setzen("Winkel einer Winkelgeraden \xE4ndern", "Winkel in \xB0",
                      "Winkel der Winkelgeraden", "Winkel:",
                      "Winkel der Winkelgeraden in \xB0 eingeben");
    d->move(zeiger_platz(*d, 200, 150));
    d->exec();
    long double v = 0;
    winkel() = zahl_umwandeln(d->wert, v) ? static_cast<double>(v) * std::numbers::pi / 180
                                          : std::numbers::pi / 4;
  });
}

// The frame radius of new angle or length displays: 1 to 100, the fraction cut off.
eintrag rahmenradius(std::string name, umgebung_zeiger u, std::function<std::int32_t&()> radius,
                     bool winkel) {
  return punkt("Rahmenradi&us", std::move(name), [u, radius, winkel](QAction&) {
    TForm12* d = u->wert_dialog ? u->wert_dialog() : nullptr;
    if (!d) return;
    d->wert = zahltext_grob(std::to_string(radius()));
    if (winkel)
      d->texte_setzen("Rahmenradius bei Winkelanzeige \xE4ndern", "Rahmenradius",
                      "Radius des Winkelelement-Rahmens", "Radius:",
                      "Radius des Winkelelement-Rahmens eingeben");
    else
      d->texte_setzen("Rahmenradius bei L\xE4ngenanzeige \xE4ndern", "Rahmenradius",
                      "Radius des L\xE4ngenelement-Rahmens", "Radius:",
                      "Radius des L\xE4ngenelement-Rahmens eingeben");
    d->move(zeiger_platz(*d, 200, 150));
    d->exec();
    long double v = 0;
    if (zahl_umwandeln(d->wert, v) && v >= 1 && v <= 100)
      radius() = static_cast<std::int32_t>(v);
  });
}

// --- The submenus ----------------------------------------------------------------------------

// --- The point kinds' rows ---------------------------------------------------------------------
// One row per point kind: its submenu's title, its settings record, the kind code its style
// dialog opens with, its items' names and any further items. The kind's submenu and its
// share of the all-points submenu come from the row; a new point kind joins with one row.

// The fields of a point kind's record the menu works on.
struct punktfelder {
  farbwert* farbe_standard;
  farbwert* farbe;
  bool* koordinaten_sichtbar;
  bool* hilfslinien_sichtbar;
  bool* beschriftung_sichtbar;
};
template <class R>
punktfelder punktfelder_von(R& r) {
  return {&r.farbe_standard, &r.farbe, &r.koordinaten_sichtbar, &r.hilfslinien_sichtbar,
          &r.beschriftung_sichtbar};
}

struct punktnamen {
  const char *form, *farbe, *koordinaten, *hilfslinien, *beschriftung;
};

struct punktart_zeile {
  const char* titel;
  punktfelder (*felder)(einstellungen_zustand&);
  std::int32_t art;
  punktnamen namen;
  void (*zusatz)(eintrag& untermenue, umgebung_zeiger u);  // the kind's further items, or none
};

// The mirror point's submenu ends with its connecting line.
void verbindungslinie(eintrag& spl, umgebung_zeiger u) {
  constexpr auto m = umschaltart::marke_aus_einstellung;
  const std::int32_t art = objektart_spiegel_verbindungslinie;
  spl.kinder.push_back(trenner());
  spl.kinder.push_back(linienstil("F&orm der Verbindungslinie", "vl_form_edit", u, art));
  spl.kinder.push_back(einzelfarbe("Fa&rbe der Verbindungslinie", "vl_farbe_edit", u, []() -> farbwert& {
    return einstellungen().spiegelpunkt_vorgaben.verbindungslinie_farbe;
  }));
  spl.kinder.push_back(linienstil("S&trichbreite der Verbindungslinie", "vl_breite_edit", u, art));
  spl.kinder.push_back(umschalter("Verbindungslinie an&zeigen", "vl_anzeigen", m, []() -> bool& {
    return einstellungen().spiegelpunkt_vorgaben.verbindungslinie_sichtbar;
  }));
}

using E = einstellungen_zustand;
constexpr punktart_zeile punktarten[] = {
    {"&Punkt-Parameter", [](E& z) { return punktfelder_von(z.punkt_vorgaben); }, objektart_punkt,
     {"punktform_edit", "punkt_farbe_setzen", "pko_ausgeben", "phi_ausgeben", "puna_ausgeben"},
     nullptr},
    {"&Mittelpunkt-Parameter", [](E& z) { return punktfelder_von(z.mittelpunkt_vorgaben); },
     objektart_mittelpunkt,
     {"mp_form_edit", "mp_farbe_setzen", "mpko_ausgeben", "mphi_ausgeben",
      "mpu_namen_ausgeben"},
     nullptr},
    {"Lot&fusspunkt-Parameter", [](E& z) { return punktfelder_von(z.lotfusspunkt_vorgaben); },
     objektart_lotfusspunkt,
     {"lfp_form_edit", "lfp_farbe_setzen", "lfpko_ausgeben", "lfphi_ausgeben", "lfpna_ausgeben"},
     nullptr},
    {"Sch&nittpunkt-Parameter", [](E& z) { return punktfelder_von(z.schnittpunkt_vorgaben); },
     objektart_schnittpunkt,
     {"sp_form_edit", "sp_farbe_setzen", "spko_ausgeben", "sphi_ausgeben", "spna_ausgeben"},
     nullptr},
    {"Spiegelp&unkt-Parameter", [](E& z) { return punktfelder_von(z.spiegelpunkt_vorgaben); },
     objektart_spiegelpunkt,
     {"spl_form_edit", "spl_farbe_setzen", "splko_ausgeben", "splhi_ausgeben", "splNa_ausgeben"},
     verbindungslinie},
};

// A field of the row's record in the current settings state.
template <class T>
std::function<T&()> punktfeld(const punktart_zeile& r, T* punktfelder::*feld) {
  return [f = r.felder, feld]() -> T& { return *(f(einstellungen()).*feld); };
}

eintrag punktart(const punktart_zeile& r, umgebung_zeiger u) {
  constexpr auto m = umschaltart::marke_aus_einstellung;
  const punktnamen& n = r.namen;
  eintrag e = untermenue(
      r.titel,
      {punktstil("&Form", n.form, u, r.art),
       farbpaar("F&arbe", n.farbe, u, punktfeld(r, &punktfelder::farbe_standard),
                punktfeld(r, &punktfelder::farbe)),
       umschalter("&Koordinaten ausgeben", n.koordinaten, m,
                  punktfeld(r, &punktfelder::koordinaten_sichtbar)),
       umschalter("&Hilfslinien darstellen", n.hilfslinien, m,
                  punktfeld(r, &punktfelder::hilfslinien_sichtbar)),
       umschalter("&Beschriftung anzeigen", n.beschriftung, m,
                  punktfeld(r, &punktfelder::beschriftung_sichtbar))});
  if (r.zusatz) r.zusatz(e, u);
  return e;
}

#define FELD(pfad) [=]() -> auto& { return (einstellungen().*satz).pfad; }

// --- The line kinds' rows ----------------------------------------------------------------------
// One row per line kind (straight lines, circles, curves): its submenu's title, its
// settings record, the kind code its style dialog opens with, its items' names (no form
// item without a name), how its label toggle treats the check mark, whether the
// all-lines submenu includes it, a separator before it, and its further items. The rows
// run in the menu's order; a new line kind joins with one row.

// The fields of a line kind's record the menu works on.
struct linienfelder {
  farbwert* farbe_standard;
  farbwert* farbe;
  bool* beschriftung_sichtbar;
};
template <class R>
linienfelder linienfelder_von(R& r) {
  return {&r.farbe_standard, &r.farbe, &r.beschriftung_sichtbar};
}

struct liniennamen {
  const char *form, *farbe, *dicke, *beschriftung;
};

struct linienart_zeile {
  const char* titel;
  linienfelder (*felder)(einstellungen_zustand&);
  std::int32_t art;
  liniennamen namen;
  umschaltart wie;
  bool unter_allen;  // among the all-lines submenu's colours and labels
  bool trenner_davor;
  void (*zusatz)(eintrag& untermenue, umgebung_zeiger u);
};

// The default angle first and the angle text last, for angle rays and angle lines.
template <double E::*winkel, TWinkellinienVorgaben E::*satz, bool strahl>
void winkel_zusatz(eintrag& e, umgebung_zeiger u) {
  e.kinder.insert(e.kinder.begin(),
                  standardwinkel(strahl ? "wiswinkel_setzen" : "wigwinkel_setzen", u,
                                 []() -> double& { return einstellungen().*winkel; }, strahl));
  e.kinder.push_back(umschalter("Win&kelangabe anzeigen",
                                strahl ? "wiswinkel_ausgeben" : "wigwinkel_ausgeben",
                                umschaltart::einstellung_aus_marke,
                                []() -> bool& { return (einstellungen().*satz).winkel_sichtbar; }));
}

constexpr auto winkelstrahl_zusatz =
    winkel_zusatz<&E::winkelstrahl_winkel, &E::winkelstrahl_vorgaben, true>;
constexpr auto winkelgerade_zusatz =
    winkel_zusatz<&E::winkelgeraden_winkel, &E::winkelgeraden_vorgaben, false>;

// The two toggle kinds of the label items.
constexpr auto marke_folgt = umschaltart::marke_aus_einstellung;
constexpr auto folgt_marke = umschaltart::einstellung_aus_marke;
// title, record, kind code, item names, label toggle, among all lines, separator before,
// further items
constexpr linienart_zeile linienarten[] = {
    {"&Strecken-Parameter",
     [](E& z) { return linienfelder_von(z.strecken_vorgaben); },
     objektart_strecke,
     {"str_form_setzen", "str_farbe_setzen", "str_dicke_setzen", "str_namen_ausgeben"},
     marke_folgt, true, false, nullptr},
    {"S&trahl-Parameter",
     [](E& z) { return linienfelder_von(z.strahl_vorgaben); },
     objektart_strahl,
     {"stra_form_edit", "stra_farbe_setzen", "stra_dicke_setzen", "stra_namen_ausgeben"},
     marke_folgt, true, false, nullptr},
    {"&Geraden-Parameter",
     [](E& z) { return linienfelder_von(z.geraden_vorgaben); },
     objektart_gerade,
     {"g_form_setzen", "g_farbe_setzen", "g_dicke_setzen", "ge_namen_ausgeben"},
     marke_folgt, true, false, nullptr},
    {"M&ittelsenkrechten-Parameter",
     [](E& z) { return linienfelder_von(z.mittelsenkrechten_vorgaben); },
     objektart_mittelsenkrechte,
     {"ms_form_setzen", "ms_farbe_setzen", "ms_dicke_setzen", "msnamen_ausgeben"},
     marke_folgt, true, false, nullptr},
    {"&Lotstrecken-Parameter",
     [](E& z) { return linienfelder_von(z.lotstrecken_vorgaben); },
     objektart_lotstrecke,
     {"ls_form_setzen", "ls_farbe_setzen", "ls_dicke_setzen", "lstr_namen_ausgeben"},
     marke_folgt, true, false, nullptr},
    {"L&otgeraden-Parameter",
     [](E& z) { return linienfelder_von(z.lotgeraden_vorgaben); },
     objektart_lotgerade,
     {"lg_form_setzen", "lg_farbe_setzen", "lg_dicke_setzen", "lg_namen_ausgeben"},
     marke_folgt, true, false, nullptr},
    {"&Winkelhalbierenden-Parameter (Strahl)",
     [](E& z) { return linienfelder_von(z.winkelhalbierende1_vorgaben); },
     objektart_winkelhalbierende1,
     {"wh1_form_setzen", "wh1_farbe_setzen", "wh1_dicke_setzen", "wh1_namen_anzeigen"},
     marke_folgt, true, false, nullptr},
    {"Winkel&halbierenden-Parameter (Gerade)",
     [](E& z) { return linienfelder_von(z.winkelhalbierende2_vorgaben); },
     objektart_winkelhalbierende2,
     {"wh2_form_setzen", "wh2_farbe_setzen", "wh2_dicke_setzen", "wh2_namen_anzeigen"},
     marke_folgt, true, false, nullptr},
    {"Senkre&chten-Parameter",
     [](E& z) { return linienfelder_von(z.senkrechten_vorgaben); },
     objektart_senkrechte,
     {"sr_form_setzen", "sr_farbe_setzen", "sr_dicke_setzen", "srnamen_ausgeben"},
     folgt_marke, true, false, nullptr},
    {"P&arallelen-Parameter",
     [](E& z) { return linienfelder_von(z.parallelen_vorgaben); },
     objektart_parallele,
     {"Pa_form_setzen", "Pa_farbe_setzen", "Pa_dicke_setzen", "panamen_ausgeben"},
     folgt_marke, true, false, nullptr},
    {"Winkelstrahl-Parameter",
     [](E& z) { return linienfelder_von(z.winkelstrahl_vorgaben); },
     objektart_winkelstrahl,
     {"wis_form_setzen", "wis_farbe_setzen", "wis_dicke_setzen", "wisnamen_ausgeben"},
     folgt_marke, false, false, winkelstrahl_zusatz},
    {"Winkelgeraden-Parameter",
     [](E& z) { return linienfelder_von(z.winkelgeraden_vorgaben); },
     objektart_winkelgerade,
     {"wig_form_setzen", "wig_farbe_setzen", "wig_dicke_setzen", "wignamen_ausgeben"},
     folgt_marke, false, false, winkelgerade_zusatz},
    {"&Kreis-Parameter",
     [](E& z) { return linienfelder_von(z.kreis_vorgaben); },
     objektart_kreis,
     {"kr_form_setzen", "kr_farbe_setzen", "kr_dicke_setzen", "krnamen_ausgeben"},
     folgt_marke, true, true, nullptr},
    {"Kurven-Parameter",
     [](E& z) { return linienfelder_von(z.kurven_vorgaben); },
     objektart_implizite_kurve,
     {nullptr, "ku_farbe_setzen", "ku_dicke_setzen", "kuna_ausgeben"},
     folgt_marke, false, false, nullptr},
};

// A field of the row's record in the current settings state.
template <class T>
std::function<T&()> linienfeld(const linienart_zeile& r, T* linienfelder::*feld) {
  return [f = r.felder, feld]() -> T& { return *(f(einstellungen()).*feld); };
}

eintrag linienart(const linienart_zeile& r, umgebung_zeiger u) {
  const liniennamen& n = r.namen;
  std::vector<eintrag> kinder;
  if (n.form) kinder.push_back(linienstil("&Form", n.form, u, r.art));
  kinder.push_back(farbpaar("F&arbe", n.farbe, u, linienfeld(r, &linienfelder::farbe_standard),
                            linienfeld(r, &linienfelder::farbe)));
  kinder.push_back(linienstil("&Strichbreite", n.dicke, u, r.art));
  kinder.push_back(umschalter("&Beschriftung anzeigen", n.beschriftung, r.wie,
                              linienfeld(r, &linienfelder::beschriftung_sichtbar)));
  eintrag e = untermenue(r.titel, std::move(kinder));
  if (r.zusatz) r.zusatz(e, u);
  return e;
}

#define FELD(pfad) [=]() -> auto& { return (einstellungen().*satz).pfad; }

template <class R>
std::vector<eintrag> rahmen_farben_schrift(R einstellungen_zustand::*satz, std::int32_t art,
                                           const char* p, umgebung_zeiger u, bool winkel) {
  // p: the handlers' prefix, "wi_" or "la_"
  const std::string v = p;
  std::vector<eintrag> k;
  k.push_back(linienstil("Rahmen&form", v + "RahmenformClick", u, art));
  k.push_back(farbpaar("Rahmenf&arbe", v + "RahmenfarbeClick", u, FELD(rahmenfarbe_standard),
                       FELD(rahmenfarbe)));
  k.push_back(linienstil("Rahmen&strichbreite", v + "RahmenstrichbreiteClick", u, art));
  k.push_back(farbpaar("&Hintergrundfarbe", v + "HintergrundfarbeClick", u,
                       FELD(hintergrundfarbe_standard), FELD(hintergrundfarbe)));
  k.push_back(schrift("Schrifth&\xF6he", winkel ? "wi_schrift_hoeheClick" : "la_SchrifthoeheClick",
                      u,
                      {FELD(schriftgroesse), FELD(schriftfarbe), FELD(fett), FELD(kursiv),
                       FELD(unterstrichen)},
                      false));
  k.push_back(farbpaar("Schr&iftfarbe", v + "SchriftfarbeClick", u, FELD(schriftfarbe_standard),
                       FELD(schriftfarbe)));
  return k;
}

#undef FELD

std::vector<eintrag> optionen_eintraege(umgebung_zeiger u) {
  constexpr auto m = umschaltart::marke_aus_einstellung;
  std::vector<eintrag> e;

  for (const punktart_zeile& r : punktarten) e.push_back(punktart(r, u));

  e.push_back(trenner());
  using S = einstellungen_zustand;
  for (const linienart_zeile& r : linienarten) {
    if (r.trenner_davor) e.push_back(trenner());
    e.push_back(linienart(r, u));
  }

  // Text elements.
  e.push_back(trenner());
  {
    const auto satz = &S::textelement_vorgaben;
#define FELD(pfad) [=]() -> auto& { return (einstellungen().*satz).pfad; }
    std::vector<eintrag> k;
    k.push_back(punkt("Rahmen&breite und -h\xF6he", "breite_und_hoehe_setzen", [u](QAction&) {
      TForm13* d = u->textrahmen_dialog ? u->textrahmen_dialog() : nullptr;
      if (!d) return;
      TTextVorgaben& t = einstellungen().textelement_vorgaben;
      d->bezeichnung = "Text";
      d->texte_setzen("Breite und H\xF6he eines zuk\xFCnftigen Textelementes \xE4ndern",
                      "Breite und H\xF6he eines Textelementes",
                      "Wert der Breite eines Textelementes", "Wert der H\xF6he eines Textelementes");
      d->rahmenbreite = t.rahmenbreite;
      d->rahmenhoehe = t.rahmenhoehe;
      d->move(zeiger_platz(*d, 250, 150));
      d->exec();
      // Taken whatever button closed the dialog: "schli&eßen" gives back what went in.
      t.rahmenbreite = d->rahmenbreite;
      t.rahmenhoehe = d->rahmenhoehe;
    }));
    k.push_back(linienstil("Rahmen&form", "Rahmenform_edit", u, objektart_textelement));
    k.push_back(farbpaar("Rahmenf&arbe", "Rahmenfarbe_edit", u, FELD(rahmenfarbe_standard),
                         FELD(rahmenfarbe)));
    k.push_back(linienstil("Rahmen&strichbreite", "Rahmenstrichbreite_edit", u, objektart_textelement));
    k.push_back(farbpaar("&Hintergrundfarbe", "Hintergrundfarbe_edit", u,
                         FELD(hintergrundfarbe_standard), FELD(hintergrundfarbe)));
    k.push_back(schrift("Schrifth&\xF6he", "schrift_hoehe_setzen", u,
                        {FELD(schriftgroesse), FELD(schriftfarbe), FELD(fett), FELD(kursiv),
                         FELD(unterstrichen)},
                        false));
    k.push_back(farbpaar("&Schriftfarbe", "Schriftfarbe_edit", u, FELD(schriftfarbe_standard),
                         FELD(schriftfarbe)));
    k.push_back(umschalter("&Rahmenlinie anzeigen", "text_rl_ausgeben", m, FELD(rahmenlinie_sichtbar)));
    k.push_back(umschalter("&Verbindungslinie anzeigen", "text_vl_ausgeben", m,
                           FELD(verbindungslinie_sichtbar)));
    k.push_back(umschalter("&transparent", "text_trans_ausgeben", m, FELD(transparent)));
    e.push_back(untermenue("Te&xtelement-Parameter", std::move(k)));
#undef FELD
  }
  // Angle and length displays.
  {
    const auto satz = &S::winkelanzeige_vorgaben;
#define FELD(pfad) [=]() -> auto& { return (einstellungen().*satz).pfad; }
    std::vector<eintrag> k;
    k.push_back(rahmenradius("wi_RahmenradiusClick", u, FELD(rahmenradius), true));
    for (eintrag& x : rahmen_farben_schrift(satz, objektart_winkelanzeige, "wi_", u, true)) k.push_back(std::move(x));
    k.push_back(umschalter("&Rahmenlinie anzeigen", "winkel_rl_ausgeben", m, FELD(rahmenlinie_sichtbar)));
    k.push_back(umschalter("&Verbindungslinie anzeigen", "winkel_vl_ausgeben", m,
                           FELD(verbindungslinie_sichtbar)));
    k.push_back(umschalter("&transparent", "winkel_trans_ausgeben", m, FELD(transparent)));
    e.push_back(untermenue("Winkelanzeige-Parameter", std::move(k)));
#undef FELD
  }
  {
    const auto satz = &S::laengenanzeige_vorgaben;
#define FELD(pfad) [=]() -> auto& { return (einstellungen().*satz).pfad; }
    std::vector<eintrag> k;
    k.push_back(rahmenradius("Rahmenradius1Click", u, FELD(rahmenradius), false));
    for (eintrag& x : rahmen_farben_schrift(satz, objektart_laengenanzeige, "la_", u, false)) k.push_back(std::move(x));
    k.push_back(umschalter("&Rahmenlinie anzeigen", "laenge_rl_ausgeben", m, FELD(rahmenlinie_sichtbar)));
    k.push_back(umschalter("&Verbindungslinien anzeigen", "laenge_vl_ausgeben", m,
                           FELD(verbindungslinie_sichtbar)));
    k.push_back(umschalter("&transparent", "laenge_trans_ausgeben", m, FELD(transparent)));
    e.push_back(untermenue("L\xE4ngenanzeige-Parameter", std::move(k)));
#undef FELD
  }

  // All point kinds, all line kinds.
  e.push_back(trenner());
  {
    std::vector<eintrag> k;
    k.push_back(punktstil("&Form", "alle_pform_edit", u, objektart_alle));
    k.push_back(punkt("F&arbe", "allepFarbe1Click", [u](QAction&) {
      // Opens on black whatever the kinds hold.
      const auto c = farb_dialog(0x000000, u->eltern);
      if (!c) return;
      for (const punktart_zeile& r : punktarten) {
        const punktfelder f = r.felder(einstellungen());
        *f.farbe_standard = *c;
        *f.farbe = *c;
      }
    }));
    // Sets the flag in all point kinds and their items' check marks.
    auto alle = [u](bool* punktfelder::*feld, const char* punktnamen::*name, bool wert) {
      return [u, feld, name, wert](QAction&) {
        for (const punktart_zeile& r : punktarten) {
          *(r.felder(einstellungen()).*feld) = wert;
          if (u->menuepunkt)
            if (QAction* a = u->menuepunkt(r.namen.*name)) a->setChecked(wert);
        }
      };
    };
    constexpr auto ko = &punktfelder::koordinaten_sichtbar;
    constexpr auto hi = &punktfelder::hilfslinien_sichtbar;
    constexpr auto na = &punktfelder::beschriftung_sichtbar;
    k.push_back(punkt("&Koordinaten ausgeben", "alle_pkoord_setzen",
                      alle(ko, &punktnamen::koordinaten, true)));
    k.push_back(punkt("K&oordinaten nicht ausgeben", "alle_nicht_pkoord_setzen",
                      alle(ko, &punktnamen::koordinaten, false)));
    k.push_back(punkt("&Hilfslinien darstellen", "alle_phili_setzen",
                      alle(hi, &punktnamen::hilfslinien, true)));
    k.push_back(punkt("H&ilfslinien nicht darstellen", "alle_nicht_phili_setzen",
                      alle(hi, &punktnamen::hilfslinien, false)));
    k.push_back(punkt("&Beschriftung anzeigen", "alle_pnamen_setzen",
                      alle(na, &punktnamen::beschriftung, true)));
    k.push_back(punkt("B&eschriftung nicht anzeigen", "alle_nicht_pnamen_setzen",
                      alle(na, &punktnamen::beschriftung, false)));
    e.push_back(untermenue("Parameter-&Vorgabe f\xFCr alle Punktobjekte", std::move(k)));
  }
  {
    // The kinds whose colours and labels "all lines" sets: not angle rays, angle lines and
    // curves.
    std::vector<eintrag> k;
    k.push_back(linienstil("&Form", "alle_sform_setzen", u, objektart_alle));
    k.push_back(punkt("F&arbe", "alle_sfarbe_setzen", [u](QAction&) {
      const auto c = farb_dialog(0x000000, u->eltern);
      if (!c) return;
      for (const linienart_zeile& r : linienarten) {
        if (!r.unter_allen) continue;
        const linienfelder f = r.felder(einstellungen());
        *f.farbe_standard = *c;
        *f.farbe = *c;
      }
    }));
    // The per-kind items keep their marks.
    auto namen = [](bool wert) {
      return [wert](QAction&) {
        for (const linienart_zeile& r : linienarten)
          if (r.unter_allen) *r.felder(einstellungen()).beschriftung_sichtbar = wert;
      };
    };
    k.push_back(punkt("&Beschriftung anzeigen", "alle_snamen_setzen", namen(true)));
    k.push_back(punkt("Beschriftung nicht anzeigen", "alle_nicht_snamen_setzen", namen(false)));
    e.push_back(untermenue("Parameter-Vo&rgabe f\xFCr alle Linienobjekte", std::move(k)));
  }

  e.push_back(schrift("Param&eter-Vorgabe f\xFCr Beschriftung", "std_schrift_setzen", u,
                      {[]() -> std::int32_t& { return einstellungen().beschriftung_schriftgroesse; },
                       []() -> farbwert& { return einstellungen().beschriftung_schriftfarbe; },
                       []() -> bool& { return einstellungen().beschriftung_fett; },
                       []() -> bool& { return einstellungen().beschriftung_kursiv; },
                       []() -> bool& { return einstellungen().beschriftung_unterstrichen; }},
                      true));
  e.push_back(trenner());
  e.push_back(umschalter("Punktbeschriftung in &der Form A, B, C, ...",
                         "punkt_buchstaben_beschriftung", m,
                         []() -> bool& { return einstellungen().punktbuchstaben; }));
  e.push_back(einzelfarbe("&Blinkfarbe", "Blinkfarbe1", u,
                          []() -> farbwert& { return einstellungen().blinkfarbe; }));
  e.push_back(einzelfarbe("Fokusfarbe", "Fokusfarbe1", u,
                          []() -> farbwert& { return einstellungen().fokusfarbe; }));
  e.push_back(trenner());
  e.push_back(punkt("Druckgr\xF6\xDF" "e w\xE4hlen", "druck_groesse", [u](QAction&) {
    if (u->druck_groesse) u->druck_groesse();
  }));
  e.push_back(punkt("Druckereinstellungen", "drucker_einstellungen", {}));
  e.push_back(trenner());
  e.push_back(punkt("Standardgr\xF6\xDF" "e f\xFCr Hauptfenster", "Standard_groesse", [u](QAction&) {
    if (u->standard_groesse) u->standard_groesse();
  }));
  return e;
}

// --- Building the menu ---------------------------------------------------------------------

// Takes every action out of `menue` (separators made by the menu are deleted) and returns
// the others by object name, so that they can be put back in order.
std::vector<QAction*> leeren(QMenu& menue) {
  std::vector<QAction*> alte;
  for (QAction* a : menue.actions()) {
    menue.removeAction(a);
    if (a->isSeparator() && a->parent() == &menue)
      delete a;
    else
      alte.push_back(a);
  }
  return alte;
}

void aufbauen(QMenu& menue, std::vector<eintrag>& eintraege, const optionen_umgebung& u) {
  std::vector<QAction*> alte = leeren(menue);
  auto vorhanden = [&](const std::string& name, const std::string& titel) -> QAction* {
    for (auto it = alte.begin(); it != alte.end(); ++it) {
      QAction* a = *it;
      const bool passt = name.empty() ? (a->menu() && a->menu()->title() == aus_1252(titel))
                                      : a->objectName() == QString::fromStdString(name);
      if (passt) {
        alte.erase(it);
        return a;
      }
    }
    if (!name.empty() && u.menuepunkt) {
      if (QAction* a = u.menuepunkt(name)) {
        // Made elsewhere: it moves here.
        for (QObject* o : a->associatedObjects())
          if (auto* m = qobject_cast<QMenu*>(o)) m->removeAction(a);
        return a;
      }
    }
    return nullptr;
  };

  for (eintrag& e : eintraege) {
    switch (e.was) {
      case eintrag::art::trenner:
        menue.addSeparator();
        break;
      case eintrag::art::untermenue: {
        QAction* a = vorhanden({}, e.caption);
        QMenu* sub = a ? a->menu() : new QMenu(aus_1252(e.caption), &menue);
        menue.addMenu(sub);
        aufbauen(*sub, e.kinder, u);
        break;
      }
      case eintrag::art::punkt: {
        QAction* a = vorhanden(e.name, e.caption);
        if (!a) {
          a = new QAction(aus_1252(e.caption), &menue);
          a->setObjectName(QString::fromStdString(e.name));
        }
        a->setCheckable(e.pruefbar || a->isCheckable());
        menue.addAction(a);
        if (e.handler) {
          auto h = std::move(e.handler);
          QObject::connect(a, &QAction::triggered, a, [a, h] { h(*a); });
        }
        break;
      }
    }
  }
  // Whatever else was there stays, at the end (unless it has moved into a submenu).
  for (QAction* a : alte)
    if (a->associatedObjects().isEmpty()) menue.addAction(a);
}

}  // namespace

QPoint zeiger_platz(int breite, int hoehe) {
  const QPoint p = zeiger_position();
  int links = 0, oben = 0;
  fenstergroesse_begrenzen(breite, hoehe, p.x() + 30, p.y(), links, oben);
  return {links, oben};
}

QPoint zeiger_platz(const QWidget& fenster, int breite, int hoehe) {
  const QSize rahmen = fenster.frameGeometry().size();
  return zeiger_platz(std::max(breite, rahmen.width()), std::max(hoehe, rahmen.height()));
}

void optionen_anlegen(QMenu& menue, optionen_umgebung umgebung) {
  auto u = std::make_shared<const optionen_umgebung>(std::move(umgebung));
  std::vector<eintrag> e = optionen_eintraege(u);
  aufbauen(menue, e, *u);
}

// --- One object -----------------------------------------------------------------------------

namespace {

// The modal run near the pointer; a modeless showing is closed first.
void modal_zeigen(QDialog& d) {
  if (d.isVisible()) d.close();
  d.move(zeiger_platz(d, 200, 150));
  d.exec();
}

}  // namespace

void punktstil_fuer_objekt(TForm3& dialog, std::int32_t art, std::int32_t stil,
                           const std::function<bool()>& noch_gewaehlt,
                           const std::function<void(std::int32_t)>& geben) {
  einstellungen_zustand& z = einstellungen();
  const auto ziele = punktstil_ziele(z, art);
  if (ziele.size() != 1) return;
  const punktstil_ziel ziel = ziele.front();
  const std::int32_t art_vorher = z.dialog_objektart;
  z.dialog_objektart = art;
  *ziel.stil_gemerkt = *ziel.stil;
  const bool autofarbe_gemerkt = *ziel.autofarbe;
  *ziel.stil = stil;
  modal_zeigen(dialog);
  if (!noch_gewaehlt || noch_gewaehlt()) geben(*ziel.stil);
  *ziel.stil = *ziel.stil_gemerkt;
  *ziel.autofarbe = autofarbe_gemerkt;
  z.dialog_objektart = art_vorher;
}

void linienstil_fuer_objekt(TForm8& dialog, std::int32_t art, std::int32_t stil,
                            std::int32_t breite, const std::function<bool()>& noch_gewaehlt,
                            const std::function<void(std::int32_t, std::int32_t)>& geben) {
  einstellungen_zustand& z = einstellungen();
  const auto ziele = linienstil_ziele(z, art);
  if (ziele.size() != 1) return;
  const linienstil_ziel ziel = ziele.front();
  const std::int32_t art_vorher = z.dialog_objektart;
  z.dialog_objektart = art;
  // Curves keep no form of their own; it is kept here so that the record ends as it was.
  const std::int32_t stil_gemerkt = *ziel.stil;
  if (ziel.stil_gemerkt) *ziel.stil_gemerkt = *ziel.stil;
  *ziel.breite_gemerkt = *ziel.breite;
  *ziel.stil = stil;
  *ziel.breite = breite;
  modal_zeigen(dialog);
  if (!noch_gewaehlt || noch_gewaehlt()) geben(*ziel.stil, *ziel.breite);
  *ziel.stil = ziel.stil_gemerkt ? *ziel.stil_gemerkt : stil_gemerkt;
  *ziel.breite = *ziel.breite_gemerkt;
  z.dialog_objektart = art_vorher;
}

}  // namespace zirko
