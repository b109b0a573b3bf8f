"""The task panel: two task rows copied from an inactive model, and the map's big task below them."""

from uikit import *  # noqa: F401,F403

UI_TASK = 17
ROW = "transBg/List/objTaskItem"
BIG = "transBg/BigTaskItem"


def calls(panel, call, target="."):
    return [{"target": ref(target), "type": panel, "call": call}]


def done_mark(base):
    return node("tlgIcon", rect(LEFT, (60, 0), (64, 64)), [
        {"type": "Image", "color": "#00000080"},
        {"type": "Toggle", "isOn": False, "interactable": False, "graphic": ref(base + "/tlgIcon/Check")}], [
        image("Check", stretch(), GREEN)])


def row_widgets(base, behaviour, size, reward_color):
    """The widgets a task row and the big task share; base is the row's path from the panel root."""
    w = size[0]
    widgets = [
        done_mark(base),
        text("txtDes", rect(LEFT, (w * 0.4, 40), (w * 0.55, 60)), 34, 3),
        text("txtReward", rect(LEFT, (w * 0.4, -30), (w * 0.55, 50)), 32, 3, color=reward_color),
        image("ProgressBack", rect(BOTTOM, (0, 24), (w - 80, 22)), "#00000080", children=[
            image("imgProgress", stretch(), GOLD, extra={"fillMethod": 0, "fillAmount": 0}),
            text("txtProgress", stretch(), 22, 4, "0/0"),
        ]),
        button("btnGo", rect(RIGHT, (-130, 20), (200, 90)), BLUE, label=">", size=48,
               on_click=calls(behaviour, "OnGoClick", base)),
        button("btnGet", rect(RIGHT, (-130, 20), (200, 90)), GREEN, key="90514",
               on_click=calls(behaviour, "OnGetClick", base)),
        # The second child marks the double button as a video offer.
        button("btnDouble", rect(RIGHT, (-350, 20), (200, 90)), GOLD, label="x2",
               children=[image("Video", rect(TOP_RIGHT, (-15, -15), (40, 30)), WHITE, active=False)],
               on_click=calls(behaviour, "OnDoubleClick", base)),
    ]
    refs = {"type": behaviour}
    for name, path in (("txtDes", "txtDes"), ("txtReward", "txtReward"), ("btnGo", "btnGo"), ("btnGet", "btnGet"),
                       ("btnDouble", "btnDouble"), ("txtProgress", "ProgressBack/txtProgress"),
                       ("imgProgress", "ProgressBack/imgProgress"), ("tlgIcon", "tlgIcon")):
        refs[name] = ref(base + "/" + path)
    return widgets, refs


def task_row():
    size = (900, 200)
    widgets, refs = row_widgets(ROW, "TaskItem", size, GOLD)
    row = image("objTaskItem", rect(([0.5, 1], [0.5, 1]), (0, -110), size), DARK, children=widgets, active=False)
    row["behaviours"].append(refs)
    return row


def big_task():
    size = (900, 240)
    widgets, refs = row_widgets(BIG, "BigTaskItem", size, BLUE)
    row = image("BigTaskItem", rect(BOTTOM, (0, 160), size), PANEL, children=widgets)
    row["behaviours"].append(refs)
    return row


def ui_task():
    body = image("transBg", rect(CENTRE, (0, 0), (960, 1000)), PANEL, scale=0, children=[
        text("Title", rect(([0.5, 1], [0.5, 1]), (0, -60), (800, 80)), 48, 4, key="410004"),
        button("btnClose", rect(TOP_RIGHT, (-60, -60), (90, 90)), "#c0392bff", label="X", size=44,
               on_click=calls("UITask", "OnCloseClick")),
        node("List", rect(([0.5, 1], [0.5, 1]), (0, -130), (900, 460), pivot=[0.5, 1]),
             [{"type": "VerticalLayoutGroup", "spacing": 20}], [task_row()]),
        big_task(),
    ])
    tree = node("UITask", stretch(), None, [image("Mask", stretch(), "#000000b3", raycast=True), body])
    tree["behaviours"] = [{
        "type": "UITask", "UIType": UI_TASK, "UILevelType": LAYER_MIDDLE, "transBg": ref("transBg"),
        "btnClose": ref("transBg/btnClose"), "objTaskItem": ref(ROW),
    }]
    write("uiprefab", "UITask", tree)


def build():
    ui_task()
