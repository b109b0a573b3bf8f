"""The lucky mail box (every map), the surprise flag (map 1) and the find-item event's items
(bundle "event"). Each tap target sits on the blocker layer, so a tap on it never reaches the
facility under it."""
import json
import os

BLOCKER_LAYER = 15
# Free ground beside the street, away from every facility; on map 1 in the first view.
MAILBOX_AT = {1: (-60, 8), 2: (-85, -50), 3: (40, 62)}
FLAG_AT = {1: (-50, 10)}
ITEMS = ["beibao", "biji", "erji", "maozi", "qianbao", "shenfenzheng", "shoubiao", "shouji", "shuibei", "yanjing",
         "yaoshi", "yusan"]
COLOURS = {"MailBox": [0.85, 0.2, 0.2, 1], "FlagCN": [0.9, 0.1, 0.1, 1], "FlagOS": [0.2, 0.4, 0.9, 1],
           "FlagPole": [0.8, 0.8, 0.8, 1], "Bubble": [1, 1, 1, 1], "LostItem": [1, 0.8, 0.2, 1]}


def write(gen, name, value, kind="template"):
    path = os.path.join(gen.bundles, "event", "%s.%s.json" % (name, kind))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(json.dumps(value, ensure_ascii=False, indent=1) + "\n")
    gen.written.add(os.path.join("event", "%s.%s.json" % (name, kind)))


def model(name, size, material, position=(0, 0, 0), scale=None, collider=False, layer=BLOCKER_LAYER):
    behaviours = [{"type": "MeshRenderer", "materials": ["event/" + material]}]
    if collider:
        behaviours.append({"type": "BoxCollider", "size": list(size), "center": [0, size[1] / 2, 0]})
    part = {"name": name, "layer": layer, "transform": {"position": list(position)}, "behaviours": behaviours}
    if scale is not None:
        part["transform"]["scale"] = [scale, scale, scale]
    return part


def label(name, text, height, active=True, size=0.05):
    part = {"name": name, "transform": {"position": [0, height, 0]},
            "behaviours": [{"type": "WorldText", "text": text, "fontSize": 30, "characterSize": size,
                            "color": [1, 1, 1, 1]}]}
    if not active:
        part["active"] = False
    return part


def mailbox():
    """The box: its countdown label and its ready icon float over it."""
    return {"name": "AdsBox", "layer": BLOCKER_LAYER,
            "behaviours": [{"type": "AdsBoxItem", "objCd": {"ref": "objCd"}, "objIcon": {"ref": "objIcon"},
                            "txtCd": {"ref": "objCd"}},
                           {"type": "BoxCollider", "size": [3, 4, 3], "center": [0, 2, 0]}],
            "children": [model("body", (2.4, 3, 2), "MailBox"),
                         label("objCd", "05:00", 5, active=False),
                         {"name": "objIcon", "active": False, "transform": {"position": [0, 5.5, 0]},
                          "behaviours": [{"type": "SpriteRenderer", "sprite": "event/MailReady", "size": [2, 2]}]}]}


def flag():
    """The flag: a pole and a speech bubble; the flag of the player's language stays at scale 0
    until the surprise is accepted."""
    return {"name": "Superise", "layer": BLOCKER_LAYER,
            "behaviours": [{"type": "Superise", "objToast": {"ref": "objToast"}, "text": {"ref": "objToast/text"},
                            "objCNFlag": {"ref": "objCNFlag"}, "objOSFlag": {"ref": "objOSFlag"}},
                           {"type": "BoxCollider", "size": [2, 8, 2], "center": [0, 4, 0]}],
            "children": [model("pole", (0.3, 8, 0.3), "FlagPole"),
                         model("objCNFlag", (3, 2, 0.1), "FlagCN", (1.6, 6.5, 0), scale=0),
                         model("objOSFlag", (3, 2, 0.1), "FlagOS", (1.6, 6.5, 0), scale=0),
                         {"name": "objToast", "transform": {"position": [0, 10, 0], "scale": [0, 0, 0]},
                          "children": [label("text", "", 0, size=0.005)]}]}


def item(name):
    """A lost item: the event object, with the pick-up on its direct child."""
    return {"name": "find_" + name, "children": [
        {"name": "pick", "layer": BLOCKER_LAYER,
         "behaviours": [{"type": "PickObj"}, {"type": "BoxCollider", "size": [2.5, 2.5, 2.5], "center": [0, 1.25, 0]},
                        {"type": "MeshRenderer", "materials": ["event/LostItem"]}]}]}


def map_tree(gen, index, tree):
    events = []
    if index in MAILBOX_AT:
        x, z = MAILBOX_AT[index]
        events.append({"template": "event/AdsBox", "transform": {"position": [x, 0, z]}})
    if index in FLAG_AT:
        x, z = FLAG_AT[index]
        events.append({"template": "event/Superise", "transform": {"position": [x, 0, z]}})
    tree["children"].append({"name": "MapEvents", "children": events})


def effects(gen):
    write(gen, "AdsBox", mailbox())
    write(gen, "Superise", flag())
    for name in ITEMS:
        write(gen, "find_" + name, item(name))
    for name, colour in COLOURS.items():
        write(gen, name, {"colors": {"_Color": colour}}, "material")
    write(gen, "MailReady", {"size": [64, 64], "color": "#ffc83dff"}, "sprite")
