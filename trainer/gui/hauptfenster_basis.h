#pragma once
// What both trainers' main windows (`TForm1` of each edition) are alike: the player
// names, the command buttons and the status bar, the folders and the run's state, the
// hooks of the results and calculator windows, the run controls, the keys and the way
// the program ends. Each edition's window derives from it and keeps only what differs:
// its texts, sizes and placement, its settings window and what it says aloud.
#include <QSize>
#include <QWidget>

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/gui/kalkulo_fenster.h"
#include "platform/gui/anker.h"
#include "platform/gui/form_klick.h"
#include "platform/kern/parameter.h"
#include "platform/kern/sitzungsende.h"
#include "trainer/gui/bahnen.h"
#include "trainer/gui/bestenliste_sanduhr.h"
#include "trainer/gui/ergebnis_fenster.h"
#include "trainer/gui/hauptfenster_hilfen.h"
#include "trainer/gui/lauf_umgebung_qt.h"
#include "trainer/gui/laufsteuerung.h"
#include "trainer/gui/rueckmeldung_fenster.h"
#include "trainer/kern/bestenliste.h"
#include "trainer/kern/lauf_daten.h"
#include "trainer/kern/lauf_kfx.h"  // lauf_ende

class QDialog;
class QGroupBox;
class QLineEdit;
class modern_knopf;

namespace trainer {

// What the shared part asks of the edition, bound once in the edition's constructor
// (`anbinden`).
struct hauptfenster_eigenheiten {
  const bool* training = nullptr;                 // the mode in the settings
  TBestenliste* bestenliste = nullptr;            // shown, read and written
  std::string* rechner_term = nullptr;            // the calculator's term in the settings
  std::function<void()> trainings_knopfClick;     // the mode switched by its key
  std::function<lauf_ende(lauf_umgebung&)> lauf;  // the edition's run
  std::function<bool()> ende_bestaetigt;          // the question before the end; true: end
  std::function<void()> FormClose;                // the settings taken and written
  std::function<void()> FormShow;                 // the first show
  // After the first show, where the edition's window shows other values than it read
  // (or, without a file, than its start values): those it shows count as unchanged.
  std::function<void()> vorgaben_gezeigt;
  std::string besten_ordner;  // the best list's "/INI" folder, empty for the data folder
  const char* besten_datei = "";
  // Status panel 1 while a name field has the focus: this text, the name, the total,
  // cut to `gesamtzeit_max` bytes.
  std::string gesamtzeit_fuer = "Gesamtzeit f\xFCr ";
  std::size_t gesamtzeit_max = std::string::npos;
};

// The other windows the shared part works with, once they exist.
struct hauptfenster_nebenfenster {
  ergebnis_fenster* ergebnis = nullptr;     // TForm2
  common::TKalkulo* rechner = nullptr;      // TForm3
  QWidget* einstellungen = nullptr;         // TForm4
  QDialog* info = nullptr;                  // TForm9
  rueckmeldung_fenster* falsch = nullptr;   // TForm10
  rueckmeldung_fenster* richtig = nullptr;  // TForm11
  const bildspeicher* bilder = nullptr;     // TForm12
};

class hauptfenster_basis : public QWidget {
  Q_OBJECT

 public:
  ~hauptfenster_basis() override;

  lauf_daten& daten() { return daten_; }
  bahnsatz& bahnen() { return bahnen_; }
  const std::string& programmordner() const { return programmordner_; }
  const std::string& datenordner() const { return datenordner_; }
  const std::string& ini_ordner() const { return ini_ordner_; }
  bool ini_vorgegeben() const { return ini_vorgegeben_; }
  // How the last run ended.
  lauf_ende letzter_lauf() const { return letzter_lauf_; }
  const fenster_folge& folge() const { return folge_; }
  // The best list's "/INI" folder; empty for the data folder.
  const std::string& besten_ordner() const { return eigen_.besten_ordner; }
  // What the results and calculator windows ask of the main window.
  ergebnis_wirt wirt_ergebnis();
  common::kalkulo_wirt wirt_rechner();

