#!/bin/sh
# Peak memory of the window program before and after 50 MB of text on the clipboard is pasted
# into the date picker (Ctrl+V), on a virtual X display with a window manager, xclip owning the
# clipboard. The paste is refused; what it costs is the point.
# Usage: bench/paste-memory.sh PROGRAM   (e.g. build/release/src/app/tarvenis)
set -eu
program=$1
scripts=$(dirname "$0")/../scripts
work=$(mktemp -d)
eval "$("$scripts/desk.sh" start)"
trap 'kill $running $owner 2> /dev/null || true; "$scripts/desk.sh" stop; rm -rf "$work"' EXIT

python3 -c "import sys; sys.stdout.write('05.07.1985 ' * (50 * 1024 * 1024 // 11))" > "$work/clip"
xclip -selection clipboard -quiet -i "$work/clip" > /dev/null &
owner=$!
"$program" 2> /dev/null &
running=$!
xdotool search --sync --name '^Tarvenis' windowactivate --sync > /dev/null
sleep 1
peak() { awk '/VmHWM/ { print $2 }' "/proc/$running/status"; }
before=$(peak)
xdotool key ctrl+v
sleep 5
echo "peak memory before the paste: $before KiB, after: $(peak) KiB"
