#pragma once
// The input fields of the geometry program's tool windows: their colour with and without
// the focus, the typed-length limit and the character filters of number fields.
#include <QKeyEvent>

#include <cstdint>

class QLineEdit;
class QObject;
class QWidget;

namespace zirko {

// Background colours as the settings store them (0x00BBGGRR, 0xFF... system colours).
inline constexpr std::uint32_t fenster_systemfarbe = 0xFF000005;
inline constexpr std::uint32_t silber = 0xC0C0C0;

// The field's background: `fokusfarbe` while it has the focus, `feldfarbe` otherwise.
void feldfarbe_setzen(QWidget* feld, bool fokus);
void grundfarbe_setzen(QWidget* feld, std::uint32_t farbe);

// At most `laenge` characters can be typed into the field; text the program writes may be
// longer (a 10-character number in an 8-character field).
void eingabe_begrenzen(QLineEdit* feld, int laenge);

enum class zeichenfilter {
  komma,      // a typed "," becomes "."; everything else passes
  intervall,  // "," becomes "."; then only Backspace, "-", "." and digits
  zahl,       // "," becomes "."; then digits, "-", ".", Backspace, Ctrl+C, Ctrl+V
  ganzzahl,   // digits, "-", Backspace, Ctrl+C, Ctrl+V
  ziffern,    // digits, Backspace, Ctrl+C, Ctrl+V
};
// A key press in `feld` under the filter: true when the character is swallowed. A comma
// is swallowed and typed again as a point. Keys without a character always pass.
bool zeichen_filtern(QObject* feld, QKeyEvent& taste, zeichenfilter filter);

}  // namespace zirko
