#include "fenster_ikonisieren.h"

#include <X11/Xlib.h>

#include <chrono>
#include <thread>

namespace {

bool sichtbar(Display* d, unsigned long id) {
  XWindowAttributes a{};
  // A window that is gone meanwhile (its error is ignored) counts as hidden.
  return XGetWindowAttributes(d, id, &a) != 0 && a.map_state == IsViewable;
}

}  // namespace

std::vector<unsigned long> fenster_ikonisieren(void* anzeige,
                                               const std::vector<unsigned long>& ids) {
  auto* d = static_cast<Display*>(anzeige);
  // On a loaded machine the window manager now and then lets a request pass that came
  // while it was still taking the window on (a trainer's results window stayed over the
  // next program's start button): the request is sent again until every window is hidden.
  using namespace std::chrono_literals;
  const auto bis = std::chrono::steady_clock::now() + 15s;
  for (bool erstes_mal = true;; erstes_mal = false) {
    for (const unsigned long id : ids)
      if (erstes_mal || sichtbar(d, id)) XIconifyWindow(d, id, DefaultScreen(d));
    XSync(d, False);
    for (int i = 0; i < 10; ++i) {
      std::vector<unsigned long> offen;
      for (const unsigned long id : ids)
        if (sichtbar(d, id)) offen.push_back(id);
      if (offen.empty() || std::chrono::steady_clock::now() > bis) return offen;
      std::this_thread::sleep_for(20ms);
    }
  }
}
