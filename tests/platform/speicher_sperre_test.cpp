#include "platform/kern/speicher_sperre.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/kern/ordner.h"

namespace fs = std::filesystem;

namespace {

using namespace std::chrono_literals;

class SpeicherSperre : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string muster = (fs::temp_directory_path() / "zanvo-sperre-XXXXXX").string();
    ASSERT_NE(mkdtemp(muster.data()), nullptr);
    wurzel = muster;
    ordner_wurzeln_setzen(wurzel + "/Dokumente", wurzel + "/cache");
    // A lock held by another process is never had here: the test sees the give-up at once.
    speicher_sperre_frist_setzen(0ms);
  }
  void TearDown() override {
    anderer_gibt_frei();
    speicher_sperre_frist_setzen(5000ms);
    ordner_wurzeln_setzen("", "");
    std::error_code ec;
    fs::remove_all(wurzel, ec);
  }

  // Another process (a second window) takes the lock of `ini`'s folder and holds it until
  // `anderer_gibt_frei`. True when it got it.
  bool anderer_haelt(const std::string& ini) {
    int bereit[2], ende[2];
    if (::pipe(bereit) != 0 || ::pipe(ende) != 0) return false;
    kind_ = ::fork();
    if (kind_ == 0) {
      ::close(bereit[0]);
      ::close(ende[1]);
      speicher_sperre_frist_setzen(5000ms);
      const speicher_sperre s(schreibordner(ini));
      const char c = s.gehalten() ? '1' : '0';
      [[maybe_unused]] const ssize_t n = ::write(bereit[1], &c, 1);
      char warten;
      [[maybe_unused]] const ssize_t m = ::read(ende[0], &warten, 1);  // until the parent closes
      ::_exit(0);
    }
    ::close(bereit[1]);
    ::close(ende[0]);
    ende_schreiben_ = ende[1];
    char c = '0';
    const bool gelesen = ::read(bereit[0], &c, 1) == 1;
    ::close(bereit[0]);
    return gelesen && c == '1';
  }
  void anderer_gibt_frei() {
    if (kind_ <= 0) return;
    ::close(ende_schreiben_);
    int status = 0;
    ::waitpid(kind_, &status, 0);
    kind_ = -1;
  }

  std::string wurzel;
  pid_t kind_ = -1;
  int ende_schreiben_ = -1;
};

// While another run saves in the data folder, this run gets no lock (and gives up after the
// wait); once the other is done, it gets it. Every spelling of the folder meets the same
// lock: the data folder, a "/INI" path to it and the user's own link to it.
TEST_F(SpeicherSperre, AnotherRunsSaveInTheSameFolderHoldsItWhateverItsSpelling) {
  const std::string daten = datenordner_bestimmen();
  fs::create_directory_symlink(daten, wurzel + "/verweis");
  ASSERT_TRUE(anderer_haelt(""));
  for (const std::string& ini : {std::string(), daten, daten + "/", wurzel + "/verweis"}) {
    const speicher_sperre s(schreibordner(ini));
    EXPECT_FALSE(s.gehalten()) << "'" << ini << "'";
  }
  // Another folder is not held up.
  fs::create_directories(wurzel + "/andere");
  EXPECT_TRUE(speicher_sperre(schreibordner(wurzel + "/andere")).gehalten());
  anderer_gibt_frei();
  EXPECT_TRUE(speicher_sperre(schreibordner(wurzel + "/verweis")).gehalten());
  // The lock file lies in the folder itself, where every run of it finds it.
  EXPECT_TRUE(fs::is_regular_file(daten + "/.zanvo-sperre"));

  // A killed run leaves nothing held.
  ASSERT_TRUE(anderer_haelt(""));
  ::kill(kind_, SIGKILL);
  anderer_gibt_frei();
  EXPECT_TRUE(speicher_sperre(schreibordner("")).gehalten());
}

