/*
 * Gives a field its background colour and attaches per-field character rules. feldregel is an
 * event filter owned by the field. It passes each typed character through a zeichenregel, which
 * drops it, lets it through, or types it again as a replacement. The rule functions below are such
 * zeichenregeln: each returns the character to type, or 0.
 */
#include "geometry/dialogs/dialog_felder.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPalette>
#include <QWidget>

#include "platform/gui/dialog_tasten.h"
#include "platform/gui/farben.h"

namespace zirko {

void grundfarbe_setzen(QWidget* feld, std::uint32_t farbe) {
  QPalette p = feld->palette();
  // Base is the background of editable widgets. QPalette::All sets it for the active, inactive and
  // disabled groups together.
  p.setColor(QPalette::All, QPalette::Base, farbe_als_qcolor(farbe));
  feld->setPalette(p);
}

namespace {

bool ziffer(char16_t c) { return c >= u'0' && c <= u'9'; }
// 0x03 and 0x16 are the control characters that Ctrl+C and Ctrl+V produce.
bool kopieren(char16_t c) { return c == 0x03 || c == 0x16; }

class feldregel : public QObject {
 public:
  // The filter is parented to the field, so it is deleted with it.
  feldregel(QWidget* feld, zeichenregel regel) : QObject(feld), regel_(std::move(regel)) {}

 protected:
  bool eventFilter(QObject* ziel, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    const char16_t zeichen = tasten_zeichen(static_cast<const QKeyEvent&>(*e));
    // Keys without a character, Enter and Esc pass unfiltered, so the dialog's own key handling
    // still sees them.
    if (zeichen == 0 || zeichen == u'\r' || zeichen == 0x1B) return false;
    const char16_t gefiltert = regel_(zeichen);
    // Returning true consumes the key, so a dropped character never reaches the field.
    if (gefiltert == 0) return true;
    if (gefiltert == zeichen) return false;
    // Typed again as the character the rule gives, through every filter of the field.
    QKeyEvent ersatz(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(gefiltert)));
    // The replacement passes through this filter again. For example, komma_zu_punkt turns ',' into
    // '.', then returns '.' unchanged on the second pass, so it stops there.
    QCoreApplication::sendEvent(ziel, &ersatz);
    return true;
  }

 private:
  zeichenregel regel_;
};

}  // namespace

char16_t komma_zu_punkt(char16_t zeichen) { return zeichen == u',' ? u'.' : zeichen; }

char16_t intervall_zeichen(char16_t zeichen) {
  zeichen = komma_zu_punkt(zeichen);
  return ziffer(zeichen) || zeichen == u'\b' || zeichen == u'-' || zeichen == u'.' ? zeichen : 0;
}

char16_t ganzzahl_zeichen(char16_t zeichen) {
  return ziffer(zeichen) || zeichen == u'\b' || zeichen == u'-' || kopieren(zeichen) ? zeichen
                                                                                      : 0;
}

char16_t ziffern_zeichen(char16_t zeichen) {
  return ziffer(zeichen) || zeichen == u'\b' || kopieren(zeichen) ? zeichen : 0;
}

void feldregel_setzen(QWidget* feld, zeichenregel regel) {
  feld->installEventFilter(new feldregel(feld, std::move(regel)));
}

}  // namespace zirko
