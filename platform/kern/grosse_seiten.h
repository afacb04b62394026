#pragma once
// Memory aligned to 2 MB and offered to the kernel for huge pages (Linux: an anonymous
// mapping of its own with the huge-page wish; elsewhere ordinary aligned memory). Meant
// for large buffers touched all over, such as the drawing bitmap and the runs' blocks:
// with 4 KB pages each new page costs a fault and a page walk, with a 2 MB page one in
// 512 does. On Linux the mapping ends on a 2 MB boundary as well, so that the last range
// can be a huge page too. The wish may not be granted; the memory works the same either way. Fresh
// memory reads as zero on Linux only; elsewhere its contents are unspecified.
#include <cstddef>

class grosse_seiten {
 public:
  static constexpr std::size_t ausrichtung = std::size_t{2} << 20;

  grosse_seiten() = default;
  // `bytes` bytes starting on a 2 MB boundary; empty (false) where they cannot be had.
  // `sofort`: the wish is given at once. Otherwise the memory keeps small pages until
  // `wuenschen` (a page the program never touches then costs nothing, while any touch of
  // a 2 MB range would make the whole range resident).
  explicit grosse_seiten(std::size_t bytes, bool sofort = true) noexcept;
  grosse_seiten(grosse_seiten&& o) noexcept;
  grosse_seiten& operator=(grosse_seiten&& o) noexcept;
  grosse_seiten(const grosse_seiten&) = delete;
  grosse_seiten& operator=(const grosse_seiten&) = delete;
  ~grosse_seiten();

  std::byte* daten() const { return daten_; }
  std::size_t groesse() const { return groesse_; }
  explicit operator bool() const { return daten_ != nullptr; }
  // The wish given now, and what is there laid into huge pages at once, the rest of each
  // 2 MB range made resident (Linux 6.1 and later; elsewhere, or refused, nothing changes).
  void wuenschen() noexcept;

 private:
  void freigeben() noexcept;
  std::byte* daten_ = nullptr;
  std::size_t groesse_ = 0;
};
