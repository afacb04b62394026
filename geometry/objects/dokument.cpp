#include "geometry/objects/dokument.h"

namespace zirko {

namespace {

geometrie_dokument* aktuell = nullptr;

// Points the settings and view accessors of the layers below at `d`'s parts.
void binden(geometrie_dokument& d) {
  aktuell = &d;
  detail::einstellungen_binden(&d.einstellungen);
  detail::ansicht_binden(&d.ansicht);
}

// The program's document, made on first use from what the settings and the view held
// until then.
geometrie_dokument& programm_dokument() {
  struct halter {
    geometrie_dokument d;
    halter() { binden(d); }
    ~halter() {
      aktuell = nullptr;
      detail::einstellungen_binden(nullptr);
      detail::ansicht_binden(nullptr);
    }
  };
  static halter h;
  return h.d;
}

// Made while the program starts, before its first line runs, so every reference into the
// settings taken later points into the program's document.
[[maybe_unused]] const geometrie_dokument& beim_start = programm_dokument();

}  // namespace

geometrie_dokument::geometrie_dokument()
    : einstellungen(zirko::einstellungen()), ansicht(zirko::ansicht()) {}

void geometrie_dokument::uebernehmen(geometrie_dokument& neu, bool ersetzen) {
  konstruktion.uebernehmen(neu.konstruktion, ersetzen);
}

geometrie_dokument& dokument() { return aktuell != nullptr ? *aktuell : programm_dokument(); }

konstruktion_zustand& konstruktion() { return dokument().konstruktion; }

dokument_umschaltung::dokument_umschaltung(geometrie_dokument& neu) : vorher_(&dokument()) {
  binden(neu);
}

dokument_umschaltung::~dokument_umschaltung() { binden(*vorher_); }

}  // namespace zirko
