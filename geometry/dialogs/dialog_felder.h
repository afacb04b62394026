#pragma once
// Field-by-field character rules of the tool windows, beside the dialog-wide character
// step of `dialog_verhalten` (platform/gui/dialog_tasten.h), and the background a field takes
// while the window switches it on or off.
#include <cstdint>
#include <functional>

class QWidget;

namespace zirko {

// Background colours as the settings store them (0x00BBGGRR, 0xFF... system colours).
inline constexpr std::uint32_t fenster_systemfarbe = 0xFF000005;
inline constexpr std::uint32_t silber = 0xC0C0C0;

// The field's background in every state (enabled, disabled, with and without the focus),
// until the focus colours change it again.
void grundfarbe_setzen(QWidget* feld, std::uint32_t farbe);

// One typed character through a field's rule: the character to type, or 0 to drop it.
using zeichenregel = std::function<char16_t(char16_t)>;

// A typed "," becomes "."; every other character passes.
char16_t komma_zu_punkt(char16_t zeichen);
// "," becomes "."; then only Backspace, "-", "." and the digits pass.
char16_t intervall_zeichen(char16_t zeichen);
// Digits, "-", Backspace, Ctrl+C and Ctrl+V pass.
char16_t ganzzahl_zeichen(char16_t zeichen);
// Digits, Backspace, Ctrl+C and Ctrl+V pass.
char16_t ziffern_zeichen(char16_t zeichen);

// Every character typed into `feld` (a line edit or a spin box) goes through `regel`
// after the dialog's own character step: dropped, or typed as the character the rule
// gives. Enter and Esc are left to the dialog.
void feldregel_setzen(QWidget* feld, zeichenregel regel);

}  // namespace zirko
