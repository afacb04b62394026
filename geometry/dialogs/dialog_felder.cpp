#include "geometry/dialogs/dialog_felder.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

#include "geometry/files/einstellungen.h"
#include "platform/farben.h"

namespace zirko {

void grundfarbe_setzen(QWidget* feld, std::uint32_t farbe) {
  QPalette p = feld->palette();
  p.setColor(QPalette::Base, farbe_als_qcolor(farbe));
  feld->setPalette(p);
}

void feldfarbe_setzen(QWidget* feld, bool fokus) {
  const einstellungen_zustand& e = einstellungen();
  grundfarbe_setzen(feld, fokus ? e.fokusfarbe : e.feldfarbe);
}

namespace {

class laengen_grenze : public QObject {
 public:
  laengen_grenze(QLineEdit* feld, int laenge) : QObject(feld), feld_(feld), laenge_(laenge) {}

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    const auto& k = static_cast<const QKeyEvent&>(*e);
    const QString text = k.text();
    if (text.isEmpty() || !text.at(0).isPrint()) return false;
    const qsizetype bleibt = feld_->text().size() - feld_->selectedText().size();
    return bleibt + text.size() > laenge_;
  }

 private:
  QLineEdit* feld_;
  int laenge_;
};

bool ist_ziffer(QChar c) { return c >= u'0' && c <= u'9'; }

}  // namespace

void eingabe_begrenzen(QLineEdit* feld, int laenge) {
  feld->installEventFilter(new laengen_grenze(feld, laenge));
}

bool zeichen_filtern(QObject* feld, QKeyEvent& taste, zeichenfilter filter) {
  const QString text = taste.text();
  if (text.size() != 1) return false;
  const QChar c = text.at(0);
  const bool mit_komma = filter == zeichenfilter::komma || filter == zeichenfilter::intervall ||
                         filter == zeichenfilter::zahl;
  if (c == u',' && mit_komma) {
    QKeyEvent punkt(QEvent::KeyPress, Qt::Key_Period, taste.modifiers(), QStringLiteral("."));
    QCoreApplication::sendEvent(feld, &punkt);
    return true;
  }
  if (filter == zeichenfilter::komma) return false;
  if (c == u'\b' || ist_ziffer(c)) return false;
  if (c == u'-' && filter != zeichenfilter::ziffern) return false;
  if (c == u'.' && (filter == zeichenfilter::intervall || filter == zeichenfilter::zahl)) {
    return false;
  }
  const bool kopieren = c == QChar(3) || c == QChar(0x16);  // Ctrl+C, Ctrl+V
  if (kopieren && filter != zeichenfilter::intervall) return false;
  // Tab and Delete are keys rather than characters: they pass. Other control characters
  // (Ctrl+A, Ctrl+X, ...) are dropped like any other character the filter does not name.
  if (c == u'\t' || c == QChar(0x7F)) return false;
  return true;
}

}  // namespace zirko
