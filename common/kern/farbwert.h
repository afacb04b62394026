#pragma once
// The suite's colour integers: 0x00BBGGRR, or with the high byte 0xFF a system colour
// (platform/gui/farben.h). One definition for every program and library; each program's
// namespace names it.
#include <cstdint>

namespace common {
using farbwert = std::uint32_t;
}  // namespace common

namespace zirko {
using common::farbwert;
}  // namespace zirko

namespace trainer {
using common::farbwert;
}  // namespace trainer
