/*
 * Creates the construction tools' buttons and "&Zeichnen" items from constant tables and switches
 * the tools on and off. `werkzeugknoepfe_anlegen` makes one checkable button per `tabelle` row,
 * wiring its click to `werkzeug_klick` and its mouse press to `werkzeug_maustaste`; menu items
 * either press a button visibly through `knopf_druecken` or call `werkzeug_klick` directly.
 * `werkzeug_klick` finds the row and, from the tool's flag in the settings, runs `einschalten` or
 * `ausschalten`. `werkzeugknopf_setzen` keeps the group's checked states in step with those flags.
 * The settings from `einstellungen()` and the pointer state from `mauszustand()` are the shared
 * state.
 */
#include "geometry/mainwindow/fenster/werkzeuge.h"

#include <QAction>
#include <QMenu>
#include <QScrollBar>
#include <QToolButton>

#include <array>

#include "geometry/mainwindow/fenster/hauptfenster.h"
#include "geometry/mainwindow/zeichnung/zeichenflaeche.h"
#include "geometry/mainwindow/zeiger/maus.h"
#include "platform/gui/dialog_tasten.h"
#include "platform/gui/knopf_maustaste.h"
#include "platform/kern/text_1252.h"

// Q_INIT_RESOURCE cannot be used inside a namespace, so it sits in a file-scope function; it
// registers the "werkzeuge" resources so that the ":/werkzeuge/<name>.png" icons resolve.
static void werkzeug_symbole_laden() { Q_INIT_RESOURCE(werkzeuge); }

