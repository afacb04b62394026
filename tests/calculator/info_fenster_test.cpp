// The calculator's information and picture windows under the offscreen platform: place,
// texts, what closes them, what opens the picture, and the link.
#include "calculator/info_fenster.h"

#include "platform/gui/bildschirm.h"
#include "platform/gui/sanduhr.h"
#include "platform/kern/text_1252.h"
#include "platform/gui/webseite.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace kalkulixo {
namespace {

// Expected texts go through aus_1252, so their bytes above 0x7F are read by the same conversion on
// every platform rather than by the compiler's source encoding.
QString q(const char* text) { return aus_1252(text); }

class InfoFenster : public ::testing::Test {
 protected:
  // The main window is shown and exposed before form9 is made its child, because FormShow places
  // form9 relative to the main window's geometry.
  void SetUp() override {
    haupt = std::make_unique<QWidget>();
    haupt->setGeometry(100, 100, 800, 300);
    haupt->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(haupt.get()));
    form9 = new TForm9(haupt.get());
    // Picture requests only raise the counter `bilder`, so the tests can count them without a
    // second window appearing.
    form9->bild_zeigen = [this] { ++bilder; };
  }
  // Resetting `haupt` also deletes form9 through Qt's parent–child ownership; form9 is never
  // deleted on its own.
  void TearDown() override { haupt.reset(); }

  // Waiting for exposure lets key and mouse events reach a mapped window instead of being dropped.
  void zeigen() {
    form9->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form9));
  }
  // Press and release go at (2,2), a point inside even the smallest label, so the event lands on
  // the widget itself and not on its parent.
  void druecken(QWidget* w, Qt::MouseButton knopf) {
    QTest::mousePress(w, knopf, {}, QPoint(2, 2));
    QTest::mouseRelease(w, knopf, {}, QPoint(2, 2));
  }

  std::unique_ptr<QWidget> haupt;
  TForm9* form9 = nullptr;  // owned by `haupt`
  // Number of times form9 asked for the picture.
  int bilder = 0;
};

TEST_F(InfoFenster, CentredOverTheMainWindowHalvesTowardZero) {
  struct fall {
    QRect haupt;
    QPoint erwartet;
  };
  // Worked case: with the 390×214 window over (100,100,800,300), x = 100 + (800 − 390) / 2 = 305
  // and y = 100 + (300 − 214) / 2 = 143.
  const fall faelle[] = {
      {{100, 100, 800, 300}, {305, 143}},
      {{100, 100, 801, 301}, {305, 143}},  // 205.5 and 43.5 are cut
      {{0, 0, 301, 101}, {-44, -56}},      // -44.5 and -56.5 toward zero, not down
  };
  for (const fall& f : faelle) {
    haupt->setGeometry(f.haupt);
    // FormShow is called directly, so the position is computed without the window being shown.
    form9->FormShow();
    // The main width in the failure message tells which case went wrong.
    EXPECT_EQ(form9->pos(), f.erwartet) << f.haupt.width();
  }
}

