/*
 * Binds the options menu to the main window and lets the one-object style commands reach the main
 * window's registered point and line dialogs. optionen_anschliessen fills an optionen_umgebung
 * whose hooks all capture the window by reference, builds the menu from it and hands the returned
 * toggles to the window for their first marks. rm_punktstil and rm_linienstil look up the single
 * main window and its dialog by class name, return quietly when either is missing, and otherwise
 * run the shared one-object protocol and then redraw.
 */
#include "geometry/dialogs/linienstil_dialog.h"
#include "geometry/dialogs/punktstil_dialog.h"
#include "geometry/dialogs/textrahmen_dialog.h"
#include "geometry/dialogs/wert_dialog.h"
#include "geometry/mainwindow/anschluss/oeffnen.h"
#include "geometry/mainwindow/anschluss/optionen.h"
#include "geometry/mainwindow/fenster/hauptfenster.h"

namespace zirko {

void optionen_anschliessen(TForm1& form, std::span<const optionen::familie> familien) {
  // Without an options menu nothing is built, no toggles are stored and the print-size caption is
  // not set either.
  if (!form.optionen_menu) return;
  optionen_umgebung u;
  u.eltern = &form;
  // Ends the construction action only if one is running.
  u.aktion_beenden = [&form] {
    if (zeichenaktion_aktiv()) form.ende();
  };
  u.neuzeichnen = [&form] { form.neuzeichnen(); };
  // Each dialog hook looks the window up by class name at every call; dynamic_cast yields null
  // when the name is unregistered or holds another type, and then the command that asked gets no
  // dialog.
  u.punktstil_dialog = [&form] { return dynamic_cast<TForm3*>(form.fenster("TForm3")); };
  u.linienstil_dialog = [&form] { return dynamic_cast<TForm8*>(form.fenster("TForm8")); };
  u.wert_dialog = [&form] { return dynamic_cast<TForm12*>(form.fenster("TForm12")); };
  u.textrahmen_dialog = [&form] { return dynamic_cast<TForm13*>(form.fenster("TForm13")); };
  u.druck_groesse = [&form] { druck_groesse_setzen(form); };
  u.standard_groesse = [&form] { Standard_groesseClick(form); };
  u.menuepunkt = [&form](std::string_view name) { return form.menuepunkt(name); };
  // The environment is moved into the menu; the toggles it returns, each with its setting, are
  // stored so their check marks are set at the window's first show.
  form.optionen_marken_eintragen(optionen_anlegen(*form.optionen_menu, familien, std::move(u)));
  druck_groesse_caption_setzen(form);
}

void rm_punktstil(std::int32_t art, std::int32_t stil, const std::function<bool()>& noch_gewaehlt,
                  const std::function<void(std::int32_t)>& geben) {
  TForm1* form = TForm1::instanz();
  if (!form) return;
  // Null if no TForm3 is registered or the registered window is of another type; then neither the
  // dialog nor the redraw runs.
  auto* d = dynamic_cast<TForm3*>(form->fenster("TForm3"));
  if (!d) return;
  punktstil_fuer_objekt(*d, art, stil, noch_gewaehlt, geben);
  // The redraw comes after the protocol, which does not redraw itself.
  form->neuzeichnen();
}

void rm_linienstil(std::int32_t art, std::int32_t stil, std::int32_t breite,
                   const std::function<bool()>& noch_gewaehlt,
                   const std::function<void(std::int32_t, std::int32_t)>& geben) {
  TForm1* form = TForm1::instanz();
  if (!form) return;
  auto* d = dynamic_cast<TForm8*>(form->fenster("TForm8"));
  if (!d) return;
  linienstil_fuer_objekt(*d, art, stil, breite, noch_gewaehlt, geben);
  form->neuzeichnen();
}

}  // namespace zirko
