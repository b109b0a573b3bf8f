#!/usr/bin/env python3
"""Writes the driving mini-game's level templates (bundle "minigamelv": lv<n>.template.json, one per
level id of Config::MiniGameLevelID) and the animation clips the car and the pedestrians play.

A course is drawn as a tile map (TILE units a tile; the car starts on "S" facing up the map):
  "#" kerb (a solid post line: touching it costs a life), "." road, "S" start, "G" goal,
  " " nothing. Course objects stand on road tiles, placed by tile and offset.
Every trigger the car's body must not enter (goal, parking pad) is a flat pad on the ground, lower
than the bottom of the body and higher than the bottom of the wheels, so only a wheel reaches it;
the traffic lights' stop lines are tall, so the body crossing them on red costs a life.

    python3 tools/driving/levels.py [content folder]   (default: content/)
"""
import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
TILE = 6.0
KERB_HEIGHT = 1.2
PAD_HEIGHT = 0.3          # goal and parking pads: below the body (0.5 up), above the wheels' bottom
BODY = {"center": [0, 1.0, 0], "size": [2.0, 1.0, 4.0]}
WHEEL_SIZE = [0.3, 0.7, 0.7]
WHEEL_X, WHEEL_Z = 0.9, 1.3
SENSOR_Y, SENSOR_Z = 1.0, 1.0
WALKER_SPEED = 0.5        # 0.01 units a physics step: lands inside the 0.01 arrival window
MATERIAL = "baseasset/Normal"
CAR_CLIPS = ["Start", "Idle", "F_Stop", "B_Stop"]
WALKER_CLIPS = ["lineup", "walk", "run"]
CLIP_LENGTHS = {"Start": (0.5, False), "Idle": (1.0, True), "F_Stop": (0.4, False), "B_Stop": (0.4, False),
                "lineup": (2.0, True), "walk": (1.0, True), "run": (0.6, True)}


def num(v):
    r = round(v, 3)
    return int(r) if r == int(r) else r


def vec(*values):
    return [num(v) for v in values]


def compact(text):
    """Number vectors, references and bare objects on one line, so a level reads by object."""
    text = re.sub(r"\[\s+(-?[\d.]+(?:,\s+-?[\d.]+)*)\s+\]", lambda m: "[" + ", ".join(re.split(r",\s*", m.group(1))) + "]", text)
    text = re.sub(r'\{\s+("(?:ref|name)": "[^"]*")\s+\}', r"{\1}", text)
    text = re.sub(r'\{\s+("type": "[^"]*")\s+\}', r"{\1}", text)
    return re.sub(r'\[\s+("[^"\n]*"(?:,\s+"[^"\n]*")*)\s+\]',
                  lambda m: "[" + ", ".join(re.split(r",\s+", m.group(1))) + "]", text)


def write_json(path, value):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(compact(json.dumps(value, ensure_ascii=False, indent=1)) + "\n")


def obj(name, position=None, rotation=None, scale=None, behaviours=None, children=None, tag=None, active=True):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if not active:
        o["active"] = False
    t = {}
    if position is not None:
        t["position"] = vec(*position)
    if rotation is not None and any(rotation):
        t["rotation"] = vec(*rotation)
    if scale is not None:
        t["scale"] = vec(*scale)
    if t:
        o["transform"] = t
    if behaviours:
        o["behaviours"] = behaviours
    if children:
        o["children"] = children
    return o


def collider(size, center, trigger=False):
    c = {"type": "BoxCollider", "size": vec(*size), "center": vec(*center)}
    if trigger:
        c["isTrigger"] = True
    return c


def effect(name):
    return obj(name, behaviours=[{"type": "ParticleSystem", "duration": 2, "playOnAwake": False}])


