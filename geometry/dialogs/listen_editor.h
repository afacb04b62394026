#pragma once
// The list editors of the object kinds: small tool windows beside the drawing that
// list the objects of one kind by name and label, show the chosen object's values, let
// the user re-parent it by typing or choosing names, change some values by a double-click
// and open the main window's context menu of the kind for it.
//
// One frame, `listen_editor`, does everything; what differs between the kinds is data:
// a `listen_art` row per kind (in its family file, geometry/mainwindow/arten/, which hands
// it down) with its window's class name, the function that describes its editor (an
// `editor_beschreibung` with its captions, fields, parent combos, menu priming and the
// few deviations as flags) and what other editors and the style dialogs need of it.
// Every editor is a `listen_editor` made from its kind's row; the program finds it by the
// row's class name. The frame reaches the objects only through `objekt_zugriff`, which
// `listen_zugriff<T>` (listen_tabelle.h) implements over the kind's list with the kind's
// typed getters and setters.
//
// Nothing here keeps a pointer to an object: the frame keeps a row index and two names.
// The lists may change between two handler calls (undo, clearing, loading), so every
// handler checks its row against the list's current size first (`zeile_gueltig`); a row
// beyond the list refreshes and resets the editor and does nothing else.
//
// Texts are Windows-1252 in the tables and the objects and become QString only at the
// widgets.
#include <QSize>
#include <QStyledItemDelegate>
#include <QWidget>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/dialogs/stil_ziele.h"
#include "geometry/einstellungen/einstellungen.h"
#include "platform/gui/spaeter_gebaut.h"

class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QToolButton;
class form_aktivierung;
class tasten_vorschau;

namespace zirko {

class TForm10;

// --- Number texts of the panels ------------------------------------------------------------

// `wert` with `nachkomma` decimals, cut to 10 characters, tidied by `zahltext_grob`, cut
// to 10 again.
std::string listen_zahl(double wert, int nachkomma);
// "x / y", each as `listen_zahl(.., 4)`.
std::string listen_paar(double x, double y);
// An angle in radians as degrees with `nachkomma` decimals (tidied, at most 10
// characters), followed by "\xB0" when `grad_zeichen`.
std::string listen_grad(double bogen, int nachkomma, bool grad_zeichen);
// "ja" / "nein".
std::string listen_janein(bool an);
// Row text: name, two blanks, label; at most 60 characters.
std::string listen_zeile(std::string_view name, std::string_view beschriftung);

// --- Context menu priming -------------------------------------------------------------------

// The caption of a context-menu item that names the object it acts on, for the object
// `name` ("&Form (k03)" for "rm_krform"); empty for an item that names none. The items
// are listed in the rows of the kinds whose menu has them (`listen_art::namens_punkte`).
// The main window's menus and the editors' priming name their object through these two,
// so that a menu never shows the name of the object it acted on before.
std::string namens_caption(std::string_view punkt, std::string_view name);
// "&Winkel angeben ß=30° (e01)": the angle ray's or line's angle (radians) and name.
std::string winkel_angeben_caption(double winkel, std::string_view name);

// A context-menu item that names its object, with its caption up to the name.
struct namens_punkt {
  std::string_view punkt;  // "rm_krform"
  std::string_view vorne;  // "&Form (", Windows-1252
};

// The items of one popup menu by object name, for setting check marks, captions and enabled
// states before the menu opens. Missing items are skipped.
class menue_vorbereitung {
 public:
  explicit menue_vorbereitung(QMenu* menue) : menue_(menue) {}
  QAction* punkt(std::string_view name) const;
  void haken(std::string_view name, bool an) const;
  bool hat_haken(std::string_view name) const;
  void text(std::string_view name, std::string_view caption) const;  // Windows-1252
  void frei(std::string_view name, bool an) const;

