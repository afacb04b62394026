#!/usr/bin/env bash
# Runs one libFuzzer target under AddressSanitizer, UndefinedBehaviorSanitizer and
# LeakSanitizer.
#
# usage: scripts/fuzz.sh <target> [seconds]
#   target   a target of fuzz/ without "_fuzz", for example: term
#   seconds  how long to fuzz (default 60)
#
# It installs clang and the libFuzzer runtime (scripts/deps.sh fuzz), configures
# build-fuzz/ with clang 14 and -fsanitize=fuzzer,address,undefined, builds only the
# target and runs it on a working copy of fuzz/corpus/<target>/ (kept in
# build-fuzz/corpus/, so the committed seeds stay as they are). A finding stops the run
# and leaves the input in build-fuzz/funde/<target>/; keep it as a named seed in
# fuzz/corpus/<target>/ once it is fixed. The normal build replays the seeds in ctest.
set -euo pipefail
cd "$(dirname "$0")/.."

gebrauch() {
  sed -n '5,8p' "$0" | sed 's/^# \{0,1\}//' >&2
  exit 2
}
[ $# -ge 1 ] && [ $# -le 2 ] || gebrauch
ziel=$1
sekunden=${2:-60}
[[ "$ziel" =~ ^[a-z0-9_]+$ ]] || gebrauch
[[ "$sekunden" =~ ^[0-9]+$ ]] || gebrauch
[ -d "fuzz/corpus/$ziel" ] || { echo "fuzz.sh: no seed corpus fuzz/corpus/$ziel" >&2; exit 1; }

trap 'echo "fuzz.sh: step failed: ${aktueller_schritt:-?}" >&2' ERR
aktueller_schritt="install dependencies"; bash scripts/deps.sh fuzz

aktueller_schritt="configure"
sanitizer="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined"
cmake -G Ninja -B build-fuzz \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_CXX_FLAGS="$sanitizer -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DZANVO_FUZZ=ON >/dev/null

aktueller_schritt="build"
cmake --build build-fuzz --target "${ziel}_fuzz"

aktueller_schritt="fuzz"
arbeitskorpus="build-fuzz/corpus/$ziel"
funde="build-fuzz/funde/$ziel"
mkdir -p "$arbeitskorpus" "$funde"
cp -n "fuzz/corpus/$ziel"/* "$arbeitskorpus"/ 2>/dev/null || true
woerterbuch=()
[ -f "fuzz/$ziel.dict" ] && woerterbuch=(-dict="fuzz/$ziel.dict")
# The longest input: 1024 bytes, or the number in fuzz/<target>.max_len for readers whose
# real inputs are longer (a scene of a few hundred objects).
laenge=1024
if [ -f "fuzz/$ziel.max_len" ]; then
  laenge=$(tr -d '[:space:]' < "fuzz/$ziel.max_len")
  [[ "$laenge" =~ ^[1-9][0-9]{0,6}$ ]] || { echo "fuzz.sh: bad fuzz/$ziel.max_len" >&2; exit 1; }
fi

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
"build-fuzz/fuzz/${ziel}_fuzz" "$arbeitskorpus" "${woerterbuch[@]}" \
  -max_total_time="$sekunden" -max_len="$laenge" -timeout=30 -print_final_stats=1 \
  -artifact_prefix="$funde/"
