// Printing the drawing: the print dialog's answers come from the dialog seam, the
// printer writes PDF files into a temporary folder.
#include "geometry/mainwindow/zeichnung/zeichnung_drucken.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QPrinter>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "common/kern/hinweis.h"
#include "platform/gui/dialog_antworten.h"
#include "platform/gui/sanduhr.h"
#include "tests/geometry/mainwindow/zeichnung/zeichenflaeche_hilfen.h"

namespace zirko {
namespace {

// Records what the print asks of the main window.
struct druck_aufnahme : druck_fenster {
  // Each call from the print appends one entry, so the tests compare both which calls happened and
  // their order against one whole vector.
  std::vector<std::string> schritte;
  void zeichenaktion_beenden() override { schritte.push_back("ende"); }
  void status_setzen(std::string_view text) override { schritte.push_back(std::string(text)); }
  void ok_anzeige() override { schritte.push_back("ok"); }
  // With no parent widget, the dialogs the print opens have no owner window during the tests.
  QWidget* dialog_eltern() override { return nullptr; }
};

class Drucken : public test::Zeichenflaeche {
 protected:
  void SetUp() override {
    test::Zeichenflaeche::SetUp();
    // Each test writes its PDFs into this folder and later checks it is empty or holds a file, so
    // a folder that could not be created would make those checks meaningless.
    ASSERT_TRUE(ordner.isValid());
    // The bitmap holds a whole picture before every test, so border and arrow-tip pixels have
    // known colours to compare against.
    neuzeichnen();
  }

