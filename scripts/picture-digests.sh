#!/usr/bin/env bash
# Re-makes tests/data/pictures/digests.txt: runs the picture fixture tests in their printing mode
# (M3_PRINT_DIGESTS=1) with the build in M3_BUILD_DIR (build/ by default, configured; brought
# up to date first) and writes what they print. Only for a change that
# alters pixels on purpose, or what a fixture shows; commit the file on its own and name the
# fixtures that changed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${M3_BUILD_DIR:-$root/build}
out="$root/tests/data/pictures/digests.txt"
cmake --build "$dir" -j"${M3_JOBS:-$(nproc)}" --target match3 test_engine test_match3 >/dev/null
lines=$(mktemp)
trap 'rm -f "$lines"' EXIT
for program in test_engine:RasterDigest.* test_match3:PictureDigest.*; do
  M3_PRINT_DIGESTS=1 M3_TEST_TMP="$dir/testtmp" "$dir/tests/${program%%:*}" --gtest_filter="${program#*:}" |
    awk '$1 == "picture-digest" {print $2, $3, $4}' >>"$lines"
done
new=$(mktemp)
trap 'rm -f "$lines" "$new"' EXIT
{
  echo "# Digests of the drawn picture fixtures' pixels: name, width x height, 64-bit FNV-1a."
  echo "# Made by scripts/picture-digests.sh; see docs/rendering.md."
  sort "$lines"
} >"$new"
if [ -f "$out" ]; then
  # Names whose digest is new, changed or gone.
  awk '!/^#/ {print}' "$out" | sort >"$lines.old"
  awk '!/^#/ {print}' "$new" | sort >"$lines.new"
  comm -3 "$lines.old" "$lines.new" | awk '{print "changed: " $1}' | sort -u
  rm -f "$lines.old" "$lines.new"
fi
mkdir -p "$(dirname "$out")"
mv "$new" "$out"
echo "wrote $out ($(grep -vc '^#' "$out") digests)"
