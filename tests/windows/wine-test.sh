#!/usr/bin/env bash
# The Windows program under Wine, installed by its installer, against the logger simulator on a pseudo-
# terminal that a COM port of the Wine prefix points to. One step per CTest test (tests/windows/CMakeLists.txt):
#   wine-test.sh STEP
# Environment: WINEPREFIX (made afresh by the step "prefix"), GAUGEFETCH_INSTALLER, GAUGEFETCH_VERSION,
# LINUX_BUILD (the Linux build: the simulator, and the program whose files the Windows one must equal), WORK
# (files of the run), SCREENSHOTS (pictures of the windows), DISPLAY (an X server for the windows).
set -euo pipefail
export LC_ALL=C WINEDEBUG=-all WINEARCH=win64
# No prompts to install Wine's .NET and HTML engines: the program needs neither.
export WINEDLLOVERRIDES="mscoree,mshtml="
: "${WINEPREFIX:?}" "${WORK:?}" "${LINUX_BUILD:?}"
SIM=$LINUX_BUILD/kl460-sim
LINUX_PROGRAM=$LINUX_BUILD/gaugefetch
INSTALL_DIR="$WINEPREFIX/drive_c/Program Files/GaugeFetch"
PROGRAM='C:\Program Files\GaugeFetch\gaugefetch.exe'
COM_PORT=com5

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A path of this machine as the Windows program names it (drive Z: is the root).
winpath() { printf 'Z:%s' "${1//\//\\}"; }

# Runs the installed program; what it prints goes where the caller sends it, its exit code is returned.
program() { wine "$PROGRAM" "$@"; }

SIM_PIDS=()
stop_simulators() {
    local pid
    for pid in ${SIM_PIDS[@]+"${SIM_PIDS[@]}"}; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    SIM_PIDS=()
}
trap stop_simulators EXIT

# start_simulator VAR [options]: starts one and puts its pseudo-terminal's path into VAR.
start_simulator() {
    local var=$1
    shift
    local out
    out=$(mktemp "$WORK/sim.XXXXXX")
    "$SIM" "$@" >"$out" &
    SIM_PIDS+=($!)
    local found=""
    for _ in $(seq 100); do
        found=$(head -n1 "$out")
        [ -n "$found" ] && break
        sleep 0.1
    done
    [ -n "$found" ] || fail "the simulator printed no device"
    printf -v "$var" '%s' "$found"
}

# A simulator on COM5 of the prefix.
simulator_on_com() {
    local device
    start_simulator device "$@"
    ln -sfn "$device" "$WINEPREFIX/dosdevices/$COM_PORT"
}

# Downloads recording $1 with the Linux program from a simulator of its own into $2.
linux_download() {
    local device
    start_simulator device
    "$LINUX_PROGRAM" --ports "$device" --download "$1" --output "$2" 2>/dev/null ||
        fail "the Linux download of $1 failed"
}

require_installed() { [ -f "$INSTALL_DIR/gaugefetch.exe" ] || fail "the program is not installed"; }

step=${1:?step}
mkdir -p "$WORK"
case "$step" in
prefix)
    # A fresh prefix for every run: nothing left from an earlier installation can help the tests pass.
    wineserver -k 2>/dev/null || true
    rm -rf "$WINEPREFIX"
    mkdir -p "$(dirname "$WINEPREFIX")"
    wineboot --init >/dev/null 2>&1
    wineserver -w
    [ -d "$WINEPREFIX/drive_c/windows" ] || fail "wineboot made no prefix"
    ;;
install)
    [ -f "${GAUGEFETCH_INSTALLER:?}" ] || fail "no installer at $GAUGEFETCH_INSTALLER"
    wine "$GAUGEFETCH_INSTALLER" /S
    wineserver -w
    for f in gaugefetch.exe uninstall.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll \
        platforms/qoffscreen.dll styles/qwindowsvistastyle.dll imageformats/qjpeg.dll qt.conf \
        translations/qtbase_it.qm fonts/DejaVuSans.ttf; do
        [ -f "$INSTALL_DIR/$f" ] || fail "$f was not installed"
    done
    [ -f "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/GaugeFetch.lnk" ] ||
        fail "no Start-menu entry for every user"
    key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\GaugeFetch'
    listed=$(wine reg query "$key" 2>/dev/null | tr -d '\r')
    echo "$listed"
    grep -q "DisplayVersion.*${GAUGEFETCH_VERSION:?}" <<<"$listed" || fail "Apps shows no version"
    grep -q "Publisher.*GaugeFetch developers" <<<"$listed" || fail "Apps shows no publisher"
    grep -q 'QuietUninstallString.*uninstall.exe" /S' <<<"$listed" || fail "no silent uninstall registered"
    verb_key='HKLM\Software\Classes\SystemFileAssociations\.csv\shell\GaugeFetch.Plot\command'
    verb=$(wine reg query "$verb_key" 2>/dev/null | tr -d '\r')
    grep -q -- '--plot "%1"' <<<"$verb" || fail "no \"Plot with GaugeFetch\" for .csv files"
    ;;
