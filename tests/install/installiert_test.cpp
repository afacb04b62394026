// The installed suite (`cmake --install` into a prefix of the build tree, made by the
// fixture test "install_praefix"): each program started from <prefix>/bin, from a working
// folder of its own, with a fresh home, on the private X server. Its desktop entry names
// it, its icon and its window class; it finds its help and sounds in <prefix>/share/zanvo
// and ends cleanly.
//
// The scenario harness starts the programs of build/bin only; `installiert` below starts
// one from the prefix, with no platform chosen in the environment, so that the program's
// own choice (X11 first) is what runs.
#include <X11/keysym.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/gui/klang_system.h"
#include "platform/kern/ordner.h"
#include "x11_szenario.h"

namespace {

using namespace x11_szenario;
namespace fs = std::filesystem;

const fs::path praefix = ZANVO_INSTALL_PRAEFIX;

// The keys of a desktop entry's main group.
std::map<std::string, std::string> desktop_eintrag(const fs::path& datei) {
  std::map<std::string, std::string> werte;
  for (const std::string& zeile : datei_zeilen(datei)) {
    const auto gleich = zeile.find('=');
    if (gleich != std::string::npos) werte[zeile.substr(0, gleich)] = zeile.substr(gleich + 1);
  }
  return werte;
}

// One installed program as a child process; killed when the test leaves it running.
class installiert {
 public:
  // `umgebung`: variables set on top (e.g. a scale factor of the display).
  installiert(bildschirm& b, const std::string& name, const heimordner& heim,
              const fs::path& arbeitsordner,
              const std::vector<std::pair<std::string, std::string>>& umgebung = {})
      : b_(b), name_(name), log_(heim.pfad() / (name + ".log")) {
    const fs::path binaer = praefix / "bin" / name;
    const fs::path h = heim.pfad();
    pid_ = ::fork();
    if (pid_ == 0) {
      const int log = ::open(log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      ::dup2(log, 1);
      ::dup2(log, 2);
      if (::chdir(arbeitsordner.c_str()) != 0) ::_exit(126);
      for (const char* weg : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XAUTHORITY",
                              "SESSION_MANAGER", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                              "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_FONT_DPI"})
        ::unsetenv(weg);
      ::setenv("DISPLAY", b.anzeige().c_str(), 1);
      ::setenv("HOME", h.c_str(), 1);
      ::setenv("XDG_CONFIG_HOME", (h / "config").c_str(), 1);
      ::setenv("XDG_DATA_HOME", (h / "data").c_str(), 1);
      ::setenv("XDG_CACHE_HOME", (h / "cache").c_str(), 1);
      ::setenv("XDG_RUNTIME_DIR", (h / "laufzeit").c_str(), 1);
      ::setenv("XDG_DOCUMENTS_DIR", (h / "Documents").c_str(), 1);
      for (const auto& [variable, wert] : umgebung) ::setenv(variable.c_str(), wert.c_str(), 1);
      ::execl(binaer.c_str(), binaer.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
  }
  ~installiert() {
    if (pid_ > 0 && !status_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  installiert(const installiert&) = delete;
  installiert& operator=(const installiert&) = delete;

  pid_t pid() const { return pid_; }
  std::string ausgabe() const { return datei_lesen(log_); }

  fenster_info warte_auf_fenster(suche s) {
    s.pid = pid_;
    b_.warte_bis(name_ + ": Fenster mit " + s.beschreibung(), [&] {
      if (beendet()) b_.fehlschlag(name_ + " endete vorzeitig. Ausgabe:\n" + ausgabe());
      return b_.fenster_suchen(s).has_value();
    });
    return *b_.fenster_suchen(s);
  }

  std::vector<unsigned long> fenster_ids() {
    std::vector<unsigned long> ids;
    for (const fenster_info& f : b_.fenster_liste())
      if (f.pid == pid_) ids.push_back(f.id);
    return ids;
  }

  // Closes `f` through the window manager, lets `rueckfrage` answer the exit question and
  // waits for the end; true for exit status 0.
  bool beenden(const fenster_info& f, const std::function<void()>& rueckfrage) {
    b_.schliessen_anfordern(f);
    if (rueckfrage) rueckfrage();
    b_.warte_bis(name_ + " endet", [&] { return beendet(); });
    return WIFEXITED(*status_) && WEXITSTATUS(*status_) == 0;
  }

 private:
  bool beendet() {
    if (status_) return true;
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) != pid_) return false;
    status_ = status;
    return true;
  }

  bildschirm& b_;
  std::string name_;
  fs::path log_;
  pid_t pid_ = -1;
  std::optional<int> status_;
};

// Dark pixels (text) in a part of a picture.
int dunkle_pixel(const QImage& bild, const QRect& bereich) {
  int n = 0;
  const QRect r = bereich & bild.rect();
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) n += qGray(bild.pixel(x, y)) < 100;
  return n;
}

enum class f1 { hilfe_fenster, startparameter, keine };

struct fall {
  const char* programm;
  suche hauptfenster;
  f1 taste_f1;
  const char* ende_frage;  // title of the exit question, none when it asks none
  std::vector<const char*> klaenge;
};

class installiert_szenario : public szenario_test {};

TEST_F(installiert_szenario, jedes_programm_startet_findet_hilfe_und_klaenge_und_endet_sauber) {
  ASSERT_TRUE(fs::is_directory(praefix / "bin")) << "kein installierter Baum in " << praefix;
  auto haupt = [](const char* titel_enthaelt, QSize mindestens) {
    suche s;
    s.titel_enthaelt = titel_enthaelt;
    s.mindestgroesse = mindestens;
    return s;
  };
  const std::vector<fall> faelle = {
      {"zirko", haupt("Zanvo Geometrie", {800, 600}), f1::hilfe_fenster,
       "Programmende Zanvo Geometrie", {"chord.wav"}},
      {"kalkulixo", haupt("Kalkulo II/XL2", {400, 200}), f1::hilfe_fenster, nullptr,
       {"chord.wav"}},
      {"kfx", haupt("Quizzano", {470, 500}), f1::keine, "Programmende Quizzano", {"chord.wav"}},
      {"kfxminis", haupt("QUIZZANO FOR KIDS", {600, 600}), f1::startparameter,
       "PROGRAMMENDE QUIZZANO FOR KIDS",
       {"chord.wav", "leiderfalsch01.wav", "leiderfalsch02.wav", "fanfare01.wav",
        "fanfare15.wav"}},
  };
  bildschirm& b = schirm();
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.programm);
    const std::string name = f.programm;

