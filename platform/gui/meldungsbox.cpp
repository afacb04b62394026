#include "platform/gui/meldungsbox.h"

#include "platform/kern/text_1252.h"

#include <QMessageBox>

namespace {

meldungsbox_aufnahme* aufnahme = nullptr;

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
  // Line breaks written as CR (or CR LF) break the line, as in the programs' texts.
  QString inhalt = aus_1252(text);
  inhalt.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
  // Without an owner window: the box stands for itself and blocks the whole program.
  QMessageBox box(qt_symbol(symbol), aus_1252(caption), inhalt, QMessageBox::Ok);
  box.setTextFormat(Qt::PlainText);  // a "<" in a message is no markup
  box.setWindowModality(Qt::ApplicationModal);
  box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
  box.exec();
}

meldungsbox_aufnahme::meldungsbox_aufnahme() : vorher_(aufnahme) { aufnahme = this; }

meldungsbox_aufnahme::~meldungsbox_aufnahme() { aufnahme = vorher_; }
