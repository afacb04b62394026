#pragma once
// The tooltip timings of a program: how long the pointer rests before a tooltip shows,
// and how long it then stays. Each main block sets them once, after the application
// object exists and before it creates its windows (the geometry program: 100 ms and
// 15 s), and after any QApplication::setStyle, which would replace the delay's style.

// Installs the timings for every widget of the application: the delay through the
// application style, the duration through an application-wide filter of the tooltip
// events. A widget with a duration of its own (QWidget::setToolTipDuration) keeps it.
// Calling it again only changes the values. A negative delay counts as 0; a duration of
// 0 or less leaves the duration to Qt (by the length of the text).
void hinweis_zeiten_setzen(int pause_ms, int dauer_ms);

// The values in force (Qt's defaults, 700 ms and -1 for "by text length", until set).
int hinweis_pause();
int hinweis_dauer();
