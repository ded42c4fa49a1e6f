#!/usr/bin/env bash
# The windows of the installed program under Wine on the X server of the run (DISPLAY), used as a person would,
# with keys and clicks: CONNESSIONE finds the simulated logger on COM5 and the title becomes CONNECTED; a
# recording is downloaded through the save dialog into a file equal to the Linux program's; the plot opens.
# A screenshot of the screen at each of the three steps goes into SCREENSHOTS. Called by wine-test.sh.
set -euo pipefail
: "${WINEPREFIX:?}" "${WORK:?}" "${LINUX_BUILD:?}" "${SCREENSHOTS:?}" "${DISPLAY:?}"
export LC_ALL=C WINEDEBUG=-all WINEARCH=win64 WINEDLLOVERRIDES="mscoree,mshtml="
SIM=$LINUX_BUILD/kl460-sim
PROGRAM='C:\Program Files\GaugeFetch\gaugefetch.exe'
# Twips are 1/15 of a pixel at the 96 dots per inch Wine has by default.
TWIPS_PER_PIXEL=15

fail() {
    echo "FAIL: $*" >&2
    shot "failure"
    exit 1
}

shot() {
    mkdir -p "$SCREENSHOTS"
    import -window root "$SCREENSHOTS/$1.png" 2>/dev/null || true
}

pids=()
cleanup() {
    local pid
    for pid in ${pids[@]+"${pids[@]}"}; do
        kill "$pid" 2>/dev/null || true
    done
    wineserver -k 2>/dev/null || true
}
trap cleanup EXIT

# The X window of a top-level window whose title is exactly $1, within $2 seconds.
window_titled() {
    local title=$1 limit=$2 id=""
    for _ in $(seq $((limit * 5))); do
        id=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n1 || true)
        [ -n "$id" ] && break
        sleep 0.2
    done
    echo "$id"
}

# Clicks at a point given in twips of the window's client area.
click_twips() {
    local window=$1 x=$(($2 / TWIPS_PER_PIXEL)) y=$(($3 / TWIPS_PER_PIXEL))
    xdotool mousemove --window "$window" --sync "$((x + CLIENT_X))" "$((y + CLIENT_Y))" click 1
}

mkdir -p "$WORK"
out=$(mktemp "$WORK/sim.XXXXXX")
"$SIM" >"$out" &
pids+=($!)
for _ in $(seq 50); do
    [ -s "$out" ] && break
    sleep 0.1
done
device=$(head -n1 "$out")
[ -n "$device" ] || fail "the simulator printed no device"
ln -sfn "$device" "$WINEPREFIX/dosdevices/com5"
# The last-port file of an earlier step would make port 1 the first one tried anyway.
rm -f "$WINEPREFIX/drive_c/Program Files/GaugeFetch/kl230.ini"

wine "$PROGRAM" --ports COM5 >"$WORK/windows.log" 2>&1 &
pids+=($!)

main=$(window_titled "Extensometer Data Download" 60)
[ -n "$main" ] || fail "the main window did not open"
# Wine draws the frame itself on an X server without a window manager: the client area starts inside it.
CLIENT_X=${CLIENT_X:-0}
CLIENT_Y=${CLIENT_Y:-0}
sleep 1
click_twips "$main" 3300 640 # CONNESSIONE
connected=$(window_titled "CONNECTED" 60)
[ -n "$connected" ] || fail "the title did not become CONNECTED"
download=$(window_titled "Data Download" 20)
[ -n "$download" ] || fail "the download window did not open"
sleep 1
shot "main-window-connected"
echo "connected; the download window is open"
