#include "platform/kern/parameter.h"

#include <gtest/gtest.h>

namespace {

struct Fall {
  std::vector<std::string> args;
  bool ini_modus;
  std::string ini_ordner;
  bool laut_gegeben;
  std::string laut;
  std::vector<std::string> dateien;
};

TEST(Parameter, PrefixesAnyCaseEverythingElseAFileAsTyped) {
  const Fall faelle[] = {
      {{"/ini=x"}, true, "x", false, "", {}},
      {{"/INI=/home/a/daten/"}, true, "/home/a/daten", false, "", {}},  // one separator off
      {{"/Ini=c:\\daten\\"}, true, "c:\\daten", false, "", {}},
      {{"/Laut=7"}, false, "", true, "7", {}},
      // only a prefix counts: a file whose name holds "/INI=" stays a file
      {{"a/INI=b.psd"}, false, "", false, "", {"a/INI=b.psd"}},
      {{"Szene.PSD"}, false, "", false, "", {"Szene.PSD"}},  // never upper-cased
      {{"/INI"}, false, "", false, "", {"/INI"}},            // no "=": a file name
      // "/INI=" naming nothing would put the files into the root folder: ignored
      {{"/INI="}, false, "", false, "", {}},
      {{"/INI=a", "eins.psd", "/ini=b", "zwei.psd"}, true, "b", false, "", {"eins.psd", "zwei.psd"}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.args.front());
    const programm_parameter p = parameter_lesen(f.args);
    EXPECT_EQ(p.ini_ordner_modus, f.ini_modus);
    EXPECT_EQ(p.ini_ordner, f.ini_ordner);
    EXPECT_EQ(p.laut_gegeben, f.laut_gegeben);
    EXPECT_EQ(p.laut, f.laut);
    EXPECT_EQ(p.dateien, f.dateien);
  }
}

}  // namespace
