"""The tutorials of the first three levels: an overlay tagged "Tutorial" (the win sequence
hides it) with the tip panels at the top of the screen, between the restart and home buttons
and the leaves. Its canvas is drawn over the level's buttons and under the win screen, and
nothing of it takes clicks, so the buttons and the shot still get every click and touch."""

WOOD_TEXT = [1.0, 0.965, 0.902, 1]
OUTLINE = [0.29, 0.184, 0.102, 1]
PANEL_SIZE = [540, 120]
PANEL_POSITION = [20, -82]


def tip_panel(name, tip, active=True):
    return {"name": name, "active": active, "position": PANEL_POSITION, "components": [
        {"kind": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "sizeDelta": PANEL_SIZE},
        {"kind": "Image", "sprite": "panel", "type": "Sliced", "border": [20, 20, 20, 20],
         "color": [1, 1, 1, 0.92], "raycastTarget": False}],
        "children": [{"name": tip, "components": [
            {"kind": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-40, -20]},
            {"kind": "Text", "fontSize": 26, "color": WOOD_TEXT, "outlineWidth": 1.5, "outlineColor": OUTLINE,
             "alignment": "MiddleCenter", "raycastTarget": False}]}]}


def overlay(component, panels):
    return {"name": "Tutorial", "tag": "Tutorial",
            "components": [{"kind": "Canvas", "sortingOrder": 6}, component], "children": panels}


def first_level():
    return [overlay({"kind": "Tutorial", "tapPanel": "Tutorial/TapPanel", "powerPanel": "Tutorial/PowerPanel",
                     "finishPanel": "Tutorial/FinishPanel", "player": "Creature",
                     "firstTutorialTip": "Tutorial/TapPanel/Tip", "secondTutorialTip": "Tutorial/PowerPanel/Tip",
                     "thirdTutorialTip": "Tutorial/FinishPanel/Tip"},
                    [tip_panel("TapPanel", "Tip"), tip_panel("PowerPanel", "Tip", False),
                     tip_panel("FinishPanel", "Tip", False)])]


def one_tip(kind):
    return lambda: [overlay({"kind": kind, "firstTutorialTip": "Tutorial/TipPanel/Tip"},
                            [tip_panel("TipPanel", "Tip")])]


HOOKS = {1: first_level, 2: one_tip("Tutorial_Level_Two"), 3: one_tip("Tutorial_Level_3")}
