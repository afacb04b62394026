/*
 * Builds the "&Optionen" menu from declarative entries and runs the style dialogs for a single
 * object. `optionen_anlegen` sorts the families' rows by rank, `optionen_eintraege` turns them
 * into a tree of `eintrag` records, and `aufbauen` puts that tree into the `QMenu`, reusing
 * actions that already exist by object name or submenu title. It also returns the toggles with
 * their settings so their check marks can be set when the menu is first shown. The handlers
 * capture one shared `optionen_umgebung`, and every one of them reads and writes the global
 * `einstellungen()`. `punktstil_fuer_objekt` and `linienstil_fuer_objekt` lend a dialog the
 * settings record and restore it after the modal run.
 */
#include "geometry/mainwindow/anschluss/optionen.h"

#include "geometry/dialogs/linienstil_dialog.h"
#include "geometry/dialogs/punktstil_dialog.h"
#include "geometry/dialogs/stil_codes.h"
#include "geometry/dialogs/stil_ziele.h"
#include "geometry/einstellungen/einstellungen.h"
#include "geometry/files/programm_helfer.h"
#include "geometry/mainwindow/anschluss/optionen_zeilen.h"
#include "platform/gui/dialog_antworten.h"
#include "platform/gui/form_aktivierung.h"
#include "platform/gui/qt_hilfen.h"
#include "platform/kern/text_1252.h"

#include <QAction>
#include <QMenu>

#include <algorithm>
#include <cassert>
#include <memory>
#include <string>
#include <vector>

