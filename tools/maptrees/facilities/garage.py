"""The garage: its controller, its six pieces of equipment, the mechanic, and what every exam car
needs to break down and be repaired (broken-look models, the repair bubble, the two effects and the
money text of a tap). The cars' own behaviours come from their facilities' modules; the fields
that name these parts are REPAIR_REFS, which this module also sets on any car behaviour already
in the template."""
import json
import os

CONTROLLERS = {"weixiuchang": "Carage"}
STATIONS = {"xiuchezuoyi": "Carage_Chair", "penqifang": "Carage_Paint", "baoyangjia": "Carage_Upkeep",
            "fadongjitai": "Garage_Engine", "banjintai": "Garage_Metal", "luntaijia": "Garage_Wheel"}
CHARACTERS = {"weixiugong": "Maintainer"}

# Cars that break down: the exam cars of the closed course and of the road course.
BREAKABLE = ("kemu2che", "kemu3che")
CAR_BEHAVIOURS = ("SubjectTwo_Car", "SubjectThree_Car")
REPAIR_REFS = {"objBreakCar": {"ref": "objBreakCar"}, "objEmoji": {"ref": "objEmoji"},
               "BreakEft": {"ref": "BreakEft"}, "RepairEft": {"ref": "RepairEft"}, "objMoney": {"ref": "objMoney"}}


def breakable(kind):
    return kind.endswith(BREAKABLE)


def effect(name, loop):
    return {"name": name, "active": False,
            "behaviours": [{"type": "ParticleSystem", "duration": 2, "loop": loop, "playOnAwake": True}]}


def bubble():
    """The repair bubble: its body holds the wrench sign, the ring, the working wrench and the
    countdown, by index; a tap on it reaches the car through CarEmoji."""
    def sprite(name, size, position=(0, 0, 0), active=True, material=None):
        renderer = {"type": "SpriteRenderer", "sprite": "character/EmojiRing", "size": list(size)}
        if material:
            renderer["materials"] = [material]
        part = {"name": name, "transform": {"position": list(position)}, "behaviours": [renderer]}
        if not active:
            part["active"] = False
        return part

    body = {"name": "body", "transform": {"position": [0, 2.5, 0]},
            "behaviours": [{"type": "BoxCollider", "size": [1.6, 1.6, 0.2], "center": [0, 0, 0]}],
            "children": [
                sprite("sign", (0.8, 0.8)),
                sprite("ring", (1.4, 1.4), (0, 0, 0.01), material="character/EmojiRing"),
                sprite("wrench", (0.6, 0.6), (0, 0, -0.01), active=False),
                {"name": "countdown", "active": False, "transform": {"position": [0, -1.1, 0]},
                 "behaviours": [{"type": "WorldText", "text": "", "fontSize": 28, "characterSize": 0.05,
                                 "color": [1, 1, 1, 1]}]}]}
    return {"name": "objEmoji", "active": False, "behaviours": [{"type": "CarEmoji"}], "children": [body]}


def broken_models(gen, kind, template):
    """One broken look per level, the size of that level's model."""
    levels = [c for c in template["children"] if c.get("name", "").startswith("lv")]
    children = []
    for model in levels:
        size = next(b["size"] for b in model["behaviours"] if b["type"] == "BoxCollider")
        look = {"name": "broken" + model["name"][2:], "active": False, "layer": model.get("layer", 0),
                "behaviours": [{"type": "MeshRenderer", "materials": ["BrokenCar"]},
                               {"type": "BoxCollider", "size": size, "center": [0, size[1] / 2, 0]}]}
        children.append(look)
    return {"name": "objBreakCar", "active": False, "children": children}


def kind_template(gen, bundle, kind, template):
    if not breakable(kind):
        return
    template["children"] += [
        broken_models(gen, kind, template),
        bubble(),
        effect("BreakEft", True),
        effect("RepairEft", True),
        {"name": "objMoney", "active": False,
         "behaviours": [{"type": "WorldText", "text": "+0", "fontSize": 32, "characterSize": 0.06,
                         "color": [1, 0.85, 0.2, 1]}]},
    ]
    for behaviour in template["behaviours"]:
        if behaviour["type"] in CAR_BEHAVIOURS:
            behaviour.update(REPAIR_REFS)


def write_json(path, value):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(json.dumps(value, ensure_ascii=False) + "\n")


def effects(gen):
    write_json(os.path.join(gen.bundles, "effect", "carMoney.template.json"),
               {"name": "carMoney", "behaviours": [{"type": "ParticleSystem", "duration": 3, "playOnAwake": True}]})
    write_json(os.path.join(gen.bundles, "map1", "BrokenCar.material.json"), {"colors": {"_Color": [0.35, 0.3, 0.28, 1]}})
