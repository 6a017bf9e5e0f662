#!/bin/sh
# Every argument is the user's: a date, a file, or a reported mistake. Qt must take none of them
# for its own options, and a file whose name is not UTF-8 is opened by its bytes.
# Usage: arguments_test.sh PROGRAM PROBE TITLE
set -eu
program=$1
probe=$2
title="title: $3"
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"
printf '01.03.1999\n' > ./-reverse
printf '02.03.1999\nabc\n' > "$(printf 'caf\351.txt')"

failures=0
# expect NAME EXPECTED ARGUMENT...: the probe's report must be EXPECTED.
expect() {
    name=$1
    expected=$2
    shift 2
    actual=$(LD_PRELOAD="$probe" QT_QPA_PLATFORM=offscreen "$program" "$@" 2>/dev/null) || true
    if [ "$actual" != "$expected" ]; then
        printf 'FAIL: %s\n--- expected\n%s\n--- got\n%s\n' "$name" "$expected" "$actual"
        failures=$((failures + 1))
    else
        printf 'PASS: %s\n' "$name"
    fi
}

unknown='— неизвестный параметр; файл, имя которого начинается с «-», называют после «--».'

expect "Qt's options are the user's mistakes" "direction: left to right
$title
entry: 05.07.1985
message: «-reverse» $unknown

«-title» $unknown

«x.txt» — не допустимая дата и не файл." -reverse -title x.txt 05.07.1985

expect "'--' ends the options" "direction: left to right
$title
entry: 01.03.1999" -- -reverse

expect "a name that is not UTF-8" "direction: left to right
$title
entry: 02.03.1999
message: Файл «caf\\xE9.txt»: строки без допустимой даты не добавлены (1):
строка 2: «abc»" "$(printf 'caf\351.txt')"

[ "$failures" -eq 0 ]
