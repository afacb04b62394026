#pragma once
// Small routines of the geometry program that many of its windows share. Texts are
// Windows-1252. The message routine `hinweis_zeigen` itself lives in common/kern/hinweis.h,
// the fixed-width text routines in common/kern/texthelfer.h.
#include <cstdint>
#include <string>

// Plays "chord.wav" from the program folder without waiting for it; any failure is
// silent.
void klang_abspielen();

// Where to put a box of `breite` x `hoehe` that should open at the wanted position, so
// that it stays on the screen: each coordinate is the wanted one, unless the box would
// reach past the screen's right (bottom) edge; then it is moved 20 pixels inside that
// edge. It never lies left of or above the screen. Only the position is computed; the
// caller moves the window.
//
// It reads the screen size (bildschirm_groesse, platform/gui/bildschirm.h), which lives in
// zanvo_platform_gui: a program that calls it links that library. It has an object file
// of its own, so the plain parts of zirko_files do not need it.
void fenstergroesse_begrenzen(int breite, int hoehe, int links_gewuenscht, int oben_gewuenscht,
                              int& links, int& oben);

class QPoint;
class QWidget;

// The dialog's left and top for an opening near the pointer: `fenstergroesse_begrenzen`
// with the assumed size and the wanted position (pointer x + 30, pointer y).
QPoint zeiger_platz(int breite, int hoehe);
// The same for `fenster`: the box is the assumed size, or the window's own frame where that
// is wider or higher (a dialog its texts have widened), so that all of it stays on the
// screen. Before its first showing the window has no frame yet; the frame it will get
// counts then, title bar included.
QPoint zeiger_platz(QWidget& fenster, int breite, int hoehe);

// A random object colour as 0x00BBGGRR: red, green and blue drawn in this order, each
// from 0 to 199, from the suite's random source. `aufhellen` scales them so that the
// largest becomes 252 (rounded half up; all zero stays black).
std::uint32_t zufallsfarbe(bool aufhellen);

// Evaluates a term at x = 1 (commas count as decimal points; no SUMME, LOG or factorial
// rewriting): status 0 and the value as fix(v, 8, 8) ("1024.00000000"); status 1 when
// the term does not parse; status 2 when the evaluation fails or the value is above
// 1e100 in magnitude or not a number. On a failure `zahltext` keeps its old text.
void term_auswerten(const std::string& term, std::string& zahltext, int& status);

// Splits a path at its last "/" or "\": `name` is what follows it (the whole text when
// there is none), `endung` the tail of the name from its last "." on, the "." included
// (empty without a "."). "c:\temp\szene01.psd" gives "szene01.psd" and ".psd".
void dateiname_zerlegen(const std::string& pfad, std::string& name, std::string& endung);
// The name without folder and extension: "c:\temp\szene01.psd" gives "szene01".
std::string dateiname_ohne_endung(const std::string& pfad);
