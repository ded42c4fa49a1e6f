#!/usr/bin/env bash
# Runs the program against kl460-sim on a pseudo-terminal. With a display: the windows, so that
# CONNESSIONE finds the simulated logger and a recording can be downloaded (try recording 1, 2, 3 or 9).
# Without one: the same job without windows, printing the downloaded file.
set -euo pipefail
BUILD=${1:?build folder}
shift || true
work=$(mktemp -d)
sim_pid=
cleanup() {
    [ -n "$sim_pid" ] && kill "$sim_pid" 2>/dev/null && wait "$sim_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

"$BUILD/kl460-sim" --link "$work/kl460" "$@" >"$work/sim.out" &
sim_pid=$!
for _ in $(seq 50); do [ -s "$work/sim.out" ] && break; sleep 0.1; done
device=$(head -n1 "$work/sim.out")
[ -n "$device" ] || { echo "the simulator did not start" >&2; exit 1; }
echo "Simulated KL460 logger on $device (port 1)."

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    echo "Press CONNESSIONE, then type 1 (24 lines), 2 (500), 3 (144) or 9 (30000) and press Download."
    "$BUILD/gaugefetch" --ports "$work/kl460"
else
    echo "No display here: downloading recording 2 without windows."
    out="$PWD/demo-recording-2.txt"
    "$BUILD/gaugefetch" --ports "$work/kl460" --download 2 --output "$out"
    echo
    echo "Saved $out ($(wc -l <"$out") lines). The first lines:"
    head -n 5 "$out"
    picture="$PWD/demo-recording-2.png"
    "$BUILD/gaugefetch" --plot "$out" --png "$picture" && echo "Its readings are drawn in $picture."
fi