  std::string pdf(const char* name = "bild.pdf") const {
    return ordner.filePath(name).toStdString();
  }
  static QByteArray inhalt(const std::string& pfad) {
    QFile f(QString::fromStdString(pfad));
    // A file that cannot be opened yields an empty array, so a later startsWith check fails
    // instead of the test crashing.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  static int breite() { return ansicht().zeichen_bitmap_breite; }
  static int hoehe() { return ansicht().zeichen_bitmap_hoehe; }
  // A point on each side of the border, away from the corners and the axes.
  static std::vector<QPoint> rahmenpunkte() {
    // For a 400 x 300 bitmap these are (100,0), (399,75), (100,299) and (0,75): one point on each
    // edge, a quarter of the way along.
    return {{breite() / 4, 0}, {breite() - 1, hoehe() / 4}, {breite() / 4, hoehe() - 1},
            {0, hoehe() / 4}};
  }
  // These points lie inside the axis arrow heads, 7 pixels left of the picture's right edge and 9
  // pixels below the top; the tests expect them black (0).
  static QPoint x_spitze() { return {ansicht().bild_rechts - 7, ansicht().ursprung_y() + 3}; }
  static QPoint y_spitze() { return {ansicht().ursprung_x() + 3, 9}; }

  QTemporaryDir ordner;
  QPrinter drucker{QPrinter::HighResolution};
  druck_aufnahme fenster_aufnahme;
  hinweis_aufnahme hinweise;
};

TEST_F(Drucken, DruecktDieZeichnungAlsPdf) {
  dialog_antworten::skript s;
  s.drucken(pdf());
  // The scripted dialog answers "print" with the PDF path, so no real dialog appears.
  EXPECT_EQ(zeichnung_drucken(fenster_aufnahme, drucker), druck_ausgang::gedruckt);

  const QByteArray datei = inhalt(pdf());
  EXPECT_TRUE(datei.startsWith("%PDF"));
  EXPECT_TRUE(datei.contains("/Image")) << "the bitmap is on the page";
  ASSERT_EQ(s.fragen.size(), 1u);
  EXPECT_EQ(s.fragen[0].was, dialog_antworten::art::drucken);
  EXPECT_EQ(drucker.docName(), "ZanvoGeo-Grafik");
  // The drawing action is ended before anything else, then the job status is shown, and "ok" comes
  // last, only after success.
  EXPECT_EQ(fenster_aufnahme.schritte,
            (std::vector<std::string>{"ende", " Druckvorgang aktiviert", "ok"}));

  // The border is back in the grid colour, the arrow heads stay until the next redraw.
  const farbwert raster = einstellungen().rasterfarbe;
  for (QPoint p : rahmenpunkte()) EXPECT_EQ(farbe_bei(gross(), p.x(), p.y()), raster) << p.x() << "," << p.y();
  EXPECT_EQ(farbe_bei(gross(), x_spitze().x(), x_spitze().y()), 0u);
  EXPECT_EQ(farbe_bei(gross(), y_spitze().x(), y_spitze().y()), 0u);

  EXPECT_TRUE(hinweise.protokoll.empty());
  // The busy flag is cleared and no override cursor is left after a finished job.
  EXPECT_FALSE(druck_laeuft());
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(Drucken, MarkenMitUndOhneExportrahmen) {
  struct fall {
    bool exportrahmen;
    farbwert rahmen;
  };
  // With the export frame the marks draw a black border, without it a white one.
  for (const fall f : {fall{true, 0x000000}, fall{false, 0xFFFFFF}}) {
    neuzeichnen();
    druckmarken_zeichnen(zeichen_leinwand(), f.exportrahmen);
    for (QPoint p : rahmenpunkte()) {
      EXPECT_EQ(farbe_bei(gross(), p.x(), p.y()), f.rahmen) << f.exportrahmen;
      // 4 pixels wide around the line: half of it inside the bitmap.
      const QPoint innen(p.x() == breite() - 1 ? p.x() - 1 : p.x() == 0 ? 1 : p.x(),
                         p.y() == hoehe() - 1 ? p.y() - 1 : p.y() == 0 ? 1 : p.y());
      // Edge points move one pixel inward, so (399,75) is checked at (398,75) and (0,75) at
      // (1,75), proving the line is wider than one pixel.
      EXPECT_EQ(farbe_bei(gross(), innen.x(), innen.y()), f.rahmen) << f.exportrahmen;
    }
    EXPECT_EQ(farbe_bei(gross(), x_spitze().x(), x_spitze().y()), 0u);
    EXPECT_EQ(farbe_bei(gross(), y_spitze().x(), y_spitze().y()), 0u);
    // The tips' shafts: black between the two end points.
    EXPECT_EQ(farbe_bei(gross(), ansicht().bild_rechts - 4, ansicht().ursprung_y() - 1), 0u);
    EXPECT_EQ(farbe_bei(gross(), ansicht().ursprung_x() - 1, 4), 0u);
  }
}

TEST_F(Drucken, AbgebrochenerDialogAendertNichts) {
  // This copy lets the test check that a cancelled print leaves every pixel unchanged.
  const QImage vorher = gross().copy();
  dialog_antworten::skript s;
  s.abbrechen();
  EXPECT_EQ(zeichnung_drucken(fenster_aufnahme, drucker), druck_ausgang::abgebrochen);
  EXPECT_EQ(gross(), vorher);
  // A cancel still ends the drawing action but sets no status.
  EXPECT_EQ(fenster_aufnahme.schritte, std::vector<std::string>{"ende"});
  EXPECT_TRUE(QDir(ordner.path()).isEmpty());
}

TEST_F(Drucken, OffenerAuftragLaesstDenBefehlNichtsTun) {
  const QImage vorher = gross().copy();
  dialog_antworten::skript s;
  s.drucken(pdf());
  {
    // While this object lives a job counts as open, so the command returns belegt without opening
    // the dialog.
    druck_belegung offen;
    EXPECT_EQ(zeichnung_drucken(fenster_aufnahme, drucker), druck_ausgang::belegt);
    EXPECT_TRUE(druck_laeuft());
  }
  // Leaving the scope releases the job again.
  EXPECT_FALSE(druck_laeuft());
  EXPECT_TRUE(s.fragen.empty()) << "no print dialog";
  EXPECT_EQ(gross(), vorher);
  EXPECT_TRUE(hinweise.protokoll.empty());
  EXPECT_TRUE(QDir(ordner.path()).isEmpty());
}

TEST_F(Drucken, FehlerWirdGemeldetUndNichtsSiehtNachErfolgAus) {
  dialog_antworten::skript s;
  // The subfolder "fehlt" is never created, so the PDF cannot be written and the print fails.
  const std::string ziel = ordner.filePath("fehlt/bild.pdf").toStdString();
  s.drucken(ziel);
  EXPECT_EQ(zeichnung_drucken(fenster_aufnahme, drucker), druck_ausgang::fehler);

  ASSERT_EQ(hinweise.protokoll.size(), 1u);
  const hinweis_anfrage& h = hinweise.protokoll[0];
  EXPECT_EQ(h.zeile_1, "Der Druck konnte nicht ausgef\xFChrt werden!");
  EXPECT_EQ(h.caption, "Druckfehler");
  EXPECT_EQ(h.symbol_art, 1);
  EXPECT_EQ(h.knopf_art, 1);
  EXPECT_TRUE(h.klang);

  // No ok status, the status of the job stays; cursor and border are back.
  EXPECT_EQ(fenster_aufnahme.schritte,
            (std::vector<std::string>{"ende", " Druckvorgang aktiviert"}));
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  // Every wait cursor pushed during the job was popped again, even on failure.
  EXPECT_EQ(sanduhr::tiefe(), 0);
  for (QPoint p : rahmenpunkte())
    EXPECT_EQ(farbe_bei(gross(), p.x(), p.y()), einstellungen().rasterfarbe);
  EXPECT_FALSE(druck_laeuft());
  EXPECT_FALSE(QFile::exists(QString::fromStdString(ziel)));

  // The printer is usable again for the next job.
  s.drucken(pdf());
  // Clearing the log means the check after the second print only sees entries from that run.
  hinweise.protokoll.clear();
  EXPECT_EQ(zeichnung_drucken(fenster_aufnahme, drucker), druck_ausgang::gedruckt);
  EXPECT_TRUE(inhalt(pdf()).startsWith("%PDF"));
  EXPECT_TRUE(hinweise.protokoll.empty());
}

TEST_F(Drucken, GeraetewerteAusDemSeitenlayout) {
  drucker.setOutputFormat(QPrinter::PdfFormat);
  drucker.setPageSize(QPageSize(QPageSize::A4));
  // With 10 mm margins on A4 (210 x 297 mm), the printable area is 190 x 277 mm.
  drucker.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
  const druck_flaeche f = druck_flaeche_lesen(drucker);
  // 190 x 277 mm at 1200 dpi (Qt keeps page sizes in whole points, hence the slack).
  EXPECT_NEAR(f.breite, 190 * 1200 / 25.4, 10);
  // 277 mm times 1200/25.4 pixels per mm gives about 13086.6 pixels; the width gives about 8976.4.
  EXPECT_NEAR(f.hoehe, 277 * 1200 / 25.4, 15);
  // About 47.24 device pixels per millimetre in each direction.
  EXPECT_NEAR(f.px, 1200 / 25.4, 0.1);
  EXPECT_NEAR(f.py, 1200 / 25.4, 0.1);
  // px and py are the area's pixels over its millimetres.
  EXPECT_DOUBLE_EQ(f.px, f.breite / 190.0);
  // px and py come from the area's pixel size, not from the nominal resolution, which is why these
  // checks are exact.
  EXPECT_DOUBLE_EQ(f.py, f.hoehe / 277.0);
}

TEST_F(Drucken, DruckereinstellungenBeendenDieAktionUndFragenDieSeite) {
  dialog_antworten::skript s;
  s.seite_einrichten();
  // Opening the page setup also ends the current drawing action first.
  druckereinstellungen_zeigen(fenster_aufnahme);
  EXPECT_EQ(fenster_aufnahme.schritte, std::vector<std::string>{"ende"});
  ASSERT_EQ(s.fragen.size(), 1u);
  EXPECT_EQ(s.fragen[0].was, dialog_antworten::art::seite);
}

}  // namespace
}  // namespace zirko
