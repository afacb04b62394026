#!/usr/bin/env bash
# The one list of packages the suite needs to build, run and test.
# Exits at once when everything is present; otherwise installs what is missing.
#
# usage: scripts/deps.sh          everything for building, running and testing
#        scripts/deps.sh fuzz     the same plus clang and its libFuzzer runtime, which
#                                 only scripts/fuzz.sh needs (CI stays without them)
set -euo pipefail

pakete=(
  # build and test
  cmake ninja-build g++ pkg-config ccache libgtest-dev libgmock-dev libbenchmark-dev
  # Qt
  qt6-base-dev qt6-multimedia-dev
  # pictures and speech
  libjpeg62-turbo-dev libespeak-ng-dev espeak-ng-data
  # display tools (xauth does not come in by itself without recommends)
  xvfb xauth
  # metric stand-ins for the Windows fonts
  fonts-dejavu-core fonts-liberation2
  # benchmark only: reference evaluator for bench/
  libmuparser-dev
)

case "${1:-}" in
  "") ;;
  fuzz) pakete+=(clang libclang-rt-14-dev) ;;
  *) echo "usage: scripts/deps.sh [fuzz]" >&2; exit 2 ;;
esac

fehlend=()
for p in "${pakete[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    fehlend+=("$p")
  fi
done
[ ${#fehlend[@]} -eq 0 ] && exit 0

echo "deps.sh: installing ${fehlend[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)

installieren() {
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get -o DPkg::Lock::Timeout=300 install -y --no-install-recommends "${fehlend[@]}"
}

if ! installieren; then
  echo "deps.sh: install failed, updating the package lists and trying once more"
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 update
  installieren
fi
