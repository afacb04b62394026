#include "layout_pruefung.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWidget>

#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <sstream>

namespace layout_pruefung {
namespace {

std::string name_von(const QWidget& w) {
  std::ostringstream s;
  s << w.metaObject()->className();
  if (!w.objectName().isEmpty()) s << " '" << w.objectName().toStdString() << "'";
  QString text;
  if (auto* l = qobject_cast<const QLabel*>(&w)) text = l->text();
  else if (auto* b = qobject_cast<const QAbstractButton*>(&w)) text = b->text();
  else if (auto* g = qobject_cast<const QGroupBox*>(&w)) text = g->title();
  if (!text.isEmpty()) s << " \"" << text.toStdString() << "\"";
  return s.str();
}

// Rectangle of `w` in the coordinates of its window.
QRect im_fenster(const QWidget& w) {
  return QRect(w.mapTo(w.window(), QPoint(0, 0)), w.size());
}

bool wirklich_sichtbar(const QWidget& w) {
  return w.isVisibleTo(w.window()) && w.width() > 0 && w.height() > 0;
}

// Width the text of a label needs on one line, or 0 for labels that wrap, show pictures
// or rich text (those size themselves by height).
int textbreite_label(const QLabel& l) {
  if (l.wordWrap() || l.text().isEmpty() || !l.pixmap().isNull()) return 0;
  if (Qt::mightBeRichText(l.text()) && l.textFormat() != Qt::PlainText) return 0;
  int breite = 0;
  const QFontMetrics fm(l.font());
  for (const QString& zeile : l.text().split('\n'))
    breite = std::max(breite, fm.horizontalAdvance(QString(zeile).remove('&')));
  return breite + 2 * l.margin() + l.indent() * (l.indent() > 0);
}

void pruefe_kind(const QWidget& w, const QRect& fensterrect, const optionen& o,
                 std::vector<std::string>& aus) {
  const QRect r = im_fenster(w);
  if (!fensterrect.contains(r)) {
    std::ostringstream s;
    s << name_von(w) << " lies outside its window: " << r.x() << "," << r.y() << " "
      << r.width() << "x" << r.height() << " in " << fensterrect.width() << "x"
      << fensterrect.height();
    aus.push_back(s.str());
  }
  int noetig = 0, vorhanden = 0;
  if (auto* l = qobject_cast<const QLabel*>(&w)) {
    // A display that scrolls its over-wide text is checked by ueberbreite_probleme.
    if (!w.property("rollt_seitlich").toBool()) noetig = textbreite_label(*l);
    vorhanden = l->contentsRect().width();
  } else if (qobject_cast<const QCheckBox*>(&w) || qobject_cast<const QRadioButton*>(&w) ||
             qobject_cast<const QPushButton*>(&w)) {
    noetig = w.sizeHint().width();
    vorhanden = w.width();
    // A push button's hint carries generous style padding; its text is what must fit.
    if (auto* b = qobject_cast<const QPushButton*>(&w)) {
      noetig = QFontMetrics(b->font()).horizontalAdvance(QString(b->text()).remove('&')) + 4;
      if (!b->icon().isNull()) noetig += b->iconSize().width() + 4;
      // A button that shows only its icon needs room for the icon alone.
      if (b->text().isEmpty() && !b->icon().isNull()) noetig = b->iconSize().width() + 2;
    }
  }
  // A list shows its rows whole unless the user can scroll sideways to read them.
  if (auto* lw = qobject_cast<const QListWidget*>(&w);
      lw && !lw->horizontalScrollBar()->isVisible()) {
    const QFontMetrics fm(lw->font());
    for (int i = 0; i < lw->count(); ++i)
      noetig = std::max(noetig, fm.horizontalAdvance(lw->item(i)->text()) + 6);
    vorhanden = lw->viewport()->width();
  }
  if (noetig > vorhanden) {
    std::ostringstream s;
    s << name_von(w) << " is cut: needs " << noetig << " px, has " << vorhanden << " px";
    aus.push_back(s.str());
  }
  // A label squeezed below the height of its lines shows them cut off at the bottom.
  if (auto* l = qobject_cast<const QLabel*>(&w); l && textbreite_label(*l) > 0) {
    const QFontMetrics fm(l->font());
    const int zeilen = static_cast<int>(l->text().count('\n')) + 1;
    const int hoehe_noetig = fm.ascent() + fm.descent() + (zeilen - 1) * fm.lineSpacing();
    if (hoehe_noetig > l->contentsRect().height() + 1) {
      std::ostringstream s;
      s << name_von(w) << " is cut in height: needs " << hoehe_noetig << " px, has "
        << l->contentsRect().height() << " px";
      aus.push_back(s.str());
    }
  }
  if (!o.ueberdeckung_pruefen) return;
  auto* l = qobject_cast<const QLabel*>(&w);
  if (!l || l->text().isEmpty() || !w.parentWidget()) return;
  // Where in the label its text lies, by its alignment.
  const int tb = std::min(textbreite_label(*l) ? textbreite_label(*l) : w.width(), w.width());
  QRect text_r = r;
  if (l->alignment() & Qt::AlignRight) text_r.setLeft(r.right() - tb + 1);
  else if (l->alignment() & Qt::AlignHCenter) text_r.setLeft(r.left() + (r.width() - tb) / 2);
  text_r.setWidth(tb);
  bool nach_mir = false;
  for (const QObject* k : w.parentWidget()->children()) {
    if (k == &w) {
      nach_mir = true;
      continue;
    }
    auto* g = qobject_cast<const QWidget*>(k);
    // A sibling stacked above the label hides its text; one below it (such as a colour
    // swatch in a squeezed layout) shows through the text: unreadable either way. A
    // sibling below that encloses the whole label is its background (a frame around it).
    if (!g || !wirklich_sichtbar(*g) || g->isWindow()) continue;
    const QRect gr = im_fenster(*g);
    if (!nach_mir && gr.contains(r)) continue;
    const QRect schnitt = gr.intersected(text_r);
    if (schnitt.width() > 2 && schnitt.height() > 2) {
      std::ostringstream s;
      s << name_von(w) << " is covered by " << name_von(*g) << " (" << schnitt.width() << "x"
        << schnitt.height() << " px)";
      aus.push_back(s.str());
    }
  }
}

void durchlaufen(const QWidget& w, const QRect& fensterrect, const optionen& o,
                 std::vector<std::string>& aus) {
  for (const QObject* k : w.children()) {
    auto* kind = qobject_cast<const QWidget*>(k);
    if (!kind || kind->isWindow() || !wirklich_sichtbar(*kind)) continue;
    pruefe_kind(*kind, fensterrect, o, aus);
    // The inside of a combo box, spin box or line edit is the control's own business.
    if (qobject_cast<const QComboBox*>(kind) || qobject_cast<const QLineEdit*>(kind)) continue;
    if (kind->inherits("QAbstractSpinBox") || kind->inherits("QAbstractScrollArea")) continue;
    durchlaufen(*kind, fensterrect, o, aus);
  }
}

}  // namespace

std::vector<std::string> probleme(const QWidget& fenster, const optionen& o) {
  std::vector<std::string> aus;
  const QRect fensterrect(QPoint(0, 0), fenster.size());
  durchlaufen(fenster, fensterrect, o, aus);
  if (o.titel_pruefen && !fenster.windowTitle().isEmpty()) {
    QFont titel = fenster.font();
    titel.setBold(true);
    const int noetig = QFontMetrics(titel).horizontalAdvance(fenster.windowTitle()) + o.titel_rand;
    if (noetig > fenster.width()) {
      std::ostringstream s;
      s << "window title \"" << fenster.windowTitle().toStdString() << "\" is cut: needs "
        << noetig << " px, window is " << fenster.width() << " px";
      aus.push_back(s.str());
    }
  }
  return aus;
}

std::vector<std::string> gezeigt_pruefen(QWidget& fenster, const std::string& wie,
                                         const optionen& o) {
  std::vector<std::string> aus;
  fenster.show();
  if (!QTest::qWaitForWindowExposed(&fenster))
    aus.push_back(std::string(fenster.metaObject()->className()) + " [" + wie +
                  "]: not exposed");
  QCoreApplication::processEvents();
  static int nummer = 0;
  if (const char* ort = std::getenv("ZANVO_BILDER"))
    fenster.grab().save(QString::fromLocal8Bit(ort) + "/" + QString::number(++nummer) + "_" +
                        QString(fenster.metaObject()->className()).replace("::", "_") + ".png");
  for (const std::string& z : probleme(fenster, o))
    aus.push_back(std::string(fenster.metaObject()->className()) + " [" + wie + "]: " + z);
  return aus;
}

std::vector<std::string> ueberbreite_probleme(QWidget& anzeige,
                                              const std::function<void(const QString&)>& setzen,
                                              const QString& text) {
  std::vector<std::string> aus;
  const QString anhang(12, QLatin1Char('8'));
  auto bild = [&](const QString& t, bool ans_ende) {
    setzen(t);
    if (ans_ende) {
      for (int i = 0; i < 200; ++i) {
        QWheelEvent rad(QPointF(anzeige.width() / 2.0, anzeige.height() / 2.0),
                        anzeige.mapToGlobal(QPointF(anzeige.width() / 2.0, anzeige.height() / 2.0)),
                        QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&anzeige, &rad);
      }
    }
    return anzeige.grab().toImage();
  };
  const int breite = anzeige.width() * 2 / 5;
  const QRect links(0, 0, breite, anzeige.height());
  const QRect rechts(anzeige.width() - breite, 0, breite, anzeige.height());
  // Shown from its first character, the start does not move when the text grows at its
  // end; a centred text would shift.
  if (bild(text, false).copy(links) != bild(text + anhang, false).copy(links))
    aus.push_back(name_von(anzeige) + " does not show \"" + text.toStdString() +
                  "\" from its first character");
  // Scrolled to the end, the end does not move when the text grows at its start.
  if (bild(text, true).copy(rechts) != bild(anhang + text, true).copy(rechts))
    aus.push_back(name_von(anzeige) + " cannot be scrolled to the end of \"" +
                  text.toStdString() + "\"");
  setzen(text);
  return aus;
}

std::string als_text(const std::vector<std::string>& liste) {
  std::string t;
  for (const auto& z : liste) t += "  " + z + "\n";
  return t;
}

namespace {

// The letter after a single "&" ("&&" is a literal ampersand), lower case; empty for none.
QString alt_buchstabe(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != u'&') continue;
    if (text[i + 1] == u'&') {
      ++i;
      continue;
    }
    return text.mid(i + 1, 1).toLower();
  }
  return {};
}

