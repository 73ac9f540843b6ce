#!/usr/bin/env bash
# Checks the hardening of the packaged program with Debian's hardening-check,
# as Debian checks its own packages:
#   check_hardening.sh DEB PROBE PROBE_OBJECT COMPILER
# The program must be position-independent, have the stack protector,
# read-only relocations with immediate binding and control-flow protection.
# Its copies (memcpy, memmove) go into buffers whose size is known only at run
# time, which no fortified function can check, and it makes no stack
# allocation of a size known only at run time, which is where the stack-clash
# probes are seen; so those two are checked on PROBE, built with the same
# options, which does both.
# A program carries the control-flow mark only when every object linked into
# it does, the C library's start files among them. Where those lack it (the
# glibc of Debian 12 and 13), no program of the system can have it: then the
# probe's own object file must carry it, and the linked programs are excused.
set -euo pipefail
deb=$1
probe=$2
probe_object=$3
compiler=$4

# The program as the package holds it, stripped.
program=$(mktemp)
trap 'rm -f "$program"' EXIT
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/bin/umrechnen >"$program"
status=0
fail() {
    echo "FAIL: $*" >&2
    status=1
}

# The control-flow protection of the architecture: x86's CET marks (checked as
# "Control flow integrity"), arm64's BTI and PAC ("Branch Protection"); a
# hardening-check that knows both checks each on every architecture, so the
# other one is not required.
options=()
help=$(hardening-check --help 2>&1 || true)
knows() { grep -q -- "--$1\b" <<<"$help"; }
case $(dpkg --print-architecture) in
amd64 | i386) mark='x86 feature: IBT, SHSTK' check=nocfprotection other=nobranchprotection ;;
arm64) mark='AArch64 feature: BTI, PAC' check=nobranchprotection other=nocfprotection ;;
*) mark= check= other= ;;
esac
if [[ -z $mark ]]; then
    echo "note: control-flow protection is checked on x86 and arm64 only"
    for option in nocfprotection nobranchprotection; do
        if knows "$option"; then options+=("--$option"); fi
    done
else
    if knows "$other"; then options+=("--$other"); fi
    for start_file in Scrt1.o crti.o crtn.o crtbeginS.o crtendS.o; do
        path=$("$compiler" -print-file-name="$start_file")
        if ! readelf --notes "$path" 2>/dev/null | grep -q "$mark"; then
            echo "note: $path lacks the control-flow mark ($mark), so no program linked here has it;" \
                "checking the probe's object file for it instead"
            readelf --notes "$probe_object" | grep -q "$mark" ||
                fail "the probe's object $probe_object lacks the control-flow mark ($mark)"
            options+=("--$check")
            break
        fi
    done
fi

echo "hardening-check ${options[*]} --nofortify usr/bin/umrechnen:"
hardening-check "${options[@]}" --nofortify "$program" || fail "hardening-check found the program lacking"

echo "hardening-check ${options[*]} $(basename "$probe"):"
report=$(hardening-check "${options[@]}" "$probe") || fail "hardening-check found the probe lacking"
echo "$report"
for line in 'Fortify Source functions: yes' 'Stack clash protection: yes'; do
    grep -q "$line" <<<"$report" || fail "the probe: awaited '$line'"
done

((status == 0)) || exit 1
echo "the program and the probe have the hardening of Debian's own packages"
