/*
 * Tests the port that shows messages and asks questions. With no target, both calls answer
 * antwort_abbruch. A meldung_aufnahme becomes the target for as long as it lives, records each
 * call and answers from its queue.
 */
#include "trainer/kern/meldung.h"

#include <gtest/gtest.h>

namespace {

using trainer::dialog_art;
using trainer::meldung_anfrage;

TEST(MeldungPort, WithoutATargetTheAnswerIsAbbruch) {
  ASSERT_FALSE(trainer::meldung_ziel_gesetzt());
  EXPECT_EQ(trainer::meldung_zeigen("a", "b", "c", 1, 1), trainer::antwort_abbruch);
  EXPECT_EQ(trainer::frage_stellen("a", "b", "c", 2, 1), trainer::antwort_abbruch);
}

TEST(MeldungPort, RecorderLogsEachCallAndAnswersInTurn) {
  // Queued answers are handed out in order: the question gets ja, which compares equal to 6, and
  // the next call gets nein, 7.
  trainer::meldung_aufnahme aufnahme({trainer::antwort_ja, trainer::antwort_nein});
  EXPECT_TRUE(trainer::meldung_ziel_gesetzt());
  EXPECT_EQ(trainer::frage_stellen("Willst du?", "", "Ende", 2, 1), 6);
  EXPECT_EQ(trainer::meldung_zeigen("los", "gleich", "  1. Runde", 1, 1), 7);
  // Once the queue is empty, standardantwort answers every further call.
  aufnahme.standardantwort = trainer::antwort_ja;
  EXPECT_EQ(trainer::meldung_zeigen("x", "y", "z", 3, 2), 6);
  EXPECT_EQ(aufnahme.protokoll,
            (std::vector<meldung_anfrage>{{dialog_art::frage, "Willst du?", "", "Ende", 2, 1},
                                          {dialog_art::meldung, "los", "gleich", "  1. Runde", 1, 1},
                                          {dialog_art::meldung, "x", "y", "z", 3, 2}}));
}

TEST(MeldungPort, RecordersNestAndPutTheOldTargetBack) {
  trainer::meldung_aufnahme aussen;
  {
    trainer::meldung_aufnahme innen({trainer::antwort_nein});
    EXPECT_EQ(trainer::meldung_zeigen("i", "", "", 1, 1), 7);
    EXPECT_EQ(innen.protokoll.size(), 1u);
  }
  // Leaving the scope destroyed the inner recorder, which put the outer one back as target, so
  // this call lands in aussen's protocol.
  trainer::meldung_zeigen("a", "", "", 1, 1);
  EXPECT_EQ(aussen.protokoll.size(), 1u);
  EXPECT_EQ(aussen.protokoll[0].zeile_1, "a");
}

}  // namespace
