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

#include "common/gui/kalkulo_fenster.h"
#include "trainer/gui/bahnen.h"
#include "trainer/gui/bildspeicher.h"
#include "trainer/gui/ergebnis_fenster.h"
#include "trainer/gui/hauptfenster_basis.h"
#include "trainer/gui/hinweis_dialog.h"
#include "trainer/gui/laufsteuerung.h"
#include "trainer/gui/rueckmeldung_fenster.h"
#include "trainer/kern/lauf_daten.h"
#include "trainer/kern/lauf_kfx.h"
#include "trainer/kern/vorgaben_kfx.h"
#include "trainer/kfx/einstellungen_fenster.h"
#include "trainer/kfx/info_fenster.h"

namespace kfx {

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

class TForm1 : public trainer::hauptfenster_basis {
  Q_OBJECT

 public:
  // Create: the program and data folders, the /INI folder from `argumente` (the
  // command line without the program name), the lanes and the best list.
  explicit TForm1(const std::vector<std::string>& argumente);
  ~TForm1() override;

  // The other windows, once they exist.
  void nebenfenster_setzen(const nebenfenster& fenster);
  // What the settings window asks of the main window.
  einstellungen_wirt wirt_einstellungen();

  kfx_einheit& einheit() { return einheit_; }

  // Handlers, for the Qt events and for tests.
  // The first show: look, settings, placement, status bar, settings window, names.
  void FormShow();
  // The window closes: the settings taken from the controls and written.
  void FormClose();
  // The keys the window sees first: true when taken.
  bool FormKeyDown(QKeyEvent& taste);
  // A character for the answer being typed.
  void FormKeyPress(char zeichen);
  void trainings_knopfClick();
  void rechner_knopfClick() { rechner_zeigen(); }
  // Places every window (once, at the first show) and stores the offsets.
  void fenster_anordnen();

 private:
  // The question of `ende`; on Ja the best list is written and the settings window
  // closed. True when the program is to end.
  bool ende_bestaetigt();
  friend class trainer::hauptfenster_basis;  // binds the handlers above

  kfx_einheit einheit_;
  nebenfenster n_;
};

}  // namespace kfx
