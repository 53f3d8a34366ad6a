#!/usr/bin/env bash
# Starts Velmora and TIPP10 (Debian's Qt 6 typing tutor, a peer for start-up time and weight) by
# turns and compares the time to the first window on screen and the peak resident memory.
#
#   scripts/bench-compare.sh [--starts N]      (default 7 starts each, after one warm-up each)
#
# Needs an X server with a window manager in DISPLAY, as the bench does (for example
# `Xvfb :161 -screen 0 1920x1080x24 -nolisten tcp & DISPLAY=:161 openbox --sm-disable &`), and a
# build in build/. Installs the tipp10 package if it is missing; it is only measured here.
# TIPP10 keeps its settings and database under a temporary XDG folder, not the user's own.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
[ -n "${DISPLAY:-}" ] || { echo "bench-compare.sh: no DISPLAY (start Xvfb and openbox first)" >&2; exit 1; }
[ -x build/bench/velmora_bench ] || { echo "bench-compare.sh: build first (cmake --build build)" >&2; exit 1; }

if ! dpkg-query -W -f='${Status}' tipp10 2>/dev/null | grep -q "install ok installed"; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends tipp10 xdotool
fi

state="$(mktemp -d /tmp/velmora-bench-compare.XXXXXX)"
trap 'rm -rf "$state"' EXIT
export XDG_CONFIG_HOME="$state/config" XDG_DATA_HOME="$state/data"

# TIPP10 opens an introduction window on its first starts; a user ticks "Don't show me this window
# again" once and from then on sees the main window. Do the same here, so its main window is measured.
# Its very first start builds its database first, which takes a while on a busy machine.
tipp10 >/dev/null 2>&1 &
peer=$!
if intro=$(timeout 180 xdotool search --sync --onlyvisible --name '^Introduction$' 2>/dev/null | head -1) && [ -n "$intro" ]; then
  xdotool windowactivate --sync "$intro" >/dev/null 2>&1 || true
  xdotool key alt+n
  sleep 0.3
  xdotool key alt+l
  timeout 20 xdotool search --sync --onlyvisible --name '^TIPP10$' >/dev/null 2>&1 || true
fi
kill "$peer" 2>/dev/null || true
wait "$peer" 2>/dev/null || true
grep -q 'check_illustration=false' "$XDG_CONFIG_HOME/TIPP10/TIPP10.conf" 2>/dev/null \
  || echo "bench-compare.sh: TIPP10's introduction may still open; its figures would be that window's" >&2

build/bench/velmora_bench compare --starts 7 --peer "$(command -v tipp10)" "$@" 2> >(grep -v 'XDG_RUNTIME_DIR' >&2)
