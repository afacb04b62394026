#pragma once
// The list editors of the five point kinds (listen_editoren_punkte.cpp): their classes,
// which the main window makes by type, and their rows.
#include <span>

#include "geometry/dialogs/listen_editor.h"

namespace zirko {

std::span<const listen_art> punkt_listen_arten();

ZIRKO_LISTEN_EDITOR(TForm15)
ZIRKO_LISTEN_EDITOR(TForm16)
ZIRKO_LISTEN_EDITOR(TForm17)
ZIRKO_LISTEN_EDITOR(TForm18)
ZIRKO_LISTEN_EDITOR(TForm19)

}  // namespace zirko
