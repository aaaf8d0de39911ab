#!/usr/bin/env bash
# check_signing.sh: the program and its installer signed with a throw-away
# code-signing certificate (made here with openssl) by installer/sign-windows.sh,
# as package.sh --windows --sign does, and checked with osslsigncode against that
# certificate; a file changed after signing fails the check. No time stamp: the
# tests use no network.
# The environment names the parts: WORK (this test's folder), BUILD_MSI,
# SIGN (installer/sign-windows.sh), EXE, VERSION, ARCH, OBJDUMP.
set -euo pipefail
: "${WORK:?}" "${BUILD_MSI:?}" "${SIGN:?}" "${EXE:?}" "${VERSION:?}" "${ARCH:?}" "${OBJDUMP:?}"
fail() { echo "FAIL: $*" >&2; exit 1; }
dir=$WORK
rm -rf "$dir" && mkdir -p "$dir"

# A self-signed certificate for code signing, and its key, in a PKCS#12 file with
# a password.
openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Test school/O=Planet Exercise Test" \
    -addext "keyUsage=critical,digitalSignature" -addext "extendedKeyUsage=codeSigning" \
    -keyout "$dir/key.pem" -out "$dir/certificate.pem" 2>/dev/null
export PLANET_SIGN_PASSWORD=throw-away
openssl pkcs12 -export -inkey "$dir/key.pem" -in "$dir/certificate.pem" -out "$dir/school.pfx" \
    -passout env:PLANET_SIGN_PASSWORD

verify() { osslsigncode verify -CAfile "$dir/certificate.pem" -in "$1" >"$dir/verify.log" 2>&1; }

bash "$SIGN" "$dir/school.pfx" "$EXE" "$dir/planet-exercise.exe"
msi=$dir/planet-exercise-$VERSION-$ARCH.msi
bash "$BUILD_MSI" "$dir/planet-exercise.exe" "$VERSION" "$dir/unsigned.msi" "$ARCH" >/dev/null
bash "$SIGN" "$dir/school.pfx" "$dir/unsigned.msi" "$msi"

# Unsigned before, signed by the test school after.
verify "$EXE" && fail "the unsigned program passes the check"
verify "$dir/unsigned.msi" && fail "the unsigned installer passes the check"
for file in "$dir/planet-exercise.exe" "$msi"; do
    verify "$file" || { cat "$dir/verify.log" >&2; fail "$(basename "$file") does not verify against the certificate"; }
    grep -q "Subject: */CN=Test school/O=Planet Exercise Test" "$dir/verify.log" ||
        { cat "$dir/verify.log" >&2; fail "$(basename "$file") is not signed by the test school"; }
    grep -Eiq "^message digest algorithm *: *SHA256" "$dir/verify.log" || fail "$(basename "$file") is not signed with SHA-256"
    echo "-- $(basename "$file"): signed and verified"
done
# The installed program is the signed one.
msiextract -C "$dir/extracted" "$msi" >/dev/null
cmp "$dir/planet-exercise.exe" "$(find "$dir/extracted" -name planet-exercise.exe)" ||
    fail "the signed installer does not hold the signed program"

# Changed after signing: one byte of the program's code, one text of the
# installer's tables.
cp "$dir/planet-exercise.exe" "$dir/changed.exe"
offset=$(( $("$OBJDUMP" -h "$EXE" 2>/dev/null | awk '$2 == ".text" { print "0x" $6 }') + 64 ))
printf '\x90' | dd of="$dir/changed.exe" bs=1 seek="$offset" conv=notrunc status=none
cmp -s "$dir/planet-exercise.exe" "$dir/changed.exe" && fail "the program was not changed"
verify "$dir/changed.exe" && fail "the program changed after signing still verifies"
grep -q "MISMATCH" "$dir/verify.log" || { cat "$dir/verify.log" >&2; fail "no digest mismatch reported for the program"; }
cp "$msi" "$dir/changed.msi"
msibuild "$dir/changed.msi" -q "UPDATE \`Property\` SET \`Value\` = 'changed' WHERE \`Property\` = 'ARPCOMMENTS'"
verify "$dir/changed.msi" && fail "the installer changed after signing still verifies"
grep -q "MISMATCH" "$dir/verify.log" || { cat "$dir/verify.log" >&2; fail "no digest mismatch reported for the installer"; }
echo "-- changed after signing: both fail the check"
