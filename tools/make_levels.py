#!/usr/bin/env python3
"""Writes the level scenes described below (Level_7 on) into assets/scenes/.

    python3 tools/make_levels.py            # every level described here
    python3 tools/make_levels.py Level_9    # just one

A level is described in a few lines: solid blocks (tiled with grass and earth), slopes,
thorn strips (tagged "Enemy"), prefab instances of the level objects and the finish area.
Every level shares the room of the first levels: the 18 x 10 view of the camera at the
origin, invisible walls and a ceiling at its edges, the creature starting at the left.
Change a level here and run the script again rather than editing its scene file; then
search a new replay (tools/find_level_replay.py) if the old one no longer wins."""
import json
import math
import pathlib
import sys

SCENES = pathlib.Path(__file__).resolve().parent.parent / "assets" / "scenes"


def tiles(width, height):
    """Grass on the top row, earth below, one-unit tiles centred in a width x height box."""
    children = []
    columns, rows = max(1, round(width)), max(1, round(height))
    for row in range(rows):
        for column in range(columns):
            x = -width / 2 + (column + 0.5) * width / columns
            y = height / 2 - (row + 0.5) * height / rows
            children.append({"name": f"T{row}_{column}", "position": [round(x, 3), round(y, 3)],
                             "components": [{"kind": "SpriteRenderer", "sprite": "ground" if row == 0 else "earth",
                                             "size": [round(width / columns + 0.01, 3), round(height / rows + 0.01, 3)]}]})
    return children


def block(name, x, y, width, height):
    """A solid piece of ground, its centre at x, y."""
    return {"name": name, "tag": "Ground", "position": [x, y],
            "components": [{"kind": "BoxCollider2D", "size": [width, height], "friction": 1.0}],
            "children": tiles(width, height)}


def shelf(name, x, y, width, height=0.6):
    """A wooden shelf in the air."""
    return {"name": name, "tag": "Ground", "position": [x, y],
            "components": [{"kind": "BoxCollider2D", "size": [width, height], "friction": 1.0},
                           {"kind": "SpriteRenderer", "sprite": "block", "size": [width, height]}]}


def slope(name, left, right, bottom, rising_height, rising=True):
    """A ramp from left to right standing on bottom, rising to the right (or to the left)."""
    high_x = right if rising else left
    points = [[left, bottom], [right, bottom], [high_x, bottom + rising_height]]
    return {"name": name, "tag": "Ground",
            "components": [{"kind": "PolygonCollider2D", "points": points, "friction": 1.0}],
            "children": [{"name": "Picture", "position": [(left + right) / 2, bottom + rising_height / 2],
                          **({} if rising else {"scale": [-1, 1]}),
                          "components": [{"kind": "SpriteRenderer", "sprite": "slope",
                                          "size": [right - left, rising_height]}]}]}


def thorns(name, x, y, width):
    """A strip of thorns 0.4 high: touching it kills."""
    count = max(1, round(width / 0.833))
    piece = width / count
    return {"name": name, "tag": "Enemy", "position": [x, y],
            "components": [{"kind": "BoxCollider2D", "size": [width, 0.4]}],
            "children": [{"name": f"S{i}", "position": [round(-width / 2 + (i + 0.5) * piece, 3), 0],
                          "components": [{"kind": "SpriteRenderer", "sprite": "spike",
                                          "size": [round(piece, 3), 0.4], "sortingOrder": 2}]}
                         for i in range(count)]}


def finish(x, y, width=2.5):
    return {"name": "Finish", "tag": "Finish", "position": [x, y],
            "components": [{"kind": "BoxCollider2D", "size": [width, 1], "isTrigger": true}],
            "children": [{"name": "Flag", "position": [0, 0.3],
                          "components": [{"kind": "SpriteRenderer", "sprite": "finish", "size": [1.2, 1.2],
                                          "sortingOrder": 1}]}]}


def prefab(name, instance, x=None, y=None, **extra):
    line = {"prefab": name, **({"name": instance} if instance else {})}
    if x is not None:
        line["position"] = [x, y]
    line.update(extra)
    return line


def component(kind, **values):
    return {"kind": kind, **values}


true = True


def room(number, bonus_shoots, objects, start=(-6, -3.1), creature_children=None, gate=None):
    """The parts every level has around its own objects."""
    creature = {"prefab": "Creature", "position": list(start),
                "components": [{"kind": "PlayerCollider", "finishCollider": "Finish"}]}
    if creature_children:
        creature["name"] = "Player"
        creature["children"] = creature_children
    hud = {"prefab": "LevelHud"}
    if gate is not None:
        hud["overrides"] = {"WinScreen": {"children": [
            {"prefab": "ChapterGate", "position": list(gate),
             "components": [{"kind": "CheckChapterUnlock", "NextLevelButton": NEXT_LEVEL_BUTTON}]}]}}
    return {"objects": [
        {"prefab": "GameManagers"},
        {"name": "Main Camera", "position": [0, 0, -10], "components": [{"kind": "Camera", "orthographicSize": 5}]},
        {"name": "Sky", "position": [0, 0, 10], "components": [{"kind": "SpriteRenderer", "sprite": "sky", "size": [17.8, 10], "sortingOrder": -10}]},
        {"name": "Hills", "position": [0, -2.4, 9], "components": [{"kind": "SpriteRenderer", "sprite": "hills", "size": [17.8, 5.6], "sortingOrder": -9}]},
        {"name": "Level", "components": [{"kind": "LevelInformation", "bonusShoots": bonus_shoots,
                                          "levelNumber": number, "isSinglePlayer": True}]},
        hud,
        creature,
        {"name": "WallLeft", "tag": "Ground", "position": [-8.9, 0.5], "components": [{"kind": "BoxCollider2D", "size": [0.4, 11]}]},
        {"name": "WallRight", "tag": "Ground", "position": [8.9, 0.5], "components": [{"kind": "BoxCollider2D", "size": [0.4, 11]}]},
        {"name": "Ceiling", "tag": "Ground", "position": [0, 5.8], "components": [{"kind": "BoxCollider2D", "size": [18, 0.4]}]},
        *objects,
    ]}


# The win screen's next-level button in the LevelHud prefab: a chapter's last level puts its
# gate on the button's place.
NEXT_LEVEL_BUTTON = "LevelHud/WinScreen/NextButton"
NEXT_LEVEL_PLACE = (150, -120)

LEVELS = {}


def level(function):
    LEVELS[function.__name__.replace("level_", "Level_")] = function
    return function


@level
def level_7():
    # A pillar in the middle of a field of thorns: over it in one arc.
    return room(7, 2, [
        block("Ground", 0, -4, 18, 1),
        thorns("Thorns", 1.5, -3.3, 7),
        block("Pillar", 0, -2, 1, 3),
        finish(6.8, -3),
    ])


LEVELS_ORDER = [f"Level_{n}" for n in range(7, 16)] + ["Level_30", "Level_44"]


def main():
    names = sys.argv[1:] or [name for name in LEVELS_ORDER if name in LEVELS]
    for name in names:
        if name not in LEVELS:
            sys.exit(f"no level called {name} is described here")
        scene = LEVELS[name]()
        lines = ",\n".join("    " + json.dumps(o) for o in scene["objects"])
        (SCENES / f"{name}.json").write_text('{\n  "objects": [\n' + lines + "\n  ]\n}\n")
        print("wrote", name)


if __name__ == "__main__":
    main()
