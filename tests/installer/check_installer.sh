#!/usr/bin/env bash
# check_installer.sh STEP: one check of the Windows installer under wine, each in
# a copy of a fresh prefix. The steps:
#   packages   builds the package of the program and one of a higher version,
#              and the fresh prefix the others copy (a test fixture)
#   install    silent install: files, Start-menu shortcut, uninstall entry and
#              icon; then the program started from the shortcut's target paints
#              its window and closes with exit code 0 (under Xvfb and openbox)
#   uninstall  silent removal leaves nothing of the product behind
#   upgrade    a higher version replaces the installed one in place; installing
#              the lower one again is refused by the package's launch condition
#              (whose message a silent install only logs; wine logs none)
#   desktop    the desktop shortcut comes with DESKTOPSHORTCUT=1 only
#   windows    a Windows older than 7 SP1 (the prefix's Windows version: Vista and
#              Server 2008) is refused by the launch condition; 7 SP1 installs
#   tables     msiinfo reads the product, its version, maker, upgrade code, scope,
#              launch conditions and feature titles; the summary information is
#              Russian in the package's codepage
#   start      (run by install) the program from the shortcut's target, on a display
# The environment names the parts: WORK (this test's folder), BUILD_MSI, EXE,
# VERSION, ARCH (x64 or x86, the package's processor), WINE_RUN and WINE_OPTIONS
# (--win32 for the x86 package, whose prefix is 32-bit Windows), READ_SHORTCUT,
# READ_SUMMARY, LICENCE, ICON, X_SESSION.
set -euo pipefail
step=$1
: "${WORK:?}" "${BUILD_MSI:?}" "${EXE:?}" "${VERSION:?}" "${ARCH:?}" "${WINE_RUN:?}" "${READ_SHORTCUT:?}" \
  "${READ_SUMMARY:?}" "${LICENCE:?}" "${ICON:?}" "${X_SESSION:?}"
read -r -a wine_options <<<"${WINE_OPTIONS:-}"
# A Russian user, as in a school; wine's console speaks the OEM codepage 866 then.
export LC_ALL=ru_RU.UTF-8

