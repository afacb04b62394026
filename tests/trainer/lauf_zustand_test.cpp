/*
 * Tests for the free functions that drive one run's state: the key filter that builds the typed
 * answer and sets its submit flag, the buttons that raise their request flags, the clock text and
 * its hourly wrap, the counter that turns elapsed milliseconds into clock steps, the sorting of
 * player names and the check for a chosen sport kind. Each test builds its own lauf_zustand or
 * settings and calls the functions directly, so no state is shared between tests.
 */
#include "trainer/kern/lauf_zustand.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "trainer/kern/antwort_eingabe.h"
#include "trainer/kern/meldung.h"

namespace {

using trainer::lauf_zustand;

// --- typing the answer -------------------------------------------------------------------

struct tippfall {
  // Label only: operator<< prints it, so a failing parameterised case is named instead of dumped
  // as bytes.
  const char* name;
  // Answer text already present before the keys arrive, used to start at the eleven-character
  // limit.
  std::string vorher;
  std::string tasten;
  std::string nachher;
  // Expected submit flag after the last key.
  bool abgegeben;
};

std::ostream& operator<<(std::ostream& aus, const tippfall& f) { return aus << f.name; }

class Antwortfilter : public ::testing::TestWithParam<tippfall> {};

TEST_P(Antwortfilter, KeysGiveTheText) {
  const tippfall& f = GetParam();
  lauf_zustand z;
  z.antwort_text = f.vorher;
  // Keys go in one at a time, so a later key sees the flag an earlier one set; "7\r8" gives "78"
  // with the flag cleared by the '8'.
  for (char c : f.tasten) trainer::antwort_taste(z, c);
  EXPECT_EQ(z.antwort_text, f.nachher);
  EXPECT_EQ(z.antwort_abgegeben, f.abgegeben);
}

// The answer holds at most eleven characters: "12345678901" fits, and a twelfth digit is dropped
// until a backspace frees a place.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, Antwortfilter,
    ::testing::Values(
        tippfall{"comma becomes point", "", "12,5", "12.5", false},
        tippfall{"signs, slash and point", "", "-3/4+.", "-3/4+.", false},
        tippfall{"letters and asterisk ignored", "", "1a*2", "12", false},
        tippfall{"eleventh character taken", "", "12345678901", "12345678901", false},
        tippfall{"twelfth character refused", "", "123456789012", "12345678901", false},
        tippfall{"backspace deletes the last", "", "123\b", "12", false},
        tippfall{"backspace on empty does nothing", "", "\b\b", "", false},
        tippfall{"backspace at the limit frees a place", "12345678901", "\b9", "12345678909",
                 false},
        tippfall{"enter submits", "", "7\r", "7", true},
        tippfall{"line feed submits too", "", "7\n", "7", true},
        tippfall{"space submits", "", "7 ", "7", true},
        tippfall{"enter on the full text submits", "12345678901", "\r", "12345678901", true},
        tippfall{"a key after the submission clears it", "", "7\r8", "78", false},
        tippfall{"an ignored key clears it as well", "", "7 x", "7", false},
        tippfall{"NUL is no digit", "", std::string("5\0", 2), "5", false}));

// The flag is cleared before anything else, so a key that arrives after the task reached
// the floor (the loop set the flag) does not bring the task back.
TEST(Antwortfilter, AnyKeyClearsAFlagTheLoopSet) {
  lauf_zustand z;
  z.antwort_abgegeben = true;
  trainer::antwort_taste(z, 'q');
  EXPECT_FALSE(z.antwort_abgegeben);
}

TEST(Laufknoepfe, EachButtonRaisesItsOwnFlag) {
  lauf_zustand z;
  trainer::ok_knopfClick(z);
  EXPECT_TRUE(z.antwort_abgegeben);
  EXPECT_FALSE(z.abbruch_verlangt || z.pause_verlangt);
  trainer::abbruch(z);
  EXPECT_TRUE(z.abbruch_verlangt);
  EXPECT_FALSE(z.pause_verlangt);
  trainer::stop(z);
  EXPECT_TRUE(z.pause_verlangt);
}

// --- the clock -----------------------------------------------------------------------------

