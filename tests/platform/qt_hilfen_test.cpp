#include "platform/gui/qt_hilfen.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QCursor>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QProgressBar>
#include <gtest/gtest.h>

#include <climits>
#include <utility>
#include <vector>

namespace {

TEST(QtHilfen, PointerPositionCanBeSetByTests) {
  zeiger_position_setzen(QPoint(640, 480));
  EXPECT_EQ(zeiger_position(), QPoint(640, 480));
  zeiger_position_setzen(std::nullopt);
  EXPECT_EQ(zeiger_position(), QCursor::pos());
}

TEST(QtHilfen, ProgressIsClampedToTheBar) {
  QProgressBar balken;
  balken.setRange(0, 82);
  fortschritt_setzen(balken, 40);
  EXPECT_EQ(balken.value(), 40);
  fortschritt_setzen(balken, 96);  // QProgressBar alone would keep 40
  EXPECT_EQ(balken.value(), 82);
  fortschritt_setzen(balken, -8);
  EXPECT_EQ(balken.value(), 0);
}

TEST(QtHilfen, LineBreaksNeverStayInAOneLineField) {
  QLineEdit feld;
  zeilenumbrueche_abweisen(&feld);
  feld.setText("xy");
  feld.setCursorPosition(1);
  feld.insert("a\r\nb\n");  // as a paste inserts it
  EXPECT_EQ(feld.text(), "xaby");
  EXPECT_EQ(feld.cursorPosition(), 3);  // behind the inserted text
  feld.setText("\n");
  EXPECT_EQ(feld.text(), "");
}

// What a paste adds beyond the limit goes; texts the program sets stay whole.
TEST(QtHilfen, APasteKeepsOnlyWhatFits) {
  QLineEdit feld;
  zeilenumbrueche_abweisen(&feld, 10);
  feld.insert(QString(15, 'a'));
  EXPECT_EQ(feld.text(), QString(10, 'a'));

  feld.setText("12345678");
  feld.setCursorPosition(4);
  feld.insert("ab\ncd");  // the line break goes first, then "ab" fits and "cd" does not
  EXPECT_EQ(feld.text(), "1234ab5678");
  EXPECT_EQ(feld.cursorPosition(), 6);

  ungekuerzt_setzen(&feld, QString(12, 'x'));
  EXPECT_EQ(feld.text().size(), 12);
  feld.backspace();  // shorter, still over the limit: no cut
  EXPECT_EQ(feld.text().size(), 11);
}

// A box made editable by the helper is the box setEditable makes, but for its list, which
// it builds only when it first opens: then as setEditable would have left it.
TEST(QtHilfen, AnEditableBoxBuildsItsListOnlyWhenItOpens) {
  const auto machen = [](QWidget& fenster, bool helfer) {
    auto* box = new QComboBox(&fenster);
    QPalette p = box->palette();
    p.setColor(QPalette::Base, Qt::yellow);
    box->setPalette(p);
    box->addItems({"P01", "P02", "Kreis"});
    box->setCurrentIndex(1);
    if (helfer)
      bearbeitbar_machen(*box);
    else
      box->setEditable(true);
    return box;
  };
  QWidget fenster_qt, fenster;
  QComboBox* vorbild = machen(fenster_qt, false);
  QComboBox* box = machen(fenster, true);
  EXPECT_EQ(box->findChild<QAbstractItemView*>(), nullptr);

  ASSERT_TRUE(box->isEditable());
  EXPECT_EQ(box->currentText(), "P02");
  EXPECT_EQ(box->size(), vorbild->size());
  EXPECT_EQ(box->lineEdit()->palette().color(QPalette::Base), QColor(Qt::yellow));
  EXPECT_EQ(box->lineEdit()->palette().resolveMask(), vorbild->lineEdit()->palette().resolveMask());
  ASSERT_NE(box->completer(), nullptr);
  EXPECT_EQ(box->completer()->completionMode(), vorbild->completer()->completionMode());
  EXPECT_EQ(box->completer()->caseSensitivity(), vorbild->completer()->caseSensitivity());
  bearbeitbar_machen(*box);  // a second call changes nothing
  EXPECT_EQ(box->findChildren<QLineEdit*>().size(), 1);

  fenster_qt.show();
  fenster.show();
  EXPECT_EQ(box->grab().toImage(), vorbild->grab().toImage());
  // One open list at a time: opening one closes the other.
  const auto oeffnen = [](QComboBox& b) {
    b.showPopup();
    QWidget* rahmen = b.view()->parentWidget();
    const QImage bild = rahmen->grab().toImage();
    const QMargins raender = rahmen->contentsMargins();
    b.hidePopup();
    return std::pair(bild, raender);
  };
  const auto [bild_qt, raender_qt] = oeffnen(*vorbild);
  const auto [bild, raender] = oeffnen(*box);
  EXPECT_EQ(bild, bild_qt);
  EXPECT_EQ(raender, raender_qt);
  EXPECT_STREQ(box->itemDelegate()->metaObject()->className(),
               vorbild->itemDelegate()->metaObject()->className());
  EXPECT_EQ(box->view()->verticalScrollBarPolicy(), vorbild->view()->verticalScrollBarPolicy());
}

// The picture of a file is the one QPixmap gives, also where the decoded picture is
// converted: an opaque picture with an alpha channel, a translucent one, a grey one, and
// a file that is not there.
TEST(QtHilfen, APictureIsLoadedAsQPixmapLoadsIt) {
  QTemporaryDir ordner;
  ASSERT_TRUE(ordner.isValid());
  QImage deckend(40, 30, QImage::Format_ARGB32);
  deckend.fill(QColor(200, 30, 90));
  QImage durchscheinend = deckend;
  {
    QPainter p(&durchscheinend);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(5, 5, 10, 10, QColor(0, 120, 250, 100));
  }
  QImage grau(17, 9, QImage::Format_Grayscale8);
  grau.fill(90);
  const std::pair<const char*, QImage> faelle[] = {
      {"deckend.png", deckend}, {"durchscheinend.png", durchscheinend}, {"grau.png", grau}};
  for (const auto& [name, bild] : faelle) {
    const QString pfad = ordner.filePath(name);
    ASSERT_TRUE(bild.save(pfad));
    const QPixmap vorbild(pfad);
    const QPixmap geladen = bild_laden(pfad);
    ASSERT_FALSE(geladen.isNull()) << name;
    EXPECT_EQ(geladen.hasAlphaChannel(), vorbild.hasAlphaChannel()) << name;
    EXPECT_EQ(geladen.depth(), vorbild.depth()) << name;
    EXPECT_EQ(geladen.toImage(), vorbild.toImage()) << name;
  }
  EXPECT_TRUE(bild_laden(ordner.filePath("fehlt.png")).isNull());
}

TEST(QtHilfen, WheelDeltasBecomeWholeSteps) {
  struct fall {
    std::vector<int> deltas;
    std::vector<int> schritte;
    int rest;
  };
  const fall faelle[] = {
      {{120}, {1}, 0},
      {{40, 40, 40}, {0, 0, 1}, 0},  // a fine wheel: three parts make one notch
      {{240}, {2}, 0},
      {{100, 100}, {0, 1}, 80},  // the rest is kept
      {{-120, -50}, {-1, 0}, -50},
      {{80, -100}, {0, 0}, -20},  // directions cancel
      // INT_MAX is 17895697 notches and 7: the second sum does not overflow.
      {{INT_MAX, INT_MAX}, {17895697, 17895697}, 14},
  };
  for (const fall& f : faelle) {
    rad_schritte rad;
    std::vector<int> schritte;
    for (int d : f.deltas) schritte.push_back(rad.hinzu(d));
    EXPECT_EQ(schritte, f.schritte);
    EXPECT_EQ(rad.rest(), f.rest);
  }
}

}  // namespace
