#!/bin/sh
# Feeds every date from 0001-01-01 to 9999-12-31 (3,652,059 of them) to tarvenis-digits as CSV,
# and the same to csv_floor, a plain read-compute-write loop that writes the same bytes. Both run
# pinned to one core, taking turns, as this machine's speed swings from run to run; each run's
# processor time and peak memory are reported, and the two outputs compared byte for byte.
# Usage: bench/whole-calendar.sh PATH-TO-tarvenis-digits [PATH-TO-csv_floor [RUNS]]
set -eu
calculator=$1
floor=${2:-$(dirname "$calculator")/../../bench/csv_floor}
runs=${3:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

awk -f "$(dirname "$0")/../scripts/calendar-dates.awk" > "$work/dates"

echo "dates: $(wc -l < "$work/dates")"
"$calculator" --format csv < "$work/dates" > "$work/calculator.csv"
"$floor" < "$work/dates" > "$work/floor.csv"
cmp "$work/calculator.csv" "$work/floor.csv" && echo "outputs: identical"
run=1
while [ "$run" -le "$runs" ]; do
    /usr/bin/time -f "calculator: wall %e s, processor %U + %S s, peak memory %M KiB" \
        taskset -c 0 "$calculator" --format csv < "$work/dates" > /dev/null
    /usr/bin/time -f "floor:      wall %e s, processor %U + %S s, peak memory %M KiB" \
        taskset -c 0 "$floor" < "$work/dates" > /dev/null
    run=$((run + 1))
done
