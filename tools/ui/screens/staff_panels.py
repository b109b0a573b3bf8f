"""The staff market: the post's current member, three candidate cards, the renewal countdown."""

import os

from uikit import *  # noqa: F401,F403

UI_STAFF_MARKET = 20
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
    ] + ([button("btnBuy", rect(BOTTOM, (0, 50), (240, 90)), GOLD, children=[
        text("txtCost", rect(CENTRE, (20, 0), (160, 60)), 30)], on_click=[
        {"target": ref("."), "type": "StaffMarketItem", "call": "OnBuyClick"}])] if sale else [
        button("btnFire", rect(BOTTOM, (0, 50), (240, 90)), ORANGE, label="Fire", on_click=[
            {"target": ref("."), "type": "StaffMarketItem", "call": "OnFireClick"}])]))
    null = image("objNull", rect(CENTRE, (0, 0), (300, 560)), DARK, active=False)
    c = image(name, rect(CENTRE, (x, y), (300, 560)), "#00000000", children=[has, null], active=active)
    p = path + "/objHas"
    fields = {
        "type": "StaffMarketItem", "isSale": sale, "objHas": ref(p), "objNull": ref(path + "/objNull"),
        "txtName": ref(p + "/txtName"), "imgIcon": ref(p + "/imgIcon"), "imgPicBg": ref(p + "/imgPicBg"),
        "sp5Star": "staffmarket/5star", "spNo5Star": "staffmarket/no5star", "objStarEft": ref(p + "/objStarEft"),
        "objbuff": ref(p + "/Buffs/objbuff"), "tlgStar": [ref(p + "/Stars/Star%d" % i) for i in range(5)],
    }
    if sale:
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
        text("txtCD", rect(BOTTOM, (0, 220), (260, 60)), 34, value="04:00:00"),
        image("imgTips", rect(BOTTOM, (300, 220), (200, 60)), WHITE, sprite="staffmarket/mode3_en"),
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
        "btnWanghong": ref("transBg/btnWanghong"), "txtCD": ref("transBg/txtCD"),
        "objNoStaffTip": ref("transBg/objNoStaffTip"), "AdRefresh": ref("transBg/btnRefresh/AdRefresh"),
        "FreeRefresh": ref("transBg/btnRefresh/FreeRefresh"), "imgTips": ref("transBg/imgTips"),
        "imgHelp": ref("objHelp/transHelip/imgHelp"),
        "spTips": ["staffmarket/help_" + l for l in langs],
        "starCN": ["staffmarket/mode%d_cn" % m for m in (1, 2, 3)],
        "starTW": ["staffmarket/mode%d_tw" % m for m in (1, 2, 3)],
        "starEN": ["staffmarket/mode%d_en" % m for m in (1, 2, 3)],
    }]
    write("uiprefab", "UIStaffMarket", tree)


def build():
    ui_staff_market()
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
