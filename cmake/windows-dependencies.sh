#!/bin/bash
# Builds the Windows build's libraries inside the build tree, into DIR/prefix:
#   libjpeg-turbo from Debian's source package, the version the Linux build links,
#   fetched with apt-get source through an apt configuration of its own under
#   DIR/apt (the machine's apt sources and state are only read, never changed);
#   GoogleTest from the sources of Debian's googletest package;
#   with BENCHMARK=ON also Google Benchmark, from Debian's source package as
#   libjpeg-turbo, the version the Linux build's benchmarks link.
# All are static libraries built with the toolchain file TOOLCHAIN.
# Usage: windows-dependencies.sh DIR TOOLCHAIN [BENCHMARK]
# Each step leaves a stamp and is skipped once done.
set -euo pipefail
dir=$(realpath -m "$1")
toolchain=$(realpath "$2")
with_benchmark=${3:-OFF}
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

# An apt configuration of this build's own, for apt-get source.
prepare_apt() {
    local apt="$dir/apt"
    [ -z "${APT_CONFIG:-}" ] || [ "$APT_CONFIG" != "$apt/apt.conf" ] || return 0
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
    apt-get -q update >"$apt/update.log" 2>&1 || { cat "$apt/update.log" >&2; exit 1; }
}

# fetch_source SOURCE DEV: SOURCE's Debian source package, in the version of the
# Linux build's DEV package when that is installed, unpacked and linked as DIR/SOURCE.
fetch_source() {
    local name=$1 dev=$2 apt="$dir/apt" version unpacked
    prepare_apt
    version=$(dpkg-query -W -f='${Version}' "$dev:$(dpkg --print-architecture)" 2>/dev/null || true)
    say "fetching $name ${version:-(newest)} with apt-get source"
    rm -rf "$dir/source-$name" && mkdir -p "$dir/source-$name"
    (cd "$dir/source-$name" && apt-get -q source --only-source "$name${version:+=$version}") \
        >"$apt/source-$name.log" 2>&1 || { cat "$apt/source-$name.log" >&2; exit 1; }
    unpacked=$(find "$dir/source-$name" -mindepth 1 -maxdepth 1 -type d -name "$name-*" | head -n 1)
    [ -n "$unpacked" ] || { echo "apt-get source unpacked no $name" >&2; exit 1; }
    ln -sfn "$unpacked" "$dir/$name"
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
    fetch_source libjpeg-turbo libjpeg62-turbo-dev
    touch "$dir/libjpeg-turbo.fetched"
fi
if [ ! -e "$dir/libjpeg-turbo.built" ]; then
    # With SIMD (nasm), as Debian builds it for Linux: the picture's decode at
    # the first paint takes a third of the time, and the accurate integer IDCT and
    # the fancy upsampling give the same pixels either way.
    build_cmake_project libjpeg-turbo "$dir/libjpeg-turbo" \
        -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=ON -DREQUIRE_SIMD=ON -DWITH_TURBOJPEG=OFF
    touch "$dir/libjpeg-turbo.built"
fi
if [ ! -e "$dir/googletest.built" ]; then
    build_cmake_project googletest /usr/src/googletest
    touch "$dir/googletest.built"
fi
# Google Benchmark for the conversion benchmarks, only when they are built.
if [ "$with_benchmark" = ON ]; then
    if [ ! -e "$dir/benchmark.fetched" ]; then
        fetch_source benchmark libbenchmark-dev
        touch "$dir/benchmark.fetched"
    fi
    if [ ! -e "$dir/benchmark.built" ]; then
        # Debian's source reads no version from git: the project's own stands in.
        build_cmake_project benchmark "$dir/benchmark" -DGIT_VERSION=0.0.0 \
            -DBENCHMARK_ENABLE_TESTING=OFF -DBENCHMARK_ENABLE_GTEST_TESTS=OFF \
            -DBENCHMARK_ENABLE_WERROR=OFF -DBENCHMARK_ENABLE_INSTALL=ON
        touch "$dir/benchmark.built"
    fi
fi
