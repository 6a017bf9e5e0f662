#!/bin/sh
# Builds the Debian package of a build folder with cpack, as a user would, and checks it with
# lintian (not one error or warning) and its AppStream metadata with appstreamcli.
# Usage: package_test.sh BUILD_FOLDER
set -eu
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! cpack --config "$build/CPackConfig.cmake" -B "$work" > "$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    exit 1
fi
package=$(ls "$work"/tarvenis_*.deb)
lintian --fail-on error,warning --display-info "$package"

dpkg-deb --extract "$package" "$work/root"
appstreamcli validate --no-net "$work"/root/usr/share/metainfo/*.metainfo.xml
