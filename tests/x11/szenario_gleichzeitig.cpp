// Windows of one program that end at the same moment, as at a logout: the desktop sends
// SIGTERM to every window in one go, and each window saves while the others do. Every
// window's work must be found afterwards: zirko's constructions each in a file of their
// own (one as "zirko.psi", the others beside it), kalkulixo's new terms all in the term
// history. The saves meet by chance, so each case runs several times, each time in a
// fresh home folder.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>

#include <fstream>
#include <memory>

#include "kalkulixo_fenster.h"
#include "konstruktion_marken.h"
#include "zirko_hauptfenster.h"

namespace {

using namespace x11_szenario;
namespace fs = std::filesystem;

constexpr int wiederholungen = 20;

class gleichzeitig : public szenario_test, public ::testing::WithParamInterface<int> {};

// Every fourth time three windows, else two; the first with 3 points, the next with 5, 7.
TEST_P(gleichzeitig, zirko_fenster_enden_mit_einem_signal) {
  bildschirm& b = schirm();
  heimordner heim;
  const int anzahl = GetParam() % 4 == 3 ? 3 : 2;
  const auto marke = [](int i) { return 100 + 10 * i; };
  const auto punkte = [](int i) { return 3 + 2 * i; };
  std::vector<std::unique_ptr<programm>> fenster;
  for (int i = 0; i < anzahl; ++i) {
    const fs::path szene = heim.pfad() / ("fenster" + std::to_string(i) + ".psd");
    std::ofstream(szene, std::ios::binary) << punkt_szene(marke(i), punkte(i));
    fenster.push_back(
        std::make_unique<programm>(b, "zirko", heim, std::vector<std::string>{szene.string()}));
    zirko_hauptfenster(b, *fenster.back());
  }
  for (const auto& p : fenster) ASSERT_EQ(::kill(p->pid(), SIGTERM), 0);
  for (const auto& p : fenster) {
    const programm_ende ende = p->warte_auf_ende();
    EXPECT_TRUE(ende.sauber()) << "zirko hat sich " << ende.text() << "\n" << p->ausgabe();
  }
  for (int i = 0; i < anzahl; ++i) {
    std::string gefunden;
    for (const fs::path& d : konstruktionsdateien(heim.pfad()))
      gefunden += "\n  " + d.string() + ": " + std::to_string(punkte_mit_marke(datei_lesen(d), marke(i))) + " Punkte";
    EXPECT_EQ(dateien_mit_konstruktion(heim.pfad() / "Documents", marke(i), punkte(i)).size(), 1u)
        << "die Konstruktion von Fenster " << i + 1 << " (" << punkte(i) << " Punkte bei x = "
        << marke(i) << ") liegt nicht in genau einer Datei;" << gefunden;
  }
}

// Each window computes a term of its own in row 1; both terms are in the history after.
TEST_P(gleichzeitig, kalkulixo_fenster_enden_mit_einem_signal) {
  bildschirm& b = schirm();
  heimordner heim;
  const int anzahl = GetParam() % 4 == 3 ? 3 : 2;
  const auto term = [&](int i) { return std::to_string(1000 + GetParam()) + "+" + std::to_string(i + 1); };
  std::vector<std::unique_ptr<programm>> fenster;
  for (int i = 0; i < anzahl; ++i) {
    fenster.push_back(std::make_unique<programm>(b, "kalkulixo", heim));
    kalkulixo_rechnen(b, kalkulixo_starten(b, *fenster.back()), term(i));
  }
  for (const auto& p : fenster) ASSERT_EQ(::kill(p->pid(), SIGTERM), 0);
  for (const auto& p : fenster) {
    const programm_ende ende = p->warte_auf_ende();
    EXPECT_TRUE(ende.sauber()) << "kalkulixo hat sich " << ende.text() << "\n" << p->ausgabe();
  }
  const std::string history = datei_lesen(heim.daten_ordner() / "kalkulixo.pti");
  for (int i = 0; i < anzahl; ++i)
    EXPECT_NE(history.find("\n" + term(i) + "\r\n"), std::string::npos)
        << "der Term von Fenster " << i + 1 << " (" << term(i) << ") fehlt in\n" << history;
}

INSTANTIATE_TEST_SUITE_P(mal, gleichzeitig, ::testing::Range(0, wiederholungen));

class gesperrt : public szenario_test {};

// Another run hangs in its save and holds the data folder's lock: SIGTERM still ends
// kalkulixo, after its wait for the lock, and the new term is not written over the history
// but beside it, where the notice on standard error says.
TEST_F(gesperrt, kalkulixo_endet_und_legt_den_term_daneben) {
  bildschirm& b = schirm();
  heimordner heim;
  fs::create_directories(heim.daten_ordner());
  const std::string alt = "KALKULIXO_XL\r\n[term_1]\r\nalt\r\n[term_2]\r\n[term_3]\r\n[term_4]\r\n";
  std::ofstream(heim.daten_ordner() / "kalkulixo.pti", std::ios::binary) << alt;
  const int sperre =
      ::open((heim.daten_ordner() / ".zanvo-sperre").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(sperre, 0);
  ASSERT_EQ(::flock(sperre, LOCK_EX), 0);

  programm kalkulixo(b, "kalkulixo", heim);
  kalkulixo_rechnen(b, kalkulixo_starten(b, kalkulixo), "815+1");
  ASSERT_EQ(::kill(kalkulixo.pid(), SIGTERM), 0);
  const programm_ende ende = kalkulixo.warte_auf_ende();
  ::close(sperre);
  EXPECT_TRUE(ende.sauber()) << "kalkulixo hat sich " << ende.text() << "\n" << kalkulixo.ausgabe();
  EXPECT_EQ(datei_lesen(heim.daten_ordner() / "kalkulixo.pti"), alt);
  std::vector<fs::path> daneben;
  for (const auto& e : fs::directory_iterator(heim.daten_ordner()))
    if (e.path().filename().string().rfind("kalkulixo-", 0) == 0) daneben.push_back(e.path());
  ASSERT_EQ(daneben.size(), 1u);
  EXPECT_NE(datei_lesen(daneben[0]).find("\r\n815+1\r\n"), std::string::npos);
  EXPECT_NE(kalkulixo.ausgabe().find("kalkulixo.pti war gesperrt, diese Daten liegen jetzt hier: " +
                                     daneben[0].string()),
            std::string::npos)
      << kalkulixo.ausgabe();
}

}  // namespace
