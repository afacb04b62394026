/*
 * Checks the small program helpers against tables of cases: clamping a window onto a fixed-size
 * screen, building a colour from three scripted random draws, splitting a path into name and
 * extension, evaluating a term into number text, and playing a sound through a replaceable sink.
 * Three of the tests set a global hook first (screen size, random script, sound sink) and reset it
 * at their end, so later tests see the normal behaviour again.
 */
#include "geometry/files/programm_helfer.h"

#include "common/kern/term.h"
#include "common/kern/zufall.h"
#include "platform/gui/bildschirm.h"
#include "platform/kern/klang.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(ProgrammHelfer, WindowPositionStaysOnTheScreen) {
  // The screen is fixed at 800 by 600 so the expected positions can be worked out: a window 200
  // wide asked for at 900 ends at 800 - 200 - 20 = 580, and one 150 high asked for at 700 ends at
  // 600 - 150 - 20 = 430.
  bildschirm_groesse_setzen(QSize(800, 600));
  struct fall {
    int breite, hoehe, links_gewuenscht, oben_gewuenscht, links, oben;
  };
  const fall faelle[] = {
      {200, 150, 900, 700, 580, 430},  // past both edges: 20 pixels inside
      {200, 150, 600, 700, 600, 430},  // fits exactly: stays
      {200, 150, 601, 450, 580, 450},
      {200, 150, 100, 100, 100, 100},
      {900, 150, 50, 0, 0, 0},  // wider than the screen: at the left edge
      {200, 150, -40, -10, 0, 0},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.breite << " " << f.links_gewuenscht << " "
                                    << f.oben_gewuenscht);
    // Outputs start at -1 so a call that leaves them unset fails the check.
    int links = -1, oben = -1;
    fenstergroesse_begrenzen(f.breite, f.hoehe, f.links_gewuenscht, f.oben_gewuenscht, links,
                             oben);
    EXPECT_EQ(links, f.links);
    EXPECT_EQ(oben, f.oben);
  }
  // Restores the real screen size for the tests that follow.
  bildschirm_groesse_setzen(std::nullopt);
}

TEST(ProgrammHelfer, RandomColourDrawsRedGreenBlue) {
  struct fall {
    std::vector<int> zuege;
    bool aufhellen;
    std::uint32_t farbe;
  };
  // With brightening, the components are scaled so the largest becomes 252 and then rounded: for
  // 1, 199, 2 the factor is 252 / 199, giving 1, 252 and 3.
  const fall faelle[] = {
      {{100, 50, 0}, true, 0x00007EFC},  // 252, 126, 0
      {{100, 50, 0}, false, 0x00003264},  // 100, 50, 0
      {{0, 0, 0}, true, 0},               // all zero stays black
      {{1, 199, 2}, true, 0x0003FC01},    // 1.27 -> 1, 2.53 -> 3
      {{3, 0, 2}, true, 0x00A800FC},      // 168: 2 * 252 / 3 exactly
      {{199, 199, 199}, false, 0x00C7C7C7},
  };
  for (const fall& f : faelle) {
    // Each case scripts exactly the three values the colour draws, in order; the first lands in
    // the lowest byte, so 100, 50, 0 reads as 0x00003264.
    zufall::skript_setzen(f.zuege);
    EXPECT_EQ(zufallsfarbe(f.aufhellen), f.farbe);
    EXPECT_EQ(zufall::skript_rest(), 0);  // exactly three draws
  }
  // Without a script the draws are really random; fifty colours check that each unscaled component
  // stays at or below 199.
  zufall::skript_beenden();
  for (int i = 0; i < 50; ++i) {
    const std::uint32_t c = zufallsfarbe(false);
    EXPECT_LE(c & 0xFF, 199u);
    EXPECT_LE(c >> 8 & 0xFF, 199u);
    EXPECT_LE(c >> 16, 199u);
  }
}