    // The menu entry starts this program and names its icon and window class.
    const auto eintrag =
        desktop_eintrag(praefix / "share/applications" / ("de.zanvo." + name + ".desktop"));
    ASSERT_FALSE(eintrag.empty()) << "kein Desktop-Eintrag";
    EXPECT_EQ(eintrag.at("Exec").substr(0, eintrag.at("Exec").find(' ')), name);
    for (const char* groesse : {"16x16", "48x48", "256x256"})
      EXPECT_TRUE(fs::is_regular_file(praefix / "share/icons/hicolor" / groesse / "apps" /
                                      (eintrag.at("Icon") + ".png")))
          << "kein Symbol " << groesse;

    // Sounds: the program's own lookup, from the installed executable's folder.
    const std::string programmordner = programm_ordner_fuer((praefix / "bin").string());
    EXPECT_EQ(programmordner, (praefix / "share/zanvo").string());
    for (const char* klang : f.klaenge)
      EXPECT_EQ(klang::klang_datei(programmordner, klang), programmordner + "/" + klang);

    heimordner heim;
    const fs::path arbeitsordner = heim.pfad() / "irgendwo";
    fs::create_directories(arbeitsordner);
    installiert p(b, name, heim, arbeitsordner);
    fenster_info fenster = p.warte_auf_fenster(f.hauptfenster);
    if (name == "zirko")  // the start screen shares the title; it goes before any input
      b.warte_bis("Startbild geschlossen", [&] { return p.fenster_ids().size() == 1; });
    b.warte_bis_aktiv(fenster);
    b.warte_bis_verarbeitet(fenster);
    fenster = b.aktualisiert(fenster);
    EXPECT_EQ(fenster.klasse, eintrag.at("StartupWMClass"))
        << "das Menü ordnet das Fenster nicht seinem Eintrag zu";

