/*
 * Sets up the parts the small dialogs share. werkzeugfenster gives a QDialog its tool-window
 * frame, caption, tooltip, Tahoma 8 font and client size. flach_knopf and text_label create child
 * controls at fixed pixel positions under a parent that owns them. Every caption and hint passes
 * through aus_1252 on its way into Qt.
 */
#include "geometry/dialogs/dialog_bausteine.h"

#include "platform/gui/modern_knopf.h"
#include "platform/kern/text_1252.h"

#include <QDialog>
#include <QLabel>

namespace zirko::bausteine {

void werkzeugfenster(QDialog& d, std::string_view caption, std::string_view hinweis,
                     int breite, int hoehe) {
  // CustomizeWindowHint drops the default title-bar buttons, so only the title and the close
  // button named here are requested.
  d.setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
  d.setWindowTitle(aus_1252(caption));
  d.setToolTip(aus_1252(hinweis));
  d.setFont(QFont("Tahoma", 8));
  d.resize(breite, hoehe);
}

QPushButton* flach_knopf(QWidget* eltern, const QRect& r, std::string_view text,
                         std::string_view hinweis) {
  auto* k = new modern_knopf(aus_1252(text), eltern);
  k->setFlat(true);
  k->setFocusPolicy(Qt::NoFocus);
  // With autoDefault off, the button never becomes the dialog's default button, so Enter stays
  // with the dialog.
  k->setAutoDefault(false);
  k->setGeometry(r);
  k->setToolTip(aus_1252(hinweis));
  return k;
}

QLabel* text_label(QWidget* eltern, int x, int y, std::string_view text,
                   std::string_view hinweis) {
  auto* l = new QLabel(aus_1252(text), eltern);
  l->setTextFormat(Qt::PlainText);
  l->move(x, y);
  // An empty hint sets no tooltip at all.
  if (!hinweis.empty()) l->setToolTip(aus_1252(hinweis));
  return l;
}

std::string gekuerzt(std::string_view text, std::size_t n) {
  // substr shortens n to the length of the text, so a shorter text comes back whole. It counts
  // bytes, which are single characters in Windows-1252.
  return std::string(text.substr(0, n));
}

}  // namespace zirko::bausteine
