// Printing worksheets: the layout on a recording printer, the failures, and the program's
// own printer behind "dr&ucken" writing a PDF file under the offscreen platform.
#include "trainer/kfxminis/aufgabenblatt_druck.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QPageLayout>
#include <QPageSize>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>

#include "common/kern/texthelfer.h"
#include "common/kern/zufall.h"
#include "platform/gui/bildschirm.h"
#include "platform/gui/dialog_antworten.h"
#include "platform/kern/klang.h"
#include "platform/gui/modern_knopf.h"
#include "platform/kern/ordner.h"
#include "platform/gui/qt_hilfen.h"
#include "platform/kern/speicher_meldung.h"
#include "platform/kern/sprache.h"
#include "platform/kern/text_1252.h"
#include "platform/kern/warten.h"
#include "trainer/kfxminis/programm.h"
#include "trainer/kern/meldung.h"

namespace fs = std::filesystem;
using namespace kfxminis;

namespace {

const uhr::datum_zeit jetzt{2024, 1, 8, 14, 5, 9, 0};
const char* const dateiname = "aufgabenblatt_20240108_14h05h09.txt";

std::string datei_lesen(const fs::path& p) {
  std::ifstream ein(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(ein), {}};
}

// Plus only in range 1: per cell the kind draw, then a and b; task k is (k % 5 + 2) +
// (k % 4 + 1).
std::vector<int> plus_skript() {
  std::vector<int> zuege;
  for (int k = 0; k < blatt_zellen; ++k) zuege.insert(zuege.end(), {0, k % 5 + 2, k % 4 + 1});
  return zuege;
}

class Blattdruck : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string muster = (fs::temp_directory_path() / "blattdruck-XXXXXX").string();
    ASSERT_NE(mkdtemp(muster.data()), nullptr);
    wurzel = muster;
    uhr_.lokalzeit_setzen(jetzt);
    uhr::quelle_setzen(&uhr_);
    v.sportplatz = 1;
    v.plus = true;
    v.hinweis_1 = "KLASSE 2B";
    v.hinweis_2 = "SCHULE";
    v.blatt_ordner = wurzel + "/";
  }
  void TearDown() override {
    zufall::skript_beenden();
    uhr::quelle_setzen(nullptr);
    std::error_code ec;
    fs::remove_all(wurzel, ec);
  }
  bool ordner_leer() const { return fs::is_empty(wurzel); }

  std::string wurzel;
  uhr::test_uhr uhr_{0};
  TTrainervorgaben v;
  drucker_aufnahme d;
  trainer::meldung_aufnahme meldungen{{trainer::antwort_ja}};
};

TEST(BlattMasse, WholeNumbersCutAtEveryStep) {
  struct fall {
    drucker_seite seite;
    blatt_masse masse;
  };
  const fall faelle[] = {
      {{2000, 3600, 200, 300}, {10, 12, 254, 32, 41}},
      {{2480, 3508, 210, 297}, {11, 11, 279, 35, 45}},      // A4, 300 dpi
      {{9921, 14031, 210, 297}, {47, 47, 1193, 151, 196}},  // A4, 1200 dpi
      {{600, 600, 0, 0}, {600, 600, 15240, 1930, 2509}},    // no millimetres: no division by 0
  };
  for (const fall& f : faelle)
    EXPECT_EQ(blatt_masse_berechnen(f.seite), f.masse) << f.seite.breite_px;
}

