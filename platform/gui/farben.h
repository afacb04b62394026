#pragma once
// Colours as the settings and scene files store them: 0x00BBGGRR, or with the high byte
// 0xFF a system colour by its index (0xFF000005 is the window background).
#include <QColor>

#include <cstdint>

// 0x00BBGGRR gives QColor(RR, GG, BB). With the high byte 0xFF the low byte picks a
// system colour, taken from the application's palette (an index without a system colour
// gives black); any other high byte is ignored.
QColor farbe_als_qcolor(std::uint32_t farbe);
