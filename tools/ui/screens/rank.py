"""The ranking board and the ranking list it shares with the exam result: the list
("UIExamResultCunJi") and its row ("UIExamResultOne") are templates of their own, so a panel nests
them as {"template": "UIExamResultCunJi", "name": "cunJiNow"}. Head icons live in "headicon"."""

import os

from uikit import *  # noqa: F401,F403

UI_RANK = 40
ROW_SPACE, ROW_PADDING, ROWS_SHOWN = 60, 5, 5
LIST_WIDTH = 760
MEDALS = ("#ffc83dff", "#c9d1dcff", "#d08a4aff")
HEADS = 13


def ui_row():
    tree = node("UIExamResultOne", rect(([0.5, 0], [0.5, 0]), (0, 0), (LIST_WIDTH, ROW_SPACE - 4), pivot=[0.5, 0]),
                None, [
                     image("bg", stretch(), WHITE, sprite="rank_row_rival"),
                     text("rankText", rect(LEFT, (50, 0), (80, 50)), 30),
                     image("rankImg", rect(LEFT, (50, 0), (48, 48)), WHITE, sprite="rank_medal0"),
                     image("headImg", rect(LEFT, (130, 0), (48, 48)), WHITE, sprite="headicon/2"),
                     text("jiaXiaoName", rect(LEFT, (340, 0), (340, 50)), 28, 3),
                     text("scoreText", rect(RIGHT, (-100, 0), (180, 50)), 28, 5),
                     image("selfMark", rect(RIGHT, (-12, 0), (16, 48)), GOLD, active=False),
                 ])
    tree["behaviours"] = [{
        "type": "UIExamResultOne", "arrBg": ["rank_row_rival", "rank_row_self"],
        "arrTextColor": ["#ffffffff", "#ffc83dff"], "rankSprite": ["rank_medal%d" % i for i in range(len(MEDALS))],
        "bg": ref("bg"), "rankText": ref("rankText"), "rankImg": ref("rankImg"), "headImg": ref("headImg"),
        "jiaXiaoName": ref("jiaXiaoName"), "scoreText": ref("scoreText"), "selfMark": ref("selfMark"),
    }]
    write("uiprefab", "UIExamResultOne", tree)
    sprite("uiprefab", "rank_row_rival", [LIST_WIDTH, ROW_SPACE], "#2a3656ff")
    sprite("uiprefab", "rank_row_self", [LIST_WIDTH, ROW_SPACE], "#3a6fd0ff")
    for i, colour in enumerate(MEDALS):
        sprite("uiprefab", "rank_medal%d" % i, [48, 48], colour)
    os.makedirs(os.path.join(ROOT, "headicon"), exist_ok=True)
    for i in range(1, HEADS + 1):
        sprite("headicon", str(i), [48, 48], "#%02x%02xc8ff" % (40 + i * 15, 200 - i * 10))


def ui_list():
    height = ROW_PADDING * 2 + ROWS_SHOWN * ROW_SPACE
    bottom = rect(([0.5, 0], [0.5, 0]), (0, 0), (LIST_WIDTH, height), pivot=[0.5, 0])
    tree = node("UIExamResultCunJi", rect(CENTRE, (0, 0), (LIST_WIDTH, height + 120)), None, [
        image("titleImage", rect(([0.5, 1], [0.5, 1]), (0, -55), (LIST_WIDTH, 100)), WHITE, sprite="rank_title6", children=[
            text("Title", rect(CENTRE, (0, 15), (600, 50)), 36),
            image("Line", rect(CENTRE, (0, -10), (500, 4)), GOLD),
            text("Subtitle", rect(CENTRE, (0, -30), (600, 36)), 24, color=GOLD),
        ]),
        image("Viewport", rect(([0.5, 0], [0.5, 0]), (0, height / 2), (LIST_WIDTH, height)), DARK, children=[
                  node("content", bottom),
                  node("selfParent", bottom),
              ]),
        {"template": "UIExamResultOne", "name": "childOne", "active": False},
    ])
    tree["behaviours"] = [{
        "type": "UIExamResultCunJi", "titleImage": ref("titleImage"), "childOne": ref("childOne"),
        "content": ref("Viewport/content"), "selfParent": ref("Viewport/selfParent"),
        "pading": ROW_PADDING, "space": ROW_SPACE,
    }]
    write("uiprefab", "UIExamResultCunJi", tree)
    for grade in range(7):
        sprite("uiprefab", "rank_title%d" % grade, [LIST_WIDTH, 100], "#%02x3d63ff" % (0x2f + grade * 12))


