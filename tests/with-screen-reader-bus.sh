#!/bin/sh
# Runs a test program where a screen reader could listen: a display of its own, a session bus with an
# accessibility bus, and Qt's bridge to it on. Only then do the widgets tell screen readers anything.
# Debian: xvfb, dbus-daemon, at-spi2-core.
set -eu
launcher=/usr/libexec/at-spi-bus-launcher
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 GAUGEFETCH_SCREEN_READER_BUS=1
# The bus launcher ends with the session bus, when the test is done.
exec dbus-run-session -- sh -c '"$0" --launch-immediately >/dev/null 2>&1 & sleep 1; exec xvfb-run -a "$@"' \
    "$launcher" "$@"
