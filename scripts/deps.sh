#!/usr/bin/env bash
# The one list of packages the suite needs to build, run and test.
# Exits at once when everything is present; otherwise installs what is missing.
#
# usage: scripts/deps.sh          everything for building, running and testing
#        scripts/deps.sh fuzz     the same plus clang and its libFuzzer runtime, which
#                                 only scripts/fuzz.sh needs (CI stays without them)
#        scripts/deps.sh peer     the same plus KDE Kig (a geometry program of the same
#                                 field), xdotool, gdb and perf, which only bench/peer_ziehen.sh
#                                 needs to time (and profile) a drag in both programs on X11
#                                 (CI stays without)
set -euo pipefail

pakete=(
  # build and test
  cmake ninja-build g++ pkg-config ccache libgtest-dev libgmock-dev libbenchmark-dev
  # Qt (qt6-base-dev brings Widgets and PrintSupport with its CUPS plug-in)
  qt6-base-dev qt6-multimedia-dev
  # German texts for Qt's own dialogs (file, print, colour)
  qt6-translations-l10n
  # pictures and speech
  libjpeg62-turbo-dev libespeak-ng-dev espeak-ng-data
  # display tools (xauth does not come in by itself without recommends)
  xvfb xauth
  # scenario tests on a real X server: a window manager and XTest for real input
  openbox libx11-dev libxtst-dev
  # the frame a window manager will give a window, asked over xcb before it is placed
  libxcb1-dev
  # scripts/test.sh --stress: keeps every processor busy while the tests run
  stress-ng
  # the Wayland platform plug-in: the programs fall back to it without an X server
  qt6-wayland
  # the install tests: validators of desktop entries, metadata and the file type, the file
  # type lookups (GLib's and the mimetype tool of desktops without it), a headless Wayland
  # compositor; the package: shlibdeps, file, lintian
  desktop-file-utils appstream libxml2-utils shared-mime-info xdg-utils libglib2.0-bin
  libfile-mimeinfo-perl weston dpkg-dev file lintian
  # metric stand-ins for the Windows fonts
  fonts-dejavu-core fonts-liberation2
  # a German locale, so the tests can prove that numbers ignore the process locale
  locales
  # benchmark only: reference evaluator for bench/
  libmuparser-dev
)

case "${1:-}" in
  "") ;;
  fuzz) pakete+=(clang libclang-rt-14-dev) ;;
  peer) pakete+=(kig xdotool python3 gdb linux-perf) ;;
  *) echo "usage: scripts/deps.sh [fuzz|peer]" >&2; exit 2 ;;
esac

fehlend=()
for p in "${pakete[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    fehlend+=("$p")
  fi
done
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)

deutsches_locale() {
  locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$' && return 0
  echo "deps.sh: generating the locale de_DE.UTF-8"
  "${sudo_cmd[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8
}

if [ ${#fehlend[@]} -eq 0 ]; then
  deutsches_locale
  exit 0
fi

echo "deps.sh: installing ${fehlend[*]}"

installieren() {
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get -o DPkg::Lock::Timeout=300 install -y --no-install-recommends "${fehlend[@]}"
}

if ! installieren; then
  echo "deps.sh: install failed, updating the package lists and trying once more"
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 update
  installieren
fi
deutsches_locale
