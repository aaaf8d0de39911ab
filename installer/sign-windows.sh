#!/usr/bin/env bash
# sign-windows.sh PFX IN OUT [TIMESTAMP-URL]: signs the Windows program or
# installer IN with the code-signing certificate and key of the PKCS#12 file PFX
# (Authenticode, SHA-256, with osslsigncode), into OUT. The password of PFX, if it
# has one, comes from PLANET_SIGN_PASSWORD. With TIMESTAMP-URL, an RFC 3161 time
# stamp server countersigns, so that the signature stays valid once the
# certificate has expired.
set -euo pipefail
pfx=${1:?usage: sign-windows.sh PFX IN OUT [TIMESTAMP-URL]} in=${2:?} out=${3:?} timestamp=${4:-}
[ -f "$pfx" ] || { echo "sign-windows.sh: no certificate file $pfx" >&2; exit 2; }
options=(-pkcs12 "$pfx" -h sha256 -n "Определение характеристик планеты"
         -i https://www.gnu.org/licenses/gpl-3.0.html)
[ -n "$timestamp" ] && options+=(-ts "$timestamp")
rm -f "$out"
# The password through a descriptor, not the command line that ps shows.
osslsigncode sign "${options[@]}" -readpass <(printf '%s' "${PLANET_SIGN_PASSWORD:-}") \
    -in "$in" -out "$out" >/dev/null
echo "signed $out"
