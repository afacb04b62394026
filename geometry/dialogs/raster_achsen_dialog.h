#pragma once
// The grid and axes window `TForm11` ("Raster- und Achseneinstellungen"): the visible
// world window, the grid spacing per axis, grid style and visibility, axes, tick labels,
// grid and background colour and the standard values of these settings. It zooms by
// fixed and free factors and derives one axis from the other for an equal scale. A
// non-modal tool window that stays on top; `raster_knopf` of the main window opens and
// closes it and is down while it is the active window.
//
// The window works on the settings state directly. A take-over stores each entry that
// passes its own test; a redraw follows only when one of the 13 edited settings changed.
// The arithmetic lives in raster_rechnung.h.
#include <QDialog>
#include <QSize>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "geometry/dialogs/raster_rechnung.h"
#include "geometry/einstellungen/einstellungen.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QToolButton;
class form_aktivierung;
class modern_knopf;
class dialog_verhalten;
class tasten_vorschau;

namespace zirko {

// What the window asks of the main window. Every hook may stay empty (then nothing
// happens; without `schirm_groesse` the picture ratio is 0).
struct raster_fenster_wirt {
  std::function<void(bool unten)> knopf_zeigen;  // `raster_knopf` down or up
  std::function<void()> neuzeichnen;
  std::function<QSize()> schirm_groesse;  // the drawing surface's screen size, at the show
  std::function<void()> hilfe;        // F1: the main window's help command
  std::function<void()> verschoben;   // the window was moved (its offset row)
};

class TForm11 : public QDialog {
  Q_OBJECT

 public:
  explicit TForm11(QWidget* eltern = nullptr, raster_fenster_wirt wirt = {});
  ~TForm11() override;

  void wirt_setzen(raster_fenster_wirt wirt) { wirt_ = std::move(wirt); }

  // --- Handlers (Qt events call them; tests may call them directly) ---------------------
  // Show: picture ratio, screen size, the "Automatik" hint, range mode, zoom factor "100".
  void FormShow();
  // Activation: button down, a new backup, every field from the settings state.
  void aktiv();
  // Deactivation and close: button up.
  void inaktiv();
  void schliessen();

  void von_bis_modus();
  void zoomfaktor_modus();
  // Clicks into the groups "x-Achse"/"y-Achse" and "variabler Zoom".
  void von_bis_eingeben();
  void zoom_faktor_eingeben();

  // "&U": the take-over; "O&K": the take-over, then close; "&E": close.
  void ueber_knopfClick();
  void ok_knopfClick();
  void abbruch();

  // Fixed zoom: "&K" all by 2, "&G" all by 0.5, and the one-axis buttons; "&S" standards.
  void zoom_2();
  void zoom_1();
  void zoom_2_x();
  void zoom_1_x();
  void zoom_2_y();
  void zoom_1_y();
  void std_koord();

  // "&x-Achse", "&y-Achse": one axis from the other.
  void x_knopfClick();
  void y_knopfClick();

  // The standard setters; none changes a current setting or redraws.
  void x_std_setzen();
  void y_std_setzen();
  void xrasterstd_knopfClick();
  void yrasterstd_knopfClick();
  void artstd_knopfClick();
  void schriftstd_knopfClick();
  void rasterartstd_knopfClick();

  // "&R", "&H": grid and background colour, stored at once, without a redraw.
  void rfarbe_setzen();
  void hfarbe_setzen();

  // --- State, for the main window and tests -----------------------------------------------
  bool zoom_modus() const { return zoom_modus_; }
  double bildverhaeltnis() const { return bildverhaeltnis_; }
  const raster_werte& werte_sicherung() const { return werte_sicherung_; }
  form_aktivierung& aktivierung() const { return *aktivierung_; }

