#!/usr/bin/env bash
# Stops the PulseAudio server of this user, such as the one start-sound-server.sh started.
set -uo pipefail

pulseaudio -k 2>/dev/null || true
for _ in $(seq 50); do
  pactl info >/dev/null 2>&1 || exit 0
  sleep 0.1
done
echo "stop-sound-server: PulseAudio still answers" >&2
exit 1
