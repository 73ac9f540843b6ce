#!/usr/bin/env bash
# Runs the README's test command on a fresh Debian release, as a newcomer on a
# new machine would: makes a minimal root of that release with debootstrap
# (--variant=minbase) from the Debian archive, clones the committed HEAD of
# this checkout into it and runs scripts/test.sh there as root, with no display
# and CI=true; then scripts/check-reproducible.sh there, which builds every
# package twice and compares them. Not part of the CI run: it downloads a
# whole release's worth of packages, builds and tests the program four times
# (release, sanitizers, Windows under Wine, the browser) and builds the
# packages twice more.
#
#   scripts/test-in-chroot.sh bookworm|trixie|forky [FOLDER]
#
# CHROOT_COMMAND runs another command of the checkout there instead, e.g. one
# half alone: CHROOT_COMMAND='scripts/setup.sh && source scripts/lib/presets.sh
# && build_preset web && ctest --preset web' for the browser half.
#
# forky is Debian's testing release: debootstrap of Debian 12 has no script
# of that name and makes it with the one for sid, and its -updates and
# -security archives' Release files are at times older than their own
# Valid-Until date (testing's are rarely signed anew), so apt checks no
# validity date for forky's sources, and only for them.
#
# Needs: root, debootstrap (apt-get install debootstrap; it brings the Debian
# archive keys), git, the Debian archive reachable over HTTP (MIRROR and
# SECURITY_MIRROR; by default the ones this machine's own apt uses), and
# about 4 GB of disk for the root. The root goes into a new folder under FOLDER
# (default: the system's temporary folder) and is removed at the end, unless
# KEEP_ROOT=1. Whatever happens, the mounts inside it are undone and the
# processes the tests leave in it are ended before it is removed. The exit
# status is the test command's, or if that passed, the reproducibility
# check's; the last lines are that check's, file by file.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
release=${1:-}
parent=${2:-${TMPDIR:-/tmp}}
# The archive this machine's apt already uses: the first source whose address
# ends in /debian (or /debian-security), from either format of apt's sources.
apt_source_ending_in() {
    cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources \
        2>/dev/null | grep -v '^[[:space:]]*#' | grep -o "https\?://[^[:space:]]*/$1/\?\([[:space:]]\|$\)" |
        head -n 1 | tr -d '[:space:]' | sed 's:/$::' || true
}
mirror=${MIRROR:-$(apt_source_ending_in debian)}
security_mirror=${SECURITY_MIRROR:-$(apt_source_ending_in debian-security)}
if [[ -z "$mirror" || -z "$security_mirror" ]]; then
    echo "$0: set MIRROR and SECURITY_MIRROR: this machine's apt sources name no Debian archive" >&2
    exit 2
fi

debootstrap_script=()
source_options=
case $release in
bookworm | trixie) ;;
forky)
    debootstrap_script=(/usr/share/debootstrap/scripts/sid)
    source_options='[check-valid-until=no] '
    ;;
*)
    echo "usage: $0 bookworm|trixie|forky [FOLDER]" >&2
    exit 2
    ;;
esac
if ((EUID != 0)); then
    echo "$0 needs root: debootstrap, chroot and mount do" >&2
    exit 2
fi
command -v debootstrap >/dev/null || {
    echo "debootstrap is missing: apt-get install debootstrap" >&2
    exit 2
}
head=$(git -C "$here/.." rev-parse HEAD)
if [[ -n $(git -C "$here/.." status --porcelain --untracked-files=no) ]]; then
    echo "note: uncommitted changes are not tested; the root gets commit $head"
fi

mkdir -p "$parent"
target=$(mktemp -d "$(realpath "$parent")/umrechnen-$release.XXXXXX")
# The root's own folder is its /: open to its users (apt's _apt among them).
chmod 755 "$target"
mounts=()
step=

