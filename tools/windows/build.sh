#!/usr/bin/env bash
# The Windows build: Qt and QCustomPlot for Windows from Debian's source packages (built once into a cache
# outside the checkout), the program cross-built with MinGW-w64, its runtime, the NSIS installer, and the
# Windows tests under Wine. Called by `./run windows`; `tools/windows/build.sh STAGE` runs one stage.
set -euo pipefail
cd "$(dirname "$0")/../.."
ROOT=$PWD
HERE=$ROOT/tools/windows
BUILD=${GAUGEFETCH_WINDOWS_BUILD:-$ROOT/build-windows}
TRIPLE=x86_64-w64-mingw32
JOBS=$(nproc)

PACKAGES=(g++-mingw-w64-x86-64-posix mingw-w64-tools ninja-build cmake dpkg-dev nsis wine wine64 xvfb xauth
          imagemagick librsvg2-bin xdotool qt6-base-dev qt6-base-dev-tools qt6-l10n-tools qt6-tools-dev-tools
          qt6-translations-l10n libqcustomplot-dev fonts-dejavu-core)

SUDO=()
[ "$(id -u)" -ne 0 ] && SUDO=(sudo)

# The cache of the Qt and QCustomPlot builds: kept across checkouts and runs, overridable.
if [ -n "${GAUGEFETCH_WINQT_CACHE:-}" ]; then
    CACHE=$GAUGEFETCH_WINQT_CACHE
elif [ "$(id -u)" -eq 0 ]; then
    CACHE=/var/cache/gaugefetch-winqt
else
    CACHE=${XDG_CACHE_HOME:-$HOME/.cache}/gaugefetch-winqt
fi

log() { printf '\n== %s (%s)\n' "$*" "$(date -u +%H:%M:%S)"; }

install_missing() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    log "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    "${SUDO[@]}" apt-get update -qq </dev/null
    "${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
}

