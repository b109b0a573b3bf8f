"""The god of wealth's figure, and the map events and decorations that stand in the trees: the
vending machine, the lion statue, the fountain, the speed-up arrows and the build markers over
facilities not built yet."""
import json
import os

# Free ground of each map (world x, z), away from the facilities and the street.
PLACES = {
    1: {"SaleMachine": (-6, 48), "Lion": (34, 50), "Fountain": (52, 58), "SpeedUp": (-86, -4)},
    2: {"SaleMachine": (40, -46), "Lion": (-20, -50), "Fountain": (-44, -58), "SpeedUp": (-86, -4)},
    3: {"SaleMachine": (60, 46), "Lion": (-90, 50), "Fountain": (90, 52), "SpeedUp": (-96, -4)},
}
COLOURS = {"GodMan": [0.95, 0.75, 0.2, 1], "GodManEN": [0.85, 0.25, 0.2, 1], "GodManTips": [1, 1, 1, 1],
           "GodManCloud": [1, 0.92, 0.6, 1]}
EVENT_COLOURS = {"SaleMachine": [0.9, 0.3, 0.3, 1], "MoneyIcon": [1, 0.8, 0.2, 1], "Lion": [0.85, 0.7, 0.35, 1],
                 "LionToast": [1, 1, 1, 1], "Fountain": [0.35, 0.65, 0.95, 1], "Marker": [0.3, 0.8, 0.35, 1],
                 "MarkerShadow": [0, 0, 0, 0.35], "Lock": [0.55, 0.55, 0.6, 1]}


def write(path, value):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(json.dumps(value, ensure_ascii=False, indent=1) + "\n")


def mesh(name, material, position=(0, 0, 0), scale=(1, 1, 1), active=True, collider=None):
    obj = {"name": name, "transform": {"position": list(position), "scale": list(scale)},
           "behaviours": [{"type": "MeshRenderer", "materials": [material]}]}
    if not active:
        obj["active"] = False
    if collider:
        obj["behaviours"].append({"type": "BoxCollider", "size": list(collider), "center": [0, 0, 0]})
    return obj


def label(name, text, size, colour, position=(0, 0, 0), active=True):
    obj = {"name": name, "transform": {"position": list(position)},
           "behaviours": [{"type": "WorldText", "text": text, "fontSize": 32, "characterSize": size, "color": colour}]}
    if not active:
        obj["active"] = False
    return obj


def character(gen, model, row, tree):
    if model != "godman":
        return
    person = tree["children"]
    body = next(c for c in person if c["name"] == "body")
    shadow = next(c for c in person if c["name"] == "yingzi")
    cn = {"name": "cn", "transform": {"scale": [0.01, 0.01, 0.01]},
          "children": [shadow, dict(body, behaviours=[{"type": "MeshRenderer", "materials": ["GodMan"]}])]}
    en = {"name": "en", "active": False, "transform": {"scale": [0.01, 0.01, 0.01]},
          "children": [dict(shadow), dict(body, behaviours=[{"type": "MeshRenderer", "materials": ["GodManEN"]}])]}
    emoji = next(c for c in person if c["name"] == "Emoji")
    emoji["transform"] = {"position": [0, 4.2, 0]}
    tree["transform"] = {}
    tree["children"] = [
        cn, en, emoji,
        mesh("tips", "GodManTips", (0, 6, 0), (1.2, 1.2, 0.2)),
        mesh("cloud", "GodManCloud", (0, 5.5, 0), (3, 0.8, 2), active=False),
        {"name": "cd", "transform": {"position": [0, 6.5, 0]},
         "children": [label("txt", "03:00", 0.08, [1, 1, 1, 1])]},
        label("text", "", 0.08, [1, 0.85, 0.2, 1], active=False),
        {"name": "psMoney", "active": False,
         "behaviours": [{"type": "ParticleSystem", "duration": 2, "playOnAwake": True}]},
    ]
    tree["behaviours"] = [
        {"type": "NavAgent"},
        next(b for b in tree["behaviours"] if b["type"] == "ClipPlayer"),
        {"type": "AudioSource", "spatialBlend": 1},
        {"type": "BoxCollider", "size": [3, 5, 3], "center": [0, 2.5, 0]},
        {"type": "GodMan", "objTips": {"ref": "tips"}, "psMoney": {"ref": "psMoney"}, "_anim": {"ref": "."},
         "_text": {"ref": "text"}, "objCd": {"ref": "cd"}, "objCloud": {"ref": "cloud"},
         "objCN": {"ref": "cn"}, "objEN": {"ref": "en"}},
    ]
    for name, colour in COLOURS.items():
        write(os.path.join(gen.bundles, "character", name + ".material.json"), {"colors": {"_Color": colour}})


