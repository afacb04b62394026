#include "platform/dialog_antworten.h"

#include <QApplication>
#include <QFileDialog>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using dialog_antworten::art;

const char* const szenenfilter = "ZanvoGeo-Szene (*.psd)|*.psd|alle Dateien (*.*)|*.*";

TEST(DialogAntworten, FilterEntriesForQt) {
  const std::pair<std::string, QStringList> faelle[] = {
      {szenenfilter, {"ZanvoGeo-Szene (*.psd)", "alle Dateien (*.*)"}},
      {"Bitmaps|*.bmp", {"Bitmaps (*.bmp)"}},
      {"Bilder|*.jpg;*.jpeg", {"Bilder (*.jpg *.jpeg)"}},
      // A bracket that is not the masks gets the masks after it (Qt reads the last one).
      {"Text (alt)|*.txt", {"Text (alt) (*.txt)"}},
      // A bracket naming only some of the masks takes all of them.
      {"JPEG-Dateien (*.jpg)|*.jpg;*.jpeg", {"JPEG-Dateien (*.jpg *.jpeg)"}},
      {"(*.psd)|*.psd", {"(*.psd)"}},
      {"Termhistorydateien (*.hke)|*.hke|unvollst\xE4ndig",
       {"Termhistorydateien (*.hke)"}},
      {"", {}},
  };
  for (const auto& [filter, erwartet] : faelle) {
    SCOPED_TRACE(filter);
    EXPECT_EQ(filter_nach_qt(filter), erwartet);
  }
}

TEST(DialogAntworten, ScriptAnswersAndRecordsEveryQuestion) {
  dialog_antworten::skript s;
  s.waehlen("/daten/szene01.psd").abbrechen().waehlen("/daten/bild.bmp", 2).waehlen("/daten");

  datei_dialog_vorgaben v;
  v.titel = "Szene von Datentr\xE4ger laden";
  v.filter = szenenfilter;
  v.filterindex = 1;
  v.endung = "psd";
  EXPECT_EQ(oeffnen_dialog(v), (datei_dialog_antwort{true, "/daten/szene01.psd", 1}));
  v.ueberschreiben_fragen = true;
  EXPECT_EQ(speichern_dialog(v), datei_dialog_antwort{});  // cancelled
  EXPECT_EQ(speichern_dialog(v), (datei_dialog_antwort{true, "/daten/bild.bmp", 2}));
  EXPECT_EQ(ordner_dialog("Datenverzeichnis ausw\xE4hlen", "/start"), "/daten");
  EXPECT_EQ(ordner_dialog("noch einmal", "/start"), std::nullopt);  // nothing left: cancel

  ASSERT_EQ(s.fragen.size(), 5u);
  EXPECT_EQ(s.fragen[0].was, art::oeffnen);
  EXPECT_EQ(s.fragen[0].vorgaben.titel, "Szene von Datentr\xE4ger laden");
  EXPECT_FALSE(s.fragen[0].vorgaben.ueberschreiben_fragen);
  EXPECT_EQ(s.fragen[1].was, art::speichern);
  EXPECT_TRUE(s.fragen[1].vorgaben.ueberschreiben_fragen);
  EXPECT_EQ(s.fragen[3].was, art::ordner);
  EXPECT_EQ(s.fragen[3].vorgaben.ordner, "/start");
  EXPECT_EQ(QApplication::topLevelWidgets().size(), 0);  // nothing was shown
}

TEST(DialogAntworten, RealSaveDialogIsSetUpAsAsked) {
  QTemporaryDir ordner;
  ASSERT_TRUE(ordner.isValid());
  datei_dialog_vorgaben v;
  v.titel = "Grafik auf Datentr\xE4ger speichern";
  v.ordner = ordner.path().toStdString();
  v.dateiname = "bild01";
  v.filter = "JPEG-Dateien (*.jpg)|*.jpg|Bitmaps (*.bmp)|*.bmp";
  v.filterindex = 2;
  v.endung = "bmp";
  v.ueberschreiben_fragen = false;

  QString titel, filter;
  bool fragt = true;
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    titel = d->windowTitle();
    filter = d->selectedNameFilter();
    fragt = !d->testOption(QFileDialog::DontConfirmOverwrite);
    // Takes the offered name; the default extension is added.
    static_cast<QDialog*>(d)->accept();
  });
  const datei_dialog_antwort a = speichern_dialog(v);
  EXPECT_EQ(titel, QString::fromUtf8("Grafik auf Datenträger speichern"));
  EXPECT_EQ(filter, "Bitmaps (*.bmp)");
  EXPECT_FALSE(fragt);
  EXPECT_TRUE(a.gewaehlt);
  EXPECT_EQ(a.pfad, ordner.path().toStdString() + "/bild01.bmp");
  EXPECT_EQ(a.filterindex, 2);

  QTimer::singleShot(0, [] {
    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
  });
  EXPECT_FALSE(speichern_dialog(v).gewaehlt);
}

TEST(DialogAntworten, PrintAndPageSetUpFromTheScript) {
  QTemporaryDir ordner;
  ASSERT_TRUE(ordner.isValid());
  const std::string pdf = ordner.path().toStdString() + "/blatt.pdf";
  const std::string alt = ordner.path().toStdString() + "/alt.pdf";
  QPrinter drucker;
  drucker.setOutputFileName(QString::fromStdString(alt));

  dialog_antworten::skript s;
  s.abbrechen().drucken(pdf).drucken().seite_einrichten().abbrechen();
  EXPECT_FALSE(druck_dialog(drucker));
  EXPECT_EQ(drucker.outputFileName().toStdString(), alt);  // a cancel changes nothing
  EXPECT_TRUE(druck_dialog(drucker));
  EXPECT_EQ(drucker.outputFormat(), QPrinter::PdfFormat);
  EXPECT_EQ(drucker.outputFileName().toStdString(), pdf);
  EXPECT_TRUE(druck_dialog(drucker));  // no path: the output stays
  EXPECT_EQ(drucker.outputFileName().toStdString(), pdf);
  EXPECT_TRUE(seiten_dialog(drucker));
  EXPECT_FALSE(seiten_dialog(drucker));
  EXPECT_FALSE(druck_dialog(drucker));  // nothing left: cancel

  ASSERT_EQ(s.fragen.size(), 6u);
  const art erwartet[] = {art::drucken, art::drucken, art::drucken,
                          art::seite,   art::seite,   art::drucken};
  for (std::size_t i = 0; i < s.fragen.size(); ++i) EXPECT_EQ(s.fragen[i].was, erwartet[i]) << i;
  EXPECT_EQ(QApplication::topLevelWidgets().size(), 0);
}

TEST(DialogAntworten, RealPrintDialogsAnswerForTheirPrinter) {
  QPrinter drucker;
  drucker.setOutputFormat(QPrinter::PdfFormat);
  QPrinter* gesehen = nullptr;
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    gesehen = d->printer();
    d->reject();
  });
  EXPECT_FALSE(druck_dialog(drucker));
  EXPECT_EQ(gesehen, &drucker);

  gesehen = nullptr;
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<QPageSetupDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    gesehen = d->printer();
    d->accept();
  });
  EXPECT_TRUE(seiten_dialog(drucker));
  EXPECT_EQ(gesehen, &drucker);
}

}  // namespace
