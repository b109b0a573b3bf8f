"""The reward offers: the reward-offer popup, the speed-up popup, and their pictures (bundle
"eventicon" and the built-in "Reward/" resources)."""

import json
import os

from uikit import *  # noqa: F401,F403

UI_GET_MONEY, UI_SPEED_UP = 23, 32
DIAMOND_BLUE = "#1296eaff"


def free_marker(name="objFree"):
    # The take button's third child: the marker shown while the offer is free, with its own text.
    return image(name, rect(TOP_RIGHT, (-20, -10), (120, 56)), "#ff3b30ff", active=False,
                 children=[text("txtFree", stretch(), 26, 4, key="90514")])


def take_button(name, pos):
    return button(name, rect(BOTTOM, pos, (380, 130)), GREEN, key="90514",
                  children=[image("imgAd", rect(LEFT, (40, 0), (56, 56)), WHITE), free_marker()])


def panel_refs(tree, fields):
    paths = {}

    def index(n, prefix):
        for child in n.get("children", []):
            p = prefix + child["name"]
            paths.setdefault(child["name"], p)
            index(child, p + "/")
    index(tree, "")
    return {f: ref(paths[f]) for f in fields}


def ui_get_money():
    body = image("transBg", rect(CENTRE, (0, 0), (900, 1100)), PANEL, scale=0, children=[
        text("txtTitle", rect(([0.5, 1], [0.5, 1]), (0, -80), (800, 90)), 48, 4),
        image("imgIcon", rect(CENTRE, (0, 200), (420, 320)), WHITE),
        text("txtInfo", rect(CENTRE, (0, -20), (780, 140)), 32, 4),
        image("RewardFrame", rect(CENTRE, (0, -170), (520, 100)), DARK, children=[
            image("imgReward", rect(LEFT, (70, 0), (80, 80)), GOLD),
            text("txtValue", rect(LEFT, (300, 0), (320, 90)), 48, 3, color=GOLD),
        ]),
        take_button("btnAds", (0, 150)),
        button("btnClose", rect(TOP_RIGHT, (-50, -50), (90, 90)), "#e64a3aff", label="X", size=44),
    ])
    tree = node("UIGetMoney", stretch(), None, [image("Mask", stretch(), "#000000b3", raycast=True), body])
    panel = {"type": "UIGetMoney", "UIType": UI_GET_MONEY, "UILevelType": LAYER_TIP}
    panel.update(panel_refs(tree, ["transBg", "txtTitle", "imgIcon", "imgReward", "txtInfo", "btnClose",
                                   "txtValue", "btnAds"]))
    tree["behaviours"] = [panel]
    write("uiprefab", "UIGetMoney", tree)


def ui_speed_up():
    body = image("transBg", rect(CENTRE, (0, 0), (900, 1000)), PANEL, scale=0, children=[
        image("imgSpeedUp", rect(CENTRE, (0, 230), (360, 280)), GOLD),
        image("LeftFrame", rect(CENTRE, (0, 20), (700, 80)), DARK, children=[
            text("txtLeft", rect(LEFT, (200, 0), (380, 70)), 32, 5, key="270005"),
            text("leftCount", rect(LEFT, (460, 0), (120, 70)), 36, 3),
        ]),
        image("DurationFrame", rect(CENTRE, (0, -80), (700, 80)), DARK, children=[
            text("durationTime", stretch(), 36, 4),
        ]),
        text("txtMoney", rect(CENTRE, (0, -180), (700, 80)), 40, 4, color=GOLD),
        take_button("adBtn", (0, 130)),
        button("btnClose", rect(TOP_RIGHT, (-50, -50), (90, 90)), "#e64a3aff", label="X", size=44),
    ])
    tree = node("UISpeedUp", stretch(), None, [image("Mask", stretch(), "#000000b3", raycast=True), body])
    panel = {"type": "UISpeedUp", "UIType": UI_SPEED_UP, "UILevelType": LAYER_TIP}
    panel.update(panel_refs(tree, ["transBg", "leftCount", "durationTime", "txtMoney", "adBtn", "btnClose"]))
    tree["behaviours"] = [panel]
    write("uiprefab", "UISpeedUp", tree)


def event_icons():
    os.makedirs(os.path.join(ROOT, "eventicon"), exist_ok=True)
    icons = {
        "btn_wanghong": ("#e64ab4ff", [150, 150]), "btn_tuhao": (GOLD, [150, 150]),
        "btn_xueyuan": (GREEN, [150, 150]), "btn_speedup": ("#ff8c1aff", [150, 150]),
        "btn_speedup_on": ("#ffb45cff", [150, 150]), "btn_ggl": ("#9b59b6ff", [150, 150]),
        "btn_godman": ("#d4352aff", [150, 150]), "btn_repair": ("#607d8bff", [150, 150]),
        "info_wanghong": ("#e64ab4ff", [420, 320]), "info_tuhao": (GOLD, [420, 320]),
        "info_caishen": ("#d4352aff", [420, 320]), "info_xueyuan": (GREEN, [420, 320]),
        "MSK": ("#b0352aff", [420, 320]),
    }
    for name, (color, size) in icons.items():
        sprite("eventicon", name, size, color)


def reward_resources():
    # Built-in resources: <content>/Resources/Reward/<name>.sprite.json
    folder = os.path.join(ROOT, "..", "..", "Resources", "Reward")
    os.makedirs(folder, exist_ok=True)
    for name, color in (("1000-1", GOLD), ("1001-1", DIAMOND_BLUE), ("xueyuan", GREEN)):
        with open(os.path.join(folder, name + ".sprite.json"), "w", encoding="utf-8", newline="\n") as out:
            json.dump({"size": [80, 80], "color": color}, out)
            out.write("\n")


def build():
    ui_get_money()
    ui_speed_up()
    event_icons()
    reward_resources()
