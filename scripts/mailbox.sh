#!/usr/bin/env bash
# Plays the lucky mail box on map 1 headless (scripts/mailbox.jsonl): a school past its
# tutorials and its sign-in, whose box is 5 s from ready; prints each answer, then checks the balance and keys.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${DS_BUILD_DIR:-$root/build}"
save="$build/mailbox-save"
rm -rf "$save" && mkdir -p "$save"
# The store's own format (engine/platform/Prefs): kind 0 int.
python3 - "$save/prefs.db" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL)")
for key, value in (("GUIDE", 1), ("ExamGuide", 1), ("AdsBoxGuide", 1), ("AdBoxCd0", 5), ("DailyOver", 1)):
    db.execute("INSERT INTO prefs VALUES (?, 0, ?)", (key, value))
db.commit()
PY
out="$("$build/drivingschool" --content "$root/content" --save "$save" --seed 1 --script "$root/scripts/mailbox.jsonl")"
echo "$out"
python3 - "$out" <<'PY'
import json, sys
answers = [json.loads(l) for l in sys.argv[1].splitlines() if l.startswith("{")]
assert all(a.get("ok") for a in answers), [a for a in answers if not a.get("ok")]
panels = [a["panels"] for a in answers if "panels" in a]
assert any(p["type"] == "UIAdsBox" for p in panels[0]), "the tap opened no mail-box panel"
assert not any(p["type"] == "UIAdsBox" for p in panels[1]), "the panel is still open"
icon = next(b["sprite"] for b in answers[7]["behaviours"] if b["type"] == "Image")
shown = float(answers[8]["text"].replace("K", "e3").replace("M", "e6"))
before, after = answers[9], answers[12]
if icon.endswith("AdsRewardDiamond"):
    assert after["diamonds"] - before["diamonds"] == shown, (before, after, shown)
elif icon.endswith("AdsRewardHeart"):
    assert answers[-1]["value"] == 10 + shown, answers[-1]
else:
    # The running income may land in the same second; the reward comes on top of it.
    assert after["money"] - before["money"] >= shown - 0.5, (before, after, shown)
assert 298 <= answers[-2]["value"] <= 300, "the countdown did not restart"
print("mail box: %s %s paid; money %.0f -> %.0f, diamonds %.0f -> %.0f, hearts %s; AdBoxCd0 = %s"
      % (icon.split("/")[-1], answers[8]["text"], before["money"], after["money"], before["diamonds"],
         after["diamonds"], answers[-1]["value"], answers[-2]["value"]))
PY