// Shown or to be shown with its window: neither it nor a parent up to the window is
// hidden on purpose.
bool nicht_versteckt(const QWidget& w) {
  for (const QWidget* p = &w; p; p = p->isWindow() ? nullptr : p->parentWidget())
    if (p->isHidden() && p->testAttribute(Qt::WA_WState_ExplicitShowHide)) return false;
  return true;
}

// One place's texts by letter; every letter given twice makes a finding.
void doppelte_melden(const QString& ort, const std::vector<QString>& texte,
                     const std::vector<std::string>& erlaubt, std::vector<std::string>& aus) {
  std::map<QString, QString> erster;
  for (const QString& t : texte) {
    const QString b = alt_buchstabe(t);
    if (b.isEmpty()) continue;
    const auto [it, neu] = erster.emplace(b, t);
    if (neu) continue;
    const std::string zeile =
        (ort + ": \"&" + b + "\" in \"" + it->second + "\" and \"" + t + "\"").toStdString();
    if (std::find(erlaubt.begin(), erlaubt.end(), zeile) == erlaubt.end()) aus.push_back(zeile);
  }
}

QString fenster_name(const QWidget& w) {
  QString n = w.windowTitle();
  if (n.isEmpty()) n = w.objectName();
  if (n.isEmpty()) n = QString::fromLatin1(w.metaObject()->className());
  return n;
}

}  // namespace

