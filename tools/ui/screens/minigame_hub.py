"""The mini-game hub: the hub with its tiles and level cards, the heart panel, and the
mini-game panels nothing opens (leave-level dialog, practice offer, car list)."""

from uikit import *  # noqa: F401,F403

UI_GO_EXAM2, UI_CHOSE_CAR, UI_RETURN, UI_MINIGAME, UI_BUY_HP = 8, 12, 14, 24, 25
ORANGE = "#f09235ff"
GREY = "#5c6780ff"
RED = "#e64a3aff"

UI_SLIDE = 1085  # the hub's body slides in from this far below
CARD_COUNT = 10  # the shipped MiniGameLevelID entries
CARD_STEP = 135  # a card and the space below it: "MaxLevel" x 135 puts the next card on top


def paths_of(tree):
    paths = {}

    def index(n, prefix):
        for child in n.get("children", []):
            p = prefix + child["name"]
            paths.setdefault(child["name"], p)
            index(child, p + "/")
    index(tree, "")
    return paths


def panel_refs(tree, panel, widgets):
    paths = paths_of(tree)
    for w in widgets:
        panel[w] = ref(paths[w])
    tree["behaviours"] = [panel]


def progress_bar(y):
    return image("ProgressBack", rect(BOTTOM, (0, y), (360, 30)), "#00000080", children=[
        image("imgProgress", stretch(), GOLD, extra={"fillMethod": 0, "fillAmount": 0}),
    ])


def tile(name, game_type, key, y, children, base):
    """A menu tile; base is the tile's path, which its MiniGameItem refers from the panel root."""
    t = image(name, rect(CENTRE, (0, y), (860, 420)), DARK, children=[
        text("Title", rect(([0.5, 1], [0.5, 1]), (0, -50), (800, 70)), 44, 4, key=key),
        text("txtProgress", rect(BOTTOM, (0, 90), (300, 50)), 34, 4, "0%"),
        progress_bar(50),
    ] + children)
    t["behaviours"].append({"type": "MiniGameItem", "GameType": game_type,
                            "txtProgress": ref(base + "/txtProgress"),
                            "imgProgress": ref(base + "/ProgressBack/imgProgress")})
    return t


def card(base):
    """The card template: inactive; the hub copies it once per level id."""
    play = [{"target": ref(base), "type": "STItem", "call": "Play"}]
    c = image("objSTItem", rect(([0.5, 1], [0.5, 1]), (0, 0), (900, 125)), PANEL, children=[
        text("txtInfo", rect(LEFT, (300, 0), (520, 100)), 34, 3),
        node("tlg", rect(LEFT, (620, 0), (64, 64)), [
            {"type": "Image", "color": "#00000080"},
            {"type": "Toggle", "isOn": False, "interactable": False, "graphic": ref(base + "/tlg/Check")}], [
            image("Check", stretch(), GREEN)]),
        button("btnPlay", rect(RIGHT, (-110, 0), (180, 96)), GREEN, label=">", size=48, on_click=play),
        # The covers take the taps, so a closed card's play button cannot be pressed.
        image("objLock", stretch(), "#000000b3", raycast=True, children=[
            image("LockIcon", rect(RIGHT, (-110, 0), (72, 72)), GREY)]),
        image("spTemp", stretch(), "#3a1f44d9", raycast=True, active=False, children=[
            image("Map3Icon", rect(RIGHT, (-110, 0), (72, 72)), ORANGE)]),
    ], active=False)
    c["behaviours"].append({"type": "STItem", "tlg": ref(base + "/tlg"), "txtInfo": ref(base + "/txtInfo"),
                            "objLock": ref(base + "/objLock"), "btnPlay": ref(base + "/btnPlay"),
                            "spTemp": ref(base + "/spTemp")})
    return c


