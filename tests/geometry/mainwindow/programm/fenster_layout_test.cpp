// Every window of the geometry program at its default size and font, as the start-up
// makes and places them: no text cut, no control outside its window, no value covered,
// no title cut. The list editors are checked empty and again with a row of every kind
// chosen, when their value labels are filled.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include <cstdlib>
#include <string>
#include <vector>

#include "geometry/dialogs/listen_editor.h"
#include "geometry/mainwindow/fenster/layout.h"
#include "geometry/mainwindow/programm/programm.h"
#include "geometry/objects/punkt.h"
#include "layout_pruefung.h"
#include "platform/gui/meldungsbox.h"
#include "tests/geometry/files/szenen_hilfen.h"
#include "tests/geometry/mainwindow/fenster/hauptfenster_hilfen.h"

namespace zirko::test {
namespace {

// The windows the start-up places (the splash is checked while it shows).
std::vector<std::string> alle_klassen() {
  std::vector<std::string> k;
  for (const dialog_platz_zeile& z : dialog_tabelle()) k.emplace_back(z.klasse);
  return k;
}

// Reaches the scene helpers' builder of one object of every kind.
struct alle_arten : Szene {
  static void aufbauen() { alle_arten_aufbauen(); }
};

void pruefen(QWidget& w, const std::string& klasse, const std::string& wie,
             std::string& befund) {
  w.show();
  QApplication::processEvents();
  const auto p = layout_pruefung::probleme(w);
  if (!p.empty())
    befund += w.windowTitle().toStdString() + " (" + wie + "):\n" + layout_pruefung::als_text(p);
  // A picture for whoever looks at the windows: ZIRKO_FOTOS names a folder.
  if (const char* ordner = std::getenv("ZIRKO_FOTOS"))
    w.grab().save(QString::fromLatin1(ordner) + "/" + QString::fromStdString(klasse + "_" + wie) +
                  ".png");
}

TEST_F(Hauptfenster, JedesFensterZeigtSeineTexteGanz) {
  std::string befund;
  // A window that finds something missing (a help file, a picture) answers in a message.
  hinweis_aufnahme hinweise;
  meldungsbox_aufnahme meldungen;
  programm p;
  ASSERT_TRUE(p.starten({"/INI=" + ini}));
  TForm1& f = p.hauptfenster();
  if (QWidget* splash = f.fenster("TForm99")) pruefen(*splash, "TForm99", "start", befund);
  f.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.formshow_gelaufen(); }));
  alle_arten::aufbauen();

  int geprueft = 0;
  for (const std::string& klasse : alle_klassen()) {
    QWidget* w = f.fenster(klasse);
    if (!w) continue;
    ++geprueft;
    pruefen(*w, klasse, "leer", befund);
    if (auto* e = qobject_cast<listen_editor*>(w)) {
      e->aktualisieren();
      if (e->liste->count() > 0) {
        const int breite_vorher = e->liste->width();
        e->liste->setCurrentRow(0);
        e->listeClick();
        pruefen(*e, klasse, "gewaehlt", befund);
        // Filling the values does not take the room of the list.
        if (e->liste->width() < breite_vorher)
          befund += klasse + ": the list shrinks from " + std::to_string(breite_vorher) +
                    " to " + std::to_string(e->liste->width()) + " px when a row is chosen\n";
      }
    }
    w->hide();
    QApplication::processEvents();
  }
  EXPECT_GE(geprueft, 40);
  EXPECT_TRUE(befund.empty()) << befund;
}

// A value wider than the room the panel keeps (a point far out) widens the window; the
// list keeps its width and nothing is cut.
TEST_F(Hauptfenster, LangerWertVergroessertDenListeneditor) {
  hinweis_aufnahme hinweise;
  meldungsbox_aufnahme meldungen;
  programm p;
  ASSERT_TRUE(p.starten({"/INI=" + ini}));
  TForm1& f = p.hauptfenster();
  f.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.formshow_gelaufen(); }));
  auto* e = qobject_cast<listen_editor*>(f.fenster("TForm15"));
  ASSERT_NE(e, nullptr);
  auto punkt = std::make_unique<TPunkt>(114, -12345.6789, -23456.7891, 255, false, false, "P01");
  ASSERT_TRUE(TPunkt::eintragen(punkt));
  e->show();
  e->aktualisieren();
  QApplication::processEvents();
  const int breite = e->width(), liste = e->liste->width();
  e->liste->setCurrentRow(0);
  e->listeClick();
  QApplication::processEvents();
  EXPECT_EQ(e->wert_label("s_koordinaten")->text(), "-12345.678 / -23456.789");
  EXPECT_GT(e->width(), breite);
  EXPECT_GE(e->liste->width(), liste);
  const auto befund = layout_pruefung::probleme(*e);
  EXPECT_TRUE(befund.empty()) << layout_pruefung::als_text(befund);
}

}  // namespace
}  // namespace zirko::test
