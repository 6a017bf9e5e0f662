#!/bin/sh
# A small desktop for looking at the real windows: a virtual X display (Xvfb) with a window
# manager (openbox), so that windows get frames, title bars, placement and focus as on a user's
# screen, which offscreen tests do not have. The tools come with scripts/install-deps.sh.
#
#   eval "$(scripts/desk.sh start)"        # starts it; sets DISPLAY in your shell
#   eval "$(scripts/desk.sh start two)"    # the same on two monitors side by side, the right
#                                          # one primary
#   ./build/release/src/app/tarvenis &     # run the program on it
#   xdotool search --name '^Tarvenis'      # find, click, type: xdotool; xprop for properties
#   scripts/desk.sh shot shot.png          # a screenshot of the whole screen
#   scripts/desk.sh stop                   # ends the display and the window manager of DISPLAY
set -eu

monitor_width=1280
monitor_height=1024

for tool in Xvfb openbox xdpyinfo xrandr import; do
    command -v $tool > /dev/null ||
        { echo "desk.sh: $tool is missing; run scripts/install-deps.sh" >&2; exit 1; }
done

pids_of() { echo "/tmp/tarvenis-desk-$1.pids"; }

# Splits the display into two monitors of its halves, the right one primary (the star). The
# left one takes over the display's own output, whose monitor it replaces.
split_into_two_monitors() {
    size="$monitor_width/338x$monitor_height/270"
    xrandr --setmonitor left "$size+0+0" screen
    xrandr --setmonitor '*right' "$size+$monitor_width+0" none
}

start() {
    monitors=${1:-one}
    width=$monitor_width
    [ "$monitors" = two ] && width=$((2 * monitor_width))
    for n in $(seq 70 99); do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
        # Without -noreset the server starts afresh whenever its last client leaves, and forgets
        # the monitors.
        Xvfb ":$n" -screen 0 "${width}x${monitor_height}x24" -nolisten tcp -noreset \
            > /dev/null 2>&1 &
        server=$!
        export DISPLAY=":$n"
        for _ in $(seq 50); do
            xdpyinfo > /dev/null 2>&1 && break
            sleep 0.1
        done
        if [ "$monitors" = two ]; then
            split_into_two_monitors > /dev/null
        fi
        openbox > /dev/null 2>&1 &
        manager=$!
        sleep 0.5
        echo "$server $manager" > "$(pids_of "$n")"
        echo "export DISPLAY=:$n QT_QPA_PLATFORM=xcb"
        return 0
    done
    echo "desk.sh: no free display" >&2
    exit 1
}

case "${1:-}" in
start)
    start "${2:-one}"
    ;;
shot)
    [ -n "${2:-}" ] || { echo "usage: desk.sh shot FILE.png" >&2; exit 2; }
    import -window root "$2"
    echo "$2"
    ;;
stop)
    display=${DISPLAY:-}
    pids=$(pids_of "${display#:}")
    [ -f "$pids" ] || { echo "desk.sh: no desk on DISPLAY=${DISPLAY:-}" >&2; exit 1; }
    # shellcheck disable=SC2046 # two process numbers
    kill $(cat "$pids") 2> /dev/null || true
    rm -f "$pids"
    ;;
*)
    sed -n '2,13p' "$0" | sed 's/^# \{0,1\}//'
    exit 2
    ;;
esac
