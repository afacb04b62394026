#pragma once
// The main window of the children's edition (`TForm1`, "QUIZZANO FOR KIDS"): the
// player names, the speech switch, the command buttons, the current player's lane and
// the status bar. Everything a run does happens in `trainer::minis_lauf`; the window
// only forwards buttons, keys and the clock to its flags and paints.
#include <QCheckBox>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/gui/kalkulo_fenster.h"
#include "platform/kern/parameter.h"
#include "trainer/gui/bahnen.h"
#include "trainer/gui/bildspeicher.h"
#include "trainer/gui/ergebnis_fenster.h"
#include "trainer/gui/hauptfenster_basis.h"
#include "trainer/gui/hinweis_dialog.h"
#include "trainer/gui/lauf_umgebung_qt.h"
#include "trainer/gui/laufsteuerung.h"
#include "trainer/kern/lauf_daten.h"
#include "trainer/kern/lauf_minis.h"
#include "trainer/kern/vorgaben_minis.h"
#include "trainer/kfxminis/aufgabenblatt_druck.h"
#include "trainer/kfxminis/einstellungen_fenster.h"
#include "trainer/kfxminis/info_fenster.h"
#include "trainer/kfxminis/lauf_umgebung_qt.h"
#include "trainer/kfxminis/personalisierung_fenster.h"
#include "trainer/kfxminis/rueckmeldung_fenster.h"

class QMenu;
class modern_knopf;

namespace kfxminis {

inline constexpr QSize haupt_client{638, 700};

// Lanes 397 x 669 at (120, 8), strips 117 x 669 at (516, 8).
trainer::bahn_ausgabe bahn_ausgabe_kfxminis();
// The trainer's pictures with the children's 397 x 61 and 117 x 61 bricks.
trainer::bildsatz bildsatz_kfxminis();
// The notice and question dialogs in capitals, 600 x 120, colours once at creation.
trainer::dialog_ausgabe dialog_ausgabe_kfxminis();

// The volume step of the command line: /LAUT=n for a whole n in 0..10, any other value
// 5, no /LAUT 2.
int laut_lesen(const programm_parameter& parameter);
inline int laut_faktor(int laut) { return laut * 6553; }

// The name filter: a-z become capitals; kept are A-Z, blank, 0, 1, Backspace (8),
// Ctrl+C (3) and Ctrl+V (22); std::nullopt drops the character.
std::optional<char> namen_filter(char zeichen);

// The F1 text, CR between its lines.
std::string startparameter_text();

// Every window's place (top-left) and client size on a screen of the given size.
struct fenster_anordnung {
  QRect haupt, ergebnis, rechner, einstellungen, info, falsch, richtig, bild, meldung, frage,
      personalisierung;
  QSize ergebnis_max;  // 400 wider and 800 higher
};
fenster_anordnung fenster_anordnen(QSize bildschirm);

struct nebenfenster {
  TForm2* form2 = nullptr;
  TForm3* form3 = nullptr;
  TForm4* form4 = nullptr;
  TForm9* form9 = nullptr;
  TForm10* form10 = nullptr;
  TForm11* form11 = nullptr;
  const trainer::bildspeicher* form12 = nullptr;
  TForm87* form87 = nullptr;
  TForm97* form97 = nullptr;
  trainer::hinweis_dialog* form91 = nullptr;
  trainer::hinweis_dialog* form92 = nullptr;
};

class TForm1 : public trainer::hauptfenster_basis {
  Q_OBJECT

 public:
  explicit TForm1(const std::vector<std::string>& argumente);

  void nebenfenster_setzen(const nebenfenster& fenster);
  // What O&K of the personalisation window does besides taking the lines.
  void personalisierung_uebernommen();
  einstellungen_wirt wirt_einstellungen();

  kfxminis_einheit& einheit() { return einheit_; }
  int laut() const { return laut_; }
  const std::string& vorgabe_ordner() const { return vorgabe_ordner_; }

  void FormShow();
  void FormClose();
  // The settings as the controls show them, into the settings.
  void vorgaben_uebernehmen();
  // Once shown: the settings the controls show count as unchanged.
  void vorgaben_gezeigt();
  void beenden() { ende(); }
  bool FormKeyDown(QKeyEvent& taste);
  void trainings_knopfClick();
  void rechner_knopfClick();
  void abbruch();
  void stop();
  void titel_setzen();
  void fenster_anordnen();

  // Worksheets (aufgabenblatt_druck.cpp): the popup of "dr&ucken" at the pointer, the two
  // sheets and the choice of their folder.
  void drucken_menu_oeffnen();
  void aufgabenblatt_drucken();
  void lueckenaufgabenblatt_drucken();
  void daten_verzeichnis_setzen();
  // The path of the last worksheet text file; empty before the first sheet.
  const std::string& blatt_datei() const { return blatt_datei_; }
  // Tests print on another printer; nullptr gives back the program's own.
  void drucker_setzen(drucker* ersatz);

  QCheckBox* sprache_schalter = nullptr;
  modern_knopf* drucken_knopf = nullptr;
  QMenu* drucken_menu = nullptr;

 protected:
  void mousePressEvent(QMouseEvent* ereignis) override;
  bool eventFilter(QObject* ziel, QEvent* ereignis) override;

 private:
  bool ende_bestaetigt();
  friend class trainer::hauptfenster_basis;  // binds the handlers above
  void drucken_menu_anlegen();
  drucker& aktueller_drucker();
  void blatt_drucken(blatt_art art);

  kfxminis_einheit einheit_;
  std::string vorgabe_ordner_;
  int laut_ = 2;
  nebenfenster n_;
  std::unique_ptr<drucker_qt> drucker_;  // made at the first sheet
  drucker* drucker_ersatz_ = nullptr;
  std::string blatt_datei_;
};

}  // namespace kfxminis
