// Paths in the suite's notices are shown whole: a line wider than its room is broken only
// after a folder separator or at a blank before a path, and a file name is never broken.
#include "platform/gui/text_platz.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QStringList>

namespace {

QFontMetrics metrik() { return QFontMetrics(QApplication::font()); }

// What a line shows once its broken parts are put together again (the blanks dropped at a
// break apart).
QString ohne_blanks(QString s) { return s.remove(' '); }

TEST(PfadzeileUmbrechen, BreaksOnlyBetweenFoldersAndKeepsTheFileNameWhole) {
  const QFontMetrics fm = metrik();
  const QString ordner = "/home/grundschule-am-see/klasse-4b/schuelerin-mit-sehr-langem-namen";
  const QString name = "kalkulixo.pti.unlesbar-2026-12-15-012325";
  const QString pfad = ordner + "/Dokumente/Zanvo/" + name;
  ASSERT_GE(pfad.size(), 120);
  struct fall {
    const char* was;
    QString zeile;
    int breite;
    QStringList erwartet;  // empty: only the rules are checked
  };
  const fall faelle[] = {
      {"fits: one line", "/a/b/c.ini", fm.horizontalAdvance("/a/b/c.ini"), {"/a/b/c.ini"}},
      {"a long path in lines of about 60 characters", pfad,
       fm.horizontalAdvance(QString(60, 'x')), {}},
      {"a file name wider than the room stands whole on its own line", pfad,
       fm.horizontalAdvance(name) / 2, {}},
      {"a blank inside a folder's name is no break", "/home/Meine Dateien/zirko.psi",
       fm.horizontalAdvance("/home/Meine Dat"), {"/home/", "Meine Dateien/", "zirko.psi"}},
      {"the words before a path break at their blanks",
       "Die Konstruktion eines anderen Fensters liegt in: /h/zirko.psi",
       fm.horizontalAdvance("Die Konstruktion eines anderen"),
       {"Die Konstruktion eines anderen", "Fensters liegt in: /h/zirko.psi"}},
      {"folders named one after the other break after their separator", "/daten/a; /cache/b",
       fm.horizontalAdvance("/daten/a;"), {"/daten/a;", "/cache/b"}},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.was);
    const QStringList zeilen = pfadzeile_umbrechen(f.zeile, fm, f.breite);
    if (!f.erwartet.isEmpty()) {
      EXPECT_EQ(zeilen, f.erwartet);
      continue;
    }
    EXPECT_GT(zeilen.size(), 1);
    EXPECT_EQ(ohne_blanks(zeilen.join("")), ohne_blanks(f.zeile)) << "nothing cut";
    EXPECT_TRUE(zeilen.back().endsWith("/" + name) || zeilen.back() == name)
        << "the file name is whole: " << zeilen.back().toStdString();
    for (qsizetype i = 0; i + 1 < zeilen.size(); ++i) {
      const std::string z = zeilen[i].toStdString();
      EXPECT_TRUE(zeilen[i].endsWith('/')) << z;
      // Wider than the room only where one folder's name alone is.
      if (fm.horizontalAdvance(zeilen[i]) > f.breite) {
        EXPECT_EQ(zeilen[i].count('/'), zeilen[i].startsWith('/') ? 2 : 1) << z;
      }
    }
  }
}

}  // namespace
