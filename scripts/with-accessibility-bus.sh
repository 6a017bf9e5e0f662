#!/bin/sh
# Runs a command as on a desktop that a screen reader uses: a virtual X display, a session bus,
# and the accessibility bus (AT-SPI). Qt programs in it talk to the accessibility bus whether or
# not a screen reader is running.
# Usage: scripts/with-accessibility-bus.sh COMMAND [ARGUMENT...]
set -eu
if [ "${1-}" != "--inside-session" ]; then
    # Without -noreset the server starts afresh whenever its last client leaves, as the
    # accessibility services do as they start, and a program connecting just then is refused.
    exec xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24 -noreset" \
        dbus-run-session -- "$0" --inside-session "$@"
fi
shift
# Qt joins an accessibility bus only once it is running, so start it first, as a desktop session
# does: asking the session bus for its address starts it.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    > /dev/null
exec env QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
