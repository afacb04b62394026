#pragma once
// What every print of the geometry program shares: the one printer of the run, the flag
// that a job of ours is open, the printer's device values and the step that puts a
// picture on the page. The print of the drawing, the print of a region and the triangle
// window's form all go through it, so it lies below the main window and the dialogs.
#include <QImage>

#include <string_view>

#include "geometry/drucken/druck_rechnung.h"

class QPrinter;

namespace zirko {

// --- The printer of the run ----------------------------------------------------------------

// The one printer (high resolution) of the program: every print and the printer set-up
// use it, so choices made in the set-up or the print dialog carry over to the next job.
// Made on first use; freed when the application object ends. Needs a QGuiApplication.
QPrinter& drucker();

// True from the start of a print job of ours to its end. A print command that finds it
// set does nothing (the print of the drawing and of a region share it).
bool druck_laeuft();
// Sets the flag for its lifetime; nests without clearing the outer one's flag.
class druck_belegung {
 public:
  druck_belegung();
  ~druck_belegung();
  druck_belegung(const druck_belegung&) = delete;
  druck_belegung& operator=(const druck_belegung&) = delete;

 private:
  bool vorher_;
};

// The printable area in device pixels and the pixels per millimetre across and down
// (area pixels over area millimetres; 0 when the printer reports no area).
druck_flaeche druck_flaeche_lesen(const QPrinter& drucker);

// The print settings of the settings state, with the given right margin in mm.
druck_vorgaben druck_vorgaben_lesen(double rand_rechts_mm);

// One page: a job titled `titel` that stretches `bild` into `r`. On failure (the painter
// cannot start on the printer, or the printer is in error after the page) the job is
// aborted and the print error message is shown; the answer is then false. The busy flag
// is set while the job is open.
bool bild_drucken(QPrinter& drucker, const QImage& bild, const druck_rechteck_werte& r,
                  std::string_view titel);
// The print error message ("Druckfehler").
void druckfehler_melden();

}  // namespace zirko