TEST(Zeittext, TenthsAsMinutesSecondsTenth) {
  // Tenths split into minutes, seconds and one tenth: 754 is 75 s and 4 tenths, so "01:15,4".
  // Minutes are not capped at two digits, so 60000 tenths read "100:00,0".
  const std::vector<std::pair<std::int32_t, std::string>> faelle = {
      {0, "00:00,0"},      {9, "00:00,9"},
      {10, "00:01,0"},     {599, "00:59,9"},
      {600, "01:00,0"},    {754, "01:15,4"},
      {36000, "60:00,0"},  {59999, "99:59,9"},
      {60000, "100:00,0"}, {2147483647, "3579139:24,7"},  // the largest count: 12 characters
  };
  for (const auto& [zehntel, text] : faelle)
    EXPECT_EQ(trainer::zeit_text(zehntel), text) << zehntel;
}

TEST(Uhr, CountsUpAndWrapsAfterOneHour) {
  lauf_zustand z;
  // 35999 steps to 36000, which is still kept; only the step after it wraps to 0, so the counter
  // runs over 0 to 36000.
  z.aufgabenzeit = 35999;
  EXPECT_EQ(trainer::uhr_tick(z), std::nullopt);  // the clock is not shown
  EXPECT_EQ(z.aufgabenzeit, 36000);
  trainer::uhr_tick(z);
  EXPECT_EQ(z.aufgabenzeit, 0);
  trainer::uhr_tick(z);
  EXPECT_EQ(z.aufgabenzeit, 1);
  EXPECT_EQ(z.zeit_text_aufgabe, "");  // only a running clock writes its text
}

TEST(Uhr, SeveralStepsFollowTheSameRule) {
  struct fall {
    std::int32_t vorher;
    int schritte;
    std::int32_t nachher;
  };
  // In {0, 36001, 0}, 36000 steps reach 36000 and the last step wraps to 0. In {40000, 2, 1}, the
  // value out of range turns into 0 on the first step, and the second step gives 1.
  for (const fall& f : std::vector<fall>{{0, 3, 3},
                                         {35998, 3, 0},  // 35999, 36000, 0
                                         {35998, 4, 1},
                                         {36000, 1, 0},
                                         {40000, 2, 1},  // out of range: the first step resets
                                         {5, 0, 5},
                                         {0, 36001, 0},  // one whole cycle
                                         {-2, 3, 1}}) {
    lauf_zustand z;
    z.aufgabenzeit = f.vorher;
    trainer::uhr_tick(z, f.schritte);
    EXPECT_EQ(z.aufgabenzeit, f.nachher) << f.vorher << " + " << f.schritte;
  }
}

TEST(Uhr, RunningClockWritesPanelText) {
  lauf_zustand z;
  z.uhr_laeuft = true;
  z.aufgabenzeit = 753;
  // The step comes before the text: 753 becomes 754 and reads "01:15,4" with the default prefix
  // "Zeit: ". A call with zero steps returns nothing even while the clock runs.
  EXPECT_EQ(trainer::uhr_tick(z), "Zeit: 01:15,4");
  EXPECT_EQ(z.zeit_text_aufgabe, "01:15,4");
  EXPECT_EQ(trainer::uhr_tick(z, 1, trainer::zeit_vorsilbe_kinder), "ZEIT: 01:15,5");
  EXPECT_EQ(trainer::uhr_tick(z, 0), std::nullopt);
}

TEST(Uhrschritte, CountsWholeStepsAndCatchesUp) {
  // Steps are 100 ms, counted from 1000. At 1450, 350 ms have passed since 1100: that is 3 steps,
  // and the 50 ms left over carry on, so 1500 completes a fourth.
  trainer::uhr_schritte s(1000);
  EXPECT_EQ(s.schritte(1000), 0);
  EXPECT_EQ(s.schritte(1100), 1);
  EXPECT_EQ(s.schritte(1450), 3);  // a stall of 350 ms
  EXPECT_EQ(s.schritte(1500), 1);  // the 50 ms left over are not lost
  EXPECT_EQ(s.schritte(1400), 0);  // a clock that went back counts nothing
}

