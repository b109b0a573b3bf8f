"""The staff market (current member, three candidate cards, renewal countdown), the staff slot and
staff row, and the school-info panel with its pass-rate rows and staff tab."""

import os

from uikit import *  # noqa: F401,F403

UI_STAFF_MARKET, UI_STUDENT_INFO = 20, 11
STAFF_TABLE = os.path.join(ROOT, "..", "..", "Assets", "GameMain", "DataTables", "Staff.txt")
ORANGE = "#ff8a3dff"
GREY = "#8a8a8aff"


def calls(panel, call):
    return [{"target": ref("."), "type": panel, "call": call}]


def portraits():
    """Every model name of the Staff table gets a portrait, and the empty post its own."""
    names = {"wuyuangong"}
    with open(STAFF_TABLE, encoding="utf-8") as table:
        for line in table:
            cols = line.rstrip("\n").split("\t")
            if len(cols) > 4 and cols[2].isdigit():
                names.update(n for n in cols[4].split("#") if n)
    return sorted(names)


def hidden(n):
    n["active"] = False
    return n


def staffed_buildings():
    """The buildings the Building table marks as needing staff (their staff-row icons)."""
    names = []
    with open(os.path.join(os.path.dirname(STAFF_TABLE), "Building.txt"), encoding="utf-8") as table:
        rows = [line.rstrip("\n").split("\t") for line in table]
    header = next(r for r in rows if "NeedStaff" in r)
    col, name_col = header.index("NeedStaff"), header.index("Name")
    for r in rows:
        if len(r) > col and r[col] == "1" and r[name_col]:
            names.append(r[name_col])
    return names


def card(name, path, sale, active=True, x=0, y=0):
    stars = [node("Star%d" % i, rect(LEFT, (30 + i * 40, 0), (36, 36)), [
        {"type": "Image", "color": GOLD}, {"type": "Toggle", "isOn": False}]) for i in range(5)]
    has = node("objHas", stretch(), None, [
        image("imgPicBg", rect(CENTRE, (0, 0), (300, 560)), PANEL, sprite="staffmarket/no5star"),
        image("objStarEft", rect(CENTRE, (0, 0), (300, 560)), "#ffd70040", active=False),
        image("imgIcon", rect(CENTRE, (0, 140), (200, 200)), WHITE),
        text("txtName", rect(CENTRE, (0, 10), (280, 50)), 30),
        node("Stars", rect(CENTRE, (0, -30), (240, 40)), None, stars),
        node("Buffs", rect(CENTRE, (0, -120), (280, 140)), [{"type": "VerticalLayoutGroup"}], [
            hidden(text("objbuff", rect(CENTRE, (0, 0), (280, 40)), 22))]),
    ] + [button("btnBuy", rect(BOTTOM, (0, 50), (240, 90)), GOLD, children=[
        text("txtCost", rect(CENTRE, (20, 0), (160, 60)), 30)], on_click=[
        {"target": ref(path), "type": "StaffMarketItem", "call": "OnBuyClick"}])] + ([] if sale else [
        button("btnFire", rect(BOTTOM, (0, 50), (240, 90)), ORANGE, label="Fire", on_click=[
            {"target": ref(path), "type": "StaffMarketItem", "call": "OnFireClick"}])]))
    if not sale:
        has["children"][-2]["active"] = False  # the member's card is not for sale
    null = image("objNull", rect(CENTRE, (0, 0), (300, 560)), DARK, active=False)
    c = image(name, rect(CENTRE, (x, y), (300, 560)), "#00000000", children=[has, null], active=active)
    p = path + "/objHas"
    fields = {
        "type": "StaffMarketItem", "isSale": sale, "objHas": ref(p), "objNull": ref(path + "/objNull"),
        "txtName": ref(p + "/txtName"), "imgIcon": ref(p + "/imgIcon"), "imgPicBg": ref(p + "/imgPicBg"),
        "sp5Star": "staffmarket/5star", "spNo5Star": "staffmarket/no5star", "objStarEft": ref(p + "/objStarEft"),
        "objbuff": ref(p + "/Buffs/objbuff"), "tlgStar": [ref(p + "/Stars/Star%d" % i) for i in range(5)],
    }
    fields.update({"btnBuy": ref(p + "/btnBuy"), "txtCost": ref(p + "/btnBuy/txtCost"),
                   "spDiamond": "staffmarket/btn_diamond", "spMoney": "staffmarket/btn_money",
                   "spNoMoney": "staffmarket/btn_nomoney"})
    c["behaviours"].append(fields)
    return c


