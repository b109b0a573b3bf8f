"""The main layer: the main screen, loading, no-network, toasts, and the reward effects."""

from uikit import *  # noqa: F401,F403


def ui_main():
    top = "transUITop"
    counters = [
        image("MoneyFrame", rect(TOP_LEFT, (200, -70), (340, 84)), DARK, children=[
            image("icon", rect(LEFT, (42, 0), (60, 60)), GOLD),
            text("txtMoney", rect(LEFT, (170, 0), (180, 70)), 40, 3),
            button("btnAddMoney", rect(RIGHT, (-40, 0), (64, 64)), GREEN, label="+", size=44),
        ]),
        image("GainFrame", rect(TOP_LEFT, (200, -150), (340, 56)), DARK, children=[
            text("txtGain", stretch(), 30, 4),
        ]),
        image("DiamondFrame", rect(TOP_LEFT, (530, -70), (280, 84)), DARK, children=[
            image("icon", rect(LEFT, (42, 0), (56, 56)), BLUE),
            text("txtDiamand", rect(LEFT, (160, 0), (170, 70)), 40, 3),
        ]),
        image("StudentFrame", rect(TOP_LEFT, (530, -150), (280, 56)), DARK, children=[
            text("txtStudentCount", stretch(), 30, 4),
        ]),
        button("btnStar", rect(TOP_RIGHT, (-150, -110), (260, 164)), DARK, children=[
            image("imgStar", rect(TOP_LEFT, (50, -50), (64, 64)), GOLD),
            text("txtStar", rect(TOP_LEFT, (120, -50), (80, 64)), 44, 3),
            image("ExpBar", rect(BOTTOM, (0, 40), (220, 28)), "#00000080", children=[
                image("imgStarProgress", stretch(), GOLD, extra={"fillMethod": 0, "fillAmount": 0}),
                text("txtExp", stretch(), 24, 4),
            ]),
        ]),
    ]
    side = [
        button("btnSetting", rect(TOP_RIGHT, (-70, -290), (110, 110)), PANEL, key="410016", size=24),
        button("btnShop", rect(TOP_RIGHT, (-70, -420), (110, 110)), PANEL, key="410009", size=28,
               on_click=[{"target": ref("."), "type": "UIMain", "call": "OnShopClick", "int": 0}],
               children=[image("objShopTips", rect(TOP_RIGHT, (-8, -8), (28, 28)), "#ff3b30ff")]),
        button("btnScene", rect(TOP_LEFT, (70, -290), (110, 110)), PANEL, key="410005", size=28),
        button("btnRank", rect(TOP_LEFT, (70, -420), (110, 110)), PANEL, key="410006", size=28, scale=0),
        button("btnMiniGame", rect(TOP_LEFT, (70, -550), (110, 110)), PANEL, key="410007", size=24, scale=0),
        button("btnTry", rect(TOP_LEFT, (70, -680), (110, 110)), PANEL, key="410008", size=28, scale=0),
        # The find-item event's button waits off the left edge; an event slides it in by 280.
        node("NpcEventItem", rect(TOP_LEFT, (-210, -810), (110, 110)),
             [{"type": "Image", "color": GOLD}, {"type": "Button"}, {"type": "NpcEventItem"}],
             [text("txtCD", stretch(), 26, 4, color=DARK)]),
        # Low on the left, under the event column's buttons; the exam button rests off the left
        # edge and an offer slides it in by 280.
        node("ExamHolder", rect(([0, 0], [0, 0]), (90, 420), (150, 190)), active=False, children=[
            # Child 1 marks a running exam, child 2 results that are ready.
            button("btnExam", rect(CENTRE, (-280, 25), (140, 140)), "#e64a3aff", key="400001", size=34, children=[
                image("objExaming", rect(TOP_RIGHT, (-14, -14), (36, 36)), GOLD, active=False),
                image("objResult", rect(TOP_RIGHT, (-14, -14), (36, 36)), GREEN, active=False),
            ]),
            text("txtWaitExam", rect(CENTRE, (0, -75), (150, 40)), 28, 4),
        ]),
    ]
    bottom = [
        side_column_offers(),
        side_column_events(),
        image("BottomBar", rect(([0, 0], [1, 0]), (0, 90), (0, 180)), DARK, children=[
            button("btnEquipment", rect(([0.125, 0.5], [0.125, 0.5]), (0, 0), (230, 140)), PANEL, key="410001"),
            button("btnStatistics", rect(([0.375, 0.5], [0.375, 0.5]), (0, 0), (230, 140)), PANEL, key="410002"),
            button("btnStaff", rect(([0.625, 0.5], [0.625, 0.5]), (0, 0), (230, 140)), PANEL, key="410003"),
            button("btnTask", rect(([0.875, 0.5], [0.875, 0.5]), (0, 0), (230, 140)), PANEL, key="410004"),
        ]),
    ]
    task = node("Task", rect(BOTTOM, (0, 280), (960, 120)), [
        {"type": "Image", "color": DARK}, {"type": "Button"},
        {"type": "TaskButton", "imgBg": ref("Task"), "spDoing": "task_doing", "imgAnim": ref("Task/imgAnim")}], [
        image("imgAnim", stretch(), "#ffffff00"),
        text("txtTask", rect(LEFT, (330, 22), (620, 50)), 32, 3),
        text("txtMsg", rect(LEFT, (330, -26), (620, 40)), 26, 3, color="#c8d2ebff"),
        node("Reward", rect(RIGHT, (-110, 0), (200, 60)), None, [
            text("txtTaskReward", stretch(), 30, 5, color=GOLD)]),
        image("objTaskTips", rect(TOP_RIGHT, (-10, -10), (30, 30)), "#ff3b30ff", active=False),
    ])
    icons = [
        image("objPeople", rect(CENTRE, (0, 0), (72, 72)), GREEN, active=False, scale=0),
        image("objMiniGameKey", rect(CENTRE, (0, 0), (96, 96)), GOLD, active=False, scale=0),
    ]
    guide = image("objGuide", rect(CENTRE, (0, -380), (620, 80)), "#00000099",
                  children=[text("Hint", stretch(), 30, 4, key="410010")])
    widgets = ["txtMoney", "txtDiamand", "txtGain", "txtStudentCount", "txtExp", "txtStar", "imgStarProgress",
               "btnAddMoney", "btnSetting", "btnEquipment", "btnStatistics", "btnStaff", "btnStar", "btnTask",
               "btnRank", "btnScene", "btnMiniGame", "btnTry", "btnExam", "Task", "txtTask", "txtMsg", "txtTaskReward",
               "objTaskTips", "txtWaitExam", "transUITop", "objShopTips", "objGuide", "objPeople", "objMiniGameKey"]
    tree = node("UIMain", stretch(), None, [
        node(top, rect(([0, 1], [1, 1]), (0, 0), (0, 240), [0.5, 1]), None, counters),
    ] + side + bottom + [task, guide] + icons)
    paths = {}

    def index(n, prefix):
        for child in n.get("children", []):
            p = prefix + child["name"]
            paths.setdefault(child["name"], p)
            index(child, p + "/")
    index(tree, "")
    panel = {"type": "UIMain", "UIType": UI_MAIN, "UILevelType": LAYER_MAIN}
    for w in widgets:
        panel[w] = ref(paths[w])
    tree["behaviours"] = [panel]
    write("uiprefab", "UIMain", tree)
    sprite("uiprefab", "task_doing", [960, 120], DARK)


