#pragma once
// What an object's recompute and drawing read of other objects and change in them, told to
// whoever watches: the redraw of a drag step runs again only the calls whose objects can
// have changed, and learns from this which ones those are (zeichnung/neuberechnung.h).
//
// Every lookup by name reports the namesakes it met (namensverzeichnis.cpp); the few places
// that reach objects otherwise report them themselves: the foot point its perpendicular,
// an intersection point the entries it compares for its sibling, a trace the curves of its
// name. Every change of an object that is not the one computing goes through
// `objekt_wird_geaendert` first: a point moved (by a drag, a pull, its carrier or its
// intersection sibling), a curve given a trace vertex, a box or display dragged. A new kind
// that reads or changes other objects past the finders reports it the same way.
//
// Without a watcher each report is one test of a pointer.
#include <cstdint>

namespace zirko {

class objekt_basis;

class abhaengigkeits_zeuge {
 public:
  // The object at `position` of the list of table row `liste` was read.
  virtual void ort_gelesen(std::uint32_t liste, std::uint32_t position) = 0;
  virtual void gelesen(const objekt_basis& objekt) = 0;
  // `objekt` is about to change.
  virtual void wird_geaendert(const objekt_basis& objekt) = 0;
  // A lookup went around the name index (memory ran out) and read what it read unseen.
  virtual void ungesehen_gelesen() = 0;

 protected:
  ~abhaengigkeits_zeuge() = default;
};

namespace detail {
inline abhaengigkeits_zeuge* zeuge = nullptr;
}  // namespace detail

// The watcher, or nullptr; it stays until it is replaced.
inline void zeuge_setzen(abhaengigkeits_zeuge* z) { detail::zeuge = z; }
inline abhaengigkeits_zeuge* zeuge() { return detail::zeuge; }

inline void ort_gelesen(std::uint32_t liste, std::uint32_t position) {
  if (detail::zeuge) detail::zeuge->ort_gelesen(liste, position);
}
inline void objekt_gelesen(const objekt_basis& objekt) {
  if (detail::zeuge) detail::zeuge->gelesen(objekt);
}
inline void objekt_wird_geaendert(const objekt_basis& objekt) {
  if (detail::zeuge) detail::zeuge->wird_geaendert(objekt);
}
inline void ungesehen_gelesen() {
  if (detail::zeuge) detail::zeuge->ungesehen_gelesen();
}

}  // namespace zirko