def car(heading):
    """The car: the body (tag Player) first, its model with the car clips, four wheels at the corners,
    two sensors casting to the car's right, and the camera's target. Parking levels whose spot takes
    the car either way round tag both sensors "Forward" (the spot re-tags its targets so)."""
    def wheel(name, tag, x, z):
        return obj(name, position=(x, WHEEL_SIZE[1] / 2, z), tag=tag,
                   behaviours=[collider(WHEEL_SIZE, (0, 0, 0))],
                   children=[obj("Tyre", behaviours=[{"type": "WheelsControl"}])])

    def sensor(name, tag, z):
        return obj(name, position=(0, SENSOR_Y, z), tag=tag, behaviours=[{"type": "RayScript"}])

    back_tag = "Back" if heading.get("directional", True) else "Forward"
    return obj("Car", position=(0, 0, 0), rotation=(0, heading.get("angle", 0), 0),
               behaviours=[{"type": "CarControl", "blood": 2,
                            "wheels": [{"ref": "Car/WheelFL"}, {"ref": "Car/WheelFR"}]},
                           {"type": "Body", "isKinematic": True}],
               children=[
                   obj("Body", tag="Player", behaviours=[collider(BODY["size"], BODY["center"])],
                       children=[obj("Model", behaviours=[{"type": "ClipPlayer", "clips": CAR_CLIPS,
                                                            "defaultClip": "Idle", "playAutomatically": False},
                                                           {"type": "MeshRenderer", "materials": [MATERIAL]}])]),
                   wheel("WheelFL", "F_Wheel", -WHEEL_X, WHEEL_Z),
                   wheel("WheelFR", "F_Wheel", WHEEL_X, WHEEL_Z),
                   wheel("WheelBL", "B_Wheel", -WHEEL_X, -WHEEL_Z),
                   wheel("WheelBR", "B_Wheel", WHEEL_X, -WHEEL_Z),
                   sensor("SensorForward", "Forward", SENSOR_Z),
                   sensor("SensorBack", back_tag, -SENSOR_Z),
                   obj("CameraTarget", position=(0, 2, 0)),
               ])


class Course:
    def __init__(self, rows):
        self.rows = rows
        self.start = next((c, r) for r, line in enumerate(rows) for c, ch in enumerate(line) if ch == "S")

    def at(self, col, row, dx=0.0, dz=0.0):
        """World x, z of a tile's centre plus an offset; the start tile is the origin, up the map is +z."""
        return (col - self.start[0]) * TILE + dx, (self.start[1] - row) * TILE + dz

    def kerbs(self):
        """Each run of kerb tiles along a row is one solid box."""
        out = []
        for r, line in enumerate(self.rows):
            c = 0
            while c < len(line):
                if line[c] != "#":
                    c += 1
                    continue
                end = c
                while end + 1 < len(line) and line[end + 1] == "#":
                    end += 1
                x0, z = self.at(c, r)
                x1, _ = self.at(end, r)
                length = (end - c + 1) * TILE
                out.append(obj("Kerb%d" % (len(out) + 1), position=((x0 + x1) / 2, 0, z),
                               behaviours=[{"type": "CollisionCheck", "isLiZhuang": True},
                                           collider((length, KERB_HEIGHT, TILE), (0, KERB_HEIGHT / 2, 0)),
                                           {"type": "MeshRenderer", "materials": [MATERIAL]}]))
                c = end + 1
        return out

    def goals(self):
        out = []
        for r, line in enumerate(self.rows):
            for c, ch in enumerate(line):
                if ch == "G":
                    x, z = self.at(c, r)
                    out.append(obj("Goal", position=(x, 0, z),
                                   behaviours=[{"type": "CollisionCheck", "isNormoal": True},
                                               collider((TILE - 1, PAD_HEIGHT, TILE - 1), (0, PAD_HEIGHT / 2, 0), True)],
                                   children=[obj("Effects", children=[effect("Fireworks"), effect("Glow")])]))
        return out

    def ground(self):
        width = max(len(line) for line in self.rows) * TILE
        depth = len(self.rows) * TILE
        x0, z0 = self.at(0, len(self.rows) - 1)
        return obj("Ground", position=(x0 - TILE / 2 + width / 2, 0, z0 - TILE / 2 + depth / 2),
                   scale=(width, 1, depth), behaviours=[{"type": "MeshRenderer", "materials": [MATERIAL]}])


