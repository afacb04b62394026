#include "platform/kern/datei_sicher.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class DateiSicher : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string muster = (fs::temp_directory_path() / "zanvo-datei-XXXXXX").string();
    ASSERT_NE(mkdtemp(muster.data()), nullptr);
    ordner = muster;
    pfad = ordner + "/zirko.ini";
  }
  void TearDown() override {
    datei_fehler_einspielen(datei_fehler::keiner);
    std::error_code ec;
    fs::remove_all(ordner, ec);
  }
  std::string lesen(const std::string& p) const {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
  }
  int eintraege() const {
    int n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(ordner)) ++n;
    return n;
  }
  std::string ordner, pfad;
};

const std::string alt_inhalt = std::string("alt\r\n\0\xFF", 7);

TEST_F(DateiSicher, WritesAndReplaces) {
  ASSERT_TRUE(datei_sicher_schreiben(pfad, alt_inhalt));
  EXPECT_EQ(lesen(pfad), alt_inhalt);
  ASSERT_TRUE(datei_sicher_schreiben(pfad, "neu\r\n"));
  EXPECT_EQ(lesen(pfad), "neu\r\n");
  ASSERT_TRUE(datei_sicher_schreiben(pfad, ""));
  EXPECT_EQ(lesen(pfad), "");
  EXPECT_EQ(eintraege(), 1);
}

TEST_F(DateiSicher, StreamedPiecesGiveTheSameBytes) {
  std::string ganz;
  for (int i = 0; i < 5000; ++i) ganz += "Zeile " + std::to_string(i) + "\r\n";
  ASSERT_TRUE(datei_sicher_schreiben(pfad, [&](const stueck_ausgabe& aus) {
    for (std::size_t i = 0; i < ganz.size(); i += 777)
      if (!aus(std::string_view(ganz).substr(i, 777))) return false;
    return aus("");
  }));
  EXPECT_EQ(lesen(pfad), ganz);
}

TEST_F(DateiSicher, FailureAtAnyStepKeepsTheOldFileAndLeavesNoTemporary) {
  for (datei_fehler schritt :
       {datei_fehler::schreiben, datei_fehler::schliessen, datei_fehler::umbenennen}) {
    SCOPED_TRACE(static_cast<int>(schritt));
    ASSERT_TRUE(datei_sicher_schreiben(pfad, alt_inhalt));
    datei_fehler_einspielen(schritt);
    EXPECT_FALSE(datei_sicher_schreiben(pfad, "neu, aber verloren"));
    EXPECT_EQ(lesen(pfad), alt_inhalt);
    EXPECT_EQ(eintraege(), 1);
    EXPECT_TRUE(datei_sicher_schreiben(pfad, "danach"));  // one failure only
    EXPECT_EQ(lesen(pfad), "danach");
  }
}

TEST_F(DateiSicher, FailedContentOrThrowingProducerReplacesNothing) {
  ASSERT_TRUE(datei_sicher_schreiben(pfad, alt_inhalt));
  EXPECT_FALSE(datei_sicher_schreiben(pfad, [](const stueck_ausgabe& aus) {
    aus("halb");
    return false;  // the encoder gave up
  }));
  EXPECT_THROW(datei_sicher_schreiben(pfad,
                                      [](const stueck_ausgabe& aus) -> bool {
                                        aus("halb");
                                        throw std::runtime_error("kein Speicher");
                                      }),
               std::runtime_error);
  EXPECT_EQ(lesen(pfad), alt_inhalt);
  EXPECT_EQ(eintraege(), 1);
}

TEST_F(DateiSicher, RepeatedFailuresCountDown) {
  datei_fehler_einspielen(datei_fehler::schreiben, 2);
  EXPECT_FALSE(datei_sicher_schreiben(pfad, "a"));
  EXPECT_FALSE(datei_sicher_schreiben(pfad, "b"));
  EXPECT_TRUE(datei_sicher_schreiben(pfad, "c"));
  datei_fehler_einspielen(datei_fehler::umbenennen, -1);
  EXPECT_FALSE(datei_sicher_schreiben(pfad, "d"));
  EXPECT_FALSE(datei_sicher_schreiben(pfad, "e"));
  datei_fehler_einspielen(datei_fehler::keiner);
  EXPECT_EQ(lesen(pfad), "c");
  EXPECT_EQ(eintraege(), 1);
}