// e 10, f 12, h 32, m 41. With characters half as wide as high the printed area runs
// from x 160 to 1915 (the third column's cells); centred on the 200 mm paper it keeps
// 12.2 mm on either side: every text 38 px to the left of its place in the layout.
TEST_F(Blattdruck, TwoPagesAtTheirPlacesAndTheTextFile) {
  d.geraet = {2000, 3600, 200, 300};
  d.zeichenbreite = 0.5;
  zufall::skript_setzen(plus_skript());
  v.plus = false;  // the settings window switches it on once the job has begun
  int jobs_beim_uebernehmen = -1;
  const blatt_druck b = aufgabenblatt_ausgeben(d, v, blatt_art::klassisch, [&] {
    jobs_beim_uebernehmen = d.jobs;
    v.plus = true;
  });

  EXPECT_EQ(b.ergebnis, druck_ergebnis::gedruckt);
  EXPECT_EQ(jobs_beim_uebernehmen, 1);
  EXPECT_TRUE(meldungen.protokoll.empty());
  EXPECT_EQ(d.seiten(), 2);
  EXPECT_FALSE(d.job_offen);
  const std::string stempel = "08.01.2024, 14:05:09";
  const std::string kopf = auffuellen("KLASSE 2B, SCHULE", ' ', 140, 0) + stempel;
  ASSERT_EQ(kopf.size(), 160u);

  const auto& p = d.protokoll;
  ASSERT_EQ(p.size(), 1u + 77 + 1 + 77);
  EXPECT_EQ(p[0], (druck_eintrag{false, 0, 0, 0, false, " "}));
  // Page 1: head line, title, rows at x 16e, 80e, 144e from y 16f + 6m, +2.3m a row.
  EXPECT_EQ(p[1], (druck_eintrag{false, 160 - 38, 120, 19, true, kopf}));
  EXPECT_EQ(p[2], (druck_eintrag{false, 560 - 38, 274, 48, false, blatt_titel}));
  const std::string sp7(7, ' ');
  EXPECT_EQ(p[3],
            (druck_eintrag{false, 160 - 38, 438, 38, false, " 1. " + sp7 + "2 + 1 = ______   "}));
  EXPECT_EQ(p[4],
            (druck_eintrag{false, 800 - 38, 438, 38, false, "26. " + sp7 + "3 + 2 = ______   "}));
  EXPECT_EQ(p[5],
            (druck_eintrag{false, 1440 - 38, 438, 38, false, "51. " + sp7 + "4 + 3 = ______   "}));
  EXPECT_EQ(p[6].y, 532);        // 438 + 94.3, rounded
  EXPECT_EQ(p[3 + 3 * 24].y, 2701);  // 438 + 24 x 94.3 = 2701.2
  EXPECT_EQ(p[3 + 3 * 24 + 2].text.substr(0, 4), "75. ");
  EXPECT_TRUE(p[78].seitenwechsel);
  // Page 2: the same head line, its own title, rows from 16f + 8m in a larger type.
  EXPECT_EQ(p[79], (druck_eintrag{false, 160 - 38, 120, 19, true, kopf}));
  EXPECT_EQ(p[80], (druck_eintrag{false, 360 - 38, 274, 48, false, ergebnis_titel}));
  const std::string sp16(16, ' ');
  EXPECT_EQ(p[81], (druck_eintrag{false, 160 - 38, 520, 45, false, " 1.    3" + sp16}));
  EXPECT_EQ(p[83], (druck_eintrag{false, 1440 - 38, 520, 45, false, "51.    7" + sp16}));
  EXPECT_EQ(p[84].y, 614);

  // The same sheet as the text file, the folder's final separator gone.
  EXPECT_EQ(v.blatt_ordner, wurzel);
  EXPECT_EQ(b.blatt_datei, wurzel + "/" + dateiname);
  EXPECT_TRUE(b.gespeichert);
  const std::string inhalt = datei_lesen(b.blatt_datei);
  EXPECT_EQ(inhalt.find(std::string(25, ' ') + blatt_titel + "\r\n"), 0u);
  EXPECT_NE(inhalt.find("\r\n" + p[3].text + p[4].text + p[5].text + "\r\n"), std::string::npos);
  EXPECT_EQ(zufall::skript_rest(), 0);
}

