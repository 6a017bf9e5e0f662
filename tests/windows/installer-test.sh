#!/bin/sh
# The Windows packages of a build with the window program. The ZIP and the NSIS installer hold
# the programs, the help page, the licence, Qt's libraries, plugins and Russian texts, and
# MinGW's C++ runtime, stripped; every DLL that an .exe or a DLL there imports is there or is
# Windows' own. The installer, run silently (/S) under wine in a fresh prefix, installs into the
# program folder with a menu shortcut; the installed program starts on a virtual X display and
# ends with exit code 0 when its window is closed through the window manager; the uninstaller
# leaves no file, folder, shortcut or registry key of the program behind.
# Usage: installer-test.sh BUILD-FOLDER OBJDUMP WINE WINESERVER
# shellcheck disable=SC2086 # lists of names are split on purpose
set -eu
build=$1
objdump=$2
wine=$3
wineserver=$4
scripts=$(cd "$(dirname "$0")/../../scripts" && pwd)
work=$(mktemp -d)
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
unset QT_QPA_PLATFORM WINEPATH QT_PLUGIN_PATH QT_QPA_FONTDIR
trap '"$wineserver" -k 2> /dev/null || true; rm -rf "$work"' EXIT

(cd "$work" && cpack -G "ZIP;NSIS" --config "$build/CPackConfig.cmake" > cpack.log) ||
    { cat "$work/cpack.log"; exit 1; }
zip=$(ls "$work"/*.zip)
installer=$(ls "$work"/*.exe)
echo "packages: $(basename "$zip") $(du -k "$zip" | cut -f1) KiB," \
    "$(basename "$installer") $(du -k "$installer" | cut -f1) KiB"

# Files every package holds, under its root.
expected="LICENSE.txt bin/tarvenis.exe bin/tarvenis-digits.exe bin/help.htm bin/qt.conf
    bin/Qt6Core.dll bin/Qt6Gui.dll bin/Qt6Widgets.dll bin/Qt6PrintSupport.dll
    bin/libstdc++-6.dll bin/libgcc_s_seh-1.dll bin/libwinpthread-1.dll
    bin/plugins/platforms/qwindows.dll bin/plugins/styles/qwindowsvistastyle.dll
    bin/translations/qtbase_ru.qm"

# Windows' own libraries, which no package carries.
is_windows_own() {
    case $1 in
    advapi32.dll | authz.dll | comctl32.dll | comdlg32.dll | d3d11.dll | d3d9.dll | \
        dwmapi.dll | dwrite.dll | dxgi.dll | gdi32.dll | imm32.dll | kernel32.dll | mpr.dll | \
        msvcrt.dll | netapi32.dll | ole32.dll | oleaut32.dll | shcore.dll | shell32.dll | \
        shlwapi.dll | user32.dll | userenv.dll | uxtheme.dll | version.dll | winmm.dll | \
        winspool.drv | ws2_32.dll | wtsapi32.dll | api-ms-win-*.dll) return 0 ;;
    *) return 1 ;;
    esac
}

check_folder() {
    root=$1
    for file in $expected; do
        [ -s "$root/$file" ] || { echo "missing in $2: $file"; exit 1; }
    done
    find "$root" -iname '*.exe' -o -iname '*.dll' | while read -r binary; do
        if "$objdump" -h "$binary" | grep -q '\.debug_'; then
            echo "not stripped in $2: ${binary#"$root"/}"
            exit 1
        fi
        "$objdump" -p "$binary" | sed -n 's/^\s*DLL Name: //p' | while read -r dll; do
            is_windows_own "$(echo "$dll" | tr 'A-Z' 'a-z')" ||
                [ -e "$root/bin/$dll" ] ||
                { echo "in $2, ${binary#"$root"/} needs $dll, which is not there"; exit 1; }
        done
    done
    echo "$2: every file there, stripped, every DLL imported there or Windows' own" \
        "($(du -sk "$root" | cut -f1) KiB)"
}

mkdir "$work/unpacked"
(cd "$work/unpacked" && cmake -E tar xf "$zip")
check_folder "$(ls -d "$work"/unpacked/*)" ZIP

"$wine" wineboot --init > /dev/null 2>&1
"$wineserver" -w
snapshot() {
    (cd "$WINEPREFIX/drive_c" && find . -path ./windows -prune -o -path './users/*/Temp' -prune \
        -o -print | sort)
    "$wine" reg query 'HKLM\Software' /s 2> /dev/null | grep -i tarvenis || true
    "$wine" reg query 'HKCU\Software' /s 2> /dev/null | grep -i -e tarvenis -e qtproject || true
}
snapshot > "$work/before"

"$wine" "$installer" /S
"$wineserver" -w
installed=$(ls -d "$WINEPREFIX/drive_c/Program Files"/tarvenis*)
check_folder "$installed" "installed folder"
shortcut=$(find "$WINEPREFIX/drive_c" -iname 'Tarvenis.lnk' | head -n 1)
[ -n "$shortcut" ] || { echo "no menu shortcut"; exit 1; }

eval "$("$scripts/desk.sh" start)"
unset QT_QPA_PLATFORM
"$wine" "$installed/bin/tarvenis.exe" > "$work/output" 2>&1 &
running=$!
main=$(timeout 60 xdotool search --sync --onlyvisible --name '^Tarvenis' | head -n 1)
status=0
if [ -n "$main" ]; then
    wmctrl -i -c "$main"
    wait $running || status=$?
else
    kill $running
    status=none
fi
"$scripts/desk.sh" stop
[ "$status" = 0 ] || { echo "the installed program: exit code $status"; cat "$work/output"; exit 1; }
echo "the installed program started and ended with exit code 0"

"$wine" "$installed/Uninstall.exe" /S
# The uninstaller runs on from a copy of itself; the server ends with the last program.
"$wineserver" -w
snapshot > "$work/after"
if ! diff "$work/before" "$work/after"; then
    echo "left behind by the uninstaller (or written by the program) above"
    exit 1
fi
echo "uninstalled: nothing of the program left"
