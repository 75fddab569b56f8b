#!/usr/bin/env python3
"""Writes assets/scenes/LevelSelect.json, the level-select screen, and the level button
prefab it is made of. Run it again after changing the layout below; the files are written
whole, so edit this script rather than the scene.

Layout, in canvas units of a 1280x720 reference that scales with the screen (half by width,
half by height): the part of the screen that every shape from 4:3 to 19.5:9 shows is about
1100x650 units, so the button grid stays within 790x400 around the centre, the leaf total
hangs from the top edge, the chapter target sits on the bottom edge and the paging buttons
on the side edges, clear of the grid on a 4:3 screen, the next one with the reason it does not
work yet above it. The first page has a home button in its top left corner. Buttons that do not
work answer a press with a shake and a soft knock."""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
SCENE = ROOT / "assets" / "scenes" / "LevelSelect.json"
BUTTON_PREFAB = ROOT / "assets" / "prefabs" / "LevelButton.json"

PAGE_SIZES = [15, 15, 14, 16]
ROWS = {15: [5, 5, 5], 14: [5, 5, 4], 16: [6, 5, 5]}
FIRST_LEVEL_SCENE = 13  # build index of Level_1; a button passes one less
STORY_SCENE = "Intro"   # the first level starts with the story, which leads on to Level_1
START_SCENE = "StartScreen"
BUTTON = 110
PITCH = 135
ROW_Y = [105, -30, -165]

TEXT_ON_WOOD = [1.0, 0.965, 0.902, 1]
TEXT_ON_SKY = [0.29, 0.184, 0.102, 1]
LEAF_NOT_WON = [0.32, 0.27, 0.22, 0.85]
TREE_FONT = "CabinSketch-Bold.ttf"


def rect(size, anchor=(0.5, 0.5)):
    return {"kind": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor), "sizeDelta": list(size)}


def stretch():
    return {"kind": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}


def text(name, size, font_size, position=(0, 0), anchor=(0.5, 0.5), value="", font=TREE_FONT,
         color=TEXT_ON_WOOD, alignment="MiddleCenter", outline=0):
    """The tree font's strokes are hatched, so the sky or the wood shows through them; an
    outline in the dark brown gives small texts a solid edge to be read by."""
    label = {"kind": "Text", "text": value, "font": font, "fontSize": font_size, "color": color,
             "alignment": alignment, "raycastTarget": False}
    if outline:
        label.update({"outlineWidth": outline, "outlineColor": TEXT_ON_SKY})
    return {"name": name, "position": list(position), "components": [rect(size, anchor), label]}


def image(name, sprite, size, position=(0, 0), tag=None, color=None, anchor=(0.5, 0.5)):
    obj = {"name": name, "position": list(position), "components": [
        rect(size, anchor), {"kind": "Image", "sprite": sprite, "raycastTarget": False}]}
    if tag:
        obj["tag"] = tag
    if color:
        obj["components"][1]["color"] = color
    return obj


def locked_press():
    """A press on the button while it does not work shakes it and knocks softly."""
    return [{"kind": "AudioSource", "clip": "locked.wav", "playOnAwake": False}, {"kind": "LockedPress"}]


def level_button_prefab():
    leaves = [image(f"Leaf{i}", "leaf_intact", [30, 30], [-32 + 32 * (i - 1), -34], tag=f"Star{i}",
                    color=LEAF_NOT_WON) for i in (1, 2, 3)]
    return {"name": "LevelButton", "components": [
        rect([BUTTON, BUTTON]),
        {"kind": "Image", "sprite": "button"},
        {"kind": "Button", "pressedSprite": "button_pressed"}, *locked_press()],
        "children": [text("Number", [BUTTON, 60], 46, [0, 12], font=TREE_FONT, outline=3),
                     image("Lock", "lock", [54, 54], [0, 12], tag="Locket"), *leaves]}


def button_positions(count):
    rows = ROWS[count]
    for row, columns in enumerate(rows):
        for column in range(columns):
            yield (column - (columns - 1) / 2) * PITCH, ROW_Y[row]


def level_button(level, position):
    if level == 1:
        call = {"target": "LevelSelect", "kind": "LevelManager", "operation": "loadLevelByName",
                "argument": STORY_SCENE}
    else:
        call = {"target": "LevelSelect", "kind": "LevelManager", "operation": "loadLevel",
                "argument": level + FIRST_LEVEL_SCENE - 2}
    return {"prefab": "LevelButton", "name": f"Level{level}", "position": list(position),
            "components": [{"kind": "Button", "onClick": [call]}],
            "overrides": {"Number": {"components": [{"kind": "Text", "text": str(level)}]}}}