std::vector<std::string> doppelte_alt_buchstaben(const std::vector<std::string>& erlaubt) {
  std::vector<std::string> aus;
  for (QWidget* fenster : QApplication::topLevelWidgets()) {
    if (auto* menue = qobject_cast<QMenu*>(fenster)) {
      std::vector<QString> texte;
      for (const QAction* a : menue->actions())
        if (a->isVisible() && !a->isSeparator()) texte.push_back(a->text());
      const QString titel = menue->title().isEmpty() ? menue->objectName() : menue->title();
      doppelte_melden(QStringLiteral("Menü ") + titel, texte, erlaubt, aus);
      continue;
    }
    std::vector<QString> texte;
    if (auto* haupt = qobject_cast<QMainWindow*>(fenster); haupt && haupt->menuWidget()) {
      if (auto* leiste = qobject_cast<QMenuBar*>(haupt->menuWidget()))
        for (const QAction* a : leiste->actions())
          if (a->isVisible() && !a->isSeparator()) texte.push_back(a->text());
    }
    for (const QWidget* w : fenster->findChildren<QWidget*>()) {
      if (w->window() != fenster || !nicht_versteckt(*w)) continue;
      if (const auto* k = qobject_cast<const QAbstractButton*>(w))
        texte.push_back(k->text());
      else if (const auto* l = qobject_cast<const QLabel*>(w); l && l->buddy())
        texte.push_back(l->text());
      else if (const auto* g = qobject_cast<const QGroupBox*>(w))
        texte.push_back(g->title());
    }
    doppelte_melden(QStringLiteral("Fenster ") + fenster_name(*fenster), texte, erlaubt, aus);
  }
  return aus;
}

}  // namespace layout_pruefung
