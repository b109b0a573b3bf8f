"""The exam panels: dispatch, result and the transition screen (bundle "uiprefab")."""

import json
import os

from uikit import *  # noqa: F401,F403

UI_GO_EXAM, UI_TEST, UI_EXAM_RESULT = 7, 18, 39
RED = "#e64a3aff"
LANGUAGES = ("zh", "tw", "en")
# The promotion animation of each class, 1 to 6; its looping rest follows as name + "2".
PROMOTIONS = ("guo", "sheng", "shi", "xian", "xiang", "cun")
# The ranking list template's height (its rows' viewport and the title above them).
LIST_HEIGHT = 430


def promotion_skeleton(lang):
    animations = []
    for name in PROMOTIONS:
        animations += [{"name": name, "length": 1.6}, {"name": name + "2", "length": 1.0}]
    path = os.path.join(ROOT, "uiprefab", "promotion_%s.skeleton.json" % lang)
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        json.dump({"animations": animations}, out)
        out.write("\n")


def mask():
    return image("Mask", stretch(), "#000000b3", raycast=True)


def rate_row(name, key, y):
    return node(name + "Row", rect(CENTRE, (0, y), (700, 70)), None, [
        text("Name", rect(LEFT, (170, 0), (320, 70)), 34, 3, key=key),
        text(name, rect(RIGHT, (-120, 0), (200, 70)), 38, 5, "0%", color=GOLD),
    ])


def ui_go_exam():
    rows = [("txtSubjectOne", "150036"), ("txtSubjectTwo", "150037"), ("txtSubjectThree", "150038"),
            ("txtSubjectFour", "150039")]
    map1 = node("objMap1", rect(CENTRE, (0, 90), (700, 320)), None,
                [rate_row(n, k, 120 - 80 * i) for i, (n, k) in enumerate(rows)])
    map2 = node("objMap2", rect(CENTRE, (0, 90), (700, 320)), None,
                [rate_row("txtSubjectOne2", "150036", 40), rate_row("txtSubjectTwo2", "150037", -40)], active=False)
    machines = [("txtYLJ", "150002"), ("txtWJJ", "150003"), ("txtZTC", "150004"), ("txtZZJ", "150005")]
    map3 = node("objMap3", rect(CENTRE, (0, 90), (700, 320)), None,
                [rate_row(n, k, 120 - 80 * i) for i, (n, k) in enumerate(machines)], active=False)
    body = image("Bg", rect(CENTRE, (0, 0), (820, 860)), PANEL, scale=0, children=[
        text("Title", rect(([0.5, 1], [0.5, 1]), (0, -60), (700, 80)), 46, 4, key="150001"),
        map1, map2, map3,
        text("peopleNumText", rect(CENTRE, (0, -140), (700, 60)), 34, 4),
        button("btnWait", rect(BOTTOM, (-180, 100), (300, 120)), BLUE, label="...", size=38),
        button("btnConfirm", rect(BOTTOM, (180, 100), (300, 120)), GREEN, key="400001", size=38),
        hidden(text("txtCd", rect(BOTTOM, (180, 100), (300, 120)), 34, 4)),
        button("btnClose", rect(TOP_RIGHT, (-20, -20), (90, 90)), RED, label="X", size=44),
    ])
    tree = node("UIGoExam1", stretch(), None, [mask(), body])
    fields = {n: ref("Bg/objMap1/%sRow/%s" % (n, n)) for n, _ in rows}
    fields.update({n: ref("Bg/objMap3/%sRow/%s" % (n, n)) for n, _ in machines})
    fields.update({
        "txtSubjectOne2": ref("Bg/objMap2/txtSubjectOne2Row/txtSubjectOne2"),
        "txtSubjectTwo2": ref("Bg/objMap2/txtSubjectTwo2Row/txtSubjectTwo2"),
    })
    tree["behaviours"] = [dict({
        "type": "UIGoExam1", "UIType": UI_GO_EXAM, "UILevelType": LAYER_MIDDLE, "needShieldCameraCtrl": True,
        "Bg": ref("Bg"), "peopleNumText": ref("Bg/peopleNumText"), "btnClose": ref("Bg/btnClose"),
        "btnWait": ref("Bg/btnWait"), "btnConfirm": ref("Bg/btnConfirm"), "objMap1": ref("Bg/objMap1"),
        "objMap2": ref("Bg/objMap2"), "objMap3": ref("Bg/objMap3"), "txtCd": ref("Bg/txtCd"),
    }, **fields)]
    write("uiprefab", "UIGoExam1", tree)


