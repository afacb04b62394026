#pragma once
// The pointer handlers without a window: a recording environment, and a view in which
// paint-box (X, Y) lies at world (4X, 1000 - 4Y) and drawing-bitmap (4X, 4Y).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/kern/zufall.h"
#include "geometry/mainwindow/zeiger/maus.h"
#include "geometry/mainwindow/zeiger/treffer.h"
#include "geometry/mainwindow/zeiger/zustand.h"
#include "geometry/objects/koordinaten.h"
#include "tests/geometry/objects/konstruktion_hilfen.h"

namespace zirko::test {

struct aufnahme_umgebung : maus_umgebung {
  int beendet = 0;
  int neugezeichnet = 0;
  int verschoben = 0;
  int ok = 0;
  int blinkstopps = 0;
  int rueckgaengig = 0;
  int menues = 0;
  int dialoge = 0;
  std::vector<std::string> fuss;
  std::vector<std::string> listen;
  std::int32_t paintbox = -1;
  std::int32_t bildschirm = -1;
  std::string feld1;
  std::function<void()> beim_dialog;

  // As the window's `prog_ende` with `programmende_erlaubt` cleared: every tool off, no
  // prompt, selections and picked points reset.
  void werkzeug_beenden() override {
    ++beendet;
    einstellungen_zustand& e = einstellungen();
    for (const werkzeug_angaben& w : werkzeuge()) werkzeug_flag(w.art, e) = false;
    e.eingabehinweis.clear();
    auswahl_zuruecksetzen(hauptzustand());
    gewaehlte_punkte_zuruecksetzen(hauptzustand());
  }
  void fuss_anzeige(std::string_view t) override { fuss.emplace_back(t); }
  void ok_anzeige() override { ++ok; }
  void neuzeichnen() override { ++neugezeichnet; }
  void listenfenster_aktualisieren(std::string_view k) override { listen.emplace_back(k); }
  void verschieben_beginnen() override { ++verschoben; }
  void paintbox_zeiger(std::int32_t n) override { paintbox = n; }
  void bildschirm_zeiger(std::int32_t n) override { bildschirm = n; }
  void statusfeld(int panel, std::string_view t) override {
    if (panel == 1) feld1 = t;
  }
  void blinkuhr_stoppen() override { ++blinkstopps; }
  void rueckgaengig_freigeben() override { ++rueckgaengig; }
  void kontextmenue(std::int32_t, std::int32_t) override { ++menues; }
  void textdialog() override {
    ++dialoge;
    if (beim_dialog) beim_dialog();
  }
};

class Maus : public Konstruktion {
 protected:
  void SetUp() override {
    Konstruktion::SetUp();
    ansicht() = ansicht_zustand{};
    ansicht().massstab_x = 1;
    ansicht().massstab_y = 1;
    ansicht().ursprung_y_voll = 1000;
    hauptzustand() = hauptfenster_zustand{};
    mauszustand() = maus_zustand{};
    einstellungen().punktbuchstabe = 1;
    einstellungen().programmende_erlaubt = true;
  }
  void TearDown() override {
    zufall::skript_beenden();
    hauptzustand() = hauptfenster_zustand{};
    mauszustand() = maus_zustand{};
    ansicht() = ansicht_zustand{};
    Konstruktion::TearDown();
  }

  static double wx(int X) { return 4.0 * X; }
  static double wy(int Y) { return 1000.0 - 4.0 * Y; }
  // A free point at paint-box (X, Y).
  static TPunkt& ppunkt(std::string_view name, int X, int Y) { return punkt(name, wx(X), wy(Y)); }

  // A fresh construction, settings and state record with the free points P01 at (100, 100)
  // and P02 at (200, 100).
  static void frisch_mit_zwei_punkten() {
    konstruktion().zuruecksetzen();
    e() = einstellungen_zustand{};
    startwerte_setzen();
    z() = hauptfenster_zustand{};
    ppunkt("P01", 100, 100);
    ppunkt("P02", 200, 100);
  }

  void an(bool& flag) { flag = true; }
  // A gesture as the window sees it: the pointer moves there first.
  void druecken(int X, int Y, maustaste t = maustaste::links) {
    maus_bewegen(u, X, Y);
    maus_runter(u, t, X, Y);
  }
  void loslassen(int X, int Y) {
    maus_bewegen(u, X, Y);
    maus_hoch(u, X, Y);
  }
  void klicken(int X, int Y) {
    druecken(X, Y);
    maus_hoch(u, X, Y);
  }

  std::size_t akkorde() const { return zaehlen(klang::aufnahme::art::abspielen); }
  std::size_t pieps() const { return zaehlen(klang::aufnahme::art::piep); }
  std::size_t zaehlen(klang::aufnahme::art a) const {
    std::size_t n = 0;
    for (const auto& k : klaenge.protokoll) n += k.was == a;
    return n;
  }

  static std::vector<std::int32_t>& historie() { return konstruktion().aktionsliste; }
  static einstellungen_zustand& e() { return einstellungen(); }
  static hauptfenster_zustand& z() { return hauptzustand(); }

  aufnahme_umgebung u;
};

}  // namespace zirko::test
