#!/bin/sh
# Installs the Debian packages the build and the tests need, skipping those already there.
# Safe to run again and again; asks for sudo only when it is not run as root.
set -eu

packages="
    cmake ninja-build make g++ clang libclang-rt-dev pkg-config dpkg-dev clang-format python3
    qt6-base-dev libxcb1-dev qt6-qpa-plugins
    qt6-translations-l10n qt6-wayland
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-liberation fonts-dejavu-core
    xvfb xauth weston
    openbox xclip xdotool x11-utils x11-xserver-utils wmctrl imagemagick librsvg2-bin poppler-utils
    dbus-daemon dbus-bin at-spi2-core python3-pyatspi
    help2man lintian appstream unicode-data
    g++-mingw-w64-x86-64-posix wine wine64 googletest fonts-wine nsis wine32:i386
"

missing=""
for package in $packages; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [ "$status" = "install ok installed" ] || missing="$missing $package"
done

[ -z "$missing" ] && exit 0

echo "Installing:$missing"
if [ "$(id -u)" -eq 0 ]; then
    sudo=""
else
    sudo="sudo"
fi
# Debian's NSIS writes 32-bit installers, which wine runs with its 32-bit half.
case " $(dpkg --print-foreign-architectures | tr '\n' ' ') " in
    *" i386 "*) ;;
    *) $sudo dpkg --add-architecture i386 ;;
esac
$sudo apt-get update
# shellcheck disable=SC2086 # the list is split on purpose
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends $missing
