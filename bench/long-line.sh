#!/bin/sh
# One line of SIZE megabytes (default 100) with no newline, between two dates, fed to
# tarvenis-digits: its time and peak memory beside the time of merely reading the same input.
# Usage: bench/long-line.sh PATH-TO-tarvenis-digits [SIZE]
set -eu
calculator=$1
megabytes=${2:-100}
input=$(mktemp)
report=$(mktemp)
trap 'rm -f "$input" "$report"' EXIT

{
    echo 05.07.1985
    head -c "${megabytes}M" /dev/zero | tr '\0' x
    printf '\n25.12.1979'
} > "$input"

echo "input: $(wc -c < "$input") bytes"
/usr/bin/time -f "reading it (cat): wall %e s, processor %U + %S s, peak memory %M KiB" \
    cat "$input" > /dev/null
# The calculator's own message on the long line is left out; its exit status is 1 for that line.
/usr/bin/time -o "$report" -f "tarvenis-digits:  wall %e s, processor %U + %S s, peak memory %M KiB" \
    "$calculator" --format csv < "$input" > /dev/null 2> /dev/null || true
cat "$report"
