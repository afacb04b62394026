#pragma once
// Finds what a user would see as a broken layout in a shown window: a control that lies
// partly outside its window, a text that does not fit its label, check box, radio button
// or push button (in width, or for a label in height), a value covered by or lying on
// another control, a title wider than the window.
//
// The window must be shown (layouts and fonts settled) before it is checked. Each
// finding is one readable line naming the widget (object name, class, text) and the
// sizes, so a failing test says what to widen or move.
#include <string>
#include <vector>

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

// The findings as one text, a line each (for a test's failure message).
std::string als_text(const std::vector<std::string>& liste);

}  // namespace layout_pruefung
