#!/usr/bin/env bash
# Builds everything and runs every test. Extra arguments go to cmake (a sanitizer build passes its own folder and options).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${M3_BUILD_DIR:-$root/build}
bash "$root/scripts/deps.sh"
bash "$root/scripts/build.sh" "$dir" "$@"
cd "$dir"
ctest -j"$(nproc)" --output-on-failure --timeout 600
