#!/usr/bin/env bash
# Installs what Velmora needs, builds it into build/ and starts it.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

bash scripts/setup-debian.sh
cmake -S . -B build
cmake --build build -j"$(nproc)" --target velmora

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  # sudo drops DISPLAY by default; setup-debian.sh asks for sudo by itself when it must install.
  echo "run.sh: built build/velmora, but there is no display to show it on." >&2
  echo "Run this from a desktop session, without sudo or with 'sudo -E'." >&2
  exit 1
fi
exec build/velmora "$@"
