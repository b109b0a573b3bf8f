#!/usr/bin/env bash
# seeds.sh <folder>: writes one seed folder per fuzz target from the shipped content and the test
# fixtures, each file headed by the line that names its reader (see the targets).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$1"
rm -rf "$out"
mkdir -p "$out"/{tables,gamedata,assets,localstore,bulldozer,driving}
cd "$root"

# seed <target> <header> <file>
seed() {
  local name
  name="$(printf '%s' "$3" | tr '/ ' '__')"
  { printf '%s\n' "$2"; cat "$3"; } >"$out/$1/$name"
}
# text <target> <name> <header> <body>
text() { printf '%s\n%s' "$3" "$4" >"$out/$1/$2"; }

for f in $(find content tests/fixtures -path '*/DataTables/*.txt' | sort); do
  seed tables "$(basename "$f" .txt)" "$f"
done
seed tables Building_Map2 content/Assets/GameMain/DataTables/Building.txt

records=" FindEvent ToastData Daily NormalEvent NpcEvent PickEvent AdsParameter LocalNotificationData DicName Config AdsBox "
for f in $(find content tests/fixtures -path '*GameData/*.json' | sort); do
  stem="$(basename "$f" .json)"
  case "$records" in *" $stem "*) seed gamedata "$stem" "$f" ;; esac
  # Any data file is also a record the store might find where it expects saved tasks.
  seed localstore TaskData "$f"
done
text gamedata saved-names SavedDicName '{"Data":["Anna","Ben"]}'
task='{"Index":1,"Des1":"T1","Des2":"","TaskType":2,"Target":"Car","Level":1,"Number":3,"RewardType":1,"RewardValue":50,"IsComplete":false,"Eid":"e1"}'
text gamedata saved-tasks TaskData "{\"Data\":[$task]}"
text gamedata saved-big-tasks BigTaskData "{\"Data\":[$task]}"
text localstore saved-tasks TaskData "{\"Data\":[$task]}"

for f in $(find content tests/fixtures -name myJson.json | sort); do seed bulldozer catalogue "$f"; done
for f in $(find content tests/fixtures -path '*/TuiTuMap/Level_*.json' | sort); do seed bulldozer level "$f"; done
for f in $(find content tests/fixtures -path '*/minigamelv/*.template.json' | sort); do seed driving level "$f"; done

for f in $(find content tests/fixtures -path '*/AssetBundle/Android/*/*' -type f | sort); do
  case "$f" in
    *.template.json) kind=template ;;
    *.sprite.json) kind=sprite ;;
    *.clip.json) kind=clip ;;
    *.material.json) kind=material ;;
    *.anim.json) kind=anim ;;
    *.skeleton.json) kind=skeleton ;;
    *.txt) kind=text ;;
    *) continue ;;
  esac
  seed assets "$kind $(dirname "$f")" "$f"
done

text localstore string string '{"data":"Coins"}'
text localstore int int '{"data":5}'
text localstore double double '{"data":0.25}'
text localstore bool bool '{"data":true}'
text localstore raw raw\ string 'U29tZSB0ZXh0IG5vdCBvdXJz'
