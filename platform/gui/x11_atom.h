#pragma once
// The program's own connection to the X server, for the few window properties Qt gives no
// way to read or set.
#include <xcb/xcb.h>

// The connection Qt's windows live on; none on another window system (Wayland, offscreen).
xcb_connection_t* x11_verbindung();

// An atom of the X server, XCB_ATOM_NONE where the server gives none.
xcb_atom_t x11_atom(xcb_connection_t* c, const char* name);
