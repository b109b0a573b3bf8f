"""The map list with its cards (bundle "mapguide" holds their pictures) and the cloud that covers a
change of map."""

import json
import os

from uikit import *  # noqa: F401,F403

UI_MAPGUIDE, UI_CLOUD = 31, 34
GREY = "#7a8194ff"
LOCK_TEXT = "#9aa0aeff"
RED = "#e64a3aff"

# Picture names of the MapUnlock table.
MAP_ICONS = ("map1", "map2", "map3", "map4")
BUILDING_ICONS = ("M1kemu1", "M1kemu2", "M1kemu3", "M1kemu4", "M2kemu1", "M2kemu2", "M2yiwushi", "M2shangdian",
                  "M3yalujichangdi", "M3wajuejichangdi", "M3zhatuchechangdi", "M3zhuangzaijichangdi", "comingsoon")


CARD = "CG/Bg/mapParent/MapGuideChildOne/"


def card():
    stars = [image("Star%d" % i, rect(TOP_LEFT, (330 + i * 60, -255), (50, 50)), GOLD, active=False) for i in range(5)]
    body = image("bg", stretch(), PANEL, children=[
        image("icon", rect(LEFT, (150, 0), (260, 260)), BLUE),
        text("titleText", rect(TOP_LEFT, (560, -60), (460, 70)), 44, 3),
        text("contentText", rect(TOP_LEFT, (560, -130), (460, 90)), 28, 0),
        node("iconLayout", rect(TOP_LEFT, (330, -190), (400, 70)), [
            {"type": "HorizontalLayoutGroup", "spacing": 10, "childAlignment": 3}], [
            image("Icon", rect(LEFT, (35, 0), (70, 70)), WHITE)]),
        node("Stars", rect(CENTRE, (0, 0), (0, 0)), None, stars),
        image("lockTip", rect(RIGHT, (-120, -80), (200, 90)), DARK, children=[
            text("lockTipText", rect(CENTRE, (20, 0), (120, 80)), 40, 4, "0", color=GOLD)]),
        image("currentLocation", rect(RIGHT, (-120, -80), (200, 90)), GREEN, children=[
            text("Label", stretch(), 30, 4, "Here")]),
        node("btnGo", rect(RIGHT, (-120, -80), (200, 90)), None, [
            button("btnGoBtn", stretch(), BLUE, label="Go")]),
    ])
    item = node("MapGuideChildOne", rect(([0.5, 1], [0.5, 1]), (0, 0), (960, 300), [0.5, 1]), None, [body])
    item["behaviours"] = [{
        "type": "MapGuideChildOne", "bg": ref(CARD + "bg"), "icon": ref(CARD + "bg/icon"), "titleText": ref(CARD + "bg/titleText"),
        "contentText": ref(CARD + "bg/contentText"), "iconLayout": ref(CARD + "bg/iconLayout"),
        "starts": [ref(CARD + "bg/Stars/Star%d" % i) for i in range(5)], "lockTip": ref(CARD + "bg/lockTip"),
        "lockTipText": ref(CARD + "bg/lockTip/lockTipText"), "currentLocation": ref(CARD + "bg/currentLocation"),
        "btnGo": ref(CARD + "bg/btnGo"), "btnGoBtn": ref(CARD + "bg/btnGo/btnGoBtn"),
        "lockTitleColor": LOCK_TEXT, "lockContentColor": LOCK_TEXT, "lockBgColor": GREY,
        "unLockTitleColor": GOLD, "unLockContentColor": WHITE, "unLockBgColor": PANEL,
    }]
    return item


def ui_map_guide():
    body = image("Bg", rect(CENTRE, (0, 0), (1000, 1700)), DARK, scale=0, children=[
        text("titleStartText", rect(TOP_LEFT, (500, -70), (600, 90)), 52, 4, "0/20", color=GOLD),
        node("mapParent", rect(CENTRE, (0, 432.5), (960, 1280), [0.5, 1]), [
            {"type": "VerticalLayoutGroup", "spacing": 20, "childAlignment": 1}], [card()]),
        button("btnClose", rect(TOP_RIGHT, (-50, -50), (90, 90)), RED, label="X"),
    ])
    group = node("CG", stretch(), [{"type": "CanvasGroup", "alpha": 0}], [
        image("Mask", stretch(), "#000000b3", raycast=True), body])
    tree = node("UIMapGuide", stretch(), None, [group])
    tree["behaviours"] = [{
        "type": "UIMapGuide", "UIType": UI_MAPGUIDE, "UILevelType": LAYER_MIDDLE, "CG": ref("CG"),
        "Bg": ref("CG/Bg"), "titleStartText": ref("CG/Bg/titleStartText"), "mapParent": ref("CG/Bg/mapParent"),
        "btnClose": ref("CG/Bg/btnClose"),
    }]
    write("uiprefab", "UIMapGuide", tree)
    os.makedirs(os.path.join(ROOT, "mapguide"), exist_ok=True)
    for name in MAP_ICONS:
        sprite("mapguide", name, [260, 260], BLUE)
    for name in BUILDING_ICONS:
        sprite("mapguide", name, [70, 70], WHITE)


def ui_cloud():
    with open(os.path.join(ROOT, "uiprefab", "cloud.skeleton.json"), "w", encoding="utf-8", newline="\n") as out:
        json.dump({"animations": [{"name": "animation", "length": 1.5}, {"name": "animation2", "length": 1.5}]}, out)
        out.write("\n")
    cloud = node("spCloud", rect(CENTRE, (0, 0), (1080, 1920)), [{"type": "SkeletonAnimation", "skeleton": "cloud"}])
    # Takes every tap while the map changes under it.
    tree = node("UICloud", stretch(), None, [image("Mask", stretch(), "#00000001", raycast=True), cloud])
    tree["behaviours"] = [{"type": "UICloud", "UIType": UI_CLOUD, "UILevelType": LAYER_TIP, "spCloud": ref("spCloud")}]
    write("uiprefab", "UICloud", tree)


def build():
    ui_map_guide()
    ui_cloud()
