#pragma once
// The pointer on the drawing: press, move and release of the paint box.
//
// The press (`maus_runter`) decides from the selections the last move left (at most one
// set), the tool flags and a few mode flags what the gesture is: the start of a region
// rectangle, the pick of the line a point is bound to, a context menu, the drag of a point,
// text box or display, panning, or one construction step of the active tool. The move
// (`maus_bewegen`) asks the hit tests which object lies under the pointer; the release
// (`maus_hoch`) ends drags and panning and gives a segment, ray or line begun at the press
// its second end.
//
// The logic works on the main window's state record, the settings and the construction;
// what it needs of the window comes through `maus_umgebung`, which the main window's
// adapter (`maus_anschliessen`) implements and tests replace. Nothing holds an object
// across events: picked and dragged objects are list indices, checked before use, and the
// point to be bound is held by index and name.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace zirko {

class TForm1;
struct hauptfenster_zustand;

enum class maustaste { links, rechts, mitte };

// What the pointer handlers need of the main window.
class maus_umgebung {
 public:
  virtual ~maus_umgebung() = default;
  // The tool is switched off after a finished construction: `prog_ende` with
  // `programmende_erlaubt` cleared around it (button up, flag off, prompt empty,
  // selections reset, redraw).
  virtual void werkzeug_beenden() = 0;
  virtual void fuss_anzeige(std::string_view text) = 0;
  virtual void ok_anzeige() = 0;
  virtual void neuzeichnen() = 0;
  // The list window of class `klasse` ("TForm15") is refreshed when it is shown.
  virtual void listenfenster_aktualisieren(std::string_view klasse) = 0;
  // Panning starts: the vertical scroll bar is enabled and takes the focus.
  virtual void verschieben_beginnen() = 0;
  virtual void paintbox_zeiger(std::int32_t nummer) = 0;
  virtual void bildschirm_zeiger(std::int32_t nummer) = 0;
  virtual void statusfeld(int panel, std::string_view text) = 0;
  // The blink timer of the picked point stops.
  virtual void blinkuhr_stoppen() = 0;
  // `rueck_knopf` and `rueckgaengig1` are enabled.
  virtual void rueckgaengig_freigeben() = 0;
  // A right press at paint-box (x, y): the context menu of the object under the pointer.
  virtual void kontextmenue(std::int32_t x, std::int32_t y) = 0;
  // The text dialog of a new text box, shown modally at the pointer; it fills
  // `textzeilen_eingabe` on OK and leaves it as it was otherwise.
  virtual void textdialog() = 0;
};

// Cursor numbers of the drawing.
inline constexpr std::int32_t zeiger_punktwerkzeug = 13;
inline constexpr std::int32_t zeiger_linienwerkzeug = 14;
inline constexpr std::int32_t zeiger_normal = 24;
inline constexpr std::int32_t zeiger_verschieben = 28;
// The screen cursor that a gesture set is taken away: the drawing's own cursor shows again.
inline constexpr std::int32_t zeiger_kein_eigener = 0;

// State of the pointer handlers beside the main window's record.
struct maus_zustand {
  // The intersection under construction involves a circle: its two points are the last
  // two of `schnittpunkt_liste`.
  bool zweiter_schnittpunkt = false;
  // This gesture's press began a segment, ray or line; only then the release finishes one.
  bool linie_begonnen = false;
  // A release on the line's own first end makes no line: that end waits here for the
  // next press of the same tool (0 segment, 1 ray, 2 line), which continues from it.
  std::string wartender_punkt1;
  int wartende_linienart = -1;
  // Name of the point `gezogen[listennummer_punkt_liste]` names in the binding mode.
  std::string bindepunkt_name;
};
// Global because it lives as long as the one drawing surface and is read by the press,
// move and release handlers, which Qt calls without a handle to it.
maus_zustand& mauszustand();

// --- Handlers (X, Y in paint-box pixels) -----------------------------------------------------
void maus_runter(maus_umgebung& u, maustaste taste, std::int32_t x, std::int32_t y);
void maus_bewegen(maus_umgebung& u, std::int32_t x, std::int32_t y);
void maus_hoch(maus_umgebung& u, std::int32_t x, std::int32_t y);

// Moves the world window so that the world point under paint-box (x0, y0) comes to lie
// under (x1, y1).
void koordinatensystem_verschieben(std::int32_t x0, std::int32_t y0, std::int32_t x1,
                                   std::int32_t y1);
// The status once a gesture that showed its own (panning) is over: a tool that is still on
// shows its mode text and its current prompt again, and the gesture's screen cursor goes,
// as it stood before the press; the idle status (`ok_anzeige`) only when no tool is on.
void status_nach_geste(maus_umgebung& u);
// The point picked first in the current step gets its style back; the blink timer stops.
void blinken_beenden(maus_umgebung& u);
// The kind digit of the picked straight line or circle (1 segment-like, 2 ray-like,
// 3 line-like, 4 circle) from the selections, 0 when none is set.
std::int32_t linienklasse(const hauptfenster_zustand& z);

// The binding mode begins for the free point at `index` ("bi&nden an Linienobjekt"): the
// mode flag, the point's index and name, the mode text and the prompt. Nothing happens
// when no such point exists.
void binden_vorbereiten(maus_umgebung& u, std::int32_t index);

// --- Steps other parts of the program fill in ---------------------------------------------
// Each is called with the paint-box position when set; empty ones are skipped.
struct maus_erweiterungen {
  // The move while the region export is on (instead of everything else but the readout).
  std::function<void(std::int32_t, std::int32_t)> bereich_rechteck;
  // The move's drag or rubber-line step, after the hover chain.
  std::function<void(std::int32_t, std::int32_t)> ziehen_oder_gummilinie;
  // The move found an object: its description (tooltip and status panel 1).
  std::function<void(std::int32_t, std::int32_t)> beschreibung;
  // The move found nothing: the pending tooltip is cancelled.
  std::function<void()> keine_beschreibung;
  // The move found nothing while panning.
  std::function<void(std::int32_t, std::int32_t)> verschieben_schritt;
  // The release while the region export is on.
  std::function<void(std::int32_t, std::int32_t)> bereich_loslassen;
};
// Global because the window and the dialogs fill these in at start-up, above the pointer,
// which may not link against them.
maus_erweiterungen& mauserweiterungen();

// --- The main window -------------------------------------------------------------------------
// Connects the paint box of `form` to the handlers (press, move with tracking, release)
// through an adapter that implements `maus_umgebung` on the window.
void maus_anschliessen(TForm1& form);
// The context menu and the text dialog reached from the adapter; set by the code that owns
// them. Without a context menu a right press does nothing more; without a dialog the box
// is placed with the lines it had.
void kontextmenue_einsetzen(std::function<void(std::int32_t x, std::int32_t y)> menue);
// The dialog gets the wanted top-left corner: 30 pixels right of the pointer's screen
// position, at its height.
void textdialog_einsetzen(std::function<void(std::int32_t links, std::int32_t oben)> dialog);

}  // namespace zirko
