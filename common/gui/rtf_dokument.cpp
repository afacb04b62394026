/*
 * Copies the reader's paragraph-and-run model into a QTextDocument. The document is cleared and
 * given its default font, then one cursor walks the paragraphs: each paragraph sets a block format
 * and each run is inserted as text in its own character format, all inside one edit block.
 */
#include "common/gui/rtf_dokument.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// Maps the reader's alignment onto Qt's; links, and any value the switch does not name, fall
// through to left alignment.
Qt::Alignment qt_ausrichtung(rtf_ausrichtung a) {
  switch (a) {
    case rtf_ausrichtung::mitte: return Qt::AlignHCenter;
    case rtf_ausrichtung::rechts: return Qt::AlignRight;
    case rtf_ausrichtung::block: return Qt::AlignJustify;
    case rtf_ausrichtung::links: break;
  }
  return Qt::AlignLeft;
}

}  // namespace

void rtf_in_textdokument(const rtf_dokument& quelle, QTextDocument& ziel) {
  ziel.clear();
  QFont schrift(QStringLiteral("Arial"));
  // The model counts sizes in half points, so the default 20 gives 10 pt.
  schrift.setPointSizeF(rtf_standardgroesse / 2.0);
  ziel.setDefaultFont(schrift);

  QTextCursor cursor(&ziel);
  cursor.beginEditBlock();
  bool erster = true;
  for (const rtf_absatz& absatz : quelle.absaetze) {
    QTextBlockFormat block;
    block.setAlignment(qt_ausrichtung(absatz.ausrichtung));
    block.setLeftMargin(absatz.einzug_links);
    block.setTopMargin(absatz.abstand_vor);
    block.setBottomMargin(absatz.abstand_nach);
    // A cleared document still holds one empty block, so the first paragraph formats that block
    // instead of inserting one; otherwise an empty paragraph would stand at the top.
    if (erster) {
      cursor.setBlockFormat(block);
      erster = false;
    } else {
      cursor.insertBlock(block);
    }
    for (const rtf_lauf& lauf : absatz.laeufe) {
      QTextCharFormat zeichen;
      zeichen.setFontWeight(lauf.fett ? QFont::Bold : QFont::Normal);
      zeichen.setFontItalic(lauf.kursiv);
      zeichen.setFontUnderline(lauf.unterstrichen);
      zeichen.setFontPointSize(lauf.halbpunkte / 2.0);
      if (lauf.farbe)
        zeichen.setForeground(QColor(lauf.farbe->rot, lauf.farbe->gruen, lauf.farbe->blau));
      cursor.insertText(QString::fromUtf8(lauf.text.data(),
                                          static_cast<qsizetype>(lauf.text.size())),
                        zeichen);
    }
  }
  cursor.endEditBlock();
}