def ui_rank():
    marks = [image("objRank%d" % i, rect(BOTTOM, ((i - 2.5) * 40, -20), (32, 32)), GOLD) for i in range(6)]
    body = image("transBg", rect(CENTRE, (0, 0), (900, 1400)), PANEL, scale=0, children=[
        image("imgLevel", rect(([0.5, 1], [0.5, 1]), (0, -150), (180, 180)), WHITE, sprite="rank_level6", children=marks),
        text("txtTitle", rect(([0.5, 1], [0.5, 1]), (0, -300), (700, 60)), 44),
        text("ScoreLabel", rect(([0.5, 1], [0.5, 1]), (-200, -380), (300, 50)), 30, value="Score"),
        text("zongPingText", rect(([0.5, 1], [0.5, 1]), (-200, -430), (300, 50)), 38, color=GOLD),
        text("PeopleLabel", rect(([0.5, 1], [0.5, 1]), (200, -380), (300, 50)), 30, value="Capacity"),
        text("addPeopleText", rect(([0.5, 1], [0.5, 1]), (200, -430), (300, 50)), 38, color=GOLD),
        {"template": "UIExamResultCunJi", "name": "cunJiNow", "transform": {"position": [0, -140, 0]}},
        image("imgTips", rect(BOTTOM, (0, 260), (700, 80)), WHITE, sprite="rank_tips_en"),
        button("btnGo", rect(BOTTOM, (0, 130), (380, 120)), GREEN, label="GO", size=44),
        button("btnClose", rect(TOP_RIGHT, (-50, -50), (90, 90)), "#e64a3aff", label="X"),
    ])
    tree = node("UIRank", stretch(), None, [image("Mask", stretch(), "#000000b3", raycast=True), body])
    tree["behaviours"] = [{
        "type": "UIRank", "UIType": UI_RANK, "UILevelType": LAYER_MIDDLE, "transBg": ref("transBg"),
        "imgLevel": ref("transBg/imgLevel"), "spLevel": ["rank_level%d" % grade for grade in range(7)],
        "objRank": [ref("transBg/imgLevel/objRank%d" % i) for i in range(6)],
        "btnClose": ref("transBg/btnClose"), "btnGo": ref("transBg/btnGo"),
        "zongPingText": ref("transBg/zongPingText"), "addPeopleText": ref("transBg/addPeopleText"),
        "txtTitle": ref("transBg/txtTitle"), "cunJiNow": ref("transBg/cunJiNow"),
        "arrTitleImg": ["rank_title%d" % grade for grade in range(7)], "imgTips": ref("transBg/imgTips"),
        "spTips": ["rank_tips_sc", "rank_tips_tc", "rank_tips_en"],
    }]
    write("uiprefab", "UIRank", tree)
    for grade in range(7):
        sprite("uiprefab", "rank_level%d" % grade, [180, 180], "#%02xa040ff" % (0x40 + grade * 25))
    for name, colour in (("sc", "#d04a3aff"), ("tc", "#d07a3aff"), ("en", "#3a8ee6ff")):
        sprite("uiprefab", "rank_tips_" + name, [700, 80], colour)


def build():
    ui_row()
    ui_list()
    ui_rank()
