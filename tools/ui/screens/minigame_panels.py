"""The panels round a mini-game level: the HUD, the transition, the driving course's win and lose
panels and the bulldozer's win panel, with their per-language title animations."""

import json
import os

from uikit import *  # noqa: F401,F403

UI_GAMMING, UI_LOSE, UI_FINISH, UI_GO2MINIGAME, UI_TUITU_RESULT = 13, 15, 16, 19, 41
LANGUAGES = ("zh", "tw", "en")
RED = "#e64a3aff"


def skeleton(name, animation, length):
    with open(os.path.join(ROOT, "uiprefab", name + ".skeleton.json"), "w", encoding="utf-8", newline="\n") as out:
        json.dump({"animations": [{"name": animation, "length": length}]}, out)
        out.write("\n")


def calls(panel, call):
    return [{"target": ref("."), "type": panel, "call": call}]


def free_button(name, r, color, panel, call, label="", key=None):
    # The second child is the free marker the panel switches on.
    marker = image("objFree", rect(TOP_RIGHT, (-12, -12), (44, 44)), GREEN, active=False)
    return button(name, r, color, key=key, label=label, children=[marker], on_click=calls(panel, call))


def mask():
    # Keeps the level's HUD below from taking taps while a result shows.
    return image("Mask", stretch(), "#000000b3", raycast=True)


def title(name, holder_scale=None):
    anim = node("aniTitle", rect(CENTRE, (0, 0), (700, 260)), [
        {"type": "SkeletonAnimation", "skeleton": name + "_zh", "startingAnimation": "animation",
         "startingLoop": False, "unscaledTime": True}])
    return node("objTitle", rect(CENTRE, (0, 560), (700, 260)), None, [anim], scale=holder_scale)


def rewards(y):
    return [
        image("objMoney", rect(CENTRE, (0, y), (300, 200)), BLUE, children=[
            text("txtGain", rect(BOTTOM, (0, -50), (300, 80)), 56, 4, "+10", color=GOLD)]),
        image("objDiamond", rect(CENTRE, (0, y), (360, 240)), GOLD, active=False, children=[
            image("Burst", rect(CENTRE, (0, 0), (200, 200)), BLUE),
            text("txtFirst", rect(BOTTOM, (0, -50), (360, 80)), 56, 4, "+50", color=WHITE)]),
    ]


def ui_gamming():
    lives = [node("Life%d" % (i + 1), rect(TOP_LEFT, (280 + 80 * i, -80), (64, 64)),
                  [{"type": "Toggle", "isOn": True}], [image("Heart", stretch(), RED)]) for i in range(3)]
    gear = button("btnGear", rect(([1, 0], [1, 0]), (-150, 260), (160, 320)), DARK,
                  on_click=calls("UIGamming", "ChoseDorR"),
                  children=[image("DRTrans", rect(CENTRE, (0, 80), (120, 80)), GOLD)])
    # The wheel takes the presses; its child turns. A return value of 1 keeps the steering axis
    # within -1..1 over the wheel's whole turn.
    wheel = image("SteeringWheel", rect(([0, 0], [0, 0]), (230, 260), (360, 360)), "#00000055", raycast=True,
                  children=[image("Wheel", stretch(), "#c8d2ebff")])
    wheel["behaviours"].append({
        "type": "SteeringWheel", "steeringWheel": ref("objType1/SteeringWheel/Wheel"),
        "backToZeroDegreeRotation": ref("objType1/SteeringWheel/Wheel"), "maxAngle": 360, "returnValue": 1,
        "spNormal": "wheel_normal", "spPlay": "wheel_play"})
    wheel["children"][0]["behaviours"].append(
        {"type": "SteeringWheelRotateBack", "steeringWheel": ref("objType1/SteeringWheel")})
    tree = node("UIGamming", stretch(), None, [
        button("btnBack", rect(TOP_LEFT, (100, -80), (140, 100)), PANEL, label="<", size=48,
               on_click=calls("UIGamming", "Btn_Back")),
        node("objType1", stretch(), None, lives + [gear, wheel]),
        node("objTips", rect(CENTRE, (0, 300), (800, 100)), None, [
            image("Back", stretch(), "#00000066"),
            text("txtTips", stretch(), 36, 4, "< >"),
        ]),
    ])
    tree["behaviours"] = [{
        "type": "UIGamming", "UIType": UI_GAMMING, "UILevelType": LAYER_MAIN,
        "DRTrans": ref("objType1/btnGear/DRTrans"),
        "bloodObj": [ref("objType1/Life%d" % (i + 1)) for i in range(3)],
        "objType1": ref("objType1"), "objTips": ref("objTips"),
    }]
    write("uiprefab", "UIGamming", tree)
    sprite("uiprefab", "wheel_normal", [360, 360], "#00000055")
    sprite("uiprefab", "wheel_play", [360, 360], "#00000088")