    if (f.taste_f1 == f1::hilfe_fenster) {
      const std::vector<unsigned long> vorher = p.fenster_ids();
      b.taste(XK_F1);
      suche s;
      s.titel = "Hilfe";
      const fenster_info hilfe = p.warte_auf_fenster(s);
      b.warte_bis_verarbeitet(hilfe);
      const QImage bild = b.warte_bis_ruhig(hilfe);
      EXPECT_EQ(p.fenster_ids().size(), vorher.size() + 1)
          << "neben der Hilfe ging ein weiteres Fenster auf (die Fehlermeldung?)";
      EXPECT_GT(dunkle_pixel(bild, QRect(4, 4, bild.width() - 30, bild.height() - 80)), 300)
          << "die Hilfe zeigt keinen Text: " << b.bild_speichern(bild, name + "_hilfe");
      b.schliessen_anfordern(hilfe);
      b.warte_bis_fenster_weg(hilfe);
    } else if (f.taste_f1 == f1::startparameter) {
      b.taste(XK_F1);
      suche s;
      s.titel = "benutzbare Startparameter";
      const fenster_info meldung = p.warte_auf_fenster(s);
      b.warte_bis_aktiv(meldung);
      b.taste(XK_Return);
      b.warte_bis_fenster_weg(meldung);
    }

    b.aktivieren(fenster);
    b.warte_bis_aktiv(fenster);
    const bool sauber = p.beenden(fenster, [&] {
      if (!f.ende_frage) return;
      suche s;
      s.titel = f.ende_frage;
      const fenster_info frage = p.warte_auf_fenster(s);
      b.warte_bis_aktiv(frage);
      if (name == "zirko")
        b.klicken(frage, {frage.client.width() / 2 - 41, 72});  // "Ja"
      else
        b.taste(XK_Return);
    });
    EXPECT_TRUE(sauber) << "Ausgabe:\n" << p.ausgabe();
    EXPECT_TRUE(fs::is_directory(heim.daten_ordner())) << "kein Datenordner angelegt";
    EXPECT_FALSE(fs::exists(praefix / "share/zanvo" / (name + ".ini")))
        << "in den Programmordner geschrieben";
  }
}

