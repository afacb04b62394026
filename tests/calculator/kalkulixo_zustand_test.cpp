// The calculations behind the calculator's keys: one row of "&rechnen", the memory keys,
// copy, paste and drop.
#include "calculator/kalkulixo_zustand.h"

#include "common/kern/term.h"

#include <gtest/gtest.h>

#include <string>

namespace kalkulixo {
namespace {

using art = zeilen_ergebnis::art;

TEST(KalkulixoTerm, ValuesShowWithCommaAndGroupDots) {
  bogenmass_sicherung winkel(true);
  struct fall {
    std::string term, roh, anzeige;
  };
  const fall faelle[] = {
      {"", "0.00000000000000", "0"},  // an empty field counts as "0"
      {"1234567.5", "1234567.50000000000000", "1.234.567,5"},
      {"1234567,5", "1234567.50000000000000", "1.234.567,5"},  // a typed comma
      {"-1000/8", "-125.00000000000000", "-125"},
      {"1/3", "0.33333333333333", "0,33333333333333"},
      // From 1e36 on: the short exponent form with its leading blank.
      {"10^40", " 1.0E+0040", " 1,0E+0040"},
      {"-10^40", "-1.0E+0040", "-1,0E+0040"},
      // The pre-expansions run first.
      {"summe(k;k;1;4)", "10.00000000000000", "10"},
      {"5!", "120.00000000000000", "120"},
      {"log(8;2)", "3.00000000000000", "3"},
  };
  for (const fall& f : faelle) {
    const zeilen_ergebnis e = term_berechnen(f.term);
    EXPECT_EQ(e.was, art::wert) << f.term;
    EXPECT_EQ(e.roh, f.roh) << f.term;
    EXPECT_EQ(e.anzeige, f.anzeige) << f.term;
  }
}

TEST(KalkulixoTerm, XIsOneInTheCurrentAngleMode) {
  {
    bogenmass_sicherung winkel(true);
    EXPECT_EQ(term_berechnen("sin(x)").anzeige, "0,8414709848079");
  }
  bogenmass_sicherung winkel(false);
  EXPECT_EQ(term_berechnen("sin(x)").anzeige, "0,01745240643728");
  EXPECT_EQ(term_berechnen("sin(90)").anzeige, "1");
}

TEST(KalkulixoTerm, FailuresAreParseOrEvaluationErrors) {
  const zeilen_ergebnis klammer = term_berechnen("(1+2");
  EXPECT_EQ(klammer.was, art::termfehler);
  EXPECT_EQ(klammer.fehlercode, klammern_ungleich);
  EXPECT_EQ(term_berechnen("2+").was, art::termfehler);
  EXPECT_EQ(term_berechnen("2#3").was, art::termfehler);

  // Evaluation errors, infinities, NaN and magnitudes above 1e2000 are refused.
  for (const char* term : {"1/0", "sqrt(-1)", "ln(0)", "10^2001", "-10^2001", "0/0", "10^5000"})
    EXPECT_EQ(term_berechnen(term).was, art::rechenfehler) << term;
  EXPECT_EQ(term_berechnen("10^1999").anzeige, " 1,0E+1999");

  // Only the first 250 characters reach the parser: a term cut inside a bracket fails.
  std::string lang = "(" + std::string(248, '1') + "+1)";
  EXPECT_EQ(term_berechnen(lang).was, art::termfehler);
  EXPECT_EQ(term_berechnen(lang.substr(1, 248)).was, art::wert);
}

TEST(KalkulixoTerm, MessagesNameTheRow) {
  EXPECT_EQ(termfehler_text(3, klammern_ungleich), "Klammerfehler im 3. Ausdruck");
  EXPECT_EQ(termfehler_text(1, zeichen_unerwartet), "1. Ausdruck kann nicht bewertet werden");
  EXPECT_EQ(termfehler_text(4, klammer_zu_fehlt), "4. Ausdruck kann nicht bewertet werden");
}

TEST(KalkulixoSpeicher, PlusAndMinusStoreTheDisplayForm) {
  struct fall {
    std::string speicher, anzeige;
    bool plus;
    std::string neu;
  };
  const fall faelle[] = {
      {"0.0", "1.234,5", true, "1.234,5"},
      {"1.234,5", "1.234,5", false, "0"},
      {"1.000.000", "0,5", true, "1.000.000,5"},
      {"0.0", "-2", false, "2"},
      {"0,1", "0,2", true, "0,3"},
      {"0.0", " 1,0E+0040", true, " 1,0E+0040"},
      {" 1,0E+0040", " 1,0E+0040", false, "0"},
      // A pasted exponent text in lower case still converts.
      {"0.0", "-2,5e3", true, "-2.500"},
  };
  for (const fall& f : faelle) {
    std::string neu = "vorher";
    EXPECT_TRUE(speicher_rechnen(f.speicher, f.anzeige, f.plus, neu)) << f.anzeige;
    EXPECT_EQ(neu, f.neu) << f.speicher << (f.plus ? " + " : " - ") << f.anzeige;
  }
}

TEST(KalkulixoSpeicher, NoNumberChangesNothing) {
  const std::pair<std::string, std::string> faelle[] = {
      {"0.0", "ERROR"}, {"ERROR", "1"}, {"abc", "1"}, {"0.0", ""}, {"0.0", "1,2,3"},
      // Both at the top of the range: the sum would overflow.
      {"1.1e4932", "1.1e4932"},
  };
  for (const auto& [m, p] : faelle) {
    std::string neu = "vorher";
    EXPECT_FALSE(speicher_rechnen(m, p, true, neu)) << m << " + " << p;
    EXPECT_EQ(neu, "vorher");
  }
}

TEST(KalkulixoSpeicher, RecallAndHints) {
  // RCL of the start memory gives "00", which still evaluates to 0.
  EXPECT_EQ(speicher_als_term("0.0"), "00");
  EXPECT_EQ(speicher_als_term("1.234,5"), "1234,5");
  EXPECT_EQ(speicher_als_term("-1.000.000"), "-1000000");
  EXPECT_EQ(speicher_als_term(" 1,0E+0040"), "1.0*10^+0040");
  EXPECT_EQ(term_berechnen(speicher_als_term(" 1,5E-0003")).anzeige, "0,0015");

  const speicher_hinweise h = speicher_hinweise_bilden("1.234,5");
  EXPECT_EQ(h.plus, "Rechenergebnis zum Speicherinhalt (1.234,5) addieren");
  EXPECT_EQ(h.minus, "Rechenergebnis vom Speicherinhalt (1.234,5) subtrahieren");
  EXPECT_EQ(h.recall, "Speicherinhalt (1.234,5) als Eingabe-Ausdruck anzeigen");
  EXPECT_EQ(h.loeschen, "aktuellen Speicherinhalt (1.234,5) l\xF6schen");
}

TEST(KalkulixoAblage, CopyPasteAndDrop) {
  EXPECT_EQ(kopier_text("1.234,5"), "1234,5");
  EXPECT_EQ(kopier_text("-1.234.567"), "-1234567");
  EXPECT_EQ(kopier_text(" 1,0E+0040"), " 1,0E+0040");

  // 60 digits in 20 groups: 79 characters, just inside the limit.
  std::string gruppen_60 = "999";
  for (int i = 1; i < 20; ++i) gruppen_60 += ".999";

  struct fall {
    std::string text;
    bool passt;
    std::string anzeige;
  };
  const fall faelle[] = {
      {"1234567", true, "1.234.567"},
      {"-2.5e3", true, "-2,5e3"},
      {"1234.5", true, "1.234,5"},
      {"", true, ""},  // an empty clipboard text empties the panel
      // What "kopieren" made of a broken number has a comma: refused.
      {"1,5", false, ""},
      {"1234,5", false, ""},
      {"12a", false, ""},
      {"1E5", false, ""},
      {" 1", false, ""},
      {"1\n", false, ""},
      {std::string(60, '9'), true, gruppen_60},
      // The display form would pass 80 characters.
      {std::string(61, '9'), false, ""},
  };
  for (const fall& f : faelle) {
    std::string anzeige = "vorher";
    EXPECT_EQ(einfuege_text(f.text, anzeige), f.passt) << '"' << f.text << '"';
    EXPECT_EQ(anzeige, f.passt ? f.anzeige : std::string("vorher")) << f.text;
  }

  // Dropping a panel appends its number without group dots, an exponent as a power.
  EXPECT_EQ("2*" + ablege_text("1.234,5"), "2*1234,5");
  EXPECT_EQ(ablege_text(" 1,0E+0040"), "1.0*10^+0040");
  // Kept on purpose: the "E" of a dropped "ERROR" is read as an exponent; the term then
  // fails to parse and says so.
  EXPECT_EQ(ablege_text("ERROR"), "*10^RROR");
}

TEST(KalkulixoTexte, LineBreaksLeaveTerms) {
  EXPECT_EQ(ohne_zeilenumbruch("1+\r\n2\n*3\r"), "1+2*3");
  EXPECT_EQ(ohne_zeilenumbruch("sin(x)"), "sin(x)");
}

}  // namespace
}  // namespace kalkulixo
