"""The widgets and writers every panel module of tools/ui/screens builds its templates with, on
the 1080x1920 portrait canvas. Widgets carry the names the panels bind; texts are localization
ids (LocalizationHelp), so the three languages come from the Localization table."""

import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "AssetBundle", "Android")

# EUITYPE and EUILEVELTYPE values.
UI_MAIN, UI_LOADING, UI_NETCHECK = 9, 10, 37
LAYER_MAIN, LAYER_MIDDLE, LAYER_TIP = 0, 1, 2

TOP_LEFT, TOP_RIGHT, BOTTOM, CENTRE = ([0, 1], [0, 1]), ([1, 1], [1, 1]), ([0.5, 0], [0.5, 0]), ([0.5, 0.5], [0.5, 0.5])
LEFT, RIGHT = ([0, 0.5], [0, 0.5]), ([1, 0.5], [1, 0.5])

DARK = "#1f2a44e6"
PANEL = "#2f3d63ff"
GOLD = "#ffc83dff"
BLUE = "#3a8ee6ff"
GREEN = "#35ba16ff"
WHITE = "#ffffffff"


def rect(anchor=CENTRE, pos=(0, 0), size=(100, 100), pivot=None):
    r = {"anchorMin": anchor[0], "anchorMax": anchor[1], "anchoredPosition": list(pos), "sizeDelta": list(size)}
    if pivot is not None:
        r["pivot"] = pivot
    return r


def stretch():
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}


def node(name, r=None, behaviours=None, children=None, active=True, scale=None):
    n = {"name": name}
    if not active:
        n["active"] = False
    if scale is not None:
        n["transform"] = {"scale": [scale, scale, 1]}
    if r is not None:
        n["rectTransform"] = r
    if behaviours:
        n["behaviours"] = behaviours
    if children:
        n["children"] = children
    return n


def text(name, r, size=36, align=4, value="", key=None, color=WHITE):
    b = [{"type": "Text", "text": value, "fontSize": size, "alignment": align, "color": color, "raycastTarget": False}]
    if key:
        b.append({"type": "LocalizationHelp", "key": key})
    return node(name, r, b)


def image(name, r, color, sprite=None, raycast=False, children=None, active=True, scale=None, extra=None):
    img = {"type": "Image", "color": color, "raycastTarget": raycast}
    if sprite:
        img["sprite"] = sprite
    if extra:
        img.update(extra)
    return node(name, r, [img], children, active, scale)


def button(name, r, color, key=None, label="", children=None, scale=None, on_click=None, size=34):
    btn = {"type": "Button"}
    if on_click:
        btn["onClick"] = on_click
    kids = [text("Label", stretch(), size, 4, label, key)]
    return node(name, r, [{"type": "Image", "color": color}, btn], kids + (children or []), True, scale)


def ref(path):
    return {"ref": path}


def dumps(value, indent=0):
    """JSON with objects of scalars and lists of scalars on one line, the rest one item a line."""
    pad = "  " * (indent + 1)
    if isinstance(value, dict):
        if all(not isinstance(v, (dict, list)) or (isinstance(v, list) and not any(isinstance(x, (dict, list)) for x in v))
               for v in value.values()) and len(json.dumps(value, ensure_ascii=False)) < 100:
            return json.dumps(value, ensure_ascii=False, separators=(", ", ": "))
        items = [pad + json.dumps(k, ensure_ascii=False) + ": " + dumps(v, indent + 1) for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + "  " * indent + "}"
    if isinstance(value, list):
        if not any(isinstance(x, (dict, list)) for x in value):
            return json.dumps(value, ensure_ascii=False, separators=(", ", ": "))
        return "[\n" + ",\n".join(pad + dumps(x, indent + 1) for x in value) + "\n" + "  " * indent + "]"
    return json.dumps(value, ensure_ascii=False)


def write(bundle, name, tree):
    folder = os.path.join(ROOT, bundle)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".template.json"), "w", encoding="utf-8", newline="\n") as out:
        out.write(dumps(tree) + "\n")


def sprite(bundle, name, size, color):
    with open(os.path.join(ROOT, bundle, name + ".sprite.json"), "w", encoding="utf-8", newline="\n") as out:
        json.dump({"size": size, "color": color}, out)
        out.write("\n")


RESOURCES = os.path.join(ROOT, "..", "..", "Resources")


def resource_sprite(path, size, color):
    """A built-in picture, loaded by its path under the resources folder ("Reward/1000-1")."""
    folder = os.path.join(RESOURCES, os.path.dirname(path))
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(RESOURCES, path + ".sprite.json"), "w", encoding="utf-8", newline="\n") as out:
        json.dump({"size": size, "color": color}, out)
        out.write("\n")
