#pragma once
// Windows whose texts fit at the running font. The forms were designed in pixels for a
// narrow system font; here the same texts may need more room. Two helpers make room
// instead of cutting text:
//
// - `fenster_mindestgroesse`: the smallest size a window may be given: its minimum size,
//   what its layout needs, and the width its title needs beside the frame's buttons.
// - `texte_einpassen`: for windows whose controls are placed by pixel, widens every text
//   control that needs more room, moves what lies right of it along and widens the
//   frames around it and the window by as much; the arrangement stays as designed.
//
// A third fits a placed window to a small screen: `auf_bildschirm_einpassen`.
#include <QRect>
#include <QSize>

class QWidget;

// Width of a window whose title is shown whole: the title in the bold application font
// plus the room of the frame's icon and buttons.
int titel_mindestbreite(const QWidget& fenster);

QSize fenster_mindestgroesse(const QWidget& fenster);

// Runs once the controls exist (end of the constructor). Labels, check boxes, radio
// buttons and push buttons count; controls in layouts are left to the layout. A window
// of fixed size stays fixed at its new size.
void texte_einpassen(QWidget& fenster);

// How far inside the screen's edge a window goes that had to be moved onto it.
inline constexpr int bildschirm_randabstand = 20;

// Runs after a top-level window got its place and size. A window that lies on the free part
// of the screen (bildschirm_frei) with its frame stays as it is. A larger one becomes as
// large as that part in the direction it does not fit (with `ganzer_bildschirm` in both,
// as large as the screen), even below its minimum size (its content gets less room, as
// on a window made smaller by hand); then the window moves to lie there whole, title bar
// included: 20 pixels inside the edge it crossed where there is room for that, else as
// far as there is, its top-left on the screen where it is larger than the screen (flush
// with the screen with `ganzer_bildschirm`). Before the window manager has framed the
// window, the frame it said it will give is taken (X11; it is asked for a window that has
// its native window already, and nothing waits for the answer); else the frame another
// window of the program got or was promised stands in; where none can say, a title bar of
// the running font's height is assumed. The window is fitted once more when the window
// manager frames it or says its frame, however late that comes, from the place and size
// the program last gave it. A frameless window fits with its client area alone. Maximised
// and full-screen windows are left alone.
void auf_bildschirm_einpassen(QWidget& fenster, bool ganzer_bildschirm = false);

// The window with its frame, as it lies or will lie once framed: the frame known, or the
// one `auf_bildschirm_einpassen` would fit with.
QRect aeussere_geometrie(QWidget& fenster);
