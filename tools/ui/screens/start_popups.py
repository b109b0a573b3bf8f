"""The popups of the start of play: offline earnings and the seven-day sign-in."""

from uikit import *  # noqa: F401,F403

UI_DAILY, UI_OFFLINE = 26, 27
def calls(panel, call):
    return [{"target": ref("."), "type": panel, "call": call}]


def free_marker():
    return image("Free", rect(TOP_RIGHT, (-20, -20), (90, 50)), GOLD, active=False, children=[
        text("Label", stretch(), 26, 4, "Free"),
    ])


def ui_offline():
    body = image("transBg", rect(CENTRE, (0, 0), (900, 900)), PANEL, scale=0, children=[
        text("txtTime", rect(CENTRE, (0, 300), (800, 80)), 40),
        image("icon", rect(CENTRE, (0, 120), (220, 220)), GOLD),
        text("txtReward", rect(CENTRE, (0, -40), (800, 90)), 56, color=GOLD),
        text("txtTips", rect(CENTRE, (0, -150), (800, 80)), 30),
        button("btnGet", rect(BOTTOM, (-200, 110), (320, 120)), BLUE, key="90514", scale=0,
               on_click=calls("UIOffline", "OnGetClick")),
        button("btnAds", rect(BOTTOM, (200, 110), (320, 120)), GREEN, label="x2",
               children=[free_marker()], on_click=calls("UIOffline", "OnAdsClick")),
    ])
    tree = node("UIOffline", stretch(), None, [image("Mask", stretch(), "#000000b3", raycast=True), body])
    tree["behaviours"] = [{
        "type": "UIOffline", "UIType": UI_OFFLINE, "UILevelType": LAYER_MIDDLE,
        "transBg": ref("transBg"), "txtTime": ref("transBg/txtTime"), "txtReward": ref("transBg/txtReward"),
        "btnGet": ref("transBg/btnGet"), "btnAds": ref("transBg/btnAds"), "txtTips": ref("transBg/txtTips"),
    }]
    write("uiprefab", "UIOffline", tree)


def daily_cell(i):
    x, y = (i % 4) * 230 - 345, 250 - (i // 4) * 300
    size = (460, 260) if i == 6 else (210, 260)
    if i == 6:
        x = 115
    path = "transBg/Days/Day%d" % i
    cell = image("Day%d" % i, rect(CENTRE, (x, y), size), DARK, children=[
        text("txtTitle", rect(TOP_LEFT, (size[0] / 2, -30), (size[0], 50)), 28, value="%d" % (i + 1)),
        image("imgIcon", rect(CENTRE, (0, 10), (110, 110)), GOLD),
        text("txtReward", rect(BOTTOM, (0, 35), (size[0], 50)), 32),
        image("objGet", rect(CENTRE, (0, 0), (120, 120)), GREEN + "", active=False),
        node("toggle", rect(CENTRE, (0, 0), (0, 0)), [{"type": "Toggle", "isOn": False}]),
    ])
    cell["behaviours"] = [cell["behaviours"][0], {
        "type": "DailyItem", "imgIcon": ref(path + "/imgIcon"), "objGet": ref(path + "/objGet"),
        "txtReward": ref(path + "/txtReward"), "toggle": ref(path + "/toggle"), "txtTitle": ref(path + "/txtTitle"),
    }]
    return cell


def ui_daily():
    body = image("transBg", rect(CENTRE, (0, 0), (1000, 1100)), PANEL, scale=0, children=[
        node("Days", rect(CENTRE, (0, 60), (960, 700)), None, [daily_cell(i) for i in range(7)]),
        button("btnGet", rect(BOTTOM, (-220, 110), (340, 120)), BLUE, key="90514",
               on_click=calls("UIDaily", "OnGetClick")),
        button("btnDouble", rect(BOTTOM, (220, 110), (340, 120)), GREEN, label="x2",
               children=[free_marker()], on_click=calls("UIDaily", "OnAdsClick")),
    ])
    tree = node("UIDaily", stretch(), None, [image("Mask", stretch(), "#000000b3", raycast=True), body])
    tree["behaviours"] = [{
        "type": "UIDaily", "UIType": UI_DAILY, "UILevelType": LAYER_MIDDLE, "transBg": ref("transBg"),
        "dailyItem": [ref("transBg/Days/Day%d" % i) for i in range(7)],
        "btnGet": ref("transBg/btnGet"), "btnDouble": ref("transBg/btnDouble"),
    }]
    write("uiprefab", "UIDaily", tree)


def build():
    ui_offline()
    ui_daily()
    # The reward pictures by kind (1000 money, 1001 diamonds, 1002 anything else) and level.
    for kind, color in ((1000, GOLD), (1001, BLUE), (1002, GREEN)):
        for level in (1, 2, 3):
            resource_sprite("Reward/%d-%d" % (kind, level), [128, 128], color)
    resource_sprite("Reward/lion", [128, 128], "#d9a441ff")
    resource_sprite("Reward/xueyuan", [128, 128], GREEN)
