#pragma once
// Printing the drawing, on the one printer of the run (geometry/drucken/drucker.h).
//
// The drawing is printed from `zeichen_bitmap` itself, stretched into the rectangle of
// `druck_rechteck` by the painter; the printer scales the pixels as it needs. The
// rectangle counts from the top-left corner of the printable area, which is where the
// painter's origin lies on a printer.
#include <string_view>

#include "geometry/drucken/drucker.h"
#include "geometry/objects/leinwand.h"

class QPrinter;
class QWidget;

namespace zirko {

// --- Marks on the drawing bitmap ------------------------------------------------------------

// The border around the W x H drawing bitmap ((0, 0) to (W - 1, H - 1)) with a solid pen
// of 4 pixels in `farbe`. W and H from `ansicht()`.
void druckrahmen_zeichnen(leinwand& l, farbwert farbe);
// The two axis arrow heads in black, each with its single end pixel, at the right edge
// on the x axis and at the top on the y axis.
void pfeilspitzen_zeichnen(leinwand& l);
// What a print marks before the picture goes out: the border (black with `exportrahmen`,
// else white), then the arrow heads.
void druckmarken_zeichnen(leinwand& l, bool exportrahmen);

// --- The print of the drawing -------------------------------------------------------------

// What printing the drawing needs of the main window.
class druck_fenster {
 public:
  virtual ~druck_fenster() = default;
  // Ends a running construction action (the main window's `ende` when one runs).
  virtual void zeichenaktion_beenden() = 0;
  // Status panel 0.
  virtual void status_setzen(std::string_view text) = 0;
  virtual void ok_anzeige() = 0;
  // Parent of the print dialog.
  virtual QWidget* dialog_eltern() = 0;
};

enum class druck_ausgang {
  gedruckt,
  belegt,       // a job of ours is open: nothing happened
  abgebrochen,  // the print dialog was cancelled: nothing happened
  fehler,       // the job failed: message shown, border restored, no ok status
};

// Prints the whole drawing bitmap on one page of `d`: ends a running action, stops when
// a job is open or the print dialog is cancelled, marks the bitmap, prints it at the
// size of the print settings (5 mm right margin in the percent mode) with the wait
// cursor, then draws the border again in the grid colour (the arrow heads stay until the
// next redraw) and, after success, shows the ok status.
druck_ausgang zeichnung_drucken(druck_fenster& fenster, QPrinter& d);
druck_ausgang zeichnung_drucken(druck_fenster& fenster);

// The printer set-up dialog for the one printer, after ending a running action.
void druckereinstellungen_zeigen(druck_fenster& fenster);

// Texts of the print.
inline constexpr std::string_view druck_titel = "ZanvoGeo-Grafik";
inline constexpr std::string_view druck_status_text = " Druckvorgang aktiviert";

}  // namespace zirko