def side_column(name, r, holders):
    # The holders stack in the column; a holder that is off takes no place.
    grid = {"type": "GridLayoutGroup", "cellSize": [180, 180], "spacing": [0, 25], "constraint": 1,
            "constraintCount": 1}
    return node(name, r, [grid], holders)


def side_holder(name, button_name, x, behaviour, sprite_name, label=None):
    # The button waits out of sight beside the screen edge and slides in by -x.
    kids = [text("txtCD", rect(BOTTOM, (0, 10), (170, 44)), 30, 4)] if label else []
    btn = node(button_name, rect(CENTRE, (x, 0), (170, 170)),
               [{"type": "Image", "color": WHITE, "sprite": "eventicon/" + sprite_name}, {"type": "Button"}] +
               ([behaviour] if behaviour else []), kids)
    return node(name, rect(CENTRE, (0, 0), (180, 180)), None, [btn])


def side_column_offers():
    # Offer buttons come in from the right edge by 202.5 units.
    x = 202.5
    holders = [
        side_holder("SpeedUpHolder", "SpeedUpItem", x,
                    {"type": "SpeedUpItem", "txtCD": ref("OfferColumn/SpeedUpHolder/SpeedUpItem/txtCD"),
                     "sp": ["eventicon/btn_speedup", "eventicon/btn_speedup_on"]}, "btn_speedup", label=True),
        side_holder("EventHolder1", "EventItem1", x, {"type": "NormalEventItem", "EventId": "1",
                                                          "btn": ref("OfferColumn/EventHolder1/EventItem1")},
                    "btn_wanghong"),
        side_holder("EventHolder2", "EventItem2", x, {"type": "NormalEventItem", "EventId": "2",
                                                          "btn": ref("OfferColumn/EventHolder2/EventItem2")},
                    "btn_tuhao"),
        side_holder("EventHolder4", "EventItem4", x, {"type": "NormalEventItem", "EventId": "4",
                                                          "btn": ref("OfferColumn/EventHolder4/EventItem4")},
                    "btn_xueyuan"),
        side_holder("GGLHolder", "GGLItem", x, {"type": "GGLItem"}, "btn_ggl"),
        side_holder("GodManFigureHolder", "GodManFigure", 0, {"type": "GodManFigure"}, "btn_godman"),
        side_holder("GodManItemHolder", "GodManItem", 0, {
            "type": "GodManItem", "transOrigin": ref("OfferColumn/GodManItemHolder/GodManItem")}, "btn_godman"),
    ]
    return side_column("OfferColumn", rect(TOP_RIGHT, (-100, -900), (180, 1300), [0.5, 1]), holders)


