#!/usr/bin/env python3
"""Writes the bulldozer puzzle's tool catalogue (content/myJson.json) and its levels
(content/TuiTuMap/Level_<n>.json): random boards of rising size and clutter, each kept only when
a breadth-first search solves it in a number of swipes that rises with the level. Seeded, so a
run writes the same files.

    python3 tools/tuitu/levels.py [content folder]   (default: content/)
"""
import json
import os
import random
import sys
from collections import deque

HERE = os.path.dirname(os.path.abspath(__file__))
START = 1
# id: (name, model, occupy, extra cells)
TOOLS = {
    1: ("bulldozer start", "huaKuai", "1", []),
    2: ("rock", "shitou", "1", []),
    3: ("tree", "shu", "1", []),
    4: ("barrier", "weilan", "2-h", [(-1, 0)]),
    5: ("barrels", "youtong", "2", [(0, -1)]),
    6: ("house", "fangzi", "6", [(1, 0), (0, -1), (1, -1), (0, -2), (1, -2)]),
    7: ("tower", "dalou", "8", [(1, 0), (0, -1), (1, -1), (0, -2), (1, -2), (0, -3), (1, -3)]),
}
LEVELS = 20


def catalogue():
    return {"toolData": {str(i): {"id": i, "name": n, "model": m, "img": m, "zIndex": 0, "hasDirection": False,
                                  "occupy": o, "hasCount": i != START}
                         for i, (n, m, o, _) in TOOLS.items()},
            "toolDataKeyList": list(TOOLS)}


def solve(sx, sy, covered, start):
    """Fewest swipes that paint every free plate, or None."""
    plates = [(x, y) for y in range(sy, 2 * sy) for x in range(sx)]
    free = [p for p in plates if p not in covered]
    index = {p: i for i, p in enumerate(free)}
    goal = (1 << len(free)) - 1
    first = (start, 1 << index[start])
    seen = {first: 0}
    queue = deque([first])
    while queue:
        (cell, mask) = state = queue.popleft()
        if mask == goal:
            return seen[state]
        for dx, dy in ((0, 1), (1, 0), (0, -1), (-1, 0)):
            x, y, m = cell[0], cell[1], mask
            while (x + dx, y + dy) in index:
                x, y = x + dx, y + dy
                m |= 1 << index[(x, y)]
            nxt = ((x, y), m)
            if (x, y) != cell and nxt not in seen:
                seen[nxt] = seen[state] + 1
                queue.append(nxt)
    return None


def level(n, rng):
    """Level n: the board grows from 3 x 4 to 7 x 9 and holds more tools; its best solution
    takes at least as many swipes as the level asks."""
    sx = min(3 + n // 4, 7)
    sy = min(4 + n // 3, 9)
    want = 2 + n // 2
    kinds = [2, 3] + ([4, 5] if n >= 3 else []) + ([6] if n >= 8 else []) + ([7] if n >= 14 else [])
    for _ in range(20000):
        count = rng.randint(1 + n // 4, 2 + n // 2)
        covered, tools = {}, []
        for _ in range(count):
            kind = rng.choice(kinds)
            x, y = rng.randrange(sx), rng.randrange(sy, 2 * sy)
            cells = [(x, y)] + [(x + dx, y + dy) for dx, dy in TOOLS[kind][3]]
            if any(not (0 <= cx < sx and sy <= cy < 2 * sy) or (cx, cy) in covered for cx, cy in cells):
                continue
            for c in cells:
                covered[c] = kind
            tools.append({"id": kind, "x": x, "y": y})
        free = [(x, y) for y in range(sy, 2 * sy) for x in range(sx) if (x, y) not in covered]
        if len(free) < 4:
            continue
        start = rng.choice(free)
        swipes = solve(sx, sy, covered, start)
        if swipes is not None and swipes >= want:
            return {"setX": sx, "setY": sy, "setZ": sx,
                    "arrToolData": [{"id": START, "x": start[0], "y": start[1]}] + tools}, swipes
    raise SystemExit("no level %d found" % n)


def write(path, value):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(value, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "content")
    write(os.path.join(content, "myJson.json"), catalogue())
    rng = random.Random(20261227)
    for n in range(1, LEVELS + 1):
        data, swipes = level(n, rng)
        write(os.path.join(content, "TuiTuMap", "Level_%d.json" % n), data)
        print("Level_%d: %d x %d, %d tools, %d swipes" % (n, data["setX"], data["setY"],
                                                          len(data["arrToolData"]) - 1, swipes))


if __name__ == "__main__":
    main()
