"""The facility panel: equipment cells with levels and prices, the level-up button, the next
level's preview, and the staff tab with its post rows and card (bundle "uiprefab")."""

import os

from uikit import *  # noqa: F401,F403
from staff_panels import staff_slot

UI_EQUIPMENT_LEVEL_UP = 0
PROPERTY_IDS = 16  # property ids 0..15; the texts are indexed by id
GREY = "#8a8a8aff"
RED = "#e64a3aff"
# References start at the panel's root.
# The main screen's task bar is lifted 750 px over the open panel, onto the band 160..280 px
# below the panel's top: the tabs and everything else a finger needs sit below it.
TAB_Y = -320
BODY_Y = -370
BODY_HEIGHT = 880
CELL = "transBg/objEquipmentPanel/List/rectConnect/m_EquipmentItem/"


def property_rows(prefix, x):
    """One row per property id; the value text sits two levels below the row."""
    rows = []
    for pid in range(PROPERTY_IDS):
        rows.append(node("Row%d" % pid, rect(TOP_LEFT, (x, -40 - 44 * (pid % 8)), (300, 40)), None, [
            node("Holder", stretch(), None, [text("Value", stretch(), 26, 3)]),
        ], active=False))
    return node(prefix, rect(TOP_LEFT, (0, 0), (340, 400)), None, rows)


def cell():
    return node("m_EquipmentItem", rect(TOP_LEFT, (0, 0), (160, 160)), [
        {"type": "Image", "color": PANEL, "raycastTarget": True},
        {"type": "Toggle", "isOn": False},
        {"type": "EquipmentItem", "imgBg": ref(CELL + "imgBg"), "imgIcon": ref(CELL + "imgIcon"),
         "txtLevel": ref(CELL + "txtLevel"), "objComplete": ref(CELL + "objComplete"), "objAdd": ref(CELL + "objAdd"),
         "imgTips": ref(CELL + "imgTips"),
         "spUnlockBg": ["cell_money", "cell_diamond"], "spAuto": "cell_auto", "spAuto_Not": "cell_auto_not"},
    ], [
        image("imgBg", stretch(), WHITE, sprite="cell_money", children=[
            image("Marker", rect(TOP_RIGHT, (-10, -10), (40, 40)), WHITE, sprite="cell_auto_not"),
        ]),
        image("imgIcon", rect(CENTRE, (0, 10), (110, 110)), WHITE),
        text("txtLevel", rect(BOTTOM, (0, 20), (140, 36)), 28, 4),
        image("objComplete", rect(BOTTOM, (0, 20), (140, 36)), GOLD, active=False),
        image("objAdd", rect(CENTRE, (0, 0), (60, 60)), GREEN, active=False),
        image("imgTips", stretch(), "#ffe08a00"),
    ], active=False)


def equipment_panel():
    return node("objEquipmentPanel", rect(TOP_LEFT, (0, BODY_Y), (1080, BODY_HEIGHT), pivot=[0, 1]), None, [
        node("List", rect(TOP_LEFT, (20, 0), (1040, 420), pivot=[0, 1]), None, [
            node("rectConnect", rect(TOP_LEFT, (0, 0), (1040, 420), pivot=[0, 1]), [
                {"type": "ToggleGroup", "allowSwitchOff": False},
                {"type": "GridLayoutGroup", "cellSize": [160, 160], "spacing": [10, 10]},
            ], [cell()]),
        ]),
        node("Detail", rect(TOP_LEFT, (20, -440), (1040, 440), pivot=[0, 1]), None, [
            image("imgIcon", rect(TOP_LEFT, (80, -80), (140, 140)), WHITE),
            image("imgIconProgress", rect(TOP_LEFT, (80, -170), (140, 16)), GREEN, extra={"fillAmount": 0}),
            node("txtEquipmentName", rect(TOP_LEFT, (420, -40), (440, 50)), [
                {"type": "Text", "fontSize": 34, "alignment": 3, "color": WHITE, "raycastTarget": False}], [
                image("Diamond", rect(RIGHT, (30, 0), (40, 40)), BLUE, active=False)]),
            text("txtEquipmentDes", rect(TOP_LEFT, (420, -100), (440, 60)), 24, 3),
            node("txtEquipmentProperty", rect(TOP_LEFT, (200, -140), (340, 300), pivot=[0, 1]), None,
                 [property_rows("Rows", 0)]),
            node("btnLevelUp", rect(BOTTOM, (300, 60), (300, 110)), [
                {"type": "Image", "color": WHITE, "sprite": "levelup_money"}, {"type": "Button"}], [
                text("txtLevelUp", rect(CENTRE, (0, 18), (280, 44)), 32, 4, key="90019"),
                text("txtCost", rect(CENTRE, (0, -22), (280, 40)), 28, 4),
            ]),
            text("objLevelComplete", rect(BOTTOM, (300, 60), (300, 110)), 34, 4, key="5101004", color=GOLD),
        ]),
    ])


