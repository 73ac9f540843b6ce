#!/usr/bin/env bash
# Installs the Debian packages from scripts/packages.txt that are not installed
# yet, through apt-get (with sudo when not root). A second run installs nothing.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

missing=()
while read -r package _; do
    [[ -z "$package" || "$package" == \#* ]] && continue
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done <"$here/packages.txt"

if ((${#missing[@]} == 0)); then
    exit 0
fi

echo "Installing missing Debian packages (reasons in scripts/packages.txt): ${missing[*]}"
sudo=()
if ((EUID != 0)); then
    sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
