#pragma once
// "Dreieck" (`TForm41`): the three vertices of a triangle typed as terms, its measures
// shown after "&rechnen", the window itself printed with "&D", and the buttons that put
// the triangle and its special lines, points and circles into the drawing
// (geometry/dialogs/dreieck_konstruktion.h). It stays on top of the main window and is
// not modal; "D&reiecksdaten" of the main window opens and closes it.
//
// Activation fills the fields from the settings and remembers the construction colours;
// deactivation reads the fields back (a failed field stores 1, silently) and gives the
// colours back. The window's own message, colour and print dialogs do not count as
// leaving it.
#include <QDialog>

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "geometry/dialogs/dreieck_konstruktion.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class dialog_verhalten;
class form_aktivierung;

namespace zirko {

// What the window asks of the main window. Every hook may stay empty.
struct dreieck_wirt {
  std::function<void()> punktform_edit;  // the point style of new free points
  std::function<void()> verschoben;      // the window was moved (its offset row)
  dreieck_konstruktion_wirt konstruktion;
};

class TForm41 : public QDialog {
  Q_OBJECT

 public:
  explicit TForm41(QWidget* eltern = nullptr, dreieck_wirt wirt = {});
  ~TForm41() override;

  void wirt_setzen(dreieck_wirt wirt) { wirt_ = std::move(wirt); }

  // --- Handlers -----------------------------------------------------------------------------
  // Show: construction buttons off, `alles_zeichnen` cleared, their hints, results empty,
  // focus on `s_p1x`.
  void FormShow();
  void aktiv();
  void inaktiv();
  // The vertices and flags into the settings; true when all six fields were terms (a
  // failed one stores 1).
  bool eingabewerte_uebernehmen();
  // The fields and boxes from the settings.
  void werte_anliefern();
  void ergebnisse_leeren();
  // "&rechnen": false, after the message, when a field was no term (results unchanged).
  bool berechnen();
  // "&D": the window's client area as seen on the screen, on one page.
  void Formdrucken();
  // "&E".
  void ende();
  // "&P".
  void punktform_setzen();
  // "&Z".
  void dreieck_zeichnen();
  // All ten construction buttons on or off.
  void zeichnen_knoepfe(bool an);
  // A construction button pressed with `taste`: left runs it; right asks for the kind's
  // colour; middle runs the circles, centroid and orthocentre with every helper shown.
  void bau_maustaste(dreieck_bau b, Qt::MouseButton taste);
  // A field entered / left: colours; leaving also checks its term.
  void pruefe(QLineEdit* feld);

  form_aktivierung& aktivierung() const { return *aktivierung_; }

  // --- Components ---------------------------------------------------------------------------
  QLineEdit* s_p1x = nullptr;
  QLineEdit* s_p1y = nullptr;
  QLineEdit* s_p2x = nullptr;
  QLineEdit* s_p2y = nullptr;
  QLineEdit* s_p3x = nullptr;
  QLineEdit* s_p3y = nullptr;
  QCheckBox* koord_knopf = nullptr;   // "&Koord."
  QCheckBox* hili_knopf = nullptr;    // "&Hilfslin."
  QCheckBox* fixier_knopf = nullptr;  // "Punkte &fixieren"
  QPushButton* pform_knopf = nullptr;        // "&P"
  QPushButton* rechnen_knopf = nullptr;      // "&rechnen"
  QPushButton* dr_zeichnen_knopf = nullptr;  // "&Z"
  QPushButton* druck_knopf = nullptr;        // "&D"
  QPushButton* abbruch_knopf = nullptr;      // "&E"
  // "Sa", "Sb", "Sc", "Ha", "Hb", "Hc", "UK", "IK", "SP", "HSP" in the order of `dreieck_bau`.
  std::array<QPushButton*, 10> bau_knoepfe{};
  QPushButton* sa_zeichnen_knopf = nullptr;
  QPushButton* sb_zeichnen_knopf = nullptr;
  QPushButton* sc_zeichnen_knopf = nullptr;
  QPushButton* ha_zeichnen_knopf = nullptr;
  QPushButton* hb_zeichnen_knopf = nullptr;
  QPushButton* hc_zeichnen_knopf = nullptr;
  QPushButton* umk_zeichnen_knopf = nullptr;
  QPushButton* ink_zeichnen_knopf = nullptr;
  QPushButton* sp_zeichnen_knopf = nullptr;
  QPushButton* hsp_zeichnen_knopf = nullptr;

  // The 25 result labels (navy).
  QLabel* s_a = nullptr;
  QLabel* s_b = nullptr;
  QLabel* s_c = nullptr;
  QLabel* s_alpha = nullptr;
  QLabel* s_beta = nullptr;
  QLabel* s_gamma = nullptr;
  QLabel* s_ma = nullptr;
  QLabel* s_mb = nullptr;
  QLabel* s_mc = nullptr;
  QLabel* s_sa = nullptr;
  QLabel* s_sb = nullptr;
  QLabel* s_sc = nullptr;
  QLabel* s_schwerpunkt = nullptr;
  QLabel* s_hfa = nullptr;
  QLabel* s_hfb = nullptr;
  QLabel* s_hfc = nullptr;
  QLabel* s_ha = nullptr;
  QLabel* s_hb = nullptr;
  QLabel* s_hc = nullptr;
  QLabel* s_hoehensp = nullptr;
  QLabel* s_inkreismp = nullptr;
  QLabel* s_umkreismp = nullptr;
  QLabel* s_inkr = nullptr;
  QLabel* s_umkr = nullptr;
  QLabel* s_flaeche = nullptr;
  QGroupBox* inkreis_gruppe = nullptr;  // "Inkreismittelpunkt": its hint has the touch points

  // The six fields in the order A.x, A.y, B.x, B.y, C.x, C.y; the 25 labels.
  std::array<QLineEdit*, 6> felder() const;
  std::array<QLabel*, 25> ergebnisse() const;

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void anlegen();
  // A field's term: value and true, its tidied number written back; false, value 0 and
  // the field unchanged when it is no term.
  bool eingabe_auswerten(QLineEdit* feld, double& wert);

  dreieck_wirt wirt_;
  form_aktivierung* aktivierung_ = nullptr;
  dialog_verhalten* verhalten_ = nullptr;
};

}  // namespace zirko
