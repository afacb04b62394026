#pragma once
// The main window of the geometry program, `TForm1` ("Zanvo Geometrie").
//
// Client area, top to bottom: the tool bar `Panel2`, the tool panel `Panel1` on the left
// with the drawing `PaintBox` beside it, the scroll bars with the corner `Panel3`, the
// status bar `fuss` (panel 0 mode, panel 1 prompt or hover text, panel 2 pointer
// coordinates; its tooltip names the scene read at start). The controls are placed by hand
// from the client size (`bedienelemente_anordnen`), as the dialogs and the pointer
// arithmetic expect. "Client size" is the size of the central widget, without the menu bar.
//
// Other parts of the program plug in through three registries instead of members:
//   - windows by class name ("TForm15"): `fenster_eintragen`, with the list windows'
//     refresh; the start-up's creation table fills it, and closing the dialogs, placing
//     them, following the main window and refreshing the lists walk it;
//   - buttons by name ("punkt_knopf"), the tool buttons among them (`werkzeugknopf`);
//   - menu items by object name inside the menus below (`QAction::objectName`), e.g. the
//     "&Optionen" items whose check marks the first showing sets.
// A window, button or item that is not (yet) registered is skipped wherever the rows name
// it.
#include <QMainWindow>
#include <QPointer>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/files/termhistorie.h"
#include "geometry/mainwindow/fenster/start.h"
#include "geometry/mainwindow/zeichnung/paintbox.h"
#include "geometry/mainwindow/zeichnung/zeichenflaeche.h"
#include "geometry/mainwindow/zeiger/zustand.h"
#include "platform/gui/form_klick.h"
#include "platform/kern/datei_stand.h"
#include "platform/kern/sitzungsende.h"

class QAbstractButton;
class QAction;
class QFrame;
class QLabel;
class QMenu;
class QScrollBar;
class QTimer;
class QToolButton;
class tasten_vorschau;
class rad_schritte;
class sanduhr;

namespace zirko {

struct szenen_ergebnis;
struct szenen_lesung;

// The status bar: three panels side by side; widths set by the main window.
class statusleiste : public QWidget {
  Q_OBJECT

 public:
  explicit statusleiste(QWidget* eltern = nullptr);

  static constexpr int panel_anzahl = 3;
  // Texts are Windows-1252; a changed panel is painted when the event loop comes round. A
  // text the panel cannot show whole is shown whole in the panel's tooltip.
  void text_setzen(int panel, std::string_view text);
  // Paints the panel now: for a text shown before work that holds the event loop (saving,
  // printing, a long computation).
  void sofort_malen(int panel);
  std::string text(int panel) const;
  void breite_setzen(int panel, int breite);
  int breite(int panel) const;
  QLabel* panel(int i) const { return panels_[i]; }

 private:
  void anordnen();
  void ganz_zeigen(int panel);
  void resizeEvent(QResizeEvent*) override;
  std::array<QLabel*, panel_anzahl> panels_{};
  std::array<int, panel_anzahl> breiten_{60, 60, 60};
};

// A window of the registry, with the refresh of a list window and the renewal of the
// values it shows (called after every redraw while the window is shown).
struct fenster_eintrag {
  QPointer<QWidget> fenster;
  std::function<void()> aktualisieren;
  std::function<void()> werte_auffrischen;
};

class TForm1 : public QMainWindow, public zeichenflaeche_fenster {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* eltern = nullptr);
  ~TForm1() override;

  // The running main window, or nullptr (dialogs reach it through this).
  static TForm1* instanz();

  // --- Start and close ---------------------------------------------------------------------
  // The create handler: folders, command line (`argumente` without the program name),
  // zoom step, lists, settings file, bitmaps, cursors, resets. False when the drawing
  // bitmaps cannot be made; the caller shows the message and ends the program.
  bool bild_init(const std::vector<std::string>& argumente);
  // The show handler's steps, run once after the first show (queued, so that messages
  // never open inside the show event).
  void FormShow();
  bool formshow_gelaufen() const { return formshow_gelaufen_; }
  // The close handler: writes settings, term histories and construction (the end step,
  // once: platform/kern/sitzungsende.h). The construction stays in memory until the
  // process ends.
  void schliessen();
  bool dateien_geschrieben() const { return ende_.fertig(); }
  // The desktop session ends, or a termination signal: a running tool is ended and the
  // three files are written, without a question, by the same end step (nothing when the
  // close handler saved, or saves still). Nothing happens before the first show has read
  // the files.
  void sitzung_endet();