// On a small screen (1920 x 1080 at 200 %: 960 x 540 logical pixels) every window a
// program opens at its start lies on the screen whole, title bar included (so
// zirko's menu bar, at the top of its client area, too); at 100 % the trainers' main
// windows stand where they always stood.
TEST_F(installiert_szenario, jedes_fenster_liegt_auch_auf_kleinem_bildschirm_ganz_darauf) {
  // Where the main window stands at 100 %: the trainers' client areas 100 px right of the
  // centre. (zirko and kalkulixo centre by a size the frame or the width limit changes
  // afterwards; their places are the other scenarios' business.)
  enum class ort { egal, client_rechts_der_mitte };
  struct fall {
    const char* programm;
    const char* titel;
    // The main window's client area at least, in logical pixels: smaller than the main
    // window's, larger than zirko's start screen and the trainers' other window.
    QSize haupt;
    std::size_t fenster;  // top-level windows at the start, once zirko's start screen went
    int skalierung;
    ort haupt_ort;
  };
  const std::vector<fall> faelle = {
      {"zirko", "Zanvo Geometrie", {800, 500}, 1, 1, ort::egal},
      {"kfx", "Quizzano", {470, 390}, 2, 1, ort::client_rechts_der_mitte},
      {"kfxminis", "QUIZZANO FOR KIDS", {600, 500}, 2, 1, ort::client_rechts_der_mitte},
      {"kalkulixo", "Kalkulo II/XL2", {400, 200}, 1, 1, ort::egal},
      {"zirko", "Zanvo Geometrie", {800, 500}, 1, 2, ort::egal},
      {"kfx", "Quizzano", {470, 390}, 2, 2, ort::egal},
      {"kfxminis", "QUIZZANO FOR KIDS", {600, 500}, 2, 2, ort::egal},
      {"kalkulixo", "Kalkulo II/XL2", {400, 200}, 1, 2, ort::egal},
  };
  const QSize schirm_echt = schirm().groesse();
  auto mitte = [schirm_echt](const QRect& r) {
    return QPoint((schirm_echt.width() - r.width()) / 2, (schirm_echt.height() - r.height()) / 2);
  };
  bildschirm& b = schirm();
  const QRect ganz(QPoint(0, 0), schirm_echt);
  for (const fall& f : faelle) {
    const std::string name = f.programm;
    SCOPED_TRACE(name + " bei Skalierung " + std::to_string(f.skalierung));
    heimordner heim;
    const fs::path arbeitsordner = heim.pfad() / "irgendwo";
    fs::create_directories(arbeitsordner);
    installiert p(b, name, heim, arbeitsordner,
                  {{"QT_SCALE_FACTOR", std::to_string(f.skalierung)}});
    suche s;
    s.titel_enthaelt = f.titel;
    s.mindestgroesse = f.haupt * f.skalierung;
    fenster_info haupt = p.warte_auf_fenster(s);
    b.warte_bis(name + ": " + std::to_string(f.fenster) + " Fenster offen",
                [&] { return p.fenster_ids().size() == f.fenster; });
    b.warte_bis_verarbeitet(haupt);
    // The windows may still be moved once the window manager has framed them.
    std::string draussen;
    b.warte_bis(name + ": alle Fenster ganz auf dem Bildschirm", [&] {
      draussen.clear();
      for (const unsigned long id : p.fenster_ids()) {
        const std::optional<fenster_info> i = b.info(id);
        // The client area and the title bar above it (the frame's thin borders may reach
        // past a screen edge).
        const QRect pruefen =
            !i ? QRect()
               : QRect(QPoint(i->client.left(), i->rahmen.top()), i->client.bottomRight());
        if (i && !ganz.contains(pruefen))
          draussen += " »" + i->titel + "« " + std::to_string(i->rahmen.x()) + "," +
                      std::to_string(i->rahmen.y()) + " " + std::to_string(i->rahmen.width()) +
                      "x" + std::to_string(i->rahmen.height()) + ";";
      }
      return draussen.empty();
    });
    haupt = b.aktualisiert(haupt);
    switch (f.haupt_ort) {
      case ort::client_rechts_der_mitte:
        EXPECT_EQ(haupt.client.topLeft(), mitte(haupt.client) + QPoint(100, 0));
        break;
      case ort::egal:
        break;
    }

  }
}

