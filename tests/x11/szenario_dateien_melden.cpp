// The trainers' notices about their files as a user meets them on a desktop: a best list
// that could not be read is told once the window has come up, and with a home folder that
// takes no file the notice "Nicht gespeichert" is the last thing the program shows before
// it ends.
#include <X11/keysym.h>

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <filesystem>
#include <fstream>

#include "kalkulixo_fenster.h"
#include "trainer_fenster.h"
#include "zirko_hauptfenster.h"

namespace {

using namespace x11_szenario;
namespace fs = std::filesystem;

class dateien_melden : public szenario_test {};

// A notice centres its lines, so a line starts half a pixel in whenever the room left over
// is odd, and its glyphs fall between pixels. The word is still found there; another word
// is not.
TEST(text_treffer, findet_ein_wort_auch_zwischen_zwei_pixeln) {
  text_treffer(QImage(1, 1, QImage::Format_RGB32), "x");  // brings up the painting
  for (int achtel = 0; achtel < 8; ++achtel) {
    const double anteil = achtel / 8.0;
    SCOPED_TRACE(anteil);
    QImage bild(260, 30, QImage::Format_RGB32);
    bild.fill(QColor(0xef, 0xef, 0xef));
    {
      QFont schrift(QStringLiteral("DejaVu Sans"));
      schrift.setPointSize(9);
      QPainter p(&bild);
      p.setFont(schrift);
      p.setPen(Qt::black);
      p.drawText(QPointF(10 + anteil, 20), QStringLiteral("besten.dat war nicht lesbar und"));
    }
    EXPECT_GT(text_treffer(bild, "lesbar"), 0.8);
    EXPECT_LT(text_treffer(bild, "lesen"), 0.7);
  }
}

// A window of `p` that is none of `bekannt`, answered with Return once a click on its
// text has given it the keyboard.
void neues_fenster_bestaetigen(bildschirm& b, programm& p, std::vector<unsigned long> bekannt,
                               const std::string& titel) {
  suche s;
  s.pid = p.pid();
  s.titel = titel;
  s.ausser = std::move(bekannt);
  const fenster_info f = p.warte_auf_fenster(s);
  b.klicken(f, {f.client.width() / 2, 20});
  b.warte_bis("\"" + titel + "\" hat die Tastatur", [&] { return b.aktives_fenster() == f.id; });
  b.taste(XK_Return);
  b.warte_bis_fenster_weg(f);
}

TEST_F(dateien_melden, kfx_zeigt_eine_unlesbare_bestenliste_beim_start) {
  bildschirm& b = schirm();
  heimordner heim;
  fs::create_directories(heim.daten_ordner());
  // Its reading fails with an input/output error, as on a failing disk.
  fs::create_symlink("/proc/self/mem", heim.daten_ordner() / "besten.dat");
  programm kfx(b, "kfx", heim);
  suche s;
  s.titel = "Datei-Lesefehler";
  const fenster_info notiz = kfx.warte_auf_fenster(s);
  b.warte_bis("die Meldung sagt \"nicht lesbar\"",
              [&] { return text_treffer(b.bild(notiz), "lesbar") > 0.9; });
  neues_fenster_bestaetigen(b, kfx, {}, "Datei-Lesefehler");

  bool beiseite = false;
  for (const auto& e : fs::directory_iterator(heim.daten_ordner()))
    beiseite |= e.path().filename().string().rfind("besten.dat.unlesbar-", 0) == 0;
  EXPECT_TRUE(beiseite);

  const auto [f, e] = trainer_fenster(b, kfx, "Quizzano", {400, 400});
  const programm_ende ende = kfx.beenden(f, [&] {
    neues_fenster_bestaetigen(b, kfx, {f.id, e.id}, "Programmende Quizzano");
  });
  EXPECT_TRUE(ende.sauber()) << "kfx hat sich " << ende.text() << "\n" << kfx.ausgabe();
}

// Nothing can be written anywhere (the documents and cache folders are plain files): Ende,
// Ja, the notice names the lost files, and once it is answered the program is gone.
TEST_F(dateien_melden, trainer_enden_nach_nicht_gespeichert) {
  struct fall {
    const char* name;
    const char* titel;
    QSize haupt;
    QPoint ende;
    const char* frage;
    const char* speichern;
    QPoint training;
  };
  const fall faelle[] = {
      {"kfx", "Quizzano", {400, 400}, {60, 320}, "Programmende Quizzano", "Speichern",
       kfx_ort::training},
      {"kfxminis",
       "QUIZZANO FOR KIDS",
       {600, 600},
       {60, 529},
       "PROGRAMMENDE QUIZZANO FOR KIDS",
       "SPEICHERN",
       minis_ort::training},
  };
  bildschirm& b = schirm();
  for (const fall& t : faelle) {
    SCOPED_TRACE(t.name);
    heimordner heim;
    for (const char* ordner : {"Documents", "cache"}) {
      fs::remove_all(heim.pfad() / ordner);
      std::ofstream(heim.pfad() / ordner) << "kein Ordner";
    }
    programm p(b, t.name, heim);
    const auto [f, e] = trainer_fenster(b, p, t.titel, t.haupt);
    // A changed setting (Ctrl+T switches the training mode): a file to save.
    const QRect knopf(t.training - QPoint(50, 10), QSize(100, 20));
    const QImage vorher = b.bild(f).copy(knopf);
    b.taste(XK_t, {XK_Control_L});
    b.warte_bis_bild_anders(f, knopf, vorher);
    b.klicken(f, t.ende);
    neues_fenster_bestaetigen(b, p, {f.id, e.id}, t.frage);
    neues_fenster_bestaetigen(b, p, {f.id, e.id}, t.speichern);
    const programm_ende ende = p.warte_auf_ende(dauer{30000});
    EXPECT_TRUE(ende.sauber()) << t.name << " hat sich " << ende.text() << "\n" << p.ausgabe();
  }
}

// The same for the geometry program and the calculator, which end through their close
// box: the end's question where there is one, the notice, and the program is gone.
TEST_F(dateien_melden, zirko_und_kalkulixo_enden_nach_nicht_gespeichert) {
  bildschirm& b = schirm();
  for (const char* name : {"zirko", "kalkulixo"}) {
    SCOPED_TRACE(name);
    heimordner heim;
    for (const char* ordner : {"Documents", "cache"}) {
      fs::remove_all(heim.pfad() / ordner);
      std::ofstream(heim.pfad() / ordner) << "kein Ordner";
    }
    programm p(b, name, heim);
    const bool zirko = name == std::string("zirko");
    const fenster_info f = zirko ? zirko_hauptfenster(b, p) : kalkulixo_starten(b, p);
    // The programs write what changed: a term computed, the window made smaller.
    if (!zirko) kalkulixo_rechnen(b, f, "2+3");
    if (zirko) {
      const QSize kleiner = f.client.size() - QSize(100, 80);
      b.groesse_anfordern(f, kleiner);
      b.warte_bis("das Fenster ist kleiner", [&] { return b.aktualisiert(f).client.size() == kleiner; });
    }
    b.warte_bis_verarbeitet(f);
    const programm_ende ende = p.beenden(
        f,
        [&] {
          if (zirko) {
            const fenster_info frage = p.warte_auf_fenster("Programmende Zanvo Geometrie");
            b.klicken(frage, {frage.client.width() / 2 - 41, 72});
            b.warte_bis_fenster_weg(frage);
          }
          neues_fenster_bestaetigen(b, p, {f.id}, "Speichern");
        },
        dauer{30000});
    EXPECT_TRUE(ende.sauber()) << name << " hat sich " << ende.text() << "\n" << p.ausgabe();
  }
}

}  // namespace