namespace zirko {

namespace optionen {

// A separator carries no caption, name, handler or setting.
eintrag trenner() { return {eintrag::art::trenner, {}, {}, {}, false, {}, {}}; }

// A plain item; an empty handler leaves the action unconnected here, so other code can connect it.
eintrag punkt(std::string caption, std::string name, std::function<void(QAction&)> h) {
  return {eintrag::art::punkt, std::move(caption), std::move(name), std::move(h), false, {}, {}};
}

// A submenu is found again by its caption alone, because it has no object name.
eintrag untermenue(std::string caption, std::vector<eintrag> kinder) {
  return {eintrag::art::untermenue, std::move(caption), {}, {}, false, {}, std::move(kinder)};
}

// A checkable item bound to a settings flag; `feld` is called on each trigger, so it always
// reaches the current settings record.
eintrag umschalter(std::string caption, std::string name, umschaltart wie, schalter feld) {
  eintrag e = punkt(std::move(caption), std::move(name), [wie, feld](QAction& a) {
    bool& wert = feld(einstellungen());
    // This mode ignores the state Qt already gave the action: it flips the setting and copies the
    // result into the mark.
    if (wie == umschaltart::marke_aus_einstellung) {
      wert = !wert;
      a.setChecked(wert);
    } else {
      // Here the mark leads: the triggered action has already changed its check state, and the
      // setting follows it.
      wert = a.isChecked();
    }
  });
  // `einstellung` is kept so that `marken_sammeln` can report this toggle and its mark can be set
  // from the settings.
  e.pruefbar = true;
  e.einstellung = std::move(feld);
  return e;
}

namespace {

// Points a style dialog at object kind `art` through the shared setting `dialog_objektart`, places
// it near the pointer and shows it. A dialog that is already visible is told to show again so it
// rereads the kind.
template <class D>
void stil_zeigen(D* d, std::int32_t art) {
  if (!d) return;
  einstellungen().dialog_objektart = art;
  d->move(zeiger_platz(*d, 200, 150));
  if (d->isVisible()) d->erneut_zeigen();
  fenster_nach_vorn(d);
}

}  // namespace

// Does nothing when the environment gives no point style dialog; `linienstil` below does the same
// for lines.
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

// The colour dialog opens on the default colour; a choice sets both the default and the current
// colour, and a cancel changes neither.
eintrag farbpaar(std::string caption, std::string name, umgebung_zeiger u, farbe standard,
                 farbe aktuell) {
  return punkt(std::move(caption), std::move(name), [u, standard, aktuell](QAction&) {
    einstellungen_zustand& z = einstellungen();
    if (const auto c = farb_dialog(standard(z), u->eltern)) {
      standard(z) = *c;
      aktuell(z) = *c;
    }
  });
}

// As `farbpaar`, but for a single colour field.
eintrag einzelfarbe(std::string caption, std::string name, umgebung_zeiger u, farbe feld) {
  return punkt(std::move(caption), std::move(name), [u, feld](QAction&) {
    einstellungen_zustand& z = einstellungen();
    if (const auto c = farb_dialog(feld(z), u->eltern)) feld(z) = *c;
  });
}

// Ends a running construction action before the font dialog opens, then offers the five fields
// read through `f` as the starting choice.
eintrag schrift(std::string caption, std::string name, umgebung_zeiger u, schriftfelder f,
                bool neu_zeichnen) {
  return punkt(std::move(caption), std::move(name), [u, f, neu_zeichnen](QAction&) {
    if (u->aktion_beenden) u->aktion_beenden();
    einstellungen_zustand& z = einstellungen();
    schrift_angaben vorgabe;
    vorgabe.groesse = f.groesse(z);
    vorgabe.farbe = f.farbe_(z);
    vorgabe.fett = f.fett(z);
    vorgabe.kursiv = f.kursiv(z);
    vorgabe.unterstrichen = f.unterstrichen(z);
    const auto wahl = schrift_dialog(vorgabe, u->eltern);
    // A cancelled dialog leaves all five fields as they were.
    if (!wahl) return;
    f.groesse(z) = wahl->groesse;
    f.farbe_(z) = wahl->farbe;
    f.fett(z) = wahl->fett;
    f.kursiv(z) = wahl->kursiv;
    f.unterstrichen(z) = wahl->unterstrichen;
    // Only entries built with `neu_zeichnen` redraw, and only when the environment provides a
    // redraw hook.
    if (neu_zeichnen && u->neuzeichnen) u->neuzeichnen();
  });
}

}  // namespace optionen

namespace {

using namespace optionen;

// --- The kinds' submenus -----------------------------------------------------------------------

// The rows of all families, each group by rising rank.
struct alle_zeilen {
  // The rows are pointers into the families' spans, so the families must outlive this collection.
  std::vector<const punktart_zeile*> punkte;
  std::vector<const linienart_zeile*> linien;
  std::vector<const untermenue_zeile*> weitere;
};

// Adds a family's rows of one group in rank order.
template <class Z>
void aufnehmen(std::span<const Z> neue, std::vector<const Z*>& zeilen, std::vector<int>& raenge) {
  for (const Z& z : neue) {
    zeilen.push_back(&z);
    raenge.push_back(z.rang);
  }
  // The whole vector is re-sorted after each family, so rows from different families interleave by
  // rank.
  std::ranges::sort(zeilen, {}, &Z::rang);
}

// Ranks are checked across all three groups together, so a point row and a line row may not share
// a rank either; ranks 3, 5, 5 stop the assert.
alle_zeilen sammeln(std::span<const familie> familien) {
  alle_zeilen a;
  std::vector<int> raenge;
  for (const familie& f : familien) {
    aufnehmen(f.punkte, a.punkte, raenge);
    aufnehmen(f.linien, a.linien, raenge);
    aufnehmen(f.weitere, a.weitere, raenge);
  }
  std::ranges::sort(raenge);
  assert(std::ranges::adjacent_find(raenge) == raenge.end());  // every rank once
  return a;
}

// A field of the row's record.
template <class F, class T>
feld<T> zeilenfeld(F (*felder)(einstellungen_zustand&), T* F::*f) {
  // Turns a row's accessor (settings → record of pointers) and a member pointer into an accessor
  // for one field. The record is fetched anew on every call.
  return [felder, f](einstellungen_zustand& z) -> T& { return *(felder(z).*f); };
}

// The point kind's submenu; its three toggles always let the mark lead (`marke_folgt`), and the
// row's `zusatz` may change the finished entry.
eintrag punktart(const punktart_zeile& r, umgebung_zeiger u) {
  const punktnamen& n = r.namen;
  eintrag e = untermenue(
      r.titel,
      {punktstil("&Form", n.form, u, r.art),
       farbpaar("F&arbe", n.farbe, u, zeilenfeld(r.felder, &punktfelder::farbe_standard),
                zeilenfeld(r.felder, &punktfelder::farbe)),
       umschalter("&Koordinaten ausgeben", n.koordinaten, marke_folgt,
                  zeilenfeld(r.felder, &punktfelder::koordinaten_sichtbar)),
       umschalter("&Hilfslinien darstellen", n.hilfslinien, marke_folgt,
                  zeilenfeld(r.felder, &punktfelder::hilfslinien_sichtbar)),
       umschalter("&Beschriftung anzeigen", n.beschriftung, marke_folgt,
                  zeilenfeld(r.felder, &punktfelder::beschriftung_sichtbar))});
  if (r.zusatz) r.zusatz(e, u);
  return e;
}

eintrag linienart(const linienart_zeile& r, umgebung_zeiger u) {
  const liniennamen& n = r.namen;
  std::vector<eintrag> kinder;
  // A line kind without a form name gets no "&Form" item; its colour, width and label items are
  // always there.
  if (n.form) kinder.push_back(linienstil("&Form", n.form, u, r.art));
  kinder.push_back(farbpaar("F&arbe", n.farbe, u, zeilenfeld(r.felder, &linienfelder::farbe_standard),
                            zeilenfeld(r.felder, &linienfelder::farbe)));
  // The width item opens the same line style dialog as the form item, for the same kind.
  kinder.push_back(linienstil("&Strichbreite", n.dicke, u, r.art));
  kinder.push_back(umschalter("&Beschriftung anzeigen", n.beschriftung, r.wie,
                              zeilenfeld(r.felder, &linienfelder::beschriftung_sichtbar)));
  eintrag e = untermenue(r.titel, std::move(kinder));
  if (r.zusatz) r.zusatz(e, u);
  return e;
}

// --- The whole menu ----------------------------------------------------------------------------

std::vector<eintrag> optionen_eintraege(const alle_zeilen& arten, umgebung_zeiger u) {
  // The order of the pushes is the order of the menu, top to bottom.
  std::vector<eintrag> e;

  for (const punktart_zeile* r : arten.punkte) e.push_back(punktart(*r, u));
  e.push_back(trenner());
  for (const linienart_zeile* r : arten.linien) {
    // Line kinds can start a new block of their own.
    if (r->trenner_davor) e.push_back(trenner());
    e.push_back(linienart(*r, u));
  }
  e.push_back(trenner());
  // The further rows build their submenus themselves from the shared environment.
  for (const untermenue_zeile* r : arten.weitere) e.push_back(r->untermenue(u));

  // All point kinds, all line kinds.
  e.push_back(trenner());
  {
    std::vector<eintrag> k;
    k.push_back(punktstil("&Form", "alle_pform_edit", u, objektart_alle));
    // The row list is copied into the handler, so it stays valid after `arten` is gone.
    k.push_back(punkt("F&arbe", "allepFarbe1Click", [u, punkte = arten.punkte](QAction&) {
      // Opens on black whatever the kinds hold.
      const auto c = farb_dialog(0x000000, u->eltern);
      if (!c) return;
      for (const punktart_zeile* r : punkte) {
        const punktfelder f = r->felder(einstellungen());
        *f.farbe_standard = *c;
        *f.farbe = *c;
      }
    }));
    // Sets the flag in all point kinds and their items' check marks.
    auto alle = [u, punkte = arten.punkte](bool* punktfelder::*feld,
                                             const char* punktnamen::*name, bool wert) {
      // Each of the six items below gets its own copy of this handler, fixed to one flag and one
      // value.
      return [u, punkte, feld, name, wert](QAction&) {
        for (const punktart_zeile* r : punkte) {
          *(r->felder(einstellungen()).*feld) = wert;
          // The per-kind toggles are looked up by name at trigger time; a kind whose item is not
          // found keeps its old mark.
          if (u->menuepunkt)
            if (QAction* a = u->menuepunkt(r->namen.*name)) a->setChecked(wert);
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
    // The line kinds whose rows put them among all lines.
    std::vector<linienfelder (*)(einstellungen_zustand&)> unter_allen;
    // Only rows flagged `unter_allen` are reached by the items of this submenu; the form item goes
    // to `objektart_alle`.
    for (const linienart_zeile* r : arten.linien)
      if (r->unter_allen) unter_allen.push_back(r->felder);
    std::vector<eintrag> k;
    k.push_back(linienstil("&Form", "alle_sform_setzen", u, objektart_alle));
    k.push_back(punkt("F&arbe", "alle_sfarbe_setzen", [u, unter_allen](QAction&) {
      const auto c = farb_dialog(0x000000, u->eltern);
      if (!c) return;
      for (const auto felder : unter_allen) {
        const linienfelder f = felder(einstellungen());
        *f.farbe_standard = *c;
        *f.farbe = *c;
      }
    }));
    // The per-kind items keep their marks.
    auto namen = [unter_allen](bool wert) {
      return [unter_allen, wert](QAction&) {
        for (const auto felder : unter_allen) *felder(einstellungen()).beschriftung_sichtbar = wert;
      };
    };
    k.push_back(punkt("&Beschriftung anzeigen", "alle_snamen_setzen", namen(true)));
    k.push_back(punkt("Beschriftung nicht anzeigen", "alle_nicht_snamen_setzen", namen(false)));
    e.push_back(untermenue("Parameter-Vo&rgabe f\xFCr alle Linienobjekte", std::move(k)));
  }

  using Z = einstellungen_zustand;
  // The label font redraws the drawing after a change, because the fields are passed with
  // `neu_zeichnen` set.
  e.push_back(schrift("Param&eter-Vorgabe f\xFCr Beschriftung", "std_schrift_setzen", u,
                      {[](Z& z) -> std::int32_t& { return z.beschriftung_schriftgroesse; },
                       [](Z& z) -> farbwert& { return z.beschriftung_schriftfarbe; },
                       [](Z& z) -> bool& { return z.beschriftung_fett; },
                       [](Z& z) -> bool& { return z.beschriftung_kursiv; },
                       [](Z& z) -> bool& { return z.beschriftung_unterstrichen; }},
                      true));
  e.push_back(trenner());
  e.push_back(umschalter("Punktbeschriftung in &der Form A, B, C, ...",
                         "punkt_buchstaben_beschriftung", marke_folgt,
                         [](Z& z) -> bool& { return z.punktbuchstaben; }));
  e.push_back(einzelfarbe("&Blinkfarbe", "Blinkfarbe1", u,
                          [](Z& z) -> farbwert& { return z.blinkfarbe; }));
  e.push_back(einzelfarbe("Fokusfarbe", "Fokusfarbe1", u,
                          [](Z& z) -> farbwert& { return z.fokusfarbe; }));
  e.push_back(trenner());
  e.push_back(punkt("Druckgr\xF6\xDF" "e w\xE4hlen", "druck_groesse", [u](QAction&) {
    if (u->druck_groesse) u->druck_groesse();
  }));
  // No handler here: the print commands connect this item by its name.
  e.push_back(punkt("Druckereinstellungen", "drucker_einstellungen", {}));
  e.push_back(trenner());
  e.push_back(punkt("Standardgr\xF6\xDF" "e f\xFCr Hauptfenster", "Standard_groesse", [u](QAction&) {
    if (u->standard_groesse) u->standard_groesse();
  }));
  return e;
}

// The toggles among the entries, with their submenu's caption, for the marks at the first
// show.
void marken_sammeln(const std::vector<eintrag>& eintraege, const std::string& untermenue,
                    std::vector<optionen_marke>& marken) {
  // A toggle directly in the top menu gets an empty submenu caption; nested ones get the caption
  // of their nearest submenu, e.g. a point kind's title for "&Koordinaten ausgeben".
  for (const eintrag& e : eintraege) {
    if (e.was == eintrag::art::untermenue)
      marken_sammeln(e.kinder, e.caption, marken);
    else if (e.was == eintrag::art::punkt && e.einstellung)
      marken.push_back({e.name, untermenue, e.caption, e.einstellung});
  }
}

// --- Building the menu ---------------------------------------------------------------------

// Takes every action out of `menue` (separators made by the menu are deleted) and returns
// the others by object name, so that they can be put back in order.
std::vector<QAction*> leeren(QMenu& menue) {
  std::vector<QAction*> alte;
  for (QAction* a : menue.actions()) {
    menue.removeAction(a);
    // Only separators owned by this menu are deleted. Actions owned elsewhere are handed back, so
    // that `aufbauen` can reuse them.
    if (a->isSeparator() && a->parent() == &menue)
      delete a;
    else
      alte.push_back(a);
  }
  return alte;
}

// Fills `menue` in the entries' order; `eintraege` is changed on the way, because the handlers are
// moved out of it.
void aufbauen(QMenu& menue, std::vector<eintrag>& eintraege, const optionen_umgebung& u) {
  std::vector<QAction*> alte = leeren(menue);
  auto vorhanden = [&](const std::string& name, const std::string& titel) -> QAction* {
    for (auto it = alte.begin(); it != alte.end(); ++it) {
      QAction* a = *it;
      // With an empty name the lookup matches a submenu by its title; otherwise it matches an
      // action by object name. A match is taken out of `alte`, so each old action is used at most
      // once.
      const bool passt = name.empty() ? (a->menu() && a->menu()->title() == aus_1252(titel))
                                      : a->objectName() == QString::fromStdString(name);
      if (passt) {
        alte.erase(it);
        return a;
      }
    }
    // An item not found in this menu may exist in some other menu; it is taken out of every menu
    // it sits in before it is placed here.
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

  // Submenus are built depth first, each with its own list of leftovers.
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
        // A reused action keeps its checkability even when the entry is not a toggle.
        a->setCheckable(e.pruefbar || a->isCheckable());
        menue.addAction(a);
        if (e.handler) {
          // The handler is connected with the action as context, so the connection ends when the
          // action is deleted.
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

// The environment is moved into a shared pointer, so the handlers share one copy that outlives
// this call.
std::vector<optionen_marke> optionen_anlegen(QMenu& menue,
                                             std::span<const optionen::familie> familien,
                                             optionen_umgebung umgebung) {
  // Every handler built below holds `u`, which keeps the environment alive as long as a handler
  // exists.
  auto u = std::make_shared<const optionen_umgebung>(std::move(umgebung));
  std::vector<eintrag> e = optionen_eintraege(sammeln(familien), u);
  std::vector<optionen_marke> marken;
  marken_sammeln(e, {}, marken);
  aufbauen(menue, e, *u);
  return marken;
}

// --- One object -----------------------------------------------------------------------------

namespace {

// The modal run near the pointer; a modeless showing is closed first.
void modal_zeigen(QDialog& d) {
  // Closing first keeps the dialog from running modally while it is also shown as a modeless
  // window.
  if (d.isVisible()) d.close();
  d.move(zeiger_platz(d, 200, 150));
  d.exec();
}

}  // namespace

// Lets the point style dialog edit one object's style: the object's style is put into the
// settings, and the result is handed to `geben`.
void punktstil_fuer_objekt(TForm3& dialog, std::int32_t art, std::int32_t stil,
                           const std::function<bool()>& noch_gewaehlt,
                           const std::function<void(std::int32_t)>& geben) {
  einstellungen_zustand& z = einstellungen();
  const auto ziele = punktstil_ziele(z, art);
  // Only a kind that maps to exactly one settings target is edited; any other count does nothing.
  if (ziele.size() != 1) return;
  const punktstil_ziel ziel = ziele.front();
  const std::int32_t art_vorher = z.dialog_objektart;
  // The saved style, the auto-colour flag and the dialog kind are put back after the run, so the
  // settings end as they began.
  z.dialog_objektart = art;
  *ziel.stil_gemerkt = *ziel.stil;
  const bool autofarbe_gemerkt = *ziel.autofarbe;
  *ziel.stil = stil;
  modal_zeigen(dialog);
  // Without a `noch_gewaehlt` check the result is always passed on; with one, only while it still
  // returns true after the modal run.
  if (!noch_gewaehlt || noch_gewaehlt()) geben(*ziel.stil);
  *ziel.stil = *ziel.stil_gemerkt;
  *ziel.autofarbe = autofarbe_gemerkt;
  z.dialog_objektart = art_vorher;
}

// The same lending for lines, with the width lent and restored alongside the style.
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
  // A target without its own saved-style field gets its style back from the local copy made above.
  if (ziel.stil_gemerkt) *ziel.stil_gemerkt = *ziel.stil;
  *ziel.breite_gemerkt = *ziel.breite;
  *ziel.stil = stil;
  *ziel.breite = breite;
  modal_zeigen(dialog);
  // `geben` receives the style and width as the dialog left them, before they are restored.
  if (!noch_gewaehlt || noch_gewaehlt()) geben(*ziel.stil, *ziel.breite);
  *ziel.stil = ziel.stil_gemerkt ? *ziel.stil_gemerkt : stil_gemerkt;
  *ziel.breite = *ziel.breite_gemerkt;
  z.dialog_objektart = art_vorher;
}

}  // namespace zirko