TEST_F(InfoFenster, TextsAndHints) {
  zeigen();
  EXPECT_EQ(form9->windowTitle(), "Informationen");
  EXPECT_EQ(form9->toolTip(), "Programminformationen zum Kalkulo II/XL2");
  EXPECT_TRUE(form9->windowFlags() & Qt::WindowStaysOnTopHint);
  // The mask separates the window type from the other flag bits, because the stays-on-top hint is
  // set as well.
  EXPECT_EQ(form9->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
  EXPECT_EQ(form9->size(), QSize(390, 214));
  EXPECT_EQ(form9->Bevel1->geometry(), QRect(4, 4, 381, 179));

  struct zeile {
    QLabel* label;
    const char* text;
  };
  const zeile zeilen[] = {
      {form9->z10, "Programmname: "},
      {form9->z11, "Kalkulo II/XL2"},
      {form9->z12, "f\xFCr Windows XP/Vista/7/8/10/11"},
      {form9->z20, "Version:"},
      {form9->version, "1.2.11"},
      {form9->z30, "Versionsdatum:"},
      {form9->ver_datum, "20.12.2023"},
      {form9->s_autor, "Autor:"},
      {form9->s_mein_Name, "Zanvo-Projekt"},
      {form9->z70, "EMail:"},
      {form9->Label1, "URL:"},
      {form9->Label2, "https://zanvo.example/"},
      {form9->z80, "privat:"},
  };
  for (const zeile& z : zeilen) EXPECT_EQ(z.label->text(), q(z.text));
  EXPECT_EQ(form9->version->toolTip(), "1.2.11.2 vom 20.12.2023");
  // The value column lies at 92, or further right when a caption in the stand-in font
  // needs the room.
  const int spalte = form9->z11->x();
  EXPECT_GE(spalte, 92);
  EXPECT_EQ(form9->z11->y(), 10);
  EXPECT_GE(form9->z11->width(), 145);
  EXPECT_EQ(form9->z12->pos(), QPoint(spalte, 29));
  EXPECT_GE(form9->z12->width(), 277);
  EXPECT_TRUE(form9->z12->font().italic());
  // Colours are compared as exact RGB values.
  EXPECT_EQ(form9->z11->palette().color(QPalette::WindowText), QColor(0, 0, 128));
  EXPECT_EQ(form9->s_mein_Name->palette().color(QPalette::WindowText), QColor(0, 128, 128));
  EXPECT_EQ(form9->s_privat_1->palette().color(QPalette::WindowText), QColor(128, 128, 128));

  EXPECT_TRUE(form9->Label2->font().underline());
  EXPECT_EQ(form9->Label2->palette().color(QPalette::WindowText), QColor(0, 0, 255));
  EXPECT_EQ(form9->Label2->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(form9->Label2->toolTip(), "Internetverbindung zum Autor aufbauen");

  EXPECT_EQ(form9->ende_knopf->geometry(), QRect(164, 187, 60, 25));
  EXPECT_FALSE(form9->ende_knopf->icon().isNull());
  // The literal is split in two because "e" is a hex digit, and "\xDFen" would otherwise be read
  // as one longer escape.
  EXPECT_EQ(form9->ende_knopf->toolTip(), q("Fenster schlie\xDF" "en"));

  // The captions end before the value column, whatever the stand-in font's width.
  for (QLabel* l : {form9->z10, form9->z20, form9->z30, static_cast<QLabel*>(form9->s_autor),
                    form9->z70, form9->Label1, form9->z80})
    EXPECT_LT(l->geometry().right(), spalte) << l->text().toStdString();
  // Every value starts in the column and lies inside the frame.
  for (QLabel* l : {form9->z11, form9->z12, form9->version, form9->ver_datum,
                    static_cast<QLabel*>(form9->s_mein_Name), form9->s_projekt, form9->s_email,
                    static_cast<QLabel*>(form9->Label2), form9->s_privat_1, form9->s_privat_2}) {
    // Each value must start exactly in the column read from z11, so all value labels share one
    // left edge.
    EXPECT_EQ(l->x(), spalte) << l->text().toStdString();
    EXPECT_TRUE(form9->Bevel1->geometry().contains(l->geometry())) << l->text().toStdString();
  }
}

TEST_F(InfoFenster, CharacterKeysClose) {
  struct fall {
    int taste;
    const char* text;
    Qt::KeyboardModifiers mod;
    bool schliesst;
  };
  const fall faelle[] = {
      {Qt::Key_X, "x", Qt::NoModifier, true},
      {Qt::Key_1, "1", Qt::NoModifier, true},
      {Qt::Key_Space, " ", Qt::NoModifier, true},
      {Qt::Key_Return, "\r", Qt::NoModifier, true},
      {Qt::Key_Escape, "\x1b", Qt::NoModifier, true},
      {Qt::Key_F2, "", Qt::NoModifier, false},          // no character
      {Qt::Key_Left, "", Qt::NoModifier, false},
      {Qt::Key_Shift, "", Qt::ShiftModifier, false},
      {Qt::Key_X, "x", Qt::AltModifier, false},         // Alt+X is a menu key
  };
  for (const fall& f : faelle) {
    zeigen();
    // The text argument carries the character; F2, Left and Shift have empty text and keep the
    // window open, while Alt+X carries text but must not close it.
    QKeyEvent druck(QEvent::KeyPress, f.taste, f.mod, QString::fromLatin1(f.text));
    // The event is sent straight to the close button, so the outcome does not depend on which
    // widget has focus.
    QApplication::sendEvent(form9->ende_knopf, &druck);
    EXPECT_EQ(!form9->isVisible(), f.schliesst) << f.taste;
    // Hiding resets each case, and the next zeigen shows the window again.
    form9->hide();
  }
  // No key, closing or not, may open the picture.
  EXPECT_EQ(bilder, 0);
}

TEST_F(InfoFenster, ClicksCloseOrOpenThePicture) {
  // A click on the background, on a caption or the frame closes the window.
  for (QWidget* ziel : {static_cast<QWidget*>(form9), static_cast<QWidget*>(form9->z20),
                        static_cast<QWidget*>(form9->Bevel1),
                        static_cast<QWidget*>(form9->ver_datum)}) {
    zeigen();
    druecken(ziel, Qt::LeftButton);
    // The class name in the message shows which target failed to close the window.
    EXPECT_FALSE(form9->isVisible()) << ziel->metaObject()->className();
  }
  zeigen();
  QTest::mouseClick(form9->ende_knopf, Qt::LeftButton);
  EXPECT_FALSE(form9->isVisible());
  EXPECT_EQ(bilder, 0);

  // The maker's labels open the picture and keep the window open.
  zeigen();
  // s_mein_Name opens the picture on left and right clicks alike, while s_autor reacts to the left
  // button only.
  druecken(form9->s_mein_Name, Qt::LeftButton);
  EXPECT_EQ(bilder, 1);
  EXPECT_TRUE(form9->isVisible());
  druecken(form9->s_mein_Name, Qt::RightButton);
  EXPECT_EQ(bilder, 2);
  druecken(form9->s_autor, Qt::LeftButton);
  EXPECT_EQ(bilder, 3);
  EXPECT_TRUE(form9->isVisible());
  // A right click on "Autor:" is no click.
  druecken(form9->s_autor, Qt::RightButton);
  EXPECT_EQ(bilder, 3);
  EXPECT_TRUE(form9->isVisible());
}

TEST_F(InfoFenster, LinkOpensTheFixedAddressUnderTheWaitCursor) {
  // Both a successful and a failed page opening must leave the same state behind.
  for (bool erfolg : {true, false}) {
    webseite_aufnahme aufnahme;
    aufnahme.erfolg = erfolg;
    bool sanduhr_an = false;
    // The cursor is checked inside the open hook, so it is seen while the page is being opened,
    // not afterwards.
    aufnahme.beim_oeffnen = [&] {
      const QCursor* c = QApplication::overrideCursor();
      sanduhr_an = c && c->shape() == Qt::WaitCursor;
    };
    zeigen();
    druecken(form9->Label2, Qt::LeftButton);
    EXPECT_EQ(aufnahme.protokoll, std::vector<std::string>{"https://zanvo.example/"});
    EXPECT_TRUE(sanduhr_an);
    // Back to normal, also when the page could not be opened; nothing is reported.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Both the override cursor and sanduhr::tiefe() must be back to rest in each round, or the
    // second round would start with a cursor left over.
    EXPECT_EQ(sanduhr::tiefe(), 0);
    EXPECT_TRUE(form9->isVisible());
    EXPECT_EQ(bilder, 0);
  }
}

// --- Picture window ----------------------------------------------------------------------

class BildFenster : public ::testing::Test {
 protected:
  // form4 has no parent and is owned only by the fixture.
  void SetUp() override { form4 = std::make_unique<TForm4>(nullptr); }
  // The screen size is set back to nullopt so a fixed size cannot leak into later tests.
  void TearDown() override { bildschirm_groesse_setzen(std::nullopt); }
  void zeigen() {
    form4->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form4.get()));
  }
  std::unique_ptr<TForm4> form4;
};

