#!/usr/bin/env bash
# Unpacks the .deb into a scratch root and checks its control fields, which
# files it holds and where, and that its version is the same everywhere.
# check_package.sh DEB APP_ID VERSION
set -euo pipefail
deb=$1
app_id=$2
version=$3

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

field() { dpkg-deb --field "$deb" "$1"; }
[[ $(field Package) == umrechnen ]] || fail "package name is '$(field Package)'"
[[ $(field Version) == "$version" ]] || fail "package version is '$(field Version)', not $version"
[[ $(field Architecture) == "$(dpkg --print-architecture)" ]] || fail "architecture is '$(field Architecture)'"
[[ $(field Section) == math ]] || fail "section is '$(field Section)'"
# dpkg-shlibdeps must have found the libraries the program links. A release
# may add an ABI suffix to a library package's name (Debian 13's 64-bit time
# transition made libqt6core6 libqt6core6t64), so the names are patterns.
depends=$(field Depends | sed 's/ *([^)]*)//g; s/, */\n/g')
for library in libc6 'libstdc\+\+6' 'libqt6core6[a-z0-9]*' 'libqt6gui6[a-z0-9]*' 'libqt6widgets6[a-z0-9]*'; do
    grep -Eqx "$library" <<<"$depends" || fail "Depends lacks $library: '$(field Depends)'"
done

[[ $(field Recommends) == qt6-translations-l10n ]] || fail "Recommends is '$(field Recommends)'"

sizes=(16 24 32 48 64 128 256)
expected=(
    ./usr/bin/umrechnen
    "./usr/share/applications/$app_id.desktop"
    "./usr/share/metainfo/$app_id.metainfo.xml"
    "./usr/share/icons/hicolor/scalable/apps/$app_id.svg"
    ./usr/share/man/man1/umrechnen.1.gz
    ./usr/share/doc/umrechnen/changelog.gz
    ./usr/share/doc/umrechnen/copyright
)
for size in "${sizes[@]}"; do
    expected+=("./usr/share/icons/hicolor/${size}x$size/apps/$app_id.png")
done
if ! difference=$(diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$root" && find . ! -type d | sort)); then
    fail "files differ from the expected ones (< expected, > in the package):"$'\n'"$difference"
fi

[[ -x $root/usr/bin/umrechnen ]] || fail "usr/bin/umrechnen is not executable"
for size in "${sizes[@]}"; do
    png=$root/usr/share/icons/hicolor/${size}x$size/apps/$app_id.png
    [[ -f $png ]] || continue
    file --brief "$png" | grep -q "PNG image data, $size x $size," ||
        fail "the ${size}x$size icon is $(file --brief "$png")"
done

changelog_version=$(zcat "$root/usr/share/doc/umrechnen/changelog.gz" | sed -n '1s/^umrechnen (\([^)]*\)).*/\1/p')
[[ $changelog_version == "$version" ]] || fail "the changelog's latest entry is '$changelog_version', not $version"
metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
desktop_entry=$root/usr/share/applications/$app_id.desktop
if [[ -f $metainfo && -f $desktop_entry ]]; then
    release_version=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
    [[ $release_version == "$version" ]] || fail "the metadata's latest release is '$release_version', not $version"
    grep -qx "Icon=$app_id" "$desktop_entry" || fail "the desktop entry names another icon"
fi

if ((failures > 0)); then
    exit 1
fi
echo "package $(basename "$deb"): control fields, ${#expected[@]} files and versions as expected"
