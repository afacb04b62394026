// Termination signals: the save runs once in the main event loop, after open dialogs,
// menus and waits have given way; no further signal, of any kind or number, cuts it short;
// an end asked for before the main loop runs is not lost; each program, idle and ended by
// SIGTERM, exits with code 0 and leaves no file. The display going away saves the same way.
#include "platform/gui/beenden_signale.h"

#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMenu>
#include <QProcess>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/kern/sitzungsende.h"
#include "platform/kern/speicher_meldung.h"
#include "platform/kern/warten.h"

namespace fs = std::filesystem;

namespace {

// A child process that still runs after this long hangs: it says so and ends.
void notbremse(std::chrono::seconds frist) {
  std::thread([frist] {
    std::this_thread::sleep_for(frist);
    std::fputs("haengt\n", stderr);
    std::_Exit(9);
  }).detach();
}

std::string ebene() { return std::to_string(QThread::currentThread()->loopLevel()); }

TEST(BeendenSignale, SaveRunsOnceThenQuitsAndMessagesGoToStandardError) {
  int gesichert = 0, beendet = 0, gezeigt = 0;
  speicher_meldung_ziel_setzen([&](const speicher_meldung_text&) { ++gezeigt; });
  speicher_meldungen_zuruecksetzen();
  beenden_signale_einrichten(
      [&] {
        ++gesichert;
        // A second signal during the save, which processes events meanwhile.
        std::raise(SIGTERM);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        ausweichordner_melden("/irgendwo");
        EXPECT_EQ(beendet, 0);
      },
      [&] {
        ++beendet;
        QCoreApplication::exit(0);
      });
  std::raise(SIGHUP);
  EXPECT_EQ(hauptschleife_ausfuehren(), 0);
  QCoreApplication::processEvents();
  EXPECT_EQ(gesichert, 1);
  EXPECT_EQ(beendet, 1);
  EXPECT_EQ(gezeigt, 0);  // on standard error instead of a dialog

  // The program is ending: later messages open no dialog either.
  speicher_meldungen_zuruecksetzen();
  ausweichordner_melden("/irgendwo");
  EXPECT_EQ(gezeigt, 0);
  speicher_meldung_ziel_setzen({});
  speicher_meldungen_zuruecksetzen();
}

// Like the trainers' notices: only its own buttons end it, Qt's ways to reject it do
// nothing.
class nur_knopf_dialog : public QDialog {
 public:
  void reject() override {}
};

// A signal while a dialog, a menu in it and a wait in that are open: all three give way at
// once (the dialog as rejected), later waits return at once, and the save runs only once
// control is back in the main loop.
TEST(BeendenSignale, DialogsMenusAndWaitsGiveWayAndTheSaveWaitsForTheMainLoop) {
  std::vector<std::string> ablauf;
  beenden_signale_einrichten([&] { ablauf.push_back("gesichert auf Ebene " + ebene()); },
                             [&] {
                               ablauf.push_back("beendet");
                               QCoreApplication::exit(0);
                             });
  // A wait of a minute that ends long before: it gave way (with room for a loaded machine).
  const auto kurz = [](const char* was) {
    QElapsedTimer t;
    t.start();
    warten(60000);
    return std::string(was) + (t.elapsed() < 30000 ? " endet" : " lief durch");
  };
  QWidget hauptfenster;  // the program's window stays open meanwhile
  hauptfenster.show();
  QTimer::singleShot(0, [&] {
    nur_knopf_dialog dialog;
    QTimer::singleShot(0, &dialog, [&] {
      QMenu menue;
      menue.addAction("Eintrag");
      QTimer::singleShot(0, &menue, [&] {
        QTimer::singleShot(20, [] { std::raise(SIGTERM); });
        ablauf.push_back(kurz("Warten"));
      });
      menue.exec(QPoint(20, 20));
      ablauf.push_back(menue.isVisible() ? "Menue offen" : "Menue zu");
    });
    ablauf.push_back(dialog.exec() == QDialog::Rejected ? "Dialog abgelehnt" : "Dialog angenommen");
    ablauf.push_back(kurz("neues Warten"));
  });
  EXPECT_EQ(hauptschleife_ausfuehren(), 0);
  EXPECT_TRUE(programmende_angefordert());
  EXPECT_EQ(ablauf, (std::vector<std::string>{"Warten endet", "Menue zu", "Dialog abgelehnt",
                                              "neues Warten endet", "gesichert auf Ebene 1",
                                              "beendet"}));
}

// A loop of the program's own that the end cannot close: after a while the save runs
// anyway, still inside it, and the end follows.
TEST(BeendenSignale, WithoutAWayBackToTheMainLoopTheSaveRunsAnyway) {
  std::vector<std::string> ablauf;
  QEventLoop* haengt = nullptr;
  beenden_signale_einrichten(
      [&] { ablauf.push_back(haengt ? "gesichert in der Schleife" : "gesichert danach"); },
      [&] {
        ablauf.push_back("beendet");
        if (haengt) haengt->quit();
        QCoreApplication::exit(0);
      });
  QTimer::singleShot(0, [&] {
    QEventLoop schleife;
    haengt = &schleife;
    QTimer::singleShot(0, [] { std::raise(SIGTERM); });
    QTimer::singleShot(5000, &schleife, &QEventLoop::quit);  // the test's own way out
    schleife.exec();
    haengt = nullptr;
  });
  EXPECT_EQ(hauptschleife_ausfuehren(), 0);
  EXPECT_EQ(ablauf, (std::vector<std::string>{"gesichert in der Schleife", "beendet"}));
}

// A signal during the start, taken in one of its waits: the start goes on without waiting,
// and the main loop, once it runs, saves after what the start posted (the first show's
// reading of the files) and ends with exit code 0.
TEST(BeendenSignaleDeathTest, AnEndAskedForDuringTheStartIsFinishedByTheMainLoop) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        notbremse(std::chrono::seconds(45));
        bool gelesen = false;
        beenden_signale_einrichten([&] {
          std::fputs(gelesen ? "gesichert nach dem Lesen\n" : "gesichert vor dem Lesen\n",
                     stderr);
        });
        std::raise(SIGTERM);
        // A wait of a minute that ends long before: it gave way (with room for a loaded
        // machine).
        QElapsedTimer t;
        t.start();
        warten(60000);
        if (t.elapsed() >= 30000) std::fputs("die Wartezeit lief durch\n", stderr);
        QTimer::singleShot(0, [&] { gelesen = true; });
        std::_Exit(hauptschleife_ausfuehren());
      },
      ::testing::ExitedWithCode(0), "gesichert nach dem Lesen");
}

