// A session's ends where one window did nothing, and ends that meet another run's held
// save lock: an idle window leaves no file of its own and never covers the work of a
// window that ends after or before it; an end writes all its files after one wait for
// the lock at most (the programs say on standard error each time they gave up waiting).
#include <X11/keysym.h>
#include <signal.h>

#include <fstream>

#include "kalkulixo_fenster.h"
#include "konstruktion_marken.h"
#include "fremde_sperre.h"
#include "trainer_fenster.h"
#include "zirko_hauptfenster.h"

namespace {

using namespace x11_szenario;
namespace fs = std::filesystem;

// What a program writes to standard error each time its wait for a held lock runs out.
constexpr const char* aufgegeben = "Speichersperre nach ";

int vorkommen(const std::string& text, const std::string& teil) {
  int n = 0;
  for (std::size_t i = text.find(teil); i != std::string::npos; i = text.find(teil, i + 1)) ++n;
  return n;
}

void mit_signal_beenden(programm& p, const std::string& name) {
  ASSERT_EQ(::kill(p.pid(), SIGTERM), 0);
  const programm_ende ende = p.warte_auf_ende();
  EXPECT_TRUE(ende.sauber()) << name << " hat sich " << ende.text() << "\n" << p.ausgabe();
}

// Which of two windows ends first.
class leeres_fenster : public szenario_test, public ::testing::WithParamInterface<bool> {};

// A new user's data folder without "zirko.psi": A opens a construction of its own, B does
// nothing. Whichever ends first, "zirko.psi" is A's construction, nothing lies beside it
// and neither window tells of another window's construction.
TEST_P(leeres_fenster, zirko_ohne_arbeit_hinterlaesst_nichts) {
  const bool leeres_zuerst = GetParam();
  bildschirm& b = schirm();
  heimordner heim;
  const fs::path szene = heim.pfad() / "szene.psd";
  std::ofstream(szene, std::ios::binary) << punkt_szene(240, 3);
  programm a(b, "zirko", heim, {szene.string()});
  zirko_hauptfenster(b, a);
  programm leer(b, "zirko", heim);
  zirko_hauptfenster(b, leer);

  if (leeres_zuerst) {
    mit_signal_beenden(leer, "das leere zirko");
    EXPECT_FALSE(fs::exists(heim.daten_ordner() / "zirko.psi"));
    mit_signal_beenden(a, "zirko mit Arbeit");
  } else {
    mit_signal_beenden(a, "zirko mit Arbeit");
    mit_signal_beenden(leer, "das leere zirko");
  }
  const std::vector<fs::path> dateien = konstruktionsdateien(heim.pfad() / "Documents");
  ASSERT_EQ(dateien.size(), 1u) << dateien.back();
  EXPECT_EQ(dateien[0], heim.daten_ordner() / "zirko.psi");
  EXPECT_EQ(punkte_mit_marke(datei_lesen(dateien[0]), 240), 3);
  for (programm* p : {&a, &leer})
    EXPECT_EQ(p->ausgabe().find("Konstruktion"), std::string::npos) << p->ausgabe();
}

// kalkulixo: A computes a term, B does nothing. The settings hold A's term whichever ends
// last: an idle window's settings are no change.
TEST_P(leeres_fenster, kalkulixo_ohne_arbeit_schreibt_nichts_ueber_die_arbeit) {
  const bool leeres_zuerst = GetParam();
  bildschirm& b = schirm();
  heimordner heim;
  programm a(b, "kalkulixo", heim);
  kalkulixo_rechnen(b, kalkulixo_starten(b, a), "4711+1");
  programm leer(b, "kalkulixo", heim);
  kalkulixo_starten(b, leer);
  if (leeres_zuerst) {
    mit_signal_beenden(leer, "das leere kalkulixo");
    EXPECT_FALSE(fs::exists(heim.daten_ordner() / "kalkulixo.ini"));
    EXPECT_FALSE(fs::exists(heim.daten_ordner() / "kalkulixo.pti"));
    mit_signal_beenden(a, "kalkulixo mit Arbeit");
  } else {
    mit_signal_beenden(a, "kalkulixo mit Arbeit");
    mit_signal_beenden(leer, "das leere kalkulixo");
  }
  const std::vector<std::string> ini = datei_zeilen(heim.daten_ordner() / "kalkulixo.ini");
  ASSERT_FALSE(ini.empty());
  EXPECT_EQ(ini[0], "4711+1");
  EXPECT_NE(datei_lesen(heim.daten_ordner() / "kalkulixo.pti").find("\r\n4711+1\r\n"),
            std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(reihenfolge, leeres_fenster, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "leeres_zuerst" : "leeres_zuletzt"; });

// The trainers with another run holding the data folder's lock: a trainer whose settings
// changed ends after one wait for it (best list and settings share it); the next one,
// which reads them and changes nothing, does not wait at all and leaves them as they are.
struct trainer_fall {
  const char* programm;
  const char* titel;
  QSize groesse;
  QPoint training;
};

class trainer_sperre : public szenario_test, public ::testing::WithParamInterface<trainer_fall> {};

TEST_P(trainer_sperre, eine_wartezeit_beim_ende) {
  const trainer_fall& t = GetParam();
  bildschirm& b = schirm();
  heimordner heim;
  fs::create_directories(heim.daten_ordner());
  const fs::path ini = heim.daten_ordner() / (std::string(t.programm) + ".ini");
  std::string vorher;
  for (const bool geaendert : {true, false}) {
    SCOPED_TRACE(geaendert ? "Einstellung geaendert" : "nichts geaendert");
    programm p(b, t.programm, heim);
    const fenster_info f = trainer_fenster(b, p, t.titel, t.groesse).first;
    if (geaendert) {
      // Ctrl+T switches the training mode: a setting to write.
      const QRect knopf(t.training - QPoint(50, 10), QSize(100, 20));
      const QImage vorher = b.bild(f);
      b.taste(XK_t, {XK_Control_L});
      b.warte_bis_bild_anders(f, knopf, vorher.copy(knopf));
    }
    const fremde_sperre anderer(heim.daten_ordner().string());
    ASSERT_TRUE(anderer.gehalten());
    mit_signal_beenden(p, t.programm);
    EXPECT_EQ(vorkommen(p.ausgabe(), aufgegeben), geaendert ? 1 : 0) << p.ausgabe();
    if (geaendert)
      vorher = datei_lesen(ini);
    else
      EXPECT_EQ(datei_lesen(ini), vorher);
    EXPECT_NE(vorher.find("EIN"), std::string::npos) << vorher;
  }
}

INSTANTIATE_TEST_SUITE_P(
    beide, trainer_sperre,
    ::testing::Values(trainer_fall{"kfx", "Quizzano", {400, 400}, kfx_ort::training},
                      trainer_fall{"kfxminis", "QUIZZANO FOR KIDS", {600, 600}, minis_ort::training}),
    [](const auto& info) { return std::string(info.param.programm); });

class heimkehr : public szenario_test {};

// A history saved beside for want of the lock: the next normal start takes its terms into
// their rows' lists and the file, and the file beside is gone.
TEST_F(heimkehr, kalkulixo_holt_die_daneben_gelegte_history_heim) {
  bildschirm& b = schirm();
  heimordner heim;
  fs::create_directories(heim.daten_ordner());
  {
    const fremde_sperre anderer(heim.daten_ordner().string());
    ASSERT_TRUE(anderer.gehalten());
    programm kalkulixo(b, "kalkulixo", heim);
    kalkulixo_rechnen(b, kalkulixo_starten(b, kalkulixo), "815+1");
    mit_signal_beenden(kalkulixo, "kalkulixo");
    EXPECT_NE(kalkulixo.ausgabe().find("Der n\u00e4chste Start nimmt sie in die Datei auf."),
              std::string::npos)
        << kalkulixo.ausgabe();
  }
  const auto daneben = [&] {
    std::vector<fs::path> d;
    for (const auto& e : fs::directory_iterator(heim.daten_ordner()))
      if (e.path().filename().string().rfind("kalkulixo-", 0) == 0) d.push_back(e.path());
    return d;
  };
  ASSERT_EQ(daneben().size(), 1u);
  programm wieder(b, "kalkulixo", heim);
  kalkulixo_starten(b, wieder);
  EXPECT_TRUE(daneben().empty());
  EXPECT_NE(datei_lesen(heim.daten_ordner() / "kalkulixo.pti").find("[term_1]\r\n815+1\r\n"),
            std::string::npos);
  mit_signal_beenden(wieder, "kalkulixo");
}

// One "/INI" folder under two spellings, its path and the user's own link to it, while the
// folder is missing: each spelling's window falls back to a subfolder of its own. Once the
// folder is there, a start by its path brings its copy home; a start by the link then finds
// that newer file, and changing nothing, still takes its own fallback copy's terms into the
// file at once: nothing of that session stays where no start reads it.
TEST_F(heimkehr, kalkulixo_holt_die_ausweichkopie_der_anderen_schreibweise_heim) {
  bildschirm& b = schirm();
  heimordner heim;
  const fs::path ordner = heim.pfad() / "klasse";
  const fs::path verweis = heim.pfad() / "verweis";
  fs::create_directory_symlink(ordner, verweis);
  for (const auto& [ini, term] : {std::pair{ordner, std::string("815+1")},
                                  std::pair{verweis, std::string("816+2")}}) {
    programm kalkulixo(b, "kalkulixo", heim, {"/INI=" + ini.string()});
    kalkulixo_rechnen(b, kalkulixo_starten(b, kalkulixo), term);
    mit_signal_beenden(kalkulixo, "kalkulixo");
  }
  fs::create_directory(ordner);
  for (const fs::path& ini : {ordner, verweis}) {
    programm wieder(b, "kalkulixo", heim, {"/INI=" + ini.string()});
    kalkulixo_starten(b, wieder);
    mit_signal_beenden(wieder, "kalkulixo");
  }
  const std::string history = datei_lesen(ordner / "kalkulixo.pti");
  for (const char* term : {"815+1", "816+2"})
    EXPECT_NE(history.find(std::string("\r\n") + term + "\r\n"), std::string::npos)
        << term << " fehlt in:\n" << history;
  for (const auto& e : fs::recursive_directory_iterator(heim.pfad()))
    EXPECT_FALSE(e.path().filename() == "kalkulixo.pti" && e.path() != ordner / "kalkulixo.pti")
        << e.path();
}

}  // namespace