# References in a map tree are paths from the tree's root.
EVENTS = "Events/"


def sale_machine(x, z):
    at = EVENTS + "SaleMachine/"
    return {"name": "SaleMachine", "transform": {"position": [x, 0, z]},
            "behaviours": [{"type": "SaleMachine", "objMachine": {"ref": at + "model"}, "transMoney": {"ref": at + "money"},
                            "moneyEft": {"ref": at + "eft"}, "txtMoney": {"ref": at + "txt"}}],
            "children": [
                mesh("model", "SaleMachine", (0, 2.5, 0), (3, 5, 2), collider=(1, 1, 1)),
                mesh("money", "MoneyIcon", (0, 7, 0), (1, 1, 0.2), active=False),
                {"name": "eft", "behaviours": [{"type": "ParticleSystem", "duration": 1.5}]},
                dict(label("txt", "+0", 0.06, [1, 0.85, 0.2, 1], active=False), children=[
                    {"name": "coin", "transform": {"position": [-2, 0, 0]},
                     "behaviours": [{"type": "SpriteRenderer", "sprite": "MoneyCoin", "size": [0.6, 0.6]}]}]),
            ]}


def lion(x, z):
    return {"name": "Lion", "transform": {"position": [x, 0, z], "scale": [0, 0, 0]},
            "behaviours": [{"type": "Lion", "Toast": {"ref": EVENTS + "Lion/toast"}}],
            "children": [mesh("model", "Lion", (0, 1.5, 0), (2, 3, 3), collider=(1, 1, 1)),
                         mesh("toast", "LionToast", (0, 5, 0), (0, 0, 0))]}


def fountain(x, z):
    return {"name": "Fountain", "transform": {"position": [x, 0, z]},
            "children": [mesh("basin", "Lot", (0, 0.4, 0), (8, 0.8, 8)),
                         dict(mesh("water", "Fountain", (0, 0.9, 0), (7, 0.2, 7)),
                              behaviours=[{"type": "MeshRenderer", "materials": ["Fountain"]},
                                          {"type": "Fountain", "duration": 1}])]}


def speed_up(x, z):
    return {"name": "SpeedUpObj", "transform": {"position": [x, 0.2, z], "rotation": [-90, 0, 0], "scale": [3, 3, 3]},
            "behaviours": [{"type": "SpeedUpObj", "_renderer": {"ref": EVENTS + "SpeedUpObj/arrow"}}],
            "children": [{"name": "arrow", "transform": {"scale": [0, 0, 0]},
                          "behaviours": [{"type": "SpriteRenderer", "sprite": "SpeedUpArrow", "size": [1, 1],
                                          "color": [0.427, 0.467, 0.443, 0]}]}]}


def map_tree(gen, index, tree):
    at = PLACES[index]
    tree["children"].append({"name": "Events", "children": [
        sale_machine(*at["SaleMachine"]), lion(*at["Lion"]), fountain(*at["Fountain"]), speed_up(*at["SpeedUp"])]})
    bundle = os.path.join(gen.bundles, "map%d" % index)
    for name, colour in EVENT_COLOURS.items():
        write(os.path.join(bundle, name + ".material.json"), {"colors": {"_Color": colour}})
    write(os.path.join(bundle, "MoneyCoin.sprite.json"), {"size": [64, 64], "color": "#ffc83dff"})
    write(os.path.join(bundle, "SpeedUpArrow.sprite.json"), {"size": [64, 96], "color": "#fcfc99ff"})


def building(gen, index, name, obj, plan):
    # The marker stands on the unbuilt look, so it goes with it once the facility is built.
    unbuilt = obj["children"][0]
    at = "Buildings/%s/%s/Marker/" % (name, unbuilt["name"])
    unbuilt.setdefault("children", []).append({
        "name": "Marker", "transform": {"position": [0, 0.2, 0]},
        "behaviours": [{"type": "LockAnim", "transAdd": {"ref": at + "add"}, "transShadow": {"ref": at + "shadow"}}],
        "children": [mesh("add", "Marker", (0, 1, 0), (2, 2, 2)),
                     mesh("shadow", "MarkerShadow", (0, 0.05, 0), (3, 0.1, 3)),
                     {"name": "lock", "active": False, "transform": {"position": [0, 2, 0]},
                      "children": [mesh("model", "Lock", (0, 0, 0), (2, 2, 1)),
                                   label("txt", "X★", 0.1, [1, 1, 1, 1], (0, 2, 0))]}]})