// Nested guards of one run share the lock instead of waiting for themselves.
TEST_F(SpeicherSperre, NestedGuardsShareTheLock) {
  const auto k = schreibordner("");
  const speicher_sperre aussen(k);
  ASSERT_TRUE(aussen.gehalten());
  {
    const speicher_sperre innen(k);
    EXPECT_TRUE(innen.gehalten());
  }
  // Still held by the outer guard after the inner one ended: another open of the lock
  // file (as another process has) does not get it.
  const int fd = ::open((datenordner_bestimmen() + "/.zanvo-sperre").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  EXPECT_NE(::flock(fd, LOCK_EX | LOCK_NB), 0);
  ::close(fd);
}

// A folder that does not exist, and one everybody may write to, get no lock file: the
// lock lies in the user's private fallback folder, and it still keeps two runs of the same
// folder apart.
TEST_F(SpeicherSperre, MissingOrSharedFoldersAreLockedInThePrivateFallbackFolder) {
  const std::string fehlt = wurzel + "/fehlt";
  const std::string geteilt = wurzel + "/geteilt";
  fs::create_directories(geteilt);
  ASSERT_EQ(::chmod(geteilt.c_str(), 01777), 0);
  for (const std::string& ini : {fehlt, geteilt}) {
    SCOPED_TRACE(ini);
    ASSERT_TRUE(anderer_haelt(ini));
    EXPECT_FALSE(speicher_sperre(schreibordner(ini)).gehalten());
    anderer_gibt_frei();
    EXPECT_TRUE(speicher_sperre(schreibordner(ini)).gehalten());
  }
  EXPECT_FALSE(fs::exists(fehlt));
  EXPECT_FALSE(fs::exists(geteilt + "/.zanvo-sperre"));
  int sperrdateien = 0;
  for (const auto& e : fs::directory_iterator(temp_ordner_pfad(laufwerk_d)))
    sperrdateien += e.path().filename().string().rfind(".sperre-", 0) == 0;
  EXPECT_EQ(sperrdateien, 2);
}

// The documents folder, when it has to be the data folder itself, is the user's: no lock
// file of ours goes there; the lock lies in the private fallback folder and still keeps
// two runs apart.
TEST_F(SpeicherSperre, TheDocumentsFolderAsDataFolderGetsNoLockFile) {
  const std::string dokumente = wurzel + "/Dokumente";
  fs::create_directories(dokumente);
  std::ofstream(dokumente + "/Zanvo") << "kein Ordner";
  ASSERT_EQ(datenordner_bestimmen(), dokumente);
  ASSERT_TRUE(anderer_haelt(""));
  EXPECT_FALSE(speicher_sperre(schreibordner("")).gehalten());
  anderer_gibt_frei();
  EXPECT_TRUE(speicher_sperre(schreibordner("")).gehalten());
  EXPECT_FALSE(fs::exists(dokumente + "/.zanvo-sperre"));
  // A folder named with "/INI" is the user's choice for the suite: the lock lies in it.
  EXPECT_TRUE(speicher_sperre(schreibordner(dokumente)).gehalten());
  EXPECT_TRUE(fs::exists(dokumente + "/.zanvo-sperre"));
}

// While the end step of a program holds `sperren_halten`, a lock taken by one file's save
// stays held for the next file's, which neither waits again nor lets another run in
// between; a wait that ran out is not repeated, and it is told once on standard error.
TEST_F(SpeicherSperre, OneEndStepWaitsOnceForAllItsFiles) {
  const auto k = schreibordner("");
  const std::string sperrdatei = datenordner_bestimmen() + "/.zanvo-sperre";
  {
    const sperren_halten eine_wartezeit;
    { EXPECT_TRUE(speicher_sperre(k).gehalten()); }
    const int fd = ::open(sperrdatei.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    EXPECT_NE(::flock(fd, LOCK_EX | LOCK_NB), 0);
    { EXPECT_TRUE(speicher_sperre(k).gehalten()); }
    ::close(fd);
  }
  EXPECT_TRUE(anderer_haelt(""));
  anderer_gibt_frei();

  ASSERT_TRUE(anderer_haelt(""));
  ::testing::internal::CaptureStderr();
  {
    const sperren_halten eine_wartezeit;
    for (int datei = 0; datei < 3; ++datei) EXPECT_FALSE(speicher_sperre(k).gehalten());
  }
  const std::string fehler = ::testing::internal::GetCapturedStderr();
  std::size_t zeilen = 0;
  for (std::size_t i = fehler.find("Speichersperre nach "); i != std::string::npos;
       i = fehler.find("Speichersperre nach ", i + 1))
    ++zeilen;
  EXPECT_EQ(zeilen, 1u) << fehler;
  EXPECT_NE(fehler.find(sperrdatei), std::string::npos) << fehler;
  // Tried without a wait: not had, and nothing told.
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(speicher_sperre(k, false).gehalten());
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

}  // namespace
