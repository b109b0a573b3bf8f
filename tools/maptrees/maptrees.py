#!/usr/bin/env python3
"""Writes the map trees, the character models, the effects and the no-staff sign from
layout.json and characters.json beside this script and the Building, Equipment and Staff tables,
so the trees always hold exactly the buildings and equipment the tables list.

    python3 tools/maptrees/maptrees.py [content folder]   (default: content/)
"""
import json
import math
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
BUILDING_LAYER = 8
EQUIPMENT_LAYER = 12
# Graph 0 is walked between facilities (mask 1), graph 1 from a facility's entrance on (mask 2).
OUTDOOR_GRAPH = 0
FACILITY_GRAPH = 1
VEHICLE_ENDINGS = ("che", "yaluji", "wajueji", "zhuangzaiji")

sys.path.insert(0, HERE)
# What each facility adds (controllers, stations, seats, routes) lives in facilities/, one module a
# facility, so the generator itself stays the same; facilities not listed carry only the model.
import facilities  # noqa: E402
from facilities import CONTROLLERS, STATIONS, CHARACTERS, hook  # noqa: E402


def by_ending(table, name):
    return next((t for ending, t in table.items() if name.endswith(ending)), None)


def read_table(path):
    """Rows of a data table as lists of cells, comment and type lines left out."""
    rows = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            cells = line.rstrip("\n").split("\t")
            if len(cells) < 2 or line.startswith("#"):
                continue
            try:
                int(cells[1])
            except ValueError:
                continue
            rows.append(cells)
    return rows


def compact(text):
    """Number vectors, references and bare objects on one line, so a tree reads (and diffs) by object."""
    text = re.sub(r"\[\s+(-?[\d.]+(?:,\s+-?[\d.]+)*)\s+\]", lambda m: "[" + ", ".join(re.split(r",\s*", m.group(1))) + "]", text)
    text = re.sub(r'\{\s+("(?:ref|name)": "[^"]*")\s+\}', r"{\1}", text)
    text = re.sub(r'\{\s+("type": "[^"]*")\s+\}', r"{\1}", text)
    return re.sub(r'\[\s+("[^"\n]*"(?:,\s+"[^"\n]*")*)\s+\]',
                  lambda m: "[" + ", ".join(re.split(r",\s+", m.group(1))) + "]", text)


def write_json(path, value):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    text = compact(json.dumps(value, ensure_ascii=False, indent=1))
    with open(path, "w", encoding="utf-8") as f:
        f.write(text + "\n")


def num(v):
    """Whole numbers without a fraction, so the files stay readable."""
    r = round(v, 3)
    return int(r) if r == int(r) else r


def vec(*values):
    return [num(v) for v in values]


def box(name, size, layer, material, centre_y=None, collider=True, active=True, children=None):
    obj = {"name": name, "layer": layer}
    if not active:
        obj["active"] = False
    behaviours = [{"type": "MeshRenderer", "materials": [material]}]
    if collider:
        behaviours.append({"type": "BoxCollider", "size": vec(*size),
                           "center": vec(0, size[1] / 2 if centre_y is None else centre_y, 0)})
    obj["behaviours"] = behaviours
    if children:
        obj["children"] = children
    return obj