TEST_F(DateiSicher, UnwritablePlacesAnswerFalse) {
  EXPECT_FALSE(datei_sicher_schreiben(ordner + "/fehlt/zirko.ini", "x"));
  fs::create_directory(ordner + "/ordner");
  EXPECT_FALSE(datei_sicher_schreiben(ordner + "/ordner", "x"));  // a folder is no file
  EXPECT_FALSE(datei_sicher_schreiben("", "x"));
  EXPECT_EQ(eintraege(), 1);
  EXPECT_TRUE(fs::is_empty(ordner + "/ordner"));
}

TEST_F(DateiSicher, KeepsPermissionsAndWritesThroughALink) {
  ASSERT_TRUE(datei_sicher_schreiben(pfad, alt_inhalt));
  ASSERT_EQ(chmod(pfad.c_str(), 0640), 0);
  const std::string verweis = ordner + "/verweis.ini";
  fs::create_symlink("zirko.ini", verweis);
  ASSERT_TRUE(datei_sicher_schreiben(verweis, "neu"));
  EXPECT_TRUE(fs::is_symlink(verweis));
  EXPECT_EQ(lesen(pfad), "neu");
  struct stat st {};
  stat(pfad.c_str(), &st);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// A link in a folder others may write to (a shared "/INI" folder), or one another user
// made, could point a save at any file of ours: there the link itself is replaced.
TEST_F(DateiSicher, ALinkOthersCouldHavePlantedIsReplacedNotFollowed) {
  const std::string ziel = ordner + "/anderes.txt";
  struct fall {
    const char* was;
    mode_t ordner_modus;
    bool fremder_verweis;  // the link belongs to another user
    bool gefolgt;
  };
  const fall faelle[] = {
      {"sticky, world-writable (like /tmp)", 01777, false, false},
      {"world-writable", 0777, false, false},
      {"sticky only", 01700, false, false},
      {"private", 0700, false, true},
      {"another user's link in a private folder", 0700, true, false},
  };
  int nr = 0;
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.was);
    if (f.fremder_verweis && geteuid() != 0) continue;  // only root can give a link away
    const std::string geteilt = ordner + "/geteilt" + std::to_string(++nr);
    fs::create_directory(geteilt);
    ASSERT_EQ(chmod(geteilt.c_str(), f.ordner_modus), 0);
    ASSERT_TRUE(datei_sicher_schreiben(ziel, "meins"));
    const std::string verweis = geteilt + "/kalkulixo.ini";
    fs::create_symlink(ziel, verweis);
    if (f.fremder_verweis) {
      ASSERT_EQ(lchown(verweis.c_str(), 65534, 65534), 0);
    }
    ASSERT_TRUE(datei_sicher_schreiben(verweis, "neu"));
    EXPECT_EQ(lesen(ziel), f.gefolgt ? "neu" : "meins");
    EXPECT_EQ(fs::is_symlink(verweis), f.gefolgt);
    EXPECT_EQ(lesen(verweis), "neu");
  }

  // A chain: the user's own link leads into a shared folder, whose link is not followed.
  const std::string geteilt = ordner + "/geteilt-kette";
  fs::create_directory(geteilt);
  ASSERT_EQ(chmod(geteilt.c_str(), 01777), 0);
  ASSERT_TRUE(datei_sicher_schreiben(ziel, "meins"));
  fs::create_symlink(ziel, geteilt + "/zwischen");
  fs::create_symlink("geteilt-kette/zwischen", pfad);
  ASSERT_TRUE(datei_sicher_schreiben(pfad, "neu"));
  EXPECT_EQ(lesen(ziel), "meins");
  EXPECT_TRUE(fs::is_symlink(pfad));
  EXPECT_FALSE(fs::is_symlink(geteilt + "/zwischen"));
  EXPECT_EQ(lesen(geteilt + "/zwischen"), "neu");
}

// A name is taken once: the second file that wants it is told so and the first stays.
TEST_F(DateiSicher, RenamingWithoutReplacingTakesANameOnce) {
  ASSERT_TRUE(datei_sicher_schreiben(ordner + "/a", "erste"));
  ASSERT_TRUE(datei_sicher_schreiben(ordner + "/b", "zweite"));
  EXPECT_EQ(umbenennen_ohne_ersetzen(ordner + "/a", pfad), 0);
  EXPECT_EQ(umbenennen_ohne_ersetzen(ordner + "/b", pfad), EEXIST);
  EXPECT_EQ(lesen(pfad), "erste");
  EXPECT_EQ(lesen(ordner + "/b"), "zweite");
  EXPECT_EQ(umbenennen_ohne_ersetzen(ordner + "/fehlt", ordner + "/c"), ENOENT);
}