// The printed area on papers the layout does not fit as it stands (characters 0.6 of the
// type high, as the monospaced face is): centred with at least 10 mm on either side,
// measured on the paper, and at least 10 mm from its top and bottom edges.
TEST_F(Blattdruck, PrintedAreaKeepsItsMarginsOnThePaper) {
  struct fall {
    const char* name;
    drucker_seite seite;
    bool kleiner;  // the sheet is made smaller to fit
  };
  const fall faelle[] = {
      // 200 mm without a printer margin: a little too wide.
      {"200 mm", {2000, 3600, 200, 300}, true},
      // A5, 10 px a millimetre: far too wide.
      {"A5", {1480, 2100, 148, 210}, true},
      // A4 (210 mm) with a printable page 6 mm in from the left and 4 mm from the top,
      // and only 5 mm at the bottom: fits, moved by what the printer keeps.
      {"A4 with printer margins", {1970, 2880, 197, 288, 60, 40, 2100, 2970}, false},
  };
  for (const fall& fa : faelle) {
    SCOPED_TRACE(fa.name);
    zufall::skript_setzen(plus_skript());
    d.protokoll.clear();
    d.geraet = fa.seite;
    ASSERT_EQ(aufgabenblatt_ausgeben(d, v, blatt_art::klassisch).ergebnis,
              druck_ergebnis::gedruckt);
    const drucker_seite& s = fa.seite;
    const int papier_b = s.papier_breite_px ? s.papier_breite_px : s.breite_px;
    const int papier_h = s.papier_hoehe_px ? s.papier_hoehe_px : s.hoehe_px;
    int links = 1 << 30, rechts = 0, oben = 1 << 30, unten = 0, groesste = 0;
    for (const druck_eintrag& t : d.texte()) {
      const std::size_t ende = t.text.find_last_not_of(' ');
      if (ende == std::string::npos) continue;
      const int breite = static_cast<int>(std::lround((ende + 1) * t.pixelhoehe * 0.6));
      links = std::min(links, s.papier_links_px + t.x);
      rechts = std::max(rechts, s.papier_links_px + t.x + breite);
      oben = std::min(oben, s.papier_oben_px + t.y);
      unten = std::max(unten, s.papier_oben_px + t.y + t.pixelhoehe);
      groesste = std::max(groesste, t.pixelhoehe);
    }
    EXPECT_GE(links, 100);
    EXPECT_GE(papier_b - rechts, 100);
    EXPECT_LE(std::abs(links - (papier_b - rechts)), 2);
    EXPECT_GE(oben, 100);
    EXPECT_GE(papier_h - unten, 100);
    // The largest type is the title's, 1.5 h.
    EXPECT_EQ(groesste < 48, fa.kleiner) << groesste;
  }
}

TEST_F(Blattdruck, EmptyPersonalLinesAndGapSheet) {
  v.hinweis_1.clear();
  v.hinweis_2.clear();
  // Gap tasks in range 1: kind, then a and b; 7 + _ = 10 in every cell.
  std::vector<int> zuege;
  for (int k = 0; k < blatt_zellen; ++k) zuege.insert(zuege.end(), {0, 7, 3});
  zufall::skript_setzen(zuege);
  aufgabenblatt_ausgeben(d, v, blatt_art::luecken);
  const auto t = d.texte();
  EXPECT_EQ(t[1].text, ", " + std::string(138, ' ') + "08.01.2024, 14:05:09");
  EXPECT_EQ(t[3].text, " 1.    7 + _____ = 10" + std::string(7, ' '));
  EXPECT_EQ(t[3 + 75 + 2].text, " 1.   3" + std::string(17, ' '));
}

