#!/bin/bash
# Builds a cross build's libraries inside the build tree, into DIR/prefix, as
# static libraries with the toolchain file TOOLCHAIN:
#   windows: libjpeg-turbo and GoogleTest;
#   web:     GMP and MPFR (the software extended type's), libjpeg-turbo and
#            GoogleTest, with emscripten.
# Each library comes from Debian's source package of the version the Linux build
# links, fetched with apt-get source through an apt configuration of its own
# under DIR/apt (the machine's apt sources and state are only read, never
# changed); GoogleTest from the sources of Debian's googletest package. With
# BENCHMARK=ON (windows) also Google Benchmark, for the conversion benchmarks.
# Usage: cross-dependencies.sh TARGET DIR TOOLCHAIN [BENCHMARK]
# Each step leaves a stamp and is skipped once done.
set -euo pipefail
target=$1
dir=$(realpath -m "$2")
toolchain=$(realpath "$3")
with_benchmark=${4:-OFF}
jobs=$(nproc)
prefix="$dir/prefix"
mkdir -p "$dir" "$prefix"

say() { echo "-- $target dependencies: $*"; }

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

# An apt configuration of the build tree's own, read from the machine's sources,
# its lists fetched once.
use_own_apt() {
    local apt="$dir/apt"
    export APT_CONFIG="$apt/apt.conf"
    [ -e "$apt/updated" ] && return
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
    apt-get -q update >"$apt/update.log" 2>&1 || { cat "$apt/update.log" >&2; exit 1; }
    touch "$apt/updated"
}

# fetch_source NAME SOURCE DEV: unpacks Debian's source package SOURCE, of the
# version of the Linux build's DEV when that is installed, as DIR/NAME.
fetch_source() {
    local name=$1 source=$2 dev=$3
    [ -e "$dir/$name.fetched" ] && return
    use_own_apt
    local version
    version=$(dpkg-query -W -f='${Version}' "$dev:$(dpkg --print-architecture)" 2>/dev/null || true)
    say "fetching $source ${version:-(newest)} with apt-get source"
    rm -rf "$dir/source-$name" && mkdir -p "$dir/source-$name"
    (cd "$dir/source-$name" && apt-get -q source --only-source "$source${version:+=$version}") \
        >"$dir/apt/source-$name.log" 2>&1 || { cat "$dir/apt/source-$name.log" >&2; exit 1; }
    local unpacked
    unpacked=$(find "$dir/source-$name" -mindepth 1 -maxdepth 1 -type d | head -n 1)
    [ -n "$unpacked" ] || { echo "apt-get source unpacked no $source" >&2; exit 1; }
    ln -sfn "$unpacked" "$dir/$name"
    touch "$dir/$name.fetched"
}

build_cmake_project() {
    local name=$1 source=$2
    shift 2
    [ -e "$dir/$name.built" ] && return
    say "building $name for the target"
    cmake --fresh -S "$source" -B "$dir/build-$name" -G Ninja --toolchain "$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" "$@" >"$dir/build-$name.log" 2>&1 &&
        cmake --build "$dir/build-$name" -j "$jobs" >>"$dir/build-$name.log" 2>&1 &&
        cmake --install "$dir/build-$name" >>"$dir/build-$name.log" 2>&1 ||
        { tail -n 40 "$dir/build-$name.log" >&2; exit 1; }
    touch "$dir/$name.built"
}

# build_autoconf_project NAME CONFIGURE_ARGUMENTS...: configures DIR/NAME with
# emscripten's wrappers (the toolchain file names the compilers only for CMake)
# in a build directory of its own, and installs it into the prefix.
build_autoconf_project() {
    local name=$1
    shift
    [ -e "$dir/$name.built" ] && return
    say "building $name for the target"
    mkdir -p "$dir/build-$name"
    (cd "$dir/build-$name" &&
        emconfigure "$dir/$name/configure" --prefix="$prefix" --host=none --disable-shared "$@" &&
        emmake make -j "$jobs" && emmake make install) >"$dir/build-$name.log" 2>&1 ||
        { tail -n 40 "$dir/build-$name.log" >&2; exit 1; }
    touch "$dir/$name.built"
}

case $target in
  windows | web) ;;
  *) echo "cross-dependencies.sh: no target $target" >&2; exit 2 ;;
esac

# Every source is fetched first, one after the other (they share the apt
# configuration); then the builds.
if [ "$target" = web ]; then
    # Debian's emscripten runs its JavaScript tools with the machine's node, which
    # finds Debian's modules only through NODE_PATH where it is not Debian's own.
    export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs
    fetch_source gmp gmp libgmp-dev
    # Debian's GMP source leaves out the manual, whose Makefile configure writes.
    [ -e "$dir/gmp/doc/Makefile.in" ] || {
        mkdir -p "$dir/gmp/doc"
        printf '%s\n' '# The manual is not part of this source.' \
            'all install install-data install-exec uninstall check installcheck clean distclean mostlyclean maintainer-clean distdir info dvi pdf ps html install-info install-dvi install-pdf install-ps install-html tags ctags cscopelist:' \
            >"$dir/gmp/doc/Makefile.in"
    }
    fetch_source mpfr mpfr4 libmpfr-dev
fi
fetch_source libjpeg-turbo libjpeg-turbo libjpeg62-turbo-dev
[ "$with_benchmark" = ON ] && fetch_source benchmark benchmark libbenchmark-dev

# GMP's and MPFR's configure scripts run one check after the other, each a
# compiler run: they are built beside the rest.
math=
if [ "$target" = web ]; then
    (
        # No assembly: the generic C code, with 32-bit limbs on wasm32.
        build_autoconf_project gmp --disable-assembly CFLAGS=-O2
        build_autoconf_project mpfr --with-gmp="$prefix" CFLAGS=-O2
    ) &
    math=$!
fi

# For Windows with SIMD (nasm), as Debian builds it for Linux: the picture's
# decode at the first paint takes a third of the time. The library has no SIMD
# code for wasm. The accurate integer IDCT and the fancy upsampling give the same
# pixels either way.
simd=(-DWITH_SIMD=ON -DREQUIRE_SIMD=ON)
[ "$target" = web ] && simd=(-DWITH_SIMD=OFF)
build_cmake_project libjpeg-turbo "$dir/libjpeg-turbo" \
    -DENABLE_SHARED=OFF -DENABLE_STATIC=ON "${simd[@]}" -DWITH_TURBOJPEG=OFF
build_cmake_project googletest /usr/src/googletest
if [ "$with_benchmark" = ON ]; then
    # Debian's source reads no version from git: the project's own stands in.
    build_cmake_project benchmark "$dir/benchmark" -DGIT_VERSION=0.0.0 \
        -DBENCHMARK_ENABLE_TESTING=OFF -DBENCHMARK_ENABLE_GTEST_TESTS=OFF \
        -DBENCHMARK_ENABLE_WERROR=OFF -DBENCHMARK_ENABLE_INSTALL=ON
fi
if [ -n "$math" ] && ! wait "$math"; then
    echo "GMP or MPFR could not be built for the target (see the lines above)" >&2
    exit 1
fi
