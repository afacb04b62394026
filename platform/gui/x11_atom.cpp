/*
 * Reaches Qt's XCB connection through its native interface and asks the X server for atoms by
 * name, waiting for each answer.
 */
#include "platform/gui/x11_atom.h"

#include <QGuiApplication>

#include <cstdint>
#include <cstdlib>
#include <cstring>

xcb_connection_t* x11_verbindung() {
  auto* x = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x ? x->connection() : nullptr;
}

xcb_atom_t x11_atom(xcb_connection_t* c, const char* name) {
  const xcb_intern_atom_cookie_t frage =
      xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  xcb_intern_atom_reply_t* antwort = xcb_intern_atom_reply(c, frage, nullptr);
  const xcb_atom_t a = antwort ? antwort->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(antwort);
  return a;
}
