#!/bin/sh
# Runs a Windows program under wine in the prefix PREFIX (made on first use), with
# wine's own messages off:
#   wine-run.sh [--win32] PREFIX PROGRAM.exe [ARGUMENT...]
# A new prefix is 64-bit Windows, or with --win32 32-bit Windows (wine's i386
# build), as the 32-bit program's tests want it. The prefix is always the one
# given: a test that changes the prefix's settings names a prefix of its own.
# The exit code is the program's.
# The loader of the prefix's kind: where wine's i386 build is installed too, plain
# "wine" is the 32-bit one, which runs wine's own programs (reg, msiexec) as 32-bit
# ones that see the 32-bit view of a 64-bit prefix's registry.
arch=win64 loader=/usr/lib/wine/wine64
[ -x "$loader" ] || loader=wine
if [ "${1:-}" = --win32 ]; then arch=win32 loader=wine; shift; fi
prefix=${1:?usage: wine-run.sh [--win32] PREFIX PROGRAM.exe [ARGUMENT...]}
shift
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEARCH=$arch
# No downloads of wine's .NET and HTML engines into a new prefix, and no menu
# entries or file associations written into the user's own desktop settings.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=;winemenubuilder.exe=d}"
if [ ! -e "$prefix/.ready" ]; then
    mkdir -p "$prefix"
    # One maker at a time; the others wait and find it made. The user's folders
    # (Desktop, Documents and the like), which wine links to the home folder,
    # become folders of the prefix, so that nothing run here writes outside it.
    flock "$prefix/.lock" sh -c '
        [ -e "$WINEPREFIX/.ready" ] && exit 0
        wineboot -i >/dev/null 2>&1 && wineserver -w || exit 1
        for folder in "$WINEPREFIX"/drive_c/users/*/*; do
            if [ -L "$folder" ]; then rm "$folder" && mkdir "$folder" || exit 1; fi
        done
        touch "$WINEPREFIX/.ready"
    ' || { echo "wine-run.sh: cannot make the wine prefix $prefix" >&2; exit 125; }
fi
exec "$loader" "$@"
