// The tool state of the main window: ending a tool, the idle status, the three-stage
// "Programmende", and clearing the scene.
#include <QAbstractButton>
#include <QAction>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

#include "common/kern/hinweis.h"
#include "geometry/einstellungen/einstellungen.h"
#include "geometry/mainwindow/fenster/hauptfenster.h"
#include "geometry/mainwindow/fenster/layout.h"
#include "geometry/objects/konstruktion.h"
#include "platform/gui/cursor_tabelle.h"
#include "platform/gui/sanduhr.h"

namespace zirko {

namespace {

// Puts a button up: a checkable button is unchecked as well as released, so a toggle button does
// not stay down. A null button is ignored, so callers can pass what werkzeugknopf gives without
// checking it.
void hoch(QAbstractButton* k) {
  if (!k) return;
  if (k->isCheckable()) k->setChecked(false);
  k->setDown(false);
}

}  // namespace

// Ends at most one running action and returns true only when nothing was ended here and hatch mode
// is off. While binding mode is on, the tool table is not looked at.
bool TForm1::zeichenaktion_abbrechen() {
  einstellungen_zustand& e = einstellungen();
  cursor_zuruecksetzen();
  hor_scrollBar->setEnabled(true);
  vert_scrollBar->setEnabled(true);
  bool getroffen = false;
  if (e.binden_modus) {
    hoch(knopf19);
    e.binden_modus = false;
    getroffen = true;
  } else {
    for (const werkzeug_angaben& a : werkzeuge()) {
      // The image-section tool is skipped; prog_ende ends that mode itself before calling here.
      if (a.art == werkzeug::bildausschnitt) continue;
      bool& flag = werkzeug_flag(a.art, e);
      if (!flag) continue;
      hoch(knopf19);
      if (!a.schliesst_beim_ende.empty()) {
        if (QWidget* t = fenster(a.schliesst_beim_ende); t && t->isVisible()) t->close();
      }
      hoch(werkzeugknopf(a.art));
      flag = false;
      // For zuruecknehmen, a begun object is undone, and a second time when zweites_halbes reports
      // true. For vergessen, it is only forgotten. Any other halb value leaves
      // konstruktion_begonnen as it is.
      if (a.halb == halbes_objekt::vergessen) {
        e.konstruktion_begonnen = false;
      } else if (a.halb == halbes_objekt::zuruecknehmen && e.konstruktion_begonnen) {
        rueckgaengig();
        if (a.zweites_halbes && a.zweites_halbes()) rueckgaengig();
        e.konstruktion_begonnen = false;
      }
      getroffen = true;
      break;
    }
  }
  // Only the first active tool in table order was ended. Hatch mode counts as running although
  // nothing here ends it.
  const bool nichts_aktiv = !getroffen && !e.schraffur_modus;
  ok_anzeige();
  return nichts_aktiv;
}

void TForm1::ok_anzeige() {
  punkt_Timer->stop();
  einstellungen().eingabehinweis.clear();
  fuss->text_setzen(0, " Status: ok");
  fuss->text_setzen(1, "");
  cursor_zuruecksetzen();
  PaintBox->setCursor(cursor_tabelle::cursor(24));
}

// Only the first 80 characters are shown, after one space; a shorter text is kept whole.
void TForm1::fuss_anzeige(std::string_view text) {
  fuss->text_setzen(0, " " + std::string(text.substr(0, 80)));
}

// prog_ende runs with programmende_erlaubt off, so it ends the tool and resets the selection but
// never closes windows or asks to quit.
void TForm1::ende() {
  einstellungen_zustand& e = einstellungen();
  e.programmende_erlaubt = false;
  prog_ende();
  e.programmende_erlaubt = true;
  hoch(abbruch_knopf);
}

// Each call goes one stage further. A running action is ended; with none running, the visible
// windows of programmende_fenster are closed; with none of them open, the user is asked whether to
// quit. An image-section mode is ended first, and the call returns at once.
void TForm1::prog_ende() {
  einstellungen_zustand& e = einstellungen();
  hauptfenster_zustand& z = hauptzustand();
  e.eingabehinweis.clear();
  if (e.bildausschnitt_modus) {
    hoch(werkzeugknopf(werkzeug::bildausschnitt));
    hoch(knopf19);
    e.bildausschnitt_modus = false;
    ok_anzeige();
    if (e.konstruktion_begonnen) {
      e.konstruktion_begonnen = false;
      // Presenting the unchanged bitmap takes the half-drawn frame off the screen.
      bild_verkleinern();
    }
    hor_scrollBar->setEnabled(true);
    vert_scrollBar->setEnabled(true);
    return;
  }
  const bool nichts_aktiv = zeichenaktion_abbrechen();

  gewaehlter_punkt_stil_zurueck(z);
  auswahl_zuruecksetzen(z);
  gewaehlte_punkte_zuruecksetzen(z);
  neuzeichnen();

  // The selection reset above happens on every call. The later stages need both that nothing was
  // running and that the call did not come through ende.
  if (!nichts_aktiv || !e.programmende_erlaubt) return;

  bool geschlossen = false;
  for (std::string_view klasse : programmende_fenster()) {
    QWidget* w = fenster(klasse);
    if (w && w->isVisible()) {
      w->close();
      geschlossen = true;
    }
  }
  // Closing any window ends this call, so the quit question needs a further call with all of them
  // closed.
  if (geschlossen) {
    hoch(knopf19);
    return;
  }
  const int antwort = hinweis_zeigen(2, "", "Wollen Sie die Arbeit mit dem Programm",
                                     "Zanvo Geometrie beenden?", "Programmende Zanvo Geometrie",
                                     2, 1, false);
  if (antwort == hinweis_ja) {
    schliessen_erlaubt_ = true;
    close();
  } else {
    hoch(knopf19);
    setEnabled(true);
  }
}

// A window is refreshed only when it is registered with both a window and a refresh function and
// is visible.
void TForm1::listenfenster_aktualisieren() {
  for (std::string_view klasse : listenfenster()) {
    auto it = fenster_.find(klasse);
    if (it == fenster_.end() || !it->second.fenster || !it->second.aktualisieren) continue;
    if (it->second.fenster->isVisible()) it->second.aktualisieren();
  }
}

void TForm1::listen_loeschen() { konstruktion().listen_leeren(); }

void TForm1::loeschen() {
  const int antwort =
      hinweis_zeigen(2, "", "Soll die gesamte Zeichenfl\xE4" "che tats\xE4" "chlich",
                     "gel\xF6scht werden?", "Zeichenfl\xE4" "che l\xF6schen", 3, 2, false);
  // Any answer other than hinweis_ja leaves the drawing untouched. warten_bitte lives until
  // loeschfolge returns.
  if (antwort != hinweis_ja) return;
  sanduhr warten_bitte;
  loeschfolge();
}

void TForm1::loesch_knopfMouseDown(Qt::MouseButton knopf) {
  if (knopf == Qt::RightButton) loeschfolge();
}

// The running action is ended, possibly undoing a half-made object, before the lists are emptied.
// The list windows are refreshed last, after the lists, colours and undo state have been reset. A
// right click on the delete button comes here without the question.
void TForm1::loeschfolge() {
  einstellungen_zustand& e = einstellungen();
  e.werkzeug_wiederholen = false;
  gewaehlte_punkte_zuruecksetzen();
  hoch(knopf19);
  zeichenaktion_abbrechen();

  bitmap_loeschen(0);
  bild_verkleinern();

  cursor_zuruecksetzen();
  hoch(loesch_knopf);
  listen_loeschen();
  e.programmende_erlaubt = true;

  objektfarben_zuruecksetzen(e);
  e.schraffur1_farbe = e.schraffur1_farbe_standard;
  e.schraffur2_farbe = e.schraffur2_farbe_standard;
  e.schraffur_farbe = e.schraffur_farbe_standard;

  rueckgaengig_freigeben(false);
  listenfenster_aktualisieren();
}

}  // namespace zirko
