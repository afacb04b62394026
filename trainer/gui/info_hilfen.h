#pragma once
// What both trainers' info windows do alike: stepping aside for a message box, and
// opening the maker's web page.
#include <QUrl>

#include <functional>
#include <string>

class QWidget;

namespace trainer {

// The window steps aside (70 left, 60 up) while a message box shows `text` under
// `caption`, then comes back, unless it was deleted meanwhile.
void beiseite_melden(QWidget& fenster, const std::string& caption, const std::string& text);

// Opens the web page in the desktop's browser, with the wait cursor meanwhile. A failure
// is silent, as the page is a courtesy.
void webseite_oeffnen(const QUrl& adresse);
// How the page is opened (QDesktopServices::openUrl); tests put in their own, an empty
// one gives the desktop's back.
using link_oeffner = std::function<bool(const QUrl&)>;
void link_oeffner_setzen(link_oeffner oeffner);

}  // namespace trainer