// Notices of the start that a signal overtakes are told on standard error: those still held
// back for the window, and the one whose dialog the end closed before it was answered with
// the ones waiting behind it; no dialog opens after the signal.
TEST(BeendenSignaleDeathTest, NoticesTheEndOvertakesAreToldOnStandardError) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const bool vor_dem_fenster : {true, false}) {
    SCOPED_TRACE(vor_dem_fenster);
    EXPECT_EXIT(
        {
          notbremse(std::chrono::seconds(45));
          int dialoge = 0;
          speicher_meldung_ziel_setzen([&](const speicher_meldung_text&) {
            ++dialoge;
            nur_knopf_dialog offen;
            QTimer::singleShot(0, [] { std::raise(SIGTERM); });
            offen.exec();
          });
          beenden_signale_einrichten(
              [&] { std::fprintf(stderr, "Dialoge: %d\n", dialoge); });
          speicher_meldungen_zurueckhalten();
          unlesbar_beiseite_melden("/d/erste.dat", "/d/erste.dat.unlesbar-1");
          unlesbar_beiseite_melden("/d/zweite.dat", "/d/zweite.dat.unlesbar-1");
          if (vor_dem_fenster)
            std::raise(SIGTERM);
          else
            QTimer::singleShot(0, [] { speicher_meldungen_freigeben(); });
          std::_Exit(hauptschleife_ausfuehren());
        },
        ::testing::ExitedWithCode(0),
        vor_dem_fenster ? "erste.dat.unlesbar-1.*zweite.dat.unlesbar-1.*Dialoge: 0"
                        : "erste.dat.unlesbar-1.*zweite.dat.unlesbar-1.*Dialoge: 1");
  }
}

