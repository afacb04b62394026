#pragma once
// Menu helpers the openers and the options share.
#include <string_view>

class QAction;
class QMenu;
class QMenuBar;

namespace zirko {

class TForm1;

// The item of this object name wherever the window has it; else a new one with the
// caption (Windows-1252) inserted into `menue` before `vor` (nullptr: at the end).
QAction* menuepunkt_sichern(TForm1& form, QMenu* menue, QAction* vor, std::string_view name,
                            std::string_view caption);

// The menu of the menu bar with this title; else a new one before `vor`.
QMenu* menue_sichern(QMenuBar* leiste, std::string_view titel, QAction* vor);

}  // namespace zirko
