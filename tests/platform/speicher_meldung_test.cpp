#include "platform/kern/speicher_meldung.h"

#include "platform/kern/sitzungsende.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Every word line of a save notice fits the shortest line of the suite's notices (the
// trainers show 60 characters of their first line); a name is either there whole or
// counted, never cut.
TEST(SpeicherMeldung, WordLinesFitAndNamesStayWhole) {
  const std::string ordner = "/home/schueler/Dokumente/Zanvo";
  const auto pruefen = [](const speicher_meldung_text& t, const std::string& wozu) {
    EXPECT_LE(t.zeile_1.size(), speicher_meldung_zeilenlaenge) << wozu << ": " << t.zeile_1;
    EXPECT_FALSE(t.zeile_1.empty()) << wozu;
  };
  pruefen(ausweichordner_text(ordner + "/sehr/langer/ausweichordner/des/benutzers"), "ausweich");
  pruefen(unlesbar_text(ordner + "/kfx.ini", ordner + "/kfx.ini.unlesbar-20261213-0800"),
          "unlesbar");
  pruefen(unlesbar_text(ordner + "/" + std::string(50, 'n') + ".scn", ordner + "/x"),
          "unlesbar lang");
  for (const std::string& name : {std::string("kalkulixo.pti"), std::string(30, 'n') + ".psi"}) {
    const std::string datei = ordner + "/" + name;
    pruefen(unlesbar_behalten_text(datei), "behalten " + name);
    for (const std::size_t zeile : {std::size_t{4}, std::size_t{1234567}}) {
      pruefen(teilweise_gelesen_text(datei, zeile, datei + ".unlesbar-1"), "teilweise " + name);
      pruefen(teilweise_gelesen_text(datei, zeile, ""), "teilweise behalten " + name);
    }
  }
  pruefen(ordner_verweis_text("/tmp/klasse"), "verweis");

  for (std::size_t laenge : {5u, 12u, 25u, 45u, 70u}) {
    for (std::size_t anzahl = 1; anzahl <= 6; ++anzahl) {
      std::vector<std::string> dateien;
      std::vector<std::string> namen;
      for (std::size_t i = 0; i < anzahl; ++i) {
        namen.push_back(std::string(laenge, static_cast<char>('a' + i)) + ".ini");
        dateien.push_back(ordner + "/" + namen.back());
      }
      const speicher_meldung_text t = nicht_gespeichert_text(dateien);
      const std::string wozu = std::to_string(anzahl) + " x " + std::to_string(laenge);
      pruefen(t, wozu);
      std::size_t genannt = 0;
      for (const std::string& name : namen) {
        if (t.zeile_1.find(name) != std::string::npos) ++genannt;
        // A name appears whole or not at all.
        EXPECT_EQ(t.zeile_1.find(name.substr(0, laenge / 2 + 1)) != std::string::npos,
                  t.zeile_1.find(name) != std::string::npos)
            << wozu << ": " << t.zeile_1;
      }
      if (genannt == anzahl) continue;
      // Names that found no room are counted, or a lone one is named on the second line.
      if (anzahl == 1)
        EXPECT_EQ(t.zeile_2, dateien[0]) << wozu;
      else
        EXPECT_NE(t.zeile_1.find(std::to_string(anzahl - genannt)), std::string::npos)
            << wozu << ": " << t.zeile_1;
    }
  }
}

