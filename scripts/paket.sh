#!/usr/bin/env bash
# Builds the Debian package build-paket/zanvo_<version>_amd64.deb: a Release build of its
# own in build-paket/, packed by CPack with the run-time dependencies dpkg-shlibdeps finds
# plus those no library names (paket/CMakeLists.txt). Then checks the package: its file
# list must be exactly what the install rules install (plus Debian's copyright and
# changelog), and lintian must report no errors and no warnings; the informational tags it
# leaves are listed at the end. The compiler and linker flags are Debian's own
# (dpkg-buildflags with all hardening features), as a Debian package build would use.
# usage: scripts/paket.sh [-j N]
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
case "${1:-}" in
  -j) jobs=$2 ;;
  -j*) jobs=${1#-j} ;;
  "") ;;
  *) echo "usage: scripts/paket.sh [-j N]" >&2; exit 2 ;;
esac

trap 'echo "paket.sh: step failed: ${aktueller_schritt:-?}" >&2' ERR
aktueller_schritt="install dependencies"; bash scripts/deps.sh
ordner=build-paket
aktueller_schritt="configure"
# Debian's flags: fortified functions, stack protector, full RELRO with immediate binding.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
flags() { dpkg-buildflags --get "$1"; }
# The shipped build: Release, compiled with NDEBUG (no asserts); Release's optimisation
# comes after Debian's flags and wins.
cmake -G Ninja -B "$ordner" -DCMAKE_BUILD_TYPE=Release -DZANVO_ASSERTS=OFF \
  -DCMAKE_C_FLAGS="$(flags CPPFLAGS) $(flags CFLAGS)" \
  -DCMAKE_CXX_FLAGS="$(flags CPPFLAGS) $(flags CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(flags LDFLAGS)" -DCMAKE_SHARED_LINKER_FLAGS="$(flags LDFLAGS)" \
  -DZANVO_DEBIAN_DOKU=ON -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
aktueller_schritt="build"; cmake --build "$ordner" -j"$jobs" --target zirko kfx kfxminis kalkulixo
aktueller_schritt="package"
rm -f "$ordner"/zanvo_*.deb
# The install rules name only the four programs, so CPack need not build the tests
# (CMAKE_SKIP_INSTALL_ALL_DEPENDENCY above).
(cd "$ordner" && cpack -G DEB >/dev/null)
paket=$(ls "$ordner"/zanvo_*_amd64.deb)

aktueller_schritt="compare the file list with the install rules"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cmake --install "$ordner" --prefix "$tmp/usr" >/dev/null
(cd "$tmp" && find usr -type f -printf '/%p\n' | sort) >"$tmp/erwartet"
dpkg-deb -c "$paket" | awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $6 }' | sort >"$tmp/im_paket"
if ! diff -u "$tmp/erwartet" "$tmp/im_paket"; then
  echo "paket.sh: the package's files differ from the install rules (- rules, + package)" >&2
  exit 1
fi

aktueller_schritt="description"
# Each of the four programs is a bullet of its own (a verbatim line, two spaces in).
if [ "$(dpkg-deb -f "$paket" Description | grep -c '^  - ')" -ne 4 ]; then
  dpkg-deb -f "$paket" Description
  echo "paket.sh: the description does not show the four programs as bullets" >&2
  exit 1
fi

aktueller_schritt="manual pages"
# `man <program>` finds the German page in a German session and in any other.
for programm in zirko kfx kfxminis kalkulixo; do
  for sprache in C de; do
    seite=$(LC_ALL=C.UTF-8 MANPATH="$tmp/usr/share/man" man -L "$sprache" -w "$programm" 2>/dev/null || true)
    case "$seite" in
      "$tmp"/usr/share/man/*"$programm.1.gz") ;;
      *) echo "paket.sh: man -L $sprache finds no page for $programm (${seite:-nothing})" >&2; exit 1 ;;
    esac
  done
done

aktueller_schritt="lintian"
lintian -I --tag-display-limit 0 "$paket" | tee "$tmp/lintian" || true
if grep -q '^[EW]:' "$tmp/lintian"; then
  echo "paket.sh: lintian reports errors or warnings" >&2
  exit 1
fi

echo "paket.sh: $paket ($(du -k "$paket" | cut -f1) KiB)"
echo "paket.sh: lintian's informational tags: $(awk '/^I:/ { print $3 }' "$tmp/lintian" | sort -u | tr '\n' ' ')"
dpkg-deb -f "$paket" Depends Recommends
