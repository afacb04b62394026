// Termination signals: the save runs once in the event loop, a second signal does not cut
// it short, a third ends the process; each program, ended by SIGTERM, writes its files
// and exits with code 0.
#include "platform/beenden_signale.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/speicher_meldung.h"

namespace fs = std::filesystem;

namespace {

TEST(BeendenSignale, SaveRunsOnceThenQuitsAndMessagesGoToStandardError) {
  int gesichert = 0, beendet = 0, gezeigt = 0;
  speicher_meldung_ziel_setzen([&](const speicher_meldung_text&) { ++gezeigt; });
  speicher_meldungen_zuruecksetzen();
  beenden_signale_einrichten(
      [&] {
        ++gesichert;
        // A second signal during the save, which processes events meanwhile.
        std::raise(SIGTERM);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        ausweichordner_melden("/irgendwo");
        EXPECT_EQ(beendet, 0);
      },
      [&] { ++beendet; });
  std::raise(SIGHUP);
  EXPECT_TRUE(QTest::qWaitFor([&] { return beendet > 0; }, 5000));
  QCoreApplication::processEvents();
  EXPECT_EQ(gesichert, 1);
  EXPECT_EQ(beendet, 1);
  EXPECT_EQ(gezeigt, 0);  // on standard error instead of a dialog

  // After the signal, messages reach the dialog again.
  speicher_meldungen_zuruecksetzen();
  ausweichordner_melden("/irgendwo");
  EXPECT_EQ(gezeigt, 1);
  speicher_meldung_ziel_setzen({});
  speicher_meldungen_zuruecksetzen();
}

TEST(BeendenSignaleDeathTest, ThirdSignalEndsAtOnce) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        beenden_signale_einrichten(
            [] {
              std::raise(SIGINT);
              std::raise(SIGINT);  // the third
              std::_Exit(3);       // not reached
            },
            [] { std::_Exit(4); });
        std::raise(SIGINT);
        [[maybe_unused]] const bool nie = QTest::qWaitFor([] { return false; }, 5000);
        std::_Exit(5);
      },
      ::testing::KilledBySignal(SIGINT), "");
}

// --- The programs -----------------------------------------------------------------------

bool sigterm_gefangen(qint64 pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string zeile;
  while (std::getline(status, zeile)) {
    if (zeile.rfind("SigCgt:", 0) != 0) continue;
    const unsigned long long maske = std::strtoull(zeile.c_str() + 7, nullptr, 16);
    return (maske >> (SIGTERM - 1)) & 1U;
  }
  return false;
}

struct programm_fall {
  const char* name;
  const char* pfad;
  std::vector<const char*> dateien;  // in the data folder after the signal
};

const std::vector<programm_fall>& programme() {
  static const std::vector<programm_fall> p = {
#ifdef PROGRAMM_zirko
      {"zirko", PROGRAMM_zirko, {"zirko.ini", "zirko.pti", "zirko.psi"}},
#endif
#ifdef PROGRAMM_kfx
      {"kfx", PROGRAMM_kfx, {"kfx.ini", "besten.dat"}},
#endif
#ifdef PROGRAMM_kfxminis
      {"kfxminis", PROGRAMM_kfxminis, {"kfxminis.ini", "bestenminis.dat"}},
#endif
#ifdef PROGRAMM_kalkulixo
      {"kalkulixo", PROGRAMM_kalkulixo, {"kalkulixo.ini", "kalkulixo.pti"}},
#endif
  };
  return p;
}

TEST(BeendenSignaleProgramme, SigtermWritesTheFilesAndExitsWithZero) {
  ASSERT_FALSE(programme().empty());
  for (const programm_fall& f : programme()) {
    SCOPED_TRACE(f.name);
    std::string muster = (fs::temp_directory_path() / "zanvo-signal-XXXXXX").string();
    ASSERT_NE(mkdtemp(muster.data()), nullptr);
    const fs::path wurzel = muster;
    const fs::path heim = wurzel / "heim";
    fs::create_directories(heim / ".config");
    fs::create_directories(wurzel / "laufzeit");
    fs::permissions(wurzel / "laufzeit", fs::perms::owner_all);

    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert("HOME", QString::fromStdString(heim.string()));
    umgebung.insert("XDG_CONFIG_HOME", QString::fromStdString((heim / ".config").string()));
    umgebung.insert("XDG_CACHE_HOME", QString::fromStdString((wurzel / "cache").string()));
    umgebung.insert("XDG_RUNTIME_DIR", QString::fromStdString((wurzel / "laufzeit").string()));
    umgebung.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess p;
    p.setProcessEnvironment(umgebung);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QString::fromUtf8(f.pfad), {});
    ASSERT_TRUE(p.waitForStarted(30000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return sigterm_gefangen(p.processId()); }, 60000));

    // Two in a row: the second must not cut the save short.
    ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
    ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
    const fs::path daten = heim / "Documents" / "Zanvo";
    for (const char* d : f.dateien) EXPECT_TRUE(fs::exists(daten / d)) << d;

    std::error_code ec;
    fs::remove_all(wurzel, ec);
  }
}

}  // namespace
