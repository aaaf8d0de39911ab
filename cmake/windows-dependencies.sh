#!/bin/bash
# Builds the Windows build's libraries inside the build tree, into DIR/prefix:
#   libjpeg-turbo from Debian's source package, the version the Linux build links,
#   fetched with apt-get source through an apt configuration of its own under
#   DIR/apt (the machine's apt sources and state are only read, never changed);
#   GoogleTest from the sources of Debian's googletest package.
# Both are static libraries built with the toolchain file TOOLCHAIN.
# Usage: windows-dependencies.sh DIR TOOLCHAIN
# Each step leaves a stamp and is skipped once done.
set -euo pipefail
dir=$(realpath -m "$1")
toolchain=$(realpath "$2")
jobs=$(nproc)
prefix="$dir/prefix"
mkdir -p "$dir" "$prefix"

say() { echo "-- windows dependencies: $*"; }

# The deb-src twin of each deb entry in the machine's sources (one-line and
# deb822 files) into DIR, so the source comes from the archive the machine uses;
# the main archive when the machine names none.
write_source_lists() {
    local out=$1 file
    : >"$out/machine.list"
    : >"$out/machine.sources"
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$file" ] || continue
        sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$file" >>"$out/machine.list"
    done
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        { sed 's/^Types:.*/Types: deb-src/' "$file"; echo; } >>"$out/machine.sources"
    done
    if [ ! -s "$out/machine.list" ] && [ ! -s "$out/machine.sources" ]; then
        echo "deb-src http://deb.debian.org/debian bookworm main" >"$out/machine.list"
    fi
}

fetch_libjpeg_turbo() {
    local apt="$dir/apt"
    mkdir -p "$apt/state/lists/partial" "$apt/cache/archives/partial" "$apt/sources.list.d" "$apt/preferences.d"
    : >"$apt/status"
    write_source_lists "$apt/sources.list.d"
    cat >"$apt/apt.conf" <<CONF
Dir::State "$apt/state";
Dir::State::status "$apt/status";
Dir::Cache "$apt/cache";
Dir::Etc::sourcelist "$apt/sources.list";
Dir::Etc::sourceparts "$apt/sources.list.d";
Dir::Etc::preferences "$apt/preferences";
Dir::Etc::preferencesparts "$apt/preferences.d";
CONF
    export APT_CONFIG="$apt/apt.conf"
    # The version of the Linux build's libjpeg, when it is installed.
    local version
    version=$(dpkg-query -W -f='${Version}' "libjpeg62-turbo-dev:$(dpkg --print-architecture)" 2>/dev/null || true)
    say "fetching libjpeg-turbo ${version:-(newest)} with apt-get source"
    apt-get -q update >"$apt/update.log" 2>&1 || { cat "$apt/update.log" >&2; exit 1; }
    rm -rf "$dir/source" && mkdir -p "$dir/source"
    (cd "$dir/source" && apt-get -q source --only-source "libjpeg-turbo${version:+=$version}") \
        >"$apt/source.log" 2>&1 || { cat "$apt/source.log" >&2; exit 1; }
    local unpacked
    unpacked=$(find "$dir/source" -mindepth 1 -maxdepth 1 -type d -name 'libjpeg-turbo-*' | head -n 1)
    [ -n "$unpacked" ] || { echo "apt-get source unpacked no libjpeg-turbo" >&2; exit 1; }
    ln -sfn "$unpacked" "$dir/libjpeg-turbo"
}

build_cmake_project() {
    local name=$1 source=$2
    shift 2
    say "building $name for the target"
    cmake --fresh -S "$source" -B "$dir/build-$name" -G Ninja --toolchain "$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" "$@" >"$dir/build-$name.log" 2>&1 &&
        cmake --build "$dir/build-$name" -j "$jobs" >>"$dir/build-$name.log" 2>&1 &&
        cmake --install "$dir/build-$name" >>"$dir/build-$name.log" 2>&1 ||
        { tail -n 40 "$dir/build-$name.log" >&2; exit 1; }
}

if [ ! -e "$dir/libjpeg-turbo.fetched" ]; then
    fetch_libjpeg_turbo
    touch "$dir/libjpeg-turbo.fetched"
fi
if [ ! -e "$dir/libjpeg-turbo.built" ]; then
    # Without SIMD (no assembler needed): the accurate integer IDCT and the fancy
    # upsampling give the same pixels either way.
    build_cmake_project libjpeg-turbo "$dir/libjpeg-turbo" \
        -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF
    touch "$dir/libjpeg-turbo.built"
fi
if [ ! -e "$dir/googletest.built" ]; then
    build_cmake_project googletest /usr/src/googletest
    touch "$dir/googletest.built"
fi
