#pragma once
// Room for texts. The forms were laid out for narrower faces than the stand-ins the
// suite has (platform/gui/schriften.h); these helpers let a window give its texts the room
// they need instead of cutting them.
#include <QStringList>

class QFontMetrics;
class QLabel;
class QWidget;

// Width a one-line label needs for its text, margins and indent included.
int textbreite(const QLabel& l);

// Width a window needs for its title: the text in the bold face window frames use, and
// about 120 pixels for the frame's icon and buttons beside it (what openbox needs).
int titelbreite(const QWidget& fenster);

// Makes the font of `w` (a label, check box or radio button) smaller, pixel by pixel
// down to 7, until its content fits `breite`. For a control whose place is fixed by its
// neighbours; a label is then sized to its text.
void schrift_einpassen(QWidget* w, int breite);

// Sets the fixed width of the window `fenster`, keeping its horizontal centre where it
// was once it is placed on the screen.
void breite_um_mitte_setzen(QWidget& fenster, int breite);

// A line of the suite's notices about its files, which may hold paths, broken into lines
// no wider than `breite`: after a folder separator "/", or at a blank before the line's
// first path or before a further path ("a; /b"). The last part of a path (the file name)
// is never broken; a part wider than `breite` stands whole on a line of its own. Blanks at
// a break are dropped.
QStringList pfadzeile_umbrechen(const QString& zeile, const QFontMetrics& fm, int breite);
