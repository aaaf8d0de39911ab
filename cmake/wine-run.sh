#!/bin/sh
# Runs a Windows program under wine in the prefix $1 (made on first use), with
# wine's own messages off: wine-run.sh PREFIX PROGRAM.exe [ARGUMENT...]
# PLANET_WINE_PREFIX, when set, names another prefix instead, for tests that
# change the prefix's settings. The exit code is the program's.
prefix=${PLANET_WINE_PREFIX:-$1}
shift
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEARCH=win64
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
exec wine "$@"
