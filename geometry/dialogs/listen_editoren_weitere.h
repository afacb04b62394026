#pragma once
// The list editors of circles, text elements, curves, angle and length displays and the
// rays and lines at an angle (listen_editoren_weitere.cpp): their classes, which the main
// window makes by type, and their rows.
#include <span>

#include "geometry/dialogs/listen_editor.h"

namespace zirko {

std::span<const listen_art> weitere_listen_arten();

ZIRKO_LISTEN_EDITOR(TForm30)
ZIRKO_LISTEN_EDITOR(TForm31)
ZIRKO_LISTEN_EDITOR(TForm34)
ZIRKO_LISTEN_EDITOR(TForm35)
ZIRKO_LISTEN_EDITOR(TForm36)
ZIRKO_LISTEN_EDITOR(TForm37)
ZIRKO_LISTEN_EDITOR(TForm38)

}  // namespace zirko
