"""The money offer, the temporary students' summary and the repair panel (bundle "uiprefab")."""

from uikit import *  # noqa: F401,F403

UI_ADS, UI_REPAIR, UI_TEMPORARY = 22, 33, 38


def mask():
    return image("Mask", stretch(), "#000000b3", raycast=True)


def free_marker(name):
    return image(name, rect(TOP_RIGHT, (-20, -14), (96, 44)), "#ff3b30ff", active=False)


def ui_ads():
    body = image("transBg", rect(CENTRE, (0, 0), (860, 900)), PANEL, scale=0, children=[
        image("tlight", rect(CENTRE, (0, 140), (520, 520)), "#ffe08a66"),
        image("icon", rect(CENTRE, (0, 140), (200, 200)), GOLD),
        text("txtValue", rect(CENTRE, (0, -130), (760, 90)), 60, 4, color=GOLD),
        text("txtCount", rect(CENTRE, (0, -220), (760, 60)), 32, 4),
        button("btnAds", rect(BOTTOM, (0, 110), (380, 130)), GREEN, key="90514", size=40,
               children=[free_marker("objFree")]),
        button("btnClose", rect(TOP_RIGHT, (-20, -20), (90, 90)), "#e64a3aff", label="X", size=44),
    ])
    tree = node("UIAds", stretch(), None, [mask(), body])
    tree["behaviours"] = [{
        "type": "UIAds", "UIType": UI_ADS, "UILevelType": LAYER_MIDDLE, "needShieldCameraCtrl": True,
        "transBg": ref("transBg"), "btnClose": ref("transBg/btnClose"), "txtValue": ref("transBg/txtValue"),
        "btnAds": ref("transBg/btnAds"), "tlight": ref("transBg/tlight"), "txtCount": ref("transBg/txtCount"),
    }]
    write("uiprefab", "UIAds", tree)


def ui_temporary():
    body = image("transBg", rect(CENTRE, (0, 0), (760, 620)), PANEL, scale=0, children=[
        image("icon", rect(CENTRE, (-170, 60), (110, 110)), GOLD),
        text("txtGain", rect(CENTRE, (70, 60), (420, 110)), 64, 3, color=GOLD),
        button("btnSure", rect(BOTTOM, (0, 100), (320, 120)), GREEN, key="410015"),
    ])
    tree = node("UITemporary", stretch(), None, [mask(), body])
    tree["behaviours"] = [{
        "type": "UITemporary", "UIType": UI_TEMPORARY, "UILevelType": LAYER_MIDDLE, "needShieldCameraCtrl": True,
        "transBg": ref("transBg"), "btnSure": ref("transBg/btnSure"), "txtGain": ref("transBg/txtGain"),
    }]
    write("uiprefab", "UITemporary", tree)


def ui_repair():
    ad = node("adBtn", rect(BOTTOM, (0, 110), (400, 130)), [{"type": "Image", "color": GREEN}, {"type": "Button"}], [
        text("btnText", stretch(), 38, 4),
        free_marker("objFreeBtn"),
    ])
    body = node("transBg", rect(CENTRE, (0, 0), (860, 820)), None, [
        image("bg", stretch(), WHITE, sprite="repair_bg_car"),
        text("titleText", rect(([0.5, 1], [0.5, 1]), (0, -70), (760, 80)), 46, 4),
        text("leftTime", rect(CENTRE, (0, 120), (400, 100)), 64, 4, "00:00", color=GOLD),
        text("contentText", rect(CENTRE, (0, -60), (760, 200)), 32, 4),
        ad,
        button("closeBtn", rect(TOP_RIGHT, (-20, -20), (90, 90)), "#e64a3aff", label="X", size=44),
    ], scale=0)
    tree = node("UIRepair", stretch(), None, [mask(), body])
    tree["behaviours"] = [{
        "type": "UIRepair", "UIType": UI_REPAIR, "UILevelType": LAYER_MIDDLE, "needShieldCameraCtrl": True,
        "transBg": ref("transBg"), "titleText": ref("transBg/titleText"), "contentText": ref("transBg/contentText"),
        "btnText": ref("transBg/adBtn/btnText"), "bg": ref("transBg/bg"), "leftTime": ref("transBg/leftTime"),
        "arrBgImg": ["repair_bg_car", "repair_bg_people"], "adBtn": ref("transBg/adBtn"),
        "closeBtn": ref("transBg/closeBtn"), "objFreeBtn": ref("transBg/adBtn/objFreeBtn"),
    }]
    write("uiprefab", "UIRepair", tree)
    sprite("uiprefab", "repair_bg_car", [860, 820], "#2f3d63ff")
    sprite("uiprefab", "repair_bg_people", [860, 820], "#2f6359ff")


def build():
    ui_ads()
    ui_temporary()
    ui_repair()
