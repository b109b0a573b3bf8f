"""The settings panel, the shop's free diamonds, the star panel, the hidden debug panel and the star
burst (the last two live on the interface root from the start)."""

from uikit import *  # noqa: F401,F403

UI_STAR, UI_SETTING, UI_SHOP = 3, 6, 47
GREY = "#7a8194ff"


def calls(panel, call):
    return [{"target": ref("."), "type": panel, "call": call}]


def toggle_row(name, label, y):
    return image(name + "Row", rect(CENTRE, (0, y), (760, 130)), DARK, children=[
        text("Label", rect(LEFT, (200, 0), (360, 100)), 40, 3, label),
        button(name, rect(RIGHT, (-140, 0), (220, 100)), GREEN, children=[
            text(name[3:] + "On", rect(CENTRE, (0, 0), (200, 90)), 32, 4, "ON"),
            text(name[3:] + "Off", rect(CENTRE, (0, 0), (200, 90)), 32, 4, "OFF"),
        ]),
    ])


def ui_setting():
    rows = [toggle_row("btnMusic", "Music", 330), toggle_row("btnSound", "Sound", 180),
            toggle_row("btnShake", "Vibration", 30)]
    # The marks are renamed to the names the panel binds.
    for row, prefix in zip(rows, ("Music", "Sound", "Shake")):
        button_node = row["children"][1]
        button_node["children"][1]["name"] = "obj%sOn" % prefix
        button_node["children"][2]["name"] = "obj%sOff" % prefix
    slider = node("UITop", rect(CENTRE, (0, -130), (700, 60)), [{"type": "Image", "color": DARK}, {
        "type": "Slider", "minValue": 0, "maxValue": 3, "value": 0, "fillRect": ref("Bg/UITop/Fill"),
        "handleRect": ref("Bg/UITop/Handle")}], [
        image("Fill", rect(([0, 0], [0, 1]), (0, 0), (0, 0)), BLUE),
        image("Handle", rect(([0, 0.5], [0, 0.5]), (0, 0), (60, 80)), WHITE),
    ])
    body = image("Bg", rect(CENTRE, (0, 0), (900, 1000)), PANEL, scale=0, children=rows + [
        slider,
        button("btnEmail", rect(BOTTOM, (-200, 230), (320, 110)), BLUE, label="Support",
               on_click=calls("UISeting", "OnEmailClick")),
        button("btnPrivary", rect(BOTTOM, (200, 230), (320, 110)), BLUE, label="Privacy"),
        button("btnClose", rect(TOP_RIGHT, (-50, -50), (90, 90)), "#e64a3aff", label="X"),
    ])
    tree = node("UISetting", stretch(), None, [image("Mask", stretch(), "#000000b3", raycast=True), body])
    marks = {}
    for prefix, btn in (("Music", "btnMusic"), ("Sound", "btnSound"), ("Shake", "btnShake")):
        for state in ("On", "Off"):
            marks["obj%s%s" % (prefix, state)] = ref("Bg/%sRow/%s/obj%s%s" % (btn, btn, prefix, state))
    tree["behaviours"] = [dict({
        "type": "UISeting", "UIType": UI_SETTING, "UILevelType": LAYER_MIDDLE, "Bg": ref("Bg"),
        "btnClose": ref("Bg/btnClose"), "btnMusic": ref("Bg/btnMusicRow/btnMusic"),
        "btnSound": ref("Bg/btnSoundRow/btnSound"), "btnShake": ref("Bg/btnShakeRow/btnShake"),
        "btnPrivary": ref("Bg/btnPrivary"), "spBtn": ["toggle_off", "toggle_on"], "UITop": ref("Bg/UITop"),
    }, **marks)]
    write("uiprefab", "UISetting", tree)
    sprite("uiprefab", "toggle_off", [220, 100], GREY)
    sprite("uiprefab", "toggle_on", [220, 100], GREEN)


