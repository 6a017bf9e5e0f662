#!/bin/sh
# Installs the build into a fresh prefix and runs what was installed: the calculator, and the
# window program through the link on the PATH, far enough to open its help page.
# Usage: install_test.sh BUILD_FOLDER PROBE_LIBRARY
set -eu
build=$1
probe=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" > /dev/null
test -x "$prefix/lib/tarvenis/tarvenis"
test -f "$prefix/share/applications/tarvenis.desktop"
test -f "$prefix/share/pixmaps/tarvenis.xpm"
"$prefix/bin/tarvenis-digits" --version

output=$(LD_PRELOAD="$probe" QT_QPA_PLATFORM=offscreen "$prefix/bin/tarvenis" 2>/dev/null)
echo "$output"
test "$output" = "help page: $prefix/lib/tarvenis/help.htm"
