/*
 * Checks meldungsbox_zeigen both ways. While a meldungsbox_aufnahme lives, calls are logged in its
 * protokoll and no window opens, with the innermost live recorder taking them. Without one, a real
 * QMessageBox appears, and the second test reads its properties from inside the box's own modal
 * loop, then closes it.
 */
#include "platform/gui/meldungsbox.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using meldung = meldungsbox_aufnahme::meldung;

TEST(Meldungsbox, RecorderTakesTheCallsAndNoWindowOpens) {
  meldungsbox_aufnahme aussen;
  {
    // While innen lives it takes the call, so aussen sees nothing of it.
    meldungsbox_aufnahme innen;
    meldungsbox_zeigen("Termfehler", "Eingabe-Ausdruck kann nicht bewertet werden",
                       meldungs_symbol::fehler);
    EXPECT_EQ(innen.protokoll,
              (std::vector<meldung>{{"Termfehler", "Eingabe-Ausdruck kann nicht bewertet werden",
                                     meldungs_symbol::fehler}}));
  }
  // innen is gone, so this call falls back to aussen, which therefore holds exactly one entry.
  meldungsbox_zeigen("x", "y", meldungs_symbol::keins);
  EXPECT_EQ(aussen.protokoll.size(), 1u);
  EXPECT_EQ(QApplication::topLevelWidgets().size(), 0);
}

TEST(Meldungsbox, RealBoxIsModalOnTopWithOneOkButton) {
  QString titel, text;
  QMessageBox::Icon symbol = QMessageBox::NoIcon;
  Qt::WindowModality modalitaet = Qt::NonModal;
  bool oben = false;
  QMessageBox::StandardButtons knoepfe;
  Qt::TextFormat format = Qt::AutoText;
  // A zero-time timer fires only once the modal box runs its event loop; accepting the box is what
  // lets meldungsbox_zeigen return.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    titel = box->windowTitle();
    text = box->text();
    symbol = box->icon();
    modalitaet = box->windowModality();
    oben = box->windowFlags() & Qt::WindowStaysOnTopHint;
    knoepfe = box->standardButtons();
    format = box->textFormat();
    box->accept();
  });
  // As the expectation below shows, the single non-ASCII bytes come out as typographic quotes and
  // ü, and both \r\n and a bare \r become \n.
  meldungsbox_zeigen("Hilfe", "\x84gr\xFCn\x93\r/ini=<Verzeichnis>\r\n/laut=zahl\r",
                     meldungs_symbol::frage);
  EXPECT_EQ(titel, "Hilfe");
  EXPECT_EQ(text, QString::fromUtf8("„grün“\n/ini=<Verzeichnis>\n/laut=zahl\n"));
  EXPECT_EQ(symbol, QMessageBox::Question);
  EXPECT_EQ(modalitaet, Qt::ApplicationModal);
  EXPECT_TRUE(oben);
  EXPECT_EQ(knoepfe, QMessageBox::Ok);
  EXPECT_EQ(format, Qt::PlainText);
}

}  // namespace
