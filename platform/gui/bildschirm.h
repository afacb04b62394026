#pragma once
// The size of the screen the windows are placed on.
#include <QRect>
#include <QSize>

#include <optional>

// The primary screen's size in logical pixels (QScreen::geometry); 1024 x 768 when there
// is no screen at all. Tests set a size of their own.
QSize bildschirm_groesse();
// The area of the primary screen windows may cover (without the desktop's panels), in
// logical pixels; with a size a test set: that whole size from (0, 0).
QRect bildschirm_frei();
// Test seam: every later call answers this size; std::nullopt brings back the screen.
void bildschirm_groesse_setzen(std::optional<QSize> groesse);