def staff_panel():
    # The row is the staff slot the staff panels use, filled by the tab for each post.
    row = staff_slot("objStaffItem", "transBg/objStaffPanel/Rows/objStaffItem", True, active=False)
    row["rectTransform"] = rect(TOP_LEFT, (0, 0), (180, 220))
    stars = [node("Star%d" % i, rect(TOP_LEFT, (30 + 50 * i, -30), (44, 44)), [
        {"type": "Image", "color": GREY}, {"type": "Toggle", "isOn": False, "interactable": False}]) for i in range(5)]
    card = node("Card", rect(TOP_LEFT, (20, -300), (1040, 520), pivot=[0, 1]), None, [
        image("imgPicBg", stretch(), WHITE, sprite="staff_card"),
        image("objStaffShadow", rect(CENTRE, (-300, -120), (220, 40)), "#00000066", active=False),
        image("staffIcon", rect(CENTRE, (-300, 20), (240, 300)), WHITE),
        image("objStarEft", rect(CENTRE, (-300, 20), (280, 340)), "#ffe08a66", active=False),
        node("objHas", rect(CENTRE, (160, 0), (620, 480)), None, [
            text("txtSatffName", rect(TOP_LEFT, (310, -40), (600, 50)), 34, 3),
            node("Stars", rect(TOP_LEFT, (0, -70), (300, 60), pivot=[0, 1]), None, stars),
            node("Buffs", rect(TOP_LEFT, (0, -150), (600, 300), pivot=[0, 1]), [
                {"type": "VerticalLayoutGroup", "spacing": 8}], [
                node("objStaffBuff", rect(TOP_LEFT, (0, 0), (600, 40)), None,
                     [text("Text", stretch(), 26, 3)], active=False)]),
        ], active=False),
        text("objNo", rect(CENTRE, (160, 0), (620, 80)), 34, 4, key="5101005"),
        image("objItemTips", rect(TOP_RIGHT, (-30, -30), (50, 50)), RED, active=False),
        button("btnChangeStaff", rect(BOTTOM, (200, 50), (320, 100)), GREEN, key="5101003",
               on_click=[{"target": ref("."), "type": "UIEquipmentLevelUp", "call": "ChangeStaff"}]),
    ])
    return node("objStaffPanel", rect(TOP_LEFT, (0, BODY_Y), (1080, BODY_HEIGHT), pivot=[0, 1]), None, [
        node("Rows", rect(TOP_LEFT, (20, 0), (1040, 240), pivot=[0, 1]), [
            {"type": "ToggleGroup", "allowSwitchOff": False},
            {"type": "HorizontalLayoutGroup", "spacing": 10}], [row]),
        card,
    ], active=False)


def tab(name, x, key, on):
    return node(name, rect(TOP_LEFT, (x, TAB_Y), (300, 80)), [
        {"type": "Image", "color": PANEL, "raycastTarget": True},
        {"type": "Toggle", "isOn": on, "group": ref("transBg/Tabs")}], [text("Label", stretch(), 32, 4, key=key)])


