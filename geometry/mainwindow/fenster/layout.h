#pragma once
// The main window's layout and the placement of every dialog relative to it, as plain
// arithmetic: the main window applies it to its widgets, tests check it without them.
//
// The placement table has one row per dialog. Positions are outer positions (frame
// included), sizes client sizes; L, T, W, H are the main window's outer left, top, width
// and height. `dialog_versatz` keeps each dialog's offset from the main window: set when
// the dialogs are placed, rewritten whenever a dialog is moved, used when the main window
// moves. It is not saved between runs.
#include <QRect>
#include <QSize>

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace zirko {

// --- The main window -----------------------------------------------------------------------

inline constexpr int hauptfenster_min_breite = 900;  // outer size
inline constexpr int hauptfenster_min_hoehe = 700;
inline constexpr int panel2_hoehe = 34;
inline constexpr int fuss_hoehe = 25;
inline constexpr int scrollbar_dicke = 16;

// Where the controls go for a client area of cw x ch.
struct bedienelemente_lage {
  QRect paintbox, panel2, panel1, hor_scrollbar, vert_scrollbar, panel3, fuss;
};
bedienelemente_lage bedienelemente_berechnen(int cw, int ch);

// Height of each of `anzahl` buttons of the tool column (30 px, one pixel apart, 2 px
// margin above and below) when `verfuegbar` pixels lie between the column's top and the
// horizontal scroll bar: 30 where they all fit, else as much less as they need, but not
// below `werkzeugknopf_min_hoehe`.
inline constexpr int werkzeugknopf_min_hoehe = 12;
int werkzeugknopf_hoehe(int anzahl, int verfuegbar);

// Widths of the three status panels for a status bar `breite` pixels wide: panel 2 gets
// 70/363 of it (rounded, at least 60), panels 0 and 1 half of the rest each (rounded).
std::array<int, 3> statuspanel_breiten(int breite);

// A wheel turn over the lower scroll bar (or within 15 pixels above and 40 below it)
// scrolls sideways. dx, dy: the pointer relative to the paint box's top-left corner.
bool rad_waagerecht(int dx, int dy, const QRect& hor_scrollbar);

// One wheel step on a scroll bar: ±10, snapping to the end when within 10 of it.
int rad_position(int position, int minimum, int maximum, bool runter);

// Keeps a window of `breite` x `hoehe` on a screen of `schirm`: a negative left becomes
// 10, a left past the right edge moves 10 pixels inside it; the same for top.
void fensterposition_begrenzen(int& links, int& oben, int breite, int hoehe, QSize schirm);

// --- The dialogs --------------------------------------------------------------------------

enum class dialog_grenzen {
  keine,
  starr,        // a border that does not resize: its size is fixed (no maximising either)
  fest,         // maximum size = outer size after the client size was set
  listeneditor, // minimum = outer size, maximum width + 100, maximum height screen − 100
  rechner,      // minimum width its width, maximum width screen − 400, height fixed
  werkzeugfenster,  // becomes a tool window with a fixed size; no offset stored
};

// left = L + (rechts ? W : 0) + (mitte ? (W − client width) div 2 : 0) + dx, and the same
// for top with H and the client height.
struct dialog_platz_zeile {
  std::string_view klasse;
  int klient_breite;
  int klient_hoehe;
  bool links_rechts;
  bool links_mitte;
  int links_dx;
  bool oben_mitte;
  int oben_dy;
  dialog_grenzen grenzen;
};

// The rows in placement order: the windows' own and every kind's list editor (from its
// pointer row), in the order of the windows' numbers.
std::span<const dialog_platz_zeile> dialog_tabelle();

struct dialog_platz_werte {
  int links = 0;
  int oben = 0;
  int klient_hoehe = 0;
  int klient_breite = 0;
  bool operator==(const dialog_platz_werte&) const = default;
};
dialog_platz_werte dialog_platz_berechnen(const dialog_platz_zeile& z, int L, int T, int W,
                                          int H);

struct dialog_versatz_werte {
  int dx = 0;
  int dy = 0;
  bool operator==(const dialog_versatz_werte&) const = default;
};
// The program's stores, one row per table row.
std::vector<dialog_platz_werte>& dialog_platz();
std::vector<dialog_versatz_werte>& dialog_versatz();

// The dialogs that follow the main window, in this order.
std::span<const std::string_view> folgende_dialoge();
// The windows the last stage of "Programmende" closes, in this order.
std::span<const std::string_view> programmende_fenster();
// The list windows the refresh visits, in this order.
std::span<const std::string_view> listenfenster();

}  // namespace zirko
