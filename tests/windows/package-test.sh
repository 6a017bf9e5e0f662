#!/bin/sh
# Makes the ZIP package of a Windows build, unpacks it into an empty folder and runs the
# calculator from there under wine: it must need no DLL beyond Windows' own, carry the licence,
# and compute as the calculator built for this machine does.
# Usage: package-test.sh BUILD-FOLDER OBJDUMP NATIVE-CALCULATOR WINDOWS-RUNNER...
set -eu
build=$1
objdump=$2
native=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$work" && cpack -G ZIP --config "$build/CPackConfig.cmake" > cpack.log) ||
    { cat "$work/cpack.log"; exit 1; }
package=$(ls "$work"/*.zip)
echo "package: $(basename "$package")"
mkdir "$work/unpacked"
(cd "$work/unpacked" && cmake -E tar xf "$package")
root=$(ls -d "$work"/unpacked/*)
ls -R "$root"

test -s "$root/LICENSE.txt"
program=$root/bin/tarvenis-digits.exe
# Windows' own libraries only: the C++ and C runtimes are linked in.
dlls=$("$objdump" -p "$program" | sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z' | sort | tr '\n' ' ')
echo "imports: $dlls"
for dll in $dlls; do
    case $dll in
    kernel32.dll | msvcrt.dll | advapi32.dll | user32.dll) ;;
    *) echo "needs $dll, which Windows does not have"; exit 1 ;;
    esac
done

printf '05.07.1985\n31.02.2001\n1979-12-25\n' > "$work/dates"
"$native" --format json 29.07.4000 - < "$work/dates" > "$work/expected" 2>&1 || true
"$@" "$program" --format json 29.07.4000 - < "$work/dates" > "$work/got" 2>&1 || true
cmp "$work/expected" "$work/got"
echo "the unpacked calculator computes as the native one"