name="Определение характеристик планеты"
caption="Применение законов динамики. Первая космическая скорость. Упражнение 16, задача № 3."
next_version=${VERSION%.*}.$(( ${VERSION##*.} + 1 ))
msi=$WORK/packages/planet-exercise-$VERSION-$ARCH.msi
next_msi=$WORK/packages/planet-exercise-$next_version-$ARCH.msi
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
install_dir='C:\Program Files\planet-exercise'

fail() { echo "FAIL: $*" >&2; exit 1; }
say() { echo "-- $*"; }

product_code() { msiinfo export "$1" Property | sed -n 's/^ProductCode\t\(.*\)\r*$/\1/p' | tr -d '\r'; }

# The prefix of this step: a copy of the fresh one, removed at the end.
prefix=$WORK/$step-prefix
prepare_prefix() {
    rm -rf "$prefix"
    cp -a "$WORK/fresh-prefix" "$prefix"
    trap 'WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true; rm -rf "$prefix"' EXIT
}
wine_in_prefix() { "$WINE_RUN" "${wine_options[@]}" "$prefix" "$@"; }
# Windows path to the Unix path of it inside the prefix.
unix_path() { WINEPREFIX="$prefix" WINEDEBUG=-all winepath -u "$1" 2>/dev/null; }
msiexec() { wine_in_prefix msiexec "$@"; }
windows_path() { WINEPREFIX="$prefix" WINEDEBUG=-all winepath -w "$1" 2>/dev/null; }
# reg query's answer in UTF-8 (wine writes it in the console's codepage).
reg_query() { wine_in_prefix reg query "$@" 2>/dev/null | iconv -f cp866 -t utf-8 | tr -d '\r'; }
key_exists() { wine_in_prefix reg query "$1" >/dev/null 2>&1; }
reg_value() {  # KEY NAME: the value's data, or nothing
    reg_query "$1" /v "$2" | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}

# The shortcut file NAME.lnk in the per-machine programs folder, or where wine puts
# it for ALLUSERS=1: wine resolves the shell folders of the current user only.
find_shortcut() {  # FOLDER-KIND (Programs or Desktop)
    local kind=$1 candidates
    if [ "$kind" = Programs ]; then
        candidates=("$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
                    "$prefix/drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs")
    else
        candidates=("$prefix/drive_c/users/Public/Desktop" "$prefix/drive_c/users/$(id -un)/Desktop")
    fi
    local folder
    for folder in "${candidates[@]}"; do
        [ -f "$folder/$name.lnk" ] && { echo "$folder/$name.lnk"; return; }
    done
    return 0
}

# Whether msiexec's log LOG (in the ANSI codepage 1251) has the line LINE. Read
# whole first: grep -q leaving a pipe early would fail the pipeline.
log_has() {
    local text
    text=$(iconv -f cp1251 -t utf-8 "$1" | tr -d '\r')
    grep -qxF -- "$2" <<<"$text"
}

shortcut_field() { python3 "$READ_SHORTCUT" "$1" | sed -n "s/^$2=//p"; }

check_installed_files() {
    local dir
    dir=$(unix_path "$install_dir")
    cmp "$EXE" "$dir/planet-exercise.exe" || fail "the installed program is not the packaged one"
    # The texts as Windows shows them: a byte-order mark, lines in CR LF.
    [ "$(head -c 3 "$dir/LICENSE.txt" | od -An -tx1 | tr -d ' ')" = efbbbf ] || fail "LICENSE.txt has no byte-order mark"
    tail -c +4 "$dir/LICENSE.txt" | tr -d '\r' | cmp - "$LICENCE" || fail "LICENSE.txt is not the licence"
    grep -q "Вывести подсказку" "$dir/README.ru.txt" || fail "README.ru.txt is not the Russian read-me"
    [ "$(ls "$dir" | LC_ALL=C sort | tr '\n' ' ')" = "LICENSE.txt README.ru.txt planet-exercise.exe " ] ||
        fail "the program's folder holds $(ls "$dir" | tr '\n' ' ')"
}

check_shortcut() {  # FILE
    [ "$(shortcut_field "$1" target)" = "$install_dir\\planet-exercise.exe" ] ||
        fail "the shortcut points at $(shortcut_field "$1" target)"
    [ "$(shortcut_field "$1" working_dir)" = "$install_dir\\" ] || fail "the shortcut starts in $(shortcut_field "$1" working_dir)"
    local icon
    icon=$(unix_path "$(shortcut_field "$1" icon)")
    cmp "$ICON" "$icon" || fail "the shortcut's icon $(shortcut_field "$1" icon) is not the application icon"
}

# The registry's packed form of a GUID: the first three groups reversed, then each
# byte's two hex digits swapped.
packed_guid() {
    local g=${1//[\{\}-]/}
    local out
    out=$(echo "${g:0:8}" | rev)$(echo "${g:8:4}" | rev)$(echo "${g:12:4}" | rev)
    local i
    for ((i = 16; i < 32; i += 2)); do out+=${g:i+1:1}${g:i:1}; done
    echo "$out"
}

check_uninstall_entry() {  # PRODUCT-CODE VERSION
    local key="$uninstall_key\\$1"
    [ "$(reg_value "$key" DisplayName)" = "$name" ] || fail "the entry's name is '$(reg_value "$key" DisplayName)'"
    [ "$(reg_value "$key" DisplayVersion)" = "$2" ] || fail "the entry's version is '$(reg_value "$key" DisplayVersion)'"
    [ "$(reg_value "$key" Publisher)" = "Planet Exercise Maintainers" ] || fail "the entry's publisher is wrong"
    [ "$(reg_value "$key" URLInfoAbout)" = "https://www.gnu.org/licenses/gpl-3.0.html" ] || fail "no licence link"
    local size expected
    size=$(reg_value "$key" Size)
    expected=$(( ($(stat -c %s "$EXE") + $(stat -c %s "$LICENCE") + 1023) / 1024 ))
    [ -n "$size" ] && [ "$size" -ge "$expected" ] || fail "the entry's size is '$size' KB, the files take $expected KB or more"
    [ "$(reg_value "$key" UninstallString)" = "MsiExec.exe /X$1" ] || fail "the entry removes with '$(reg_value "$key" UninstallString)'"
    [ "$(reg_value "$key" InstallLocation)" = "$install_dir\\" ] ||
        fail "the entry's InstallLocation is '$(reg_value "$key" InstallLocation)'"
    # The icon of the entry: the product's icon, kept by Windows Installer.
    local icon
    icon=$(reg_value "HKLM\\Software\\Classes\\Installer\\Products\\$(packed_guid "$1")" ProductIcon)
    [ -n "$icon" ] && cmp "$ICON" "$(unix_path "$icon")" || fail "the product's icon '$icon' is not the application icon"
}

# How many entries of the uninstall list carry the product's name.
entries_of_product() {
    reg_query "$uninstall_key" /s | grep -cxE " *DisplayName +REG_SZ +$name" || true
}

step_packages() {
    rm -rf "$WORK" && mkdir -p "$WORK/packages"
    bash "$BUILD_MSI" "$EXE" "$VERSION" "$msi" "$ARCH"
    bash "$BUILD_MSI" "$EXE" "$next_version" "$next_msi" "$ARCH"
    prefix=$WORK/fresh-prefix
    wine_in_prefix cmd /c exit 0
    WINEPREFIX="$prefix" wineserver -w
    # The desktop holds its desktop.ini, as on Windows: wine's Windows Installer
    # would remove the folder with the last shortcut in it.
    printf '[.ShellClassInfo]\r\n' >"$(unix_path 'C:\users')/$(id -un)/Desktop/desktop.ini"
}

# The window of the program started from the shortcut's target: it shows, its first
# paint holds the background picture, and closing it ends the program with 0.
start_from_shortcut() {  # TARGET (a Windows path)
    wine_in_prefix "$1" &
    local program=$!
    # Polled: xdotool's own wait gives up when one of wine's short-lived windows
    # goes while it looks.
    local window=""
    for _ in $(seq 300); do
        window=$(xdotool search --onlyvisible --name "^${caption%%.*}" 2>/dev/null | head -n 1 || true)
        [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || { kill "$program" 2>/dev/null || true; fail "no window of the program within 30 s"; }
    [ "$(xdotool getwindowname "$window")" = "$caption" ] ||
        { kill "$program" 2>/dev/null || true; fail "the window's title is '$(xdotool getwindowname "$window")'"; }
    # The first paint is done once the window's pixels hold the picture: many
    # colours where an unpainted window has one.
    local colours=0
    for _ in $(seq 100); do
        colours=$(import -window "$window" "$WORK/window.ppm" 2>/dev/null && convert "$WORK/window.ppm" -format %k info: || echo 0)
        [ "$colours" -gt 5000 ] && break
        sleep 0.1
    done
    [ "$colours" -gt 5000 ] || { kill "$program" 2>/dev/null || true; fail "the window shows $colours colours: no picture painted"; }
    say "the window shows $colours colours"
    xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4
    local code=0
    wait "$program" || code=$?
    [ "$code" = 0 ] || fail "the program ended with exit code $code"
    # wine's own desktop process ends with the display's last program.
    WINEPREFIX="$prefix" wineserver -w
}

step_install() {
    prepare_prefix
    msiexec /i "$(windows_path "$msi")" /qn || fail "msiexec /i /qn failed ($?)"
    check_installed_files
    local shortcut
    shortcut=$(find_shortcut Programs)
    [ -n "$shortcut" ] || fail "no Start-menu shortcut '$name'"
    check_shortcut "$shortcut"
    check_uninstall_entry "$(product_code "$msi")" "$VERSION"
    [ -z "$(find_shortcut Desktop)" ] || fail "a desktop shortcut without DESKTOPSHORTCUT=1"
    say "installed; starting $(shortcut_field "$shortcut" target)"
    # The installer's wine server, started with no display, must be gone: a program
    # started under it would get its display-less desktop and show no window.
    WINEPREFIX="$prefix" wineserver -w
    "$X_SESSION" -- env STEP_PREFIX="$prefix" bash "$0" start "$(shortcut_field "$shortcut" target)"
}

# Part of the install step, on the display of its own: the installed program
# started in that step's prefix.
step_start() {
    prefix=${STEP_PREFIX:?}
    start_from_shortcut "$1"
}

# What a prefix holds: its files and folders, and its registry keys.
listing() {
    (cd "$prefix" && find drive_c -printf '%y %P\n' | LC_ALL=C sort)
    local hive
    for hive in system.reg user.reg userdef.reg; do
        grep -a '^\[' "$prefix/$hive" | sed "s/\] [0-9]*\$/]/; s|^|$hive |" | LC_ALL=C sort
    done
}

step_uninstall() {
    prepare_prefix
    listing >"$WORK/before"
    msiexec /i "$(windows_path "$msi")" /qn DESKTOPSHORTCUT=1 || fail "msiexec /i failed"
    [ -n "$(find_shortcut Desktop)" ] || fail "no desktop shortcut to remove"
    msiexec /x "$(windows_path "$msi")" /qn || fail "msiexec /x /qn failed ($?)"
    WINEPREFIX="$prefix" wineserver -w
    listing >"$WORK/after"
    # Beside the prefix as it was, only Windows Installer's own folder and keys may
    # stay, which hold every product's records on any Windows, and the keys in
    # which wine's shell notes the menu entries it made (none here): all empty.
    local service='^(d windows/Installer|system.reg \[Software\\\\Classes\\\\Installer\\\\(Features|Products|UpgradeCodes)\]|system.reg \[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Installer\\\\(UpgradeCodes|UserData\\\\S-1-5-18\\\\(Components|Products))\]|user.reg \[Software\\\\Wine\\\\(FileOpenAssociations|MenuFiles)\])$'
    local left
    left=$(LC_ALL=C comm -13 "$WORK/before" "$WORK/after" | grep -Ev "$service" || true)
    [ -z "$left" ] || fail "left behind after removal: $left"
    [ -z "$(ls -A "$prefix/drive_c/windows/Installer" 2>/dev/null)" ] || fail "Windows Installer keeps files of the product"
    local key
    for key in 'HKLM\Software\Classes\Installer\Products' 'HKLM\Software\Classes\Installer\Features' \
               'HKCU\Software\Wine\MenuFiles' 'HKCU\Software\Wine\FileOpenAssociations'; do
        [ "$(reg_query "$key" /s | grep -c .)" -le 1 ] || fail "$key holds: $(reg_query "$key" /s)"
    done
    local gone
    gone=$(LC_ALL=C comm -23 "$WORK/before" "$WORK/after")
    [ -z "$gone" ] || fail "gone after removal: $gone"
    # No value anywhere names the product.
    local code packed
    code=$(product_code "$msi")
    packed=$(packed_guid "$code")
    local upgrade
    upgrade=$(msiinfo export "$msi" Property | sed -n 's/^UpgradeCode\t\(.*\)\r*$/\1/p' | tr -d '\r')
    for mark in planet-exercise "${code//[\{\}]/}" "$packed" "${upgrade//[\{\}]/}" "$(packed_guid "$upgrade")"; do
        if grep -aqi -- "$mark" "$prefix/system.reg" "$prefix/user.reg"; then
            fail "the registry still names $mark"
        fi
    done
    say "nothing of the product left: $(wc -l <"$WORK/after") files and keys as before"
}

step_upgrade() {
    prepare_prefix
    msiexec /i "$(windows_path "$msi")" /qn || fail "installing $VERSION failed"
    msiexec /i "$(windows_path "$next_msi")" /qn || fail "installing $next_version over $VERSION failed"
    [ "$(entries_of_product)" = 1 ] || fail "$(entries_of_product) uninstall entries after the upgrade"
    check_uninstall_entry "$(product_code "$next_msi")" "$next_version"
    ! key_exists "$uninstall_key\\$(product_code "$msi")" || fail "the entry of $VERSION stayed"
    check_installed_files
    # (Windows also carries the chosen features over, the desktop shortcut among
    # them; wine's Windows Installer lacks that action, MigrateFeatureStates.)
    check_shortcut "$(find_shortcut Programs)"
    # The lower version again: refused by its launch condition, which finds the
    # higher one. Windows ends msiexec with 1603; a Unix exit status keeps its
    # low 8 bits, 67.
    local log=$WORK/downgrade.log code=0
    msiexec /i "$(windows_path "$msi")" /qn /l*v "$(windows_path "$log")" || code=$?
    [ "$code" = $((1603 % 256)) ] || fail "installing $VERSION over $next_version ended with $code, not refused (1603)"
    log_has "$log" "Property(S): WIX_DOWNGRADE_DETECTED = $(product_code "$next_msi")" ||
        fail "the refused install did not find the higher version"
    [ "$(entries_of_product)" = 1 ] &&
        [ "$(reg_value "$uninstall_key\\$(product_code "$next_msi")" DisplayVersion)" = "$next_version" ] ||
        fail "the refused install changed what is installed"
    check_installed_files
    say "$VERSION -> $next_version in place; $VERSION again refused"
}

step_desktop() {
    prepare_prefix
    msiexec /i "$(windows_path "$msi")" /qn || fail "msiexec /i failed"
    [ -z "$(find_shortcut Desktop)" ] || fail "a desktop shortcut without DESKTOPSHORTCUT=1"
    msiexec /x "$(windows_path "$msi")" /qn || fail "msiexec /x failed"
    msiexec /i "$(windows_path "$msi")" /qn DESKTOPSHORTCUT=1 || fail "msiexec /i DESKTOPSHORTCUT=1 failed"
    local shortcut
    shortcut=$(find_shortcut Desktop)
    [ -n "$shortcut" ] || fail "no desktop shortcut with DESKTOPSHORTCUT=1"
    check_shortcut "$shortcut"
    say "desktop shortcut only when asked: $shortcut"
}

# Windows older than 7 SP1: refused with Windows' 1603, nothing installed; 7 SP1
# itself installs. The version is the one the prefix's Windows states (wine's
# own setting), which VersionNT and ServicePackLevel report: wine's msiexec
# takes only public, upper-case properties from its command line.
as_windows() { wine_in_prefix reg add 'HKCU\Software\Wine' /v Version /d "$1" /f >/dev/null 2>&1; }
step_windows() {
    prepare_prefix
    local version code log=$WORK/windows.log
    for version in vista win2008; do
        as_windows "$version"
        code=0
        msiexec /i "$(windows_path "$msi")" /qn /l*v "$(windows_path "$log")" || code=$?
        [ "$code" = $((1603 % 256)) ] || fail "Windows $version: msiexec ended with $code, not refused (1603)"
        log_has "$log" 'Property(S): VersionNT = 600' ||
            fail "Windows $version: the installer did not see VersionNT 600"
        [ "$(entries_of_product)" = 0 ] || fail "Windows $version: the product was installed"
        [ ! -e "$(unix_path "$install_dir")" ] || fail "Windows $version: the program's folder was made"
        say "Windows $version (VersionNT 600): refused"
    done
    as_windows win7
    msiexec /i "$(windows_path "$msi")" /qn /l*v "$(windows_path "$log")" || fail "Windows 7 SP1: msiexec /i failed ($?)"
    log_has "$log" 'Property(S): ServicePackLevel = 1' ||
        fail "Windows 7: the installer did not see service pack 1"
    check_installed_files
    say "Windows 7 SP1 (VersionNT 601, service pack 1): installed"
}

step_tables() {
    local property summary
    property=$(msiinfo export "$msi" Property | tr -d '\r')
    expect_line() {  # TEXT LINE
        grep -qxF -- "$2" <<<"$1" || fail "the package lacks '$2'"
    }
    expect_line "$property" "ProductName	$name"
    expect_line "$property" "ProductVersion	$VERSION"
    expect_line "$property" "Manufacturer	Planet Exercise Maintainers"
    expect_line "$property" "UpgradeCode	{B5B5CAA4-AC69-46A9-B03E-FF228D6CBA47}"
    expect_line "$property" "ALLUSERS	1"
    expect_line "$property" "ProductLanguage	1049"
    local platform=x64
    [ "$ARCH" = x86 ] && platform=Intel
    # The summary as Explorer reads it: in the codepage it states, which is the
    # database's.
    summary=$(python3 "$READ_SUMMARY" "$msi")
    expect_line "$summary" "Codepage=1251"
    expect_line "$summary" "Subject=Упражнение по физике: определение характеристик планеты по движению спутника"
    expect_line "$summary" "Comments=Установщик программы «Определение характеристик планеты» для Windows 7 SP1 – 11"
    expect_line "$summary" "Author=Planet Exercise Maintainers"
    expect_line "$summary" "Template=$platform;1049"
    local conditions features
    conditions=$(msiinfo export "$msi" LaunchCondition | tr -d '\r')
    expect_line "$conditions" "Installed OR VersionNT > 601 OR (VersionNT = 601 AND ServicePackLevel >= 1)	Программе «[ProductName]» нужна Windows 7 с пакетом обновления 1 (SP1) или более поздняя версия Windows. Установка отменена."
    features=$(msiinfo export "$msi" Feature | tr -d '\r' | cut -f1,3)
    expect_line "$features" "Complete	$name"
    expect_line "$features" "DesktopShortcut	Ярлык на рабочем столе"
    [ "$(msiinfo export "$msi" _ForceCodepage | tr -d '\r' | sed -n 3p)" = "1251	_ForceCodepage" ] ||
        fail "the package's codepage is not 1251"
    # The two versions: one upgrade code, each its own product code.
    [ "$(msiinfo export "$next_msi" Property | tr -d '\r' | grep -c '^UpgradeCode	{B5B5CAA4-AC69-46A9-B03E-FF228D6CBA47}$')" = 1 ] ||
        fail "the higher version has another upgrade code"
    [ "$(product_code "$msi")" != "$(product_code "$next_msi")" ] || fail "both versions have one product code"
    say "$(grep -c . <<<"$property") properties read back"
}

shift
"step_$step" "$@"