def paging_button(name, x_anchor, x, argument, icon):
    return {"name": name, "position": [x, 0], "components": [
        rect([100, 100], (x_anchor, 0.5)),
        {"kind": "Image", "sprite": "button"},
        {"kind": "Button", "pressedSprite": "button_pressed", "onClick": [
            {"target": "LevelSelect", "kind": "LevelManager", "operation": "NextLevelCanvas", "argument": argument}]},
        *locked_press()],
        "children": [image("Icon", icon, [70, 70])]}


def home_button():
    """Back to the start screen, in the top left corner of the first page."""
    return {"name": "Home", "position": [80, -80], "components": [
        rect([100, 100], (0, 1)),
        {"kind": "Image", "sprite": "button"},
        {"kind": "Button", "pressedSprite": "button_pressed", "onClick": [
            {"target": "LevelSelect", "kind": "LevelManager", "operation": "loadLevelByName",
             "argument": START_SCENE}]}],
        "children": [image("Icon", "icon_home", [64, 64])]}


def scene():
    pages, buttons, level = [], [], 1
    for number, size in enumerate(PAGE_SIZES, start=1):
        children = []
        for position in button_positions(size):
            children.append(level_button(level, position))
            buttons.append(f"LevelSelect/Chapter{number}/Level{level}")
            level += 1
        if number == 1:
            children.append(home_button())
        pages.append({"name": f"Chapter{number}", "components": [{"kind": "Canvas"}], "children": children})

    # The chapter target beside its leaf icon on the bottom edge; one text a page.
    targets = [text(name, [220, 60], 40, [90, 60], anchor=(0.5, 0), color=TEXT_ON_SKY, alignment="MiddleLeft")
               for name in ("TargetOne", "TargetTwo", "TargetThree", "TargetFour")]
    # The second target text of the third page sits under the next button, which it opens.
    targets.append(text("TargetFive", [150, 40], 28, [-85, -80], anchor=(1, 0.5), color=TEXT_ON_SKY, outline=1))
    manager = {"kind": "LevelManager", "levelButton": buttons, "loading": "LevelSelect/Loading",
               "leaveScoreText": "LevelSelect/LeafTotal/Text",
               "CanvasScoreTextOne": "LevelSelect/TargetOne", "CanvasScoreTextTwo": "LevelSelect/TargetTwo",
               "CanvasScoreTextThree": "LevelSelect/TargetThree", "CanvasScoreTextFour": "LevelSelect/TargetFour",
               "CanvasScoreTextFive": "LevelSelect/TargetFive", "leafFourImage": "LevelSelect/TargetLeaf",
               "backButton": "LevelSelect/Back", "nextButton": "LevelSelect/Next"}
    for number in range(1, 5):
        manager[f"canvasLevel{number}"] = f"LevelSelect/Chapter{number}"

    total = {"name": "LeafTotal", "position": [0, -60], "components": [
        rect([330, 80], (0.5, 1)),
        {"kind": "Image", "sprite": "panel", "type": "Sliced", "border": [20, 20, 20, 20], "raycastTarget": False}],
        "children": [image("Leaf", "leaf_intact", [50, 50], [-110, 0]), text("Text", [220, 70], 40, [36, 0])]}
    loading = {"name": "Loading", "components": [{"kind": "Canvas", "enabled": False, "sortingOrder": 100},
                                                  {"kind": "LoadingScreen", "loadCanvas": "LevelSelect/Loading",
                                                   "image": "LevelSelect/Loading/LoadingImage"}],
               "children": [{"name": "LoadingImage", "active": False, "components": [
                   stretch(), {"kind": "Image", "sprite": "loading"}]}]}
    # Why the next arrow does not work, above it (clear of the grid's top row on a 4:3 screen).
    hint = text("NextHint", [170, 80], 24, [-95, 100], anchor=(1, 0.5), color=TEXT_ON_SKY, outline=1)
    lock_hint = {"kind": "ChapterLockHint", "levelManager": "LevelSelect", "hintText": "LevelSelect/NextHint"}
    root = {"name": "LevelSelect", "components": [{"kind": "Canvas"}, manager, lock_hint], "children": [
        {"name": "Background", "components": [stretch(), {"kind": "Image", "sprite": "sky", "raycastTarget": False}]},
        total, *pages, *targets,
        image("TargetLeaf", "leaf_intact", [50, 50], [-50, 60], anchor=(0.5, 0)),
        paging_button("Back", 0, 80, -1, "icon_back"), paging_button("Next", 1, -80, 1, "icon_play"), hint,
        loading]}
    return {"objects": [{"prefab": "GameManagers"},
                        {"name": "Main Camera", "position": [0, 0, -10],
                         "components": [{"kind": "Camera", "orthographicSize": 5}]},
                        root]}


def main():
    BUTTON_PREFAB.write_text(json.dumps(level_button_prefab(), indent=1) + "\n")
    SCENE.write_text(json.dumps(scene(), indent=1) + "\n")
    print("wrote", SCENE.relative_to(ROOT), "and", BUTTON_PREFAB.relative_to(ROOT))


if __name__ == "__main__":
    main()
