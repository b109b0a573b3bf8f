"""The popups of the lucky mail box, the surprise flag and the find-item event, the icons they
show, and the find-item event's side button."""

import os

from uikit import *  # noqa: F401,F403

UI_PICKUP, UI_NPCEVENT, UI_SUPERISE, UI_ADSBOX = 28, 29, 45, 46
RED = "#e64a3aff"


def panel_behaviour(type_name, ui_type, tree, widgets, extra=None):
    paths = {}

    def index(n, prefix):
        for child in n.get("children", []):
            p = prefix + child["name"]
            paths.setdefault(child["name"], p)
            index(child, p + "/")
    index(tree, "")
    b = {"type": type_name, "UIType": ui_type, "UILevelType": LAYER_MIDDLE, "needShieldCameraCtrl": True}
    for w in widgets:
        b[w] = ref(paths[w])
    if extra:
        b.update(extra)
    tree["behaviours"] = [{"type": "Image", "color": "#00000099", "raycastTarget": True}, b]
    return paths


def free_marker():
    return image("objFree", rect(TOP_RIGHT, (-14, -14), (44, 44)), RED, active=False)


def envelope(i):
    x = (i - 1) * 300
    item = node("item%d" % i, rect(CENTRE, (x, 40), (260, 340)), None, [
        node("tlgBg", stretch(), [{"type": "Image", "color": "#ffe08aff"}, {"type": "Toggle", "isOn": False}]),
        image("transEmail", rect(CENTRE, (0, 0), (220, 160)), "#f2f2f2ff", children=[
            image("flap", rect(TOP_LEFT, (110, -20), (200, 40)), "#d9d9d9ff")]),
        node("transReward", rect(CENTRE, (0, 0), (220, 280)), None, [
            image("imgIcon", rect(CENTRE, (0, 40), (120, 120)), WHITE),
            text("txtNum", rect(CENTRE, (0, -90), (220, 60)), 40, 4, color=GOLD),
        ], scale=0),
        button("button", stretch(), "#00000001"),
    ])
    at = "transBg/Items/item%d/" % i  # references run from the panel's root
    item["behaviours"] = [{"type": "UIAdsBoxItem", "spReward": ["AdsRewardMoney", "AdsRewardDiamond", "AdsRewardHeart"],
                           "tlgBg": ref(at + "tlgBg"), "button": ref(at + "button"),
                           "imgIcon": ref(at + "transReward/imgIcon"), "txtNum": ref(at + "transReward/txtNum"),
                           "transEmail": ref(at + "transEmail"), "transReward": ref(at + "transReward")}]
    return item


def ui_ads_box():
    body = image("transBg", rect(CENTRE, (0, 0), (1000, 1000)), PANEL, scale=0, children=[
        text("Title", rect(TOP_LEFT, (500, -80), (900, 90)), 52, 4, key="400170"),
        text("Hint", rect(TOP_LEFT, (500, -170), (900, 60)), 32, 4, key="400171", color="#c8d2ebff"),
        node("Items", stretch(), None, [envelope(i) for i in range(3)]),
        node("buttons", rect(BOTTOM, (0, 140), (900, 140)), None, [
            button("btnAds", rect(LEFT, (220, 0), (380, 120)), GREEN, key="400172", scale=0,
                   children=[free_marker()]),
            button("btnConfig", rect(RIGHT, (-220, 0), (380, 120)), BLUE, key="90514", scale=0),
        ], active=False),
    ])
    tree = node("UIAdsBox", stretch(), None, [body])
    panel_behaviour("UIAdsBox", UI_ADSBOX, tree, ["transBg", "buttons", "btnConfig", "btnAds"],
                    {"items": [ref("transBg/Items/item%d" % i) for i in range(3)]})
    write("uiprefab", "UIAdsBox", tree)
    sprite("uiprefab", "AdsRewardMoney", [96, 96], GOLD)
    sprite("uiprefab", "AdsRewardDiamond", [96, 96], BLUE)
    sprite("uiprefab", "AdsRewardHeart", [96, 96], RED)