def hidden(tree):
    tree["active"] = False
    return tree


def call(name):
    return [{"target": ref("."), "type": "UIExamResult", "call": name}]


def ui_exam_result():
    subjects = [node("Subject%d" % i, rect(CENTRE, (-270 + 180 * i, 530), (170, 140)), None, [
        text("ProjectText", rect(CENTRE, (0, 40), (170, 50)), 30, 4),
        text("SocreText", rect(CENTRE, (0, -25), (170, 70)), 48, 4, "0", color=GOLD),
    ]) for i in range(4)]
    for s in subjects:
        s["children"][1]["transform"] = {"scale": [0, 0, 1]}
    no_change = text("txtNoChange", rect(CENTRE, (0, -90), (300, 50)), 28, 4)
    rewards = [image("imgReward0", rect(CENTRE, (-150, -230), (120, 120)), GOLD, scale=0, children=[no_change]),
               image("imgReward1", rect(CENTRE, (150, -230), (120, 120)), GOLD, scale=0)]
    ad = button("btnAdLingQu", rect(BOTTOM, (180, 110), (320, 120)), GREEN, scale=0, children=[
        text("txtAdTimes", rect(BOTTOM, (0, -40), (320, 40)), 26, 4)])
    free = button("btnFree", rect(BOTTOM, (0, 290), (320, 90)), GOLD, on_click=call("OnFreeClick"), children=[
        text("txtFreeTimes", rect(BOTTOM, (0, -30), (320, 40)), 26, 4)])
    collect = hidden(button("btnLingQu", rect(BOTTOM, (-180, 110), (320, 120)), BLUE, key="90514"))
    helper = node("objHelper", stretch(), None, [
        image("Shade", stretch(), "#00000099", raycast=True),
        image("transHelperBg", rect(CENTRE, (0, 0), (700, 500)), PANEL, scale=0, children=[
            text("Tips", rect(CENTRE, (0, 40), (620, 300)), 32, 4, key="130006"),
            button("btnCloseHelper", rect(TOP_RIGHT, (-20, -20), (80, 80)), RED, label="X",
                   on_click=call("OnCloseHelperClick")),
        ]),
    ], active=False)
    promotion = node("objPromotion", stretch(), None, [
        image("Shade", stretch(), "#000000cc", raycast=True),
        node("SG", rect(CENTRE, (0, 80), (600, 600)), [{"type": "SkeletonAnimation", "skeleton": "promotion_zh",
                                                        "startingLoop": False}]),
        button("btnPromotionClose", rect(BOTTOM, (0, 200), (300, 110)), GREEN, key="90514", scale=0,
               on_click=call("OnClosePromotionClick")),
    ], active=False)
    # The old class's list shows; the new class's waits one list height above it, masked, and
    # both slide down by that height on a promotion.
    lists = node("Lists", rect(CENTRE, (0, 110), (800, LIST_HEIGHT)), [{"type": "Image", "color": "#00000000"},
                                                                       {"type": "Mask"}], [
        {"template": "UIExamResultCunJi", "name": "cunJiNow", "transform": {"position": [0, 0, 0]}},
        {"template": "UIExamResultCunJi", "name": "cunJiNext", "transform": {"position": [0, LIST_HEIGHT, 0]}},
    ])
    body = image("transBg", rect(CENTRE, (0, 0), (900, 1500)), PANEL, scale=0, children=[
        text("txtTitle", rect(([0.5, 1], [0.5, 1]), (0, -60), (700, 80)), 46, 4, key="310005"),
        button("btnHelp", rect(TOP_RIGHT, (-30, -30), (80, 80)), BLUE, label="?"),
    ] + subjects + [
        text("zongPingText", rect(CENTRE, (0, 400), (400, 80)), 56, 4, "0", color=GOLD),
        lists,
        node("objKey", rect(CENTRE, (-150, -230), (260, 160)), None, [
            text("Hearts", rect(CENTRE, (0, -60), (260, 50)), 30, 4, "+3")]),
        node("objPeople", rect(CENTRE, (150, -230), (260, 160)), None, [
            text("addPeopleText", rect(CENTRE, (0, 50), (260, 50)), 30, 4),
            text("paiMingAddPeopleText", rect(CENTRE, (0, -60), (260, 50)), 30, 4, "+10")], active=False),
        text("paiMingAddMoneyText", rect(CENTRE, (150, -320), (300, 50)), 34, 4, color=GOLD),
    ] + rewards + [ad, free, collect])
    tree = node("UIExamResult", stretch(), None, [mask(), body, helper, promotion])
    tree["behaviours"] = [{
        "type": "UIExamResult", "UIType": UI_EXAM_RESULT, "UILevelType": LAYER_MIDDLE, "needShieldCameraCtrl": True,
        "transBg": ref("transBg"), "btnHelp": ref("transBg/btnHelp"), "objHelper": ref("objHelper"),
        "transHelperBg": ref("objHelper/transHelperBg"),
        "SocreText": [ref("transBg/Subject%d/SocreText" % i) for i in range(4)],
        "ProjectText": [ref("transBg/Subject%d/ProjectText" % i) for i in range(4)],
        "zongPingText": ref("transBg/zongPingText"), "addPeopleText": ref("transBg/objPeople/addPeopleText"),
        "paiMingAddMoneyText": ref("transBg/paiMingAddMoneyText"),
        "paiMingAddPeopleText": ref("transBg/objPeople/paiMingAddPeopleText"), "txtTitle": ref("transBg/txtTitle"),
        "cunJiNow": ref("transBg/Lists/cunJiNow"), "cunJiNext": ref("transBg/Lists/cunJiNext"),
        "arrTitleImg": ["rank_title%d" % grade for grade in range(7)],
        "btnLingQu": ref("transBg/btnLingQu"), "btnAdLingQu": ref("transBg/btnAdLingQu"),
        "btnFree": ref("transBg/btnFree"), "imgReward": [ref("transBg/imgReward%d" % i) for i in range(2)],
        "spNoChange": "exam_no_change", "txtNoChange": ref("transBg/imgReward0/txtNoChange"),
        "objKey": ref("transBg/objKey"), "objPeople": ref("transBg/objPeople"), "objPromotion": ref("objPromotion"),
        "btnPromotionClose": ref("objPromotion/btnPromotionClose"), "SG": ref("objPromotion/SG"),
        "anims": ["promotion_" + lang for lang in LANGUAGES],
        "txtAdTimes": ref("transBg/btnAdLingQu/txtAdTimes"), "txtFreeTimes": ref("transBg/btnFree/txtFreeTimes"),
    }]
    write("uiprefab", "UIExamResult", tree)
    sprite("uiprefab", "exam_no_change", [120, 120], "#8a94a8ff")
    for lang in LANGUAGES:
        promotion_skeleton(lang)


def ui_test():
    bar = image("Bar", rect(CENTRE, (0, -300), (600, 40)), DARK, children=[
        image("transProgress", rect(CENTRE, (-600, 0), (600, 40)), GREEN)])
    tree = node("UITest", stretch(), None, [image("Bg", stretch(), PANEL, raycast=True), bar])
    tree["behaviours"] = [{
        "type": "UITest", "UIType": UI_TEST, "UILevelType": LAYER_TIP, "transProgress": ref("Bar/transProgress"),
    }]
    write("uiprefab", "UITest", tree)


def build():
    ui_go_exam()
    ui_exam_result()
    ui_test()
