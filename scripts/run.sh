#!/usr/bin/env bash
# Installs what Velmora needs, builds it into build/ and starts it.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

bash scripts/setup-debian.sh
# Ninja for a new build folder, as scripts/test.sh makes it; an existing folder keeps its generator.
generator=()
if [ ! -f build/CMakeCache.txt ] && command -v ninja >/dev/null; then
  generator=(-G Ninja)
fi
cmake -S . -B build "${generator[@]}"
cmake --build build -j"$(nproc)" --target velmora

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  # sudo drops DISPLAY by default; setup-debian.sh asks for sudo by itself when it must install.
  echo "run.sh: built build/velmora, but there is no display to show it on." >&2
  echo "Run this from a desktop session, without sudo or with 'sudo -E'." >&2
  exit 1
fi
exec build/velmora "$@"