 private:
  QMenu* menue_;
};

// --- The access to one kind's objects ----------------------------------------------------

// What a field shows: a text (already formatted), or a colour for a swatch.
struct feldwert {
  std::string text;
  farbwert farbe = 0;
};

// Rows are indices into the kind's list; the caller has checked them against `anzahl`.
class objekt_zugriff {
 public:
  virtual ~objekt_zugriff() = default;
  virtual std::int32_t anzahl() const = 0;
  virtual std::string name(std::int32_t zeile) const = 0;
  virtual std::string beschriftung(std::int32_t zeile) const = 0;
  // The value of field `feld` (index into `editor_beschreibung::felder`).
  virtual feldwert feld(std::int32_t zeile, std::size_t feld) const = 0;
  // The parent shown in combo `combo`, and setting it (the class setter cuts to 5).
  virtual std::string eltern(std::int32_t zeile, std::size_t combo) const = 0;
  virtual void eltern_setzen(std::int32_t zeile, std::size_t combo, std::string_view name) = 0;
  // Toggles the flag of field `feld` through the class setter.
  virtual void umschalten(std::int32_t zeile, std::size_t feld) = 0;
  // The point style code (point kinds).
  virtual std::int32_t stil(std::int32_t zeile) const = 0;
  virtual void stil_setzen(std::int32_t zeile, std::int32_t stil) = 0;
  // Position and label for the coordinate dialog, and the move (free points).
  virtual void position(std::int32_t zeile, double& x, double& y, std::string& text) const = 0;
  virtual void verschieben(std::int32_t zeile, double x, double y) = 0;
  // Check marks, captions and enabled states of the kind's menu from the object.
  virtual void menue_vorbereiten(std::int32_t zeile, const menue_vorbereitung& m) const = 0;
};

// --- The table of one kind -----------------------------------------------------------------

enum class feldart {
  text,         // a bold value label
  farbe_form,   // a swatch drawn as a filled shape (pen and brush in the colour)
  farbe_panel,  // a swatch drawn as a coloured panel
};

// What a double-click on a field's labels does.
enum class doppelklick {
  keiner,
  umschalten,   // the field's flag through the class setter
  voll,         // point style code -100 when filled, else +100
  punktstil,    // `rm_form_setzen`: point style dialog
  punktfarbe,   // `rm_farbe_setzen`: colour dialog
  linienstil,   // `rmsform_setzen`: line style dialog
  linienfarbe,  // `rmsfarbe_setzen`: colour dialog
  koordinaten,  // the coordinate dialog `TForm10` (free points)
};

struct feld_beschreibung {
  std::string caption;   // "Form:"; empty for a second line under the same caption
  std::string wertname;  // "s_form", "farbe_bild": the value label's or swatch's name
  std::string hinweis;
  feldart art = feldart::text;
  doppelklick aktion = doppelklick::keiner;
  std::int32_t code = 0;           // `eigenschaft_aendern` code, 0 for none
  bool behalten = false;           // the reset leaves its text
  bool trenner_davor = false;      // a line above it
  bool caption_nach_wert = false;  // caption enabled only for a value other than "" and "?"
  std::string caption_name;        // object name of the caption label, when it needs one
  bool paar = false;               // a coordinate pair "x / y" (its label needs more room)
};

// Sources of the parent combos.
enum combo_quelle : unsigned {
  quelle_keine = 0,
  quelle_punkte = 1,  // the five point lists
  quelle_linien = 2,  // the twelve straight line lists
  quelle_kurven = 4,  // `kurven_liste`
  quelle_kreise = 8,  // `kreis_liste`
};

struct combo_beschreibung {
  std::string caption;  // "1. Punkt: "
  std::string name;     // "s_punkt1"
  unsigned quellen = 0;
};

struct editor_beschreibung {
  std::int32_t art = 0;      // the kind's first code (`tabelle<T>`), for the coordinate dialog
  std::string caption;       // "Punkte bearbeiten"
  std::string plural;        // "Punkte": the list's hint
  std::string form_hinweis;  // empty: "Liste der " + plural + " zum Bearbeiten"
  QSize groesse;             // designed client size
  std::string menue;         // "pp_kontext_menu"
  int dx = 10;               // menu offset right of the window
  int dy = 60;
  std::string gruppe;  // caption of `GroupBox1`; empty: no group box
  std::vector<combo_beschreibung> combos;
  std::vector<feld_beschreibung> felder;
  std::string rahmen_hinweis;
  bool zeilen_index = true;             // keeps `zeilen_index` (members with working combos)
  bool combos_traege = false;           // combos never filled nor enabled; changes do nothing
  bool auswahl_immer = true;            // double-clicks set the selection for every attribute
  bool aktivierung_nur_zeilen = false;  // activation only rebuilds the rows
  // The two parent combos never name one object twice (a change that would is refused).
  bool eltern_verschieden = false;
  std::shared_ptr<objekt_zugriff> zugriff;
};

// --- What the editors use of the main window ---------------------------------------------
//
// The main window's side binds them when it makes the first editor: its redraw, its help
// command, its menus by object name, the registered "TForm10", the offset store and the
// selection state; the four style and colour commands of the context menus are set by the
// start-up's wiring.
// An empty member does nothing, except `menue_zeigen`, which falls back to `QMenu::popup`.
// Tests set any of them.
struct listen_editor_dienste {
  std::function<void()> neuzeichnen;
  std::function<void()> hilfe;
  std::function<QMenu*(std::string_view)> menue;
  std::function<void(QMenu&, QPoint)> menue_zeigen;
  std::function<TForm10*()> koordinaten_dialog;
  // The editor of class `klasse` was moved (its offset row).
  std::function<void(std::string_view klasse, const QWidget& fenster)> verschoben;
  // The editor of class `klasse` picked row `zeile`: the main window's selection of that
  // kind, which the context commands act on.
  std::function<void(std::string_view klasse, std::int32_t zeile)> auswahl_setzen;
  std::function<void()> rm_form_setzen;
  std::function<void()> rm_farbe_setzen;
  std::function<void()> rmsform_setzen;
  std::function<void()> rmsfarbe_setzen;
};
// Global because the editors are made by name from menus and the start-up, while the main
// window, which lies above the dialogs, binds these once.
listen_editor_dienste& listen_dienste();

// --- The frame --------------------------------------------------------------------------------

struct listen_art;

class listen_editor : public QWidget, public spaeter_gebaut {
  Q_OBJECT