version)
    require_installed
    said=$(program --version | tr -d '\r')
    [ "$said" = "gaugefetch ${GAUGEFETCH_VERSION:?}" ] || fail "--version said \"$said\""
    echo "$said"
    ;;
download)
    # Port n is COMn: the scan reaches COM5 through the ports before it, none of which is there.
    require_installed
    rm -f "$WINEPREFIX"/dosdevices/com*
    simulator_on_com
    rm -f "$WORK/download-windows.txt"
    set +e
    program --download 2 --output "$(winpath "$WORK/download-windows.txt")" 2>"$WORK/download-windows.log"
    code=$?
    set -e
    tr -d '\r' <"$WORK/download-windows.log"
    [ "$code" -eq 0 ] || fail "exit code $code"
    grep -q "complete: 500 lines" "$WORK/download-windows.log" || fail "no complete outcome"
    stop_simulators
    linux_download 2 "$WORK/download-linux.txt"
    cmp "$WORK/download-linux.txt" "$WORK/download-windows.txt" || fail "the files differ"
    echo "identical to the Linux program's file: $(wc -c <"$WORK/download-windows.txt") bytes"
    ;;
batch)
    require_installed
    simulator_on_com
    rm -rf "$WORK/batch-windows" "$WORK/batch-linux"
    mkdir -p "$WORK/batch-windows" "$WORK/batch-linux"
    set +e
    program --ports COM5 --download 1,3,2 --output-dir "$(winpath "$WORK/batch-windows")" 2>"$WORK/batch-windows.log"
    code=$?
    set -e
    tr -d '\r' <"$WORK/batch-windows.log"
    [ "$code" -eq 0 ] || fail "exit code $code"
    stop_simulators
    start_simulator device
    "$LINUX_PROGRAM" --ports "$device" --download 1,3,2 --output-dir "$WORK/batch-linux" 2>/dev/null ||
        fail "the Linux batch failed"
    [ "$(ls "$WORK/batch-windows" | wc -l)" -eq 3 ] || fail "not three files: $(ls "$WORK/batch-windows")"
    diff -r "$WORK/batch-linux" "$WORK/batch-windows" || fail "the batches differ"
    ls -l "$WORK/batch-windows"
    ;;
hangup)
    # The line hangs up after 120 lines: exit code 6, and the lines that came are in the file.
    require_installed
    simulator_on_com --hangup-after 120
    rm -f "$WORK/hangup.txt"
    set +e
    program --ports COM5 --download 2 --output "$(winpath "$WORK/hangup.txt")" 2>"$WORK/hangup.log"
    code=$?
    set -e
    tr -d '\r' <"$WORK/hangup.log"
    [ "$code" -eq 6 ] || fail "exit code $code, not 6"
    lines=$(wc -l <"$WORK/hangup.txt")
    [ "$lines" -eq 120 ] || fail "$lines lines kept, not 120"
    stop_simulators
    linux_download 2 "$WORK/hangup-full.txt"
    cmp -n "$(wc -c <"$WORK/hangup.txt")" "$WORK/hangup.txt" "$WORK/hangup-full.txt" ||
        fail "the lines kept differ from the recording's"
    ;;
interrupt)
    # Ctrl+C stops the download soundly: exit 130, the lines that came kept and reported. Wine passes SIGINT on
    # as the console's Ctrl+C to console programs only: the same program built as one runs here, on the
    # installed libraries.
    require_installed
    [ -f "${CONSOLE_PROGRAM:?}" ] || fail "no console build at $CONSOLE_PROGRAM"
    simulator_on_com
    rm -f "$WORK/interrupt.txt"
    # With job control, so that the program in the background is not started with SIGINT ignored.
    set -m
    WINEPATH='C:\Program Files\GaugeFetch' wine "$CONSOLE_PROGRAM" --ports COM5 --download 9 \
        --output "$(winpath "$WORK/interrupt.txt")" 2>"$WORK/interrupt.log" &
    pid=$!
    set +m
    for _ in $(seq 300); do
        [ -s "$WORK/interrupt.txt" ] && [ "$(wc -l <"$WORK/interrupt.txt")" -ge 50 ] && break
        sleep 0.1
    done
    [ "$(wc -l <"$WORK/interrupt.txt")" -ge 50 ] || fail "the download did not start"
    kill -INT "$pid"
    set +e
    wait "$pid"
    code=$?
    set -e
    tr -d '\r' <"$WORK/interrupt.log"
    [ "$code" -eq 130 ] || fail "exit code $code, not 130"
    lines=$(wc -l <"$WORK/interrupt.txt")
    [ "$lines" -ge 50 ] && [ "$lines" -lt 30000 ] || fail "$lines lines kept"
    tr -d '\r' <"$WORK/interrupt.log" | grep -q "$lines" || fail "the report does not give the $lines lines kept"
    ;;
