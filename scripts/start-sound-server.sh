#!/usr/bin/env bash
# Starts a PulseAudio server with a silent null sink, for running and testing the program where
# there is no sound card (a container, CI). Does nothing when a server already answers, so a
# desktop's own server is left alone. Works as root.
set -euo pipefail

if pactl info >/dev/null 2>&1; then
  exit 0
fi

pulseaudio -D --system=false --exit-idle-time=-1 --disallow-exit -n \
  --load=module-null-sink --load=module-native-protocol-unix

for _ in $(seq 50); do
  pactl info >/dev/null 2>&1 && break
  sleep 0.1
done
if ! pactl info >/dev/null 2>&1; then
  echo "start-sound-server: PulseAudio did not come up" >&2
  exit 1
fi

# An idle null sink waits for its first stream before it starts playing, which delays a short
# sound. A silent low-latency stream keeps it running. Detached, so this script returns; it ends
# by itself when the server stops.
setsid pacat --playback --latency-msec=20 /dev/zero </dev/null >/dev/null 2>&1 &