def ui_mini_game():
    body = "transBg"
    menu = body + "/objMenu"
    content = body + "/objST/Viewport/Content"
    hearts = image("Hearts", rect(([0.5, 1], [0.5, 1]), (0, -170), (860, 110)), DARK, children=[
        image("HeartIcon", rect(LEFT, (60, 0), (72, 72)), RED),
        text("txtHp", rect(LEFT, (160, 0), (120, 80)), 44, 3, "10"),
        text("txtCd", rect(CENTRE, (60, 0), (300, 80)), 40, 4, "FULL"),
        button("btnAddHp", rect(RIGHT, (-60, 0), (84, 84)), GREEN, label="+", size=50),
    ])
    driving = tile("TileDriving", 1, "300010", 250, [
        button("btnSubjectTwo", rect(CENTRE, (0, 10), (360, 110)), GREEN, label=">", size=56),
    ], menu + "/TileDriving")
    bulldozer = tile("TileBulldozer", 3, "300011", -220, [
        image("objS3Unlock", rect(CENTRE, (-300, 10), (140, 140)), ORANGE),
        image("objS3Lock", rect(CENTRE, (-300, 10), (140, 140)), GREY, active=False),
        button("btnS3Play", rect(CENTRE, (0, 10), (360, 110)), GREEN, label=">", size=56),
        button("btnS3Test", rect(CENTRE, (0, 10), (360, 110)), GREY, label=">", size=56),
    ], menu + "/TileBulldozer")
    bulldozer["children"][-1]["active"] = False
    lst = node("objST", rect(CENTRE, (0, -120), (940, 1100)), [
        {"type": "ScrollRect", "content": ref(content), "viewport": ref(body + "/objST/Viewport"),
         "horizontal": False, "vertical": True, "movementType": 2}], [
        node("Viewport", stretch(), [{"type": "Image", "color": "#00000040"}, {"type": "Mask"}], [
            node("Content", rect(([0, 1], [1, 1]), (0, 0), (0, CARD_COUNT * CARD_STEP), [0.5, 1]), [
                {"type": "VerticalLayoutGroup", "spacing": CARD_STEP - 125, "childAlignment": 1,
                 "paddingTop": 5}], [card(content + "/objSTItem")]),
        ]),
    ], active=False)
    tree = node("UIMiniGame", stretch(), None, [
        image("Mask", stretch(), "#000000b3", raycast=True),
        image(body, rect(CENTRE, (0, -UI_SLIDE), (1000, 1500)), PANEL, children=[
            button("btnClose", rect(TOP_RIGHT, (-60, -60), (90, 90)), RED, label="X", size=44),
            node("btnBack", rect(TOP_LEFT, (60, -60), (90, 90)), [{"type": "Image", "color": GREY}, {"type": "Button"}],
                 [text("Label", stretch(), 44, 4, "<")], active=False),
            hearts,
            image("imgTips", rect(BOTTOM, (0, 80), (860, 110)), "#00000066", sprite="minigame_tips_en"),
            node("objMenu", stretch(), None, [driving, bulldozer]),
            lst,
        ]),
    ])
    widgets = ["transBg", "btnClose", "btnBack", "btnAddHp", "btnSubjectTwo", "btnS3Play", "btnS3Test", "txtCd",
               "txtHp", "objMenu", "objST", "objSTItem", "objS3Lock", "objS3Unlock", "imgTips"]
    panel = {"type": "UIMiniGame", "UIType": UI_MINIGAME, "UILevelType": LAYER_MIDDLE, "needShieldCameraCtrl": True,
             "spTips": ["minigame_tips_zh", "minigame_tips_tw", "minigame_tips_en"]}
    panel_refs(tree, panel, widgets)
    write("uiprefab", "UIMiniGame", tree)
    for name, color in (("minigame_tips_zh", "#e6a23aff"), ("minigame_tips_tw", "#3ab0e6ff"),
                        ("minigame_tips_en", "#35ba16ff")):
        sprite("uiprefab", name, [860, 110], color)



def ui_buy_hp():
    tree = node("UIBuyHp", stretch(), None, [
        image("Mask", stretch(), "#000000b3", raycast=True),
        image("transBg", rect(CENTRE, (0, 0), (820, 620)), PANEL, scale=0, children=[
            button("btnClose", rect(TOP_RIGHT, (-50, -50), (84, 84)), RED, label="X", size=40),
            image("HeartIcon", rect(CENTRE, (-80, 110), (120, 120)), RED),
            text("txtHp", rect(CENTRE, (80, 110), (200, 100)), 56, 3),
            text("txtTimes", rect(CENTRE, (-120, -20), (600, 60)), 32, 4),
            button("btnAds", rect(BOTTOM, (0, 110), (360, 120)), GREEN, label=">", size=48, children=[
                image("objFree", rect(TOP_RIGHT, (-10, -10), (60, 40)), GOLD, active=False)]),
        ]),
    ])
    panel = {"type": "UIBuyHp", "UIType": UI_BUY_HP, "UILevelType": LAYER_TIP, "needShieldCameraCtrl": True}
    panel_refs(tree, panel, ["transBg", "btnClose", "btnAds", "txtTimes", "txtHp"])
    write("uiprefab", "UIBuyHp", tree)