// zirko at 200 % (1920 x 1080 physical, 960 x 540 logical pixels) on the X server, used
// with the pointer: a menu of the main window opened with a click hangs below its title on
// the screen, and a click on its entry does what the entry says. The long menu "Zeichnen"
// (nearly as tall as the screen) lies on the screen too.
TEST_F(installiert_szenario, zirko_bei_200_prozent_menue_mit_der_maus) {
  bildschirm& b = schirm();
  heimordner heim;
  const fs::path arbeitsordner = heim.pfad() / "irgendwo";
  fs::create_directories(arbeitsordner);
  installiert p(b, "zirko", heim, arbeitsordner, {{"QT_SCALE_FACTOR", "2"}});
  suche s;
  s.titel_enthaelt = "Zanvo Geometrie";
  s.mindestgroesse = {1200, 700};  // the start screen, of the same title, is smaller
  fenster_info haupt = p.warte_auf_fenster(s);
  b.warte_bis("Startbild geschlossen", [&] { return p.fenster_ids().size() == 1; });
  b.warte_bis_aktiv(haupt);
  b.warte_bis_verarbeitet(haupt);
  haupt = b.aktualisiert(haupt);
  const QRect ganz(QPoint(0, 0), b.groesse());
  ASSERT_TRUE(ganz.contains(QRect(QPoint(haupt.client.left(), haupt.rahmen.top()),
                                  haupt.client.bottomRight())))
      << "Hauptfenster nicht ganz auf dem Bildschirm: " << b.bild_speichern(b.bild(), "start");

  // The open menu is the region below the menu bar that differs from `vorher`.
  const int unter_der_leiste = haupt.client.top() + 2 * 18;
  auto anders = [&](const QImage& vorher, const QImage& jetzt) {
    QRect r;
    for (int y = unter_der_leiste; y < jetzt.height(); ++y)
      for (int x = 0; x < jetzt.width(); ++x)
        if (jetzt.pixel(x, y) != vorher.pixel(x, y)) r |= QRect(x, y, 1, 1);
    return r;
  };
  // Opens the menu whose title lies at `titel` (client coordinates) with a click; returns
  // its place on the screen once it is drawn whole.
  auto menue_oeffnen = [&](QPoint titel, const std::string& name) {
    b.warte_bis_ruhig(haupt);
    const QImage vorher = b.bild();
    b.klicken(haupt, titel);
    QRect menue, zuletzt;
    b.warte_bis("Menü \"" + name + "\" offen", [&] {
      zuletzt = menue;
      menue = anders(vorher, b.bild());
      return menue.height() > 40 && menue == zuletzt;
    });
    return menue;
  };

  // "Datei" > "Szene speichern", the menu's first entry: the save dialog.
  const QRect datei = menue_oeffnen({2 * 25, 2 * 9}, "Datei");
  const std::string datei_bild = b.bild_speichern(b.bild(), "datei_offen");
  EXPECT_TRUE(ganz.contains(datei)) << datei_bild;
  EXPECT_LE(datei.top(), unter_der_leiste + 4) << "nicht unter seinem Titel: " << datei_bild;
  EXPECT_LT(datei.left(), haupt.client.left() + 2 * 25) << datei_bild;
  const QPoint erster_eintrag(datei.left() + 60, datei.top() + 2 * 12);
  const QRect zeile(erster_eintrag - QPoint(40, 8), QSize(80, 16));
  const QImage offen = b.bild(zeile);
  b.zeiger_bewegen(erster_eintrag);
  b.warte_bis("\"Szene speichern\" unter dem Zeiger hervorgehoben",
              [&] { return b.bild(zeile) != offen; });
  b.klicken(haupt, erster_eintrag - haupt.client.topLeft());
  suche speichern;
  speichern.titel = "Szene auf Datentr\u00e4ger speichern";
  fenster_info dialog = p.warte_auf_fenster(speichern);
  b.warte_bis_verarbeitet(dialog);
  dialog = b.aktualisiert(dialog);
  const std::string speichern_bild = b.bild_speichern(b.bild(), "speichern");
  EXPECT_TRUE(ganz.contains(QRect(QPoint(dialog.client.left(), dialog.rahmen.top()),
                                  dialog.client.bottomRight())))
      << speichern_bild;
  b.schliessen_anfordern(dialog);
  b.warte_bis_fenster_weg(dialog);
  b.warte_bis_aktiv(haupt);
  b.warte_bis_verarbeitet(haupt);

  // "Zeichnen", nearly as tall as the screen: on the screen whole.
  const QRect zeichnen = menue_oeffnen({2 * 162, 2 * 9}, "Zeichnen");
  const std::string zeichnen_bild = b.bild_speichern(b.bild(), "zeichnen_offen");
  EXPECT_TRUE(ganz.contains(zeichnen)) << zeichnen_bild;
  EXPECT_LE(zeichnen.top(), unter_der_leiste + 4) << zeichnen_bild;
  b.taste(XK_Escape);
}

}  // namespace
