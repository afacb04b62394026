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

}  // namespace
