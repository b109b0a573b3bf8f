#!/usr/bin/env bash
# Sets up, builds and runs the game headless. Arguments go to the game.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/build.sh"
exec "${DS_BUILD_DIR:-$root/build}/drivingschool" --content "$root/content" "$@"
