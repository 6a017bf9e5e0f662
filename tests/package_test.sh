#!/bin/sh
# Builds the Debian package of a build folder with cpack, as a user would, and checks it with
# lintian (not one error or warning), its AppStream metadata with appstreamcli, and the packages
# it asks for that no library scan finds: the sans font, and Qt's Wayland plugin as a
# recommendation.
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

for wanted in Depends:fonts-dejavu-core Recommends:qt6-wayland; do
    field=${wanted%%:*}
    dpkg-deb --field "$package" "$field" | grep -qw "${wanted#*:}" ||
        { echo "$field lacks ${wanted#*:}: $(dpkg-deb --field "$package" "$field")" >&2; exit 1; }
done

dpkg-deb --extract "$package" "$work/root"
appstreamcli validate --no-net "$work"/root/usr/share/metainfo/*.metainfo.xml