class Generator:
    def __init__(self, content):
        self.content = content
        self.bundles = os.path.join(content, "AssetBundle", "Android")
        tables = os.path.join(content, "Assets", "GameMain", "DataTables")
        with open(os.path.join(HERE, "layout.json"), encoding="utf-8") as f:
            self.layout = json.load(f)
        with open(os.path.join(HERE, "characters.json"), encoding="utf-8") as f:
            self.characters = json.load(f)
        self.buildings = read_table(os.path.join(tables, "Building.txt"))
        self.levels = {row[2]: int(row[4]) for row in read_table(os.path.join(tables, "Equipment.txt"))}
        self.default_anim = {}
        self.staff_type = {}
        for row in read_table(os.path.join(tables, "Equipment.txt")):
            self.default_anim.setdefault(row[12], [])
            for clip in row[11].split("#"):
                if clip and clip not in self.default_anim[row[12]]:
                    self.default_anim[row[12]].append(clip)
        self.staff = read_table(os.path.join(tables, "Staff.txt"))
        self.written = set()

    # ---- map trees ---------------------------------------------------------------------------

    def model_size(self, kind):
        for part, size in self.layout["models"]:
            if part in kind:
                return size
        return [3, 2, 3]

    def kind_template(self, bundle, kind):
        """One template per equipment kind: the equipment object with a model per level."""
        levels = self.levels[kind]
        w, h, d = self.model_size(kind)
        models = []
        for level in range(1, levels + 1):
            grow = 1 + 0.1 * (level - 1)
            size = (w, h * grow, d)
            children = []
            if kind.endswith(VEHICLE_ENDINGS):
                children.append({"name": "cheshen", "transform": {"position": vec(0, h * grow / 2, 0)}})
            if "xishoutai" in kind:
                children += [{"name": "basin"}, {"name": "water", "active": False}]
            models.append(box("lv%d" % level, size, EQUIPMENT_LAYER, "baseasset/Normal", children=children))
        behaviours = [{"type": "Equipment"}]
        if by_ending(STATIONS, kind):
            behaviours.append({"type": by_ending(STATIONS, kind)})
        template = {"name": kind, "behaviours": behaviours, "children": models}
        hook("kind_template", self, bundle, kind, template)
        write_json(os.path.join(self.bundles, bundle, kind + ".template.json"), template)
        self.written.add(os.path.join(bundle, kind + ".template.json"))

    def equipment_places(self, rect, count):
        """Rows of equal places filling the footprint with a margin, in table order."""
        x0, z0, x1, z1 = rect
        w, d = x1 - x0 - 6, z1 - z0 - 6
        cols = max(1, math.ceil(math.sqrt(count * w / max(d, 1))))
        rows = math.ceil(count / cols)
        places = []
        for i in range(count):
            c, r = i % cols, i // cols
            places.append((-w / 2 + w * (c + 0.5) / cols, -d / 2 + d * (r + 0.5) / rows))
        return places

    @staticmethod
    def door_points(rect, door, queue, spacing):
        """Entrance, exit and the queue places in front of the door, lines side by side."""
        x0, z0, x1, z1 = rect
        cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
        # (door point, outward step, sideways step)
        if door == "n":
            origin, out, side = (cx - 4, z1 + 3), (0, 1), (-1, 0)
        elif door == "s":
            origin, out, side = (cx + 4, z0 - 3), (0, -1), (1, 0)
        elif door == "e":
            origin, out, side = (x1 + 3, cz - 4), (1, 0), (0, -1)
        else:
            origin, out, side = (x0 - 3, cz - 4), (-1, 0), (0, -1)
        entrance = origin
        exit_ = (origin[0] - 8 * side[0], origin[1] - 8 * side[1])
        places = []
        for line, count in enumerate(queue):
            for k in range(1, count + 1):
                places.append((origin[0] + 4 * line * side[0] + spacing * k * out[0],
                               origin[1] + 4 * line * side[1] + spacing * k * out[1]))
        return [entrance, exit_] + places

    def map_tree(self, index):
        plan = self.layout["maps"][str(index)]
        bundle = "map%d" % index
        prefix = "M%d" % index
        rows = [r for r in self.buildings if r[2].startswith(prefix)]
        width, depth = plan["size"]
        spacing = self.layout["spacing"]
        buildings, refs = [], []
        lists = {}
        kinds = set()
        for row in rows:
            name = row[2]
            b = plan["buildings"][name]
            x0, z0, x1, z1 = b["rect"]
            w, d = x1 - x0, z1 - z0
            entries = [e.split("+")[0] for e in row[10].split("#") if e]
            # The back wall stands opposite the door, so the door side stays open to the street.
            back = {"n": (0, -(d / 2 - 0.5), w, 1), "s": (0, d / 2 - 0.5, w, 1),
                    "e": (-(w / 2 - 0.5), 0, 1, d), "w": (w / 2 - 0.5, 0, 1, d)}[b["door"]]
            wall = box("wall", (0, 0, 0), BUILDING_LAYER, "Wall", collider=False)
            wall["transform"] = {"position": vec(back[0], 3, back[1]), "scale": vec(back[2], 6, back[3])}
            children = [
                box("unbuilt look", (w, 0.2, d), BUILDING_LAYER, "Lot"),
                box("built look", (w, 0.4, d), BUILDING_LAYER, "Floor", children=[wall]),
            ]
            # Places the layout gives (world x, z, taken in slot order) win over the rows.
            given = {kind: list(points) for kind, points in b.get("places", {}).items()}
            centre = ((x0 + x1) / 2, (z0 + z1) / 2)
            for kind, (px, pz) in zip(entries, self.equipment_places(b["rect"], len(entries))):
                if kind not in kinds:
                    self.kind_template(bundle, kind)
                    kinds.add(kind)
                if given.get(kind):
                    gx, gz = given[kind].pop(0)
                    px, pz = gx - centre[0], gz - centre[1]
                child = {"template": kind, "transform": {"position": vec(px, 0.4, pz)}}
                if kind in b.get("turn", {}):
                    child["transform"]["rotation"] = vec(0, b["turn"][kind], 0)
                children.append(child)
            obj = {"name": name, "transform": {"position": vec((x0 + x1) / 2, 0, (z0 + z1) / 2)},
                   "behaviours": [{"type": "Building"}] +
                   ([{"type": by_ending(CONTROLLERS, name)}] if by_ending(CONTROLLERS, name) else []),
                   "children": children}
            hook("building", self, index, name, obj, b)
            buildings.append(obj)
            refs.append({"ref": "Buildings/" + name})
            if "points" in b:
                lists[b["points"]] = self.door_points(b["rect"], b["door"], b["queue"], spacing)
            for field, points in b.get("inside", {}).items():
                lists[field] = [tuple(p) for p in points]
        for field in ("EnterPos", "BornPos", "AIPos", "NpcPos", "TemporaryCarPos", "APathPos", "BPathPos",
                      "CPathPos", "Path"):
            if field in plan:
                lists[field] = [tuple(p) for p in plan[field]]
        singles = {f: tuple(plan[f]) for f in ("GuidePos", "GodManPos", "GatePos", "OutPos") if f in plan}
        hook("map_lists", self, index, plan, lists)
        tree = self.assemble(index, width, depth, buildings, refs, lists, singles, rows)
        hook("map_tree", self, index, tree)
        return bundle, tree

    def assemble(self, index, width, depth, buildings, refs, lists, singles, rows):
        list_fields = ["EnterPos", "BornPos", "AIPos", "NpcPos", "SubjectOnePos", "SubjectTwoPos",
                       "SubjectThreePos", "SubjectFourPos", "TheoryPos", "RoadRollerPos", "GarbPos",
                       "LoaderCarPos", "SlagCarPos", "PlayGroundPos", "ShopNode", "ShopPayNode",
                       "RegistrationPos", "ToiletPos", "DiningHallPos", "APathPos", "BPathPos", "CPathPos",
                       "Path", "Yiwushi", "TemporaryCarPos"]
        point_fields = ["GuidePos", "OutPos", "GodManPos", "GatePos"]
        point_objects, behaviour = [], {"type": "MapPoint"}
        for field in list_fields:
            points = lists.get(field, [])
            point_objects.append({"name": field, "children": [
                {"name": "p%d" % i, "transform": {"position": vec(x, 0, z)}} for i, (x, z) in enumerate(points)]})
            behaviour[field] = [{"ref": "MapPoint/%s/p%d" % (field, i)} for i in range(len(points))]
        for field in point_fields:
            if field in singles:
                x, z = singles[field]
                point_objects.append({"name": field, "transform": {"position": vec(x, 0, z)}})
                behaviour[field] = {"ref": "MapPoint/" + field}
            else:
                behaviour[field] = None
        for node in ("NpcNode", "StudentNode", "TemporaryStudentNode"):
            point_objects.append({"name": node})
            behaviour[node] = {"ref": "MapPoint/" + node}
        cell = self.layout["cell"]
        cols, lines = int(width / cell), int(depth / cell)
        blocked = [["."] * cols for _ in range(lines)]
        for building in buildings:
            b = self.layout["maps"][str(index)]["buildings"][building["name"]]
            x0, z0, x1, z1 = b["rect"]
            for r in range(lines):
                for c in range(cols):
                    x, z = -width / 2 + (c + 0.5) * cell, -depth / 2 + (r + 0.5) * cell
                    if x0 <= x <= x1 and z0 <= z <= z1:
                        blocked[r][c] = "#"
        origin = vec(-width / 2, 0, -depth / 2)
        nav = {"name": "Nav", "children": [
            {"name": "Outdoor", "behaviours": [{"type": "NavGrid", "graphIndex": OUTDOOR_GRAPH, "origin": origin,
                                                "cellSize": cell, "width": cols, "height": lines,
                                                "rows": ["".join(line) for line in blocked]}]},
            {"name": "Facility", "behaviours": [{"type": "NavGrid", "graphIndex": FACILITY_GRAPH, "origin": origin,
                                                 "cellSize": cell, "width": cols, "height": lines}]}]}
        ground = {"name": "Ground", "transform": {"position": vec(0, -0.05, 0), "scale": vec(width, 0.1, depth)},
                  "behaviours": [{"type": "MeshRenderer", "materials": ["Ground"]}]}
        # The map's camera rig: a player pans it over the map and zooms it with a pinch or the wheel.
        # It starts over the enrolment office, where a new school begins.
        office = next(b["rect"] for name, b in self.layout["maps"][str(index)]["buildings"].items()
                      if name.endswith("baomingchu"))
        rig = {"name": "CameraRig",
               "transform": {"position": vec((office[0] + office[2]) / 2, 0, (office[1] + office[3]) / 2)},
               "behaviours": [{"type": "TouchInputController"},
                              {"type": "TouchCamera", "boundsMin": [num(-width / 2), num(-depth / 2)],
                               "boundsMax": [num(width / 2), num(depth / 2)], "minZoom": 20, "maxZoom": 90},
                              {"type": "CameraControl"}],
               "children": [{"name": "Main Camera", "tag": "MainCamera",
                             "transform": {"position": vec(0, 80, -80), "rotation": vec(45, 0, 0)},
                             "behaviours": [{"type": "Camera", "orthographic": True, "orthographicSize": 80,
                                             "nearClipPlane": 0.3, "farClipPlane": 400}]}]}
        return {"name": "Map%d" % index, "behaviours": [{"type": "Map", "Buildings": refs}],
                "children": [ground, {"name": "Buildings", "children": buildings},
                             {"name": "MapPoint", "behaviours": [behaviour], "children": point_objects}, nav, rig]}

    def maps(self):
        colours = {"Ground": [0.55, 0.7, 0.45, 1], "Lot": [0.7, 0.68, 0.62, 1], "Floor": [0.85, 0.82, 0.75, 1],
                   "Wall": [0.9, 0.6, 0.45, 1]}
        for index in (1, 2, 3):
            bundle, tree = self.map_tree(index)
            write_json(os.path.join(self.bundles, bundle, "Map%d.template.json" % index), tree)
            self.written.add(os.path.join(bundle, "Map%d.template.json" % index))
            for name, colour in colours.items():
                write_json(os.path.join(self.bundles, bundle, name + ".material.json"),
                           {"colors": {"_Color": colour}})
                self.written.add(os.path.join(bundle, name + ".material.json"))

    # ---- characters, effects, sign -----------------------------------------------------------

    def person(self, name, sex, behaviours, clips, extra_children=()):
        colour = "Male" if sex == "1" else "Female"
        body = {"name": "body", "transform": {"position": vec(0, 180, 0), "scale": vec(60, 360, 40)},
                "behaviours": [{"type": "MeshRenderer", "materials": [colour]}]}
        shadow = {"name": "yingzi", "transform": {"position": vec(0, 1, 0), "scale": vec(120, 1, 120)},
                  "behaviours": [{"type": "MeshRenderer", "materials": ["Shadow"]}]}
        player = {"type": "ClipPlayer", "clips": clips, "defaultClip": "idle1" if "idle1" in clips else clips[0]}
        return {"name": name, "transform": {"scale": vec(0.01, 0.01, 0.01)},
                "behaviours": behaviours + [player], "children": [shadow, body] + list(extra_children)}

    def emoji(self):
        # The overlay is built in world units; the model is in hundredths.
        return {"template": "Emoji", "name": "Emoji", "transform": {"position": vec(0, 420, 0),
                                                                   "scale": vec(100, 100, 100)}}

    def character_files(self):
        chars = self.characters
        bundle = os.path.join(self.bundles, "character")
        clips = dict(chars["clips"])
        for row in self.staff:
            row_id, models = int(row[1]), [m for m in row[3].split("#") if m]
            for model in models:
                sex = model.split("_")[1] if "_" in model else "1"
                if row_id == 8:
                    # The coin sound of a payment plays from the student.
                    tree = self.person(model, sex, [{"type": "NavAgent"}, {"type": "AudioSource"}], chars["student"],
                                       [self.emoji()])
                else:
                    prefix = model.rsplit("_", 1)[0].rstrip("0123456789")
                    post = chars["posts"].get(prefix, {})
                    names = list(self.default_anim.get(row[2], []))
                    for clip in post.get("clips", []):
                        if clip not in names:
                            names.append(clip)
                    behaviours = [{"type": CHARACTERS.get(prefix, "Staff")}]
                    extra = []
                    if post.get("walks"):
                        behaviours.insert(0, {"type": "NavAgent", "graphMask": 1 << FACILITY_GRAPH})
                        extra.append(self.emoji())
                    path = os.path.join(bundle, model + ".template.json")
                    if os.path.join("character", model + ".template.json") in self.written:
                        # A model shared by several posts carries every post's clips.
                        with open(path, encoding="utf-8") as f:
                            old = json.load(f)
                        for clip in next(b for b in old["behaviours"] if b["type"] == "ClipPlayer")["clips"]:
                            if clip not in names:
                                names.append(clip)
                    tree = self.person(model, sex, behaviours, sorted(names), extra)
                hook("character", self, model, row, tree)
                write_json(os.path.join(bundle, model + ".template.json"), tree)
                self.written.add(os.path.join("character", model + ".template.json"))
        godman = self.person("godman", "1", [{"type": "NavAgent"}], chars["godman"], [self.emoji()])
        hook("character", self, "godman", None, godman)
        write_json(os.path.join(bundle, "godman.template.json"), godman)
        used = set(chars["student"]) | set(chars["godman"])
        for path in self.written:
            if path.startswith("character" + os.sep):
                with open(os.path.join(self.bundles, path), encoding="utf-8") as f:
                    for b in json.load(f)["behaviours"]:
                        if b["type"] == "ClipPlayer":
                            used |= set(b["clips"])
        for clip in sorted(used):
            length, loop = clips.get(clip, [1, False])
            write_json(os.path.join(bundle, clip + ".anim.json"), {"length": length, "loop": loop})
        for name, colour in (("Male", [0.3, 0.45, 0.8, 1]), ("Female", [0.85, 0.4, 0.55, 1]),
                             ("Shadow", [0, 0, 0, 0.35])):
            write_json(os.path.join(bundle, name + ".material.json"), {"colors": {"_Color": colour}})

    def effects(self):
        for name, duration in (("smoke", 3), ("getMoney", 3), ("bigGetMoney", 3)):
            write_json(os.path.join(self.bundles, "effect", name + ".template.json"),
                       {"name": name, "behaviours": [{"type": "ParticleSystem", "duration": duration,
                                                      "playOnAwake": True}]})
        other = os.path.join(self.bundles, "other")
        write_json(os.path.join(other, "noStaff.sprite.json"), {"size": [64, 64], "color": "#ff5a3cff"})
        write_json(os.path.join(other, "noStaff.template.json"),
                   {"name": "noStaff", "children": [{"name": "sign", "behaviours": [
                       {"type": "SpriteRenderer", "sprite": "noStaff", "size": vec(0.1, 0.1)}]}]})
        hook("effects", self)


def main():
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "content")
    g = Generator(os.path.abspath(content))
    g.maps()
    g.character_files()
    g.effects()


if __name__ == "__main__":
    main()