TEST_F(Blattdruck, FailuresPrintOrSaveNothingTheyShouldNot) {
  const std::string besch = "DRUCKER IST NOCH BESCH\xC4" "FTIGT - BITTE WARTEN!";
  // Busy: the notice, no dialog, no job, no file, no draw (the empty script would throw).
  zufall::skript_setzen({});
  d.ist_beschaeftigt = true;
  EXPECT_EQ(aufgabenblatt_ausgeben(d, v, blatt_art::klassisch).ergebnis,
            druck_ergebnis::beschaeftigt);
  ASSERT_EQ(meldungen.protokoll.size(), 1u);
  EXPECT_EQ(meldungen.protokoll[0],
            (trainer::meldung_anfrage{trainer::dialog_art::meldung, besch, "",
                                      "AUSDRUCK ABWARTEN ...", 1, 1}));
  EXPECT_EQ(d.dialoge, 0);

  // Cancelled: nothing at all.
  d.ist_beschaeftigt = false;
  d.dialog_antwort = false;
  const blatt_druck abgebrochen = aufgabenblatt_ausgeben(d, v, blatt_art::luecken);
  EXPECT_EQ(abgebrochen.ergebnis, druck_ergebnis::abgebrochen);
  EXPECT_TRUE(abgebrochen.blatt_datei.empty());
  EXPECT_EQ(d.dialoge, 1);

  // A job that cannot begin: the notice, nothing printed or saved.
  d.dialog_antwort = true;
  d.beginn_gelingt = false;
  EXPECT_EQ(aufgabenblatt_ausgeben(d, v, blatt_art::klassisch).ergebnis,
            druck_ergebnis::nicht_begonnen);
  ASSERT_EQ(meldungen.protokoll.size(), 2u);
  EXPECT_EQ(meldungen.protokoll[1].zeile_1, "DRUCKEN IST NICHT M\xD6GLICH!");
  EXPECT_EQ(d.jobs, 0);
  EXPECT_TRUE(d.protokoll.empty());
  EXPECT_TRUE(ordner_leer());
  EXPECT_EQ(v.blatt_ordner, wurzel + "/");  // untouched too

  // A folder that cannot take the file: the full printout, silently no file.
  zufall::skript_setzen(plus_skript());
  d.beginn_gelingt = true;
  v.blatt_ordner = wurzel + "/fehlt";
  const blatt_druck ohne_datei = aufgabenblatt_ausgeben(d, v, blatt_art::klassisch);
  EXPECT_EQ(ohne_datei.ergebnis, druck_ergebnis::gedruckt);
  EXPECT_FALSE(ohne_datei.gespeichert);
  EXPECT_EQ(d.seiten(), 2);
  EXPECT_EQ(d.texte().size(), 1u + 2 * 77);
  EXPECT_EQ(meldungen.protokoll.size(), 2u);
  EXPECT_TRUE(ordner_leer());

  // A printer error at the end is told, never passed over as a printout.
  zufall::skript_setzen(plus_skript());
  d.ende_gelingt = false;
  v.blatt_ordner = wurzel;
  EXPECT_EQ(aufgabenblatt_ausgeben(d, v, blatt_art::klassisch).ergebnis,
            druck_ergebnis::druckfehler);
  ASSERT_EQ(meldungen.protokoll.size(), 3u);
  EXPECT_EQ(meldungen.protokoll[2].caption, "DRUCKFEHLER");
}

// The program's printer into an A4 PDF file, each text's extent on the paper noted: the
// printed area keeps equal margins of at least 10 mm left and right, also with the
// longest tasks (range 8, every kind) and the longest personal lines, and at least 10 mm
// at the top and the bottom.
class vermessener_drucker : public drucker_qt {
 public:
  explicit vermessener_drucker(const std::string& pdf, QMarginsF seitenraender) {
    qprinter().setOutputFormat(QPrinter::PdfFormat);
    qprinter().setOutputFileName(QString::fromStdString(pdf));
    qprinter().setPageSize(QPageSize(QPageSize::A4));
    qprinter().setPageMargins(seitenraender, QPageLayout::Millimeter);
  }
  bool dialog_zeigen() override { return true; }
  void schrift(int pixelhoehe, bool unterstrichen) override {
    hoehe_ = pixelhoehe;
    drucker_qt::schrift(pixelhoehe, unterstrichen);
  }
  void text(int x, int y, const std::string& t) override {
    drucker_qt::text(x, y, t);
    const std::size_t ende = t.find_last_not_of(' ');
    if (ende == std::string::npos) return;
    const QRect papier = qprinter().pageLayout().paintRectPixels(qprinter().resolution());
    links = std::min(links, papier.x() + x);
    rechts = std::max(rechts, papier.x() + x + textbreite(t.substr(0, ende + 1)));
    oben = std::min(oben, papier.y() + y);
    unten = std::max(unten, papier.y() + y + hoehe_);
  }
  double mm(int px) { return px * 25.4 / qprinter().resolution(); }
  QRect papier() { return qprinter().pageLayout().fullRectPixels(qprinter().resolution()); }

  int links = 1 << 30, rechts = 0, oben = 1 << 30, unten = 0;

 private:
  int hoehe_ = 0;
};