plot-check)
    require_installed
    [ -f "$WORK/download-linux.txt" ] || linux_download 2 "$WORK/download-linux.txt"
    program --plot "$(winpath "$WORK/download-linux.txt")" --check | tr -d '\r' >"$WORK/check-windows.txt"
    "$LINUX_PROGRAM" --plot "$WORK/download-linux.txt" --check >"$WORK/check-linux.txt"
    cat "$WORK/check-windows.txt"
    # The same check, but for the file's name as each system writes it.
    diff <(sed "s|$(winpath "$WORK/download-linux.txt" | sed 's/[\\]/\\\\/g')|FILE|g" "$WORK/check-windows.txt") \
        <(sed "s|$WORK/download-linux.txt|FILE|g" "$WORK/check-linux.txt") || fail "the checks differ"
    ;;
png)
    # A picture without any window: nothing may wait for a click (the test's time limit would catch it).
    require_installed
    [ -f "$WORK/download-linux.txt" ] || linux_download 2 "$WORK/download-linux.txt"
    rm -f "$WORK/plot.png"
    program --plot "$(winpath "$WORK/download-linux.txt")" --png "$(winpath "$WORK/plot.png")" --size 1000x600 \
        2>"$WORK/png.log" || fail "exit code $?"
    tr -d '\r' <"$WORK/png.log"
    [ "$(identify -format '%m %wx%h' "$WORK/plot.png")" = "PNG 1000x600" ] || fail "no 1000x600 PNG"
    # Compared with the Linux program's picture of the same file. The labels are written in a font the
    # program brings: without one Qt draws a box for each letter, and the title (the file's name) comes out
    # far wider than the Linux program writes it.
    "$LINUX_PROGRAM" --plot "$WORK/download-linux.txt" --png "$WORK/plot-linux.png" --size 1000x600 2>/dev/null ||
        fail "the Linux picture failed"
    title_width() { convert "$1[1000x28+0+0]" -fuzz 20% -trim -format '%w' info:; }
    windows_title=$(title_width "$WORK/plot.png")
    linux_title=$(title_width "$WORK/plot-linux.png")
    echo "title: $windows_title pixels wide, $linux_title in the Linux program's picture"
    [ $((windows_title - linux_title)) -le 5 ] && [ $((linux_title - windows_title)) -le 5 ] ||
        fail "the title is not written as on Linux (missing fonts?)"
    difference=$(compare -metric AE -fuzz 10% "$WORK/plot.png" "$WORK/plot-linux.png" null: 2>&1 || true)
    echo "pixels differing from the Linux program's picture: $difference of 600000"
    [ "${difference%.*}" -lt 60000 ] || fail "the picture differs from the Linux one in $difference pixels"
    mkdir -p "${SCREENSHOTS:?}"
    cp "$WORK/plot.png" "$SCREENSHOTS/png-under-wine.png"
    # The other picture written through an image plugin.
    rm -f "$WORK/plot.jpg"
    program --plot "$(winpath "$WORK/download-linux.txt")" --png "$(winpath "$WORK/plot.jpg")" 2>/dev/null ||
        fail "no JPEG picture: exit code $?"
    [ "$(identify -format '%m %wx%h' "$WORK/plot.jpg")" = "JPEG 1200x700" ] || fail "no 1200x700 JPEG"
    ;;
windows)
    # The windows on an X server: connect, download, plot; a screenshot of each step.
    require_installed
    "$(dirname "$0")/wine-windows.sh"
    ;;
uninstall)
    require_installed
    wine "$INSTALL_DIR/uninstall.exe" /S
    # The uninstaller runs on from a copy of itself: wait for every program of the prefix.
    wineserver -w
    [ ! -e "$INSTALL_DIR" ] || fail "left behind: $(cd "$INSTALL_DIR" && find . | head)"
    [ ! -e "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/GaugeFetch.lnk" ] ||
        fail "the Start-menu entry is still there"
    if wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\GaugeFetch' >/dev/null 2>&1; then
        fail "still listed in Apps"
    fi
    if wine reg query 'HKLM\Software\Classes\SystemFileAssociations\.txt\shell\GaugeFetch.Plot' >/dev/null 2>&1; then
        fail "\"Plot with GaugeFetch\" is still offered"
    fi
    wineserver -k 2>/dev/null || true
    ;;
*)
    fail "unknown step $step"
    ;;
esac
echo "ok: $step"
