#!/bin/sh
# Feeds every date from 0001-01-01 to 9999-12-31 (3,652,059 of them) to tarvenis-digits as CSV
# and reports the wall time and the peak memory of that one run.
# Usage: bench/whole-calendar.sh PATH-TO-tarvenis-digits
set -eu
calculator=$1
dates=$(mktemp)
trap 'rm -f "$dates"' EXIT

awk 'BEGIN {
    split("31 28 31 30 31 30 31 31 30 31 30 31", days, " ")
    for (year = 1; year <= 9999; year++) {
        leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0
        for (month = 1; month <= 12; month++) {
            last = days[month] + (month == 2 && leap)
            for (day = 1; day <= last; day++)
                printf "%04d-%02d-%02d\n", year, month, day
        }
    }
}' > "$dates"

echo "dates: $(wc -l < "$dates")"
/usr/bin/time -f "wall %e s, user %U s, peak memory %M KiB" \
    "$calculator" --format csv < "$dates" > /dev/null
