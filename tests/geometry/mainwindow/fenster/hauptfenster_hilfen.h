#pragma once
// A main window for tests: temporary documents and cache folders, an injected screen, a
// small time scale, recorded sounds, and `bild_init` run with a "/INI=" folder of its own.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "common/kern/hinweis.h"
#include "geometry/mainwindow/fenster/hauptfenster.h"
#include "geometry/mainwindow/programm/programm.h"
#include "geometry/mainwindow/zeichnung/zeichenflaeche.h"
#include "platform/gui/bildschirm.h"
#include "platform/kern/ordner.h"
#include "platform/kern/speicher_meldung.h"
#include "platform/kern/warten.h"
#include "tests/geometry/objects/konstruktion_hilfen.h"

namespace zirko::test {

class Hauptfenster : public Konstruktion {
 protected:
  void SetUp() override {
    Konstruktion::SetUp();
    ASSERT_TRUE(tmp.isValid());
    dokumente = tmp.filePath("dokumente").toStdString();
    cache = tmp.filePath("cache").toStdString();
    ini = tmp.filePath("ini").toStdString();
    QDir().mkpath(QString::fromStdString(dokumente));
    QDir().mkpath(QString::fromStdString(ini));
    ordner_wurzeln_setzen(dokumente, cache);
    bildschirm_groesse_setzen(QSize(1280, 1024));
    warten_zeitfaktor_setzen(0.01);
    // A new session: no notice of an earlier test is still waiting for a window.
    speicher_meldungen_zuruecksetzen();
  }
  void TearDown() override {
    form.reset();
    zeichenflaeche_freigeben();
    bildschirm_groesse_setzen(std::nullopt);
    ordner_wurzeln_setzen("", "");
    warten_zeitfaktor_setzen(1);
    Konstruktion::TearDown();
  }

  // The main window after its create handler, reading from the test's "/INI=" folder.
  TForm1& fenster_mit_ini(std::vector<std::string> weitere = {}) {
    form = std::make_unique<TForm1>();
    std::vector<std::string> args{"/INI=" + ini};
    args.insert(args.end(), weitere.begin(), weitere.end());
    EXPECT_TRUE(form->bild_init(args));
    return *form;
  }

  // The whole program started on the test's "/INI=" folder, its main window shown and its
  // first show run; null (and a failure) when that did not happen.
  TForm1* gezeigt_starten(programm& p) {
    if (!p.starten({"/INI=" + ini})) {
      ADD_FAILURE() << "the program did not start";
      return nullptr;
    }
    TForm1& f = p.hauptfenster();
    f.show();
    if (!QTest::qWaitFor([&] { return f.formshow_gelaufen(); })) {
      ADD_FAILURE() << "the main window's first show did not run";
      return nullptr;
    }
    return &f;
  }

  static void schreiben(const std::string& pfad, const std::string& inhalt) {
    std::ofstream(pfad, std::ios::binary) << inhalt;
  }
  static bool vorhanden(const std::string& pfad) { return std::ifstream(pfad).good(); }

  QTemporaryDir tmp;
  std::string dokumente, cache, ini;
  std::unique_ptr<TForm1> form;
};

}  // namespace zirko::test
