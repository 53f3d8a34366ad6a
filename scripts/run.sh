#!/usr/bin/env bash
# Installs what Velmora needs, builds it into build/ and starts it.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

bash scripts/setup-debian.sh
cmake -S . -B build
cmake --build build -j"$(nproc)" --target velmora
exec build/velmora "$@"
