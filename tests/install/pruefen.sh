#!/usr/bin/env bash
# Checks of the installed tree that need a tool of the desktop; exits 77 (skipped) with a
# message when the tool is missing (scripts/deps.sh installs them).
# usage: pruefen.sh <desktop|metainfo|mime-xml|mime-typ|weston> <prefix>
set -euo pipefail
art=$1 praefix=$2
share="$praefix/share"

braucht() {
  for werkzeug in "$@"; do
    if ! command -v "$werkzeug" >/dev/null; then
      echo "pruefen.sh: übersprungen, $werkzeug fehlt (scripts/deps.sh installiert es)"
      exit 77
    fi
  done
}

# The output of a validator must be empty: errors, warnings and hints all count.
still() {
  local ausgabe
  if ! ausgabe=$("$@" 2>&1) || [ -n "$ausgabe" ]; then
    echo "$*:"; echo "$ausgabe"; return 1
  fi
}

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fehler=0

case "$art" in
  desktop)
    braucht desktop-file-validate
    for d in "$share"/applications/*.desktop; do still desktop-file-validate "$d" || fehler=1; done
    [ "$(ls "$share"/applications/*.desktop | wc -l)" -eq 4 ] || { echo "nicht vier Einträge"; fehler=1; }
    ;;
  metainfo)
    braucht appstreamcli
    for m in "$share"/metainfo/*.metainfo.xml; do
      appstreamcli validate --no-net --pedantic "$m" >"$tmp/aus" 2>&1 || { cat "$tmp/aus"; fehler=1; }
      if grep -E '^ *[EWI]: ' "$tmp/aus"; then fehler=1; fi
      # What a software centre shows beside the description: release, developer, licence
      # (none chosen yet, as the package's copyright file says).
      for muss in '<release version="1.0.0" date="' '<developer_name>Zanvo</developer_name>' \
                  '<project_license>LicenseRef-proprietary</project_license>'; do
        grep -qF "$muss" "$m" || { echo "$m: $muss fehlt"; fehler=1; }
      done
    done
    ;;
  mime-xml)
    braucht xmllint update-mime-database
    for x in "$share"/mime/packages/*.xml; do still xmllint --noout "$x" || fehler=1; done
    # The database tool names every element it does not understand.
    mkdir -p "$tmp/share/mime/packages"
    cp "$share"/mime/packages/*.xml "$tmp/share/mime/packages/"
    XDG_DATA_DIRS="$tmp/share" still update-mime-database "$tmp/share/mime" || fehler=1
    ;;
  mime-typ)
    braucht xdg-mime xdg-open gio mimetype update-mime-database update-desktop-database
    cp -r "$share" "$tmp/share"
    # One database of the system's types and the installed one, as a package installed into
    # /usr gives (a lookup may take the first of two equal globs in it).
    cp /usr/share/mime/packages/*.xml "$tmp/share/mime/packages/"
    # A picture editor claims the picture format of the same ending (the stand-in for the
    # one a desktop has).
    printf '%s\n' '[Desktop Entry]' 'Type=Application' 'Name=Bildprogramm' \
      'Exec=bildprogramm %f' 'MimeType=image/vnd.adobe.photoshop;' \
      >"$tmp/share/applications/bildprogramm.desktop"
    XDG_DATA_DIRS="$tmp/share" update-mime-database "$tmp/share/mime"
    update-desktop-database "$tmp/share/applications"
    # A scene as zirko saves it, and the start of a picture editor's file of the same
    # ending: signature, version 1, six reserved bytes, 3 channels, 64 x 64, 8 bits, RGB.
    printf 'ZIRKO_V1.2\r\n[Punkt]\r\nP01|A|1.500000|-2.000000|114|255|AUS|\r\n' >"$tmp/dreieck.psd"
    printf '8BPS\000\001\000\000\000\000\000\000\000\003\000\000\000\100\000\000\000\100\000\010\000\003' >"$tmp/foto.psd"
    # Stand-ins for the programs a double click would start: each notes its name and file.
    mkdir -p "$tmp/bin" "$tmp/konfig"
    for p in zirko bildprogramm browser; do
      printf '#!/bin/sh\necho "%s $1" >>"%s/gestartet"\n' "$p" "$tmp" >"$tmp/bin/$p"
      chmod +x "$tmp/bin/$p"
    done
    export PATH="$tmp/bin:$PATH" BROWSER=browser DISPLAY=:zanvo-ohne-server
    export XDG_DATA_DIRS="$tmp/share" XDG_DATA_HOME="$tmp/leer"
    export XDG_CONFIG_HOME="$tmp/konfig" XDG_CONFIG_DIRS="$tmp/konfig"
    unset DESKTOP_SESSION GNOME_DESKTOP_SESSION_ID KDE_FULL_SESSION WAYLAND_DISPLAY
    pruefe() {
      local bekommen; bekommen=$("$@" 2>&1) || true
      if [ "$bekommen" != "$erwartet" ]; then
        echo "$XDG_CURRENT_DESKTOP: $*: »$bekommen«, erwartet »$erwartet«"; fehler=1
      fi
    }
    # xdg-open starts the program of the file's type and returns (through GIO, the program
    # runs on its own: wait for its note).
    oeffnen() {
      local datei=$1 programm=$2 ende=$(( $(date +%s) + 30 ))
      rm -f "$tmp/gestartet"
      xdg-open "$tmp/$datei" >/dev/null 2>&1 || true
      until [ -s "$tmp/gestartet" ] || [ "$(date +%s)" -ge "$ende" ]; do sleep 0.05; done
      local bekommen; bekommen=$(cat "$tmp/gestartet" 2>/dev/null) || true
      if [ "$bekommen" != "$programm $tmp/$datei" ]; then
        echo "$XDG_CURRENT_DESKTOP: xdg-open $datei startete »$bekommen«, erwartet »$programm«"
        fehler=1
      fi
    }
    # Both lookups: GNOME's asks GLib, a desktop without it (openbox, LXDE) the mimetype tool.
    for XDG_CURRENT_DESKTOP in GNOME X-Generic; do
      export XDG_CURRENT_DESKTOP
      erwartet=application/x-zirko-szene pruefe xdg-mime query filetype "$tmp/dreieck.psd"
      erwartet=image/vnd.adobe.photoshop pruefe xdg-mime query filetype "$tmp/foto.psd"
      # A double click opens a scene with zirko, a picture with the picture editor.
      erwartet=de.zanvo.zirko.desktop pruefe xdg-mime query default application/x-zirko-szene
      oeffnen dreieck.psd zirko
      oeffnen foto.psd bildprogramm
    done
    ;;
  weston)
    braucht weston
    export XDG_RUNTIME_DIR="$tmp/laufzeit"
    mkdir -m 0700 "$XDG_RUNTIME_DIR"
    # In a sanitizer build: Qt's Wayland plugin leaves a few protocol objects of
    # libwayland-client alive at the end of the process; the leak check would fail every
    # program on that alone. Only that library is excused, and only here.
    echo "leak:libwayland-client.so" >"$tmp/lsan.supp"
    export LSAN_OPTIONS="suppressions=$tmp/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
    weston --backend=headless-backend.so --socket=zanvo-test --idle-time=0 \
      >"$tmp/weston.log" 2>&1 &
    weston_pid=$!
    trap 'kill "$weston_pid" 2>/dev/null; wait "$weston_pid" 2>/dev/null; rm -rf "$tmp"' EXIT
    frist() { echo $(( $(date +%s) + 30 )); }
    ende=$(frist)
    until [ -S "$XDG_RUNTIME_DIR/zanvo-test" ]; do
      [ "$(date +%s)" -lt "$ende" ] || { echo "weston kam nicht hoch:"; cat "$tmp/weston.log"; exit 1; }
      sleep 0.05
    done
    # program, title of its main window, top-level windows it opens at start (zirko's start
    # screen and main window, each trainer's main and settings window)
    for programm in zirko:"Zanvo Geometrie":2 kfx:Quizzano:2 kfxminis:"QUIZZANO FOR KIDS":2 \
                    kalkulixo:"Kalkulo II/XL2":1; do
      IFS=: read -r name titel fenster <<<"$programm"
      mkdir -p "$tmp/heim-$name/Documents"
      log="$tmp/$name.log"
      # Only Wayland: no X display, no platform named; the protocol log shows the windows.
      env -u DISPLAY -u QT_QPA_PLATFORM HOME="$tmp/heim-$name" XDG_CONFIG_HOME="$tmp/heim-$name/c" \
        XDG_CACHE_HOME="$tmp/heim-$name/k" XDG_DATA_HOME="$tmp/heim-$name/d" \
        XDG_DOCUMENTS_DIR="$tmp/heim-$name/Documents" WAYLAND_DISPLAY=zanvo-test \
        WAYLAND_DEBUG=client "$praefix/bin/$name" >"$log" 2>&1 &
      pid=$!
      # The windows are shown: the main window got its title, the last of the start's
      # top-level windows was made, and a picture was attached to a surface after that.
      ende=$(frist)
      until awk -v t="set_title(\"$titel" -v n="$fenster" '
              index($0, t) { titel = 1 }
              /get_toplevel\(/ { if (++fenster >= n) warten = 1 }
              warten && /attach\(wl_buffer/ { gezeigt = 1 }
              END { exit !(titel && gezeigt) }' "$log"; do
        if ! kill -0 "$pid" 2>/dev/null || [ "$(date +%s)" -ge "$ende" ]; then
          echo "$name zeigte seine Fenster (\"$titel\") unter Wayland nicht:"
          grep -v '^\[' "$log" | tail -20
          kill -9 "$pid" 2>/dev/null; fehler=1; continue 2
        fi
        sleep 0.05
      done
      kill -TERM "$pid"
      status=0; wait "$pid" || status=$?
      if [ "$status" -ne 0 ]; then
        echo "$name endete mit Status $status:"; grep -v '^\[' "$log" | tail -20; fehler=1
      # The start tried no X server first: Qt names no platform plug-in it could not load.
      elif grep -E 'qt\.qpa\.(xcb|plugin)|could not connect to display|Could not load the Qt platform plugin' "$log"; then
        echo "$name meldete beim Start Fehler eines Plattform-Plug-ins"; fehler=1
      else
        echo "$name: Hauptfenster unter Wayland gezeigt, sauber beendet"
      fi
    done
    ;;
  *) echo "usage: pruefen.sh <desktop|metainfo|mime-xml|mime-typ|weston> <prefix>" >&2; exit 2 ;;
esac
exit "$fehler"