TEST_F(Blattdruck, PrintedAreaInsideEqualMarginsOnA4) {
  v.sportplatz = 8;
  v.plus = v.minus = v.mal = v.div = true;
  v.hinweis_1 = std::string(40, 'W');
  v.hinweis_2 = std::string(40, 'W');
  // Paper without margins of its own, and a printer that keeps 5 mm everywhere.
  for (const QMarginsF raender : {QMarginsF(0, 0, 0, 0), QMarginsF(5, 5, 5, 5)}) {
    SCOPED_TRACE(raender.left());
    vermessener_drucker pdf(wurzel + "/blatt.pdf", raender);
    ASSERT_EQ(aufgabenblatt_ausgeben(pdf, v, blatt_art::klassisch).ergebnis,
              druck_ergebnis::gedruckt);
    const QRect papier = pdf.papier();
    const double links = pdf.mm(pdf.links), rechts = pdf.mm(papier.width() - pdf.rechts);
    EXPECT_GE(links, 10.0);
    EXPECT_GE(rechts, 10.0);
    EXPECT_NEAR(links, rechts, 0.5);
    EXPECT_GE(pdf.mm(pdf.oben), 10.0);
    EXPECT_GE(pdf.mm(papier.height() - pdf.unten), 10.0);
  }
}

// --- behind "dr&ucken" in the program ------------------------------------------------------

int pdf_seiten(const std::string& pdf) {
  const std::regex seite("/Type\\s*/Page(?![a-zA-Z])");
  return static_cast<int>(
      std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), seite), std::sregex_iterator()));
}

class Druckmenu : public ::testing::Test {
 protected:
  void SetUp() override {
    warten_zeitfaktor_setzen(0.02);
    std::string muster = (fs::temp_directory_path() / "druckmenu-XXXXXX").string();
    ASSERT_NE(mkdtemp(muster.data()), nullptr);
    wurzel = muster;
    ordner_wurzeln_setzen(wurzel + "/Dokumente", wurzel + "/cache");
    bildschirm_groesse_setzen(QSize(1920, 1080));
    zeiger_position_setzen(QPoint(300, 400));
    klang::senke_setzen(&klaenge);
    sprache::sprecher_setzen(&sprecher);
    fs::create_directories(wurzel + "/ini");
    fs::create_directories(wurzel + "/blaetter");
    p = std::make_unique<programm>(std::vector<std::string>{"/INI=" + wurzel + "/ini"});
    p->form1.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p->form1));
    p->form1.einheit().vorgaben.sprache = false;
    p->form1.einheit().vorgaben.blatt_ordner = wurzel + "/blaetter";
  }
  void TearDown() override {
    p.reset();
    sprache::sprecher_setzen(nullptr);
    klang::senke_setzen(nullptr);
    zeiger_position_setzen(std::nullopt);
    bildschirm_groesse_setzen(std::nullopt);
    ordner_wurzeln_setzen("", "");
    warten_zeitfaktor_setzen(1.0);
    std::error_code ec;
    fs::remove_all(wurzel, ec);
  }
  QAction* eintrag(const char* text) {
    for (QAction* a : p->form1.drucken_menu->actions())
      if (a->text() == aus_1252(text)) return a;
    return nullptr;
  }

  std::string wurzel;
  klang::aufnahme klaenge;
  sprache::aufnahme sprecher;
  std::unique_ptr<programm> p;
};

TEST_F(Druckmenu, ButtonOpensTheMenuBesideThePointer) {
  QTest::mouseClick(p->form1.drucken_knopf, Qt::LeftButton);
  QMenu* m = p->form1.drucken_menu;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(m));
  EXPECT_EQ(m->pos(), QPoint(330, 415));
  QStringList texte;
  for (QAction* a : m->actions()) texte << (a->isSeparator() ? "-" : a->text());
  EXPECT_EQ(texte, (QStringList{"&KLASSISCHE AUFGABEN", QString::fromUtf8("&LÜCKENAUFGABEN"), "-",
                                "DATEN&VERZEICHNIS SETZEN", "-",
                                QString::fromUtf8("MENÜ SCHLI&ESSEN")}));
  // The last item only closes the menu.
  dialog_antworten::skript s;
  trainer::meldung_aufnahme meldungen;
  QTest::mouseClick(m, Qt::LeftButton, {},
                    m->actionGeometry(eintrag("MEN\xDC SCHLI&ESSEN")).center());
  EXPECT_TRUE(s.fragen.empty());
  EXPECT_TRUE(meldungen.protokoll.empty());
  EXPECT_FALSE(m->isVisible());
  EXPECT_TRUE(p->form1.blatt_datei().empty());
}

