#!/usr/bin/env bash
# Signs a Windows program in place with Authenticode (SHA-256), for tools/make-setup.sh and
# tools/build-windows.sh, which call it only when a certificate is given:
#
#   TUVIK_SIGN_PKCS12=cert.p12 TUVIK_SIGN_PASSWORD=secret tools/sign-windows.sh FILE.exe
#
# TUVIK_SIGN_TIMESTAMP, when set, is the URL of an RFC 3161 time-stamping server; without it the
# signature carries no timestamp. The password goes to osslsigncode through a pipe, never on a
# command line.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
[ $# = 1 ] || { echo "usage: $0 FILE.exe" >&2; exit 2; }
file=$1
: "${TUVIK_SIGN_PKCS12:?sign-windows: set TUVIK_SIGN_PKCS12 to a PKCS#12 file}"
: "${TUVIK_SIGN_PASSWORD?sign-windows: set TUVIK_SIGN_PASSWORD to its password}"
# The product's name and website, from the Windows build's identity.nsh when there is one.
identity="${TUVIK_WINDOWS_BUILD:-$top/build-windows}/win32/generated/identity.nsh"
product=$(sed -n 's/^!define PRODUCT "\(.*\)"$/\1/p' "$identity" 2>/dev/null || true)
url=$(sed -n 's/^!define WEBSITE "\(.*\)"$/\1/p' "$identity" 2>/dev/null || true)
about=()
[ -z "$product" ] || about+=(-n "$product")
[ -z "$url" ] || about+=(-i "$url")

timestamp=()
[ -z "${TUVIK_SIGN_TIMESTAMP:-}" ] || timestamp=(-ts "$TUVIK_SIGN_TIMESTAMP")
osslsigncode sign -pkcs12 "$TUVIK_SIGN_PKCS12" -readpass <(printf '%s' "$TUVIK_SIGN_PASSWORD") \
  -h sha256 "${about[@]}" "${timestamp[@]}" -in "$file" -out "$file.signed" >/dev/null
mv -f "$file.signed" "$file"
echo "signed $(basename "$file")${timestamp:+ with a timestamp from $TUVIK_SIGN_TIMESTAMP}"