# Course objects: each takes the course, its name and its placement.

def across(along):
    """Rotation (y) of an object laid across a road that runs along "z" or "x"."""
    return 0 if along == "z" else 90


# The light's effects by phase: 0 red, 1 red ending, 2 yellow, 3 none, 4 green, 5 green ending.
LAMPS = ["Red", "RedEnding", "Yellow", None, "Green", "GreenEnding"]


def light(course, name, col, row, along="z", d=0.0, state=0, red=5.0, green=5.0):
    dx, dz = (0, d) if along == "z" else (d, 0)
    x, z = course.at(col, row, dx, dz)
    return obj(name, position=(x, 0, z), rotation=(0, across(along), 0),
               behaviours=[{"type": "CollisionCheck", "isTrafficLights": True, "curLightState": state,
                            "redTime": red, "greenTime": green,
                            "lightEffects": [None if e is None else {"ref": "Course/%s/Lamps/%s" % (name, e)}
                                             for e in LAMPS]},
                           collider((TILE, 2.0, 0.4), (0, 1.0, 0), True)],
               children=[effect("StopGlow"), effect("StopBlink"),
                         obj("Lamps", position=(TILE / 2 - 0.3, 3, 0),
                             behaviours=[{"type": "MeshRenderer", "materials": [MATERIAL]}],
                             children=[effect(e) for e in LAMPS if e])])


def barrier(course, name, col, row, along="z", d=0.0, near=9.0, wait=1.0, through=4.0):
    """The arm lies across the road from the left kerb; lifting turns it about the pivot's x axis,
    so the arm extends along the pivot's +z, and the pivot is turned to lay +z across the road."""
    dx, dz = (-TILE / 2, d) if along == "z" else (d, TILE / 2)
    x, z = course.at(col, row, dx, dz)
    return obj(name, position=(x, 0, z), rotation=(0, 90 if along == "z" else 180, 0),
               behaviours=[{"type": "CollisionCheck", "isTaiGan": True, "distance": near,
                            "waitDurTime": wait, "throughTime": through, "gan": {"ref": "Course/%s/Arm" % name}}],
               children=[obj("Arm", position=(0, 1.0, 0),
                             behaviours=[{"type": "CollisionCheck", "isLiZhuang": True},
                                         collider((0.3, 0.3, TILE), (0, 0, TILE / 2)),
                                         {"type": "MeshRenderer", "materials": [MATERIAL]}])])


KINDS = {"stone": ("isShiTou", (1.5, 1.0, 1.5)), "post": ("isLiZhuang", (0.6, 1.4, 0.6)),
         "car": ("isCar", (2.2, 1.5, 4.2))}


def obstacle(course, name, kind, col, row, dx=0.0, dz=0.0, turn=0):
    flag, size = KINDS[kind]
    x, z = course.at(col, row, dx, dz)
    return obj(name, position=(x, 0, z), rotation=(0, turn, 0),
               behaviours=[{"type": "CollisionCheck", flag: True},
                           collider(size, (0, size[1] / 2, 0)),
                           {"type": "MeshRenderer", "materials": [MATERIAL]}])


def bobber(course, name, col, row, dx=0.0, dz=0.0):
    x, z = course.at(col, row, dx, dz)
    return obj(name, position=(x, 0, z),
               behaviours=[{"type": "CollisionCheck", "isUpAndDown": True, "isShiTou": True},
                           collider((1.4, 1.2, 1.4), (0, 0.6, 0)),
                           {"type": "MeshRenderer", "materials": [MATERIAL]}])