  // --- Tool state ----------------------------------------------------------------------------
  // Ends the active tool (first matching row); true when nothing was on ("nichts_aktiv").
  bool zeichenaktion_abbrechen();
  void ok_anzeige();
  void fuss_anzeige(std::string_view text);
  void ende();
  void prog_ende();
  void listenfenster_aktualisieren();
  void listen_loeschen();
  void loeschen();
  // A press on `loesch_knopf`: with the right button the scene is cleared at once.
  void loesch_knopfMouseDown(Qt::MouseButton knopf);
  void rueckgaengig();
  // `rueck_knopf` and `rueckgaengig1` enabled exactly when the history is not empty.
  void rueckgaengig_freigeben(bool an);

  // --- Layout -----------------------------------------------------------------------------
  void bildwerte();
  void bedienelemente_anordnen();
  // The main window's smallest outer size, before it gets its size at the first show.
  void mindestgroesse_setzen();
  // Places and sizes every dialog from the main window's final place and size.
  void fenster_positionen(int);
  void fenster_nachfuehren();
  // Client size (central widget) and outer size (with the frame).
  QSize klientgroesse() const;
  void klientgroesse_setzen(int breite, int hoehe);

  // --- Commands ---------------------------------------------------------------------------
  void FormResize();
  void Timer1Timer();
  void zoom_1();
  void zoom_2();
  void std_koord_werte();
  // Opens or closes "TForm11" (when registered).
  void raster_setzen();
  // Shows "TForm9" modally (when registered).
  void info_anzeigen();
  // A press on the form's free area: ends a running construction action.
  void autor_zeigen();
  void punkt_TimerTimer();
  // The program's one redraw after a change, whichever way the change came (the pointer,
  // a list editor, a dialog, a menu command, undo): the full redraw of the drawing, then
  // every shown window shows its values as they are now and status panel 1 gives up the
  // description of an object that went or changed.
  void neuzeichnen();
  // Status panel 1 gives up the hover description it still shows, for the prompt of the
  // running step: always when `immer` (the pointer left the drawing), otherwise only when
  // the described object went or changed. A text written there since stays.
  void beschreibung_zuruecknehmen(bool immer);
  // F1 of the main window (the help command); set by the window openers.
  std::function<void()> hilfe_befehl;

  // --- Registries --------------------------------------------------------------------------
  void fenster_eintragen(const std::string& klasse, QWidget* fenster,
                         std::function<void()> aktualisieren = {},
                         std::function<void()> werte_auffrischen = {});
  QWidget* fenster(std::string_view klasse) const;
  void knopf_eintragen(const std::string& name, QAbstractButton* knopf);
  QAbstractButton* knopf(std::string_view name) const;
  QAbstractButton* werkzeugknopf(werkzeug w) const;
  // The menu item of this object name in any menu of the window, or nullptr.
  QAction* menuepunkt(std::string_view name) const;
  // The "&Optionen" toggles with the setting each one shows, which the first show marks;
  // the program layer hands them in when it builds that menu (this room knows no kind).
  void optionen_marken_eintragen(std::vector<optionen_marke> marken);
  std::span<const optionen_marke> optionen_marken() const;
  // A new button of the tool bar `Panel2` (appended on the right) or of the tool panel
  // `Panel1` (appended below), with its hint (Windows-1252) and glyph (a resource path),
  // registered under `name`, which is also its object name.
  QToolButton* leistenknopf(const std::string& name, std::string_view hinweis,
                            const QString& bild = {});
  QToolButton* werkzeugleistenknopf(const std::string& name, std::string_view hinweis,
                                    const QString& bild = {});

  // --- zeichenflaeche_fenster -----------------------------------------------------------------
  int hor_position() const override;
  int hor_maximum() const override;
  int vert_position() const override;
  int vert_maximum() const override;
  QSize malflaeche_groesse() const override;
  void darstellen(const QImage& schirm_bitmap, QPoint quelle) override;
  void darstellen_zeilen(const QImage& schirm_bitmap, QPoint quelle, int von, int bis) override;
  void darstellen_bereich(const QImage& schirm_bitmap, QPoint quelle,
                          const QRegion& bereich) override;
  void statusfeld_setzen(int feld, std::string_view text) override;
  void hintergrund_weiss() override;

  // --- Components -------------------------------------------------------------------------
  QWidget* klient = nullptr;  // the central widget: the client area
  QFrame* Panel2 = nullptr;   // tool bar
  QFrame* Panel1 = nullptr;   // tool panel
  QFrame* Panel3 = nullptr;   // corner between the scroll bars
  zirko::PaintBox* PaintBox = nullptr;
  QScrollBar* hor_scrollBar = nullptr;
  QScrollBar* vert_scrollBar = nullptr;
  statusleiste* fuss = nullptr;

  QToolButton* knopf19 = nullptr;         // "Programmende"
  QToolButton* abbruch_knopf = nullptr;   // "aktuelle Zeichenaktion beenden"
  QToolButton* loesch_knopf = nullptr;    // "Zeichenfläche löschen"
  QToolButton* rueck_knopf = nullptr;     // undo
  QToolButton* speichern_knopf = nullptr;
  QToolButton* laden_knopf = nullptr;
  QToolButton* plus_knopf = nullptr;      // hidden and disabled
  QToolButton* zoom1_knopf = nullptr;
  QToolButton* zoom2_knopf = nullptr;
  QToolButton* std_koord_knopf = nullptr;

