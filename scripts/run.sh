#!/usr/bin/env bash
# Builds the program and runs its main job on the bundled content.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/deps.sh"
bash "$root/scripts/build.sh" "$root/build"
exec "$root/build/tools/match3" "${@:-levels}"