def side_column_events():
    # Event buttons come in from the left edge by 280 units; their behaviours are their own.
    holders = [
        side_holder("TemporaryHolder", "TemporaryItem", -280,
                    {"type": "TemporaryItem", "transBg": ref("EventColumn/TemporaryHolder/TemporaryItem")}, "btn_xueyuan"),
        side_holder("RepairHolder", "RepairItem", -280,
                    {"type": "RepairItem", "transBg": ref("EventColumn/RepairHolder/RepairItem")}, "btn_repair"),
    ]
    return side_column("EventColumn", rect(TOP_LEFT, (100, -820), (180, 800), [0.5, 1]), holders)


def ui_loading():
    age = node("objAge", stretch(), None, [
        image("imgMask", stretch(), "#00000000", raycast=True),
        image("transBg", rect(CENTRE, (0, 0), (900, 700)), PANEL, scale=0, children=[
            text("Title", rect(([0.5, 1], [0.5, 1]), (0, -80), (800, 80)), 44, 4, key="410013"),
            text("Notice", rect(CENTRE, (0, 20), (800, 360)), 34, 4, key="410014"),
            button("btnClose", rect(BOTTOM, (0, 90), (300, 110)), GREEN, key="410015"),
        ]),
    ], active=False)
    tree = node("UILoading", stretch(), None, [
        image("Background", stretch(), "#4fa3e0ff", raycast=True),
        image("imgLogo", rect(CENTRE, (0, 420), (720, 360)), WHITE, sprite="logo_zh"),
        text("txtLoading", rect(BOTTOM, (0, 420), (900, 70)), 40, 4),
        image("ProgressBack", rect(BOTTOM, (0, 320), (860, 50)), "#00000080", children=[
            image("imgProgress", stretch(), GOLD, extra={"fillMethod": 0, "fillAmount": 0}),
            text("txtProgress", stretch(), 30, 4, "0%"),
        ]),
        # The tables are not loaded while this button first shows: no text id on it.
        button("btnAge", rect(TOP_RIGHT, (-110, -80), (180, 90)), PANEL, label="12+", size=40),
        age,
    ])
    tree["behaviours"] = [{
        "type": "UILoading", "UIType": UI_LOADING, "UILevelType": LAYER_TIP, "loadingTime": 30,
        "imgProgress": ref("ProgressBack/imgProgress"), "txtProgress": ref("ProgressBack/txtProgress"),
        "txtLoading": ref("txtLoading"), "imgLogo": ref("imgLogo"), "logos": ["logo_zh", "logo_tw", "logo_en"],
        "btnAge": ref("btnAge"), "objAge": ref("objAge"), "imgMask": ref("objAge/imgMask"),
        "transBg": ref("objAge/transBg"), "btnClose": ref("objAge/transBg/btnClose"),
    }]
    write("uiprefab", "UILoading", tree)
    for name, color in (("logo_zh", "#e64a3aff"), ("logo_tw", "#3ab0e6ff"), ("logo_en", "#ffc83dff")):
        sprite("uiprefab", name, [720, 360], color)