  // --- Components ---------------------------------------------------------------------------
  QGroupBox* x_gruppe = nullptr;  // "x-Achse"
  QGroupBox* y_gruppe = nullptr;  // "y-Achse"
  QGroupBox* beschriftung_gruppe = nullptr;  // "Achsenbeschriftung"
  QGroupBox* rasterabstand_gruppe = nullptr;  // "Rasterabstand"
  QGroupBox* raster_gruppe = nullptr;  // "Raster"
  QGroupBox* automatik_gruppe = nullptr;  // "Automatik"
  QGroupBox* achsen_gruppe = nullptr;  // "Achsen"
  QGroupBox* zoom_gruppe = nullptr;  // "variabler Zoom"
  QLineEdit* xu = nullptr;
  QLineEdit* xo = nullptr;
  QLineEdit* yu = nullptr;
  QLineEdit* yo = nullptr;
  QLineEdit* horraster = nullptr;
  QLineEdit* vertraster = nullptr;
  QSpinBox* achsenart = nullptr;
  QSpinBox* schriftgroesse = nullptr;
  QSpinBox* rasterform = nullptr;
  QRadioButton* rasterein = nullptr;
  QRadioButton* rasteraus = nullptr;
  QRadioButton* achsenein = nullptr;
  QRadioButton* achsenaus = nullptr;
  QLineEdit* s_zoom_faktor = nullptr;
  modern_knopf* zoom_2_knopf = nullptr;  // "&K"
  modern_knopf* zoom_1_knopf = nullptr;  // "&G"
  QToolButton* x_zoom_2_knopf = nullptr;
  QToolButton* x_zoom_1_knopf = nullptr;
  QToolButton* y_zoom_2_knopf = nullptr;
  QToolButton* y_zoom_1_knopf = nullptr;
  modern_knopf* std_knopf = nullptr;  // "&S"
  QToolButton* std_x_knopf = nullptr;
  QToolButton* std_y_knopf = nullptr;
  QToolButton* xrasterstd_knopf = nullptr;
  QToolButton* yrasterstd_knopf = nullptr;
  QToolButton* artstd_knopf = nullptr;
  QToolButton* schriftstd_knopf = nullptr;
  QToolButton* rasterartstd_knopf = nullptr;
  modern_knopf* x_knopf = nullptr;  // "&x-Achse"
  modern_knopf* y_knopf = nullptr;  // "&y-Achse"
  modern_knopf* rfarbe_knopf = nullptr;  // "&R"
  modern_knopf* hfarbe_knopf = nullptr;  // "&H"
  modern_knopf* abbruch_knopf = nullptr;  // "&E"
  modern_knopf* ueber_knopf = nullptr;  // "&U"
  modern_knopf* ok_knopf = nullptr;  // "O&K"

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void anlegen();
  bool tasten(QKeyEvent& taste);
  // The window's messages: the window is left for the message and activated again after
  // it, as for any other window (`inaktiv`, then `aktiv`).
  int meldung(int symbol, const std::string& zeile_2, const std::string& zeile_3,
              const std::string& caption, bool klang);
  void werte_merken();
  void werte_zuruecksetzen();
  void felder_fuellen();
  void zahl_zeigen(QLineEdit* feld, double v);
  // Reads a field as a number; a text that does not parse is replaced by `ersatz`.
  double feld_lesen(QLineEdit* feld, const char* ersatz);
  struct gelesen {
    double xu, xo, yu, yo, rx, ry;
  };
  gelesen eingaben_lesen();
  raster_eingaben eingaben() const;
  void zoomfaktor_anwenden();
  void zoom_fest(bool x, bool y, double faktor);
  void neu_zeichnen();

  raster_fenster_wirt wirt_;
  form_aktivierung* aktivierung_ = nullptr;
  dialog_verhalten* verhalten_ = nullptr;
  tasten_vorschau* tasten_ = nullptr;  // Enter and Esc, before the common keys
  raster_werte werte_sicherung_;
  bool zoom_modus_ = false;
  double bildverhaeltnis_ = 0;
};

}  // namespace zirko
