#!/bin/sh
# Fails when a C++ file of ours differs from what clang-format makes of it with the project's
# .clang-format, and names the files. The deliberately unformatted test fixtures are left out.
# Usage: check_format.sh ROOT
set -eu
cd "$1"
files=$(find src tools tests bench -path '*/fixtures' -prune -o \( -name '*.cpp' -o -name '*.h' \) \
    -print 2>/dev/null | sort)
[ -n "$files" ] || { echo "no C++ files under $1"; exit 1; }
status=0
for file in $files; do
    if ! clang-format --style=file --dry-run --Werror "$file" 2>/dev/null; then
        echo "$file: not as clang-format writes it (clang-format -i $file)"
        status=1
    fi
done
exit $status
