// The information window and its two picture windows under the offscreen platform: the
// texts at show, which clicks open which picture, and how everything closes.
#include "geometry/dialogs/info_fenster.h"

#include "platform/gui/cursor_tabelle.h"
#include "platform/gui/klick_label.h"
#include "platform/kern/text_1252.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using zirko::TForm84;
using zirko::TForm87;
using zirko::TForm9;

// Members are destroyed in reverse order, so info goes first and its autorbild and widmungsbild
// pointers never outlive the two picture windows they point to.
class InfoFenster : public ::testing::Test {
 protected:
  void SetUp() override {
    // Registered before show, so the check in ShowFillsTheLines finds the open-hand shape on z13.
    cursor_tabelle::eintragen(TForm9::autor_cursor, QCursor(Qt::OpenHandCursor));
    info.autorbild = &autor;
    info.widmungsbild = &widmung;
    // The hook replaces running the picture modally: each opening only appends the dialog to
    // gezeigt, so a test can read which picture each click chose, in order.
    info.modal_zeigen = [this](QDialog& d) { gezeigt.push_back(&d); };
    info.show();
    // Clicks and key presses in the tests need a window that is already exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&info));
  }

  TForm87 autor;
  TForm84 widmung;
  TForm9 info;
  std::vector<QDialog*> gezeigt;
};

TEST_F(InfoFenster, ShowFillsTheLines) {
  EXPECT_EQ(info.size(), QSize(260, 166));
  EXPECT_EQ(info.windowTitle(), "Info");
  EXPECT_EQ(info.toolTip(), "Programminformationen");
  EXPECT_TRUE(info.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(info.z11->text(), "Zanvo Geometrie");
  EXPECT_EQ(info.z12->text(), "Version 1.2.8.5 vom 25.01.2024");
  EXPECT_EQ(info.z13->text(), QString(17, ' ') + "Autor: Zanvo-Projekt");
  const QLabel* kontakt[] = {info.z14, info.z15, info.z16, info.z17};
  // Each of the four contact lines has 29 spaces before its converted text, and they sit 16, 32,
  // 48 and 64 pixels below z13.
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(kontakt[i]->text(), QString(29, ' ') + aus_1252(zirko::info_kontakt[i]));
    EXPECT_EQ(kontakt[i]->y() - info.z13->y(), 16 * (i + 1));  // one line each, 16 apart
  }
  EXPECT_GE(info.z13->toolTip().count('\n'), 2);  // a hint of several lines
  EXPECT_EQ(info.z13->cursor().shape(), Qt::OpenHandCursor);
  EXPECT_EQ(info.ende_knopf->toolTip(), QString::fromUtf8("Fenster schlie\xC3\x9F" "en"));
  EXPECT_FALSE(info.ende_knopf->icon().isNull());
  EXPECT_TRUE(info.ende_knopf->text().isEmpty());
}

