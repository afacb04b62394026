// The patterns the context commands share: redraw, dialog places, colour, line style,
// list windows and the one-value dialog.
#include <QWidget>


#include "common/kern/zahlformat.h"
#include "common/kern/zahltexte.h"
#include "geometry/dialogs/linienstil_dialog.h"
#include "geometry/dialogs/punktstil_dialog.h"
#include "geometry/dialogs/wert_dialog.h"
#include "geometry/einstellungen/einstellungen.h"
#include "geometry/files/programm_helfer.h"
#include "geometry/mainwindow/anschluss/optionen.h"
#include "geometry/mainwindow/kontextmenue/kontextmenue.h"
#include "geometry/mainwindow/kontextmenue/kontextmenue_intern.h"
#include "platform/gui/dialog_antworten.h"
#include "platform/gui/fenster_einpassen.h"
#include "platform/gui/form_aktivierung.h"
#include "platform/gui/qt_hilfen.h"

namespace zirko {

namespace {
std::function<void()>& neuzeichnen_ersatz() {
  static std::function<void()> f;
  return f;
}
}  // namespace

void kontextbefehle_neuzeichnen_einsetzen(std::function<void()> neuzeichnen) {
  neuzeichnen_ersatz() = std::move(neuzeichnen);
}

namespace kontext {

void neu_zeichnen() {
  if (neuzeichnen_ersatz()) {
    neuzeichnen_ersatz()();
    return;
  }
  if (TForm1* f = fenster()) f->neuzeichnen();
}

QPoint platz_angepasst(int breite, int hoehe) { return zeiger_platz(breite, hoehe); }

void modal_zeigen(QDialog& d, QPoint platz) {
  if (d.isVisible()) d.close();
  // The place was fitted for an assumed size; a dialog that is larger than that (its texts
  // widen it) is kept on the screen with its own size as well, so its buttons can be
  // reached: with the frame it will get, title bar included, where it was never shown.
  const QSize rahmen = aeussere_geometrie(d).size();
  int links = platz.x(), oben = platz.y();
  fenstergroesse_begrenzen(rahmen.width(), rahmen.height(), platz.x(), platz.y(), links, oben);
  d.move(links, oben);
  d.exec();
}

std::optional<std::uint32_t> farbe_waehlen(std::uint32_t farbe) {
  return farb_dialog(farbe, fenster());
}

void punktstil_bearbeiten(std::int32_t art, std::int32_t stil, std::function<bool()> noch_da,
                          std::function<void(std::int32_t)> geben) {
  TForm3* d = dialog<TForm3>("TForm3");
  if (!d) return;
  punktstil_fuer_objekt(*d, art, stil, noch_da, geben);
  neu_zeichnen();
}

void linienstil_bearbeiten(std::int32_t art, std::int32_t stil, std::int32_t breite,
                           std::function<bool()> noch_da,
                           std::function<void(std::int32_t, std::int32_t)> geben) {
  TForm8* d = dialog<TForm8>("TForm8");
  if (!d) return;
  linienstil_fuer_objekt(*d, art, stil, breite, noch_da, geben);
  neu_zeichnen();
}

void liste_zeigen(const char* klasse, bool auch_mit_werkzeug) {
  if (!auch_mit_werkzeug && zeichenaktion_aktiv()) return;
  TForm1* f = fenster();
  QWidget* w = f ? f->fenster(klasse) : nullptr;
  fenster_nach_vorn(w);
}

void listen_auffrischen() {
  if (TForm1* f = fenster()) f->listenfenster_aktualisieren();
}

std::optional<long double> wert_abfragen(const std::string& wert, const std::string& fenster_hinweis,
                                         const std::string& rahmen_text,
                                         const std::string& rahmen_hinweis,
                                         const std::string& label_text,
                                         const std::string& feld_hinweis, QPoint platz) {
  TForm12* d = dialog<TForm12>("TForm12");
  if (!d) return std::nullopt;
  d->wert = wert.substr(0, 25);
  d->texte_setzen(fenster_hinweis, rahmen_text, rahmen_hinweis, label_text, feld_hinweis);
  modal_zeigen(*d, platz);
  long double v = 0;
  if (!zahl_umwandeln(d->wert, v)) return std::nullopt;
  return v;
}

std::string zahl_text(double wert) { return zahltext_grob(fix(wert, 1, 3)); }

}  // namespace kontext

}  // namespace zirko