def ui_net_check():
    retry = [{"target": ref("."), "type": "UINetCheck", "call": "OnRetryClick"}]
    tree = node("UINetCheck", stretch(), None, [
        image("Mask", stretch(), "#000000b3", raycast=True),
        image("transBg", rect(CENTRE, (0, 0), (860, 560)), PANEL, scale=0, children=[
            text("Message", rect(CENTRE, (0, 70), (760, 260)), 38, 4, key="410011"),
            button("btnRetry", rect(BOTTOM, (0, 100), (320, 120)), GREEN, key="410012", on_click=retry),
        ]),
    ])
    tree["behaviours"] = [{"type": "UINetCheck", "UIType": UI_NETCHECK, "UILevelType": LAYER_TIP,
                           "transBg": ref("transBg")}]
    write("uiprefab", "UINetCheck", tree)


def ui_toast():
    def toast_copy(name, color):
        return node(name, rect(CENTRE, (0, 0), (640, 90)), [{"type": "CanvasGroup", "alpha": 0}], [
            image("Back", stretch(), color), text("txt", stretch(), 36, 4)], active=False)
    tree = node("UIToast", stretch(), None, [
        node("toastGroup", rect(CENTRE, (0, 0), (760, 100)), [{"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": False}], [
            image("Back", stretch(), "#000000b3"), text("txtToast", stretch(), 36, 4)]),
        node("managerGroup", rect(CENTRE, (0, 0), (760, 100)), [{"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": False}], [
            image("Back", stretch(), "#1f6b2cd9"), text("txtManagerToast", stretch(), 36, 4)]),
        toast_copy("objLevelUp", "#3a8ee6cc"),
        toast_copy("objAddExp", "#ffa000cc"),
    ])
    tree["behaviours"] = [{
        "type": "UIToast", "toastGroup": ref("toastGroup"), "txtToast": ref("toastGroup/txtToast"),
        "objLevelUp": ref("objLevelUp"), "objAddExp": ref("objAddExp"), "managerGroup": ref("managerGroup"),
        "txtManagerToast": ref("managerGroup/txtManagerToast"),
    }]
    # Toasts never take a tap from the panels under them.
    tree["behaviours"].insert(0, {"type": "CanvasGroup", "blocksRaycasts": False})
    write("uiprefab", "UIToast", tree)


def effect(name, type_, color):
    tree = node(name, rect(CENTRE, (0, 0), (0, 0)), None, [
        image("objMoney", rect(CENTRE, (0, 0), (64, 64)), color, active=False),
    ])
    # "type" names the behaviour in a template entry, so the field is written as effectType.
    tree["behaviours"] = [{"type": "MoneyEffect", "objMoney": ref("objMoney"), "effectType": type_}]
    write("other", name, tree)


def build():
    ui_main()
    ui_loading()
    ui_net_check()
    ui_toast()
    effect("money", 0, GOLD)
    effect("diamond", 1, BLUE)