// Bursts of signals in any mix, before the save and while it handles events: the save
// runs once, to its end, and the process ends with status 0.
TEST(BeendenSignaleDeathTest, NoBurstOfSignalsCutsTheSave) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::vector<std::vector<int>> schauer = {{SIGTERM, SIGHUP, SIGINT},
                                                 {SIGTERM, SIGTERM, SIGTERM, SIGTERM},
                                                 {SIGHUP, SIGTERM, SIGTERM, SIGINT, SIGINT}};
  for (const std::vector<int>& signale : schauer) {
    SCOPED_TRACE(signale.size());
    EXPECT_EXIT(
        {
          notbremse(std::chrono::seconds(45));
          int gesichert = 0;
          beenden_signale_einrichten([&] {
            ++gesichert;
            for (const int s : signale) {
              std::raise(s);
              QCoreApplication::processEvents();
            }
            std::fprintf(stderr, "gesichert %d\n", gesichert);
          });
          for (const int s : signale) std::raise(s);
          std::_Exit(hauptschleife_ausfuehren());
        },
        ::testing::ExitedWithCode(0), "gesichert 1\n$");
  }
}

// --- The display going away --------------------------------------------------------------

// Qt's report that the connection to the display broke, as its X11 and Wayland plugins
// give it just before they end the process.
const char* const anzeige_weg_meldungen[] = {
    "The X11 connection broke (error 1). Did the X11 server die?",
    "The X11 connection broke: I/O error (code 1)",
    "The Wayland connection broke. Did the Wayland compositor die?",
    "The Wayland connection experienced a fatal error: Broken pipe",
};

// The end step runs inside the report, wherever the program stands (in the main loop,
// inside a dialog, or while a signal's end waits for the main loop), with its messages on
// standard error and no dialog; the process ends with status 0 and never returns to Qt.
// A report from another thread (Wayland reads its connection in one) has the GUI thread
// run the end step, and does not go on meanwhile.
TEST(BeendenSignaleDeathTest, TheDisplayGoingAwaySavesAndEndsWithZero) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  enum class wo { hauptschleife, dialog, nach_signal, anderer_thread };
  for (const char* meldung : anzeige_weg_meldungen) {
    for (const wo w : {wo::hauptschleife, wo::dialog, wo::nach_signal, wo::anderer_thread}) {
      SCOPED_TRACE(std::string(meldung) + " " + std::to_string(static_cast<int>(w)));
      EXPECT_EXIT(
          {
            notbremse(std::chrono::seconds(45));
            int dialoge = 0;
            speicher_meldung_ziel_setzen([&](const speicher_meldung_text&) { ++dialoge; });
            speicher_meldungen_zuruecksetzen();
            beenden_signale_einrichten([&] {
              // A dialog the save opens returns at once: nothing can be shown any more.
              QDialog frage;
              const int antwort = frage.exec();
              ausweichordner_melden("/irgendwo");
              std::fprintf(stderr, "gesichert, Frage %d, Dialoge %d\n", antwort, dialoge);
            });
            QTimer::singleShot(0, [&] {
              if (w == wo::dialog) {
                QDialog offen;
                QTimer::singleShot(0, [&] { qWarning("%s", meldung); });
                offen.exec();
              } else if (w == wo::nach_signal) {
                // A loop of the program's own that the end waits for: the display goes
                // away once the signal has been taken.
                QEventLoop schleife;
                QTimer pruefen;
                QObject::connect(&pruefen, &QTimer::timeout, [&] {
                  if (programmende_angefordert()) qWarning("%s", meldung);
                });
                pruefen.start(0);
                std::raise(SIGTERM);
                schleife.exec();
              } else if (w == wo::anderer_thread) {
                std::thread([&] {
                  qWarning("%s", meldung);
                  std::fputs("Qt ginge weiter\n", stderr);
                  std::_Exit(7);
                }).detach();
                return;
              } else {
                qWarning("%s", meldung);
              }
              std::fputs("Qt ginge weiter\n", stderr);
              std::_Exit(7);
            });
            std::_Exit(QCoreApplication::exec());
          },
          ::testing::ExitedWithCode(0), "gesichert, Frage 0, Dialoge 0\n$");
    }
  }
}