TEST_F(Druckmenu, FolderChoiceTakesOnlyAFolder) {
  std::string& ordner = p->form1.einheit().vorgaben.blatt_ordner;
  const std::string alt = ordner;
  dialog_antworten::skript s;
  s.abbrechen().waehlen("").waehlen(wurzel + "/neu");
  for (int i = 0; i < 3; ++i) eintrag("DATEN&VERZEICHNIS SETZEN")->trigger();
  EXPECT_EQ(ordner, wurzel + "/neu");
  ASSERT_EQ(s.fragen.size(), 3u);
  EXPECT_EQ(s.fragen[0].was, dialog_antworten::art::ordner);
  EXPECT_EQ(s.fragen[0].vorgaben.titel, "Datenverzeichnis ausw\xE4hlen (z.Z. " + alt + ")");
  EXPECT_EQ(s.fragen[0].vorgaben.ordner, alt);
  EXPECT_EQ(s.fragen[2].vorgaben.ordner, alt);  // cancel and empty answer kept it
}

TEST_F(Druckmenu, ClassicSheetIntoAPdfFileWithTheSettingsWindowsKinds) {
  // Only minus is down in the settings window, range 2.
  for (std::size_t i = 0; i < 4; ++i) p->form4.sportart_knoepfe[i]->setChecked(i == 1);
  p->form4.raum_waehlen(1);
  const std::string pdf = wurzel + "/blatt.pdf";
  dialog_antworten::skript s;
  s.drucken(pdf);
  eintrag("&KLASSISCHE AUFGABEN")->trigger();

  ASSERT_EQ(s.fragen.size(), 1u);
  EXPECT_EQ(s.fragen[0].was, dialog_antworten::art::drucken);
  const std::string inhalt = datei_lesen(pdf);
  EXPECT_EQ(inhalt.substr(0, 4), "%PDF");
  EXPECT_EQ(pdf_seiten(inhalt), 2);

  const TTrainervorgaben& v = p->form1.einheit().vorgaben;
  EXPECT_TRUE(v.minus);
  EXPECT_FALSE(v.plus);
  EXPECT_EQ(v.sportplatz, 2);
  const std::string& datei = p->form1.blatt_datei();
  EXPECT_EQ(fs::path(datei).parent_path(), fs::path(wurzel + "/blaetter"));
  EXPECT_TRUE(std::regex_match(fs::path(datei).filename().string(),
                               std::regex(R"(aufgabenblatt_\d{8}_\d\dh\d\dh\d\d\.txt)")));
  const std::string text = datei_lesen(datei);
  // 25 task rows, each with three subtractions.
  int zeilen = 0;
  for (std::size_t pos = 0; (pos = text.find(" = ______", pos)) != std::string::npos; ++pos)
    ++zeilen;
  EXPECT_EQ(zeilen, 75);
  EXPECT_EQ(std::count(text.begin(), text.end(), '+'), 0);
}

TEST_F(Druckmenu, CancelledPrintDialogLeavesNoTrace) {
  dialog_antworten::skript s;
  s.abbrechen();
  eintrag("&L\xDC" "CKENAUFGABEN")->trigger();
  EXPECT_EQ(s.fragen.size(), 1u);
  EXPECT_TRUE(p->form1.blatt_datei().empty());
  EXPECT_TRUE(fs::is_empty(wurzel + "/blaetter"));
}

// Every notice text the trainers write themselves (not the program's quoted ones) shows
// whole: the notice dialog shows 60 characters of its first line. (A path stands alone
// on the second line and is as long as it is.)
TEST(EigeneMeldungstexte, FitTheTrainersNoticeLine) {
  const std::string ordner = "/home/schueler/Dokumente/Zanvo";
  const std::string zeilen[] = {
      ausweichordner_text(ordner).zeile_1,
      nicht_gespeichert_text({ordner + "/besten_kfxminis.dat", ordner + "/kfxminis.ini",
                              ordner + "/kfxminis_namen.ini"})
          .zeile_1,
      unlesbar_text(ordner + "/kfxminis.ini", ordner + "/kfxminis.ini.unlesbar-1").zeile_1,
      kfxminis::druck_unmoeglich_text,
      kfxminis::druck_fehlgeschlagen_text,
  };
  for (const std::string& zeile : zeilen) EXPECT_LE(zeile.size(), 60u) << zeile;
}

}  // namespace