def ui_go2minigame():
    tree = node("UIGo2MiniGame", stretch(), None, [
        image("Background", stretch(), "#4fa3e0ff", raycast=True),
        text("txtDes", rect(CENTRE, (0, 80), (900, 80)), 44, 4),
        image("ProgressBack", rect(CENTRE, (0, -40), (860, 50)), "#00000080", children=[
            image("transProgress", stretch(), GOLD, extra={"fillMethod": 0, "fillAmount": 0})]),
    ])
    tree["behaviours"] = [{"type": "UIGo2MiniGame", "UIType": UI_GO2MINIGAME, "UILevelType": LAYER_TIP,
                           "txtDes": ref("txtDes"), "transProgress": ref("ProgressBack/transProgress")}]
    write("uiprefab", "UIGo2MiniGame", tree)


def ui_finish():
    body = node("CG", stretch(), [{"type": "CanvasGroup", "alpha": 0}], [
        title("victory", holder_scale=0),
        *rewards(120),
        button("btnGet", rect(BOTTOM, (-220, 360), (340, 130)), GREEN, key="90514",
               on_click=calls("UIFinish", "Btn_Back")),
        free_button("btnDoubledGet", rect(BOTTOM, (220, 360), (340, 130)), GOLD, "UIFinish", "DoubledClick",
                    label="x2"),
    ])
    tree = node("UIFinish", stretch(), None, [mask(), body])
    tree["behaviours"] = [{
        "type": "UIFinish", "UIType": UI_FINISH, "UILevelType": LAYER_MIDDLE,
        "txtGain": ref("CG/objMoney/txtGain"), "objDiamond": ref("CG/objDiamond"), "objMoney": ref("CG/objMoney"),
        "btnGet": ref("CG/btnGet"), "btnDoubledGet": ref("CG/btnDoubledGet"), "CG": ref("CG"),
        "aniTitle": ref("CG/objTitle/aniTitle"), "objTitle": ref("CG/objTitle"),
        "anims": ["victory_" + lang for lang in LANGUAGES],
    }]
    write("uiprefab", "UIFinish", tree)
    for lang in LANGUAGES:
        skeleton("victory_" + lang, "animation", 1.5)


def ui_lose():
    body = node("CG", stretch(), [{"type": "CanvasGroup", "alpha": 0}], [
        title("fail"),
        button("btnBack", rect(BOTTOM, (-220, 420), (340, 130)), PANEL, label="<", size=48,
               on_click=calls("UILose", "Btn_Back")),
        free_button("btnReplay", rect(BOTTOM, (220, 420), (340, 130)), GREEN, "UILose", "RePlay", label="↻"),
        button("btnSkip", rect(BOTTOM, (0, 240), (300, 110)), GOLD, label=">>", size=44,
               on_click=calls("UILose", "Skip")),
    ])
    tree = node("UILose", stretch(), None, [mask(), body])
    tree["behaviours"] = [{
        "type": "UILose", "UIType": UI_LOSE, "UILevelType": LAYER_MIDDLE,
        "CG": ref("CG"), "btnBack": ref("CG/btnBack"), "btnReplay": ref("CG/btnReplay"),
        "aniTitle": ref("CG/objTitle/aniTitle"), "anims": ["fail_" + lang for lang in LANGUAGES],
    }]
    write("uiprefab", "UILose", tree)
    for lang in LANGUAGES:
        skeleton("fail_" + lang, "animation", 1.5)


def ui_tuitu_result():
    body = image("transBg", rect(CENTRE, (0, 0), (900, 1100)), PANEL, scale=0, children=[
        *rewards(160),
        text("txtDiamond", rect(CENTRE, (0, -120), (600, 60)), 34, 4, "+"),
        button("btnGet", rect(BOTTOM, (-200, 130), (320, 130)), GREEN, key="90514",
               on_click=calls("UITuiTuResult", "Btn_Back")),
        free_button("btnDoubledGet", rect(BOTTOM, (200, 130), (320, 130)), GOLD, "UITuiTuResult", "DoubledClick",
                    label="x2"),
    ])
    tree = node("UITuiTuResult", stretch(), None, [mask(), body])
    tree["behaviours"] = [{
        "type": "UITuiTuResult", "UIType": UI_TUITU_RESULT, "UILevelType": LAYER_MIDDLE,
        "txtGain": ref("transBg/objMoney/txtGain"), "objDiamond": ref("transBg/objDiamond"),
        "objMoney": ref("transBg/objMoney"), "txtDiamond": ref("transBg/txtDiamond"),
        "btnGet": ref("transBg/btnGet"), "btnDoubledGet": ref("transBg/btnDoubledGet"), "transBg": ref("transBg"),
    }]
    write("uiprefab", "UITuiTuResult", tree)


def build():
    ui_gamming()
    ui_go2minigame()
    ui_finish()
    ui_lose()
    ui_tuitu_result()