  QMenu* datei_menu = nullptr;       // "&Datei"
  QMenu* bearbeiten_menu = nullptr;  // "&Bearbeiten"
  QMenu* zeichnen_menu = nullptr;    // "&Zeichnen"
  QMenu* optionen_menu = nullptr;    // "&Optionen"
  QAction* Szenespeichern1 = nullptr;
  QAction* Szeneladen1 = nullptr;
  QAction* Programmende1 = nullptr;
  QAction* rueckgaengig1 = nullptr;
  QAction* loeschen1 = nullptr;

  QTimer* Timer1 = nullptr;      // 250 ms: maximises once
  QTimer* punkt_Timer = nullptr;  // 400 ms: blinks the picked point

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  void changeEvent(QEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void widgets_anlegen();
  void menues_anlegen();
  bool FormKeyDown(QKeyEvent& taste);
  bool einstellungen_beim_start_lesen();
  void terme_beim_start_lesen();
  void szene_beim_start_lesen();
  // Once the window is on the screen: the settings as they then stand count as unchanged.
  void einstellungen_als_gezeigt_merken();
  // "Szene speichern" and "Szene laden" with the window's follow-up.
  void szene_speichern_befehl();
  void szene_laden_befehl();
  // After every read of a scene file: the picks are reset; when it was read, the redraw,
  // the list windows, the undo button and the status-bar hint follow.
  void nach_szene_lesen(const szenen_lesung& lesung);
  // The message of a failed command under the hourglass, then the hourglass off.
  void szenen_befehl_abschliessen(const szenen_ergebnis& ergebnis);
  void loeschfolge();
  void cursor_zuruecksetzen();
  void fuss_hinweis_setzen(const std::string& text);
  // The end step's save: the window's size, a running tool ended, the three files; with
  // `anzeigen` under the hourglass and the status text of the close.
  void ende_sichern(bool anzeigen);
  void dateien_schreiben();
  void startszene_oeffnen();
  void hor_scrollBarChange();
  void vert_scrollBarChange();
  void rad_drehen(QWheelEvent& e);

  std::map<std::string, fenster_eintrag, std::less<>> fenster_;
  std::map<std::string, QPointer<QAbstractButton>, std::less<>> knoepfe_;
  std::vector<optionen_marke> optionen_marken_;
  tasten_vorschau* tasten_ = nullptr;
  std::unique_ptr<rad_schritte> rad_;
  std::unique_ptr<sanduhr> sanduhr_;
  bool erstes_zeigen_ = true;
  bool formshow_gelaufen_ = false;
  form_klick klick_{*this};  // a click on the free area (Info)
  // The view is re-centred when the window enters or leaves the maximised state, and only
  // then: the maximised state the view was laid out for; a state change whose size has
  // not come yet; the drawing's centre (on the sheet) before a resize that came without a
  // change of state, kept until the events that came with it are done, since a window
  // manager may tell the state after the size.
  bool ansicht_maximiert_ = false;
  bool zustand_wechsel_offen_ = false;
  std::optional<QPoint> mitte_vor_groesse_;
  bool schliessen_erlaubt_ = false;
  sitzungsende ende_;
  // The term histories as read at start, and the copies of "zirko.pti" and "zirko.psi"
  // this run read or wrote: another window's newer files are never written over
  // silently.
  term_listen terme_gelesen_;
  datei_stand terme_stand_;
  datei_stand szene_stand_;
  // The construction as read from "zirko.psi" at start (the scene file's text): one that is
  // still the same at the end is no work of this window's, and is not kept beside
  // another window's.
  std::string szene_gelesen_;
  // "zirko.ini" as the settings stood after the first show, without the client area's
  // size (`ohne_klientflaeche`); that size as it stood once the window was first on the
  // screen, and as the program last gave it itself (the window manager's placement and
  // the program's own fits are no change); and the copy read at start ("" for none): an
  // end with the same text and one of these sizes writes no settings, a resize by the user
  // or a changed option does.
  std::optional<std::string> ini_gezeigt_;
  QSize groesse_gezeigt_;
  QSize groesse_eigen_;
  std::string ini_pfad_;
};

// The dialogs' offset store: the row of dialog class `klasse` in the placement table, or
// −1; and the offset (dialog left − main window left, dialog top − main window top) of a
// dialog that has just been moved, written into its row. Without a main window nothing
// is stored. Dialogs call this from their `moveEvent`.
int dialog_zeile(std::string_view klasse);
void dialog_versatz_speichern(int zeile, const QWidget& dialog);

}  // namespace zirko
