#!/bin/bash
# Qt's base modules for 64-bit Windows, cross-built once per machine from Debian's own qt6-base
# source with Debian's MinGW-w64 (POSIX threads) and Debian's Qt as the host tools, for the window
# program's Windows build. Only what the program and its tests use: Core, Gui with the Windows and
# offscreen platform plugins, Widgets with the Windows Vista style, PrintSupport and Test; PNG and
# XPM, which Gui reads without plugins. No OpenGL, network, SQL, D-Bus, XML or concurrency.
#
#   scripts/windows-qt.sh            builds Qt if this recipe has not been built yet, then prints
#                                    the folder it is installed in
#   scripts/windows-qt.sh --prefix   prints that folder only, built or not
#
# The folder is ${XDG_CACHE_HOME:-~/.cache}/tarvenis/qt-<version>-<compiler>-<hash>, the hash
# taken over the recipe (the toolchain and configure functions below, as bash prints them: not
# their comments), the source package's version and the compiler's: a changed recipe is built
# afresh beside the old one. The build's output goes to a log beside it; the terminal sees
# its progress. It runs at the lowest priority, as the machine may have other work.
set -Eeuo pipefail

script_dir=$(cd "$(dirname "$0")" && pwd)
cross=x86_64-w64-mingw32

low_priority() {
    if command -v ionice > /dev/null; then
        nice -n 19 ionice -c3 "$@"
    else
        nice -n 19 "$@"
    fi
}

write_toolchain() {
    cat > "$work/toolchain.cmake" << EOF
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER $cross-gcc-posix)
set(CMAKE_CXX_COMPILER $cross-g++-posix)
set(CMAKE_RC_COMPILER $cross-windres)
set(CMAKE_FIND_ROOT_PATH /usr/$cross)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
EOF
}

# The fewest features that serve the program. Third-party libraries are Qt's own copies, so that
# the result does not depend on which MinGW libraries the machine has (and needs no DLLs of
# theirs). Debian's source lacks the tablet library's headers, so no tablet events. Direct2D stays
# on, as Gui's DirectWrite font engine is built only with it, but its platform plugin (Direct2D
# 1.1) is not needed.
configure() {
    local multiarch
    multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
    low_priority cmake -S "$work/source" -B "$work/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$work/toolchain.cmake" \
        -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DQT_HOST_PATH=/usr \
        -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$multiarch/cmake" \
        -DQT_BUILD_TOOLS_WHEN_CROSSCOMPILING=OFF \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
        -DFEATURE_pkg_config=OFF \
        -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF \
        -DFEATURE_concurrent=OFF -DFEATURE_androiddeployqt=OFF \
        -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF \
        -DFEATURE_opengl_dynamic=OFF -DFEATURE_vulkan=OFF \
        -DFEATURE_direct2d1_1=OFF -DFEATURE_tabletevent=OFF \
        -DFEATURE_gif=OFF -DFEATURE_ico=OFF -DFEATURE_jpeg=OFF -DFEATURE_zstd=OFF \
        -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_freetype=OFF \
        -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF \
        -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_libb2=OFF \
        -DFEATURE_printsupport=ON -DFEATURE_testlib=ON -DFEATURE_style_windowsvista=ON \
        -DFEATURE_freetype=ON \
        >> "$log" 2>&1
}

# The source must be the version of the host tools, which generate code for it.
host_qt_version() { dpkg-query -W -f='${Version}' qt6-base-dev; }

recipe_name() {
    local source_version compiler_version hash
    source_version=$(host_qt_version)
    compiler_version=$("$cross-g++-posix" -dumpfullversion)
    hash=$({ declare -f write_toolchain configure; echo "$source_version"
        "$cross-g++-posix" --version; } |
        sha256sum | cut -c1-12)
    # 6.4.2+dfsg-10 -> 6.4.2
    echo "qt-${source_version%%+*}-mingw-gcc${compiler_version%%-*}-$hash"
}

cache_root=${XDG_CACHE_HOME:-$HOME/.cache}/tarvenis

if [ "${1-}" = --prefix ]; then
    echo "$cache_root/$(recipe_name)"
    exit 0
fi

"$script_dir/install-deps.sh"
name=$(recipe_name)
prefix=$cache_root/$name
if [ -e "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

mkdir -p "$cache_root"
# One build of a recipe at a time, whoever started it; a second caller waits for the first.
exec 9> "$cache_root/$name.lock"
flock 9
if [ -e "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

work=$cache_root/$name.work
log=$cache_root/$name.log
rm -rf "$work" "$prefix"
mkdir -p "$work"
: > "$log"
echo "Building Qt for Windows into $prefix (log: $log)" >&2

# Debian's source of the host's Qt, through an apt state of its own, so that the machine's apt
# configuration is not changed: its sources turned into source entries (the same addresses,
# suites, components and keys), one-line and deb822 forms alike.
fetch_source() {
    local apt=$work/apt
    mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache/archives/partial"
    for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        if [ -f "$list" ]; then sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$list"; fi
    done > "$apt/sources.list.d/deb-src.list"
    for sources in /etc/apt/sources.list.d/*.sources; do
        if [ ! -f "$sources" ]; then continue; fi
        awk 'BEGIN { RS = ""; ORS = "\n\n" }
             /(^|\n)Types:([ \t]+[a-z-]+)*[ \t]+deb([ \t\n]|$)/ {
                 sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$sources"
    done > "$apt/sources.list.d/deb-src.sources"
    local options=(-q -o Dir::Etc::SourceList=/dev/null
        -o "Dir::Etc::SourceParts=$apt/sources.list.d" -o "Dir::State::Lists=$apt/lists"
        -o "Dir::Cache=$apt/cache")
    apt-get "${options[@]}" update >> "$log" 2>&1
    (cd "$work" && apt-get "${options[@]}" source --download-only \
        "qt6-base=$(host_qt_version)") >> "$log" 2>&1
    dpkg-source -x "$work"/qt6-base_*.dsc "$work/source" >> "$log" 2>&1
}

# Ninja's "[done/total]" lines, shown every five per cent.
show_progress() {
    awk -v logfile="$log" '
        { print >> logfile; fflush(logfile) }
        match($0, /^\[[0-9]+\/[0-9]+\]/) {
            split(substr($0, 2, RLENGTH - 2), step, "/")
            percent = int(100 * step[1] / step[2] / 5) * 5
            if (percent > shown) { shown = percent; printf "Qt for Windows: %d%%\n", percent > "/dev/stderr" }
        }'
}

stage=
trap 'echo "Building Qt for Windows failed while $stage; the end of $log:" >&2; tail -20 "$log" >&2' ERR

stage="fetching the source"
echo "Qt for Windows: fetching Debian's qt6-base source" >&2
fetch_source
write_toolchain
stage="configuring"
echo "Qt for Windows: configuring" >&2
configure
stage="building"
low_priority cmake --build "$work/build" -j "$(nproc)" 2>&1 | show_progress
stage="installing"
cmake --install "$work/build" >> "$log" 2>&1
touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