def ui_superise():
    def call(name):
        return [{"target": ref("."), "type": "UISuperise", "call": name}]
    page1 = image("transBg01", rect(CENTRE, (0, 0), (900, 760)), PANEL, scale=0, children=[
        text("Title", rect(TOP_LEFT, (450, -90), (800, 90)), 52, 4, key="400173"),
        text("Des", rect(CENTRE, (0, 40), (800, 300)), 36, 4, key="400174"),
        button("btnNo", rect(BOTTOM, (-200, 110), (320, 120)), RED, key="400175", on_click=call("OnNoClick")),
        button("btnYes", rect(BOTTOM, (200, 110), (320, 120)), GREEN, key="400176", on_click=call("OnYesClick")),
    ])
    page2 = image("transBg02", rect(CENTRE, (0, 0), (900, 760)), PANEL, scale=0, children=[
        text("Title", rect(TOP_LEFT, (450, -90), (800, 90)), 52, 4, key="400173"),
        text("Des", rect(CENTRE, (0, 40), (800, 300)), 36, 4, key="400177"),
        button("btnOk", rect(BOTTOM, (0, 110), (360, 120)), GREEN, key="400178", on_click=call("OnOkClick")),
    ])
    tree = node("UISuperise", stretch(), None, [page1, page2])
    panel_behaviour("UISuperise", UI_SUPERISE, tree, ["transBg01", "transBg02"])
    write("uiprefab", "UISuperise", tree)


def ui_npc_event():
    body = image("transBg", rect(CENTRE, (0, 0), (900, 900)), PANEL, scale=0, children=[
        image("imgBg", stretch(), PANEL, sprite="EventBgNormal"),
        text("txtTitle", rect(TOP_LEFT, (450, -80), (800, 90)), 52, 4),
        image("imgIcon", rect(CENTRE, (0, 170), (200, 200)), WHITE),
        text("txtDes", rect(CENTRE, (0, -20), (800, 160)), 34, 4),
        text("txtReward", rect(CENTRE, (0, -140), (600, 70)), 44, 4, color=GOLD),
        button("btnGet", rect(BOTTOM, (0, 110), (380, 120)), GREEN, key="400179"),
        node("objClock", rect(BOTTOM, (0, 110), (380, 120)), None, [
            text("txtClock", stretch(), 48, 4, value="01:30")], active=False),
        node("objFail", rect(BOTTOM, (0, 110), (860, 120)), None, [
            button("btnGiveUp", rect(LEFT, (210, 0), (360, 120)), RED, key="400180"),
            button("btnMore", rect(RIGHT, (-210, 0), (360, 120)), GREEN, key="410012", children=[free_marker()]),
        ], active=False),
        button("btnClose", rect(TOP_RIGHT, (-50, -50), (80, 80)), RED, label="X"),
    ])
    tree = node("UINpcEvent", stretch(), None, [body])
    panel_behaviour("UINpcEvent", UI_NPCEVENT, tree,
                    ["transBg", "imgBg", "imgIcon", "txtTitle", "txtDes", "txtReward", "btnGet", "btnClose", "objFail",
                     "btnGiveUp", "btnMore", "objClock"],
                    {"spBgs": ["EventBgNormal", "EventBgFailed"]})
    write("uiprefab", "UINpcEvent", tree)
    sprite("uiprefab", "EventBgNormal", [900, 900], PANEL)
    sprite("uiprefab", "EventBgFailed", [900, 900], "#5a3a3aff")


def ui_pick_up():
    ads = node("btnAds", rect(BOTTOM, (200, 110), (360, 120)),
               [{"type": "Image", "color": GREEN}, {"type": "Button"}],
               [free_marker(), text("Label", stretch(), 34, 4)])
    body = image("transBg", rect(CENTRE, (0, 0), (900, 760)), PANEL, scale=0, children=[
        text("Title", rect(TOP_LEFT, (450, -80), (800, 90)), 52, 4, key="400016"),
        image("imgIcon", rect(CENTRE, (0, 110), (220, 220)), WHITE),
        text("txtGet", rect(CENTRE, (0, -60), (600, 80)), 48, 4, color=GOLD),
        button("btnGet", rect(BOTTOM, (-200, 110), (320, 120)), BLUE, key="90514", scale=0),
        ads,
    ])
    tree = node("UIPickUp", stretch(), None, [body])
    panel_behaviour("UIPickUp", UI_PICKUP, tree, ["transBg", "imgIcon", "txtGet", "btnGet", "btnAds"])
    write("uiprefab", "UIPickUp", tree)


ITEMS = ["beibao", "biji", "erji", "maozi", "qianbao", "shenfenzheng", "shoubiao", "shouji", "shuibei", "yanjing",
         "yaoshi", "yusan"]


def event_icons():
    os.makedirs(os.path.join(ROOT, "eventicon"), exist_ok=True)
    for name in ITEMS:
        sprite("eventicon", "findicon_" + name, [128, 128], GOLD)


def build():
    ui_ads_box()
    ui_superise()
    ui_npc_event()
    ui_pick_up()
    event_icons()