// A read follows a link only where the user (or the administrator) owns it, link by link:
// another user's link could lead a read to any file the user may read, and its bytes into
// a file the program writes.
TEST_F(DateiSicher, AReadFollowsOnlyTheUsersOwnLinks) {
  const std::string geheim = ordner + "/geheim.txt";
  ASSERT_TRUE(datei_sicher_schreiben(geheim, "geheim"));
  const auto oeffnet = [](const std::string& p) {
    const int fd = zum_lesen_oeffnen(p);
    if (fd >= 0) ::close(fd);
    return fd >= 0;
  };
  fs::create_symlink(geheim, ordner + "/eigen");
  fs::create_symlink("eigen", ordner + "/kette");
  EXPECT_TRUE(oeffnet(geheim));
  EXPECT_TRUE(oeffnet(ordner + "/eigen"));
  EXPECT_TRUE(oeffnet(ordner + "/kette"));
  EXPECT_FALSE(oeffnet(ordner + "/fehlt"));

  if (geteuid() != 0) GTEST_SKIP() << "only root can give a link to another user";
  fs::create_symlink(geheim, ordner + "/fremd");
  ASSERT_EQ(lchown((ordner + "/fremd").c_str(), 4242, 4242), 0);
  fs::create_symlink("fremd", ordner + "/eigen-zu-fremd");
  EXPECT_FALSE(oeffnet(ordner + "/fremd"));
  EXPECT_EQ(errno, ELOOP);
  EXPECT_FALSE(oeffnet(ordner + "/eigen-zu-fremd"));
}

}  // namespace

namespace {

TEST_F(DateiSicher, OnlyOwnStaleTemporaryFilesAreRemoved) {
  struct fall {
    const char* name;
    double alter_stunden;
    bool entfernt;
  };
  const std::vector<fall> faelle = {
      {".zirko.ini.0a1b2c3d.tmp", 2, true},      // a killed write of ours
      {".zirko.psi.ffffffff.tmp", 30, true},     // another of the files named
      {".zirko.ini.0a1b2c3d.tmp.x", 2, false},   // not the pattern
      {".zirko.ini.0a1b2c3.tmp", 2, false},      // seven digits
      {".zirko.ini.0A1B2C3D.tmp", 2, false},     // the writer uses lower case
      {".zirko.ini.0a1b2c3g.tmp", 2, false},     // not hex
      {".andere.ini.0a1b2c3d.tmp", 2, false},    // not one of the files named
      {"zirko.ini.0a1b2c3d.tmp", 2, false},      // not hidden
      {"zirko.ini", 2, false},                   // the file itself
      {".zirko.pti.12345678.tmp", 0.5, false},   // a write that may still run
  };
  const auto jetzt = fs::file_time_type::clock::now();
  for (const fall& f : faelle) {
    const std::string p = ordner + "/" + f.name;
    std::ofstream(p) << "x";
    fs::last_write_time(p, jetzt - std::chrono::duration_cast<fs::file_time_type::duration>(
                                       std::chrono::duration<double, std::ratio<3600>>(
                                           f.alter_stunden)));
  }
  EXPECT_EQ(alte_temp_dateien_entfernen(ordner, {"zirko.ini", "zirko.psi", "zirko.pti"}), 2);
  for (const fall& f : faelle)
    EXPECT_EQ(fs::exists(ordner + "/" + f.name), !f.entfernt) << f.name;

  // A folder that is not there is no error.
  EXPECT_EQ(alte_temp_dateien_entfernen(ordner + "/fehlt", {"zirko.ini"}), 0);
}

TEST_F(DateiSicher, TemporaryNameMatchesWhatTheCleanUpLooksFor) {
  // A write killed before its rename leaves a name the clean-up recognises.
  std::string temp;
  datei_sicher_schreiben(pfad, [&](const stueck_ausgabe&) {
    for (const auto& e : fs::directory_iterator(ordner)) temp = e.path().string();
    return false;
  });
  ASSERT_FALSE(temp.empty());
  std::ofstream(temp) << "rest";  // as if the process had died here
  fs::last_write_time(temp, fs::file_time_type::clock::now() - std::chrono::hours(2));
  EXPECT_EQ(alte_temp_dateien_entfernen(ordner, {"zirko.ini"}), 1);
  EXPECT_FALSE(fs::exists(temp));
}

}  // namespace