def ui_staff_market():
    body = image("transBg", rect(BOTTOM, (0, -1245 + 640), (1080, 1280)), PANEL, children=[
        text("txtType", rect(TOP_LEFT, (300, -60), (500, 70)), 40),
        button("btnClose", rect(TOP_RIGHT, (-70, -60), (100, 100)), ORANGE, label="X"),
        node("Current", rect(CENTRE, (-360, 180), (300, 560)), None, [
            card("Cur", "transBg/Current/Cur", False),
            hidden(text("objNoStaff", rect(CENTRE, (0, 0), (300, 100)), 30, value="-")),
        ]),
        node("List", rect(CENTRE, (150, 180), (660, 560)), [{"type": "HorizontalLayoutGroup"}],
             [card("ObjStaff", "transBg/List/ObjStaff", True, active=False)]),
        button("btnRefresh", rect(BOTTOM, (-300, 120), (260, 110)), GREEN, label="Refresh", children=[
            image("AdRefresh", rect(TOP_RIGHT, (-10, -10), (50, 50)), BLUE),
            image("FreeRefresh", rect(TOP_LEFT, (10, -10), (80, 44)), GOLD, active=False)]),
        button("btnFree", rect(BOTTOM, (0, 120), (260, 110)), GOLD, label="Free",
               on_click=calls("UISatffMarket", "OnFreeClick")),
        # The countdown in a holder of its own: the tutorial hides the holder, not the panel.
        node("CountDown", rect(BOTTOM, (0, 220), (260, 60)), None, [text("txtCD", stretch(), 34, value="04:00:00")]),
        image("imgTips", rect(BOTTOM, (300, 220), (200, 60)), WHITE, sprite="staffmarket/mode_none"),
        button("btnHelp", rect(TOP_RIGHT, (-190, -60), (100, 100)), BLUE, label="?"),
        button("btnMiniGame", rect(BOTTOM, (300, 120), (200, 110)), BLUE),
        button("btnWanghong", rect(BOTTOM, (450, 120), (120, 110)), GOLD),
        image("objNoStaffTip", rect(CENTRE, (-360, -150), (300, 60)), "#00000000"),
        image("imgIcon", rect(TOP_LEFT, (100, -60), (80, 80)), WHITE),
    ])
    help_popup = image("objHelp", stretch(), "#000000b3", raycast=True, active=False, children=[
        image("transHelip", rect(CENTRE, (0, 0), (900, 1100)), PANEL, scale=0, children=[
            image("imgHelp", rect(CENTRE, (0, 60), (820, 900)), WHITE, sprite="staffmarket/help_en"),
            button("btnCloseHelp", rect(BOTTOM, (0, 80), (260, 100)), ORANGE, label="OK",
                   on_click=calls("UISatffMarket", "CloseHelp")),
        ])])
    tree = node("UIStaffMarket", stretch(), None, [image("Mask", stretch(), "#000000b3", raycast=True), body, help_popup])
    langs = ("cn", "tw", "en")
    tree["behaviours"] = [{
        "type": "UISatffMarket", "UIType": UI_STAFF_MARKET, "UILevelType": LAYER_MIDDLE,
        "transBg": ref("transBg"), "btnClose": ref("transBg/btnClose"), "Cur": ref("transBg/Current/Cur"),
        "objNoStaff": ref("transBg/Current/objNoStaff"), "txtType": ref("transBg/txtType"),
        "ObjStaff": ref("transBg/List/ObjStaff"), "btnRefresh": ref("transBg/btnRefresh"),
        "btnFree": ref("transBg/btnFree"), "btnHelp": ref("transBg/btnHelp"), "objHelp": ref("objHelp"),
        "transHelip": ref("objHelp/transHelip"), "btnMiniGame": ref("transBg/btnMiniGame"),
        "btnWanghong": ref("transBg/btnWanghong"), "txtCD": ref("transBg/CountDown/txtCD"),
        "objNoStaffTip": ref("transBg/objNoStaffTip"), "AdRefresh": ref("transBg/btnRefresh/AdRefresh"),
        "FreeRefresh": ref("transBg/btnRefresh/FreeRefresh"), "imgTips": ref("transBg/imgTips"),
        "imgHelp": ref("objHelp/transHelip/imgHelp"),
        "spTips": ["staffmarket/help_" + l for l in langs],
        "starCN": ["staffmarket/mode%d_cn" % m for m in (1, 2, 3)],
        "starTW": ["staffmarket/mode%d_tw" % m for m in (1, 2, 3)],
        "starEN": ["staffmarket/mode%d_en" % m for m in (1, 2, 3)],
    }]
    write("uiprefab", "UIStaffMarket", tree)


