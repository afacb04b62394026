/*
 * Tests the worksheet code: date reformatting and file names, the fixed-width task and result
 * cells of the classic and gap sheets, numbering, the order in which a sheet is drawn and stored,
 * and the text file written to disk. plus_skript and nur_plus make a sheet fully predictable,
 * because with only plus enabled each cell uses exactly three scripted draws. The golden-file test
 * rebuilds the expected text from the same formulas. The fixture ends any random script after each
 * test so that scripted values cannot carry over into the next one.
 */
#include "trainer/kern/aufgabenblatt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/kern/texthelfer.h"
#include "common/kern/zufall.h"
#include "platform/kern/datei_sicher.h"

namespace {

using namespace kfxminis;
namespace fs = std::filesystem;

class Aufgabenblatt : public ::testing::Test {
 protected:
  // Runs even when a test fails midway, so no leftover scripted values reach a later test that
  // draws unscripted numbers.
  void TearDown() override { zufall::skript_beenden(); }
};

// Spells out the padding of a cell, e.g. sp(3) is three spaces; the count is cast so a plain int
// can be passed.
std::string sp(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// Plus only in range 0..10: per cell the kind draw (0 hits plus), then a and b.
// Cell k in drawing order is (k % 5 + 2) + (k % 4 + 1), never a 0 to replace.
std::vector<int> plus_skript() {
  std::vector<int> zuege;
  // One triple per cell in drawing order; the count must match exactly, since a later test expects
  // skript_rest() to be 0 once the sheet is built.
  for (int k = 0; k < blatt_zellen; ++k) {
    zuege.push_back(0);
    zuege.push_back(k % 5 + 2);
    zuege.push_back(k % 4 + 1);
  }
  return zuege;
}

// Range 1 with only addition enabled, so every scripted kind draw of 0 can only pick plus.
TTrainervorgaben nur_plus() {
  TTrainervorgaben v;
  v.sportplatz = 1;
  v.plus = true;
  return v;
}

TEST_F(Aufgabenblatt, DatumUndDateiname) {
  // Day.month.year becomes year.month.day, keeping the dots.
  EXPECT_EQ(datum_umstellen("08.01.2024"), "2024.01.08");
  const uhr::datum_zeit t{2024, 1, 8, 14, 5, 9, 0};
  // Every time field is zero-padded to two digits and separated by 'h': 14:05:09 becomes 14h05h09.
  EXPECT_EQ(blatt_dateiname(t), "aufgabenblatt_20240108_14h05h09.txt");
  EXPECT_EQ(blatt_stempel(t), "08.01.2024, 14:05:09");
  const uhr::datum_zeit spaet{1999, 12, 31, 23, 59, 58, 0};
  EXPECT_EQ(blatt_dateiname(spaet), "aufgabenblatt_19991231_23h59h58.txt");
}

TEST_F(Aufgabenblatt, KlassischeZellen) {
  struct fall {
    std::string mitte;
    std::string zelle;
  };
  // The task text is right-aligned in 15 columns, then six underscores and three spaces: "7 + 3 =
  // " has 8 characters, so 7 + 8 + 6 + 3 = 24.
  const std::vector<fall> faelle = {
      {"7 + 3 = ", sp(7) + "7 + 3 = ______" + sp(3)},
      {"(-4) * 3 = ", sp(4) + "(-4) * 3 = ______" + sp(3)},
      // Longer than 15: the whole task stays before the underscores.
      {"(-100) : (-50) = ", "(-100) : (-50) = ______" + sp(1)},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(klassische_aufgabenzelle(f.mitte), f.zelle) << f.mitte;
    // The width stays 24 even for the 17-character task, where the trailing spaces shrink from 3
    // to 1.
    EXPECT_EQ(klassische_aufgabenzelle(f.mitte).size(), 24u);
  }
  // The value is right-aligned in 4 columns, then 16 spaces give 20; -100 fills all four columns.
  EXPECT_EQ(klassische_ergebniszelle(10), "  10" + sp(16));
  EXPECT_EQ(klassische_ergebniszelle(-100), "-100" + sp(16));
  EXPECT_EQ(klassische_ergebniszelle(2), "   2" + sp(16));
}

TEST_F(Aufgabenblatt, LueckenZellen) {
  // As used below: first operand 7, result 10, the missing operand 3 and the sign, so the cell
  // reads 7 + _____ = 10.
  const lueckenaufgabe sieben{"7", "10", "3", "+", 0};
  EXPECT_EQ(luecken_aufgabenzelle(sieben), "   7 + _____ = 10" + sp(7));
  // The gap value is right-aligned in 3 columns plus 17 spaces, 20 in all.
  EXPECT_EQ(luecken_ergebniszelle(sieben), "  3" + sp(17));
  // -100 is never cut to "-10".
  const lueckenaufgabe gross{"-50", "150", "-100", "-", 0};
  EXPECT_EQ(luecken_ergebniszelle(gross), "-100" + sp(16));
  // " -50" fills the 4 operand columns; the three-digit result shortens the tail to 6 spaces so
  // the cell stays 24 wide.
  EXPECT_EQ(luecken_aufgabenzelle(gross), " -50 - _____ = 150" + sp(6));
  const lueckenaufgabe zwei{"4", "-8", "-2", "*", 0};
  EXPECT_EQ(luecken_ergebniszelle(zwei), " -2" + sp(17));
}

TEST_F(Aufgabenblatt, KeineZelleVerliertZeichen) {
  // Every task of every range and kind, on both sheet kinds: each cell holds its whole
  // task or result and keeps the column's width, so the columns stay in line.
  for (int platz = 1; platz <= 8; ++platz)
    for (int art = 1; art <= 4; ++art)
      for (int i = 0; i < 400; ++i) {
        // Unscripted draws: 8 ranges × 4 kinds × 400 gives 12800 samples of each cell kind.
        const auto k = aufgabe_erzeugen(platz, art);
        const std::string zelle = klassische_aufgabenzelle(k.aufgabe.zeile_mitte);
        EXPECT_NE(zelle.find(k.aufgabe.zeile_mitte + "______"), std::string::npos) << zelle;
        EXPECT_EQ(zelle.size(), 24u) << zelle;
        const std::string ergebnis = klassische_ergebniszelle(k.aufgabe.wert);
        // Spaces are stripped so only the content is compared; the value is shown rounded to the
        // nearest integer.
        EXPECT_EQ(leerzeichen_entfernen(ergebnis), std::to_string(std::llround(k.aufgabe.wert)));
        EXPECT_EQ(ergebnis.size(), 20u);

        const lueckenaufgabe l = lueckenaufgabe_erzeugen(platz, art);
        const std::string aufgabe = luecken_aufgabenzelle(l);
        // Without spaces the gap cell must read operand, sign, five underscores, '=' and result,
        // so no character was cut.
        EXPECT_EQ(leerzeichen_entfernen(aufgabe), l.operand_1 + l.zeichen + "_____=" + l.ergebnis);
        EXPECT_EQ(aufgabe.size(), 24u) << aufgabe;
        const std::string luecke = luecken_ergebniszelle(l);
        EXPECT_EQ(leerzeichen_entfernen(luecke), l.operand_2);
        EXPECT_EQ(luecke.size(), 20u);
      }
}

TEST_F(Aufgabenblatt, Nummern) {
  // Numbers below 10 get a leading space, so "9." and "10." end in the same column.
  EXPECT_EQ(nummerierte_zelle(1, "x"), " 1. x");
  EXPECT_EQ(nummerierte_zelle(9, "x"), " 9. x");
  EXPECT_EQ(nummerierte_zelle(10, "x"), "10. x");
  EXPECT_EQ(nummerierte_zelle(26, "x"), "26. x");
  EXPECT_EQ(nummerierte_zelle(75, "x"), "75. x");
}

TEST_F(Aufgabenblatt, ZiehtZeileFuerZeileUndLegtSpaltenweiseAb) {
  zufall::skript_setzen(plus_skript());
  auto v = nur_plus();
  const auto blatt = aufgabenblatt_erzeugen(v, blatt_art::klassisch);
  // Every scripted draw was used, so the sheet drew exactly three numbers per cell.
  EXPECT_EQ(zufall::skript_rest(), 0);
  // Drawing order k = (r - 1) * 3 + c - 1, stored at (c - 1) * 25 + r - 1.
  EXPECT_EQ(blatt.aufgaben[0], klassische_aufgabenzelle("2 + 1 = "));   // k 0
  EXPECT_EQ(blatt.aufgaben[25], klassische_aufgabenzelle("3 + 2 = "));  // k 1
  EXPECT_EQ(blatt.aufgaben[50], klassische_aufgabenzelle("4 + 3 = "));  // k 2
  EXPECT_EQ(blatt.aufgaben[1], klassische_aufgabenzelle("5 + 4 = "));   // k 3
  // Index 1 is row 2 of column 1, drawn as k = 3: (3 % 5 + 2) + (3 % 4 + 1) = 5 + 4 = 9.
  EXPECT_EQ(blatt.ergebnisse[1], klassische_ergebniszelle(9));
  // Index 74 is row 25, column 3, where k = 24 * 3 + 2 = 74 as well: 6 + 3 = 9.
  EXPECT_EQ(blatt.ergebnisse[74], klassische_ergebniszelle(74 % 5 + 2 + 74 % 4 + 1));
}

TEST_F(Aufgabenblatt, OhneSportartLauterAdditionenUndPlusAn) {
  TTrainervorgaben v;
  v.sportplatz = 1;
  zufall::neu_saeen();
  const auto blatt = aufgabenblatt_erzeugen(v, blatt_art::klassisch);
  // aufgabenblatt_erzeugen switches plus on in the passed settings itself when no kind is chosen.
  EXPECT_TRUE(v.plus);
  EXPECT_FALSE(v.minus || v.mal || v.div);
  for (const auto& zelle : blatt.aufgaben) EXPECT_NE(zelle.find(" + "), std::string::npos);
}

// Range 8 with all four kinds; unlike classic cells such as "(-4) * 3 = ", gap cells must never
// contain parentheses.
TEST_F(Aufgabenblatt, LueckenblattNieInKlammern) {
  TTrainervorgaben v;
  v.sportplatz = 8;
  v.plus = v.minus = v.mal = v.div = true;
  zufall::neu_saeen();
  const auto blatt = aufgabenblatt_erzeugen(v, blatt_art::luecken);
  for (const auto& zelle : blatt.aufgaben) {
    EXPECT_EQ(zelle.find('('), std::string::npos) << zelle;
    EXPECT_NE(zelle.find(" _____ = "), std::string::npos) << zelle;
    EXPECT_EQ(zelle.size(), 24u);
  }
  for (const auto& zelle : blatt.ergebnisse) EXPECT_EQ(zelle.size(), 20u);
}

std::string datei_lesen(const fs::path& p) {
  // Binary mode keeps the written "\r\n" line ends, so they are compared byte for byte.
  std::ifstream ein(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(ein), {}};
}

TEST_F(Aufgabenblatt, GoldeneTextdatei) {
  zufall::skript_setzen(plus_skript());
  auto v = nur_plus();
  const auto blatt = aufgabenblatt_erzeugen(v, blatt_art::klassisch);
  const uhr::datum_zeit t{2024, 1, 8, 14, 5, 9, 0};
  const auto ordner = fs::temp_directory_path() / "zanvo_aufgabenblatt_test";
  // Removing the folder first keeps a file left by an earlier run from passing the test.
  fs::remove_all(ordner);
  fs::create_directories(ordner);
  // A final separator of the folder is dropped.
  ASSERT_TRUE(blatt_datei_schreiben(ordner.string() + "/", blatt_dateiname(t),
                                    blatt_textzeilen(blatt, blatt_stempel(t))));
  const auto inhalt = datei_lesen(ordner / "aufgabenblatt_20240108_14h05h09.txt");

  // Mirrors klassische_aufgabenzelle for one-digit operands: a is 2..6 and b is 1..4, so "a + b =
  // " is always 8 characters behind 7 spaces.
  auto aufgabe = [](int a, int b) { return sp(7) + std::to_string(a) + " + " +
                                           std::to_string(b) + " = ______" + sp(3); };
  auto ergebnis = [](int w) {
    // Sums range from 3 to 10, so only 10 needs two leading spaces instead of three.
    return (w < 10 ? sp(3) : sp(2)) + std::to_string(w) + sp(16);
  };
  auto a_von = [](int k) { return k % 5 + 2; };
  auto b_von = [](int k) { return k % 4 + 1; };
  std::string erwartet;
  // Every line ends in CR LF.
  auto zeile = [&](const std::string& z) { erwartet += z + "\r\n"; };
  zeile(sp(25) + "Aufgabenblatt _____________________");
  zeile(" ");
  zeile(" ");
  zeile(sp(44) + "Ausdruck vom 08.01.2024, 14:05:09");
  for (int i = 0; i < 3; ++i) zeile(" ");
  // 25 rows of three numbered cells, each row followed by a line holding one space.
  for (int r = 1; r <= 25; ++r) {
    std::string z;
    for (int c = 1; c <= 3; ++c) {
      const int k = (r - 1) * 3 + c - 1;
      // Numbers run down the columns (row 1 holds 1, 26 and 51), while k runs across the row.
      const int n = (c - 1) * 25 + r;
      z += (n < 10 ? " " : "") + std::to_string(n) + ". " + aufgabe(a_von(k), b_von(k));
    }
    zeile(z);
    zeile(" ");
  }
  for (int i = 0; i < 3; ++i) zeile(" ");
  zeile(sp(15) + "Ergebnisse zum Aufgabenblatt _____________________");
  zeile(" ");
  zeile(" ");
  for (int r = 1; r <= 25; ++r) {
    std::string z;
    for (int c = 1; c <= 3; ++c) {
      const int k = (r - 1) * 3 + c - 1;
      const int n = (c - 1) * 25 + r;
      z += (n < 10 ? " " : "") + std::to_string(n) + ". " + ergebnis(a_von(k) + b_von(k));
    }
    zeile(z);
    zeile(" ");
  }
  EXPECT_EQ(inhalt, erwartet);
  // Spot check of the first task row, written out in full.
  EXPECT_NE(inhalt.find("\r\n 1.        2 + 1 = ______   26.        3 + 2 = ______   "
                        "51.        4 + 3 = ______   \r\n"),
            std::string::npos);
  fs::remove_all(ordner);
}

TEST_F(Aufgabenblatt, UnschreibbarerOrdnerMeldetFehlschlag) {
  const auto ordner = fs::temp_directory_path() / "zanvo_aufgabenblatt_fehlt" / "nicht_da";
  // Removing the parent leaves no folder at the target path, so the write must report false and
  // create no file there.
  fs::remove_all(ordner.parent_path());
  EXPECT_FALSE(blatt_datei_schreiben(ordner.string(), "a.txt", {"x"}));
  EXPECT_FALSE(fs::exists(ordner / "a.txt"));
}

}  // namespace
