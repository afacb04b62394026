/*
 * Creates the three tool windows at start-up and ties each one's host hooks to the main window.
 * Each creator allocates its dialog with the main window as parent, fills a host record whose
 * callbacks capture the form by reference, hands it over with wirt_setzen, registers the dialog
 * under its class name and only then makes its button. The helpers in the anonymous namespace
 * serve all three: a check-mark setter that ignores unknown item names, a help call that does
 * nothing without a help command, and the offset saver that looks up the dialog's row once.
 */
#include "geometry/mainwindow/anschluss/werkzeugfenster_anschluss.h"

#include <QAction>

#include <string>
#include <string_view>

#include "geometry/dialogs/implizite_kurve_dialog.h"
#include "geometry/dialogs/raster_achsen_dialog.h"
#include "geometry/dialogs/xy_punkt_dialog.h"
#include "geometry/mainwindow/fenster/hauptfenster.h"
#include "geometry/mainwindow/fenster/werkzeugfenster.h"
#include "geometry/mainwindow/zeichnung/zeichenflaeche.h"

namespace zirko {

namespace {

// A name without a made item is ignored, so the dialogs may name items the window does not have.
void menue_haken(TForm1& form, std::string_view name, bool an) {
  if (QAction* a = form.menuepunkt(name)) a->setChecked(an);
}

void hilfe(TForm1& form) {
  if (form.hilfe_befehl) form.hilfe_befehl();
}

// The dialog's row of the offset store, written whenever it moves.
std::function<void()> versatz(const QWidget* d, std::string_view klasse) {
  // The row is looked up once, when the hook is made, not at each move.
  const int zeile = dialog_zeile(klasse);
  return [d, zeile] {
    // A negative row means the class has no place in the offset store; the moves of such a dialog
    // are not saved.
    if (zeile >= 0) dialog_versatz_speichern(zeile, *d);
  };
}

}  // namespace

void xy_punkt_fenster_erzeugen(TForm1& form) {
  auto* d = new TForm2(&form);
  xy_punkt_wirt w;
  w.knopf_zeigen = [&form](bool unten) { fensterknopf_zeigen(form, "punkt_xy_knopf", unten); };
  w.menue_haken = [&form](std::string_view name, bool an) { menue_haken(form, name, an); };
  // Triggers the main window's point-form item as if it had been chosen from the menu, so the
  // dialog runs the same command; without that item nothing happens.
  w.punktform_edit = [&form] {
    if (QAction* a = form.menuepunkt("punktform_edit")) a->trigger();
  };
  w.hilfe = [&form] { hilfe(form); };
  w.verschoben = versatz(d, "TForm2");
  w.rueck_knopf_ein = [&form] { form.rueckgaengig_freigeben(true); };
  w.bild_verkleinern = [] { bild_verkleinern(); };
  d->wirt_setzen(std::move(w));
  form.fenster_eintragen("TForm2", d);
  fensterknopf_anlegen(form, "punkt_xy_knopf");
}

void kurven_fenster_erzeugen(TForm1& form) {
  auto* d = new TForm33(&form);
  kurven_wirt w;
  w.knopf_zeigen = [&form](bool unten) { fensterknopf_zeigen(form, "kurven_knopf", unten); };
  w.menue_haken = [&form](std::string_view name, bool an) { menue_haken(form, name, an); };
  // The dialog shows its status before a computation that holds the event loop.
  w.fuss_anzeige = [&form](std::string_view text) {
    form.fuss_anzeige(text);
    // Paints the status bar at once, since the event loop that would paint it later is held by the
    // coming computation.
    if (form.fuss) form.fuss->sofort_malen(0);
  };
  w.ok_anzeige = [&form] { form.ok_anzeige(); };
  w.neuzeichnen = [&form] { form.neuzeichnen(); };
  w.hilfe = [&form] { hilfe(form); };
  w.verschoben = versatz(d, "TForm33");
  w.rueck_knopf_ein = [&form] { form.rueckgaengig_freigeben(true); };
  d->wirt_setzen(std::move(w));
  form.fenster_eintragen("TForm33", d);
  fensterknopf_anlegen(form, "kurven_knopf");
}

void raster_fenster_erzeugen(TForm1& form) {
  auto* d = new TForm11(&form);
  raster_fenster_wirt w;
  w.knopf_zeigen = [&form](bool unten) { fensterknopf_zeigen(form, "raster_knopf", unten); };
  w.neuzeichnen = [&form] { form.neuzeichnen(); };
  // Reads the drawing area's screen size at each call, so the dialog gets the current size and not
  // the size at creation.
  w.schirm_groesse = [] {
    const zeichenflaeche_zustand& f = zeichenflaeche();
    return QSize(f.schirm_breite, f.schirm_hoehe);
  };
  w.hilfe = [&form] { hilfe(form); };
  w.verschoben = versatz(d, "TForm11");
  d->wirt_setzen(std::move(w));
  form.fenster_eintragen("TForm11", d);
  fensterknopf_anlegen(form, "raster_knopf");
}

}  // namespace zirko
