#include "common/kern/zahltexte.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "common/kern/zahlformat.h"

namespace {

using Fall = std::pair<std::string, std::string>;

TEST(ZahltextGrob, SnapsAndTidies) {
  const Fall faelle[] = {
      {"2.9999999", "3"},
      {"3.0000001", "3"},
      {"-2.9999999", "-3"},
      {"-3.0000001", "-3"},
      {"2.999", "2.999"},  // beyond the tolerance: kept
      {"0.1", "0.1"},
      {"0.0000001", "0"},  // snaps to zero
      {"1234.500", "1234.5"},
      {"7", "7"},
      {"-0.5", "-0.5"},
      {"  12.50", "12.5"},  // leading blanks convert
      // 14 decimals: the 64-bit tolerance lies just above the 80-bit threshold.
      {fix(1.0L / 3.0L, 1, 20), "0.33333333333333"},
      {fix(-2.0L / 3.0L, 1, 20), "-0.66666666666667"},
      // Exponent texts are left exactly as they are.
      {"1.5E+0040", "1.5E+0040"},
      {" 1.0E+0040", " 1.0E+0040"},
      // Empty, zero and unreadable texts.
      {"", "0"},
      {"0.000", "0"},
      {"-0", "0"},
      {"abc", "0"},
      {"1,5", "0"},
      {"2 ", "0"},
  };
  for (const auto& [ein, aus] : faelle) {
    EXPECT_EQ(zahltext_grob(ein), aus) << '"' << ein << '"';
    std::string platz = ein;
    zahltext_grob_ersetzen(platz);
    EXPECT_EQ(platz, aus) << '"' << ein << '"';
  }
}

TEST(ZahltextGrob, BigValuesAreNotSnapped) {
  // Beyond the 64-bit integer range every long double is whole: nothing moves, and the
  // text comes back with the digits the value carries (no wrap through an integer type,
  // no invented digits: 2^70 reads back from ...303400).
  EXPECT_EQ(zahltext_grob("1180591620717411303424"), "1180591620717411303400");  // 2^70
  EXPECT_EQ(zahltext_grob("-18446744073709551616"), "-18446744073709551616");
  EXPECT_EQ(zahltext_grob("9223372036854775807.9999999"), "9223372036854775808");
}

// A plain digit text of 1e36 or more is written in exponent form; its trailing exponent
// zeros are no decimals and must survive (1.0E+0040 must not become 1.0E+004).
TEST(ZahltextGrob, LargePlainTextKeepsItsExponent) {
  const std::string zehn_hoch_40 = "1" + std::string(40, '0');
  EXPECT_EQ(zahltext_grob(zehn_hoch_40), " 1.0E+0040");
  EXPECT_EQ(zahltext_grob("1e100"), " 1.0E+0100");
}

TEST(ZahltextGrob, CutsInputTo80Characters) {
  // The 81st character is cut off before converting.
  const std::string text = "1." + std::string(78, '0') + "5";
  ASSERT_EQ(text.size(), 81u);
  EXPECT_EQ(zahltext_grob(text), "1");
  EXPECT_EQ(zahltext_grob(std::string(100, '7')), " 7.8E+0079");  // 80 digits remain
}

TEST(ZahltextFein, EightDecimals) {
  const Fall faelle[] = {
      {"2.999999999", "3"},
      {"2.9999", "2.9999"},
      {"2.9999999", "2.9999999"},  // outside 1e-8
      {fix(1.0L / 3.0L, 1, 20), "0.33333333"},
      {"0.000000001", "0"},
      {"-0.000000004", "0"},  // rounds to zero: no "-0"
      {"", "0"},
      {"1.5E+0040", "1.5E+0040"},
  };
  for (const auto& [ein, aus] : faelle) EXPECT_EQ(zahltext_fein(ein), aus) << ein;
}

TEST(ZahltextKomma, ReadsAndWritesDecimalComma) {
  const Fall faelle[] = {
      {"2,50", "2,5"},
      {"2,999999999", "3"},
      {"0,333333333333", "0,33333333"},
      {"-1,25", "-1,25"},
      {"2.5", "2,5"},  // a point also reads
      {"1,5E+0040", "1,5E+0040"},
      {"", "0"},
      {"1.234,5", "0"},  // group dots are not removed here
      {"x", "0"},
  };
  for (const auto& [ein, aus] : faelle) {
    std::string platz = ein;
    zahltext_mittel_komma(platz);
    EXPECT_EQ(platz, aus) << ein;
  }
  // Any length: the 80-character cut of the point routines does not apply.
  const std::string lang = "1," + std::string(100, '0') + "1";
  EXPECT_EQ(zahltext_runden_komma(lang, 3e-8), "1");
  EXPECT_EQ(zahltext_runden_komma("4,5", 0.5), "5");  // wide tolerance: 14 decimals
}

TEST(Tausenderpunkte, Setzen) {
  const Fall faelle[] = {
      {"-1234567.5", "-1.234.567,5"},
      {"123", "123"},
      {"1234", "1.234"},
      {"123456", "123.456"},
      {"+1234", "+1.234"},
      {"0.25", "0,25"},
      {".5", ",5"},
      {"12.", "12"},  // empty fractional part dropped
      {"", ""},
      {"-", "-"},
      {"1.5E+0040", "1,5E+0040"},
      {" 1.5E+0040", " 1,5E+0040"},
      {"-1.5E+0040", "-1,5E+0040"},
  };
  for (const auto& [ein, aus] : faelle) EXPECT_EQ(tausenderpunkte_setzen(ein), aus) << ein;
  // Cut to 80 characters.
  EXPECT_EQ(tausenderpunkte_setzen("1." + std::string(100, '2')).size(), 80u);
}

TEST(Tausenderpunkte, Entfernen) {
  struct {
    const char* ein;
    bool flag;
    const char* aus;
  } const faelle[] = {
      {"1.234,5", true, "1234,5"},
      {"1.234.567", true, "1234567"},
      {"1.5", false, "1.5"},  // a lone point is a decimal point
      {"1.234,5", false, "1234,5"},
      {"1,5E+0040", true, "1,5E+0040"},
      {"1.5E+0040", true, "1,5E+0040"},  // only the first point, also with the flag
      {"1.5e-3.2", false, "1,5e-3.2"},
      {"", true, ""},
  };
  for (const auto& f : faelle) EXPECT_EQ(tausenderpunkte_entfernen(f.ein, f.flag), f.aus) << f.ein;
}

TEST(ExponentAlsPotenz, Table) {
  const Fall faelle[] = {
      {"2,5", "2,5"},
      {" 2 5 ", "25"},  // blanks also go without "E"
      {"1,5E-0003", "1.5*10^-0003"},
      {" 1,5E+0040", "1.5*10^+0040"},
      {"-1,0E+0036", "-1.0*10^+0036"},
      {"1,5e3", "1,5e3"},  // only a capital E marks the exponent form
  };
  for (const auto& [ein, aus] : faelle) EXPECT_EQ(exponent_als_potenz(ein), aus) << ein;
}

TEST(Zahltexte, DisplayRoundTrip) {
  // What a calculator shows comes back to the same value after entfernen.
  const std::string anzeige = tausenderpunkte_setzen(zahltext_grob(fix(-1234567.5L, 1, 14)));
  EXPECT_EQ(anzeige, "-1.234.567,5");
  std::string zurueck = tausenderpunkte_entfernen(anzeige, true);
  for (char& c : zurueck) {
    if (c == ',') c = '.';
  }
  long double v = 0;
  ASSERT_TRUE(zahl_umwandeln(zurueck, v));
  EXPECT_EQ(v, -1234567.5L);
}

}  // namespace
