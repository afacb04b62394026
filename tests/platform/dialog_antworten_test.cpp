/*
 * Tests the dialog layer. Filter strings of '|'-separated description and mask pairs become Qt
 * name filters. A dialog_antworten::skript answers open, save, folder, print and page dialogs in
 * queue order and records each question without showing a window. Real Qt dialogs are driven by
 * single-shot timers that run inside the dialog's modal loop, find the active modal widget, and
 * accept or reject it. The checks cover the title, the preselected entry, the overwrite question,
 * a ziel rule that makes the file from the typed name, German dates, column widths, and print
 * dialogs built on the caller's printer.
 */
#include "platform/gui/dialog_antworten.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QTest>
#include <QTreeView>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using dialog_antworten::art;

// Entries are numbered from 1 below, so filterindex 1 is the scene entry and 2 the catch-all one.
const char* const szenenfilter = "ZanvoGeo-Szene (*.psd)|*.psd|alle Dateien (*.*)|*.*";

TEST(DialogAntworten, FilterEntriesForQt) {
  // Each case pairs a filter with the Qt entries expected. Masks split at ';' are joined by spaces
  // inside one bracket, a trailing description without a mask is dropped, and an empty filter
  // gives no entry.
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
  // Four answers are queued: a file, a cancel, a file with entry 2, and a folder. The fifth call
  // finds the queue empty and counts as a cancel.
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

  // All five calls are recorded, including the cancelled one and the one after the queue ran out.
  ASSERT_EQ(s.fragen.size(), 5u);
  EXPECT_EQ(s.fragen[0].was, art::oeffnen);
  EXPECT_EQ(s.fragen[0].vorgaben.titel, "Szene von Datentr\xE4ger laden");
  EXPECT_FALSE(s.fragen[0].vorgaben.ueberschreiben_fragen);
  EXPECT_EQ(s.fragen[1].was, art::speichern);
  EXPECT_TRUE(s.fragen[1].vorgaben.ueberschreiben_fragen);
  // A folder question keeps its start folder in vorgaben.ordner.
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
  // The timer fires once speichern_dialog has entered the dialog's modal loop, so the active modal
  // widget is the dialog under test.
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    titel = d->windowTitle();
    filter = d->selectedNameFilter();
    // fragt is true only when DontConfirmOverwrite is unset. With ueberschreiben_fragen false, the
    // test expects it to be set.
    fragt = !d->testOption(QFileDialog::DontConfirmOverwrite);
    // Takes the offered name; the default extension is added.
    static_cast<QDialog*>(d)->accept();
  });
  const datei_dialog_antwort a = speichern_dialog(v);
  EXPECT_EQ(titel, QString::fromUtf8("Grafik auf Datenträger speichern"));
  // filterindex 2 preselects the second entry, the Bitmaps one.
  EXPECT_EQ(filter, "Bitmaps (*.bmp)");
  EXPECT_FALSE(fragt);
  EXPECT_TRUE(a.gewaehlt);
  // The offered name bild01 with endung bmp becomes bild01.bmp in the given folder.
  EXPECT_EQ(a.pfad, ordner.path().toStdString() + "/bild01.bmp");
  EXPECT_EQ(a.filterindex, 2);

  // A second run, rejected from the timer, answers with gewaehlt false.
  QTimer::singleShot(0, [] {
    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
  });
  EXPECT_FALSE(speichern_dialog(v).gewaehlt);
}

// The file a picture dialog writes follows the entry selected when it closes: "jpg" or
// "bmp" added unless the name ends in it.
std::string nach_eintrag(const std::string& pfad, int eintrag) {
  // Entry 2 is the Bitmaps entry of the filter used below, and any other entry gives .jpg. For
  // example, ('/o/bild', 2) gives '/o/bild.bmp', and ('/o/foto.jpg', 2) gives '/o/foto.jpg.bmp'.
  const std::string endung = eintrag == 2 ? ".bmp" : ".jpg";
  return pfad.ends_with(endung) ? pfad : pfad + endung;
}

