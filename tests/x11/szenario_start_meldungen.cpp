// What a program tells at its start about its files, as a user meets it on a desktop: each
// notice comes once the program's main window is on the screen, over that window and whole
// on the screen, in the order the files were read, each once.
#include <X11/keysym.h>

#include <signal.h>

#include <filesystem>
#include <string>
#include <vector>

#include "trainer_fenster.h"
#include "zirko_hauptfenster.h"

namespace {

using namespace x11_szenario;
namespace fs = std::filesystem;

class start_meldungen : public szenario_test {};

struct start_fall {
  const char* programm;
  suche haupt;                          // the main window
  std::vector<const char*> unlesbar;    // in the data folder, in the order they are read
  const char* titel;                    // of the notices
};

// The position of a window in the window manager's list, which is in the order the
// windows were first mapped; -1 when it is not listed.
int stelle(bildschirm& b, unsigned long id) {
  const std::vector<fenster_info> liste = b.fenster_liste();
  for (std::size_t i = 0; i < liste.size(); ++i)
    if (liste[i].id == id) return static_cast<int>(i);
  return -1;
}

std::string rechteck(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
         "x" + std::to_string(r.height());
}

// Files that exist but cannot be read (their reading fails with an input/output error, as
// on a failing disk): each is told once it has been moved aside, the first before the
// second, and only once the main window is on the screen; each notice lies on the screen
// over the main window.
TEST_F(start_meldungen, unlesbare_dateien_kommen_nach_dem_hauptfenster_in_ihrer_folge) {
  const auto mit_titel = [](const char* titel, QSize mindestens) {
    suche s;
    s.titel_enthaelt = titel;
    s.mindestgroesse = mindestens;
    return s;
  };
  const start_fall faelle[] = {
      {"kfx", mit_titel("Quizzano", {470, 500}), {"besten.dat", "kfx.ini"}, "Datei-Lesefehler"},
      {"kfxminis",
       mit_titel("QUIZZANO FOR KIDS", {600, 600}),
       {"bestenminis.dat", "kfxminis.ini"},
       "DATEI-LESEFEHLER"},
      {"kalkulixo",
       mit_titel("Kalkulo II", {400, 150}),
       {"kalkulixo.ini", "kalkulixo.pti"},
       "Datei-Lesefehler"},
      {"zirko", mit_titel("Zanvo Geometrie", {800, 500}), {"zirko.ini", "zirko.psi"},
       "Datei-Lesefehler"},
  };
  bildschirm& b = schirm();
  const QRect schirm_flaeche(QPoint(0, 0), b.groesse());
  for (const start_fall& f : faelle) {
    SCOPED_TRACE(f.programm);
    heimordner heim;
    fs::create_directories(heim.daten_ordner());
    for (const char* datei : f.unlesbar)
      fs::create_symlink("/proc/self/mem", heim.daten_ordner() / datei);
    programm p(b, f.programm, heim);

    std::vector<unsigned long> gesehen;
    for (std::size_t i = 0; i < f.unlesbar.size(); ++i) {
      const char* datei = f.unlesbar[i];
      const char* andere = f.unlesbar[1 - i];
      SCOPED_TRACE(datei);
      suche s;
      s.titel = f.titel;
      s.ausser = gesehen;
      const fenster_info notiz = p.warte_auf_fenster(s);
      // The main window was mapped before the notice.
      suche h = f.haupt;
      h.pid = p.pid();
      const std::optional<fenster_info> haupt = b.fenster_suchen(h);
      ASSERT_TRUE(haupt) << "the notice came before the main window";
      EXPECT_LT(stelle(b, haupt->id), stelle(b, notiz.id))
          << "the notice was mapped before the main window";
      // Whole on the screen, over the main window, once the program has seen it framed and
      // active (a dialog centres itself anew when its frame is known).
      b.klicken(notiz, {notiz.client.width() / 2, 20});
      b.warte_bis_aktiv(notiz);
      b.warte_bis_verarbeitet(notiz);
      const fenster_info n = b.aktualisiert(notiz);
      // It names the file read, the first before the second: its name is seen there
      // clearly better than the other one's (the two may share a stem).
      b.warte_bis(std::string("die Meldung nennt ") + datei + ", nicht " + andere, [&] {
        const QImage bild = b.bild(b.aktualisiert(notiz));
        return text_treffer(bild, datei) > text_treffer(bild, andere) + 0.05;
      });
      const fenster_info m = b.aktualisiert(*haupt);
      SCOPED_TRACE("notice " + rechteck(n.rahmen) + ", main window " + rechteck(m.rahmen));
      EXPECT_TRUE(schirm_flaeche.contains(n.rahmen));
      EXPECT_TRUE(m.rahmen.contains(n.rahmen.center()));
      gesehen.push_back(notiz.id);
      b.taste(XK_Return);
      b.warte_bis_fenster_weg(n);
    }
    // Each once: no further notice once the program has handled everything.
    suche h = f.haupt;
    h.pid = p.pid();
    const fenster_info haupt = p.warte_auf_fenster(h);
    b.warte_bis_verarbeitet(haupt);
    suche noch;
    noch.titel = f.titel;
    noch.pid = p.pid();
    EXPECT_FALSE(b.fenster_suchen(noch)) << "a notice came twice";
  }
}

// A logout right after the start, while the first of two notices is open: the program ends
// with status 0, and both notices are told on standard error (the one the end closed
// before it was answered, and the one still waiting behind it).
TEST_F(start_meldungen, ein_signal_ueberholt_die_meldungen_des_starts) {
  bildschirm& b = schirm();
  heimordner heim;
  fs::create_directories(heim.daten_ordner());
  for (const char* datei : {"besten.dat", "kfx.ini"})
    fs::create_symlink("/proc/self/mem", heim.daten_ordner() / datei);
  programm kfx(b, "kfx", heim);
  kfx.warte_auf_fenster("Datei-Lesefehler");
  ASSERT_EQ(::kill(kfx.pid(), SIGTERM), 0);
  const programm_ende ende = kfx.warte_auf_ende();
  EXPECT_TRUE(ende.sauber()) << "kfx hat sich " << ende.text() << "\n" << kfx.ausgabe();
  const std::string ausgabe = kfx.ausgabe();
  EXPECT_NE(ausgabe.find("besten.dat war nicht lesbar"), std::string::npos) << ausgabe;
  EXPECT_NE(ausgabe.find("kfx.ini war nicht lesbar"), std::string::npos) << ausgabe;
}

}  // namespace