namespace zirko {

namespace {

using g = werkzeuggruppe;

// Rows in the order the buttons are created on the panel. `werkzeugknopf_zu` searches linearly and
// returns the first row of a kind. The last two rows have `rechte_taste` false, so a right press
// on them changes nothing.
constexpr std::array<werkzeugknopf, 20> tabelle = {{
    {werkzeug{listennummer_punkt_liste}, g::punkt, "punkt_darstellen", "punkt_knopf",
     "Punkt setzen", "Modus Punkt zeichnen aktiv", "", true},
    {werkzeug{listennummer_strecken_liste}, g::linie, "strecke_darstellen", "strecken_knopf",
     "Strecke", "Modus Strecke zeichnen aktiv", " 1. Punkt der Strecke festlegen", true},
    {werkzeug{listennummer_strahl_liste}, g::linie, "strahl_darstellen", "strahl_knopf",
     "Strahl durch 2 Punkte", "Modus Strahl zeichnen aktiv", " 1. Punkt des Strahls festlegen",
     true},
    {werkzeug{listennummer_geraden_liste}, g::linie, "gerade_darstellen", "geraden_knopf",
     "Gerade durch 2 Punkte", "Modus Gerade zeichnen aktiv", " 1. Punkt der Geraden festlegen",
     true},
    {werkzeug{listennummer_mittelsenkrechten_liste}, g::andere, "mittelsenkrechte_darstellen",
     "mittelsenk_knopf", "Mittelsenkrechte einer Strecke", "Modus Mittelsenkrechte zeichnen aktiv",
     " 1. Punkt der Mittelsenkrechten festlegen", true},
    {werkzeug{listennummer_mittelpunkt_liste}, g::andere, "mittelpunkt_darstellen",
     "mittelpunkt_knopf", "Mittelpunkt einer Strecke", "Modus Strecken-Mittelpunkt zeichnen aktiv",
     " 1. Punkt der Strecke f\xFCr Mittelpunkt festlegen", true},
    {werkzeug{listennummer_lotstrecken_liste}, g::andere, "lotstrecken_knopfClick",
     "lotstrecken_knopf", "Lotstrecke", "Modus Lotstrecke zeichnen aktiv",
     " Punkt der Lotstrecke festlegen", true},
    {werkzeug{listennummer_lotgeraden_liste}, g::andere, "lotgeraden_knopfClick",
     "lotgeraden_knopf", "Lotgerade", "Modus Lotgerade zeichnen aktiv",
     " Punkt der Lotgeraden festlegen", true},
    {werkzeug{listennummer_schnittpunkt_liste}, g::andere, "schnittpunkt_knopfClick",
     "schnittpunkt_knopf", "Schnittpunkt", "Modus Schnittpunkt darstellen aktiv",
     " 1. Linienobjekt f\xFCr Schnittpunkt festlegen", true},
    {werkzeug{listennummer_winkelhalbierende1_liste}, g::andere, "winkelhalb1_knopfClick",
     "winkelhalb1_knopf", "Winkelhalbierende/Strahl",
     "Modus Winkelhalbierende/Strahl darstellen aktiv",
     " 1. Linienobjekt f\xFCr Winkelhalbierende festlegen", true},
    {werkzeug{listennummer_winkelhalbierende2_liste}, g::andere, "winkelhalb2_knopfClick",
     "winkelhalb2_knopf", "Winkelhalbierende/Gerade",
     "Modus Winkelhalbierende/Gerade darstellen aktiv",
     " 1. Linienobjekt f\xFCr Winkelhalbierende festlegen", true},
    {werkzeug{listennummer_senkrechten_liste}, g::andere, "senkrechte_darstellen",
     "senkrechten_knopf", "Senkrechte", "Modus Senkrechte zeichnen aktiv",
     " Punkt der Senkrechten festlegen", true},
    {werkzeug{listennummer_parallelen_liste}, g::andere, "Parallele_darstellen", "parallelen_knopf",
     "parallele Gerade", "Modus Parallele zeichnen aktiv", " Punkt der Parallelen festlegen", true},
    {werkzeug{listennummer_kreis_liste}, g::andere, "kreis_darstellen", "kreis_knopf",
     "Kreis durch Punkt", "Modus Kreis zeichnen aktiv", " Mittelpunkt des Kreises festlegen", true},
    {werkzeug{listennummer_textelement_liste}, g::andere, "beschriften", "text_knopf",
     "Textelement", "Modus Grafik beschriften aktiv", " Objekt f\xFCr Beschriftung festlegen",
     true},
    {werkzeug{listennummer_winkelanzeige_liste}, g::andere, "winkel_anzeige", "winkel_knopf",
     "Winkelanzeige", "Modus Winkelanzeige plazieren aktiv",
     " 1. Linienobjekt f\xFCr Winkelanzeige w\xE4hlen", true},
    {werkzeug{listennummer_laengenanzeige_liste}, g::andere, "laengen_anzeige", "laengen_knopf",
     "Abstandsanzeige/L\xE4nge", "Modus L\xE4ngenanzeige plazieren aktiv",
     " 1. Punktobjekt f\xFCr L\xE4ngenanzeige w\xE4hlen", true},
    {werkzeug{listennummer_spiegelpunkt_liste}, g::andere, "Spiegelpunkt_setzen", "spiegel_knopf",
     "Punkt-, Achsen- oder Kurvenspiegelung ", "Modus Punkt- oder Achsenspiegelung aktiv",
     " Punktobjekt zur Spiegelung festlegen", true},
    {werkzeug{listennummer_winkelstrahl_liste}, g::andere, "winkelstrahl_darstellen",
     "winkelstrahl_knopf", "Strahl mit festem Winkel", "Modus Winkelstrahl zeichnen aktiv",
     " Punkt des Winkelstrahls festlegen", false},
    {werkzeug{listennummer_winkelgeraden_liste}, g::andere, "winkelgerade_darstellen",
     "winkelgeraden_knopf", "Gerade mit festem Winkel", "Modus Winkelgerade zeichnen aktiv",
     " Punkt der Winkelgerade festlegen", false},
}};

// The items of "&Zeichnen" that press a button.
struct menuezeile {
  const char* name;
  const char* titel;  // Windows-1252
  // Looked up by name through `form.knopf` each time the item fires, not when it is created.
  const char* knopf;
};
// These items reach their tool through the button, so they act exactly like a left click on it.
// "punkt_xy_knopf" is not a row of `tabelle`; it is found like the others, by name, when
// triggered.
constexpr menuezeile druckende_punkte[] = {
    {"Punkt1", "P&unkt (x/y)", "punkt_xy_knopf"},
    {"Punkt2", "&Punkt", "punkt_knopf"},
    {"MIttelpunkt1", "&Mittelpunkt", "mittelpunkt_knopf"},
    {"Schnittpunkt2", "Sch&nittpunkt", "schnittpunkt_knopf"},
    {"Strecke1", "&Strecke", "strecken_knopf"},
    {"Strahl1", "S&trahl", "strahl_knopf"},
    {"Gerade1", "&Gerade", "geraden_knopf"},
    {"Mittelsenkrechte2", "Mittelsenkre&chte", "mittelsenk_knopf"},
    {"Lotstrecke2", "&Lotstrecke", "lotstrecken_knopf"},
    {"Lotgerade2", "Lotgera&de", "lotgeraden_knopf"},
    {"WinkelhalbierendeStrahl1", "&Winkelhalbierende (Strahl)", "winkelhalb1_knopf"},
    {"WinkelhalbierendeGerade2", "Winkel&halbierende (Gerade)", "winkelhalb2_knopf"},
    {"Senkrechte1", "Senk&rechte", "senkrechten_knopf"},
    {"Kreis1", "&Kreis", "kreis_knopf"},
    {"Parallele1", "P&arallele", "parallelen_knopf"},
};

// The items that call their tool directly, without a press and without touching the
// repeat mode.
struct direkte_zeile {
  const char* name;
  const char* titel;
  werkzeug art;
};
// These go straight to `werkzeug_klick`, which toggles: choosing the item of a tool that is
// already on switches it off.
constexpr direkte_zeile direkte_punkte[] = {
    {"Spiegelpunkt1", "Spiegelpunkt", werkzeug{listennummer_spiegelpunkt_liste}},
    {"Textelement1", "Te&xtelement", werkzeug{listennummer_textelement_liste}},
    {"Winkelelement1", "W&inkelelement", werkzeug{listennummer_winkelanzeige_liste}},
    {"Laengenelement1", "L\xE4ngen&element", werkzeug{listennummer_laengenanzeige_liste}},
};

// Switching on: any running action ends, the mode text, the prompt, the flag, the button.
// A point waiting to be bound to a line ends too, as the cancel button ends it: the tool
// shows its own prompt, so its next press must be the tool's.
void einschalten(TForm1& form, const werkzeugknopf& w) {
  einstellungen_zustand& e = einstellungen();
  // Ends the running action only when a drawing action is active or a point waits to be bound;
  // otherwise nothing is cancelled.
  if (zeichenaktion_aktiv(e) || e.binden_modus) form.ende();
  form.fuss_anzeige(w.modustext);
  e.eingabehinweis = std::string(w.erster_hinweis);
  // Status panel 1 shows the first prompt; panel 0 got the mode text just before.
  if (form.fuss) form.fuss->text_setzen(1, e.eingabehinweis);
  // The flag is set before the buttons change, so the tool counts as on by the time
  // `werkzeugknopf_setzen` raises every other button.
  werkzeug_flag(w.art, e) = true;
  werkzeugknopf_setzen(form, w.art, true);
  // A first end left waiting by a refused line belongs to the tool's last use.
  mauszustand().wartender_punkt1.clear();
  mauszustand().wartende_linienart = -1;
}

// How a tool is switched off depends on its group; every path ends by clearing the repeat mode.
void ausschalten(TForm1& form, const werkzeugknopf& w) {
  einstellungen_zustand& e = einstellungen();
  switch (w.gruppe) {
    case g::punkt:
      // A point tool has nothing half-built, so redrawing the picture and the OK display are
      // enough.
      bild_verkleinern();
      form.ok_anzeige();
      werkzeug_flag(w.art, e) = false;
      werkzeugknopf_setzen(form, w.art, false);
      break;
    case g::linie:
      werkzeug_flag(w.art, e) = false;
      form.ok_anzeige();
      werkzeugknopf_setzen(form, w.art, false);
      // Only a construction that has been started can leave a rubber line behind; otherwise no
      // redraw is done.
      if (e.konstruktion_begonnen) {
        // A rubber line may still be on the screen.
        e.konstruktion_begonnen = false;
        bild_verkleinern();
      }
      // The scroll bars are enabled again and the prompt cleared, because a line tool may be
      // switched off in the middle of a construction.
      if (form.hor_scrollBar) form.hor_scrollBar->setEnabled(true);
      if (form.vert_scrollBar) form.vert_scrollBar->setEnabled(true);
      e.eingabehinweis.clear();
      break;
    case g::andere:
      // A tool is running, so this only ends it (taking a half-built object back).
      form.prog_ende();
      break;
  }
  // Because the repeat mode always ends here, the next right press starts it again from scratch.
  e.werkzeug_wiederholen = false;
}

}  // namespace

std::span<const werkzeugknopf> werkzeugknoepfe() { return tabelle; }

const werkzeugknopf* werkzeugknopf_zu(werkzeug w) {
  for (const werkzeugknopf& k : tabelle)
    if (k.art == w) return &k;
  return nullptr;
}

// Pressing one button lifts every other tool button, `knopf19` and `abbruch_knopf`, then checks
// this one; with `runter` false only this button is lifted. Example: setzen(strecke, true) while
// the point button is down leaves the point button up and the line button down.
void werkzeugknopf_setzen(TForm1& form, werkzeug w, bool runter) {
  if (runter) {
    for (const werkzeugknopf& k : tabelle)
      if (k.art != w)
        if (QAbstractButton* b = form.werkzeugknopf(k.art)) b->setChecked(false);
    if (form.knopf19) form.knopf19->setChecked(false);
    if (form.abbruch_knopf) form.abbruch_knopf->setChecked(false);
  }
  if (QAbstractButton* b = form.werkzeugknopf(w)) b->setChecked(runter);
}

void werkzeug_klick(TForm1& form, werkzeug w) {
  const werkzeugknopf* k = werkzeugknopf_zu(w);
  // A tool without a row (see `werkzeugknopf_zu`) is ignored.
  if (!k) return;
  if (werkzeug_flag(w))
    ausschalten(form, *k);
  else
    einschalten(form, *k);
}

// Right press with the tool off: repeat becomes true and `einschalten` leaves it set. Right press
// with the tool on: repeat becomes true, then `ausschalten` clears it and the tool goes off. Left
// press: repeat off, and the click signal that follows does the toggle. Tools whose row has
// `rechte_taste` false are skipped entirely.
void werkzeug_maustaste(TForm1& form, werkzeug w, Qt::MouseButton taste) {
  const werkzeugknopf* k = werkzeugknopf_zu(w);
  if (!k || !k->rechte_taste) return;
  if (taste == Qt::RightButton) {
    einstellungen().werkzeug_wiederholen = true;
    werkzeug_klick(form, w);
  } else {
    einstellungen().werkzeug_wiederholen = false;
  }
}

void werkzeugknoepfe_anlegen(TForm1& form) {
  werkzeug_symbole_laden();
  for (const werkzeugknopf& k : tabelle) {
    const std::string name(k.knopf);
    QToolButton* b = form.werkzeugleistenknopf(
        name, k.hinweis, QStringLiteral(":/werkzeuge/%1.png").arg(QString::fromLatin1(name.c_str())));
    b->setCheckable(true);
    const werkzeug art = k.art;
    // The click sets the button's state itself; the toggle Qt made is overruled there.
    QObject::connect(b, &QAbstractButton::clicked, &form, [&form, art] { werkzeug_klick(form, art); });
    // Sends every mouse press on the button, with the pressed button, to `werkzeug_maustaste`.
    new knopf_maustaste(b, [&form, art](Qt::MouseButton t) { werkzeug_maustaste(form, art, t); });
  }

  QMenu* menue = form.zeichnen_menu;
  // Without the menu the buttons still exist, but no items are connected.
  if (!menue) return;
  // Reuses an item already known to the form under that object name, which then keeps its caption;
  // otherwise it appends one with the Windows-1252 title converted.
  auto eintrag = [&](const char* name, const char* titel) {
    QAction* a = form.menuepunkt(name);
    if (!a) {
      a = menue->addAction(aus_1252(titel));
      a->setObjectName(QString::fromLatin1(name));
    }
    return a;
  };
  for (const menuezeile& z : druckende_punkte) {
    // The button name is copied into a std::string so the lambda owns its own copy.
    const std::string knopf = z.knopf;
    QObject::connect(eintrag(z.name, z.titel), &QAction::triggered, &form, [&form, knopf] {
      // As a left click: the repeat mode ends.
      einstellungen().werkzeug_wiederholen = false;
      // Down, 200 ms, up, then the click, just as a visible left press would be.
      knopf_druecken(form.knopf(knopf), 200);
    });
  }
  for (const direkte_zeile& z : direkte_punkte) {
    const werkzeug art = z.art;
    QObject::connect(eintrag(z.name, z.titel), &QAction::triggered, &form,
                     [&form, art] { werkzeug_klick(form, art); });
  }
}

}  // namespace zirko
