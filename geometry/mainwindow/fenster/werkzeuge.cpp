#include "geometry/mainwindow/fenster/werkzeuge.h"

#include <QAction>
#include <QMenu>
#include <QScrollBar>
#include <QToolButton>

#include <string>
#include <vector>

#include "geometry/mainwindow/fenster/hauptfenster.h"
#include "geometry/mainwindow/zeichnung/zeichenflaeche.h"
#include "geometry/mainwindow/zeiger/konstruktion.h"
#include "geometry/mainwindow/zeiger/maus.h"
#include "platform/gui/dialog_tasten.h"
#include "platform/gui/knopf_maustaste.h"
#include "platform/kern/text_1252.h"

static void werkzeug_symbole_laden() { Q_INIT_RESOURCE(werkzeuge); }

namespace zirko {

namespace {

using g = werkzeuggruppe;

// The buttons in the column's order: the tools' rows that have one, by rank. Built once;
// `werkzeugknopf_zu` hands out pointers into it.
std::vector<werkzeugknopf> knoepfe_bauen() {
  std::vector<werkzeugknopf> t;
  for (const schritte::werkzeugzeile* z :
       schritte::nach_rang(schritte::werkzeugzeilen(), &schritte::werkzeugzeile::knopf))
    t.push_back({z->angaben.art, z->knopf.gruppe, z->knopf.klick, z->angaben.knopf,
                 z->knopf.hinweis, z->knopf.modustext, z->knopf.erster_hinweis,
                 z->knopf.rechte_taste});
  return t;
}

const std::vector<werkzeugknopf>& tabelle() {
  static const std::vector<werkzeugknopf> t = knoepfe_bauen();
  return t;
}

// The one item of "&Zeichnen" that belongs to no tool's row: it presses the button of the
// coordinates dialog. It comes first; the tools' items follow by rank.
constexpr std::string_view punkt_xy_name = "Punkt1";
constexpr std::string_view punkt_xy_titel = "P&unkt (x/y)";
constexpr std::string_view punkt_xy_knopf = "punkt_xy_knopf";

// Switching on: any running action ends, the mode text, the prompt, the flag, the button.
// A point waiting to be bound to a line ends too, as the cancel button ends it: the tool
// shows its own prompt, so its next press must be the tool's.
void einschalten(TForm1& form, const werkzeugknopf& w) {
  einstellungen_zustand& e = einstellungen();
  if (zeichenaktion_aktiv(e) || e.binden_modus) form.ende();
  form.fuss_anzeige(w.modustext);
  e.eingabehinweis = std::string(w.erster_hinweis);
  if (form.fuss) form.fuss->text_setzen(1, e.eingabehinweis);
  werkzeug_flag(w.art, e) = true;
  werkzeugknopf_setzen(form, w.art, true);
  // A first end left waiting by a refused line belongs to the tool's last use.
  mauszustand().wartender_punkt1.clear();
  mauszustand().wartende_linienart = -1;
}

void ausschalten(TForm1& form, const werkzeugknopf& w) {
  einstellungen_zustand& e = einstellungen();
  switch (w.gruppe) {
    case g::punkt:
      bild_verkleinern();
      form.ok_anzeige();
      werkzeug_flag(w.art, e) = false;
      werkzeugknopf_setzen(form, w.art, false);
      break;
    case g::linie:
      werkzeug_flag(w.art, e) = false;
      form.ok_anzeige();
      werkzeugknopf_setzen(form, w.art, false);
      if (e.konstruktion_begonnen) {
        // A rubber line may still be on the screen.
        e.konstruktion_begonnen = false;
        bild_verkleinern();
      }
      if (form.hor_scrollBar) form.hor_scrollBar->setEnabled(true);
      if (form.vert_scrollBar) form.vert_scrollBar->setEnabled(true);
      e.eingabehinweis.clear();
      break;
    case g::andere:
      // A tool is running, so this only ends it (taking a half-built object back).
      form.prog_ende();
      break;
  }
  e.werkzeug_wiederholen = false;
}

}  // namespace

std::span<const werkzeugknopf> werkzeugknoepfe() { return tabelle(); }

const werkzeugknopf* werkzeugknopf_zu(werkzeug w) {
  for (const werkzeugknopf& k : tabelle())
    if (k.art == w) return &k;
  return nullptr;
}

void werkzeugknopf_setzen(TForm1& form, werkzeug w, bool runter) {
  if (runter) {
    for (const werkzeugknopf& k : tabelle())
      if (k.art != w)
        if (QAbstractButton* b = form.werkzeugknopf(k.art)) b->setChecked(false);
    if (form.knopf19) form.knopf19->setChecked(false);
    if (form.abbruch_knopf) form.abbruch_knopf->setChecked(false);
  }
  if (QAbstractButton* b = form.werkzeugknopf(w)) b->setChecked(runter);
}

void werkzeug_klick(TForm1& form, werkzeug w) {
  const werkzeugknopf* k = werkzeugknopf_zu(w);
  if (!k) return;
  if (werkzeug_flag(w))
    ausschalten(form, *k);
  else
    einschalten(form, *k);
}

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
  for (const werkzeugknopf& k : tabelle()) {
    const std::string name(k.knopf);
    QToolButton* b = form.werkzeugleistenknopf(
        name, k.hinweis, QStringLiteral(":/werkzeuge/%1.png").arg(QString::fromLatin1(name.c_str())));
    b->setCheckable(true);
    const werkzeug art = k.art;
    // The click sets the button's state itself; the toggle Qt made is overruled there.
    QObject::connect(b, &QAbstractButton::clicked, &form, [&form, art] { werkzeug_klick(form, art); });
    new knopf_maustaste(b, [&form, art](Qt::MouseButton t) { werkzeug_maustaste(form, art, t); });
  }

  QMenu* menue = form.zeichnen_menu;
  if (!menue) return;
  auto eintrag = [&](std::string_view name, std::string_view titel) {
    QAction* a = form.menuepunkt(name);
    if (!a) {
      a = menue->addAction(aus_1252(titel));
      a->setObjectName(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    }
    return a;
  };
  // An item that presses its button visibly, as a left click: the repeat mode ends.
  auto druecken = [&](std::string_view name, std::string_view titel, std::string_view knopf) {
    QObject::connect(eintrag(name, titel), &QAction::triggered, &form,
                     [&form, knopf = std::string(knopf)] {
                       einstellungen().werkzeug_wiederholen = false;
                       knopf_druecken(form.knopf(knopf), 200);
                     });
  };
  druecken(punkt_xy_name, punkt_xy_titel, punkt_xy_knopf);

  for (const schritte::werkzeugzeile* z :
       schritte::nach_rang(schritte::werkzeugzeilen(), &schritte::werkzeugzeile::zeichnen)) {
    if (!z->zeichnen.direkt) {
      druecken(z->zeichnen.name, z->zeichnen.titel, z->angaben.knopf);
      continue;
    }
    // The item calls its tool directly, without a press and without touching the repeat
    // mode.
    const werkzeug art = z->angaben.art;
    QObject::connect(eintrag(z->zeichnen.name, z->zeichnen.titel), &QAction::triggered, &form,
                     [&form, art] { werkzeug_klick(form, art); });
  }
}

}  // namespace zirko
