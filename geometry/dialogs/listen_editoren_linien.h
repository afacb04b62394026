#pragma once
// The list editors of the ten straight line kinds (listen_editoren_linien.cpp): their
// classes, which the main window makes by type, and their rows.
#include <span>

#include "geometry/dialogs/listen_editor.h"

namespace zirko {

std::span<const listen_art> linien_listen_arten();

ZIRKO_LISTEN_EDITOR(TForm20)
ZIRKO_LISTEN_EDITOR(TForm21)
ZIRKO_LISTEN_EDITOR(TForm22)
ZIRKO_LISTEN_EDITOR(TForm23)
ZIRKO_LISTEN_EDITOR(TForm24)
ZIRKO_LISTEN_EDITOR(TForm25)
ZIRKO_LISTEN_EDITOR(TForm26)
ZIRKO_LISTEN_EDITOR(TForm27)
ZIRKO_LISTEN_EDITOR(TForm28)
ZIRKO_LISTEN_EDITOR(TForm29)

}  // namespace zirko