 public:
  // The editor of the kind of row `art`, described by the row's function. With
  // `erst_beim_zeigen` its controls are made when it is first shown or when one of the
  // calls below needs them (`bauen`); until then the members below are nullptr or empty.
  // The program makes its many editors so at start, as most are never opened.
  explicit listen_editor(const listen_art& art, QWidget* eltern = nullptr,
                         bool erst_beim_zeigen = false);
  ~listen_editor() override;

  // Makes the controls, once, with the size they need (`nach_dem_bau` hears of it).
  void bauen();
  void setVisible(bool sichtbar) override;

  const editor_beschreibung& beschreibung() const { return b_; }
  // The window's class name from its row ("TForm" and a number); the object name is the same
  // without the leading "T".
  const std::string& klasse() const { return klasse_; }

  // Rebuilds the rows and the parent combos; no row is selected afterwards.
  void aktualisieren();
  // The reset of the detail panel (also run on every showing).
  void FormShow();
  // Activation from another window of the program.
  void aktiv();
  void listeClick();
  // The values of the selected row shown again as they are now (after a drag, an
  // animation step, any change the editor did not make); the rows, the selection and the
  // parent combos stay as they are. Nothing without a selected row.
  void werte_auffrischen();
  // The change of parent combo `combo` by the user, with its current text.
  void combo_geaendert(std::size_t combo);
  // The double-click attribute change of the field with `code` (1..13); any other code
  // only refreshes the panel and redraws.
  void eigenschaft_aendern(std::int32_t code);
  // The double-click on field `feld`.
  void feld_doppelklick(std::size_t feld);
  // The context menu of the selected row next to the window.
  void element_bearbeiten();
  void abbruch();

