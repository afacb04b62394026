#pragma once
// The start of the geometry program: the main window first, then the splash window with
// its progress bar while the other windows are made group by group, then the
// personalisation window. `zirko` runs this from its main block; tests run it too.
//
// Each window of the program joins the creation table (programm.cpp): a function that
// makes the window (parent: the main window) and registers it with
// `TForm1::fenster_eintragen` under its class name. The list editors join from their
// kinds' rows (`listen_arten`). The start makes the windows by the number in their class
// names, in groups that end at fixed numbers. Every group's progress step runs whether its
// windows exist yet or not, so there are always 16 steps.
#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/mainwindow/fenster/hauptfenster.h"

namespace zirko {

class TForm99;
struct listen_art;

struct form_erzeugung {
  std::string_view klasse;
  // Makes the window; a list editor is made from its kind's row instead.
  void (*machen)(TForm1& hauptfenster) = nullptr;
  const listen_art* listeneditor = nullptr;

  void erzeugen(TForm1& hauptfenster) const;
};
inline constexpr int formgruppen_anzahl = 15;
// The 15 groups in creation order, each with the windows made so far.
std::span<const std::vector<form_erzeugung>, formgruppen_anzahl> formgruppen();
// Made after the last group, without a progress step.
std::span<const form_erzeugung> formen_danach();

class programm {
 public:
  // Sets the title, the tooltip timings and the message routine's dialog as soon as it
  // exists. Needs the application object.
  programm();
  ~programm();
  programm(const programm&) = delete;
  programm& operator=(const programm&) = delete;

  // Steps 2 to 6 of the start: the main window (with `bild_init`), the splash, the
  // groups with their progress steps, the windows after them. False when the main window
  // cannot make its bitmaps: the message has been shown and the caller ends the program
  // with a non-zero exit code.
  bool starten(const std::vector<std::string>& argumente);

  // One progress step: +8, at most 100; the bar shows it at once; a 150 ms wait.
  void fortschritt_schritt();
  int fortschritt() const { return fortschritt_; }
  // Called after every step with the new value (tests record the steps).
  std::function<void(int)> nach_schritt;

  TForm1& hauptfenster() { return *form1_; }
  TForm99* startfenster() const;

 private:
  std::unique_ptr<TForm1> form1_;
  int fortschritt_ = 0;
};

// The message shown when the drawing bitmaps cannot be made.
inline constexpr const char* speicher_fehlt_text =
    "F\xFCr die Zeichenfl\xE4" "che ist nicht gen\xFCgend Speicher vorhanden.";

}  // namespace zirko
