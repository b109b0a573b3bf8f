"""The god-of-wealth tap panel: one tap area over the whole screen and a pointing tip."""

from uikit import *  # noqa: F401,F403

UI_GODMAN = 44


def ui_god_man():
    tap = node("btnClick", stretch(), [
        {"type": "Image", "color": "#00000001"},
        {"type": "Button", "onClick": [{"target": ref("."), "type": "UIGodMan", "call": "OnClick"}]},
    ])
    tips = image("objTips", rect(CENTRE, (0, -420), (160, 160)), GOLD, children=[
        image("hand", rect(CENTRE, (30, -30), (70, 90)), WHITE),
    ])
    tree = node("UIGodMan", stretch(), None, [tap, tips])
    tree["behaviours"] = [{"type": "UIGodMan", "UIType": UI_GODMAN, "UILevelType": LAYER_MIDDLE,
                           "needShieldCameraCtrl": True, "objTips": ref("objTips")}]
    write("uiprefab", "UIGodMan", tree)


def build():
    ui_god_man()
