"""The build panel, the buildings and statistics panel with its two row templates, the
subject-unlocked dialog, and the building pictures they show (bundles "buildingicon", "icon")."""

import os

from uikit import *  # noqa: F401,F403

UI_BUILD, UI_BUILD_STATISTICS, UI_SUBJECT_UNLOCK = 2, 4, 5
GREY = "#7a8194ff"
RED = "#e64a3aff"
BUILDING_TABLE = os.path.join(ROOT, "..", "..", "Assets", "GameMain", "DataTables", "Building.txt")
ICON_COLORS = ("#3a8ee6ff", "#35ba16ff", "#f09235ff", "#a45ee6ff", "#e6c23aff", "#3ac4b8ff")


def mask():
    return image("Mask", stretch(), "#000000b3", raycast=True)


def close_button(y=-20):
    return button("btnClose", rect(TOP_RIGHT, (-20, y), (90, 90)), RED, label="X", size=44)


def building_names():
    names = []
    with open(BUILDING_TABLE, encoding="utf-8") as table:
        for line in table:
            if line.startswith("#"):
                continue
            cols = line.rstrip("\n").split("\t")
            if len(cols) > 2 and cols[2]:
                names.append(cols[2])
    return names


def building_pictures():
    """A named placeholder per building, in the build panel's and the lists' bundles."""
    for i, name in enumerate(building_names()):
        color = ICON_COLORS[i % len(ICON_COLORS)]
        for bundle, size in (("buildingicon", [420, 300]), ("icon", [120, 120])):
            os.makedirs(os.path.join(ROOT, bundle), exist_ok=True)
            sprite(bundle, name, size, color)


def ui_build():
    lock = image("objLock", rect(BOTTOM, (0, 110), (420, 130)), GREY, active=False, children=[
        text("txtLock", stretch(), 36, 4),
    ])
    # btnBuild is a direct child of Bg: the task bar's guide hand finds it there.
    body = image("Bg", rect(CENTRE, (0, 0), (860, 1000)), PANEL, scale=0, children=[
        image("buildImg", rect(CENTRE, (0, 200), (420, 300)), WHITE),
        text("buildName", rect(([0.5, 1], [0.5, 1]), (0, -60), (760, 80)), 48, 4),
        text("buildDes", rect(CENTRE, (0, -60), (760, 150)), 32, 4),
        image("CostIcon", rect(CENTRE, (-120, -180), (60, 60)), GOLD),
        text("buildCost", rect(CENTRE, (40, -180), (300, 70)), 44, 3, color=GOLD),
        button("btnBuild", rect(BOTTOM, (0, 110), (380, 130)), WHITE, key="92022", size=42),
        lock,
        close_button(),
    ])
    body["children"][5]["behaviours"][0]["sprite"] = "build_btn_normal"
    tree = node("UIBuild", stretch(), None, [mask(), body])
    tree["behaviours"] = [{
        "type": "UIBuild", "UIType": UI_BUILD, "UILevelType": LAYER_MIDDLE, "needShieldCameraCtrl": True,
        "Bg": ref("Bg"), "btnClose": ref("Bg/btnClose"), "btnBuild": ref("Bg/btnBuild"),
        "buildImg": ref("Bg/buildImg"), "buildName": ref("Bg/buildName"), "buildDes": ref("Bg/buildDes"),
        "buildCost": ref("Bg/buildCost"), "spGray": "build_btn_gray", "objLock": ref("Bg/objLock"),
    }]
    write("uiprefab", "UIBuild", tree)
    sprite("uiprefab", "build_btn_normal", [380, 130], GREEN)
    sprite("uiprefab", "build_btn_gray", [380, 130], GREY)


def scroll_list(name, content_path, rows, pos, size):
    """A vertical list whose content holds the given children (row template first)."""
    return node(name, rect(CENTRE, pos, size), [
        {"type": "ScrollRect", "content": ref(content_path), "viewport": ref(content_path.rsplit("/", 1)[0]),
         "horizontal": False, "vertical": True, "movementType": 2}], [
        node("Viewport", stretch(), [{"type": "Image", "color": "#00000040"}, {"type": "Mask"}], [
            node("Content", rect(([0, 1], [1, 1]), (0, 0), (0, 0), [0.5, 1]), [
                {"type": "VerticalLayoutGroup", "spacing": 16, "childAlignment": 1, "paddingTop": 10}], rows),
        ]),
    ])


