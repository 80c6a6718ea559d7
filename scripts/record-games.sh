#!/usr/bin/env bash
# Records again the games the play tests compare against: the output of
# `match3 play N --seed S` for every bundled level (or the levels given) and
# seeds 1, 2 and 3, into tests/data/replays. Only for a change that alters
# play on purpose; commit the re-recorded files on their own.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${M3_BUILD_DIR:-$root/build}
out="$root/tests/data/replays"
bash "$root/scripts/deps.sh"
bash "$root/scripts/build.sh" "$dir"
match3="$dir/tools/match3"
if [ $# -gt 0 ]; then
  levels=("$@")
else
  mapfile -t levels < <("$match3" levels 2>/dev/null | awk '/^[0-9]+ [0-9]+x[0-9]+ /{print $1}')
fi
changed=0
for level in "${levels[@]}"; do
  for seed in 1 2 3; do
    file="$out/level-$level-seed-$seed.txt"
    if ! "$match3" play "$level" --seed "$seed" 2>/dev/null >"$file.new"; then
      rm -f "$file.new"
      echo "level $level seed $seed did not play to its end; $file left as it was" >&2
      exit 1
    fi
    if cmp -s "$file.new" "$file"; then
      rm "$file.new"
    else
      mv "$file.new" "$file"
      echo "re-recorded level $level seed $seed"
      changed=$((changed + 1))
    fi
  done
done
echo "$changed recorded games changed"
