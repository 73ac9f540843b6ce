# shellcheck shell=bash
# The build trees of CMakePresets.json as the scripts build and use them.

presets_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# build_preset NAME: configures and builds the tree of the configure and
# build presets NAME.
build_preset() {
    (cd "$presets_root" && cmake --preset "$1" >/dev/null &&
        cmake --build --preset "$1" --parallel "$(nproc)")
}

# export_test_environment NAME: exports what the test preset NAME sets for
# its tests (the sanitizers' options), so that a script that runs programs
# of the tree itself runs them as CTest does.
export_test_environment() {
    local settings setting
    settings=$(python3 - "$presets_root" "$1" <<'EOF'
import json
import pathlib
import sys

root, name = sys.argv[1:]
presets = json.loads((pathlib.Path(root) / "CMakePresets.json").read_text())
[preset] = [p for p in presets["testPresets"] if p["name"] == name]
for variable, value in preset.get("environment", {}).items():
    print(f"{variable}={value.replace('${sourceDir}', root)}")
EOF
    )
    while IFS= read -r setting; do
        export "${setting?}"
    done <<<"$settings"
}