def ui_shop():
    body = image("transBg", rect(CENTRE, (0, 0), (900, 900)), PANEL, scale=0, children=[
        text("Title", rect(TOP_LEFT, (450, -80), (800, 90)), 48, 4, key="410009"),
        button("btnFree", rect(CENTRE, (0, 0), (420, 300)), BLUE, label="+50", size=56,
               on_click=calls("UIShop", "OnFreeDiamondClick"), children=[
                   image("objFreeTips", rect(TOP_RIGHT, (-14, -14), (36, 36)), "#ff3b30ff")]),
        button("btnClose", rect(TOP_RIGHT, (-50, -50), (90, 90)), "#e64a3aff", label="X",
               on_click=calls("UIShop", "OnCloseClick")),
    ])
    tree = node("UIShop", stretch(), None, [image("Mask", stretch(), "#000000b3", raycast=True), body])
    tree["behaviours"] = [{
        "type": "UIShop", "UIType": UI_SHOP, "UILevelType": LAYER_MIDDLE, "transBg": ref("transBg"),
        "btnClose": ref("transBg/btnClose"), "btnFree": ref("transBg/btnFree"),
        "objFreeTips": ref("transBg/btnFree/objFreeTips"),
    }]
    write("uiprefab", "UIShop", tree)


def ui_star():
    stars, locks, unlocks = [], [], []
    for i in range(5):
        x = (i - 2) * 150
        stars.append(node("star%d" % i, rect(CENTRE, (x, 120), (120, 120)), [
            {"type": "Image", "color": GREY}, {"type": "Toggle", "isOn": False}], [
            image("objLock", rect(CENTRE, (0, -110), (60, 60)), GREY),
            image("objUnlock", rect(CENTRE, (0, -110), (60, 60)), GOLD, active=False),
        ]))
        locks.append(ref("Bg/Stars/star%d/objLock" % i))
        unlocks.append(ref("Bg/Stars/star%d/objUnlock" % i))
    body = image("Bg", rect(CENTRE, (0, 0), (900, 700)), PANEL, scale=0, children=[
        node("Stars", rect(CENTRE, (0, 40), (800, 300)), None, stars),
        image("Progress", rect(CENTRE, (0, -170), (700, 44)), DARK, children=[
            image("progressImg", stretch(), GOLD, extra={"fillMethod": 0, "fillAmount": 0}),
        ]),
        button("btnClose", rect(TOP_RIGHT, (-50, -50), (90, 90)), "#e64a3aff", label="X"),
    ])
    tree = node("UIStar", stretch(), None, [image("Mask", stretch(), "#000000b3", raycast=True), body])
    tree["behaviours"] = [{
        "type": "UIStar", "UIType": UI_STAR, "UILevelType": LAYER_MIDDLE, "Mask": ref("Mask"), "Bg": ref("Bg"),
        "btnClose": ref("Bg/btnClose"), "star": [ref("Bg/Stars/star%d" % i) for i in range(5)],
        "progressImg": ref("Bg/Progress/progressImg"), "arrLockObj": locks, "arrUnlockObj": unlocks,
    }]
    write("uiprefab", "UIStar", tree)




def ui_gm():
    gm_calls = [("btnUpLevel", "UpLevel", "Build all"), ("btnMoney", "AddMoney", "+100M"),
                ("btnDiamond", "AddDiamond", "+10000"), ("btnKey", "AddKey", "+100 hearts"),
                ("btnReset", "ResetData", "Wipe save"), ("btnClosePanel", "ClosePanel", "Close")]
    buttons = [button(name, rect(CENTRE, (0, 300 - i * 130), (520, 110)), BLUE, label=label,
                      on_click=calls("UIGM", call)) for i, (name, call, label) in enumerate(gm_calls)]
    panel = image("objPanel", rect(CENTRE, (0, 0), (640, 960)), DARK, raycast=True, active=False,
                  children=buttons + [text("txtIDFV", rect(BOTTOM, (0, 40), (600, 50)), 24)])
    tree = node("UIGM", stretch(), None, [
        button("btnGM", rect(TOP_LEFT, (70, -810), (110, 110)), "#e64a3aff", label="GM", size=30,
               on_click=calls("UIGM", "OpenPanel")),
        panel,
    ])
    tree["children"][0]["active"] = False
    tree["behaviours"] = [{"type": "UIGM", "objPanel": ref("objPanel"), "btnGM": ref("btnGM"),
                           "txtIDFV": ref("objPanel/txtIDFV")}]
    write("uiprefab", "UIGM", tree)


def get_star():
    tree = node("GetStar", rect(CENTRE, (0, 0), (0, 0)), None, [
        node("ps", rect(CENTRE, (0, 0), (0, 0)), [{"type": "ParticleSystem", "playOnAwake": False}]),
        image("objStar", rect(CENTRE, (0, 0), (48, 48)), GOLD, active=False),
    ])
    tree["behaviours"] = [{"type": "GetStar", "ps": ref("ps"), "objStar": ref("objStar")}]
    write("uiprefab", "GetStar", tree)


def build():
    ui_setting()
    ui_shop()
    ui_star()
    ui_gm()
    get_star()