def staff_slot(name, path, level_up_ui, active=True):
    """A staff post; `path` is the slot's path from the panel root."""
    stars = [node("Star%d" % i, rect(LEFT, (20 + i * 30, 0), (26, 26)), [
        {"type": "Image", "color": GOLD}, {"type": "Toggle", "isOn": False}]) for i in range(5)]
    has = node("objHas", stretch(), None, [
        image("imgPicBg", stretch(), PANEL, sprite="staffmarket/no5star"),
        image("img5StarTitle", rect(BOTTOM, (0, 20), (170, 40)), DARK, sprite="staffmarket/title_no5star"),
        image("objStarEft", stretch(), "#ffd70040", active=False),
        text("txtName", rect(BOTTOM, (0, 20), (170, 40)), 24),
        node("Stars", rect(TOP_LEFT, (90, -20), (170, 30)), None, stars),
        image("objTips", rect(TOP_RIGHT, (-15, -15), (30, 30)), "#ff3d3dff", active=False),
    ])
    slot = node(name, rect(CENTRE, (0, 0), (180, 240)), None, [
        image("imgIcon", rect(CENTRE, (0, 20), (140, 140)), WHITE),
        node("tlgHas", stretch(), [{"type": "Image", "color": "#00000000", "raycastTarget": True},
                                   {"type": "Toggle", "isOn": False}]),
        node("tlgNo", stretch(), [{"type": "Image", "color": "#00000000", "raycastTarget": True},
                                  {"type": "Toggle", "isOn": False}]),
        has,
        image("objNo", stretch(), DARK, active=False),
        text("objAdd", rect(CENTRE, (0, -60), (60, 60)), 50, value="+"),
    ], active=active)
    p = path + "/objHas"
    slot["behaviours"] = [{
        "type": "StaffItem", "isLevelUpUI": level_up_ui, "imgIcon": ref(path + "/imgIcon"),
        "txtName": ref(p + "/txtName"), "tlgHas": ref(path + "/tlgHas"), "tlgNo": ref(path + "/tlgNo"),
        "objHas": ref(p), "objNo": ref(path + "/objNo"), "objAdd": ref(path + "/objAdd"),
        "tlgStar": [ref(p + "/Stars/Star%d" % i) for i in range(5)], "spDefault": "stafficon/wuyuangong",
        "objTips": ref(p + "/objTips"), "imgPicBg": ref(p + "/imgPicBg"), "sp5Star": "staffmarket/5star",
        "spNo5Star": "staffmarket/no5star", "img5StarTitle": ref(p + "/img5StarTitle"),
        "sp5StarTitle": "staffmarket/title_5star", "spNo5StarTitle": "staffmarket/title_no5star",
        "objStarEft": ref(p + "/objStarEft"),
    }]
    return slot


