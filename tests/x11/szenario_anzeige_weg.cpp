// The display going away (an X server stopped at a logout or crashed, a forwarded
// connection dropped) while the programs hold work: each runs its end step, writes its
// files and ends with status 0, as at a logout.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kalkulixo_fenster.h"
#include "konstruktion_marken.h"
#include "trainer_fenster.h"
#include "zirko_hauptfenster.h"

namespace {

using namespace x11_szenario;
namespace fs = std::filesystem;

// Only ends a wait that would never end: the programs end as soon as their files are
// written.
constexpr dauer ende_frist{30000};

struct laufendes_programm {
  const char* name;
  std::unique_ptr<heimordner> heim;
  std::unique_ptr<programm> p;
  // True when the program's work lies in its data folder.
  std::function<bool(const fs::path&)> arbeit_gesichert;
};

// A trainer's settings changed: the kind "+" pressed in its settings window (the home is
// fresh, so a settings file comes only from the end step).
void plus_druecken(bildschirm& b, const fenster_info& einstellungen, QPoint plus,
                   QPoint flaeche, const QColor& unten) {
  b.klicken(einstellungen, plus);
  b.warte_bis("\"+\" ist gedr\u00fcckt", [&] { return b.pixel(einstellungen, flaeche) == unten; });
}

// One X server of its own, killed while zirko holds a construction, kalkulixo a computed
// term, kfx and kfxminis changed settings.
TEST(anzeige_weg, x_server_getoetet_alle_sichern) {
  bildschirm b;
  std::vector<laufendes_programm> laufend;

  {
    laufendes_programm z{"zirko", std::make_unique<heimordner>(), nullptr, {}};
    const fs::path szene = z.heim->pfad() / "drei.psd";
    std::ofstream(szene, std::ios::binary) << punkt_szene(300, 3);
    z.p = std::make_unique<programm>(b, "zirko", *z.heim, std::vector<std::string>{szene.string()});
    zirko_hauptfenster(b, *z.p);
    z.arbeit_gesichert = [](const fs::path& daten) {
      return punkte_mit_marke(datei_lesen(daten / "zirko.psi"), 300) == 3;
    };
    laufend.push_back(std::move(z));
  }
  {
    // Its data folder takes no file: the notice of the fallback folder goes to standard
    // error.
    laufendes_programm k{"kalkulixo", std::make_unique<heimordner>(), nullptr, {}};
    fs::remove_all(k.heim->pfad() / "Documents");
    std::ofstream(k.heim->pfad() / "Documents") << "kein Ordner";
    k.p = std::make_unique<programm>(b, "kalkulixo", *k.heim);
    const fenster_info f = kalkulixo_starten(b, *k.p);
    kalkulixo_rechnen(b, f, "4711+1");
    const fs::path cache = k.heim->pfad() / "cache";
    k.arbeit_gesichert = [cache, &p = *k.p](const fs::path&) {
      bool gefunden = false;
      for (const auto& e : fs::recursive_directory_iterator(cache))
        if (e.path().filename() == "kalkulixo.pti")
          gefunden |= datei_lesen(e.path()).find("\n4711+1\r\n") != std::string::npos;
      return gefunden && p.ausgabe().find("Datenverzeichnis") != std::string::npos;
    };
    laufend.push_back(std::move(k));
  }
  {
    laufendes_programm t{"kfx", std::make_unique<heimordner>(), nullptr, {}};
    t.p = std::make_unique<programm>(b, "kfx", *t.heim);
    const auto [haupt, einstellungen] = trainer_fenster(b, *t.p, "Quizzano", {470, 500});
    plus_druecken(b, einstellungen, kfx_einstellungen_ort::plus,
                  kfx_einstellungen_ort::plus_flaeche, kfx_einstellungen_ort::knopf_unten);
    t.arbeit_gesichert = [](const fs::path& daten) {
      // A fresh kfx.ini has every kind off ("AUS"); "+" is on now.
      // The best list, without a new entry, is no work: it is not written.
      return datei_lesen(daten / "kfx.ini").find("EIN") != std::string::npos;
    };
    laufend.push_back(std::move(t));
  }
  {
    laufendes_programm t{"kfxminis", std::make_unique<heimordner>(), nullptr, {}};
    t.p = std::make_unique<programm>(b, "kfxminis", *t.heim);
    const auto [haupt, einstellungen] = trainer_fenster(b, *t.p, "QUIZZANO FOR KIDS", {600, 600});
    plus_druecken(b, einstellungen, {39, 59}, {14, 36}, QColor(149, 149, 149));
    t.arbeit_gesichert = [](const fs::path& daten) {
      return fs::exists(daten / "kfxminis.ini");
    };
    laufend.push_back(std::move(t));
  }

  b.server_beenden();

  for (laufendes_programm& l : laufend) {
    SCOPED_TRACE(l.name);
    const programm_ende ende = l.p->warte_auf_ende(ende_frist);
    EXPECT_TRUE(ende.sauber()) << l.name << " hat sich " << ende.text() << "\n"
                               << l.p->ausgabe();
    EXPECT_NE(l.p->ausgabe().find("Die Verbindung zur Anzeige ist abgebrochen"),
              std::string::npos)
        << l.p->ausgabe();
    EXPECT_TRUE(l.arbeit_gesichert(l.heim->daten_ordner()))
        << "die Arbeit fehlt in " << l.heim->daten_ordner() << "\n"
        << l.p->ausgabe();
  }
}

// --- Wayland ---------------------------------------------------------------------------

// The compositor: a child process with its output in a file, killed at the end when it
// still runs.
class compositor {
 public:
  // Its socket lies in `laufzeit`, its XDG_RUNTIME_DIR.
  compositor(const std::vector<std::string>& argumente, const fs::path& laufzeit,
             const fs::path& log) {
    std::vector<char*> argv;
    for (const std::string& a : argumente) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const std::string eigene = "XDG_RUNTIME_DIR=" + laufzeit.string();
    std::vector<char*> envp;
    for (char** e = environ; *e; ++e)
      if (std::string(*e).rfind("XDG_RUNTIME_DIR=", 0) != 0) envp.push_back(*e);
    envp.push_back(const_cast<char*>(eigene.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addopen(&aktionen, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&aktionen, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                     0600);
    posix_spawn_file_actions_adddup2(&aktionen, 1, 2);
    if (posix_spawnp(&pid_, argv[0], &aktionen, nullptr, argv.data(), envp.data()) != 0)
      pid_ = 0;
    posix_spawn_file_actions_destroy(&aktionen);
  }
  ~compositor() {
    if (pid_ > 0 && ::kill(pid_, SIGKILL) == 0) ::waitpid(pid_, nullptr, 0);
  }
  compositor(const compositor&) = delete;
  compositor& operator=(const compositor&) = delete;
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = 0;
};

// A Wayland compositor of its own (weston without a screen), killed while the trainers run
// with it: the report comes from the Wayland plugin's own thread, and each trainer still
// runs its end step (the home is fresh, so its files come from that step) and ends with
// status 0. (The suite's X server only lends its screen to the harness.)
class anzeige_weg_wayland : public szenario_test {};

TEST_F(anzeige_weg_wayland, compositor_getoetet_trainer_sichern) {
  bildschirm& b = schirm();
  heimordner lauf;
  const fs::path socket = lauf.pfad() / "laufzeit" / "wayland-zanvo";
  const fs::path weston_log = lauf.pfad() / "weston.log";
  compositor weston({"weston", "--backend=headless-backend.so",
                     "--socket=" + socket.filename().string(), "--idle-time=0"},
                    socket.parent_path(), weston_log);
  ASSERT_GT(weston.pid(), 0) << "weston fehlt (scripts/deps.sh installiert es)";
  b.warte_bis("weston nimmt Verbindungen an", [&] { return fs::exists(socket); });

  struct trainer {
    const char* name;
    const char* titel;
    std::vector<const char*> dateien;
    std::unique_ptr<heimordner> heim;
    std::unique_ptr<programm> p;
  };
  std::vector<trainer> trainer_liste;
  // These windows do nothing: a trainer that changed nothing writes no file, so the end's
  // status is what counts here.
  trainer_liste.push_back({"kfx", "Quizzano", {}, std::make_unique<heimordner>(), nullptr});
  trainer_liste.push_back(
      {"kfxminis", "QUIZZANO FOR KIDS", {}, std::make_unique<heimordner>(), nullptr});
  for (trainer& t : trainer_liste) {
    t.p = std::make_unique<programm>(
        b, t.name, *t.heim, std::vector<std::string>{},
        std::vector<std::pair<std::string, std::string>>{
            {"QT_QPA_PLATFORM", "wayland"},
            {"WAYLAND_DISPLAY", socket.string()},
            // The protocol the program speaks, in its output: its window's first picture
            // shows that the window is up.
            {"WAYLAND_DEBUG", "client"}});
    const std::string titel = std::string("set_title(\"") + t.titel + "\")";
    b.warte_bis(std::string(t.name) + " zeigt sein Fenster", [&] {
      const std::string a = t.p->ausgabe();
      const std::size_t titel_da = a.find(titel);
      return titel_da != std::string::npos && a.find(".commit()", titel_da) != std::string::npos;
    });
  }

  ASSERT_EQ(::kill(weston.pid(), SIGKILL), 0);
  for (trainer& t : trainer_liste) {
    SCOPED_TRACE(t.name);
    const programm_ende ende = t.p->warte_auf_ende(ende_frist);
    EXPECT_TRUE(ende.sauber()) << t.name << " hat sich " << ende.text();
    for (const char* d : t.dateien)
      EXPECT_TRUE(fs::exists(t.heim->daten_ordner() / d)) << d << " was not written";
  }
}

}  // namespace
