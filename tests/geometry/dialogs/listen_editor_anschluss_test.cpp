// The list editors in the running program: made by the start-up, opened from
// "&Bearbeiten", refreshed by the main window, their offsets stored, and the real context
// menus primed.
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include "geometry/dialogs/listen_editor.h"
#include "geometry/mainwindow/hauptfenster_layout.h"
#include "geometry/mainwindow/hauptfenster_programm.h"
#include "platform/text_1252.h"
#include "tests/geometry/mainwindow/hauptfenster_hilfen.h"

namespace zirko::test {
namespace {

TEST_F(Hauptfenster, ListenEditorenImProgramm) {
  {
    programm p;
    ASSERT_TRUE(p.starten({"/INI=" + ini}));
    TForm1& f = p.hauptfenster();
    f.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.formshow_gelaufen(); }));

    for (const char* k :
         {"TForm15", "TForm16", "TForm17", "TForm18", "TForm19", "TForm20", "TForm21", "TForm22",
          "TForm23", "TForm24", "TForm25", "TForm26", "TForm27", "TForm28", "TForm29", "TForm30",
          "TForm31", "TForm34", "TForm35", "TForm36", "TForm37", "TForm38"}) {
      auto* e = dynamic_cast<listen_editor*>(f.fenster(k));
      ASSERT_NE(e, nullptr) << k;
      EXPECT_EQ(e->klasse(), k);
      EXPECT_EQ(e->parentWidget(), &f);
    }
    const listen_editor_dienste& d = listen_dienste();
    EXPECT_TRUE(d.rm_form_setzen && d.rm_farbe_setzen && d.rmsform_setzen && d.rmsfarbe_setzen);

    punkt("P01", 1, 2);
    QAction* oeffnen = f.menuepunkt("punkt_liste_zeigen");
    ASSERT_NE(oeffnen, nullptr);
    oeffnen->trigger();
    auto* e = dynamic_cast<TForm15*>(f.fenster("TForm15"));
    ASSERT_TRUE(e->isVisible());
    // The window manager gives a new tool window the focus; the offscreen platform does
    // only when asked.
    e->activateWindow();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == e->windowHandle(); }));
    EXPECT_EQ(e->liste->count(), 1);

    punkt("P02", 3, 4);
    f.listenfenster_aktualisieren();
    EXPECT_EQ(e->liste->count(), 2);

    e->move(f.x() + 500, f.y() + 40);
    QApplication::processEvents();
    EXPECT_EQ(dialog_versatz()[static_cast<std::size_t>(dialog_zeile("TForm15"))],
              (dialog_versatz_werte{500, 40}));

    // "&B" primes and pops up the main window's own menu.
    konstruktion().punkt_liste[1]->setze_sichtbar(false);
    e->liste->setCurrentRow(1);
    e->bearbeiten_knopf->click();
    auto* menue = f.findChild<QMenu*>("pp_kontext_menu");
    ASSERT_NE(menue, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return menue->isVisible(); }));
    EXPECT_EQ(hauptzustand().auswahl_punkt, 1);
    QAction* sichtbar = menue->findChild<QAction*>("rm_pp_sichtbar");
    ASSERT_NE(sichtbar, nullptr);
    EXPECT_FALSE(sichtbar->isChecked());
    EXPECT_EQ(nach_1252(sichtbar->text()), "Punkt s&ichtbar");
    menue->close();
  }
  listen_dienste() = {};
}

}  // namespace
}  // namespace zirko::test
