#!/usr/bin/env bash
# Sets up, builds and runs the game headless. With no arguments it plays a short scripted
# demonstration (scripts/first_run.jsonl): a first run from an empty save through the tutorial
# and on to the first exam collected, with a status line per game minute, then a second start on
# that save; arguments go to the game instead.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${DS_BUILD_DIR:-$root/build}"
bash "$root/scripts/build.sh"
if [ $# -gt 0 ]; then
  exec "$build/drivingschool" --content "$root/content" "$@"
fi
save="$build/demo-save"
rm -rf "$save" && mkdir -p "$save"
# A first run from an empty save, the tutorial tapped through, then play to the first exam; then
# a second start on the same save, which resumes the school without the tutorial.
"$build/drivingschool" --content "$root/content" --save "$save" --seed 1 --status --script "$root/scripts/first_run.jsonl"
printf '%s\n' '{"do":"advance","seconds":5}' '{"do":"panels"}' '{"do":"saved","key":"GUIDE"}' '{"do":"status"}' |
  "$build/drivingschool" --content "$root/content" --save "$save" --seed 1 --script -
