// The calculator's save at a termination signal (its close handler) never writes before
// the first show has read the files: the defaults would replace what the user had.
#include "calculator/programm.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "calculator/kalkulixo_zustand.h"
#include "common/kern/hinweis.h"
#include "platform/gui/bildschirm.h"
#include "platform/kern/klang.h"
#include "platform/kern/ordner.h"

namespace fs = std::filesystem;

namespace {

TEST(BeendenSignaleKalkulixo, TheSaveBeforeTheFirstShowWritesNothing) {
  std::string muster = (fs::temp_directory_path() / "kalkulixo-signal-XXXXXX").string();
  ASSERT_NE(mkdtemp(muster.data()), nullptr);
  const fs::path wurzel = muster;
  ordner_wurzeln_setzen((wurzel / "Dokumente").string(), (wurzel / "cache").string());
  bildschirm_groesse_setzen(QSize(1024, 768));
  klang::aufnahme ton;
  klang::senke_setzen(&ton);
  hinweis_aufnahme hinweise;
  kalkulixo::zustand() = kalkulixo::programmzustand{};
  const fs::path daten = wurzel / "Dokumente" / "Zanvo";
  {
    kalkulixo::programm p({});
    p.bei_ende = [] {};
    p.form1->schliessen();
    EXPECT_FALSE(fs::exists(daten / "kalkulixo.ini"));
    EXPECT_FALSE(fs::exists(daten / "kalkulixo.pti"));
    // Once shown (and so read), the save writes what changed: a new history entry.
    p.form1->show();
    kalkulixo::term_in_liste("1+1", kalkulixo::zustand().listen[0]);
    p.form1->schliessen();
    EXPECT_FALSE(fs::exists(daten / "kalkulixo.ini"));
    EXPECT_TRUE(fs::exists(daten / "kalkulixo.pti"));
  }
  klang::senke_setzen(nullptr);
  bildschirm_groesse_setzen(std::nullopt);
  ordner_wurzeln_setzen("", "");
  kalkulixo::zustand() = kalkulixo::programmzustand{};
  std::error_code ec;
  fs::remove_all(wurzel, ec);
}

}  // namespace