TEST_F(BildFenster, ShowSizesTheWindowToThePicture) {
  // A fixed 1280×1024 screen makes the picture size that follows deterministic.
  bildschirm_groesse_setzen(QSize(1280, 1024));
  // The 300×200 size given before showing must be replaced by the picture's own size.
  form4->resize(300, 200);
  zeigen();
  EXPECT_EQ(form4->size(), QSize(1030, 502));
  // The maximum equals the size, so the window cannot be enlarged beyond the picture.
  EXPECT_EQ(form4->maximumSize(), QSize(1030, 502));
  EXPECT_EQ(form4->bild->geometry(), QRect(0, 0, 1030, 502));
  EXPECT_EQ(form4->bild->pixmap().size(), QSize(1030, 502));
  EXPECT_FALSE(form4->toolTip().isEmpty());
  EXPECT_EQ(form4->bild->toolTip(), form4->toolTip());
  EXPECT_TRUE(form4->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(form4->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
}

TEST_F(BildFenster, ClosesOnAClickOrACharacterKey) {
  zeigen();
  // F3 produces no character and leaves the window open; A is a character and closes it.
  QTest::keyClick(form4.get(), Qt::Key_F3);
  EXPECT_TRUE(form4->isVisible());
  QTest::keyClick(form4.get(), Qt::Key_A);
  EXPECT_FALSE(form4->isVisible());

  zeigen();
  // The point (500,200) lies inside the 1030×502 picture; a right click there keeps the window
  // open, a left click closes it.
  QTest::mouseClick(form4->bild, Qt::RightButton, {}, QPoint(500, 200));
  EXPECT_TRUE(form4->isVisible());
  QTest::mouseClick(form4->bild, Qt::LeftButton, {}, QPoint(500, 200));
  EXPECT_FALSE(form4->isVisible());
}

}  // namespace
}  // namespace kalkulixo