// With a rule the user's name becomes the file the rule makes of it under the entry chosen
// in the dialog (not the dialog's default extension), and the overwrite question asks
// about that file, not about the name as typed.
TEST(DialogAntworten, RealSaveDialogWritesWhatTheChosenEntrySays) {
  QTemporaryDir ordner;
  ASSERT_TRUE(ordner.isValid());
  const std::string o = ordner.path().toStdString();
  // alt.bmp exists so that the rule's file for 'alt' collides and raises the question. foto.jpg
  // exists to show that the typed name is not the one checked.
  for (const char* n : {"alt.bmp", "foto.jpg"}) {
    QFile f(QString::fromStdString(o + "/" + n));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  datei_dialog_vorgaben v;
  v.titel = "Bildausschnitt speichern";
  v.ordner = o;
  v.filter = "JPEG-Dateien (*.jpg)|*.jpg|Bitmaps (*.bmp)|*.bmp";
  v.filterindex = 1;
  v.endung = "jpg";  // a rule leaves this unused
  v.ueberschreiben_fragen = true;
  // With ziel set, the answer's path is nach_eintrag applied to the typed path and the entry
  // selected when the dialog closes.
  v.ziel = nach_eintrag;

  struct fall {
    const char* getippt;
    const char* frage_nach;        // the file the question names; empty: no question
    bool ersetzen;                 // the answer to it
    const char* erwartet;          // empty: nothing chosen
  };
  // Typing 'foto.jpg' asks nothing, because the rule makes foto.jpg.bmp, which does not exist.
  // Typing 'alt' becomes alt.bmp, which exists, so the question names it; No leaves nothing
  // chosen, and Yes takes alt.bmp.
  const fall faelle[] = {
      {"bild", "", false, "bild.bmp"},
      {"foto.jpg", "", false, "foto.jpg.bmp"},
      {"alt", "alt.bmp", false, ""},
      {"alt", "alt.bmp", true, "alt.bmp"},
  };
  for (const fall& c : faelle) {
    SCOPED_TRACE(c.getippt);
    QString frage;
    // The outer timer switches to the Bitmaps entry and types the name. The inner timer is queued
    // before accept, so it runs inside the question box's modal loop if accept opens one.
    QTimer::singleShot(0, [&] {
      auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(d, nullptr);
      d->selectNameFilter("Bitmaps (*.bmp)");
      d->findChild<QLineEdit*>("fileNameEdit")->setText(c.getippt);
      QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // No box is active when no question came, and frage then stays empty.
        if (!box) return;
        frage = box->text();
        box->button(c.ersetzen ? QMessageBox::Yes : QMessageBox::No)->click();
      });
      static_cast<QDialog*>(d)->accept();
      if (d->isVisible()) d->reject();  // the question was answered with No
    });
    const datei_dialog_antwort a = speichern_dialog(v);
    // contains with an empty frage_nach is always true, so the emptiness check on the next line is
    // what proves that no question was asked.
    EXPECT_EQ(frage.contains(c.frage_nach), true) << frage.toStdString();
    EXPECT_EQ(frage.isEmpty(), std::string(c.frage_nach).empty()) << frage.toStdString();
    // The path is compared only when something was chosen; an empty erwartet stands for no choice.
    EXPECT_EQ(a.gewaehlt ? a.pfad : std::string(), *c.erwartet ? o + "/" + c.erwartet : "");
    if (a.gewaehlt) {
      // The entry picked in the dialog, Bitmaps, comes back as index 2.
      EXPECT_EQ(a.filterindex, 2);
    }
  }

  // A scripted answer is what the user typed: the rule makes the file of it too.
  dialog_antworten::skript s;
  // The scripted path goes through the ziel rule with entry 2, giving skript.bmp.
  s.waehlen(o + "/skript", 2);
  EXPECT_EQ(speichern_dialog(v).pfad, o + "/skript.bmp");
}

// Qt's file model writes dates in the system locale ("13 Dec 2026"): the dialog shows
// them in German, and its type and date columns are as wide as their texts.
TEST(DialogAntworten, FileDialogDatesInGermanAndColumnsWholeAndNotCut) {
  QTemporaryDir ordner;
  ASSERT_TRUE(ordner.isValid());
  const QString datei = ordner.filePath("skizze.psd");
  {
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
  }
  // A fixed modification time lets the expected text be built with the German short format.
  const QDateTime zeit(QDate(2026, 12, 13), QTime(14, 36));
  {
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(zeit, QFileDevice::FileModificationTime));
  }
  datei_dialog_vorgaben v;
  v.ordner = ordner.path().toStdString();
  v.filter = "ZanvoGeo-Szene (*.psd)|*.psd";
  QString datum;
  // The text widths start above the widths, so both checks fail if the timer never measures.
  int typ_breite = 0, typ_text = 1, datum_breite = 0, datum_text = 1;
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    auto* liste = d->findChild<QTreeView*>("treeView");
    ASSERT_NE(liste, nullptr);
    QModelIndex zeile;
    (void)QTest::qWaitFor([&] {
      const QAbstractItemModel* m = liste->model();
      for (int r = 0; r < m->rowCount(liste->rootIndex()); ++r)
        if (m->index(r, 0, liste->rootIndex()).data().toString() == "skizze.psd")
          zeile = m->index(r, 0, liste->rootIndex());
      return zeile.isValid();
    });
    ASSERT_TRUE(zeile.isValid());
    // Column 3 holds the modification date and column 2 the type.
    datum = zeile.siblingAtColumn(3).data().toString();
    // Pending events run first so the column widths are settled before they are read.
    QApplication::processEvents();
    const QAbstractItemView* ansicht = liste;
    typ_breite = liste->columnWidth(2);
    typ_text = ansicht->sizeHintForColumn(2);
    datum_breite = liste->columnWidth(3);
    datum_text = ansicht->sizeHintForColumn(3);
    d->reject();
  });
  oeffnen_dialog(v);
  EXPECT_EQ(datum.toStdString(),
            QLocale(QLocale::German, QLocale::Germany).toString(zeit, QLocale::ShortFormat).toStdString());
  EXPECT_GE(typ_breite, typ_text);
  EXPECT_GE(datum_breite, datum_text);
}

TEST(DialogAntworten, PrintAndPageSetUpFromTheScript) {
  QTemporaryDir ordner;
  ASSERT_TRUE(ordner.isValid());
  const std::string pdf = ordner.path().toStdString() + "/blatt.pdf";
  const std::string alt = ordner.path().toStdString() + "/alt.pdf";
  QPrinter drucker;
  drucker.setOutputFileName(QString::fromStdString(alt));

  dialog_antworten::skript s;
  // Queue: cancel, print to the PDF file, print with no path, page setup, cancel. The sixth
  // question, a print, finds the queue empty.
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

  // Every call is recorded with its kind, whether it was answered, cancelled or left unanswered.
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
  // The printer the real dialog reports must be the very object passed in, compared by address
  // with &drucker.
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
    // Accepting the page setup makes seiten_dialog return true, and the next line checks that it
    // was built on the same printer.
    d->accept();
  });
  EXPECT_TRUE(seiten_dialog(drucker));
  EXPECT_EQ(gesehen, &drucker);
}

}  // namespace
