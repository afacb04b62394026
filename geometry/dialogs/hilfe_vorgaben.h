#pragma once
// The help window of the geometry program: the suite's help window (`TForm90`,
// common/gui/hilfe_fenster.h) with this program's settings. It shows "zirko_help.rtf" from
// the program folder, leaves its status bar empty and reports its moves, so that the
// main window can keep its offset.
#include "common/gui/hilfe_fenster.h"

#include <functional>
#include <string>

namespace zirko {

inline constexpr const char* hilfe_dateiname = "zirko_help.rtf";

// `programmordner`: the program's folder, asked at every show; `bewegt`: runs after the
// user moved the window.
common::hilfe_vorgaben hilfe_vorgaben(std::function<std::string()> programmordner,
                                      std::function<void()> bewegt);

}  // namespace zirko