  // The desktop session ends (or a termination signal came): a running run ends as by its
  // Abbruch button, the best list and the settings are written, without a question, by
  // the end step (nothing when it ran already or runs still). Nothing is written before
  // the settings were read at the first show.
  void sitzung_endet();
  // The Ende button and the close box: ignored during a run and once a termination
  // signal ends the program; otherwise asks, and on Ja writes the best list and the
  // settings (the end step) and closes the program's windows.
  void ende();
  // The Start button: the edition's run, once the other windows are known, unless one
  // runs already or the program is ending. An end of the program asked for during the
  // run was refused while the run held the window: it is asked again now that it is over
  // (an end by a termination signal follows by itself).
  void rechnen();
  // A click on the window itself: the info window, when no run is going on.
  void FormClick();
  // Entering name field i (1..4): in competition its player's total in the status bar;
  // the focus colour. Leaving it: white again.
  void name_Enter(int i);
  void Farbe_aus(int i);
  // A click on the status bar: the results window.
  void fussClick();
  // The pointer over the status bar at x: its hint.
  void fussMouseMove(int x);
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
  fuss_leiste* fuss = nullptr;
  aufgaben_uhr* uhr = nullptr;                // Timer1
  antwort_tasten* antwort_tasten_ = nullptr;  // the answer keys during a run
  std::unique_ptr<bahn_anzeige> anzeige;      // PaintBox1, PaintBox2

 protected:
  // A fixed-size window of the given client size with a title bar, minimise and close
  // box, taking the focus on a click (the answer keys come to it while a task falls).
  hauptfenster_basis(QSize client, const bahn_ausgabe& ausgabe);

  // Binds the edition: its window `f` (which names `trainings_knopfClick`,
  // `ende_bestaetigt`, `FormShow` and `FormClose` and befriends this class), its settings and best
  // list in `einheit`, its run, and where its best list lives; then reads the list.
  template <class Fenster, class Einheit>
  void anbinden(Fenster* f, Einheit& einheit,
                lauf_ende (*lauf)(lauf_umgebung&, Einheit&, lauf_daten&),
                std::string besten_ordner, const char* besten_datei) {
    eigen_.training = &einheit.vorgaben.training;
    eigen_.bestenliste = &einheit.bestenliste;
    eigen_.rechner_term = &einheit.vorgaben.rechner_term;
    eigen_.trainings_knopfClick = [f] { f->trainings_knopfClick(); };
    eigen_.lauf = [this, &einheit, lauf](lauf_umgebung& u) { return lauf(u, einheit, daten_); };
    eigen_.ende_bestaetigt = [f] { return f->ende_bestaetigt(); };
    eigen_.FormClose = [f] { f->FormClose(); };
    eigen_.FormShow = [f] { f->FormShow(); };
    if constexpr (requires { f->vorgaben_gezeigt(); })
      eigen_.vorgaben_gezeigt = [f] { f->vorgaben_gezeigt(); };
    eigen_.besten_ordner = std::move(besten_ordner);
    eigen_.besten_datei = besten_datei;
    bestenliste_lesen();
  }
  // The text before the name in status panel 1, and the panel's length limit.
  void gesamtzeit_text_setzen(std::string vor_name, std::size_t hoechstens);
  // The program and data folders and the /INI folder (a parameter that starts with
  // "/INI=", any case; the last one counts) from `argumente`; the parameters read.
  programm_parameter ordner_bestimmen(const std::vector<std::string>& argumente);
  // The group "Sportler" at (4, y) with the four name fields.
  void namensfelder_anlegen(const QString& titel, int y);
  // A speed button at (4, y), 112 wide: it never takes the focus from the answer.
  modern_knopf* knopf_anlegen(int y, int hoehe, const char* name, const char* text,
                              const char* hinweis);
  // The seven command buttons one under the other from y, each `hoehe` high with
  // `abstand` between them, the answer button `ok_hoehe` high; their texts in the order
  // training, Start, Stop, Abbruch, Ende, calculator, answer.
  void knoepfe_anlegen(int y, int hoehe, int abstand, int ok_hoehe,
                       const std::array<const char*, 7>& texte, const char* ok_hinweis);
  // The status bar at the bottom with the panel widths and its first hint.
  void fuss_anlegen(std::vector<int> breiten, const std::string& hinweis);
  // The lanes' painter, the floors, the clock and the answer keys.
  void lauf_anlegen(const bahn_ausgabe& ausgabe, std::string zeit_vorsilbe);
  // The other windows, from the edition's list of them (which names them `form2` ..
  // `form12`); the results and settings windows' keys go to the answer.
  template <class Nebenfenster>
  void nebenfenster_merken(const Nebenfenster& n) {
    nebenfenster_merken(hauptfenster_nebenfenster{n.form2, n.form3, n.form4, n.form9, n.form10,
                                                  n.form11, n.form12});
  }
  void nebenfenster_merken(const hauptfenster_nebenfenster& fenster);
  // The run's environment of the edition over the run's windows, once the settings
  // window exists; the environment adds the settings window's controls a run locks.
  template <class Umgebung, class Einstellungen>
  void umgebung_anlegen(Einstellungen* einstellungen) {
    if (einstellungen)
      umgebung_ = std::make_unique<Umgebung>(daten_.zustand, lauf_fenster_bauen(), *einstellungen,
                                             bedienung());
  }
  // The run's windows and the main window's controls a run locks.
  lauf_fenster lauf_fenster_bauen();
  // The main window's controls that a run takes away and gives back.
  hauptfenster_bedienung bedienung() const;
  // The look of the buttons and the name fields white.
  void aussehen_setzen();
  // The first step of the first show: the random source seeded anew, the look.
  void anzeigen_beginnen();
  // The training button's hint and colour by its state (bold when on, if `fett`).
  void training_zeigen(bool fett);
  // The stored player names in the fields; an empty first one gets `standard`.
  void namen_zeigen(const std::array<std::string, 4>& spielernamen, const QString& standard);
  // The calculator shown in front.
  void rechner_zeigen();
  // The question before the end, after the state is set so that nothing waits any more
  // and the results, calculator and info windows are closed. True on Ja (the end step
  // writes the files then).
  bool ende_fragen(const char* frage, const char* titel);
  // The keys of the window: Enter and the cursor keys move the focus, Esc presses Ende
  // or Abbruch, Alt+T / Ctrl+T switches the mode when `umschalten_erlaubt` and no run
  // is going on. True when taken.
  bool tasten_ausfuehren(QKeyEvent& taste, bool umschalten_erlaubt);
  // A key while a feedback window is open (the window never has the keyboard) closes the
  // window and is for it alone; true then. Esc during a run is left to the keys (it presses
  // Abbruch, which also closes the window), and so are the modifier keys of Alt+B.
  bool rueckmeldung_taste(const QKeyEvent& taste);
  // How the edition's controls follow the window's height, once they all exist (a window
  // made smaller for a small screen): the buttons of `spalte` (top down) keep their distance
  // to the bottom, but never reach above `spalte_oben` (the column is made shorter then: a
  // control it covered could not be reached); with `bahn_mit` the lane's paint boxes follow
  // every edge. The status bar lies at the bottom in both editions.
  void anker_setzen(std::vector<QWidget*> spalte, int spalte_oben, bool bahn_mit);
  // The places of the main window and of the windows every edition places alike (the
  // notice and question dialogs both at `dialog`); then the results, calculator and
  // settings windows, placed before, are made to follow. Once only.
  void fenster_setzen(QPoint haupt, QPoint einstellungen, QPoint info, QPoint dialog,
                      QWidget* meldung, QWidget* frage);

