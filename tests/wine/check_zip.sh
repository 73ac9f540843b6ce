#!/usr/bin/env bash
# Checks the portable zip: check_zip.sh ZIP VERSION OBJDUMP
# It holds one folder with the program and the readme and nothing else; the
# program is a stripped 64-bit Windows GUI program that needs no DLL beside
# it (MinGW's run-times are named lib*.dll); the readme has Windows line ends
# and names the version, in German and English. The program keeps Windows'
# mitigations (ASLR, high-entropy ASLR, DEP), has the stack protector (its
# handler, linked in only when a protected function calls it, prints the
# message searched for).
set -euo pipefail
zip=$1
version=$2
objdump=$3
folder=umrechnen-$version-windows-x64
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

files=$(unzip -Z1 "$zip" | grep -v '/$' | sort)
expected=$(printf '%s\n' "$folder/LIESMICH.txt" "$folder/umrechnen.exe")
[[ "$files" == "$expected" ]] || fail "awaited the files"$'\n'"$expected"$'\n'"saw"$'\n'"$files"

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
unzip -q "$zip" -d "$unpacked"
program=$unpacked/$folder/umrechnen.exe
readme=$unpacked/$folder/LIESMICH.txt

headers=$("$objdump" -p "$program")
[[ $headers == *"file format pei-x86-64"* ]] || fail "umrechnen.exe is no 64-bit Windows program"
[[ $headers =~ Subsystem[[:space:]]+00000002 ]] || fail "umrechnen.exe is no GUI program (it would open a console)"
dlls=$(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers")
if grep -qi '^lib' <<<"$dlls"; then
    fail "umrechnen.exe needs DLLs that Windows lacks: $(grep -i '^lib' <<<"$dlls" | tr '\n' ' ')"
fi
[[ $("$objdump" -t "$program") == *"no symbols"* ]] || fail "umrechnen.exe is not stripped"
for mitigation in DYNAMIC_BASE HIGH_ENTROPY_VA NX_COMPAT; do
    grep -qx "[[:space:]]*$mitigation" <<<"$headers" || fail "umrechnen.exe lacks $mitigation"
done
grep -q "stack smashing detected" "$program" || fail "umrechnen.exe has no stack protector"

lines=$(wc -l <"$readme")
crlf=$(grep -c $'\r$' "$readme" || true)
((lines > 0 && crlf == lines)) || fail "LIESMICH.txt: $crlf of $lines lines end in CR LF"
grep -q "^Umrechnen $version"$'\r$' "$readme" || fail "LIESMICH.txt does not begin with the version $version"
for language in Deutsch English; do
    grep -q "^$language"$'\r$' "$readme" || fail "LIESMICH.txt has no part $language"
done

((failures == 0)) || exit 1
echo "the zip holds $(wc -l <<<"$files") files as expected"
