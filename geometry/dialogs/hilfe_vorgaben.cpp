#include "geometry/dialogs/hilfe_vorgaben.h"

#include "geometry/mainwindow/hauptfenster.h"
#include "geometry/mainwindow/hauptfenster_zustand.h"

namespace zirko {

common::hilfe_vorgaben hilfe_vorgaben(std::function<std::string()> programmordner,
                                      std::function<void()> bewegt) {
  common::hilfe_vorgaben v;
  v.dateiname = hilfe_dateiname;
  v.ordner = std::move(programmordner);
  v.pfad_anzeigen = false;
  v.bei_bewegung = std::move(bewegt);
  return v;
}

void hilfe_fenster_anlegen(TForm1& hauptfenster) {
  auto* f = new TForm90(
      &hauptfenster, hilfe_vorgaben([] { return hauptzustand().programmordner; },
                                    [] {
                                      TForm1* h = TForm1::instanz();
                                      QWidget* hilfe = h ? h->fenster("TForm90") : nullptr;
                                      if (hilfe)
                                        dialog_versatz_speichern(dialog_zeile("TForm90"), *hilfe);
                                    }));
  hauptfenster.fenster_eintragen("TForm90", f);
}

}  // namespace zirko