def staff_row(path):
    row = node("ObjStaffMgrItem", rect(TOP_LEFT, (450, -90), (900, 180)), [
        {"type": "VerticalLayoutGroup"}], [
        button("Header", rect(TOP_LEFT, (450, -90), (900, 180)), DARK, on_click=[
            {"target": ref(path), "type": "StaffMgrItem", "call": "OnClick"}], children=[
            image("imgIcon", rect(LEFT, (90, 0), (140, 140)), WHITE),
            text("txtTitle", rect(TOP_LEFT, (450, -45), (500, 60)), 32, align=3),
            text("txtDes", rect(TOP_LEFT, (450, -115), (500, 60)), 24, align=3),
            image("imgState", rect(RIGHT, (-60, 0), (60, 60)), WHITE, sprite="staffmarket/fold_down"),
        ]),
        node("objStaffPanel", rect(TOP_LEFT, (450, -300), (900, 260)), [
            {"type": "GridLayoutGroup", "cellSize": [180, 240], "spacing": [20, 20], "constraint": 1,
             "constraintCount": 4}], [staff_slot("item", path + "/objStaffPanel/item", False, active=False)],
             active=False),
    ], active=False)
    row["behaviours"].append({
        "type": "StaffMgrItem", "imgIcon": ref(path + "/Header/imgIcon"), "txtTitle": ref(path + "/Header/txtTitle"),
        "txtDes": ref(path + "/Header/txtDes"), "spUp": "staffmarket/fold_up", "spDown": "staffmarket/fold_down",
        "imgState": ref(path + "/Header/imgState"), "item": ref(path + "/objStaffPanel/item"),
        "objStaffPanel": ref(path + "/objStaffPanel"),
    })
    return row


SUBJECTS = ("Subject 1", "Subject 2", "Subject 3", "Subject 4", "Subject 1", "Motorbike", "Road roller", "Excavator",
            "Dump truck", "Loader")


def pass_rate_row(i):
    """Row children: 0 title, 1 go button, 2 the bar holder (0 bar, 1 text)."""
    row = image("Item%d" % i, rect(TOP_LEFT, (450, -70 - i * 150), (900, 140)), DARK, active=False, children=[
        text("txtName", rect(LEFT, (150, 30), (260, 50)), 30, value=SUBJECTS[i]),
        button("btnGo", rect(RIGHT, (-90, 0), (150, 90)), BLUE, label="Go"),
        node("Bar", rect(LEFT, (450, -25), (560, 40)), None, [
            image("imgProgress", stretch(), GREEN, extra={"fillMethod": 0, "fillAmount": 0}),
            text("txtProgress", stretch(), 26),
        ]),
    ])
    # "type" names the behaviour in a template, so the row's subject is stored as "subjectType".
    path = "CG/Bg/objStudentPanel/List/Content/Item%d" % i
    row["behaviours"].append({"type": "StudentItem", "subjectType": i, "imgProgress": ref(path + "/Bar/imgProgress"),
                              "btnGo": ref(path + "/btnGo"), "txtProgress": ref(path + "/Bar/txtProgress")})
    return row


