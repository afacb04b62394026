// The five windows as the program's start makes them: registered under their class names,
// the picture windows joined to the information window, which the main window's opener
// shows modally from its "&Info" item; the personalisation on a right press on the tool
// bar and the help on F1.
#include "geometry/dialogs/hilfe_vorgaben.h"
#include "geometry/dialogs/info_fenster.h"
#include "geometry/dialogs/personalisierung_dialog.h"
#include "geometry/mainwindow/fenster/hauptfenster.h"
#include "geometry/mainwindow/programm/programm.h"
#include "geometry/mainwindow/zeiger/zustand.h"
#include "platform/gui/bildschirm.h"
#include "platform/kern/klang.h"
#include "platform/gui/meldungsbox.h"
#include "platform/kern/warten.h"

#include <QAction>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

TEST(InfoFensterStart, TheStartMakesAndJoinsTheWindows) {
  std::string ordner = (fs::temp_directory_path() / "zirko-start-XXXXXX").string();
  ASSERT_NE(mkdtemp(ordner.data()), nullptr);
  warten_zeitfaktor_setzen(0.01);
  bildschirm_groesse_setzen(QSize(1280, 1024));
  klang::aufnahme klaenge;
  klang::senke_setzen(&klaenge);
  meldungsbox_aufnahme meldungen;
  {
    zirko::programm p;
    ASSERT_TRUE(p.starten({"/INI=" + ordner}));
    zirko::TForm1& h = p.hauptfenster();

    auto* info = dynamic_cast<zirko::TForm9*>(h.fenster("TForm9"));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->autorbild, h.fenster("TForm87"));
    EXPECT_EQ(info->widmungsbild, h.fenster("TForm84"));
    EXPECT_NE(info->autorbild, nullptr);
    EXPECT_NE(info->widmungsbild, nullptr);
    EXPECT_NE(dynamic_cast<zirko::TForm90*>(h.fenster("TForm90")), nullptr);
    EXPECT_NE(dynamic_cast<zirko::TForm97*>(h.fenster("TForm97")), nullptr);

    bool modal = false;
    QTimer::singleShot(0, info, [&] {
      modal = info->isVisible() && info->isModal();
      QTest::keyClick(info, Qt::Key_Space);
    });
    QAction* menuepunkt = h.menuepunkt("Info1");  // "&Info"
    ASSERT_NE(menuepunkt, nullptr);
    EXPECT_EQ(menuepunkt->text(), "&Info");
    menuepunkt->trigger();
    EXPECT_TRUE(modal);
    EXPECT_FALSE(info->isVisible());

    // A right press on the tool bar: the personalisation, modally.
    auto* pers = dynamic_cast<zirko::TForm97*>(h.fenster("TForm97"));
    bool pers_modal = false;
    QTimer::singleShot(0, pers, [&] {
      pers_modal = pers->isVisible() && pers->isModal();
      pers->schliessen();
    });
    QTest::mousePress(h.Panel2, Qt::RightButton, {}, QPoint(h.Panel2->width() - 5, 5));
    EXPECT_TRUE(pers_modal);

    // F1 in the main window shows the help with the shipped text, and hides it again. The
    // program folder is that of the executables, not of this test.
    zirko::hauptzustand().programmordner = ZANVO_PROGRAMMORDNER;
    QWidget* hilfe = h.fenster("TForm90");
    h.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&h));
    QTest::keyClick(&h, Qt::Key_F1);
    EXPECT_TRUE(hilfe->isVisible());
    EXPECT_TRUE(dynamic_cast<zirko::TForm90*>(hilfe)->textfenster->toPlainText().startsWith(
        "Zanvo Geometrie"));
    QTest::keyClick(&h, Qt::Key_F1);
    EXPECT_FALSE(hilfe->isVisible());
    EXPECT_TRUE(meldungen.protokoll.empty());
  }
  klang::senke_setzen(nullptr);
  bildschirm_groesse_setzen(std::nullopt);
  warten_zeitfaktor_setzen(1.0);
  std::error_code ec;
  fs::remove_all(ordner, ec);
}

}  // namespace
