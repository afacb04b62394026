#pragma once
// Building blocks the geometry program's small dialogs share: the tool-window frame,
// flat buttons that take no focus, labelled controls placed by pixel. Texts are
// Windows-1252.
#include <QRect>

#include <cstddef>
#include <string>
#include <string_view>

class QDialog;
class QLabel;
class QPushButton;
class QWidget;

namespace zirko::bausteine {

// A tool window with its caption, hint, client size and font. It stays above the main
// window (its parent) as the window manager keeps a transient above its owner, and is not
// kept above every other window: a window of the program brought to the front must be able
// to come above it.
void werkzeugfenster(QDialog& d, std::string_view caption, std::string_view hinweis,
                     int breite, int hoehe);

// A flat button that never takes the focus (keys and clicks leave the focus in the field).
QPushButton* flach_knopf(QWidget* eltern, const QRect& r, std::string_view text,
                         std::string_view hinweis);

QLabel* text_label(QWidget* eltern, int x, int y, std::string_view text,
                   std::string_view hinweis = {});

// The first `n` characters.
std::string gekuerzt(std::string_view text, std::size_t n);

}  // namespace zirko::bausteine
