/*
 * Measures texts and windows so that a window can widen or a font shrink instead of cutting text,
 * and breaks notice lines at path separators. noetige_breite and textbreite drive the shrinking
 * loop of schrift_einpassen; titelbreite and breite_um_mitte_setzen serve window sizing.
 * pfadzeile_umbrechen first cuts a line into pieces that are never split, then packs them greedily
 * into lines.
 */
#include "platform/gui/text_platz.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QWidget>

#include <algorithm>

namespace {

constexpr int titel_rand = 120;
constexpr int kleinste_pixel = 7;

int noetige_breite(const QWidget& w) {
  // Labels are measured by their text, any other control by its size hint.
  if (auto* l = qobject_cast<const QLabel*>(&w)) return textbreite(*l);
  return w.sizeHint().width();
}

}  // namespace

int textbreite(const QLabel& l) {
  int breite = 0;
  const QFontMetrics fm(l.font());
  for (const QString& zeile : l.text().split('\n'))
    breite = std::max(breite, fm.horizontalAdvance(QString(zeile).remove('&')));
  // QLabel's default indent is -1; negative indents count as 0.
  return breite + 2 * l.margin() + std::max(0, l.indent());
}

int titelbreite(const QWidget& fenster) {
  QFont f = fenster.font();
  f.setBold(true);
  return QFontMetrics(f).horizontalAdvance(fenster.windowTitle()) + titel_rand;
}

void schrift_einpassen(QWidget* w, int breite) {
  QFont f = w->font();
  int px = QFontInfo(f).pixelSize();
  // Each step sets the smaller font on the widget, so the next check measures it anew; at 7 pixels
  // the loop stops even when the content still does not fit.
  while (px > kleinste_pixel && noetige_breite(*w) > breite) {
    f.setPixelSize(--px);
    w->setFont(f);
  }
  if (auto* l = qobject_cast<QLabel*>(w)) l->adjustSize();
}

void breite_um_mitte_setzen(QWidget& fenster, int breite) {
  const int vorher = fenster.width();
  // Already fixed at this width: nothing changes and the window does not move.
  if (breite == vorher && fenster.minimumWidth() == breite) return;
  const QPoint ort = fenster.pos();
  fenster.setFixedWidth(breite);
  // A window not placed yet has no centre to keep.
  if (fenster.testAttribute(Qt::WA_Moved)) fenster.move(ort.x() - (breite - vorher) / 2, ort.y());
}

QStringList pfadzeile_umbrechen(const QString& zeile, const QFontMetrics& fm, int breite) {
  // The pieces that go whole onto a line: each ends after a "/" or a blank where a break
  // may come.
  QStringList teile;
  const qsizetype erster_pfad = zeile.indexOf('/');
  qsizetype anfang = 0;
  for (qsizetype i = 0; i < zeile.size(); ++i) {
    const QChar c = zeile[i];
    // A blank breaks when the line has no "/", lies before the first "/", or stands right before a
    // "/". For "in /a/b c": pieces "in ", "/", "a/", "b c"; the blank in "b c" is after the first
    // path, so the file name stays whole.
    const bool trenner =
        c == '/' || (c == ' ' && (erster_pfad < 0 || i < erster_pfad ||
                                  (i + 1 < zeile.size() && zeile[i + 1] == '/')));
    if (!trenner) continue;
    teile.push_back(zeile.mid(anfang, i + 1 - anfang));
    anfang = i + 1;
  }
  if (anfang < zeile.size()) teile.push_back(zeile.mid(anfang));

  QStringList zeilen;
  QString aktuell;
  for (const QString& teil : teile) {
    const QString probe = aktuell + teil;
    // The first piece of a line is taken even when wider than breite; measuring the trimmed text
    // keeps a trailing blank from counting.
    if (aktuell.isEmpty() || fm.horizontalAdvance(probe.trimmed()) <= breite) {
      aktuell = probe;
      continue;
    }
    zeilen.push_back(aktuell.trimmed());
    aktuell = teil;
  }
  // The last line is always pushed, so an empty input yields one empty line.
  zeilen.push_back(aktuell.trimmed());
  return zeilen;
}