  std::int32_t zeilen_index() const { return zeilen_index_; }
  const std::string& name1_gemerkt() const { return name1_gemerkt_; }
  const std::string& name2_gemerkt() const { return name2_gemerkt_; }

  // Components.
  QListWidget* liste = nullptr;
  QGroupBox* rahmen = nullptr;
  QGroupBox* GroupBox1 = nullptr;  // nullptr without parent combos
  QToolButton* bearbeiten_knopf = nullptr;
  QToolButton* abbruch_knopf = nullptr;
  std::vector<QComboBox*> combos;
  std::vector<QLabel*> captions;  // per field (nullptr for an empty caption)
  std::vector<QWidget*> werte;    // per field: QLabel or swatch QFrame
  // The value label or swatch named `wertname`, or nullptr.
  QWidget* wert(std::string_view wertname) const;
  QLabel* wert_label(std::string_view wertname) const;

 protected:
  void showEvent(QShowEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void widgets_anlegen();
  void felder_leeren();
  bool FormKeyDown(QKeyEvent& taste);
  // The selected row, or −1.
  std::int32_t gewaehlte_zeile() const;
  // The row guard: false (after refreshing and resetting) when `zeile` is beyond the list.
  bool zeile_gueltig(std::int32_t zeile);
  void combos_fuellen();
  void combos_freigeben(bool an);
  void combo_text(QComboBox* c, const std::string& text);
  // The detail panel's values and swatches of row `zeile`.
  void werte_zeigen(std::int32_t zeile);
  void neu_zeichnen();
  void auswahl_setzen(std::int32_t zeile);
  void befehl(const std::function<void()>& f);
  void koordinaten_aendern(std::int32_t zeile);

  std::string klasse_;
  editor_beschreibung b_;
  std::int32_t zeilen_index_ = 0;
  std::string name1_gemerkt_;
  std::string name2_gemerkt_;
  form_aktivierung* aktivierung_ = nullptr;
  tasten_vorschau* tasten_ = nullptr;
};

// Draws the rows: 13 px high, the band to x = 300, orange when selected, the two row
// colours of the settings otherwise.
class listen_zeilen_delegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  static constexpr int zeilenhoehe = 13;
  static constexpr int bandbreite = 300;
  void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override;
  QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override;
};

// --- The rows of the list kinds -------------------------------------------------------------
// Each kind family file of the window (geometry/mainwindow/arten/) holds everything of its
// kinds' editors: the tables and one row per kind, which the program hands down at its
// start. The frame, the style dialogs and the program's start walk the rows and name no
// kind.

struct listen_art {
  std::size_t liste = 0;  // the kind's list number (`listennummer`)
  std::int32_t art = 0;   // its first kind code
  // Its editor window: the class name the program registers it under and finds it by
  // ("TForm" and a number), and the description its editor is made from.
  std::string_view klasse;
  editor_beschreibung (*beschreibung)() = nullptr;
  // The parent combos' source its objects belong to (from its shape, `quelle_von`), and
  // their names there (cut to 5), in list order; `quelle_keine` and nullptr for the boxes
  // and displays, which are no parents.
  combo_quelle quelle = quelle_keine;
  void (*namen)(std::vector<std::string>&) = nullptr;
  // The style dialogs' target of its code: a point record, a line record, or neither.
  punktstil_art punktstil;
  linienstil_art linienstil;
  // The items of its context menu that name their object (`namens_caption`); kinds that
  // share a menu share them.
  std::span<const namens_punkt> namens_punkte;
};

// Hands one family's rows down; every family before the first use of `listen_arten`. The
// rows must live as long as the program (a family's static array).
void listen_arten_eintragen(std::span<const listen_art> familie);

// The rows of every list, indexed by list number, joined from the families handed down;
// each kind comes exactly once. A new kind joins its family's file: its table (a
// `tabelle<T>` that names every column the editor shows, with `mit_stil` / `mit_position`
// where its double-clicks need them) in the function that describes its editor, and its
// row among the family's rows.
std::span<const listen_art> listen_arten();

}  // namespace zirko