// The end step's own save was under way when the display went away (one of its notices
// was open): it is not started a second time inside itself, and the status says the end
// did not finish. Other warnings pass through untouched.
TEST(BeendenSignaleDeathTest, TheDisplayGoingAwayDuringTheEndStepsSaveAndOtherWarnings) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        notbremse(std::chrono::seconds(45));
        sitzungsende ende;
        int gesichert = 0;
        const auto sichern = [&] {
          ende.sichern([&] {
            ++gesichert;
            std::fprintf(stderr, "Sicherung %d\n", gesichert);
            qWarning("%s", anzeige_weg_meldungen[0]);
          });
        };
        beenden_signale_einrichten(sichern);
        sichern();
        std::_Exit(7);
      },
      ::testing::ExitedWithCode(1), "Sicherung 1\n(.|\n)*unterbrochen");
  EXPECT_EXIT(
      {
        beenden_signale_einrichten([] { std::fputs("gesichert\n", stderr); });
        qWarning("QXcbConnection: XCB error: 3 (BadWindow)");
        std::fputs("weiter\n", stderr);
        std::_Exit(7);
      },
      ::testing::ExitedWithCode(7), "XCB error(.|\n)*weiter\n$");
}

// --- The programs -----------------------------------------------------------------------

bool sigterm_gefangen(qint64 pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string zeile;
  while (std::getline(status, zeile)) {
    if (zeile.rfind("SigCgt:", 0) != 0) continue;
    const unsigned long long maske = std::strtoull(zeile.c_str() + 7, nullptr, 16);
    return (maske >> (SIGTERM - 1)) & 1U;
  }
  return false;
}

struct programm_fall {
  const char* name;
  const char* pfad;
};

const std::vector<programm_fall>& programme() {
  static const std::vector<programm_fall> p = {
#ifdef PROGRAMM_zirko
      {"zirko", PROGRAMM_zirko},
#endif
#ifdef PROGRAMM_kfx
      {"kfx", PROGRAMM_kfx},
#endif
#ifdef PROGRAMM_kfxminis
      {"kfxminis", PROGRAMM_kfxminis},
#endif
#ifdef PROGRAMM_kalkulixo
      {"kalkulixo", PROGRAMM_kalkulixo},
#endif
  };
  return p;
}

TEST(BeendenSignaleProgramme, SigtermEndsEachIdleProgramWithZeroAndLeavesNoFile) {
  ASSERT_FALSE(programme().empty());
  for (const programm_fall& f : programme()) {
    SCOPED_TRACE(f.name);
    std::string muster = (fs::temp_directory_path() / "zanvo-signal-XXXXXX").string();
    ASSERT_NE(mkdtemp(muster.data()), nullptr);
    const fs::path wurzel = muster;
    const fs::path heim = wurzel / "heim";
    fs::create_directories(heim / ".config");
    fs::create_directories(wurzel / "laufzeit");
    fs::permissions(wurzel / "laufzeit", fs::perms::owner_all);

    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert("HOME", QString::fromStdString(heim.string()));
    umgebung.insert("XDG_CONFIG_HOME", QString::fromStdString((heim / ".config").string()));
    umgebung.insert("XDG_CACHE_HOME", QString::fromStdString((wurzel / "cache").string()));
    umgebung.insert("XDG_RUNTIME_DIR", QString::fromStdString((wurzel / "laufzeit").string()));
    umgebung.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess p;
    p.setProcessEnvironment(umgebung);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QString::fromUtf8(f.pfad), {});
    ASSERT_TRUE(p.waitForStarted(30000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return sigterm_gefangen(p.processId()); }, 60000));

    // Two in a row: the second must not cut the save short.
    ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
    ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
    const fs::path daten = heim / "Documents" / "Zanvo";
    // A window that did nothing leaves nothing: no file it did not change, and no lock.
    std::vector<std::string> dateien;
    if (fs::is_directory(daten))
      for (const auto& e : fs::directory_iterator(daten)) dateien.push_back(e.path().filename());
    EXPECT_EQ(dateien, std::vector<std::string>{});

    std::error_code ec;
    fs::remove_all(wurzel, ec);
  }
}

}  // namespace
