#!/bin/sh
# The window program on an X11 desktop with a window manager (scripts/desk.sh), on two monitors
# side by side with the right one primary: the main window comes up centred on the primary, the
# help button opens the help window as the main window's own (WM_TRANSIENT_FOR), closing the
# main window through the window manager ends the program with exit code 0, and nothing is
# printed on standard error.
# Usage: x11_desktop_test.sh PROGRAM
# shellcheck disable=SC2046,SC2086 # lists of numbers are split on purpose
set -eu
program=$1
scripts=$(dirname "$0")/../scripts
monitor_width=1280

runtime=$(mktemp -d)
eval "$("$scripts/desk.sh" start two)"
trap 'kill $running 2> /dev/null || true; "$scripts/desk.sh" stop; rm -rf "$runtime"' EXIT
# With the session bus a desktop session has; the program's own standard error apart from the
# bus's.
# shellcheck disable=SC2016 # the inner shell expands its own arguments
XDG_RUNTIME_DIR=$runtime dbus-run-session -- sh -c 'exec "$0" 2> "$1"' "$program" \
    "$runtime/stderr" &
running=$!

fail() {
    echo "$1"
    cat "$runtime/stderr"
    exit 1
}

window_named() {
    timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -n 1
}

# The left edge and the width of the whole window, frame included.
frame_of() {
    info=$(xwininfo -id "$1")
    left=$(printf '%s\n' "$info" | sed -n 's/.*Absolute upper-left X: *//p')
    width=$(printf '%s\n' "$info" | sed -n 's/.*Width: *//p')
    # left, right, top, bottom
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,/ /g')
    set -- $extents
    echo "$((left - $1)) $((width + $1 + $2))"
}

main=$(window_named '^Tarvenis\.0\.2$')
[ -n "$main" ] || fail "the main window never appeared"

# The window is placed again once the window manager has framed it: give it a moment.
expected_left=""
for _ in $(seq 20); do
    set -- $(frame_of "$main")
    left=$1 width=$2
    expected_left=$((monitor_width + (monitor_width - width) / 2))
    [ "$left" -eq "$expected_left" ] && break
    sleep 0.1
done
[ "$left" -eq "$expected_left" ] ||
    fail "the main window's frame is at $left, not centred on the primary monitor at $expected_left"

xdotool mousemove --window "$main" 91 61 click 1
help=$(window_named '^О программе\.\.\.$')
[ -n "$help" ] || fail "the help button opened no help window"
parent=$(xprop -id "$help" WM_TRANSIENT_FOR | sed 's/.*# //')
[ "$parent" = "$(printf '0x%x' "$main")" ] ||
    fail "the help window is not the main window's own: $parent"

wmctrl -i -c "$main"
status=0
wait $running || status=$?
[ $status -eq 0 ] || fail "exit code $status"
[ ! -s "$runtime/stderr" ] || fail "printed on standard error:"
