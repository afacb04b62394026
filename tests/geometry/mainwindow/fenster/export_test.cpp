// The region export and the picture export on a real main window: sizes and answers of the
// chooser, the files of every format and their names, printing to PDF, the clipboard, and
// the region action chooser's keys.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <cstring>

#include "common/kern/hinweis.h"
#include "geometry/dialogs/bildausschnitt_dialog.h"
#include "geometry/mainwindow/anschluss/dialog_anschluss.h"
#include "geometry/mainwindow/fenster/export.h"
#include "geometry/mainwindow/zeiger/bewegen.h"
#include "geometry/mainwindow/zeiger/maus.h"
#include "geometry/objects/koordinaten.h"
#include "platform/kern/datei_sicher.h"
#include "platform/gui/dialog_antworten.h"
#include "tests/geometry/mainwindow/fenster/hauptfenster_hilfen.h"

namespace zirko::test {
namespace {

// A little-endian 32-bit field of a file header; the bytes of a string are not aligned
// for a direct read.
std::int32_t int32_bei(const std::string& bytes, std::size_t stelle) {
  std::int32_t wert = 0;
  std::memcpy(&wert, bytes.data() + stelle, sizeof wert);
  return wert;
}

std::string lesen(const std::string& pfad) {
  std::ifstream f(pfad, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

class Export : public Hauptfenster {
 protected:
  void SetUp() override {
    Hauptfenster::SetUp();
    TForm1& f = fenster_mit_ini();
    f.klientgroesse_setzen(900, 700);
    f.bedienelemente_anordnen();
    bildausschnitt_dialog_erzeugen(f);
    einstellungen().szenenordner = dokumente;
    neuzeichnen();
  }
  void TearDown() override {
    datei_fehler_einspielen(datei_fehler::keiner);
    ausschnitt_waehler_einsetzen({});
    Hauptfenster::TearDown();
  }
  // The region tool from (x1, y1) to (x2, y2), released with the chooser's `antwort`.
  void bereich(int x1, int y1, int x2, int y2, std::deque<std::int32_t> antwort) {
    einstellungen().bildausschnitt_modus = true;
    einstellungen().konstruktion_begonnen = true;
    hauptfenster_zustand& z = hauptzustand();
    z.ausschnitt_x1 = x1, z.ausschnitt_y1 = y1, z.ausschnitt_x2 = x2, z.ausschnitt_y2 = y2;
    ausschnitt_skript s(std::move(antwort));
    bereich_loslassen(*form, x2, y2);
    zeilen = s.zeilen;
  }
  std::vector<std::string> zeilen;
};

TEST_F(Export, ZuKleinOderNichtsLaesstDasWerkzeugAn) {
  // 1 paint-box pixel is 4 bitmap pixels; a few world units per pixel at the default view.
  const double je_pixel = std::abs(welt_x(1) - welt_x(0));
  ASSERT_GT(je_pixel, 0.0);
  hinweis_aufnahme h;
  bereich(100, 100, 100, 200, {2});
  ASSERT_EQ(h.protokoll.size(), 1u);
  EXPECT_EQ(h.protokoll[0].caption, "Fehlerhafter Bildausschnitt");
  EXPECT_TRUE(zeilen.empty());
  EXPECT_TRUE(einstellungen().bildausschnitt_modus);
  EXPECT_FALSE(einstellungen().konstruktion_begonnen);
  EXPECT_EQ(letzte_ausschnitt_aktion(), 9);

  bereich(100, 100, 300, 200, {9});
  ASSERT_EQ(zeilen.size(), 2u);
  EXPECT_EQ(zeilen[0], "Ist dieser Bildausschnitt ok?");
  EXPECT_EQ(zeilen[1].rfind("x_li = ", 0), 0u);
  EXPECT_TRUE(einstellungen().bildausschnitt_modus);
  EXPECT_FALSE(form->PaintBox->rahmen().has_value());

  // A cancelled save ends the tool and writes nothing.
  dialog_antworten::skript d;
  d.abbrechen();
  bereich(100, 100, 300, 200, {2});
  EXPECT_FALSE(einstellungen().bildausschnitt_modus);
  ASSERT_EQ(d.fragen.size(), 1u);
  EXPECT_EQ(d.fragen[0].vorgaben.titel, "Bildausschnitt speichern");
  EXPECT_EQ(d.fragen[0].vorgaben.filter, ausschnitt_filter);
}

TEST_F(Export, AusschnittNimmtJedesPixelDesSchirmbildsMitRahmen) {
  QImage schirm(300, 200, QImage::Format_RGB32);
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 300; ++x) schirm.setPixel(x, y, qRgb(x % 256, y, (x * y) % 256));
  const QImage r = ausschnitt_kopieren(schirm, 40, 30, 10, 5, 29, 14, false, 0);
  ASSERT_EQ(r.size(), QSize(20, 10));
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 20; ++x) ASSERT_EQ(r.pixel(x, y), schirm.pixel(50 + x, 35 + y));
  const QImage m = ausschnitt_kopieren(schirm, 40, 30, 10, 5, 29, 14, true, 0x0000FF);
  EXPECT_EQ(m.pixel(0, 0), qRgb(255, 0, 0));
  EXPECT_EQ(m.pixel(19, 9), qRgb(255, 0, 0));
  EXPECT_EQ(m.pixel(5, 5), schirm.pixel(55, 40));
  // Nothing beyond the screen bitmap is read.
  const QImage rand = ausschnitt_kopieren(schirm, 290, 0, 0, 0, 19, 0, false, 0);
  EXPECT_EQ(rand.pixel(9, 0), schirm.pixel(299, 0));
  EXPECT_EQ(rand.pixel(10, 0), qRgb(255, 255, 255));
}

// The file a save writes, and its format, follow the entry chosen in this dialog: a name
// without an extension or with another format's extension gets the entry's extension
// added, so no file holds another format than its name says, and the extension of an
// earlier save never decides. Both dialogs; the whole drawing after a bitmap save.
TEST_F(Export, DateiUndFormatFolgenDemGewaehltenEintrag) {
  struct fall {
    bool ausschnitt;  // the region dialog (else the whole drawing)
    const char* eingabe;
    int eintrag;
    const char* datei;
    const char* kopf;  // the format by the file's first bytes
  };
  const char* const jpeg = "\xFF\xD8";
  const char* const bmp = "BM";
  const char* const emf = "\x01";
  const fall faelle[] = {
      // Region: 1 JPEG, 2 bitmap, 3 enhanced metafile, 4 metafile.
      {true, "a.jpg", 1, "a.jpg", jpeg},
      {true, "b.bmp", 2, "b.bmp", bmp},
      {true, "c.emf", 3, "c.emf", emf},
      {true, "d.wmf", 4, "d.wmf", emf},
      {true, "e.wmf", 3, "e.emf", emf},  // either metafile name: the entry's extension
      {true, "f", 2, "f.bmp", bmp},      // not the extension of the save before
      {true, "g.jpg", 2, "g.jpg.bmp", bmp},
      {true, "h.JPG", 1, "h.jpg", jpeg},
      {true, "i.png", 2, "i.png.bmp", bmp},
      // Whole drawing: 1 bitmap, 2 enhanced metafile, 3 metafile, 4 JPEG.
      {false, "k", 2, "k.emf", emf},
      {false, "l.BMP", 1, "l.bmp", bmp},
      {false, "m.jpg", 1, "m.jpg.bmp", bmp},
      {false, "n.wmf", 2, "n.emf", emf},
      {false, "o.wmf", 3, "o.wmf", emf},
      {false, "p", 4, "p.jpg", jpeg},
      {false, "q.jpeg", 4, "q.jpeg", jpeg},
  };
  hinweis_aufnahme meldungen;
  for (const fall& c : faelle) {
    SCOPED_TRACE(c.eingabe);
    einstellungen().bildendung = "bmp";  // the save before was a bitmap
    einstellungen().bild_filterindex = 1;
    const QStringList vorher = QDir(QString::fromStdString(dokumente)).entryList(QDir::Files);
    dialog_antworten::skript d;
    d.waehlen(dokumente + "/" + c.eingabe, c.eintrag);
    if (c.ausschnitt)
      bereich(100, 100, 300, 200, {2});
    else
      bild_speichern(*form);
    ASSERT_EQ(d.fragen.size(), 1u);
    // Only the region dialog asks before it replaces a file.
    EXPECT_EQ(d.fragen[0].vorgaben.ueberschreiben_fragen, c.ausschnitt);
    QStringList neu = QDir(QString::fromStdString(dokumente)).entryList(QDir::Files);
    for (const QString& n : vorher) neu.removeOne(n);
    EXPECT_EQ(neu.join(u' ').toStdString(), c.datei);
    EXPECT_EQ(lesen(dokumente + "/" + c.datei).rfind(c.kopf, 0), 0u);
  }
  EXPECT_TRUE(meldungen.protokoll.empty());
  // The BMP of a region holds R: (300 - 100 + 1) x (200 - 100 + 1).
  const std::string b = lesen(dokumente + "/b.bmp");
  EXPECT_EQ(int32_bei(b, 18), 201);
  EXPECT_EQ(int32_bei(b, 22), 101);
}

// The region dialog keeps its own entry: the next save opens with the last one chosen,
// offering the last name without its extension.
TEST_F(Export, AusschnittsdialogBehaeltSeinenEintrag) {
  dialog_antworten::skript d;
  d.waehlen(dokumente + "/f", 2);
  bereich(100, 100, 300, 200, {2});
  EXPECT_EQ(einstellungen().bildname, "f.bmp");
  EXPECT_FALSE(einstellungen().bildausschnitt_modus);
  d.abbrechen();
  bereich(100, 100, 300, 200, {2});
  EXPECT_EQ(d.fragen[1].vorgaben.filterindex, 2);
  EXPECT_EQ(d.fragen[1].vorgaben.dateiname, "f");
}

TEST_F(Export, UnbekannteEndungUndSchreibfehler) {
  hinweis_aufnahme h;
  dialog_antworten::skript d;
  // An entry beyond the four takes the name's own extension, which names no format.
  d.waehlen(dokumente + "/x.png", 5);
  bereich(100, 100, 300, 200, {2});
  EXPECT_FALSE(vorhanden(dokumente + "/x.png"));
  ASSERT_EQ(h.protokoll.size(), 1u);
  EXPECT_EQ(h.protokoll[0].caption, "Bild speichern");
  EXPECT_EQ(einstellungen().bildname, "x.png");
  EXPECT_EQ(einstellungen().bildendung, "");

  schreiben(dokumente + "/alt.bmp", "ALT");
  datei_fehler_einspielen(datei_fehler::schreiben);
  d.waehlen(dokumente + "/alt.bmp", 2);
  bereich(100, 100, 300, 200, {2});
  ASSERT_EQ(h.protokoll.size(), 2u);
  EXPECT_EQ(h.protokoll[1].caption, "Datei-Schreibfehler");
  EXPECT_EQ(lesen(dokumente + "/alt.bmp"), "ALT");
}

TEST_F(Export, DruckenInPdfUndKopieren) {
  const std::string pdf = tmp.filePath("a.pdf").toStdString();
  dialog_antworten::skript d;
  d.drucken(pdf);
  bereich(100, 100, 300, 200, {1});
  EXPECT_EQ(lesen(pdf).rfind("%PDF", 0), 0u);
  EXPECT_FALSE(einstellungen().bildausschnitt_modus);

  // Cancelled: nothing printed, the tool is off all the same.
  d.abbrechen();
  const std::string pdf2 = tmp.filePath("b.pdf").toStdString();
  bereich(100, 100, 300, 200, {1});
  EXPECT_FALSE(vorhanden(pdf2));
  EXPECT_FALSE(einstellungen().bildausschnitt_modus);

  QApplication::clipboard()->clear();
  bereich(100, 100, 300, 200, {3});
  EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(201, 101));
  EXPECT_FALSE(einstellungen().bildausschnitt_modus);
}

TEST_F(Export, GanzeZeichnungUndNamen) {
  hinweis_aufnahme h;
  const QSize gross = zeichenflaeche().zeichen_bitmap.size();
  dialog_antworten::skript d;
  d.waehlen(dokumente + "/x.BMP", 1);
  bild_speichern(*form);
  ASSERT_EQ(d.fragen.size(), 1u);
  EXPECT_EQ(d.fragen[0].vorgaben.titel, "Grafik auf Datentr\xE4ger speichern");
  EXPECT_EQ(d.fragen[0].vorgaben.filterindex, 4);
  const std::string b = lesen(dokumente + "/x.bmp");
  ASSERT_GT(b.size(), 54u);
  EXPECT_EQ(int32_bei(b, 18), gross.width());
  EXPECT_EQ(einstellungen().bildname, "x");
  // A picture reader opens it at the bitmap's size, pixel for pixel.
  const QImage gelesen(QString::fromStdString(dokumente + "/x.bmp"));
  ASSERT_EQ(gelesen.size(), gross);
  EXPECT_EQ(gelesen.pixel(123, 45), zeichenflaeche().zeichen_bitmap.pixel(123, 45));

  // No extension: the extension of the entry chosen.
  d.waehlen(dokumente + "/y", 4);
  bild_speichern(*form);
  EXPECT_EQ(QImage(QString::fromStdString(dokumente + "/y.jpg")).size(), gross);
  EXPECT_EQ(d.fragen[1].vorgaben.dateiname, "x");

  d.waehlen(dokumente + "/z.wmf", 2);
  bild_speichern(*form);
  EXPECT_TRUE(vorhanden(dokumente + "/z.emf"));
  {
    // The metafile declares the drawing's size on the screen, and holds the 4x bitmap.
    const std::string m = lesen(dokumente + "/z.emf");
    ASSERT_GT(m.size(), 200u);
    const auto i32 = [&](std::size_t o) { return *reinterpret_cast<const std::int32_t*>(&m[o]); };
    const std::int32_t sb = zeichenflaeche().schirm_breite, sh = zeichenflaeche().schirm_hoehe;
    ASSERT_EQ(gross, QSize(4 * sb, 4 * sh));
    EXPECT_EQ(i32(16), sb - 1);
    EXPECT_EQ(i32(20), sh - 1);
    EXPECT_EQ(i32(32), (sb * 2540 + 48) / 96 - 1);
    EXPECT_EQ(i32(36), (sh * 2540 + 48) / 96 - 1);
    const std::size_t dib = static_cast<std::size_t>(i32(4));
    EXPECT_EQ(i32(dib + 40), gross.width());
    EXPECT_EQ(i32(dib + 44), gross.height());
    EXPECT_EQ(i32(dib + 72), sb);
    EXPECT_EQ(i32(dib + 76), sh);
  }
  d.waehlen(dokumente + "/z.wmf", 3);
  bild_speichern(*form);
  EXPECT_EQ(lesen(dokumente + "/z.wmf"), lesen(dokumente + "/z.emf"));

  d.waehlen(dokumente + "/q.jpeg", 4);
  bild_speichern(*form);
  EXPECT_TRUE(vorhanden(dokumente + "/q.jpeg"));
  EXPECT_TRUE(h.protokoll.empty());
  EXPECT_EQ(einstellungen().bildname, "q");
  EXPECT_EQ(einstellungen().bild_filterindex, 4);
}

TEST_F(Export, ModusSchaltetUndNimmtDieRahmenfarbe) {
  bild_export(*form);
  EXPECT_TRUE(einstellungen().bildausschnitt_modus);
  EXPECT_EQ(form->fuss->text(0), " Modus Bildausschnitt exportieren aktiv");
  einstellungen().konstruktion_begonnen = true;
  bild_export(*form);
  EXPECT_FALSE(einstellungen().bildausschnitt_modus);
  EXPECT_FALSE(einstellungen().konstruktion_begonnen);
  ASSERT_TRUE(form->knopf("bild_export_knopf"));
  ASSERT_TRUE(form->menuepunkt("Grafikexportieren1"));
  ASSERT_TRUE(form->menuepunkt("Bildausschnittexportieren1"));
}

// --- The chooser -------------------------------------------------------------------------------

class Waehler : public Hauptfenster {};

TEST_F(Waehler, TastenUndKnoepfe) {
  TForm95 d;
  struct fall {
    int taste;
    Qt::KeyboardModifiers mod;
    std::int32_t antwort;
  };
  for (const fall& c : {fall{Qt::Key_Return, Qt::NoModifier, 2}, fall{Qt::Key_Escape, Qt::NoModifier, 9},
                        fall{Qt::Key_C, Qt::ControlModifier, 3},
                        fall{Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier, 9}}) {
    d.show();
    EXPECT_EQ(ausschnitt_aktion(), 9);
    QTest::keyClick(&d, static_cast<Qt::Key>(c.taste), c.mod);
    EXPECT_EQ(ausschnitt_aktion(), c.antwort) << c.taste;
    d.close();
  }
  d.show();
  d.close();  // the close box
  EXPECT_EQ(ausschnitt_aktion(), 9);
  d.show();
  d.druck_knopf->click();
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(ausschnitt_aktion(), 1);
  d.show();
  EXPECT_EQ(ausschnitt_aktion(), 9);
  d.close();
  EXPECT_EQ(d.maximumSize(), d.size());
}

}  // namespace
}  // namespace zirko::test
