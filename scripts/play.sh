#!/usr/bin/env bash
# Sets up, builds and runs the game headless. With no arguments it plays a short scripted
# demonstration (scripts/demo.jsonl) on a fresh school past its tutorial, with a receptionist
# hired and a status line per game minute; arguments go to the game instead.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${DS_BUILD_DIR:-$root/build}"
bash "$root/scripts/build.sh"
if [ $# -gt 0 ]; then
  exec "$build/drivingschool" --content "$root/content" "$@"
fi
save="$build/demo-save"
rm -rf "$save" && mkdir -p "$save"
# The store's own format (engine/platform/Prefs): kind 0 int, 2 text.
python3 - "$save/prefs.db" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL)")
db.execute("INSERT INTO prefs VALUES ('GUIDE', 0, 1)")
db.execute("INSERT INTO prefs VALUES ('M1baomingtai0CurStaff', 2, ?)", (
    '{"Star":1,"Sex":2,"ObjName":"qiantai1_2","Buffs":[],"Name":"Lin","Type":"M1qiantai",'
    '"Cost":0,"CostType":0,"BID":"M1baomingchu","EID":"M1baomingtai0"}',))
db.commit()
PY
exec "$build/drivingschool" --content "$root/content" --save "$save" --seed 1 --status --script "$root/scripts/demo.jsonl"