// A plain QLabel would hand its clicks to the window, which would open the author
// picture for every click on a line.
TEST_F(InfoFenster, ClicksOpenThePicturesOnlyWhereMeant) {
  // Left clicks on text lines, including z13, and a right press on a line other than z13 open
  // nothing.
  QTest::mouseClick(info.z13, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseClick(info.z11, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseClick(info.z17, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mousePress(info.z14, Qt::RightButton, {}, QPoint(5, 5));
  EXPECT_TRUE(gezeigt.empty());

  // A left click on the window's free area opens the author picture, and so does a click on
  // rahmen. That makes two entries for autor.
  QTest::mouseClick(&info, Qt::LeftButton, {}, QPoint(2, 150));  // free area
  QTest::mouseClick(info.rahmen, Qt::LeftButton, {}, QPoint(60, 2));  // the frame is free area
  // A right press on z13 is the one way to the dedication picture. A right click on free area adds
  // nothing, so the list ends autor, autor, widmung.
  QTest::mousePress(info.z13, Qt::RightButton, {}, QPoint(5, 5));
  QTest::mouseClick(&info, Qt::RightButton, {}, QPoint(2, 150));  // not the left button
  EXPECT_EQ(gezeigt, (std::vector<QDialog*>{&autor, &autor, &widmung}));
  EXPECT_TRUE(info.isVisible());
}

TEST_F(InfoFenster, AnyKeyOrTheButtonCloses) {
  // The window is shown again each round because the previous key hid it. A letter, a function key
  // and Return all close it.
  for (Qt::Key taste : {Qt::Key_A, Qt::Key_F5, Qt::Key_Return}) {
    info.show();
    QTest::keyClick(&info, taste);
    EXPECT_FALSE(info.isVisible()) << taste;
  }
  info.show();
  QTest::mouseClick(info.ende_knopf, Qt::LeftButton);
  EXPECT_FALSE(info.isVisible());
  EXPECT_TRUE(gezeigt.empty());
}

// Without a test's hand the picture runs modally and the click returns once it closes.
TEST_F(InfoFenster, ThePictureRunsModally) {
  // With the hook cleared, FormClick runs the author picture for real. The timer fires inside its
  // modal loop, records the state, and closes it with Space so that FormClick can return.
  info.modal_zeigen = nullptr;
  bool war_modal = false, war_davor = false;
  QTimer::singleShot(0, &autor, [&] {
    war_modal = autor.isVisible() && autor.isModal();
    // In front of the always-on-top info window that opened it.
    war_davor = autor.windowFlags().testFlag(Qt::WindowStaysOnTopHint) &&
                autor.windowHandle()->transientParent() == info.windowHandle();
    QTest::keyClick(&autor, Qt::Key_Space);
  });
  info.FormClick();
  EXPECT_TRUE(war_modal);
  EXPECT_TRUE(war_davor);
  EXPECT_FALSE(autor.isVisible());
  EXPECT_TRUE(info.isVisible());
}

// --- The picture windows -------------------------------------------------------------------

TEST(Bildfenster, AuthorPictureHasNoTitleBarAndClosesOnClickOrKey) {
  TForm87 autor;
  // The window is frameless and not on top, and it is sized exactly to its 120 by 142 picture.
  EXPECT_TRUE(autor.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_FALSE(autor.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(autor.size(), QSize(120, 142));
  EXPECT_EQ(autor.Image1->pixmap().size(), QSize(120, 142));
  EXPECT_EQ(autor.toolTip(), "Informationen zum Programmautor");

  autor.show();
  // A left click on the picture hides the window; once it is shown again, any key hides it too.
  QTest::mouseClick(autor.Image1, Qt::LeftButton, {}, QPoint(60, 70));
  EXPECT_FALSE(autor.isVisible());
  autor.show();
  QTest::keyClick(&autor, Qt::Key_X);
  EXPECT_FALSE(autor.isVisible());
}

TEST(Bildfenster, DedicationTakesThePicturesHeight) {
  TForm84 widmung;
  // Only the width of 445 is fixed. The height comes from the loaded pixmap, and the shown window
  // takes both.
  const int bildhoehe = widmung.bild->pixmap().height();
  ASSERT_GT(bildhoehe, 0);
  EXPECT_EQ(widmung.bild->pixmap().width(), 445);
  EXPECT_FALSE(widmung.windowFlags() & Qt::WindowStaysOnTopHint);
  widmung.show();
  EXPECT_EQ(widmung.size(), QSize(445, bildhoehe));
  EXPECT_EQ(widmung.bild->toolTip(), aus_1252(zirko::info_widmung));
  EXPECT_EQ(widmung.windowTitle(), aus_1252(zirko::info_widmung));

  QTest::mouseClick(widmung.bild, Qt::LeftButton, {}, QPoint(100, 100));
  EXPECT_FALSE(widmung.isVisible());
  widmung.show();
  // A click on the window itself, outside the picture, closes it as well, and so does Escape.
  QTest::mouseClick(&widmung, Qt::LeftButton, {}, QPoint(1, 1));
  EXPECT_FALSE(widmung.isVisible());
  widmung.show();
  QTest::keyClick(&widmung, Qt::Key_Escape);
  EXPECT_FALSE(widmung.isVisible());
}

}  // namespace
