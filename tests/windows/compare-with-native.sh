#!/bin/bash
# Runs the calculator built for Windows (under wine) and the one built for this machine on the
# same arguments and input, and compares standard output, standard error and the exit status,
# byte for byte: mixed input in every format, arguments of every kind, wrong options, a closed
# pipe; with --calendar, every date from 0001-01-01 to 9999-12-31 in every format instead.
# Usage: compare-with-native.sh [--calendar] NATIVE-CALCULATOR WINDOWS-COMMAND...
#   WINDOWS-COMMAND is the command that runs the .exe, such as: env WINEPREFIX=... wine x.exe
set -u
calendar=false
if [ "$1" = --calendar ]; then
    calendar=true
    shift
fi
native=$1
shift
windows=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# Runs one case on both programs: standard input from $input, arguments as given.
compare() {
    local name=$1
    shift
    "$native" "$@" < "$input" > "$work/native.out" 2> "$work/native.err"
    local nativeStatus=$?
    "${windows[@]}" "$@" < "$input" > "$work/windows.out" 2> "$work/windows.err"
    local windowsStatus=$?
    report "$name" "$nativeStatus" "$windowsStatus"
}

report() {
    local name=$1 nativeStatus=$2 windowsStatus=$3 differs=""
    [ "$nativeStatus" = "$windowsStatus" ] || differs="exit status $nativeStatus against $windowsStatus;"
    cmp -s "$work/native.out" "$work/windows.out" || differs="$differs standard output;"
    cmp -s "$work/native.err" "$work/windows.err" || differs="$differs standard error;"
    if [ -n "$differs" ]; then
        echo "DIFFERS: $name: $differs"
        cmp "$work/native.out" "$work/windows.out" | head -1
        diff <(od -c "$work/native.err") <(od -c "$work/windows.err") | head -10
        failures=$((failures + 1))
    else
        echo "same: $name (exit status $nativeStatus)"
    fi
}

if $calendar; then
    # Both written forms, in turns.
    awk -v form=mixed -f "$(dirname "$0")/../../scripts/calendar-dates.awk" > "$work/dates"
    input=$work/dates
    # The output is large (gigabytes of JSON): only its checksum is kept.
    for format in table csv json; do
        "$native" --format $format < "$input" 2> "$work/native.err" | sha256sum > "$work/native.out"
        nativeStatus=${PIPESTATUS[0]}
        "${windows[@]}" --format $format < "$input" 2> "$work/windows.err" |
            sha256sum > "$work/windows.out"
        windowsStatus=${PIPESTATUS[0]}
        report "every date of the calendar, $format" "$nativeStatus" "$windowsStatus"
    done
    [ "$failures" -eq 0 ]
    exit
fi

# Valid dates in both forms, blanks, CR LF, invalid dates, right-to-left marks, Ctrl+Z, Cyrillic,
# bytes that are not UTF-8, a byte-order mark at the start and one later, a line far longer than
# any date, and no newline at the end.
input=$work/mixed
{
    printf '\xEF\xBB\xBF05.07.1985\n1985-07-05\r\n  25.12.1979\t\n\r\n\n31.02.2001\n'
    printf '\xE2\x80\x8F05.07.1985\n05.07.1985\xE2\x80\x8F\n\x1A\n01.01.2000\x1A\n'
    printf '\xD0\xB4\xD0\xB0\xD1\x82\xD0\xB0\n\xEF\xBB\xBF05.07.1985\n 29.02.2000 \r\n'
    printf '0001-01-01\n31.12.9999\n\xFF\xFE\x00\n\x1B[2J\n'
    head -c 5000 /dev/zero | tr '\0' x
    printf '\n29.07.4000'
} > "$input"

for format in table csv json; do
    compare "mixed input, $format" --format $format
done
compare "mixed input, Arabic decimal separator" --format csv --decimal-separator $'\u066B' -
compare "mixed input, comma" --decimal-separator , --format csv
compare "arguments of every kind" --format json 05.07.1985 1985-07-05 '' ' ' 31.02.2001 \
    $'\u200F05.07.1985' $'\uFEFF05.07.1985' $'\u0434\u0430\u0442\u0430' $'\x1A' $'\u202E1' \
    'a"b\c\\' - 31.12.9999
for options in "--format xml" "--decimal-separator ''" "--decimal-separator .." \
    "--decimal-separator $'\t'" "--verbose" "--help" "--version" "--format"; do
    eval "compare \"options: \$options\" $options"
done

# A closed pipe: ended quietly, with the status that a shell reports for SIGPIPE.
printf '05.07.1985\n%.0s' $(seq 20000) > "$work/many"
"$native" < "$work/many" 2> "$work/native.err" | head -c 100 > /dev/null
nativeStatus=${PIPESTATUS[0]}
"${windows[@]}" < "$work/many" 2> "$work/windows.err" | head -c 100 > /dev/null
windowsStatus=${PIPESTATUS[0]}
: > "$work/native.out"
: > "$work/windows.out"
report "closed pipe" "$nativeStatus" "$windowsStatus"

[ "$failures" -eq 0 ]