def building_row(base):
    buy = [{"target": ref(base), "type": "BuildingItem", "call": "Buy"}]
    row = image("buildObjTemplate", rect(([0.5, 1], [0.5, 1]), (0, 0), (900, 170)), DARK, active=False, children=[
        image("imgIcon", rect(LEFT, (90, 0), (120, 120)), WHITE),
        text("txtTitle", rect(LEFT, (370, 35), (340, 60)), 38, 3),
        text("txtDes", rect(LEFT, (370, -30), (340, 80)), 26, 3),
        text("txtCost", rect(RIGHT, (-150, 45), (220, 50)), 32, 4, color=GOLD),
        button("btnBuy", rect(RIGHT, (-150, -25), (220, 80)), WHITE, key="92022", size=34, on_click=buy),
    ])
    row["children"][4]["behaviours"][0]["sprite"] = "build_btn_normal"
    row["behaviours"].append({
        "type": "BuildingItem", "imgIcon": ref(base + "/imgIcon"), "txtTitle": ref(base + "/txtTitle"),
        "txtDes": ref(base + "/txtDes"), "txtCost": ref(base + "/txtCost"), "btnBuy": ref(base + "/btnBuy"),
        "spGray": "build_btn_gray",
    })
    return row


def statistics_row(base):
    row = image("statisticsObjTemplate", rect(([0.5, 1], [0.5, 1]), (0, 0), (900, 130)), DARK, active=False,
                children=[
                    image("icon", rect(LEFT, (80, 0), (100, 100)), WHITE),
                    text("txtName", rect(LEFT, (330, 0), (320, 70)), 36, 3),
                    text("txtGain", rect(RIGHT, (-260, 0), (300, 70)), 36, 5, color=GOLD),
                    image("imgFace", rect(RIGHT, (-70, 0), (90, 90)), WHITE, sprite="face_normal"),
                ])
    row["behaviours"].append({
        "type": "StatisticItem", "txtName": ref(base + "/txtName"), "icon": ref(base + "/icon"),
        "txtGain": ref(base + "/txtGain"), "imgFace": ref(base + "/imgFace"),
        "spFace": ["face_top", "face_normal", "face_weak"],
    })
    return row


def tab(name, key, x, y, on):
    return node(name, rect(CENTRE, (x, y), (300, 100)), [
        {"type": "Image", "color": WHITE},
        {"type": "Toggle", "isOn": on, "group": ref("Bg/Tabs"), "graphic": ref("Bg/Tabs/" + name + "/Check")}], [
        image("Check", stretch(), "#ffffff40"),
        text("Label", stretch(), 40, 4, key=key, color="#153974ff"),
    ])


