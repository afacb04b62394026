#include "platform/ordner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// Documents and cache roots inside a fresh folder of the test's own.
class Ordner : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string muster = (fs::temp_directory_path() / "zanvo-ordner-XXXXXX").string();
    ASSERT_NE(mkdtemp(muster.data()), nullptr);
    wurzel = muster;
    dokumente = wurzel + "/Dokumente";
    cache = wurzel + "/cache";
    ordner_wurzeln_setzen(dokumente, cache);
  }
  void TearDown() override {
    ordner_wurzeln_setzen("", "");
    std::error_code ec;
    fs::remove_all(wurzel, ec);
  }
  std::string wurzel, dokumente, cache;
};

mode_t modus(const std::string& pfad) {
  struct stat st {};
  stat(pfad.c_str(), &st);
  return st.st_mode & 07777;
}

TEST_F(Ordner, TempFolderCreatedOncePrivately) {
  EXPECT_EQ(temp_ordner_pfad(100), cache + "/Zanvo/temp-d");
  EXPECT_EQ(temp_ordner_pfad(99), cache + "/Zanvo/temp-c");
  EXPECT_TRUE(temp_ordner_anlegen(100));
  EXPECT_FALSE(temp_ordner_anlegen(100));  // exists now
  EXPECT_TRUE(fs::is_directory(cache + "/Zanvo/temp-d"));
  EXPECT_EQ(modus(cache + "/Zanvo/temp-d"), 0700u);
  EXPECT_EQ(modus(cache + "/Zanvo"), 0700u);

  // A umask that takes the owner's bits must not leave an unusable folder.
  const mode_t alt = umask(0277);
  EXPECT_TRUE(temp_ordner_anlegen(99));
  umask(alt);
  EXPECT_EQ(modus(cache + "/Zanvo/temp-c"), 0700u);

  EXPECT_FALSE(temp_ordner_anlegen(101));
  EXPECT_EQ(temp_ordner_pfad(101), "");
}

TEST_F(Ordner, TempFolderFailsWhereTheCacheIsAFile) {
  std::ofstream(cache) << "x";
  EXPECT_FALSE(temp_ordner_anlegen(100));
}

TEST_F(Ordner, DataFolderIsDocumentsZanvoElseDocuments) {
  EXPECT_EQ(datenordner_bestimmen(), dokumente + "/Zanvo");  // parents created too
  EXPECT_TRUE(fs::is_directory(dokumente + "/Zanvo"));
  EXPECT_EQ(datenordner_bestimmen(), dokumente + "/Zanvo");  // and found again

  // The documents root is a file: the subfolder cannot be made.
  const std::string datei = wurzel + "/keinordner";
  std::ofstream(datei) << "x";
  ordner_wurzeln_setzen(datei, cache);
  EXPECT_EQ(datenordner_bestimmen(), datei);
  EXPECT_FALSE(ordner_anlegen(datei + "/Zanvo"));
  EXPECT_FALSE(ordner_anlegen(""));
}

TEST_F(Ordner, SpecialFolder) {
  std::string pfad = "vorher";
  EXPECT_TRUE(sonderordner_pfad(CSIDL_COMMON_DOCUMENTS, pfad));
  EXPECT_EQ(pfad, dokumente);
  pfad = "vorher";
  EXPECT_FALSE(sonderordner_pfad(0x7F, pfad));
  EXPECT_EQ(pfad, "vorher");
  EXPECT_EQ(standard_dokumentordner(), dokumente);
}

TEST_F(Ordner, CandidatesInOrderProgramFolderNeverWritten) {
  const std::string daten = dokumente + "/Zanvo";
  const std::vector<datenordner_kandidat> lesen = {{daten, 0},
                                                   {programm_ordner(), 0},
                                                   {cache + "/Zanvo/temp-d", 100},
                                                   {cache + "/Zanvo/temp-c", 99}};
  const std::vector<datenordner_kandidat> schreiben = {
      {daten, 0}, {cache + "/Zanvo/temp-d", 100}, {cache + "/Zanvo/temp-c", 99}};
  EXPECT_EQ(leseordner(""), lesen);
  EXPECT_EQ(schreibordner(""), schreiben);
  EXPECT_TRUE(fs::is_directory(daten));  // created on the way

  // A "/INI" folder is the only one, for reading and writing.
  const std::vector<datenordner_kandidat> nur_ini = {{"/srv/klasse7", 0}};
  EXPECT_EQ(leseordner("/srv/klasse7"), nur_ini);
  EXPECT_EQ(schreibordner("/srv/klasse7"), nur_ini);
}

TEST_F(Ordner, ProgramFolderHoldsTheExecutable) {
  EXPECT_TRUE(fs::exists(programm_ordner() + "/test_platform_ordner"));
}

}  // namespace
