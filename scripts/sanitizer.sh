#!/usr/bin/env bash
# Builds the whole suite with AddressSanitizer, UndefinedBehaviorSanitizer and
# LeakSanitizer in build-sanitizer/ and runs every ctest test offscreen. Any report stops
# the program that made it, so it fails its test, and the script exits non-zero.
# Kept out of the normal CI run because it takes long.
#
# usage: scripts/sanitizer.sh [-j N]
#   -j N   parallel build and test jobs (default: half the cores)
set -euo pipefail
cd "$(dirname "$0")/.."

gebrauch() {
  sed -n '7,8p' "$0" | sed 's/^# \{0,1\}//' >&2
  exit 2
}
jobs=$(( $(nproc) / 2 ))
[ "$jobs" -ge 1 ] || jobs=1
while [ $# -gt 0 ]; do
  case "$1" in
    -j) [ $# -ge 2 ] || gebrauch; jobs=$2; shift 2 ;;
    -j*) jobs=${1#-j}; shift ;;
    *) gebrauch ;;
  esac
done
[[ "$jobs" =~ ^[1-9][0-9]*$ ]] || gebrauch

trap 'echo "sanitizer.sh: step failed: ${aktueller_schritt:-?}" >&2' ERR
aktueller_schritt="install dependencies"; bash scripts/deps.sh

# The same options for the build (test discovery runs the test programs) and the tests.
# No suppressions: the whole suite runs clean, Qt and the system libraries included; the
# one exception is libwayland-client's objects in the Wayland start test (tests/install).
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:strict_init_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen

# Warnings stay warnings here: the instrumentation makes GCC 12 report uninitialised
# members inside libstdc++ (std::function in std::regex) that the normal build, with
# warnings as errors, does not see.
aktueller_schritt="configure"
sanitizer="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -G Ninja -B build-sanitizer \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="$sanitizer" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null

aktueller_schritt="build"
cmake --build build-sanitizer -j"$jobs"

# The X11 scenarios need a display server and are not what this run is about.
aktueller_schritt="test"
ctest --test-dir build-sanitizer --output-on-failure -j"$jobs" -LE x11