def ui_student_info():
    tab = lambda name, x, y, label: node(name, rect(TOP_LEFT, (x, y), (300, 100)), [
        {"type": "Image", "color": PANEL, "raycastTarget": True}, {"type": "Toggle", "isOn": False, "group": ref("CG/Bg/Tabs")}],
        [text("Label", stretch(), 34, value=label)])
    staff_path = "CG/Bg/objStaffPanel/List/Content"
    body = image("Bg", rect(CENTRE, (0, 0), (1000, 1500)), PANEL, scale=0, children=[
        node("Tabs", rect(CENTRE, (0, 0), (0, 0)), [{"type": "ToggleGroup", "allowSwitchOff": False}], [
            tab("tlgStudent", 345, 378, "Students"), tab("tlgStaff", 655, 365, "Staff")]),
        button("btnClose", rect(TOP_RIGHT, (-60, -60), (100, 100)), ORANGE, label="X"),
        node("objStudentPanel", rect(CENTRE, (0, -80), (940, 1250)), None, [
            node("List", stretch(), None, [node("Content", rect(TOP_LEFT, (0, 0), (940, 1500), [0, 1]), None,
                                                [pass_rate_row(i) for i in range(10)])])]),
        node("objStaffPanel", rect(CENTRE, (0, -80), (940, 1250)), None, [
            text("txtStaffCount", rect(TOP_LEFT, (200, -40), (360, 60)), 32, align=3),
            text("txtStaffSalary", rect(TOP_LEFT, (650, -40), (360, 60)), 32, align=3),
            node("List", rect(CENTRE, (0, -60), (940, 1130)), None, [
                node("Content", rect(TOP_LEFT, (0, 0), (940, 1130), [0, 1]), [{"type": "VerticalLayoutGroup"}],
                     [staff_row(staff_path + "/ObjStaffMgrItem")])]),
        ], active=False),
    ])
    fader = node("CG", stretch(), [{"type": "CanvasGroup", "alpha": 0}],
                 [image("Mask", stretch(), "#000000b3", raycast=True), body])
    tree = node("UIStudentInfo", stretch(), None, [fader])
    tree["behaviours"] = [{
        "type": "UIStudentInfo", "UIType": UI_STUDENT_INFO, "UILevelType": LAYER_MIDDLE, "CG": ref("CG"),
        "Bg": ref("CG/Bg"), "items": [ref("CG/Bg/objStudentPanel/List/Content/Item%d" % i) for i in range(10)],
        "btnClose": ref("CG/Bg/btnClose"), "tlgStudent": ref("CG/Bg/Tabs/tlgStudent"), "tlgStaff": ref("CG/Bg/Tabs/tlgStaff"),
        "objStudentPanel": ref("CG/Bg/objStudentPanel"), "objStaffPanel": ref("CG/Bg/objStaffPanel"),
        "txtStaffCount": ref("CG/Bg/objStaffPanel/txtStaffCount"), "txtStaffSalary": ref("CG/Bg/objStaffPanel/txtStaffSalary"),
        "ObjStaffMgrItem": ref(staff_path + "/ObjStaffMgrItem"),
    }]
    write("uiprefab", "UIStudentInfo", tree)


def build():
    ui_staff_market()
    ui_student_info()
    for name, color in (("mode_none", DARK), ("title_5star", GOLD), ("title_no5star", DARK), ("fold_up", WHITE), ("fold_down", WHITE)):
        sprite("staffmarket", name, [64, 64], color)
    os.makedirs(os.path.join(ROOT, "staffmarket"), exist_ok=True)
    for name, color in (("5star", GOLD), ("no5star", PANEL), ("btn_diamond", BLUE), ("btn_money", GOLD),
                        ("btn_nomoney", GREY)):
        sprite("staffmarket", name, [64, 64], color)
    for lang in ("cn", "tw", "en"):
        sprite("staffmarket", "help_" + lang, [820, 900], PANEL)
        for mode in (1, 2, 3):
            sprite("staffmarket", "mode%d_%s" % (mode, lang), [200, 60], (GOLD, GREEN, BLUE)[mode - 1])
    os.makedirs(os.path.join(ROOT, "stafficon"), exist_ok=True)
    for name in portraits():
        sprite("stafficon", name, [128, 128], WHITE)
    os.makedirs(os.path.join(ROOT, "icon"), exist_ok=True)
    sprite("icon", "free", [128, 64], GREEN)
    os.makedirs(os.path.join(ROOT, "staffmarketicon"), exist_ok=True)
    for name in staffed_buildings():
        sprite("staffmarketicon", name, [128, 128], BLUE)
