#!/usr/bin/env bash
# Installs the Debian packages from scripts/packages.txt that are not installed
# yet, through apt-get (with sudo when not root). A second run installs nothing.
# SKIP_SETUP=1 skips apt-get entirely, for those who install the packages
# themselves; scripts/run.sh and scripts/test.sh then build with what is there.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [[ "${SKIP_SETUP:-}" == 1 ]]; then
    echo "SKIP_SETUP=1: installing no Debian packages (the list is scripts/packages.txt)"
    exit 0
fi

# Offered: apt has a version of it to install, not just its name (Debian
# testing knows names that have no candidate, such as a package that has not
# migrated yet).
offered() { [[ $(LC_ALL=C apt-cache policy "$1" 2>/dev/null) =~ Candidate:\ [^\(] ]]; }
# clang's runtimes carry clang's major version in their package name, so the
# list names no version: libclang-rt-dev, which pulls in the runtimes of the
# release's default clang, or, on a release that lacks it, the versioned
# libclang-rt-N-dev of the clang-N that the package clang depends on.
# Before apt's lists are read neither may be known; the name stays as it is.
resolve() {
    local version
    if [[ $1 == libclang-rt-dev ]] && ! offered libclang-rt-dev; then
        version=$(apt-cache depends clang 2>/dev/null | sed -n 's/^ *Depends: clang-\([0-9][0-9]*\)$/\1/p' | head -n 1)
        if [[ -n $version ]]; then
            echo "libclang-rt-$version-dev"
            return
        fi
    fi
    echo "$1"
}
# Installed: the package itself, or an installed package that provides it
# (a Node.js from elsewhere than Debian that brings its own npm).
installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed' ||
        dpkg-query -W -f='${Status}|${Provides}\n' 2>/dev/null | awk -F'|' -v name="$1" '
            $1 == "install ok installed" {
                count = split($2, provided, /, */)
                for (i = 1; i <= count; i++) { sub(/ .*/, "", provided[i]); if (provided[i] == name) found = 1 }
            }
            END { exit !found }'
}
# Each package of the list that is not installed, resolved; an "if-offered"
# one that apt's lists do not offer is followed by "absent": the release lacks
# it (and before apt's lists are read, the other packages are missing too, so
# the lists are read all the same).
not_installed() {
    local package condition
    while read -r package condition _; do
        [[ -z "$package" || "$package" == \#* ]] && continue
        package=$(resolve "$package")
        installed "$package" && continue
        if [[ $condition == if-offered ]] && ! offered "$package"; then
            echo "$package absent"
        else
            echo "$package"
        fi
    done <"$here/packages.txt"
}
missing() { not_installed | grep -v ' absent$' || true; }

if [[ -z $(missing) ]]; then
    exit 0
fi

sudo=()
if ((EUID != 0)); then
    sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
mapfile -t packages < <(missing)
mapfile -t lacking < <(not_installed | sed -n 's/ absent$//p')
if ((${#lacking[@]})); then
    echo "Not in this release's archive, so left out: ${lacking[*]}"
fi
if ((${#packages[@]} == 0)); then
    exit 0
fi
echo "Installing missing Debian packages (reasons in scripts/packages.txt): ${packages[*]}"
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${packages[@]}"