def walker(course, name, col, row, along="z", d=0.0, wait=2.0, back_wait=3.0, run=False):
    """Walks across the road from one kerb to the other and back, facing where it goes."""
    half = TILE / 2 - 0.5
    if along == "z":
        start, end, heading = course.at(col, row, -half, d), course.at(col, row, half, d), 90
    else:
        start, end, heading = course.at(col, row, d, -half), course.at(col, row, d, half), 0
    mover = {"type": "MoveObj", "endPos": vec(end[0], 0, end[1]), "startWaitTime": wait,
             "endWaitTime": back_wait, "speed": WALKER_SPEED}
    if run:
        mover["wolkOrRun"] = 0
    return obj(name, position=(start[0], 0, start[1]), rotation=(0, heading, 0),
               behaviours=[mover, {"type": "Body", "isKinematic": True},
                           collider((0.6, 1.8, 0.6), (0, 0.9, 0)),
                           {"type": "ClipPlayer", "clips": WALKER_CLIPS, "defaultClip": "lineup", "playAutomatically": False},
                           {"type": "MeshRenderer", "materials": [MATERIAL]}])


def spot(course, name, col, row, turn=0, directional=False):
    """A parking spot 3 wide and 5 long facing its +z. The car stands in it when its sensors (one
    unit before and behind its centre, casting to its right) see the spot's targets. A directional
    spot has a front and a back target on its right; the other kind has a target on each side, so
    the car may stand either way round (the spot makes both "Forward")."""
    x, z = course.at(col, row)
    if directional:
        targets = [obj("TargetForward", position=(1.4, SENSOR_Y, SENSOR_Z), tag="Forward",
                       behaviours=[collider((0.1, 0.8, 1.2), (0, 0, 0), True)]),
                   obj("TargetBack", position=(1.4, SENSOR_Y, -SENSOR_Z), tag="Back",
                       behaviours=[collider((0.1, 0.8, 1.2), (0, 0, 0), True)])]
    else:
        targets = [obj("TargetForward", position=(1.4, SENSOR_Y, 0), tag="Forward",
                       behaviours=[collider((0.1, 0.8, 3.2), (0, 0, 0), True)]),
                   obj("TargetBack", position=(-1.4, SENSOR_Y, 0), tag="Back",
                       behaviours=[collider((0.1, 0.8, 3.2), (0, 0, 0), True)])]
    return obj(name, position=(x, 0, z), rotation=(0, turn, 0), children=[
        obj("CheWei", behaviours=[{"type": "CheWei", "IsDir": directional}],
            children=[obj("Effects", children=[effect("Fireworks")])]),
        *targets,
        obj("Pad", behaviours=[{"type": "CollisionCheck"},
                               collider((2.8, PAD_HEIGHT, 4.6), (0, PAD_HEIGHT / 2, 0), True)]),
        obj("Arrow", position=(0, 0.05, 0), behaviours=[{"type": "JianTou"},
                                                        {"type": "MeshRenderer", "materials": [MATERIAL]}]),
    ])


