/*
 * Tests the message hook: with no target set, hinweis_zeigen shows nothing and returns 0. A
 * hinweis_aufnahme logs each call as a hinweis_anfrage and answers from its script, then from
 * standardantwort. Nested recorders put back the target that was set before them when they end.
 */
#include "common/kern/hinweis.h"

#include <gtest/gtest.h>

namespace {

TEST(Hinweis, WithoutATargetNothingIsShownAndTheAnswerIs0) {
  ASSERT_FALSE(hinweis_ziel_gesetzt());
  EXPECT_EQ(hinweis_zeigen(1, "", "Text", "", "Hinweis", 2, 1, true), 0);
}

TEST(Hinweis, RecorderKeepsEveryCallAndAnswersFromItsScript) {
  hinweis_aufnahme rec({hinweis_ja, hinweis_abbruch});
  rec.standardantwort = hinweis_nein;
  EXPECT_EQ(hinweis_zeigen(2, "a", "b", "c", "Frage", 3, 2, true), hinweis_ja);
  EXPECT_EQ(hinweis_zeigen(1, "", "x", "", "Hinweis", 1, 1, false), hinweis_abbruch);
  // The two scripted answers are used up, so the third call gets standardantwort.
  EXPECT_EQ(hinweis_zeigen(4, "", "y", "", "Fehler", 1, 1, false), hinweis_nein);
  ASSERT_EQ(rec.protokoll.size(), 3u);
  // Every argument arrives in its own field.
  EXPECT_EQ(rec.protokoll[0], (hinweis_anfrage{2, "a", "b", "c", "Frage", 3, 2, true}));
  EXPECT_EQ(rec.protokoll[2].caption, "Fehler");
}

TEST(Hinweis, RecordersNestAndPutBackTheTargetBefore) {
  int gerufen = 0;
  hinweis_ziel_setzen([&](const hinweis_anfrage&) { return ++gerufen, hinweis_ja; });
  {
    hinweis_aufnahme aussen({7});
    {
      hinweis_aufnahme innen({2});
      EXPECT_EQ(hinweis_zeigen(1, "", "", "", "", 1, 1, false), 2);
      // Only the innermost recorder sees a call; the outer one logs nothing.
      EXPECT_TRUE(aussen.protokoll.empty());
    }
    EXPECT_EQ(hinweis_zeigen(1, "", "", "", "", 1, 1, false), 7);
  }
  EXPECT_EQ(hinweis_zeigen(1, "", "", "", "", 1, 1, false), hinweis_ja);
  // The lambda ran once, for the call made after both recorders had ended.
  EXPECT_EQ(gerufen, 1);
  hinweis_ziel_setzen({});
  EXPECT_FALSE(hinweis_ziel_gesetzt());
}

}  // namespace
