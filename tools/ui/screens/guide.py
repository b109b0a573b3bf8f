"""The tutorial overlay: a full-screen tap catcher, the coach dialog (faded as one group) and the
pointing hand on top. It sits on the top layer so it is drawn over every panel it opens."""

from uikit import *  # noqa: F401,F403

UI_GUIDE = 21


def build():
    dialog = node("Mask", stretch(), [{"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": False}], [
        image("Dim", stretch(), "#00000080", sprite="guide_mask"),
        image("imgCocah", rect(BOTTOM, (-330, 420), (360, 480)), WHITE, sprite="guide_coach_en"),
        image("Dialog", rect(BOTTOM, (120, 300), (820, 300)), PANEL, children=[
            text("txt", rect(CENTRE, (0, 10), (760, 240)), 38, 0),
            image("imgNext", rect(BOTTOM, (360, 30), (50, 50)), GOLD, sprite="guide_next"),
        ]),
    ])
    # Beneath the hand: a tap anywhere else is the overlay's tap.
    overlay = node("btnMask", stretch(), [
        {"type": "Image", "color": "#00000000", "raycastTarget": True},
        {"type": "Button", "onClick": [{"target": ref("."), "type": "UIGuide", "call": "OnClick"}]},
    ])
    hand = node("btnGuide", rect(CENTRE, (0, 0), (120, 120)), [
        {"type": "Image", "color": WHITE, "sprite": "guide_hand", "raycastTarget": True},
        {"type": "Button"},
    ], active=False)
    tree = node("UIGuide", stretch(), None, [overlay, dialog, hand])
    tree["behaviours"] = [{
        "type": "UIGuide", "UIType": UI_GUIDE, "UILevelType": LAYER_TIP, "needShieldCameraCtrl": True,
        "Mask": ref("Mask"), "imgNext": ref("Mask/Dialog/imgNext"), "txt": ref("Mask/Dialog/txt"),
        "btnGuide": ref("btnGuide"), "imgCocah": ref("Mask/imgCocah"),
        "spCocah": ["guide_coach_zh", "guide_coach_en"], "btnMask": ref("btnMask"),
    }]
    write("uiprefab", "UIGuide", tree)
    sprite("uiprefab", "guide_hand", [120, 120], "#ffe0b0ff")
    sprite("uiprefab", "guide_mask", [64, 64], "#000000ff")
    sprite("uiprefab", "guide_next", [50, 50], GOLD)
    sprite("uiprefab", "guide_coach_zh", [360, 480], BLUE)
    sprite("uiprefab", "guide_coach_en", [360, 480], GREEN)