TEST(SpeicherMeldung, TextsForTheUsualCases) {
  const std::string o = "/daten";
  struct fall {
    speicher_meldung_text ist;
    std::string zeile_1, zeile_2;
  };
  const fall faelle[] = {
      {ausweichordner_text("/cache/Zanvo/temp-d"),
       "Die Daten liegen nicht im Datenverzeichnis, sondern in:", "/cache/Zanvo/temp-d"},
      {nicht_gespeichert_text({o + "/besten.dat", o + "/kfx.ini"}),
       "Nicht gespeichert: besten.dat, kfx.ini", o},
      {nicht_gespeichert_text({o + "/a-" + std::string(12, 'x') + ".dat",
                               o + "/b-" + std::string(30, 'y') + ".ini", o + "/c.ini"}),
       "Nicht gespeichert: a-" + std::string(12, 'x') + ".dat und 2 weitere Dateien", o},
      {nicht_gespeichert_text({o + "/" + std::string(60, 'z') + ".ini"}),
       "Eine Datei konnte nicht gespeichert werden:", o + "/" + std::string(60, 'z') + ".ini"},
      {unlesbar_text(o + "/x.ini", o + "/x.ini.unlesbar-1"),
       "x.ini war nicht lesbar und liegt jetzt hier:", o + "/x.ini.unlesbar-1"},
      {unlesbar_behalten_text(o + "/zirko.psi"),
       "zirko.psi ist nicht lesbar und bleibt unver\xE4ndert:", o + "/zirko.psi"},
      {teilweise_gelesen_text(o + "/zirko.psi", 41, o + "/zirko.psi.unlesbar-1"),
       "zirko.psi war nur bis Zeile 41 lesbar und liegt jetzt hier:", o + "/zirko.psi.unlesbar-1"},
      {teilweise_gelesen_text(o + "/zirko.psi", 41, ""),
       "zirko.psi war nur bis Zeile 41 lesbar, bleibt unver\xE4ndert:", o + "/zirko.psi"},
      {ordner_verweis_text("/tmp/klasse"),
       "Nicht benutzt (Verkn\xFCpfung eines anderen Benutzers):", "/tmp/klasse"},
  };
  for (const fall& f : faelle) {
    EXPECT_EQ(f.ist.zeile_1, f.zeile_1);
    EXPECT_EQ(f.ist.zeile_2, f.zeile_2);
  }
}

// The start holds every notice until the program's window is on the screen; then they
// come in the order raised, each once, and later ones at once.
TEST(SpeicherMeldung, HeldNoticesComeInOrderEachOnceWhenReleased) {
  speicher_meldungen_zuruecksetzen();
  std::vector<std::string> gezeigt;
  speicher_meldung_ziel_setzen([&](const speicher_meldung_text& t) { gezeigt.push_back(t.zeile_2); });
  speicher_meldungen_zurueckhalten();
  unlesbar_beiseite_melden("/d/besten.dat", "/d/besten.dat.unlesbar-1");
  ausweichordner_melden("/cache/temp-d");
  meldung_einreihen({"", "eigene", "Datei-Lesefehler", "", false, true});
  unlesbar_beiseite_melden("/d/besten.dat", "/d/besten.dat.unlesbar-1");  // told already
  speicher_meldungen_nachholen();  // the window's show alone does not end the hold
  EXPECT_TRUE(gezeigt.empty());

  speicher_meldungen_freigeben();
  EXPECT_EQ(gezeigt, (std::vector<std::string>{"/d/besten.dat.unlesbar-1", "/cache/temp-d", "eigene"}));
  speicher_meldungen_freigeben();
  speicher_meldungen_nachholen();
  EXPECT_EQ(gezeigt.size(), 3u);
  unlesbar_beiseite_melden("/d/kfx.ini", "/d/kfx.ini.unlesbar-1");
  EXPECT_EQ(gezeigt.back(), "/d/kfx.ini.unlesbar-1");
  speicher_meldung_ziel_setzen({});
  speicher_meldungen_zuruecksetzen();
}

// The end step's save tells what it did only once every file is written: an end that
// comes while one of its notices is open (the display gone) finds the save complete. At
// the program's start (its window not yet on the screen) the notices stay held.
TEST(SpeicherMeldung, TheEndStepsNoticesComeOnlyAfterItsWholeSave) {
  speicher_meldungen_zuruecksetzen();
  std::vector<std::string> ablauf;
  sitzungsende ende;
  speicher_meldung_ziel_setzen([&](const speicher_meldung_text& t) {
    ablauf.push_back(t.zeile_2 + (ende.fertig() && !sitzungsende_laeuft() ? " nach" : " mitten"));
  });
  ende.sichern([&] {
    unlesbar_beiseite_melden("/d/zirko.ini", "/d/zirko.ini.unlesbar-1");
    ablauf.push_back("zirko.ini");
    {
      speicher_meldungen_sammeln zusammen;
      nicht_gespeichert_melden("/d/zirko.pti");
    }
    daneben_gespeichert_melden("/d/zirko.psi", "/d/zirko-1.psi");
    ablauf.push_back("zirko.psi");
  });
  EXPECT_EQ(ablauf, (std::vector<std::string>{"zirko.ini", "zirko.psi",
                                              "/d/zirko.ini.unlesbar-1 nach", "/d nach",
                                              "/d/zirko-1.psi nach"}));
  EXPECT_FALSE(speicher_meldungen_zurueckgehalten());

  ablauf.clear();
  speicher_meldungen_zurueckhalten();
  sitzungsende beim_start;
  beim_start.sichern([] { ausweichordner_melden("/cache/temp-d"); });
  EXPECT_TRUE(ablauf.empty());
  EXPECT_TRUE(speicher_meldungen_zurueckgehalten());
  speicher_meldungen_freigeben();
  EXPECT_EQ(ablauf, (std::vector<std::string>{"/cache/temp-d nach"}));
  speicher_meldung_ziel_setzen({});
  speicher_meldungen_zuruecksetzen();
}

