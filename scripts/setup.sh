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

# clang's runtimes carry clang's major version in their package name, so the
# list names no version: libclang-rt-dev, which pulls in the runtimes of the
# release's default clang, or, on a release that lacks it, the versioned
# libclang-rt-N-dev of the clang-N that the package clang depends on.
# Before apt's lists are read neither may be known; the name stays as it is.
offered() { apt-cache show --no-all-versions "$1" >/dev/null 2>&1; }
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
installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }
missing() {
    local package
    while read -r package _; do
        [[ -z "$package" || "$package" == \#* ]] && continue
        package=$(resolve "$package")
        installed "$package" || echo "$package"
    done <"$here/packages.txt"
}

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
if ((${#packages[@]} == 0)); then
    exit 0
fi
echo "Installing missing Debian packages (reasons in scripts/packages.txt): ${packages[*]}"
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${packages[@]}"