def ui_equipment_level_up():
    body = node("transBg", rect(BOTTOM, (0, -780), (1080, 1250), pivot=[0.5, 0]), [{"type": "Image", "color": DARK}], [
        node("txtBuildingName", rect(TOP_LEFT, (60, -50), (600, 60), pivot=[0, 0.5]), [
            {"type": "Text", "fontSize": 40, "alignment": 3, "color": WHITE, "raycastTarget": False}], [
            image("Badge", rect(RIGHT, (40, 0), (60, 60)), GOLD, active=False)]),
        image("imgProgress", rect(TOP_LEFT, (60, -110), (500, 24), pivot=[0, 0.5]), GREEN, extra={"fillAmount": 0}),
        text("txtProgress", rect(TOP_LEFT, (600, -110), (140, 40), pivot=[0, 0.5]), 28, 3),
        node("txtBuildingProperty", rect(TOP_RIGHT, (-360, -30), (340, 200), pivot=[0, 1]), None,
             [property_rows("Rows", 0)]),
        image("objHasStaff", rect(TOP_LEFT, (380, TAB_Y), (40, 40)), GOLD, active=False),
        node("Tabs", rect(TOP_LEFT, (0, 0), (1080, 300), pivot=[0, 1]), [{"type": "ToggleGroup", "allowSwitchOff": False}], [
            tab("tlgEquipment", 40, "5101001", True),
            node("tlgStaff", rect(TOP_LEFT, (360, TAB_Y), (300, 80)), [
                {"type": "Image", "color": PANEL, "raycastTarget": True},
                {"type": "Toggle", "isOn": False, "group": ref("transBg/Tabs")}], [
                text("Label", stretch(), 32, 4, key="5101002", color="#cacacaff"),
                image("objStaffTips", rect(TOP_RIGHT, (-10, -10), (30, 30)), RED, active=False)]),
        ]),
        equipment_panel(),
        staff_panel(),
        button("btnClose", rect(TOP_RIGHT, (-20, -20), (90, 90)), RED, label="X", size=44),
    ])
    tree = node("UIEquipmentLevelUp", stretch(), None, [body])
    eq = "transBg/objEquipmentPanel/"
    detail = eq + "Detail/"
    card = "transBg/objStaffPanel/Card/"
    tree["behaviours"] = [{
        "type": "UIEquipmentLevelUp", "UIType": UI_EQUIPMENT_LEVEL_UP, "UILevelType": LAYER_MAIN,
        "needShieldCameraCtrl": True,
        "transBg": ref("transBg"), "btnClose": ref("transBg/btnClose"),
        "txtBuildingName": ref("transBg/txtBuildingName"), "imgProgress": ref("transBg/imgProgress"),
        "txtProgress": ref("transBg/txtProgress"),
        "txtBuildingProperty": [ref("transBg/txtBuildingProperty/Rows/Row%d/Holder/Value" % i) for i in range(PROPERTY_IDS)],
        "tlgEquipment": ref("transBg/Tabs/tlgEquipment"), "tlgStaff": ref("transBg/Tabs/tlgStaff"),
        "objEquipmentPanel": ref("transBg/objEquipmentPanel"), "objStaffPanel": ref("transBg/objStaffPanel"),
        "imgIcon": ref(detail + "imgIcon"), "txtEquipmentName": ref(detail + "txtEquipmentName"),
        "txtEquipmentDes": ref(detail + "txtEquipmentDes"), "btnLevelUp": ref(detail + "btnLevelUp"),
        "spLevelUpGray": ["levelup_money_grey", "levelup_diamond_grey"], "spLevelLock": "levelup_lock",
        "spLevelUp": ["levelup_money", "levelup_diamond"], "objLevelComplete": ref(detail + "objLevelComplete"),
        "objHasStaff": ref("transBg/objHasStaff"), "txtLevelUp": ref(detail + "btnLevelUp/txtLevelUp"),
        "txtCost": ref(detail + "btnLevelUp/txtCost"),
        "txtEquipmentProperty": [ref(detail + "txtEquipmentProperty/Rows/Row%d/Holder/Value" % i) for i in range(PROPERTY_IDS)],
        "m_EquipmentItem": ref(eq + "List/rectConnect/m_EquipmentItem"), "rectConnect": ref(eq + "List/rectConnect"),
        "objStaffItem": ref("transBg/objStaffPanel/Rows/objStaffItem"), "staffIcon": ref(card + "staffIcon"),
        "txtSatffName": ref(card + "objHas/txtSatffName"),
        "tlgStaffStar": [ref(card + "objHas/Stars/Star%d" % i) for i in range(5)],
        "objStaffBuff": ref(card + "objHas/Buffs/objStaffBuff"), "btnChangeStaff": ref(card + "btnChangeStaff"),
        "objHas": ref(card + "objHas"), "objNo": ref(card + "objNo"), "objStaffShadow": ref(card + "objStaffShadow"),
        "objItemTips": ref(card + "objItemTips"), "objStaffTips": ref("transBg/Tabs/tlgStaff/objStaffTips"),
        "imgPicBg": ref(card + "imgPicBg"), "sp5Star": "staff_card_5star", "spNo5Star": "staff_card",
        "objStarEft": ref(card + "objStarEft"),
        "IconInfos": [
            {"IconColor": "#ffffffff", "NameColor": "#ffffffff", "DesColor": "#d8e0f0ff", "IconProgress": "progress_money"},
            {"IconColor": "#cfe6ffff", "NameColor": "#8fd0ffff", "DesColor": "#cfe6ffff", "IconProgress": "progress_diamond"},
        ],
        "imgIconProgress": ref(detail + "imgIconProgress"),
    }]
    write("uiprefab", "UIEquipmentLevelUp", tree)
    for name, color in [("cell_money", PANEL), ("cell_diamond", "#2f4f7aff"), ("cell_auto", GOLD),
                        ("cell_auto_not", "#00000000"), ("levelup_money", GREEN), ("levelup_diamond", BLUE),
                        ("levelup_money_grey", GREY), ("levelup_diamond_grey", GREY), ("levelup_lock", "#555555ff"),
                        ("staff_card", PANEL), ("staff_card_5star", GOLD), ("progress_money", GREEN),
                        ("progress_diamond", BLUE)]:
        sprite("uiprefab", name, [160, 160], color)


def equipment_icons():
    """A named placeholder icon per equipment kind of the three maps (bundle "icon")."""
    table = os.path.join(ROOT, "..", "..", "Assets", "GameMain", "DataTables", "Equipment.txt")
    os.makedirs(os.path.join(ROOT, "icon"), exist_ok=True)
    with open(table, encoding="utf-8") as rows:
        for line in rows:
            cells = line.rstrip("\n").split("\t")
            if line.startswith("#") or len(cells) < 3 or not cells[2]:
                continue
            sprite("icon", cells[2], [110, 110], "#c8d2e6ff")


def build():
    ui_equipment_level_up()
    equipment_icons()