TEST(Uhrschritte, AnEarlyTimerDoesNotDropAStep) {
  // A timer that fires a little early still counts: 95 gives a step 5 ms short of 100. 389 is 11
  // ms short of 400 and counts nothing, so the tolerance is at least 5 ms and under 11 ms.
  trainer::uhr_schritte s(0);
  EXPECT_EQ(s.schritte(95), 1);
  EXPECT_EQ(s.schritte(195), 1);
  EXPECT_EQ(s.schritte(300), 1);
  EXPECT_EQ(s.schritte(389), 0);  // more than the tolerance short
  EXPECT_EQ(s.schritte(400), 1);
}

// --- the names -----------------------------------------------------------------------------

struct namensfall {
  const char* name;
  // Names as typed into the four fields.
  std::array<std::string, 4> vorher;
  std::array<std::string, 4> nachher;
  // Expected return value, the number of non-empty names.
  int anzahl;
};

std::ostream& operator<<(std::ostream& aus, const namensfall& f) { return aus << f.name; }

class Namen : public ::testing::TestWithParam<namensfall> {};

TEST_P(Namen, SortedPlayersFirst) {
  const namensfall& f = GetParam();
  std::array<std::string, 4> namen = f.vorher;
  // The names are sorted in place by unsigned byte value, with the empty fields moved behind all
  // the others.
  EXPECT_EQ(trainer::sportler_einlesen(namen), f.anzahl);
  EXPECT_EQ(namen, f.nachher);
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, Namen,
    ::testing::Values(
        namensfall{"gaps close", {"Udo", "", "Ali", ""}, {"Ali", "Udo", "", ""}, 2},
        namensfall{"none", {"", "", "", ""}, {"", "", "", ""}, 0},
        namensfall{"prefix first", {"Alix", "Ali", "", ""}, {"Ali", "Alix", "", ""}, 2},
        namensfall{"reverse order needs all three passes",
                   {"Dora", "Cem", "Bea", "Ada"},
                   {"Ada", "Bea", "Cem", "Dora"},
                   4},
        namensfall{"byte order: capitals before small letters",
                   {"anna", "Zoe", "", ""},
                   {"Zoe", "anna", "", ""},
                   2},
        // Unsigned bytes: with a signed char the umlaut would sort before every letter.
        namensfall{"umlaut after Z", {"\xC4rger", "Zeta", "", ""}, {"Zeta", "\xC4rger", "", ""}, 2},
        // An empty name stays behind even a name beginning with the bytes 254 or 255.
        namensfall{"empty after byte 255", {"", "\xFFx", "\xFE", ""}, {"\xFE", "\xFFx", "", ""}, 2},
        namensfall{"only the last", {"", "", "", "Ute"}, {"Ute", "", "", ""}, 1}));

// --- the kind check ---------------------------------------------------------------------------

TEST(Sportart, NoKindShowsTheNoticeAndKeepsTheSettings) {
  // The recorder answers the notice with antwort_ja and keeps every request it is shown.
  trainer::meldung_aufnahme aufnahme({trainer::antwort_ja});
  kfx::TTrainervorgaben v;
  v.schalter[2] = true;
  // An empty pressed array fails the check, shows one notice and leaves the toggles as they were.
  EXPECT_FALSE(kfx::sportart_pruefen({}, v));
  ASSERT_EQ(aufnahme.protokoll.size(), 1u);
  const trainer::meldung_anfrage erwartet{trainer::dialog_art::meldung,
                                          "Du musst mindestens eine Sportart angeben!",
                                          "",
                                          " Fehlende Eingabe",
                                          1,
                                          1};
  EXPECT_EQ(aufnahme.protokoll[0], erwartet);
  EXPECT_TRUE(v.schalter[2]);
}

TEST(Sportart, ChosenKindsBecomeTheToggles) {
  trainer::meldung_aufnahme aufnahme;
  kfx::TTrainervorgaben v;
  v.schalter.fill(true);
  // One entry per sport kind; on success the whole array is copied over the toggles, so kinds not
  // pressed become false.
  std::array<bool, trainer::sportart_anzahl> gedrueckt{};
  gedrueckt[0] = true;  // plus
  gedrueckt[9] = true;  // lingleich, the last in the toggle order
  EXPECT_TRUE(kfx::sportart_pruefen(gedrueckt, v));
  EXPECT_TRUE(aufnahme.protokoll.empty());
  EXPECT_EQ(v.schalter, gedrueckt);
}

}  // namespace