// A save that throws still shows what it had to tell, and what comes later (another
// window's notice before the process ends) is shown at once instead of waiting for a
// release that never comes.
TEST(SpeicherMeldung, AThrowingEndSaveShowsItsNoticesAndHoldsNothingAfter) {
  speicher_meldungen_zuruecksetzen();
  std::vector<std::string> gezeigt;
  speicher_meldung_ziel_setzen([&](const speicher_meldung_text& t) { gezeigt.push_back(t.zeile_2); });
  sitzungsende ende;
  EXPECT_THROW(ende.sichern([] {
                 daneben_gespeichert_melden("/d/zirko.psi", "/d/zirko-1.psi");
                 throw std::runtime_error("Platte voll");
               }),
               std::runtime_error);
  EXPECT_TRUE(ende.fertig());
  EXPECT_FALSE(sitzungsende_laeuft());
  EXPECT_FALSE(speicher_meldungen_zurueckgehalten());
  nicht_gespeichert_melden("/d/kfx.ini");
  EXPECT_EQ(gezeigt, (std::vector<std::string>{"/d/zirko-1.psi", "/d"}));
  speicher_meldung_ziel_setzen({});
  speicher_meldungen_zuruecksetzen();
}

// Every notice is on standard error once, headed by the program and its process, however it
// is shown: by a dialog at once, held for the window, kept without any target, or while
// the program ends on a signal. A script that ended the program (or a session's log) reads
// there which window put which file where.
TEST(SpeicherMeldung, EveryNoticeIsOnStandardErrorOnceWithProgramAndProcess) {
  const std::string kopf =
      std::string(program_invocation_short_name) + "[" + std::to_string(::getpid()) + "]: ";
  struct fall {
    const char* wie;
    bool ziel, halten, auf_stderr;
  };
  for (const fall& f : {fall{"Dialog", true, false, false}, fall{"gehalten", true, true, false},
                        fall{"ohne Ziel", false, false, false},
                        fall{"beim Ende", true, false, true}}) {
    speicher_meldungen_zuruecksetzen();
    int dialoge = 0;
    if (f.ziel) speicher_meldung_ziel_setzen([&](const speicher_meldung_text&) { ++dialoge; });
    if (f.halten) speicher_meldungen_zurueckhalten();
    speicher_meldungen_auf_stderr(f.auf_stderr);
    testing::internal::CaptureStderr();
    ausweichordner_melden("/cache/temp-d/daten");
    daneben_gespeichert_melden("/d/kalkulixo.pti", "/d/kalkulixo-20261215-1800.pti");
    {
      speicher_meldungen_sammeln sammeln;
      nicht_gespeichert_melden("/d/kfx.ini");
    }
    if (f.halten) speicher_meldungen_freigeben();
    speicher_meldungen_nachholen();
    const std::string ausgabe = testing::internal::GetCapturedStderr();
    EXPECT_EQ(ausgabe,
              kopf + "Die Daten liegen nicht im Datenverzeichnis, sondern in: /cache/temp-d/daten\n" +
                  kopf + "kalkulixo.pti war gesperrt, diese Daten liegen jetzt hier: "
                         "/d/kalkulixo-20261215-1800.pti\n" +
                  kopf + "Nicht gespeichert: kfx.ini /d\n")
        << f.wie;
    EXPECT_EQ(dialoge, f.ziel && !f.auf_stderr ? 3 : 0) << f.wie;
    speicher_meldungen_auf_stderr(false);
    speicher_meldung_ziel_setzen({});
  }
  speicher_meldungen_zuruecksetzen();
}

}  // namespace
