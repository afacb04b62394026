#include "fenster_ikonisieren.h"

#include <X11/Xlib.h>

void fenster_ikonisieren(void* anzeige, const std::vector<unsigned long>& ids) {
  auto* d = static_cast<Display*>(anzeige);
  for (const unsigned long id : ids) XIconifyWindow(d, id, DefaultScreen(d));
  XSync(d, False);
}
