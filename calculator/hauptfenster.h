#pragma once
// The calculator's main window: four rows, each a term field with its history list, a
// result panel, the memory keys M+, M-, RCL and CLR and a key that empties the history
// list; below them the angle switch and the keys for help, ending and calculating.
//
// The rows' texts live in the program state (calculator/kalkulixo_zustand.h): the window
// copies them out when it is activated and back in when it is deactivated or closed.
// Messages go through `hinweis_zeigen` (common/kern/hinweis.h), which the main block points
// at the calculator's question dialog (`hinweis_einsetzen`).
#include "common/gui/frage_dialog.h"
#include "platform/gui/anker.h"
#include "platform/gui/form_klick.h"
#include "platform/gui/rollzeile.h"
#include "platform/kern/sitzungsende.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QKeyEvent;
class QMenu;
class QMimeData;
class QPushButton;
class form_aktivierung;
class modern_knopf;

namespace kalkulixo {

// The windows the main window opens besides its own dialogs: the information window
// (modal) and the help window (shown or hidden again). The main block hands them in.
class zusatzfenster {
 public:
  virtual ~zusatzfenster() = default;
  virtual void programm_info() = 0;
  virtual void hilfe_anzeigen() = 0;
};

// The clipboard as the window uses it; tests put in their own.
class zwischenablage {
 public:
  virtual ~zwischenablage() = default;
  // The clipboard's text, std::nullopt when it holds none.
  virtual std::optional<QString> text_lesen();
  virtual void text_setzen(const QString& text);
};

// A result panel: its text centred between a lowered outer and a raised inner edge; a
// text wider than the panel starts at its first character and scrolls with the wheel. A
// left-button press starts dragging it, a right-button press opens the window's menu.
class ergebnis_panel : public QLabel {
 public:
  ergebnis_panel(int zeile, QWidget* eltern);
  int zeile() const { return zeile_; }

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dragMoveEvent(QDragMoveEvent* e) override;
  void dropEvent(QDropEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;

 private:
  int zeile_;
  rollzeile text_zeile_;
};

// Private format of a dragged result panel; its data is the row (1 to 4).
inline constexpr const char* ergebnis_mime = "application/x-kalkulixo-ergebnis";

class Tform1 : public QWidget {
 public:
  // Client width the controls are laid out for; anchored controls keep their distance
  // to the right edge from it.
  static constexpr int entwurfsbreite = 502;
  static constexpr int entwurfshoehe = 213;

  // Runs `init` with the command-line parameters.
  explicit Tform1(const std::vector<std::string>& parameter);
  ~Tform1() override;

  void zusatzfenster_setzen(zusatzfenster* z) { zusatzfenster_ = z; }
  // nullptr brings back the system clipboard.
  void zwischenablage_setzen(zwischenablage* z);
  // The helper that decides when `aktiv` and `inaktiv` run; the main block's dialogs
  // open their modal scopes on it.
  form_aktivierung& aktivierung() { return *aktivierung_; }

  // --- Handlers (public for the program's tests) ----------------------------------------
  void FormShow();
  void aktiv();
  void inaktiv();
  // A term longer than the 80 characters a field takes was refused: a beep and a notice.
  void term_zu_lang();
  // Rows into the program state: the terms (a field holds at most 80 characters) and the
  // angle switch. The memories stay as M+, M- and CLR left them.
  void zustand_sichern();
  // The client area's place and size as the settings file holds them.
  QRect client_platz() const;
  // Close: the rows and the window's place into the state, then both files, once per
  // run (the close, a termination signal and the session's end share it); nothing before
  // the first show has read them (a termination signal during the start).
  void schliessen();
  void zurueck();
  void FormResize();
  bool FormKeyDown(QKeyEvent& taste);

  void berechnen();
  void plus(int zeile);
  void minus(int zeile);
  void recall(int zeile);
  void loeschen(int zeile);
  void hint_bilden(int zeile);

  void term_uebernehmen(int zeile);
  void Farbe_ein(int zeile);
  void Farbe_aus(int zeile);
  // Keys in a term field; true when the key was taken.
  bool F_Taste_gedrueckt(int zeile, QKeyEvent& taste);
  bool wandle(int zeile, QKeyEvent& taste);
  // The delete key of a row: asks, then empties the history list.
  void loeschen_liste(int zeile);
  void history_speichern(std::string& name);
  void history_einlesen(std::string& name);
  // The combo's list shows the state's list of the row again (its text stays).
  void liste_anzeigen(int zeile);

  void ergebnisMouseDown(int zeile, QPoint position);
  void kopieren();
  void einfuegen();
  // A drop on the term field of `zeile`; true when it was taken.
  bool termDragDrop(int zeile, const QMimeData* daten, const QObject* quelle);
  bool termDragOver(const QMimeData* daten, const QObject* quelle) const;

  void programm_info();
  void hilfe_anzeigen();

  // --- Controls (row r is index r - 1) -------------------------------------------------
  std::array<QFrame*, 4> rahmen{};
  std::array<QLabel*, 4> term_label{};
  std::array<QLabel*, 4> erg_label{};
  std::array<QComboBox*, 4> term{};
  std::array<QPushButton*, 4> loesch_knopf{};
  std::array<ergebnis_panel*, 4> ergebnis{};
  std::array<QPushButton*, 4> plus_knopf{};
  std::array<QPushButton*, 4> minus_knopf{};
  std::array<QPushButton*, 4> rcl_knopf{};
  std::array<QPushButton*, 4> clr_knopf{};
  QCheckBox* bogenmass_schalter = nullptr;
  modern_knopf* hilfe_knopf = nullptr;
  modern_knopf* abbruch_knopf = nullptr;
  modern_knopf* ok_knopf = nullptr;
  QMenu* rm_menu = nullptr;
  QAction* kopieren1 = nullptr;
  QAction* einfuegen1 = nullptr;
  QAction* schliessen1 = nullptr;

  int menu_zeile = 1;
  int fokus_zeile = 1;
  // The row whose term field shows the focus colour; 0 none. Only one field at a time.
  int gefaerbte_zeile_ = 0;

  // The hint of the term fields, its lines joined by CR.
  static std::string term_hinweis();

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  void steuerelemente_anlegen();
  int zeile_von(const QObject* objekt) const;
  void speichern_oder_abziehen(int zeile, bool plus);
  zwischenablage& ablage();

  // The controls that follow the window's width (the right edge or the whole control).
  anker_satz anker_{QSize(entwurfsbreite, entwurfshoehe)};
  zusatzfenster* zusatzfenster_ = nullptr;
  zwischenablage system_ablage_;
  zwischenablage* ablage_ = nullptr;
  form_aktivierung* aktivierung_ = nullptr;
  form_klick klick_{*this};  // a click on the background (Info)
  QPalette feld_palette_;
  bool gelesen_ = false;  // the show has read the files
  sitzungsende ende_;     // the files written at the end, once
};

// Installs the calculator's message routine behind `hinweis_zeigen`: the question dialog
// in its calculator variant, texts cut to 80 characters, a failing chord ignored, and
// the dialog a modal window of `form` that does not count as leaving it.
void hinweis_einsetzen(Tform1& form, TForm91& dialog);

}  // namespace kalkulixo