TEST(ProgrammHelfer, FileNameSplit) {
  struct fall {
    const char* pfad;
    const char* name;
    const char* endung;
    const char* ohne;
  };
  // Both slash and backslash end a folder, even mixed in one path; the extension includes its
  // point and is taken only from the last part.
  const fall faelle[] = {
      {"c:\\temp\\szene01.psd", "szene01.psd", ".psd", "szene01"},
      {"/home/a/b.c.psd", "b.c.psd", ".psd", "b.c"},
      {"datei", "datei", "", "datei"},
      {"/home/a.b/datei", "datei", "", "datei"},  // a point in a folder is no extension
      {"c:\\bilder/mix\\bild.jpg", "bild.jpg", ".jpg", "bild"},
      {"/home/a/", "", "", ""},
      {"name.", "name.", ".", "name"},
      {"", "", "", ""},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.pfad);
    // Outputs are preset so each case proves both are overwritten, even when the result is empty.
    std::string name = "alt", endung = "alt";
    dateiname_zerlegen(f.pfad, name, endung);
    EXPECT_EQ(name, f.name);
    EXPECT_EQ(endung, f.endung);
    EXPECT_EQ(dateiname_ohne_endung(f.pfad), f.ohne);
  }
}

TEST(ProgrammHelfer, TermAsNumberText) {
  struct fall {
    const char* term;
    int status;
    const char* text;  // what the number text holds afterwards
  };
  const fall faelle[] = {
      {"2^10", 0, "1024.00000000"},
      {"2", 0, "2.00000000"},
      {"x+0,5", 0, "1.50000000"},  // x is 1; a comma is a decimal point
      {"-1/8", 0, "-0.12500000"},
      {"10^100", 0, " 1.0E+0100"},  // the limit itself passes; fix writes large values so
      {"2+", 1, "alt"},
      {"(2", 1, "alt"},
      {"", 1, "alt"},
      {"10^200", 2, "alt"},
      {"-10^101", 2, "alt"},
      {"1/0", 2, "alt"},      // infinite
      {"0/0", 2, "alt"},      // not a number
      {"sqrt(-1)", 2, "alt"},  // an error weight
      {"ln(0)", 2, "alt"},
  };
  // Counts the live term tree nodes before the loop, so nodes left behind by failed parses also
  // show up.
  const long vorher = term_knoten_lebend();
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.term);
    // Status 0 means evaluated, 1 a term that does not parse, 2 a value out of range or not
    // finite; on 1 and 2 the text must keep its old value.
    std::string text = "alt";
    int status = -1;
    term_auswerten(f.term, text, status);
    EXPECT_EQ(status, f.status);
    EXPECT_EQ(text, f.text);
  }
  EXPECT_EQ(term_knoten_lebend(), vorher);  // every tree freed
}

// A sound layer that fails when it starts a sound.
class kaputter_klang : public klang::aufnahme {
 public:
  void abspielen(const std::string&, double) override { throw std::runtime_error("kein Klang"); }
};

TEST(ProgrammHelfer, ChordPlaysAndFailuresStaySilent) {
  // The recording sink logs each sound's name and volume; one chord is expected at full volume.
  klang::aufnahme rec;
  klang::senke_setzen(&rec);
  klang_abspielen();
  ASSERT_EQ(rec.protokoll.size(), 1u);
  EXPECT_EQ(rec.protokoll[0].name, "chord.wav");
  EXPECT_EQ(rec.protokoll[0].lautstaerke, 1.0);

  kaputter_klang kaputt;
  klang::senke_setzen(&kaputt);
  // The throw from the sink has to be caught inside klang_abspielen.
  EXPECT_NO_THROW(klang_abspielen());
  EXPECT_TRUE(kaputt.protokoll.empty());  // no beep either
  // Clears the sink so later tests do not call into the local objects destroyed at the end of this
  // test.
  klang::senke_setzen(nullptr);
}

}  // namespace
