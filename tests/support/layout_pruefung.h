#pragma once
// Finds what a user would see as a broken layout in a shown window: a control that lies
// partly outside its window, a text that does not fit its label, check box, radio button
// or push button (in width, or for a label in height), a value covered by or lying on
// another control, a title wider than the window.
//
// The window must be shown (layouts and fonts settled) before it is checked. Each
// finding is one readable line naming the widget (object name, class, text) and the
// sizes, so a failing test says what to widen or move.
#include <functional>
#include <string>
#include <vector>

class QString;
class QWidget;

namespace layout_pruefung {

struct optionen {
  // Extra room a title needs beside its text (icon, close and minimise buttons of a
  // typical window frame), in pixels.
  int titel_rand = 110;
  bool titel_pruefen = true;
  // Sibling controls that overlap a label's text, above or below it, make it unreadable
  // (e.g. a colour swatch over a value); checked unless switched off for a window that
  // overlaps on purpose.
  bool ueberdeckung_pruefen = true;
};

// Every problem found in `fenster` and its visible children; empty when all is well.
std::vector<std::string> probleme(const QWidget& fenster, const optionen& o = {});

// Shows `fenster`, waits until it is exposed and returns `probleme`, each finding led by
// the window's class and `wie` (what it shows). With the environment variable
// ZANVO_BILDER naming a folder, the window is also saved there as a numbered PNG
// picture, so that its look can be inspected.
std::vector<std::string> gezeigt_pruefen(QWidget& fenster, const std::string& wie,
                                         const optionen& o = {});

// The findings as one text, a line each (for a test's failure message).
std::string als_text(const std::vector<std::string>& liste);

// A label whose widget carries the property "rollt_seitlich" (set to true) shows a text
// wider than itself from its first character and lets the user scroll it (see
// platform/gui/rollzeile.h); `probleme` does not count it as cut. This checks such a
// one-line display, shown, with `text` wider than itself: its start must show the text's
// first characters, and the wheel must bring its last characters into view. `setzen`
// puts a text into the display. Empty when all is well.
std::vector<std::string> ueberbreite_probleme(QWidget& anzeige,
                                              const std::function<void(const QString&)>& setzen,
                                              const QString& text);

// The Alt letters ("&Datei": d) given twice in one place: among the items of one menu, or
// among the controls of one window (its buttons, labels with a buddy, group boxes and the
// titles of its menu bar, which one Alt press reaches alike). Walks every top-level
// window and menu of the running application; controls and items hidden on purpose do not
// count, disabled ones do (they are enabled later). Each finding is one line:
// `<window or menu>: "&x" in "<text>" and "<text>"`; findings listed in `erlaubt` (the same
// lines) are left out.
std::vector<std::string> doppelte_alt_buchstaben(const std::vector<std::string>& erlaubt = {});

}  // namespace layout_pruefung
