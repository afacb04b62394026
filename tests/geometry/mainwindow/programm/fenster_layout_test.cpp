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
#include "platform/gui/bildschirm.h"
#include "platform/gui/fenster_einpassen.h"
#include "platform/gui/form_aktivierung.h"
#include "platform/gui/meldungsbox.h"
#include "platform/kern/text_1252.h"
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

// The program started from the folder `ini`, its main window shown and its first show
// handled; nullptr when it did not start.
TForm1* gezeigt(programm& p, const std::string& ini) {
  if (!p.starten({"/INI=" + ini})) return nullptr;
  TForm1& f = p.hauptfenster();
  f.show();
  return QTest::qWaitFor([&] { return f.formshow_gelaufen(); }) ? &f : nullptr;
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

// On the small screens of a class (a netbook, projectors, 1920 x 1080 at 200 %) every window
// of the placement table lies on the screen with its frame once shown, with all its
// controls inside it, also after the main window moved (the windows follow it). The stored
// offset is where the window lies, not where the table first put it.
TEST_F(Hauptfenster, JedesFensterLiegtAufKleinenBildschirmen) {
  for (const QSize schirm :
       {QSize(1024, 600), QSize(1280, 720), QSize(1366, 768), QSize(960, 540)}) {
    SCOPED_TRACE(std::to_string(schirm.width()) + "x" + std::to_string(schirm.height()));
    bildschirm_groesse_setzen(schirm);
    hinweis_aufnahme hinweise;
    meldungsbox_aufnahme meldungen;
    std::string befund;
    {
      programm p;
      TForm1* gestartet = gezeigt(p, ini);
      ASSERT_NE(gestartet, nullptr);
      TForm1& f = *gestartet;
      const QRect flaeche(QPoint(0, 0), schirm);
      // The client area and the title bar above it lie on the screen, and the whole frame
      // fits it (a border may hang over the edge a window was placed flush with).
      const auto pruefen = [&](QWidget& w, const std::string& klasse, const char* wann) {
        const QRect ganz = aeussere_geometrie(w);
        const QRect aussen(QPoint(w.geometry().left(), ganz.top()), w.geometry().bottomRight());
        if (!flaeche.contains(aussen) || ganz.width() > schirm.width() ||
            ganz.height() > schirm.height())
          befund += klasse + " " + wann + ": " + std::to_string(aussen.x()) + "," +
                    std::to_string(aussen.y()) + " " + std::to_string(aussen.width()) + "x" +
                    std::to_string(aussen.height()) + "\n";
      };
      int geprueft = 0;
      for (const dialog_platz_zeile& z : dialog_tabelle()) {
        const std::string klasse(z.klasse);
        QWidget* w = f.fenster(klasse);
        if (!w) continue;
        ++geprueft;
        if (z.grenzen != dialog_grenzen::werkzeugfenster) {
          const int zeile = dialog_zeile(klasse);
          const QPoint versatz = w->pos() - f.pos();
          EXPECT_EQ(dialog_versatz()[static_cast<std::size_t>(zeile)],
                    (dialog_versatz_werte{versatz.x(), versatz.y()}))
              << klasse;
        }
      }
      EXPECT_GE(geprueft, 40);
      // The main window moved by the user a little right and down: the windows follow.
      f.move(f.x() + 40, f.y() + 30);
      QApplication::processEvents();
      for (const dialog_platz_zeile& z : dialog_tabelle()) {
        const std::string klasse(z.klasse);
        QWidget* w = f.fenster(klasse);
        if (!w) continue;
        w->show();
        // Framed by the show, the window is fitted once more after its events.
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        pruefen(*w, klasse, "gezeigt");
        for (const std::string& z2 : layout_pruefung::probleme(*w))
          if (z2.find("outside") != std::string::npos) befund += klasse + ": " + z2 + "\n";
        w->hide();
        QApplication::processEvents();
      }
    }
    EXPECT_EQ(befund, "");
  }
}

// No Alt letter is given twice in one menu or one window of the geometry program, its
// context menus included.
TEST_F(Hauptfenster, KeinAltBuchstabeZweimal) {
  hinweis_aufnahme hinweise;
  meldungsbox_aufnahme meldungen;
  programm p;
  ASSERT_NE(gezeigt(p, ini), nullptr);
  // Given twice by the menus and dialogs as they are documented.
  const std::vector<std::string> gegeben = {
      // The text element defaults' submenu: frame width and font colour.
      "Menü Te&xtelement-Parameter: \"&s\" in \"Rahmen&strichbreite\" and \"&Schriftfarbe\"",
      // A text box's menu: its text and "transparent"; its frame line and its list.
      "Menü te_kontext_menu: \"&t\" in \"&Text\" and \"&transparent\"",
      "Menü te_kontext_menu: \"&l\" in \"Rahmen&linie anzeigen\" and \"&Liste aller "
      "Textelemente\"",
      // The displays' menus: the frame line and the list.
      "Menü la_kontext_menu: \"&l\" in \"Rahmen&linie anzeigen\" and \"&Liste aller "
      "Längenanzeigen\"",
      "Menü wi_kontext_menu: \"&l\" in \"Rahmen&linie anzeigen\" and \"&Liste aller "
      "Winkelanzeigen\"",
      // The grid dialog: the zoom button "K" (smaller) beside "OK".
      "Fenster Raster- und Achseneinstellungen: \"&k\" in \"&K\" and \"O&K\"",
      // A segment's menu: the fixed length and the list.
      "Menü s_kontext_menu: \"&l\" in \"feste &Länge\" and \"&Liste aller Strecken\"",
      // An angle ray's menu: its angle and showing it.
      "Menü wis_kontext_menu: \"&w\" in \"&Winkel in °\" and \"&Winkelangabe anzeigen\"",
  };
  EXPECT_EQ(layout_pruefung::als_text(layout_pruefung::doppelte_alt_buchstaben(gegeben)), "");
}

// The start makes the list editors without their controls, which most sessions never
// need; the first show makes them, and the editor then has the size and limits the
// placement gives an editor built at once: its designed size or what its controls need,
// whichever is larger, with nothing cut. A click on a row shows the row's values.
TEST_F(Hauptfenster, ListenEditorMachtSeineTeileBeimErstenZeigen) {
  hinweis_aufnahme hinweise;
  meldungsbox_aufnahme meldungen;
  programm p;
  TForm1* f = gezeigt(p, ini);
  ASSERT_NE(f, nullptr);
  auto punkt = std::make_unique<TPunkt>(114, 1.5, -2.25, 255, false, false, "P01");
  ASSERT_TRUE(TPunkt::eintragen(punkt));
  int editoren = 0;
  for (const dialog_platz_zeile& z : dialog_tabelle()) {
    if (z.grenzen != dialog_grenzen::listeneditor) continue;
    SCOPED_TRACE(std::string(z.klasse));
    ++editoren;
    auto* e = qobject_cast<listen_editor*>(f->fenster(z.klasse));
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->findChildren<QWidget*>().isEmpty()) << "controls made before the first show";

    fenster_nach_vorn(e);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(e));
    ASSERT_NE(e->liste, nullptr);
    // What the same editor built at once needs.
    const listen_art* art = nullptr;
    for (const listen_art& a : listen_arten())
      if (a.klasse == z.klasse) art = &a;
    ASSERT_NE(art, nullptr);
    listen_editor zwilling(*art);
    zwilling.ensurePolished();
    const QSize erwartet =
        QSize(z.klient_breite, z.klient_hoehe).expandedTo(fenster_mindestgroesse(zwilling));
    EXPECT_EQ(e->size(), erwartet);
    EXPECT_EQ(e->minimumSize(), erwartet);
    EXPECT_EQ(e->maximumWidth(), erwartet.width() + 100);
    const auto befund = layout_pruefung::probleme(*e);
    EXPECT_TRUE(befund.empty()) << layout_pruefung::als_text(befund);

    if (z.klasse == "TForm15") {
      ASSERT_EQ(e->liste->count(), 1);
      QWidget* zeilen = e->liste->viewport();
      QTest::mouseClick(zeilen, Qt::LeftButton, {},
                        e->liste->visualItemRect(e->liste->item(0)).center());
      EXPECT_EQ(e->wert_label("s_koordinaten")->text(), aus_1252(listen_paar(1.5, -2.25)));
    }
    e->hide();
    QApplication::processEvents();
  }
  EXPECT_GE(editoren, 20);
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
