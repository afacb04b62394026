#pragma once
// The geometry document: the construction, the view state and the settings state the
// construction is built and drawn with, in one object.
//
// The program holds one current document. `konstruktion()`, `ansicht()` and
// `einstellungen()` answer from it, so the objects, the drawing and the dialogs reach it
// without being handed it. The program's own document is made on first use and stays at
// one address for the whole run: widgets and handlers keep references into it.
//
// The scene reader builds a second document, makes it current while the file's records
// build their objects in it (their lookups and registrations go through the accessors),
// and on success hands its construction over to the program's document. The settings and
// the view are not handed over: a scene file carries neither, the staging copies only
// give the records the same defaults and world window as the program's document.
#include "geometry/einstellungen/einstellungen.h"
#include "geometry/objects/konstruktion.h"
#include "geometry/objects/koordinaten.h"

namespace zirko {

struct geometrie_dokument {
  // A document with an empty construction and the settings and view of the current
  // document, so the objects built in it take the defaults the program's document gives.
  geometrie_dokument();
  geometrie_dokument(const geometrie_dokument&) = delete;
  geometrie_dokument& operator=(const geometrie_dokument&) = delete;

  // Declared in this order so the construction goes first: object destructors may still
  // read the settings.
  einstellungen_zustand einstellungen;
  ansicht_zustand ansicht;
  konstruktion_zustand konstruktion;

  // Takes over the construction of `neu` (see `konstruktion_zustand::uebernehmen`): with
  // `ersetzen` it replaces this one's, which ends up in `neu`; without it is appended.
  void uebernehmen(geometrie_dokument& neu, bool ersetzen);
};

// The current document: the program's own, or the one switched in below. Global because
// the object classes look their parents up and register themselves through it, and
// handing it to every object call would touch every class.
geometrie_dokument& dokument();

// While it lives, `neu` is the current document: `konstruktion()`, `ansicht()` and
// `einstellungen()` answer from it. Switches nest; each puts back what was there before.
class dokument_umschaltung {
 public:
  explicit dokument_umschaltung(geometrie_dokument& neu);
  ~dokument_umschaltung();
  dokument_umschaltung(const dokument_umschaltung&) = delete;
  dokument_umschaltung& operator=(const dokument_umschaltung&) = delete;

 private:
  geometrie_dokument* vorher_;
};

}  // namespace zirko
