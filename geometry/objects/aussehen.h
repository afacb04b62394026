#pragma once
// How an object looks, as one plain value: the pen it is drawn with, its label and the
// label's font. Every kind keeps one (`objekt_basis`) and hands it to its drawing primitive
// whole (zeichnen_grundformen.h, zeichnen_anzeigen.h); what the object is stays with its
// kind. The kinds' accessors (`stil()`, `farbe()`, `schriftgroesse()`, ...) read and write
// these fields, so the scene records and dialogs see no difference.
#include <cstdint>
#include <string>

#include "common/kern/farbwert.h"

namespace zirko {

struct aussehen {
  // A point's `punktform`; a segment's, ray's or line's `linienstil`; the `stiftstil` of
  // circles, curves and the frame of a text box or display.
  std::int32_t stil = 1;
  std::int32_t breite = 1;  // user pen width (the frame line of a text box or display)
  farbwert farbe = 0;       // the pen (the frame of a text box or display)
  std::int32_t schriftgroesse = 0;
  farbwert schriftfarbe = 0;
  bool fett = false;
  bool kursiv = false;
  bool unterstrichen = false;
  bool beschriftung_sichtbar = false;
  std::string beschriftung = {};  // empty: the primitive shows the kind's default
};

// What the frame of a text box or display has beyond the pen of its `aussehen`.
struct rahmen_aussehen {
  farbwert hintergrundfarbe = 0;
  bool rahmenlinie_sichtbar = true;
  bool verbindungslinie_sichtbar = true;
  bool transparent = false;
};

}  // namespace zirko
