#pragma once
// The main window of the mental-arithmetic trainer (`TForm1`, "Quizzano"): the player
// names, the command buttons, the lane of the player whose turn it is, and the status
// bar. It finds the folders and the /INI parameter when it is created, reads the
// settings and places every window when it is first shown, runs the training or
// competition from its Start button, and asks before the program ends.
#include <QRect>
#include <QSize>
#include <QWidget>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "common/kalkulo_fenster.h"
#include "trainer/bahnen.h"
#include "trainer/bildspeicher.h"
#include "trainer/ergebnis_fenster.h"
#include "trainer/hauptfenster_hilfen.h"
#include "trainer/hinweis_dialog.h"
#include "trainer/kfx/einstellungen_fenster.h"
#include "trainer/kfx/info_fenster.h"
#include "trainer/lauf_daten.h"
#include "trainer/lauf_kfx.h"
#include "trainer/laufsteuerung.h"
#include "trainer/rueckmeldung_fenster.h"
#include "trainer/vorgaben_kfx.h"

class QGroupBox;
class QLineEdit;
class modern_knopf;

namespace kfx {

class lauf_umgebung_kfx;

inline constexpr QSize haupt_client{476, 504};

// The client sizes the placement works with (those of the windows' designs).
struct fenster_groessen {
  QSize haupt = haupt_client;
  QSize ergebnis{402, 129};
  QSize rechner{297, 130};
  QSize einstellungen{268, 198};
  QSize info{234, 235};
  QSize falsch{321, 85};
  QSize richtig{332, 68};
  QSize bild{115, 142};
  QSize dialog{372, 90};  // notice and question
};

// Where every window goes on a screen of the given size (the rectangles' top-left
// corners are the windows' places, their sizes the client sizes), and the size limits.
struct fenster_anordnung {
  QRect haupt, ergebnis, rechner, einstellungen, info, falsch, richtig, bild, meldung, frage;
  QSize ergebnis_min, ergebnis_max;  // the results window may grow 200 wider, 400 higher
  QSize rechner_max, falsch_max, richtig_max, bild_max;
};
// The main window centred a little right of the middle, the results, calculator and
// settings windows to its left (never left of the screen), the others over it.
fenster_anordnung fenster_anordnen(QSize bildschirm, const fenster_groessen& g = {});

// The windows made after the main window, as the main block makes them.
struct nebenfenster {
  TForm2* form2 = nullptr;    // results
  TForm3* form3 = nullptr;    // calculator
  TForm4* form4 = nullptr;    // settings
  TForm9* form9 = nullptr;    // info
  TForm10* form10 = nullptr;  // wrong answer
  TForm11* form11 = nullptr;  // right answer
  const TForm12* form12 = nullptr;  // the lanes' pictures
  TForm87* form87 = nullptr;  // the author's picture
  TForm91* form91 = nullptr;  // notice
  TForm92* form92 = nullptr;  // question
};

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  // Create: the program and data folders, the /INI folder from `argumente` (the
  // command line without the program name), the lanes and the best list.
  explicit TForm1(const std::vector<std::string>& argumente);
  ~TForm1() override;

  // The other windows, once they exist.
  void nebenfenster_setzen(const nebenfenster& fenster);
  // What the results, calculator and settings windows ask of the main window.
  trainer::ergebnis_wirt wirt_ergebnis();
  common::kalkulo_wirt wirt_rechner();
  einstellungen_wirt wirt_einstellungen();

  kfx_einheit& einheit() { return einheit_; }
  trainer::lauf_daten& daten() { return daten_; }
  trainer::bahnsatz& bahnen() { return bahnen_; }
  const std::string& programmordner() const { return programmordner_; }
  const std::string& datenordner() const { return datenordner_; }
  const std::string& ini_ordner() const { return ini_ordner_; }
  bool ini_vorgegeben() const { return ini_vorgegeben_; }
  // Where the best list lives: the /INI folder when given, else the data folder.
  const std::string& besten_ordner() const;
  // How the last run ended.
  trainer::lauf_ende letzter_lauf() const { return letzter_lauf_; }
  const trainer::fenster_folge& folge() const { return folge_; }

  // Handlers, for the Qt events and for tests.
  // The first show: look, settings, placement, status bar, settings window, names.
  void FormShow();
  // The window closes: the settings taken from the controls and written.
  void FormClose();
  // The desktop session ends (or a termination signal came): a running run ends as by its
  // Abbruch button, the best list and the settings are written, without a question.
  // Nothing is written before the settings were read at the first show.
  void sitzung_endet();
  // The Ende button and the close box: ignored during a run; otherwise asks, and on Ja
  // writes the best list and closes the program's windows.
  void ende();
  // The keys the window sees first: true when taken.
  bool FormKeyDown(QKeyEvent& taste);
  // A character for the answer being typed.
  void FormKeyPress(char zeichen);
  // A click on the window itself: the info window, when no run is going on.
  void FormClick();
  void trainings_knopfClick();
  void rechner_knopfClick();
  // The Start button: the run.
  void rechnen();
  // Entering name field i (1..4): its player's total in the status bar, the focus
  // colour; leaving it: white again.
  void name_Enter(int i);
  void Farbe_aus(int i);
  void fussClick();
  void fussMouseMove(int x);
  // Places every window (once, at the first show) and stores the offsets.
  void fenster_anordnen();
  // The main window moved: the following windows go along.
  void nebenfenster_nachfuehren();

  QGroupBox* sportler_namen = nullptr;
  std::array<QLineEdit*, 4> namen{};  // name_1 .. name_4
  modern_knopf* trainings_knopf = nullptr;
  modern_knopf* rechnen_knopf = nullptr;
  modern_knopf* stop_knopf = nullptr;
  modern_knopf* abbruch_knopf = nullptr;
  modern_knopf* ende_knopf = nullptr;
  modern_knopf* rechner_knopf = nullptr;
  modern_knopf* ok_knopf = nullptr;
  trainer::fuss_leiste* fuss = nullptr;
  trainer::aufgaben_uhr* uhr = nullptr;  // Timer1
  trainer::antwort_tasten* antwort_tasten_ = nullptr;  // the answer keys during a run
  std::unique_ptr<trainer::bahn_anzeige> anzeige;  // PaintBox1, PaintBox2

 protected:
  void showEvent(QShowEvent* ereignis) override;
  void closeEvent(QCloseEvent* ereignis) override;
  void moveEvent(QMoveEvent* ereignis) override;
  void mouseReleaseEvent(QMouseEvent* ereignis) override;
  bool eventFilter(QObject* ziel, QEvent* ereignis) override;

 private:
  // The question of `ende`; on Ja the best list is written and the settings window
  // closed. True when the program is to end.
  bool ende_bestaetigt();
  void training_anzeigen();
  trainer::hauptfenster_bedienung bedienung() const;

  kfx_einheit einheit_;
  trainer::lauf_daten daten_;
  trainer::bahnsatz bahnen_;
  std::string programmordner_;
  std::string datenordner_;
  std::string ini_ordner_;
  bool ini_vorgegeben_ = false;
  nebenfenster n_;
  std::unique_ptr<lauf_umgebung_kfx> umgebung_;
  trainer::fenster_folge folge_;
  bool gezeigt_ = false;
  bool sitzung_gesichert_ = false;
  bool angeordnet_ = false;
  bool schliessen_erlaubt_ = false;
  trainer::lauf_ende letzter_lauf_ = trainer::lauf_ende::nicht_begonnen;
};

}  // namespace kfx
