#!/bin/sh
# The window program under wine, on a virtual X display with a window manager (scripts/desk.sh),
# as a user works it: a date typed into the picker and added draws the chart's red line; the
# list's save dialog (the system's) opened and cancelled; the main window closed through the
# window manager ends the program with exit code 0; and Qt has written nothing into the registry
# (HKCU\Software\QtProject, where Qt's own file dialog keeps its history).
# Usage: window-test.sh PROGRAM TITLE WINE-PREFIX WINESERVER WINE-RUNNER...
# shellcheck disable=SC2086 # lists of numbers are split on purpose
set -eu
program=$1
title=$2
prefix=$3
wineserver=$4
shift 4
scripts=$(dirname "$0")/../../scripts
work=$(mktemp -d)

# Wine's desktop process serves the whole prefix on the display it started on: it is ended
# before, so that it starts again on this desktop, and after, as this desktop goes.
end_wine() { WINEPREFIX=$prefix "$wineserver" -k 2> /dev/null || true; }
end_wine
eval "$("$scripts/desk.sh" start)"
# The windows' own window system, not the tests' offscreen one.
unset QT_QPA_PLATFORM
trap 'kill $running 2> /dev/null || true; end_wine; "$scripts/desk.sh" stop; rm -rf "$work"' EXIT
qt_key='HKCU\Software\QtProject'
"$@" reg delete "$qt_key" /f > /dev/null 2>&1 || true
"$@" "$program" > "$work/output" 2>&1 &
running=$!

fail() {
    echo "$1"
    cat "$work/output"
    exit 1
}

window_named() {
    timeout 60 xdotool search --sync --onlyvisible --name "$1" | head -n 1
}

# Pixels of the chart's first line colour, pure red, in the chart's part of the main window.
red_pixels() {
    import -window "$main" "$work/shot.png"
    convert "$work/shot.png" -crop 505x365+112+6 +repage txt:- | grep -c '#FF0000' || true
}

main=$(window_named "^$(printf '%s' "$title" | sed 's/\./\\./g')\$")
[ -n "$main" ] || fail "the main window never appeared"
xdotool windowactivate --sync "$main"
[ "$(red_pixels)" -eq 0 ] || fail "the chart is red before a date was added"

# The picker has the keyboard when the window opens; the add button is the first one under it.
xdotool type --delay 100 05071985
xdotool mousemove --window "$main" 19 61 click 1
red=0
for _ in $(seq 50); do
    red=$(red_pixels)
    [ "$red" -gt 100 ] && break
    sleep 0.2
done
[ "$red" -gt 100 ] || fail "no red line after adding 05.07.1985 ($red red pixels)"
echo "the chart of 05.07.1985: $red red pixels"

# The list's menu, its second command: save the list.
xdotool mousemove --window "$main" 50 200 click 3
sleep 1
xdotool key Down Down Return
dialog=$(window_named '^Сохранить список$')
[ -n "$dialog" ] || fail "no save dialog"
xdotool windowactivate --sync "$dialog" key Escape
for _ in $(seq 50); do
    xdotool search --onlyvisible --name '^Сохранить список$' > /dev/null || break
    sleep 0.2
done

wmctrl -i -c "$main"
status=0
wait $running || status=$?
[ $status -eq 0 ] || fail "exit code $status"
if "$@" reg query "$qt_key" > "$work/registry" 2>&1; then
    cat "$work/registry"
    fail "Qt wrote into the registry: $qt_key"
fi
echo "closed with exit code 0; nothing in $qt_key"