  void bestenliste_lesen();
  void bestenliste_schreiben();
  // The end step, once per run (the Ende button, the close box, a termination signal and
  // the session's end share it: platform/kern/sitzungsende.h): the best list, then the
  // edition's `FormClose` (the settings taken and written).
  void ende_sichern();

  // The first show that is not the window system's runs `FormShow`; with
  // `aussehen_bei_jedem_zeigen` every such show sets the look again first.
  void showEvent(QShowEvent* ereignis) override;
  void closeEvent(QCloseEvent* ereignis) override;
  void moveEvent(QMoveEvent* ereignis) override;
  void resizeEvent(QResizeEvent* ereignis) override;
  void mousePressEvent(QMouseEvent* ereignis) override;
  void mouseReleaseEvent(QMouseEvent* ereignis) override;
  bool eventFilter(QObject* ziel, QEvent* ereignis) override;

  lauf_daten daten_;
  bahnsatz bahnen_;
  std::string programmordner_;
  std::string datenordner_;
  std::string ini_ordner_;
  bool ini_vorgegeben_ = false;
  fenster_folge folge_;
  bool gezeigt_ = false;
  form_klick klick_{*this};  // a click on the background (Info)
  bool aussehen_bei_jedem_zeigen_ = false;
  bool angeordnet_ = false;
  bool schliessen_erlaubt_ = false;
  sitzungsende ende_;
  lauf_ende letzter_lauf_ = lauf_ende::nicht_begonnen;
  std::unique_ptr<lauf_umgebung_qt> umgebung_;  // made with the other windows
  besten_datei besten_;  // where the best list lives, and what was read of it

 private:
  hauptfenster_eigenheiten eigen_;
  hauptfenster_nebenfenster fenster_;
  anker_satz anker_;
  std::vector<QWidget*> spalte_;
  int spalte_oben_ = 0;
};

}  // namespace trainer
