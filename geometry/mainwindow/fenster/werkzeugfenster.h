#pragma once
// The buttons that open and close the tool windows beside the drawing: `punkt_xy_knopf`
// ("xy-Punkt setzen", "TForm2"), `kurven_knopf` ("Implizite Kurve", "TForm33") and
// `raster_knopf` ("Raster- und Achseneinstellungen", "TForm11", opened by
// `TForm1::raster_setzen`). Each ends a running construction action first; the window is
// closed when it is visible and shown otherwise. A window shows its button down while it
// is active and puts it up again when it is left or closed.
#include <string_view>

class QToolButton;

namespace zirko {

class TForm1;

// The click handlers of `punkt_xy_knopf` and `kurven_knopf`.
void xy_punkt_setzen(TForm1& form);
void kurve_zeichnen(TForm1& form);

// Makes the button (`punkt_xy_knopf` and `kurven_knopf` on the tool panel, `raster_knopf`
// on the tool bar), registers it and binds it to its handler. Checkable: "down" is
// checked. A name other than these three makes nothing and gives nullptr.
QToolButton* fensterknopf_anlegen(TForm1& form, std::string_view name);

// Shows a registered button down or up; an unknown name does nothing.
void fensterknopf_zeigen(TForm1& form, std::string_view name, bool unten);

}  // namespace zirko
