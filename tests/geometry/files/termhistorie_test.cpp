// The term histories: the file's sections, appending, cutting and failures.
#include "geometry/files/termhistorie.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "platform/kern/datei_sicher.h"

namespace fs = std::filesystem;

namespace zirko {
namespace {

// A file of this test run in the temporary folder.
fs::path temp_datei(const std::string& name) {
  return fs::temp_directory_path() / ("zanvo-" + std::to_string(::getpid()) + "-" + name);
}

// Four lists cover an empty entry inside a list, an empty list and a list whose only entry is
// empty; the round trip must bring back each of them exactly.
TEST(Termhistorie, KreislaufMitLeeremEintrag) {
  const fs::path datei = temp_datei("terme-test.pti");
  const term_listen listen = {term_liste{"x^2", "", "sin(x)"}, term_liste{}, term_liste{"1+1"},
                              term_liste{""}};
  ASSERT_TRUE(terme_speichern(datei.string(), listen));
  term_listen zurueck;
  ASSERT_TRUE(terme_laden(datei.string(), zurueck));
  EXPECT_EQ(zurueck, listen);
  // The lists are not cleared first: a second read appends.
  ASSERT_TRUE(terme_laden(datei.string(), zurueck));
  // After the second read the first list holds its three entries twice: 3 + 3 = 6.
  EXPECT_EQ(zurueck[0].size(), 6u);
  fs::remove(datei);
}

TEST(Termhistorie, LeereListenFuenfZeilen) {
  // With no lists the text is the version header and the four section headers, each ended by CRLF,
  // which makes five lines.
  EXPECT_EQ(terme_als_text({}), "ZIRKO_V1.2\r\n[term_1]\r\n[term_2]\r\n[term_3]\r\n[term_4]\r\n");
}

TEST(Termhistorie, Lesen) {
  term_listen l;
  // The input mixes LF and CRLF endings and has an older version header, a line before any section
  // header, an empty line and a 250-character line.
  ASSERT_TRUE(terme_aus_text("ZIRKO_V1.1\nvorher\n[term_2]\n[TERM_1]\n\n" +
                                 std::string(250, 'a') + "\r\n[term_4] \n[term_4]\nletzte",
                             l));
  EXPECT_TRUE(l[0].empty()) << "lines before the first header are dropped";
  ASSERT_EQ(l[1].size(), 4u);
  EXPECT_EQ(l[1][0], "[TERM_1]") << "only the exact header switches";
  EXPECT_EQ(l[1][1], "");
  // The 250-character line is read back as 200 characters.
  EXPECT_EQ(l[1][2], std::string(200, 'a'));
  // "[term_4] " with a trailing space is no header, so it stays an entry of list 2; only the exact
  // "[term_4]" on the next line switches to list 4.
  EXPECT_EQ(l[1][3], "[term_4] ");
  // The last line has no line ending and is still taken.
  EXPECT_EQ(l[3], term_liste{"letzte"});

  term_listen m;
  EXPECT_TRUE(terme_aus_text("\r\n[term_1]\r\nx\r\n", m)) << "an empty first line is read too";
  EXPECT_EQ(m[0], term_liste{"x"});
}

TEST(Termhistorie, FehlerLassenDieListen) {
  term_listen l = {term_liste{"alt"}, {}, {}, {}};
  // A missing file makes loading fail and leaves the lists untouched.
  EXPECT_FALSE(terme_laden("/gibt/es/nicht.pti", l));
  EXPECT_EQ(l[0], term_liste{"alt"});

  const fs::path gross = temp_datei("terme-gross.pti");
  {
    std::ofstream aus(gross, std::ios::binary);
    aus << "ZIRKO_V1.2\r\n[term_1]\r\n";
    const std::string zeile(1023, 'x');
    // This writes terme_hoechstgroesse / 1024 + 1 lines of 1024 bytes each (1023 plus '\n'), so
    // with the headers the file is larger than terme_hoechstgroesse.
    for (std::uint64_t n = 0; n <= terme_hoechstgroesse / 1024; ++n) aus << zeile << '\n';
  }
  EXPECT_FALSE(terme_laden(gross.string(), l));
  EXPECT_EQ(l[0], term_liste{"alt"}) << "nothing appended from a refused file";
  fs::remove(gross);

  const fs::path datei = temp_datei("terme-alt.pti");
  std::ofstream(datei, std::ios::binary) << "vorher";
  // This injects a failure into the rename step, so saving must report failure and the file must
  // still hold "vorher".
  datei_fehler_einspielen(datei_fehler::umbenennen);
  EXPECT_FALSE(terme_speichern(datei.string(), l));
  std::ifstream ein(datei, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(ein), {}), "vorher");
  fs::remove(datei);
}

TEST(Termhistorie, ProgrammlistenUeberDieDatei) {
  const fs::path datei = temp_datei("terme-programm.pti");
  // The overloads without a list argument save and load the program-wide lists held in
  // term_historien().
  term_historien() = {term_liste{"a"}, term_liste{"b"}, {}, {}};
  ASSERT_TRUE(terme_speichern(datei.string()));
  term_historien() = {};
  ASSERT_TRUE(terme_laden(datei.string()));
  EXPECT_EQ(term_historien()[1], term_liste{"b"});
  // The program lists are reset so that later tests start empty.
  term_historien() = {};
  fs::remove(datei);
}

}  // namespace
}  // namespace zirko
