#!/bin/sh
# Opens the largest date list the window accepts (381,300 dates, 4,194,300 bytes, just under its
# 4 MiB limit) from the command line, offscreen, up to the list's first paint with entries, and
# feeds the same file to tarvenis-digits as CSV. The window is also started empty, to its first
# paint, so that its start-up can be subtracted. All runs are pinned to one core and take turns,
# as this machine's speed swings from run to run; each run's processor time and peak memory are
# reported, then the medians and the list's cost over the calculator's. With COPIES, the window
# is given the same list that many times over, as a user who names it again and again.
# Usage: bench/largest-list.sh BUILD-DIRECTORY [RUNS] [COPIES]   (e.g. build/release 5 40)
set -eu
build=$1
runs=${2:-5}
copies=${3:-1}
window=$build/src/app/tarvenis
calculator=$build/tools/tarvenis-digits/tarvenis-digits
first_paint=$build/bench/libfirstpaint_probe.so
list_paint=$build/bench/liblistpaint_probe.so
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Consecutive days from 01.01.1000, each once, as the window writes them.
awk -v form=dotted -v from=1000 -v count=381300 -f "$(dirname "$0")/../scripts/calendar-dates.awk" \
    > "$work/dates.txt"
echo "dates: $(wc -l < "$work/dates.txt"), bytes: $(wc -c < "$work/dates.txt")"

# measure LABEL INPUT COMMAND...: runs the command on one core with INPUT as standard input,
# and notes its processor time (user, system) and peak memory, to the microsecond, as wait4 has
# them (/usr/bin/time rounds to a hundredth of a second).
measure() {
    label=$1
    input=$2
    shift 2
    python3 -c '
import os, sys
record, source, command = sys.argv[1], sys.argv[2], sys.argv[3:]
child = os.fork()
if child == 0:
    os.dup2(os.open(source, os.O_RDONLY), 0)
    os.dup2(os.open(os.devnull, os.O_WRONLY), 1)
    os.execvp(command[0], command)
_, status, usage = os.wait4(child, 0)
if not os.WIFEXITED(status) or os.WEXITSTATUS(status) != 0:
    sys.exit("%s ended with status %d" % (command[0], status))
with open(record, "a") as out:
    out.write("%.6f %.6f %d\n" % (usage.ru_utime, usage.ru_stime, usage.ru_maxrss))
' "$work/$label" "$input" taskset -c 0 "$@"
    tail -n 1 "$work/$label" | awk -v label="$label" \
        '{ printf "%-10s processor %.3f + %.3f s, peak memory %d KiB\n", label, $1, $2, $3 }'
}

run=1
while [ "$run" -le "$runs" ]; do
    measure empty /dev/null env LD_PRELOAD="$first_paint" QT_QPA_PLATFORM=offscreen "$window"
    # shellcheck disable=SC2046 # one argument for each copy
    measure list /dev/null env LD_PRELOAD="$list_paint" QT_QPA_PLATFORM=offscreen "$window" \
        $(yes "$work/dates.txt" | head -n "$copies")
    measure calculator "$work/dates.txt" "$calculator" --format csv
    run=$((run + 1))
done

median() {
    awk '{ print $1 + $2 }' "$work/$1" | sort -n | awk '{ v[NR] = $1 } END {
        print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
empty=$(median empty)
list=$(median list)
calculator_time=$(median calculator)
peak=$(awk '$3 > max { max = $3 } END { print max }' "$work/list")
awk -v e="$empty" -v l="$list" -v c="$calculator_time" -v p="$peak" 'BEGIN {
    printf "medians: empty window %.4f s, list %.4f s, calculator %.4f s\n", e, l, c
    printf "the list over the empty window: %.4f s, %.1f times the calculator\n", l - e, (l - e) / c
    printf "peak memory of the list: %.1f MiB\n", p / 1024
}'
