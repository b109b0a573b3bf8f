"""The road course of map 1 (cars with their coaches, the gate) and the motorbike course of map 2."""
import json
import os

CONTROLLERS = {"kemu3": "SubjectThree", "M2kemu2": "Moto"}
STATIONS = {"kemu3che": "SubjectThree_Car", "kemu3lagan": "SubjectThree_Pole", "motuoche": "Moto_Moto"}
CHARACTERS = {"kesanjiaolian": "Cocah4Three", "motuojiaolian": "Staff_Moto"}

CAR_CLIPS = {"start": [1.5, False], "drive": [1, True]}
BIKE_CLIPS = {"motuoche1": [4.933, False], "motuoche2": [3.533, False], "motuoche3": [2.767, False]}
# The bikes stand in one column, so the instructor's run along x stays clear of the others.
BIKE_PLACES = [(-10, -14), (-10, -6), (-10, 2), (-10, 10)]


def player(clips):
    names = list(clips)
    return {"type": "ClipPlayer", "clips": names, "defaultClip": names[0], "playAutomatically": False}


def level_models(template):
    return [c for c in template.get("children", []) if c.get("name", "").startswith("lv")]


def arm(name, z):
    return {"name": name, "transform": {"position": [0, 2.5, z]}, "children": [
        {"name": "bar", "transform": {"position": [0, 0, 0], "scale": [0.3, 0.3, 3.5]},
         "behaviours": [{"type": "MeshRenderer", "materials": ["baseasset/Normal"]}]}]}


def kind_template(gen, bundle, kind, template):
    if kind.endswith("kemu3che"):
        for model in level_models(template):
            model.setdefault("behaviours", []).append(player(CAR_CLIPS))
        # The roof light's player comes last; the car never plays its clips there.
        template.setdefault("children", []).append({"name": "dengguang", "behaviours": [player({"start": 0})]})
        # The engine's start and running sounds play from the car.
        template["behaviours"].append({"type": "AudioSource", "spatialBlend": 1})
    elif kind.endswith("kemu3lagan"):
        template["behaviours"] = [b for b in template["behaviours"] if b["type"] != "SubjectThree_Pole"]
        template["behaviours"].append({"type": "SubjectThree_Pole", "objProgress": {"ref": "Progress"},
                                       "In": [{"ref": "In0"}], "Out": [{"ref": "Out0"}]})
        template.setdefault("children", []).extend([
            {"name": "Progress", "active": False, "transform": {"position": [0, 6, 0]}, "children": [
                {"name": "Ring", "behaviours": [{"type": "SpriteRenderer", "materials": ["character/EmojiRing"],
                                                 "sprite": "character/EmojiRing", "size": [2, 2]}]}]},
            arm("In0", -2),
            arm("Out0", 2)])
    elif kind.endswith("motuoche"):
        for model in level_models(template):
            height = model.get("behaviours", [{}])[-1].get("size", [0, 2.5, 0])[1]
            model.setdefault("children", []).append(
                {"name": "motuocheguge001", "transform": {"position": [0, height * 0.4, 0]}, "children": [
                    {"name": "motuocheguge003", "transform": {"scale": [0.01, 0.01, 0.01]}}]})
            model.setdefault("behaviours", []).append(player(BIKE_CLIPS))
        template.setdefault("children", []).append({"name": "guidao", "behaviours": [player({"motuoche1": 0})]})


def building(gen, index, name, obj, plan):
    if name != "M2kemu2":
        return
    # Another facility's ending ("kemu2") may have claimed this building first.
    obj["behaviours"] = [b for b in obj["behaviours"] if b["type"] == "Building"] + [{"type": "Moto"}]
    bikes = [c for c in obj["children"] if c.get("template") == "M2motuoche"]
    for child, (x, z) in zip(bikes, BIKE_PLACES):
        child["transform"]["position"] = [x, 0.4, z]


def write(gen, bundle, name, value):
    path = os.path.join(gen.bundles, bundle, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(json.dumps(value, ensure_ascii=False, indent=1) + "\n")


def effects(gen):
    for bundle, clips in (("map1", CAR_CLIPS), ("map2", BIKE_CLIPS)):
        for clip, (length, loop) in clips.items():
            write(gen, bundle, clip + ".anim.json", {"length": length, "loop": loop})
    write(gen, "effect", "carSmoke.template.json",
          {"name": "carSmoke", "behaviours": [{"type": "ParticleSystem", "duration": 1, "loop": True,
                                               "playOnAwake": True}]})
