/*
 * Shows a blocking message box, or, while a meldungsbox_aufnahme object is alive, appends each
 * request to that object's protokoll instead of showing anything. The file-scope pointer names the
 * current recorder; constructing a recorder installs it and destroying one puts back the one it
 * replaced.
 */
#include "platform/meldungsbox.h"

#include "platform/text_1252.h"

#include <QMessageBox>

namespace {

meldungsbox_aufnahme* aufnahme = nullptr;

// The keins case and any value outside the listed enumerators fall through to NoIcon.
QMessageBox::Icon qt_symbol(meldungs_symbol s) {
  switch (s) {
    case meldungs_symbol::information: return QMessageBox::Information;
    case meldungs_symbol::frage: return QMessageBox::Question;
    case meldungs_symbol::warnung: return QMessageBox::Warning;
    case meldungs_symbol::fehler: return QMessageBox::Critical;
    case meldungs_symbol::keins: break;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

void meldungsbox_zeigen(const std::string& caption, const std::string& text,
                        meldungs_symbol symbol) {
  if (aufnahme) {
    aufnahme->protokoll.push_back({caption, text, symbol});
    return;
  }
  // Without an owner window: the box stands for itself and blocks the whole program.
  QMessageBox box(qt_symbol(symbol), aus_1252(caption), aus_1252(text), QMessageBox::Ok);
  box.setWindowModality(Qt::ApplicationModal);
  box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
  box.exec();
}

// Recorders nest like a stack: each saves its predecessor here, so they must be destroyed in
// reverse order of construction for the right one to be restored.
meldungsbox_aufnahme::meldungsbox_aufnahme() : vorher_(aufnahme) { aufnahme = this; }

meldungsbox_aufnahme::~meldungsbox_aufnahme() { aufnahme = vorher_; }
