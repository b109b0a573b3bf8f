"""The closed course of map 1: its cars, its three roads and their coaches."""
import json
import os

CONTROLLERS = {"M1kemu2": "SubjectTwo"}
STATIONS = {"kemu2che": "SubjectTwo_Car", "kemu2luduanA": "SubjectTwo_OneRoad",
            "kemu2luduanB": "SubjectTwo_TwoRoad", "kemu2luduanC": "SubjectTwo_ThreeRoad"}
CHARACTERS = {"keerjiaolian": "Cocah4Two"}

# The car's clips with their lengths at speed 1: the course waits are these lengths.
CAR_CLIPS = {"start": (1.5, False), "drive": (1, True), "1": (4.4, False), "2": (13.833, False),
             "3": (4.967, False), "4": (12.767, False), "5-1": (38.4, False), "5-2": (38.4, False),
             "5-3": (37.2, False)}


def kind_template(gen, bundle, kind, template):
    if not kind.endswith("kemu2che"):
        return
    # Each level model plays the course, so a car keeps driving through a level-up.
    for model in template["children"]:
        if model["name"].startswith("lv"):
            model.setdefault("behaviours", []).append(
                {"type": "ClipPlayer", "clips": list(CAR_CLIPS), "defaultClip": "start", "playAutomatically": False})
    template["behaviours"].append({"type": "AudioSource", "spatialBlend": 1})
    for clip, (length, loop) in CAR_CLIPS.items():
        path = os.path.join(gen.bundles, bundle, clip + ".anim.json")
        with open(path, "w", encoding="utf-8") as f:
            f.write(json.dumps({"length": length, "loop": loop}) + "\n")


def effects(gen):
    path = os.path.join(gen.bundles, "effect", "carSmoke.template.json")
    with open(path, "w", encoding="utf-8") as f:
        f.write(json.dumps({"name": "carSmoke", "behaviours": [
            {"type": "ParticleSystem", "duration": 1, "loop": True, "playOnAwake": True}]}, indent=1) + "\n")