# deb-src entries for the machine's own Debian suites, from its deb entries (one-line and deb822 files).
derive_deb_src() {
    local codename
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    local suite_re="^${codename}(-updates|-security|/updates)?\$"
    local f
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$f" ] || continue
        awk -v re="$suite_re" '
            $1 == "deb" {
                i = 2; opts = ""
                if ($2 ~ /^\[/) { while ($i !~ /\]$/) { opts = opts " " $i; i++ } opts = opts " " $i; i++ }
                if ($(i + 1) !~ re) next
                line = "deb-src" opts
                for (; i <= NF; i++) { if ($i ~ /^#/) break; line = line " " $i }
                print line
            }' "$f"
    done >"$1/sources.list"
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        awk -v re="$suite_re" '
            BEGIN { RS = ""; FS = "\n" }
            {
                types = ""; uris = ""; suites = ""; comps = ""; signed = ""; enabled = "yes"
                for (i = 1; i <= NF; i++) {
                    if ($i ~ /^#/ || $i !~ /:/) continue
                    k = $i; sub(/:.*/, "", k); v = $i; sub(/^[^:]*: */, "", v)
                    if (k == "Types") types = v; else if (k == "URIs") uris = v; else if (k == "Suites") suites = v
                    else if (k == "Components") comps = v; else if (k == "Signed-By") signed = v
                    else if (k == "Enabled") enabled = v
                }
                if (types !~ /(^| )deb( |$)/ || enabled == "no") next
                n = split(suites, s, " "); keep = ""
                for (j = 1; j <= n; j++) if (s[j] ~ re) keep = keep " " s[j]
                if (keep == "") next
                printf "Types: deb-src\nURIs: %s\nSuites:%s\nComponents: %s\n", uris, keep, comps
                if (signed != "") printf "Signed-By: %s\n", signed
                printf "\n"
            }' "$f"
    done >"$1/sources.list.d/deb-src.sources"
}

# Debian source packages through a private apt configuration: the system's sources stay as they are.
# fetch_source PACKAGE VERSION DEST: unpacks (with Debian's patches) into DEST.
fetch_source() {
    local pkg=$1 version=$2 dest=$3
    local apt=$BUILD/apt
    if [ ! -f "$apt/apt.conf" ]; then
        rm -rf "$apt"
        mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/sources.list.d"
        derive_deb_src "$apt"
        : >"$apt/status"
        cat >"$apt/apt.conf" <<EOF
Dir::Etc::sourcelist "$apt/sources.list";
Dir::Etc::sourceparts "$apt/sources.list.d";
Dir::State::lists "$apt/lists";
Dir::State::status "$apt/status";
Dir::Cache "$apt/cache";
Dir::Cache::pkgcache "";
Dir::Cache::srcpkgcache "";
APT::Sandbox::User "$(id -un)";
EOF
        APT_CONFIG=$apt/apt.conf apt-get update -qq </dev/null
    fi
    local tmp
    tmp=$(mktemp -d "$BUILD/source.XXXXXX")
    (cd "$tmp" && APT_CONFIG=$apt/apt.conf apt-get source -qq --download-only "$pkg=$version" </dev/null >/dev/null)
    dpkg-source --no-check -x "$tmp/${pkg}_${version#*:}.dsc" "$tmp/src" >/dev/null
    rm -rf "$dest"
    mv "$tmp/src" "$dest"
    rm -rf "$tmp"
}

host_version() { dpkg-query -W -f='${Version}' "$1"; }

# The cache key: the source's version, the options, the toolchain, our patches and the compiler.
cache_key() {
    local name=$1 version=$2
    shift 2
    local sum
    sum=$( (
        cat "$@"
        "$TRIPLE-g++-posix" --version | head -1
    ) | sha256sum | cut -c1-12)
    echo "$name-$version-$sum"
}

QT_VERSION=
QT_PREFIX=
qt_key() {
    QT_VERSION=$(host_version qt6-base-dev)
    local patches=()
    mapfile -t patches < <(find "$HERE/patches/qtbase" -type f 2>/dev/null | sort)
    QT_PREFIX=$CACHE/$(cache_key qtbase "$QT_VERSION" "$HERE/qt-options.txt" "$HERE/mingw-toolchain.cmake" \
        ${patches[@]+"${patches[@]}"})
}

build_qt() {
    qt_key
    if [ -f "$QT_PREFIX/.complete" ]; then
        echo "Qt for Windows: cached in $QT_PREFIX"
        return 0
    fi
    log "Building Qt $QT_VERSION for Windows into $QT_PREFIX (about 25 minutes on 2 cores, once)"
    local work=$QT_PREFIX.work
    rm -rf "$work" "$QT_PREFIX"
    mkdir -p "$work"
    fetch_source qt6-base "$QT_VERSION" "$work/src"
    local p
    for p in $(find "$HERE/patches/qtbase" -type f -name '*.patch' 2>/dev/null | sort); do
        patch -d "$work/src" -p1 --quiet <"$p"
    done
    local options=()
    mapfile -t options < <(grep -v -e '^#' -e '^$' "$HERE/qt-options.txt")
    cmake -S "$work/src" -B "$work/build" -G Ninja --toolchain "$HERE/mingw-toolchain.cmake" \
        -DCMAKE_INSTALL_PREFIX="$QT_PREFIX" "${options[@]}" >"$work/configure.log" 2>&1 ||
        {
            tail -40 "$work/configure.log"
            exit 1
        }
    nice -n 19 cmake --build "$work/build" -j"$JOBS" >"$work/build.log" 2>&1 || {
        tail -40 "$work/build.log"
        exit 1
    }
    cmake --install "$work/build" >"$work/install.log" 2>&1
    cp "$work/configure.log" "$work/build.log" "$QT_PREFIX/" 2>/dev/null || true
    rm -rf "$work"
    date -u >"$QT_PREFIX/.complete"
}

QCP_PREFIX=
build_qcustomplot() {
    qt_key
    local version
    version=$(host_version libqcustomplot-dev)
    # Built against that Qt: its key is part of this one.
    QCP_PREFIX=$CACHE/$(cache_key qcustomplot "$version" <(basename "$QT_PREFIX") "$HERE/mingw-toolchain.cmake")
    if [ -f "$QCP_PREFIX/.complete" ]; then
        echo "QCustomPlot for Windows: cached in $QCP_PREFIX"
        return 0
    fi
    log "Building QCustomPlot $version for Windows into $QCP_PREFIX"
    local work=$QCP_PREFIX.work
    rm -rf "$work" "$QCP_PREFIX"
    mkdir -p "$work"
    # Debian's patches are applied on unpacking: its CMake package files, and a header moc reads under Qt 6.
    fetch_source qcustomplot "$version" "$work/src"
    GAUGEFETCH_WINDOWS_SYSROOTS="$QT_PREFIX" cmake -S "$work/src" -B "$work/build" -G Ninja \
        --toolchain "$HERE/mingw-toolchain.cmake" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
        -DUSE_QT_VERSION=6 -DCMAKE_PREFIX_PATH="$QT_PREFIX" -DQT_HOST_PATH=/usr \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake -DCMAKE_INSTALL_PREFIX="$QCP_PREFIX" \
        >"$work/configure.log" 2>&1 || {
        tail -40 "$work/configure.log"
        exit 1
    }
    nice -n 19 cmake --build "$work/build" -j"$JOBS" >"$work/build.log" 2>&1 || {
        tail -40 "$work/build.log"
        exit 1
    }
    cmake --install "$work/build" >"$work/install.log" 2>&1
    rm -rf "$work"
    date -u >"$QCP_PREFIX/.complete"
}

# The program for Windows, its runtime folder and the installer. Warnings are errors here too: code that
# only Windows compiles is seen by no other build.
build_program() {
    local version
    version=$(sed -n 's/^project(GaugeFetch VERSION \([0-9.]*\).*/\1/p' "$ROOT/CMakeLists.txt")
    log "Building GaugeFetch $version for Windows in $BUILD"
    GAUGEFETCH_WINDOWS_SYSROOTS="$QT_PREFIX;$QCP_PREFIX" cmake -S "$ROOT" -B "$BUILD" -G Ninja \
        --toolchain "$HERE/mingw-toolchain.cmake" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS=-Werror \
        -DCMAKE_PREFIX_PATH="$QT_PREFIX;$QCP_PREFIX" -DQT_HOST_PATH=/usr \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DGAUGEFETCH_LINUX_BUILD="$LINUX_BUILD" >"$BUILD/configure.log" 2>&1 || {
        tail -40 "$BUILD/configure.log"
        exit 1
    }
    cmake --build "$BUILD" -j"$JOBS"

    log "Collecting the runtime and making the installer"
    local stage=$BUILD/stage
    rm -rf "$stage"
    cmake --install "$BUILD" --prefix "$stage" >/dev/null
    # Without their symbols: the compiler's runtime comes with them and would be a third of the download.
    find "$stage" \( -name '*.dll' -o -name '*.exe' \) -exec "$TRIPLE-strip" --strip-unneeded {} +
    # The uninstaller removes exactly what was installed: files first, then their folders, deepest first.
    {
        (cd "$stage" && find . -type f | sort) | while read -r f; do
            f=${f#./}
            printf 'Delete "$INSTDIR\\%s"\n' "${f//\//\\}"
        done
        (cd "$stage" && find . -mindepth 1 -type d | sort -r) | while read -r d; do
            d=${d#./}
            printf 'RMDir "$INSTDIR\\%s"\n' "${d//\//\\}"
        done
    } >"$BUILD/uninstall-files.nsh"
    INSTALLER=$BUILD/GaugeFetch-$version-setup.exe
    rm -f "$INSTALLER"
    makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DOUTFILE="$INSTALLER" \
        -DUNINSTALL_LIST="$BUILD/uninstall-files.nsh" "$ROOT/packaging/windows/installer.nsi"
    echo "Installer: $INSTALLER ($(du -h "$INSTALLER" | cut -f1); runtime folder $(du -sh "$stage" | cut -f1))"
}

run_tests() {
    log "Testing the Windows program under Wine"
    cd "$BUILD"
    # One X server for the windows the tests open; every step runs in one Wine prefix, one after another.
    xvfb-run -a -s "-screen 0 1280x1024x24" ctest -L windows --output-on-failure "$@"
}

# One build of the cache at a time; a second run waits for the first and then finds its result.
lock_cache() {
    "${SUDO[@]}" mkdir -p "$CACHE"
    [ -w "$CACHE" ] || "${SUDO[@]}" chown "$(id -u):$(id -g)" "$CACHE"
    exec 9>"$CACHE/.lock"
    flock 9
}

stage=${1:-all}
[ $# -gt 0 ] && shift
LINUX_BUILD=${1:-$ROOT/build}
[ $# -gt 0 ] && shift
mkdir -p "$BUILD"
case "$stage" in
install) install_missing ;;
qt)
    lock_cache
    build_qt
    ;;
qcustomplot)
    lock_cache
    build_qcustomplot
    ;;
program)
    lock_cache
    build_qt
    build_qcustomplot
    build_program
    ;;
test) run_tests "$@" ;;
all)
    install_missing
    lock_cache
    build_qt
    build_qcustomplot
    build_program
    run_tests "$@"
    ;;
*)
    echo "usage: tools/windows/build.sh [install|qt|qcustomplot|program|test|all] [LINUX_BUILD] [ctest options]"
    exit 2
    ;;
esac
