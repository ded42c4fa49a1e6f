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

visible_windows() { xdotool search --onlyvisible --name "" 2>/dev/null | sort || true; }

# A visible window that was not among $1, within $2 seconds.
new_window() {
    local before=$1 limit=$2 id=""
    for _ in $(seq $((limit * 5))); do
        id=$(comm -13 <(echo "$before") <(visible_windows) | tail -n1)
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

# Started in a folder of its own, where the save dialog opens.
folder="$WORK/windows"
rm -rf "$folder"
mkdir -p "$folder"
(cd "$folder" && exec wine "$PROGRAM" --ports COM5) >"$WORK/windows.log" 2>&1 &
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

# Recording 1 through the download window and the system's save dialog.
click_twips "$download" 2227 382 # the number box
xdotool type --delay 100 "1"
# Where the dialog opens holds no file of that name from an earlier run (it would ask to replace it).
rm -f "$WORK"/KL210_*_file_01.txt "$WORK"/windows/KL210_*_file_01.txt "$WORK"/windows-download.txt*
marker="$WORK/windows-download.marker"
touch "$marker"
before=$(visible_windows)
click_twips "$download" 1447 1267 # Download
dialog=$(new_window "$before" 30)
[ -n "$dialog" ] || fail "no save dialog"
sleep 2
# The file name box has the focus and the proposed name: saved as proposed, where the dialog opened (the
# folder it was last used in).
xdotool key Return
target=""
for _ in $(seq 120); do
    target=$(find "$WORK" -name 'KL210_*_file_01.txt' -newer "$marker" 2>/dev/null | head -n1 || true)
    [ -n "$target" ] && [ "$(wc -l <"$target")" -ge 24 ] && break
    sleep 0.5
done
[ -n "$target" ] || fail "the download wrote no file with the proposed name"
sleep 3 # the end state and the two beeps
shot "download-window-after-download"
ref="$WORK/windows-download-linux.txt"
"$SIM" >"$out.2" &
pids+=($!)
for _ in $(seq 50); do
    [ -s "$out.2" ] && break
    sleep 0.1
done
"$LINUX_BUILD/gaugefetch" --ports "$(head -n1 "$out.2")" --download 1 --output "$ref" 2>/dev/null ||
    fail "the Linux download failed"
cmp "$ref" "$target" || fail "the window's file differs from the Linux program's"
echo "downloaded through the window: $(wc -l <"$target") lines, identical to the Linux program's file"

# The plot of what was downloaded.
before=$(visible_windows)
click_twips "$download" 1447 817 # Plot
plot=$(new_window "$before" 30)
sleep 3
shot "plot-window"
[ -n "$plot" ] || fail "the plot window did not open"
echo "the plot window is open"
