#pragma once
// The vertex arrays of a curve: 600 vertices, 600 slope records and 600 valid flags.
//
// Vertices are numbered 1 to 600, as every routine that walks a curve counts them; the
// only place that turns a number into an array index is `kurvenfeld::nr`. A new array is
// all zeros (every flag false).
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>

namespace zirko {

inline constexpr std::int32_t kurvenpunkte_max = 600;

struct TKurvenpunkt {
  double x = 0;
  double y = 0;
  bool operator==(const TKurvenpunkt&) const = default;
};

// Per vertex: its x and the slope of the chord to the next vertex.
struct TKurvensteigung {
  double x = 0;
  double steigung = 0;
  bool operator==(const TKurvensteigung&) const = default;
};

template <class T>
class kurvenfeld {
 public:
  static constexpr bool gueltige_nummer(std::int32_t k) { return k >= 1 && k <= kurvenpunkte_max; }

  // Vertex k, 1 <= k <= 600. Callers check numbers that come from outside.
  T& nr(std::int32_t k) { return werte_[index(k)]; }
  const T& nr(std::int32_t k) const { return werte_[index(k)]; }

  bool operator==(const kurvenfeld&) const = default;

 private:
  static std::size_t index(std::int32_t k) {
    assert(gueltige_nummer(k));
    return static_cast<std::size_t>(k - 1);
  }
  std::array<T, kurvenpunkte_max> werte_{};
};

using TKurvenpunkte = kurvenfeld<TKurvenpunkt>;
using TKurvensteigungen = kurvenfeld<TKurvensteigung>;
using TKurvengueltig = kurvenfeld<bool>;

// A copy of a curve's vertices as a finder hands it out (the carrier curve of a bound
// point, for example).
struct TKurvenkopie {
  TKurvenpunkte punkte;
  TKurvensteigungen steigungen;
  TKurvengueltig gueltig;
  std::int32_t anzahl = 0;
};

}  // namespace zirko
