#!/usr/bin/env bash
# Installs what Velmora needs, builds everything (tests and bench included) and runs every test,
# then builds and runs them all once more under AddressSanitizer and UndefinedBehaviorSanitizer.
# The end-to-end tests send real key events, so they always get a private virtual X server with a
# window manager, never the desktop of whoever runs this; the sound server is shared and stays.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

bash scripts/setup-debian.sh
# Compiler output is cached across checkouts (ccache, in the user's cache folder): a second run, or a
# fresh clone of the same sources, compiles only what changed. Paths below the checkout are hashed
# relative to it, so another folder hits the same entries.
launcher=()
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
# A new build folder is made for Ninja, which builds many small targets faster than make; a folder
# made before keeps the generator it was made with.
configure() {
  local dir=$1
  shift
  local generator=()
  if [ ! -f "$dir/CMakeCache.txt" ] && command -v ninja >/dev/null; then
    generator=(-G Ninja)
  fi
  cmake -S . -B "$dir" "${generator[@]}" "$@"
}
configure build "${launcher[@]}"
cmake --build build -j"$(nproc)"

xvfb_pid=""
wm_pid=""
stop_display() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  [ -n "$wm_pid" ] && wait "$wm_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && wait "$xvfb_pid" 2>/dev/null || true
  return 0
}
trap stop_display EXIT

# A free display from :99 up, away from the low numbers a desktop or another session uses. Two
# runs can race for one number: the loser's Xvfb exits and the next number is tried.
for n in $(seq 99 160); do
  [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
  Xvfb ":$n" -screen 0 1920x1080x24 -nolisten tcp -noreset >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    kill -0 "$xvfb_pid" 2>/dev/null || break
    xdpyinfo -display ":$n" >/dev/null 2>&1 && break
    sleep 0.05
  done
  if kill -0 "$xvfb_pid" 2>/dev/null && xdpyinfo -display ":$n" >/dev/null 2>&1; then
    export DISPLAY=":$n"
    break
  fi
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=""
done
[ -n "$xvfb_pid" ] || { echo "test.sh: could not start Xvfb on a free display" >&2; exit 1; }
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

# Users run a window manager: maximizing, focus and activation depend on one.
openbox --sm-disable >/dev/null 2>&1 &
wm_pid=$!
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.05
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' \
  || { echo "test.sh: openbox did not start" >&2; exit 1; }
xset r on

if [ -f scripts/start-sound-server.sh ]; then
  bash scripts/start-sound-server.sh
fi

echo "test.sh: DISPLAY=$DISPLAY"
ctest --test-dir build --output-on-failure -j"$(nproc)"

# Second phase: every test again, built with AddressSanitizer and UndefinedBehaviorSanitizer (a
# Debug build, so assertions hold too). An invalid access, a leak or undefined behaviour fails the
# test in which it happens; the end-to-end tests run the sanitized program itself. The only
# suppressed leaks are inside system libraries, each explained in tests/sanitizer/lsan.supp.
configure build-asan -DVELMORA_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DVELMORA_BENCH=OFF "${launcher[@]}"
cmake --build build-asan -j"$(nproc)"
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:print_stacktrace=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
export LSAN_OPTIONS="suppressions=$root/tests/sanitizer/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
echo "test.sh: sanitizer build"
ctest --test-dir build-asan --output-on-failure -j"$(nproc)"