# Ends every process whose root is the chroot (an X server or a D-Bus daemon a
# test left behind would keep its mounts busy), then undoes the mounts, last
# first, and removes the root only when nothing is mounted inside it any more.
cleanup() {
    local status=$? pid index
    if [[ -n $step ]]; then
        kill "$step" 2>/dev/null || true
    fi
    for pid in /proc/[0-9]*; do
        if [[ $(readlink "$pid/root" 2>/dev/null) == "$target" ]]; then
            kill -KILL "${pid#/proc/}" 2>/dev/null || true
        fi
    done
    for ((index = ${#mounts[@]} - 1; index >= 0; index--)); do
        umount "${mounts[index]}" 2>/dev/null || umount --lazy "${mounts[index]}" || true
    done
    if grep -q " $target/" /proc/mounts; then
        echo "still mounted under $target; left in place:" >&2
        grep " $target/" /proc/mounts >&2
    elif [[ ${KEEP_ROOT:-} == 1 ]]; then
        echo "the root stays in $target"
    else
        rm -rf --one-file-system "$target"
    fi
    rm -f "$target.debootstrap.log"
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM
# The long steps run in the background and are waited for: bash runs a trap
# only once the foreground command is over, but breaks off a wait at once.
interruptible() {
    "$@" &
    step=$!
    local status=0
    wait "$step" || status=$?
    step=
    return "$status"
}

# mount_in POINT MOUNT-ARGUMENTS...: mounts at POINT inside the root.
mount_in() {
    local point=$target/$1
    shift
    mkdir -p "$point"
    mount "$@" "$point"
    mounts+=("$point")
    # Private, so that nothing mounted under it reaches the host's tree.
    mount --make-private "$point"
}

echo "== debootstrap --variant=minbase $release into $target"
interruptible debootstrap --variant=minbase "$release" "$target" "$mirror" "${debootstrap_script[@]}" \
    >"$target.debootstrap.log" 2>&1 || {
    tail -n 20 "$target.debootstrap.log" >&2
    rm -f "$target.debootstrap.log"
    exit 1
}
rm -f "$target.debootstrap.log"

# A fresh installation's sources: the release, its updates and its security
# updates. Package scripts must not start services in the root.
cat >"$target/etc/apt/sources.list" <<SOURCES
deb $source_options$mirror $release main
deb $source_options$mirror $release-updates main
deb $source_options$security_mirror $release-security main
SOURCES
printf '#!/bin/sh\nexit 101\n' >"$target/usr/sbin/policy-rc.d"
chmod +x "$target/usr/sbin/policy-rc.d"
cp /etc/resolv.conf "$target/etc/resolv.conf"

mount_in proc -t proc proc
mount_in sys -t sysfs sysfs
mount_in dev --bind /dev
mount_in dev/pts -t devpts -o newinstance,ptmxmode=0666 devpts
mount_in dev/shm -t tmpfs -o mode=1777 tmpfs
mount_in tmp -t tmpfs -o mode=1777 tmpfs

echo "== cloning commit $head into /root/umrechnen"
git clone --quiet --no-hardlinks "$here/.." "$target/root/umrechnen"
git -C "$target/root/umrechnen" checkout --quiet --detach "$head"

# in_root [VARIABLE=VALUE...] SCRIPT: runs the clone's SCRIPT in the root as
# root, with nothing of this machine's environment but the variables given.
# npm in the root reaches its registry the way this machine does, so it
# trusts the certificates this machine trusts (NODE_EXTRA_CA_CERTS), which
# may hold one that a fresh root's own store lacks.
host_certificates=/etc/ssl/certs/ca-certificates.crt
root_certificates=/etc/ssl/host-ca-certificates.crt
trust=()
if [[ -r $host_certificates ]]; then
    mkdir -p "$target/etc/ssl"
    cp "$host_certificates" "$target$root_certificates"
    trust=(NODE_EXTRA_CA_CERTS=$root_certificates)
fi
in_root() {
    local script=${*: -1}
    interruptible chroot "$target" /usr/bin/env -i \
        HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        LANG=C.UTF-8 TERM=dumb "${trust[@]}" "${@:1:$#-1}" \
        /bin/bash -c "cd /root/umrechnen && $script" </dev/null
}

if [[ -n ${CHROOT_COMMAND:-} ]]; then
    echo "== $CHROOT_COMMAND in $release, as root, no display, CI=true"
    in_root CI=true "$CHROOT_COMMAND"
    exit
fi

echo "== scripts/test.sh in $release, as root, no display, CI=true"
in_root CI=true scripts/test.sh

echo "== scripts/check-reproducible.sh in $release"
in_root scripts/check-reproducible.sh
