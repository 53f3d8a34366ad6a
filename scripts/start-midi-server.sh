#!/usr/bin/env bash
# Starts a JACK server with its dummy driver (no sound card needed), for trying the piano input
# without a piano: `build/tests/support/midisend/midisend` then plays into the program as a MIDI
# keyboard would. Synchronous mode (-S): the asynchronous default was seen to drop MIDI messages.
#
#   scripts/start-midi-server.sh [NAME]     (default name: velmora)
#
# Prints the server's PID; stop it with `kill PID`. Clients find it with JACK_DEFAULT_SERVER=NAME.
set -euo pipefail

name="${1:-velmora}"
if [ "$(jack_wait -s "$name" -c 2>/dev/null)" = "running" ]; then
  echo "start-midi-server: a JACK server named $name is running already" >&2
  exit 1
fi
jackd -n "$name" -S -d dummy -r 48000 -p 256 </dev/null >/dev/null 2>&1 &
pid=$!
# jack_wait exits 0 either way: only its text says whether the server runs.
for _ in $(seq 100); do
  [ "$(jack_wait -s "$name" -c 2>/dev/null)" = "running" ] && { echo "$pid"; exit 0; }
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.05
done
kill "$pid" 2>/dev/null || true
echo "start-midi-server: jackd did not come up" >&2
exit 1