# The levels, easy to hard: (what it teaches, tile map, course objects as (function, args...)).
LEVELS = [
    ("a straight road to the goal",
     ["###",
      "#G#",
      "#.#",
      "#.#",
      "#.#",
      "#S#",
      "###"], []),
    ("one turn",
     ["######",
      "#...G#",
      "#.####",
      "#.#",
      "#.#",
      "#S#",
      "###"], []),
    ("a bend one way and then the other",
     ["  #####",
      "  #..G#",
      "###.###",
      "#...#",
      "#.###",
      "#S#",
      "###"], []),
    ("a traffic light: wait for green",
     ["#####",
      "#G..#",
      "###.#",
      "  #.#",
      "  #.#",
      "  #.#",
      "  #S#",
      "  ###"],
     [(light, "Light1", 3, 4, "z", 0, 0)]),
    ("pedestrians on the crossings",
     ["###",
      "#G#",
      "#.#",
      "#.#",
      "#.#",
      "#.#",
      "#.#",
      "#S#",
      "###"],
     [(walker, "Walker1", 1, 5), (walker, "Walker2", 1, 3, "z", 0, 1.0, 2.0, True),
      (light, "Light1", 1, 2, "z", -2, 2)]),
    ("a barrier that lifts, and stones to steer round",
     ["#####",
      "#..G#",
      "#.###",
      "#.#",
      "#.#",
      "#.#",
      "#S#",
      "###"],
     [(barrier, "Barrier1", 1, 5, "z", 1.5), (obstacle, "Stone1", "stone", 1, 4, -1.5, 0),
      (obstacle, "Stone2", "stone", 1, 3, 1.5, 0), (obstacle, "Post1", "post", 1, 1, 0, 2.0)]),
    ("bobbing obstacles and posts on a winding road",
     ["#######",
      "#.....#",
      "#.###.#",
      "#.# #G#",
      "#.# ###",
      "#S#",
      "###"],
     [(bobber, "Bobber1", 1, 3, 1.4, 0), (bobber, "Bobber2", 3, 1, 0, -1.4),
      (obstacle, "Post1", "post", 1, 2, -1.6, 0), (obstacle, "Post2", "post", 5, 2, 1.6, 0),
      (bobber, "Bobber3", 5, 1, 0, 1.4)]),
    ("parking in a bay between two cars, either way round",
     ["#####",
      "#.P.#",
      "#...#",
      "##.##",
      " #.#",
      " #S#",
      " ###"],
     [(spot, "Spot1", 2, 1), (obstacle, "Car1", "car", 1, 1, 0.5, 0), (obstacle, "Car2", "car", 3, 1, -0.5, 0)]),
    ("everything on one road: light, pedestrian, barrier, parked cars",
     ["#######",
      "#G....#",
      "#####.#",
      "  #...#",
      "  #.###",
      "  #.#",
      "  #.#",
      "  #S#",
      "  ###"],
     [(light, "Light1", 3, 5, "z", 0, 0), (walker, "Walker1", 3, 4),
      (barrier, "Barrier1", 4, 3, "x", 0), (obstacle, "Car1", "car", 5, 2, 1.2, 0),
      (obstacle, "Stone1", "stone", 3, 1, 0, 1.5), (bobber, "Bobber1", 2, 1, 0, -1.5)]),
    ("parking nose first in a marked bay of a row",
     ["#########",
      "#...P...#",
      "#.......#",
      "#.#######",
      "#.#",
      "#.#",
      "#S#",
      "###"],
     [(spot, "Spot1", 4, 1, 0, True), (obstacle, "Car1", "car", 3, 1), (obstacle, "Car2", "car", 5, 1),
      (obstacle, "Car3", "car", 2, 1), (obstacle, "Car4", "car", 6, 1), (walker, "Walker1", 1, 4)]),
]


def level(n, spec):
    _, rows, objects = spec
    course = Course(rows)
    parked = [o for o in objects if o[0] is spot]
    directional = any(len(o) > 5 and o[5] for o in parked)
    items = [f(course, *args) for f, *args in objects]
    return obj("lv%d" % n, children=[
        course.ground(),
        car({"angle": 0, "directional": directional or not parked}),
        obj("Course", children=course.goals() + items + course.kerbs()),
    ])


def main():
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "content")
    with open(os.path.join(content, "GameData", "Config.json"), encoding="utf-8") as f:
        ids = sorted(set(json.load(f)["MiniGameLevelID"]))
    if len(ids) > len(LEVELS):
        sys.exit("levels.py: Config lists %d level ids, only %d courses are drawn" % (len(ids), len(LEVELS)))
    bundle = os.path.join(content, "AssetBundle", "Android", "minigamelv")
    for i, n in enumerate(ids):
        write_json(os.path.join(bundle, "lv%d.template.json" % n), level(n, LEVELS[i]))
    for name, (length, loop) in CLIP_LENGTHS.items():
        write_json(os.path.join(bundle, name + ".anim.json"), {"length": length, "loop": loop})
    for i, n in enumerate(ids):
        print("lv%d: %s" % (n, LEVELS[i][0]))


if __name__ == "__main__":
    main()
