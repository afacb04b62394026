#pragma once
// The tool windows beside the drawing as the program makes them at start: each window
// with the main window as its parent, registered under its class name, its button made,
// and its hooks bound to the main window's buttons, menu items, status bar, help, undo,
// redraw and offset store.
namespace zirko {

class TForm1;

// "TForm2" with `punkt_xy_knopf`.
void xy_punkt_fenster_erzeugen(TForm1& form);
// "TForm33" with `kurven_knopf`.
void kurven_fenster_erzeugen(TForm1& form);
// "TForm11" with `raster_knopf`.
void raster_fenster_erzeugen(TForm1& form);

}  // namespace zirko
