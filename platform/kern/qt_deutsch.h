#pragma once
// Qt's own dialogs (file, print, page set-up, colour) in German, in every program of the
// suite and whatever the user's locale: the programs speak German only.
#include <string>

// Loads Qt's German translation (qtbase_de) from `ordner`, by default Qt's translation
// folder, and installs it in the running application; call it right after the
// application object is made. When the file is missing (package not installed) the
// dialogs stay English: one line on stderr, false, and the program runs on.
bool qt_dialoge_deutsch(const std::string& ordner = {});