def ui_return():
    def call(name):
        return [{"target": ref("."), "type": "UIReturn", "call": name}]
    tree = node("UIReturn", stretch(), None, [
        image("Mask", stretch(), "#000000b3", raycast=True),
        image("Bg", rect(CENTRE, (0, 0), (760, 460)), PANEL, children=[
            button("btnContinue", rect(CENTRE, (-180, -60), (300, 120)), GREEN, label=">", size=52,
                   on_click=call("Btn_Continue")),
            button("btnBack", rect(CENTRE, (180, -60), (300, 120)), RED, label="<<", size=52,
                   on_click=call("Btn_Back")),
        ]),
    ])
    tree["behaviours"] = [{"type": "UIReturn", "UIType": UI_RETURN, "UILevelType": LAYER_TIP}]
    write("uiprefab", "UIReturn", tree)


def ui_go_exam2():
    tree = node("UIGoExam2", stretch(), None, [
        image("Mask", stretch(), "#000000b3", raycast=True),
        image("Bg", rect(CENTRE, (0, 0), (860, 640)), PANEL, scale=0, children=[
            text("subjectNameText", rect(([0.5, 1], [0.5, 1]), (0, -90), (760, 90)), 44, 4),
            image("CarPicture", rect(CENTRE, (0, 40), (420, 220)), BLUE),
            button("btnRefuse", rect(BOTTOM, (-190, 100), (300, 110)), GREY, label="X", size=44),
            button("btnExample", rect(BOTTOM, (190, 100), (300, 110)), GREEN, label=">", size=52),
            image("objGuide", rect(BOTTOM, (190, 210), (90, 90)), GOLD, active=False),
        ]),
    ])
    panel = {"type": "UIGoExam2", "UIType": UI_GO_EXAM2, "UILevelType": LAYER_MIDDLE}
    panel_refs(tree, panel, ["Bg", "subjectNameText", "btnRefuse", "btnExample", "objGuide"])
    write("uiprefab", "UIGoExam2", tree)


def ui_chose_car():
    content = "Bg/sr/Viewport/Content"
    cars = [image("Car%d" % i, rect(LEFT, (0, 0), (300, 300)), color)
            for i, color in enumerate((BLUE, GREEN, GOLD, ORANGE, RED, GREY), 1)]
    tree = node("UIChoseCar", stretch(), None, [
        image("Mask", stretch(), "#000000b3", raycast=True),
        image("Bg", rect(CENTRE, (0, 0), (1000, 520)), PANEL, children=[
            node("sr", rect(CENTRE, (0, 0), (920, 360)), [
                {"type": "ScrollRect", "content": ref(content), "viewport": ref("Bg/sr/Viewport"),
                 "horizontal": True, "vertical": False, "movementType": 2}], [
                node("Viewport", stretch(), [{"type": "Image", "color": "#00000040"}, {"type": "Mask"}], [
                    node("Content", rect(([0, 0], [0, 1]), (0, 0), (6 * 330 + 30, 0), [0, 0.5]), [
                        {"type": "HorizontalLayoutGroup", "spacing": 30, "paddingLeft": 30, "childAlignment": 3}],
                        cars),
                ]),
            ]),
        ]),
    ])
    panel = {"type": "UIChoseCar", "UIType": UI_CHOSE_CAR, "UILevelType": LAYER_MIDDLE}
    panel_refs(tree, panel, ["sr"])
    write("uiprefab", "UIChoseCar", tree)


def build():
    ui_mini_game()
    ui_buy_hp()
    ui_return()
    ui_go_exam2()
    ui_chose_car()