def ui_build_statistics():
    build_content = "Bg/objBuildingPanel/List/Viewport/Content"
    stats_content = "Bg/objStatisticsPanel/List/Viewport/Content"
    buildings = node("objBuildingPanel", stretch(), None, [
        scroll_list("List", build_content, [building_row(build_content + "/buildObjTemplate")], (0, -130),
                    (940, 1100)),
    ])
    # Two trailing children stay at the list's end, after the statistics rows.
    statistics = node("objStatisticsPanel", stretch(), None, [
        image("GainBar", rect(CENTRE, (0, 400), (900, 110)), DARK, children=[
            text("txtPay", rect(LEFT, (230, 0), (400, 80)), 34, 3, key="410002"),
            text("txtGain", rect(RIGHT, (-200, 0), (360, 80)), 44, 5, color=GOLD),
        ]),
        scroll_list("List", stats_content, [
            statistics_row(stats_content + "/statisticsObjTemplate"),
            node("Spacer", rect(([0.5, 1], [0.5, 1]), (0, 0), (900, 40))),
            text("Note", rect(([0.5, 1], [0.5, 1]), (0, 0), (900, 60)), 26, 4, key="95004"),
        ], (0, -150), (940, 1000)),
    ], active=False)
    body = image("Bg", rect(CENTRE, (0, 0), (1000, 1500)), PANEL, scale=0, children=[
        node("Tabs", rect(CENTRE, (0, 200), (700, 120)), [{"type": "ToggleGroup"}], [
            tab("build", "410001", -154.9, 378, True),
            tab("statistics", "410002", 155.7, 365, False),
        ]),
        buildings,
        statistics,
        close_button(-30),
    ])
    tree = node("UIBuildStatistics", stretch(), None, [
        mask(),
        node("CG", stretch(), [{"type": "CanvasGroup", "alpha": 0}], [body]),
    ])
    # Bg sits under CG, so its paths start there.
    tree = retarget(tree, "Bg/", "CG/Bg/")
    tree["behaviours"] = [{
        "type": "UIBuildStatistics", "UIType": UI_BUILD_STATISTICS, "UILevelType": LAYER_MIDDLE,
        "needShieldCameraCtrl": True, "CG": ref("CG"), "Bg": ref("CG/Bg"), "btnClose": ref("CG/Bg/btnClose"),
        "build": ref("CG/Bg/Tabs/build"), "statistics": ref("CG/Bg/Tabs/statistics"),
        "objBuildingPanel": ref("CG/Bg/objBuildingPanel"), "objStatisticsPanel": ref("CG/Bg/objStatisticsPanel"),
        "buildObjTemplate": ref("CG/" + build_content + "/buildObjTemplate"),
        "statisticsObjTemplate": ref("CG/" + stats_content + "/statisticsObjTemplate"),
        "txtPay": ref("CG/Bg/objStatisticsPanel/GainBar/txtPay"),
        "txtGain": ref("CG/Bg/objStatisticsPanel/GainBar/txtGain"),
    }]
    write("uiprefab", "UIBuildStatistics", tree)
    for name, color in (("face_top", "#35ba16ff"), ("face_normal", "#e6c23aff"), ("face_weak", "#e64a3aff")):
        sprite("uiprefab", name, [90, 90], color)


def retarget(value, old, new):
    """The tree with every reference path starting with old made to start with new."""
    if isinstance(value, dict):
        if set(value) == {"ref"} and isinstance(value["ref"], str) and value["ref"].startswith(old):
            return {"ref": new + value["ref"][len(old):]}
        return {k: retarget(v, old, new) for k, v in value.items()}
    if isinstance(value, list):
        return [retarget(v, old, new) for v in value]
    return value


def ui_subject_unlock():
    confirm = [{"target": ref("."), "type": "UISubjectUnlock", "call": "Close"}]
    body = image("Bg", rect(CENTRE, (0, 0), (860, 1040)), PANEL, scale=0, children=[
        text("bannerTxt", rect(([0.5, 1], [0.5, 1]), (0, -60), (760, 80)), 48, 4, "新科目", color=GOLD),
        image("subjectImg", rect(CENTRE, (-200, 180), (260, 260)), WHITE, sprite="subject_1"),
        image("subjectPreImg", rect(CENTRE, (160, 180), (360, 260)), WHITE, sprite="subject_pre_1"),
        text("subjectTxt", rect(CENTRE, (0, -40), (760, 80)), 44, 4),
        text("subjectDesTxt", rect(CENTRE, (0, -150), (760, 120)), 32, 4),
        button("btnConfirm", rect(BOTTOM, (0, 100), (360, 120)), GREEN, key="410015", size=40, on_click=confirm),
    ])
    tree = node("UISubjectUnlock", stretch(), None, [mask(), body])
    tree["behaviours"] = [{
        "type": "UISubjectUnlock", "UIType": UI_SUBJECT_UNLOCK, "UILevelType": LAYER_MIDDLE,
        "needShieldCameraCtrl": True, "Bg": ref("Bg"), "btnConfirm": ref("Bg/btnConfirm"),
        "subjectImg": ref("Bg/subjectImg"), "subjectPreImg": ref("Bg/subjectPreImg"),
        "bannerTxt": ref("Bg/bannerTxt"), "subjectTxt": ref("Bg/subjectTxt"), "subjectDesTxt": ref("Bg/subjectDesTxt"),
        "spSubject": ["subject_%d" % i for i in range(1, 5)],
        "spSubjectPre": ["subject_pre_%d" % i for i in range(1, 5)],
    }]
    write("uiprefab", "UISubjectUnlock", tree)
    for i, color in enumerate(ICON_COLORS[:4], 1):
        sprite("uiprefab", "subject_%d" % i, [260, 260], color)
        sprite("uiprefab", "subject_pre_%d" % i, [360, 260], color)


def build():
    building_pictures()
    ui_build()
    ui_build_statistics()
    ui_subject_unlock()
