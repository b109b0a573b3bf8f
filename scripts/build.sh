#!/usr/bin/env bash
# Configures and builds into build/ (or $DS_BUILD_DIR). $DS_CMAKE_ARGS and extra arguments go to cmake.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${DS_BUILD_DIR:-$root/build}"
bash "$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${DS_BUILD_TYPE:-RelWithDebInfo}" ${DS_CMAKE_ARGS:-} "$@" >/dev/null
cmake --build "$build" -j"$(nproc)"
