#!/usr/bin/env python3
"""Writes the level scenes described below (all 60) into assets/scenes/.

    python3 tools/make_levels.py            # every level described here
    python3 tools/make_levels.py Level_9    # just one

A level is described in a few lines: solid blocks (tiled with grass and earth), slopes,
thorn strips (tagged "Enemy"), prefab instances of the level objects and the finish area.
Every level shares the room of the first levels: the 17.8 x 10 view of a camera of size 5 at
the origin (the camera fit keeps it whole on every screen shape), invisible walls and a
ceiling at its edges. Around it come the chapter's backdrop and floor strip (drawn by
tools/make_chapter_art.py), wide and high enough for 21:9 and 4:3.
Change a level here and run the script again rather than editing its scene file; then
search a new replay (tools/find_level_replay.py) if the old one no longer wins."""
import json
import math
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import level_hooks  # noqa: E402
import make_chapter_art  # noqa: E402

SCENES = pathlib.Path(__file__).resolve().parent.parent / "assets" / "scenes"
SPRITES = pathlib.Path(__file__).resolve().parent.parent / "assets" / "sprites"


def tiles(width, height):
    """Grass on the top row, earth below, one-unit tiles centred in a width x height box."""
    children = []
    columns, rows = max(1, round(width)), max(1, round(height))
    for row in range(rows):
        for column in range(columns):
            x = -width / 2 + (column + 0.5) * width / columns
            y = height / 2 - (row + 0.5) * height / rows
            children.append({"name": f"T{row}_{column}", "position": [round(x, 3), round(y, 3)],
                             "components": [{"kind": "SpriteRenderer", "sprite": TILES["top"] if row == 0 else TILES["below"],
                                             "size": [round(width / columns + 0.01, 3), round(height / rows + 0.01, 3)]}]})
    return children


def block(name, x, y, width, height):
    """A solid piece of ground, its centre at x, y. One reaching the ceiling goes on above it,
    so a tall screen does not show a gap over a wall the creature cannot pass."""
    top = y + height / 2
    if top >= 5.4:
        height += 7.2 - top
        y += (7.2 - top) / 2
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
                          "components": [{"kind": "SpriteRenderer", "sprite": TILES["slope"],
                                          "size": [right - left, rising_height]}]}]}


# The level being written, for the pictures of its outlines.
CURRENT = {"number": 0}


def hill(name, points):
    """Ground of any convex outline (up to 8 corners, anticlockwise, world units), drawn in the
    chapter's earth with grass along the edges that face up. Its picture is written next to
    the other sprites as terrain_<level>_<name>.svg."""
    xs, ys = [x for x, _ in points], [y for _, y in points]
    left, bottom, width, height = min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys)
    colours = make_chapter_art.CHAPTERS[chapter_of(CURRENT["number"])]
    px = [((x - left) * 100, (bottom + height - y) * 100) for x, y in points]
    corners = " ".join(f"{x:.1f},{y:.1f}" for x, y in px)
    grass = ""
    for (x0, y0), (x1, y1), (a, b), (c, d) in zip(points, points[1:] + points[:1], px, px[1:] + px[:1]):
        if x1 < x0 and abs(y1 - y0) < (x0 - x1) * 1.5:  # an anticlockwise edge running left faces up
            grass += (f'<polygon points="{a:.1f},{b:.1f} {c:.1f},{d:.1f} {c:.1f},{d + 22:.1f} {a:.1f},{b + 22:.1f}" '
                      f'fill="{colours["top"]}"/>\n'
                      f'<polygon points="{a:.1f},{b:.1f} {c:.1f},{d:.1f} {c:.1f},{d + 5:.1f} {a:.1f},{b + 5:.1f}" '
                      f'fill="{colours["top_light"]}"/>\n')
    picture = f"terrain_{CURRENT['number']}_{name}"
    (SPRITES / f"{picture}.svg").write_text(make_chapter_art.svg(
        round(width * 100), round(height * 100),
        f'<polygon points="{corners}" fill="{colours["earth"]}" stroke="{colours["dot"]}" stroke-width="6"/>\n' + grass))
    return {"name": name, "tag": "Ground",
            "components": [{"kind": "PolygonCollider2D", "points": [list(p) for p in points], "friction": 1.0}],
            "children": [{"name": "Picture", "position": [left + width / 2, bottom + height / 2],
                          "components": [{"kind": "SpriteRenderer", "sprite": picture, "size": [width, height]}]}]}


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


def god_cell(jail_x, floor_top, finish_x, finish_width, key_at, finish_top=None):
    """A forest god's cell: iron bars standing on floor_top at jail_x with rock above them to the
    ceiling, the key hanging at key_at, and the finish in the cell. The god comes into view
    when the creature reaches it."""
    jail_top = floor_top + 4.2
    finish_top = floor_top if finish_top is None else finish_top
    return [
        prefab("Key", "Key", *key_at, scale=[1.4, 1.4], components=[component("Key", locket="Jail/Lock", jail="Jail")]),
        prefab("Jail", "Jail", jail_x, floor_top + 2.1, scale=[1, 1.4]),
        block("JailWall", jail_x, (jail_top + 5.6) / 2, 1, 5.6 - jail_top),
        finish(finish_x, finish_top + 0.5, finish_width),
        prefab("VisibleGod", "God", finish_x, finish_top + 0.6),
    ]


def island(name, x, top, width, depth=0.8):
    """Ground floating in the air, its top at `top`."""
    return block(name, x, top - depth / 2, width, depth)


def drip(name, x, template, respawn, start, y=4.7):
    """Something dropped again and again from a pipe under the ceiling."""
    return prefab("FallingSpikeBall", name, x, y, components=[component("FallingSpikeBall", spikeBall=f"prefab:{template}",
                                                                        respawnTime=respawn, startTime=start)])


def stamp(name, x, top, bottom, speed=2):
    """A press that stamps down fast and rises slowly between top and bottom."""
    return [
        prefab("PatrolTarget", f"{name}Top", x, top),
        prefab("PatrolTarget", f"{name}Bottom", x, bottom),
        prefab("PatrolEnemy", name, x, (top + bottom) / 2, scale=[0.8, 1.6],
               components=[component("PatrolEnemy", firstTarget=f"{name}Top", secondTarget=f"{name}Bottom",
                                     speed=speed, fastDownMovement=True)]),
        prefab("StampParticel", f"{name}Dust", x, -3.3),
    ]


def blinking_laser(name, x, start, period, y=4.8, rotation=-90):
    return [prefab("Laser", name, x, y, rotation=rotation),
            prefab("DeactivateLaser", f"{name}Blinker", components=[component("DeactivateLaser", laser=name, startTime=start, deactivateTime=period)])]


def torch(x, top, pillar=True):
    """A torch on a pillar whose top is at `top`."""
    objects = [prefab("TikiTorch", "Torch", x, top + 0.5, components=[component("TikiTorch", playerFire="Player/PlayerFire")])]
    if pillar:
        objects.insert(0, block("Pillar", x, (top - 3.5) / 2, 0.6, top + 3.5))
    return objects


def shrink(position, gate=None):
    return [prefab("ChangePlayerSize", "Size", components=[component("ChangePlayerSize", toDecativeteColliders=[gate] if gate else [])]),
            prefab("Mushroom", "Shrink", *position, components=[component("Mushroom", changePlayerSize="Size", isGrowMushroom=False),
                                                                 component("SpriteRenderer", sprite="mushroom_blue")])]


def grow(position):
    return [prefab("ChangePlayerSize", "Size"),
            prefab("Mushroom", "Mushroom", *position, components=[component("Mushroom", changePlayerSize="Size")])]


def portal(entry, exit_at):
    return [prefab("Portal", "PortalA", *entry, components=[component("Portal", destinationPortal="PortalB", playerController="Player")]),
            prefab("Portal", "PortalB", *exit_at),
            prefab("PortalExit", "ExitB", *exit_at, components=[component("PortalExit", portalCollider="PortalB")])]


true = True


def chapter_of(number):
    return 1 if number <= 15 else 2 if number <= 30 else 3 if number <= 44 else 4


# The tiles of solid blocks: the chapter of the level being written picks them.
TILES = {"top": "ground", "below": "earth", "slope": "slope"}


def use_chapter(number):
    chapter = chapter_of(number)
    TILES["top"] = "ground" if chapter == 1 else f"ground_{chapter}"
    TILES["below"] = "earth" if chapter == 1 else f"earth_{chapter}"
    TILES["slope"] = "slope" if chapter == 1 else f"slope_{chapter}"


# The levels are laid out for a camera of size 5 at the origin (an 17.8 x 10 view at 16:9);
# the camera fit keeps that whole view on every screen shape, so the backdrop reaches past
# it: 24 wide (21:9 shows 21.7) and 14 high (4:3 shows 13.3).
DESIGN_SIZE = 5
SURROUNDING_NAMES = {"Main Camera", "ScaleMap", "ChapterMusic", "Sky", "Hills", "Backdrop", "Underground"}


def surroundings(number, underground=True):
    """Camera, camera fit, the chapter's tune (tools/make_chapter_music.py), its backdrop and
    the floor running on past the walls."""
    chapter = chapter_of(number)
    objects = [
        {"name": "Main Camera", "position": [0, 0, -10], "components": [{"kind": "Camera", "orthographicSize": DESIGN_SIZE}]},
        {"prefab": "ScaleMap", "name": "ScaleMap", "components": [{"kind": "ScaleMap", "designSize": DESIGN_SIZE}]},
        {"name": "ChapterMusic", "components": [{"kind": "ChapterMusic", "clip": "music.ogg" if chapter == 1 else f"music_{chapter}.ogg"}]},
        {"name": "Backdrop", "position": [0, 0, 10], "components": [{"kind": "SpriteRenderer", "sprite": f"backdrop_{chapter}", "size": [24, 14], "sortingOrder": -10}]},
    ]
    if underground:
        objects.append({"name": "Underground", "position": [0, -5.5, 9], "components": [
            {"kind": "SpriteRenderer", "sprite": f"underground_{chapter}", "size": [26, 4], "sortingOrder": -5}]})
    return objects


def mirrored(objects):
    """The same objects seen in a mirror standing on the level's middle line, for levels that
    read from right to left: positions, outlines and pictures flip, spins and drives turn round."""
    turned = json.loads(json.dumps(objects))
    for obj in turned:
        _mirror(obj, top=True)
    return turned


def _mirror(obj, top):
    if top and "position" in obj:
        obj["position"][0] = -obj["position"][0]
    if top and "rotation" in obj:
        obj["rotation"] = 180 - obj["rotation"]
    for comp in obj.get("components", []):
        if comp.get("kind") == "PolygonCollider2D":
            comp["points"] = [[-x, y] for x, y in comp["points"]]
        if comp.get("kind") == "RotationEnemy":
            comp["revSpeed"] = -comp.get("revSpeed", 50)
        if comp.get("kind") == "Car":
            comp["speed"] = -comp.get("speed", -3)
    for child in obj.get("children", []):
        if child.get("name") == "Picture":  # a slope's picture sits in world units under an unplaced parent
            child["position"][0] = -child["position"][0]
            child["scale"] = [-child.get("scale", [1, 1])[0], child.get("scale", [1, 1])[1]]


def room(number, bonus_shoots, objects, start=(-6, -3.1), creature_children=None, gate=None, right_to_left=False,
         creature_name="Player"):
    """The parts every level has around its own objects. A level drawn from left to right is
    turned round with right_to_left."""
    if right_to_left:
        objects, start = mirrored(objects), (-start[0], start[1])
    creature = {"prefab": "Creature", "position": list(start),
                "components": [{"kind": "PlayerCollider", "finishCollider": "Finish"}]}
    if creature_name:
        creature["name"] = creature_name
    if creature_children:
        creature["children"] = creature_children
    hud = {"prefab": "LevelHud"}
    if gate is not None:
        hud["overrides"] = {"WinScreen": {"children": [
            {"prefab": "ChapterGate", "position": list(gate),
             "components": [{"kind": "CheckChapterUnlock", "NextLevelButton": NEXT_LEVEL_BUTTON}]}]}}
    return {"objects": [
        {"prefab": "GameManagers"},
        *surroundings(number),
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


# The first levels carry the tutorials, whose hooks name the creature by its prefab's name.
@level
def level_1():
    # The first shot: flat ground and a wide finish a short way ahead.
    return room(1, 1, [
        block("Ground", 0, -4, 18, 1),
        finish(3, -3, 3),
    ], creature_name=None)


@level
def level_2():
    # A log stands in the way: the first arc over something.
    return room(2, 1, [
        block("Ground", 0, -4, 18, 1),
        shelf("Log", -1, -2.5, 1, 2),
        finish(4, -3, 3),
    ], creature_name=None)


@level
def level_3():
    # Up onto a high ledge: a steeper, stronger shot.
    return room(3, 2, [
        block("Ground", 0, -4, 18, 1),
        block("Ledge", 5, -1.5, 7, 4),
        finish(5, 1, 3),
    ], creature_name=None)


@level
def level_4():
    # The first thorns, and the first door: a wall comes down to a door before the finish; land
    # past the thorns by the door, wait there until it slides up, and shoot again through it.
    return room(4, 2, [
        block("Ground", 0, -4, 18, 1),
        thorns("Thorns", -1.5, -3.3, 3),
        block("Wall", 3.5, 2, 1, 7),
        prefab("OpenDoor", "Door", 3.5, -2.5),
        finish(6, -3, 3),
    ], creature_name=None)


@level
def level_5():
    # A slope up to a plateau: a shot that lands and rolls on, pushing the crate that stands at
    # the plateau's edge into the finish, where it goes.
    return room(5, 2, [
        block("Ground", 0, -4, 18, 1),
        slope("Slope", -2, 3, -3.5, 2),
        block("Plateau", 6, -2.5, 6, 2),
        prefab("Block", "Crate", 3.9, -1.05),
        finish(6, -1, 3),
    ], creature_name=None)


@level
def level_6():
    # A shelf in the air over a long strip of thorns, a crate at its near end to knock into the
    # finish or climb over; space drops more crates from the sky to land on.
    return room(6, 2, [
        block("Ground", 0, -4, 18, 1),
        thorns("Thorns", 3, -3.3, 10),
        shelf("Shelf", 4, 0, 4),
        prefab("Block", "Crate", 2.25, 0.75),
        prefab("BoxSpawner", "Crates"),
        finish(4, 0.8, 2.5),
    ], creature_name=None)


@level
def level_7():
    # A round mound in the middle of a field of thorns, and more thorns behind the finish:
    # over the mound in one arc that is not too long.
    return room(7, 2, [
        block("Ground", 0, -4, 18, 1),
        thorns("Thorns", 1.5, -3.3, 7),
        hill("Mound", [(-1.4, -3.5), (1.4, -3.5), (1.1, -1.9), (0.45, -0.8), (-0.45, -0.8), (-1.1, -1.9)]),
        finish(6.5, -3, 2),
    ])


@level
def level_8():
    # A wall to the ceiling: the way to the finish shelf is the portal on the ground between thorns.
    return room(8, 2, [
        block("Ground", 0, -4, 18, 1),
        block("Wall", 2, 1, 1, 9),
        thorns("Thorns", 5.5, -3.3, 6),
        thorns("ThornsLeft", -4.25, -3.3, 1.5),
        thorns("ThornsRight", -0.5, -3.3, 4),
        prefab("Portal", "PortalA", -3, -3, components=[component("Portal", destinationPortal="PortalB", playerController="Player")]),
        prefab("Portal", "PortalB", 5.5, 2.5),
        prefab("PortalExit", "ExitB", 5.5, 2.5, components=[component("PortalExit", portalCollider="PortalB")]),
        shelf("Shelf", 5.5, 0.5, 4),
        finish(5.5, 1.3),
    ])


@level
def level_9():
    # Spike balls drip from the ceiling over a thorn pit; the finish waits on a plateau with a
    # crate at its far end to stop a long roll, and space drops crates from the sky to land on.
    return room(9, 2, [
        block("Ground", 0, -4, 18, 1),
        thorns("Thorns", -0.5, -3.3, 5),
        prefab("FallingSpikeBall", "DripLeft", -1.5, 4.7, components=[component("FallingSpikeBall", respawnTime=2, startTime=0.5)]),
        prefab("FallingSpikeBall", "DripRight", 1.5, 4.7, components=[component("FallingSpikeBall", respawnTime=2, startTime=1.5)]),
        hill("Plateau", [(2.6, -3.5), (8.9, -3.5), (8.9, -1.5), (4.4, -1.5)]),
        prefab("Block", "Crate", 8.15, -1.05),
        prefab("BoxSpawner", "Crates"),
        finish(6.2, -1),
    ])


@level
def level_10():
    # Right to left: a patrol guards the ground in front of a wall; the finish lies in the narrow
    # dip behind it, with thorns at the far end.
    return room(10, 2, [
        block("Ground", 0, -4, 18, 1),
        prefab("PatrolTarget", "PatrolLeft", -3, -3),
        prefab("PatrolTarget", "PatrolRight", 3.5, -3),
        prefab("PatrolEnemy", "Patrol", 0, -3.05, components=[component("PatrolEnemy", firstTarget="PatrolLeft", secondTarget="PatrolRight", speed=2.5)]),
        block("Wall", 4.5, -2.75, 1, 1.5),
        finish(6.4, -3, 2.4),
    ], right_to_left=True)


@level
def level_11():
    # A saw rolls up and down between the creature and the step where the first god is held:
    # the key hangs before the saw, the bars stand on the step.
    return room(11, 2, [
        block("Ground", 0, -4, 18, 1),
        thorns("Thorns", 2, -3.3, 5),
        prefab("PatrolTarget", "SawTop", 1, 2.5),
        prefab("PatrolTarget", "SawBottom", 1, -2.5),
        prefab("Sawmill", "Saw", 1, 0, components=[component("Sawmill", firstTarget="SawTop", secondTarget="SawBottom", speed=0.06)]),
        block("Step", 6.5, -2, 4, 3),
        *god_cell(5, -0.5, 7, 2.4, (-2, 2)),
    ])


@level
def level_12():
    # A laser beam from the ceiling blinks across the way to a finish behind thorns.
    return room(12, 2, [
        block("Ground", 0, -4, 18, 1),
        thorns("Thorns", 1.5, -3.3, 5),
        prefab("Laser", "BlinkLaser", 1, 4.8, rotation=-90),
        prefab("DeactivateLaser", "Blinker", components=[component("DeactivateLaser", laser="BlinkLaser", startTime=1.5, deactivateTime=1.5)]),
        block("Step", 6, -2, 5, 3),
        finish(6, 0, 2),
    ])


@level
def level_13():
    # Right to left: the finish lies in a pit under a plank: only a creature grown by the mushroom
    # in the air breaks through.
    return room(13, 2, [
        block("Ground", 0, -4, 18, 1),
        prefab("ChangePlayerSize", "Size"),
        prefab("Mushroom", "Mushroom", -2.5, 0.5, components=[component("Mushroom", changePlayerSize="Size")]),
        block("HillLeft", 2.25, -2.5, 2.5, 2),
        block("HillRight", 7.75, -2.5, 2.5, 2),
        prefab("BrokenPlank", "Bridge", 5, -1.65),
        finish(5, -3, 2.8),
    ], right_to_left=True)


@level
def level_14():
    # A wooden lid covers the pit of the finish: light the creature at the torch on the way
    # and the lid burns away under it.
    return room(14, 2, [
        block("Ground", 0, -4, 18, 1),
        prefab("TikiTorch", "Torch", -3.5, -1, components=[component("TikiTorch", playerFire="Player/PlayerFire")]),
        block("Pillar", -3.5, -2.5, 0.6, 2),
        block("HillLeft", 2.25, -2.5, 2.5, 2),
        block("HillRight", 7.75, -2.5, 2.5, 2),
        prefab("BurningMaterial", "Lid", 5, -1.8, scale=[3, 0.6]),
        finish(5, -3, 2.8),
    ], creature_children=[{"prefab": "PlayerFire"}])


@level
def level_15():
    # The end of the first chapter: a slope up past a spinning bar and a saw to a high shelf.
    return room(15, 3, [
        block("Ground", 0, -4, 18, 1),
        thorns("Thorns", 0.5, -3.3, 5),
        prefab("RotationEnemy", "Spinner", -0.5, 0.5, components=[component("RotationEnemy", revSpeed=-70)]),
        prefab("PatrolTarget", "SawLeft", 3.2, 1.2),
        prefab("PatrolTarget", "SawRight", 7.8, 1.2),
        prefab("Sawmill", "Saw", 5.5, 1.2, components=[component("Sawmill", firstTarget="SawLeft", secondTarget="SawRight")]),
        block("Tower", 5.5, -2, 5, 3),
        finish(6.5, 0),
    ], gate=NEXT_LEVEL_PLACE)


@level
def level_16():
    # The finish sits in a cell behind iron bars under a wall to the ceiling; the key hangs
    # over a thorn field on the way, and only taking it in flight opens the bars.
    return room(16, 2, [
        block("Ground", 0, -4, 18, 1),
        thorns("Thorns", -0.5, -3.3, 7),
        prefab("Key", "Key", -1.5, 1.5, scale=[1.4, 1.4], components=[component("Key", locket="Jail/Lock", jail="Jail")]),
        block("Wall", 4, 3.15, 1, 4.9),
        prefab("Jail", "Jail", 4, -1.4, scale=[1, 1.4]),
        finish(6.5, -3, 2.5),
    ])


@level
def level_17():
    # Right to left: a laser from the ceiling shuts off the finish; the lever that removes it hangs
    # above the start, and a patrol walks the ground before the beam.
    return room(17, 2, [
        block("Ground", 0, -4, 18, 1),
        prefab("LaserButton", "Lever", -4.8, -1, components=[component("LaserButton", door="GateLaser")]),
        prefab("PatrolTarget", "PatrolLeft", -2.5, -3),
        prefab("PatrolTarget", "PatrolRight", 1.5, -3),
        prefab("PatrolEnemy", "Patrol", -0.5, -3.05, components=[component("PatrolEnemy", firstTarget="PatrolLeft", secondTarget="PatrolRight", speed=3)]),
        prefab("Laser", "GateLaser", 3, 4.8, rotation=-90),
        thorns("Thorns", 4, -3.3, 1.5),
        finish(6.5, -3, 2.5),
    ], right_to_left=True)


@level
def level_18():
    # A wall to the ceiling; the portal to the finish shelf lies between thorns behind a saw
    # rolling up and down.
    return room(18, 2, [
        block("Ground", 0, -4, 18, 1),
        block("Wall", 2.5, 1, 1, 9),
        thorns("Thorns", -1.5, -3.3, 6),
        prefab("PatrolTarget", "SawTop", -3, 2.5),
        prefab("PatrolTarget", "SawBottom", -3, -2.5),
        prefab("Sawmill", "Saw", -3, 0, components=[component("Sawmill", firstTarget="SawTop", secondTarget="SawBottom", speed=0.05)]),
        block("Pillar", 0, -2.25, 1.2, 1.5),
        prefab("Portal", "PortalA", 0, -1, components=[component("Portal", destinationPortal="PortalB", playerController="Player")]),
        prefab("Portal", "PortalB", 6, 2.5),
        prefab("PortalExit", "ExitB", 6, 2.5, components=[component("PortalExit", portalCollider="PortalB")]),
        shelf("Shelf", 6, 0.5, 4),
        finish(6, 1.3),
    ])


@level
def level_19():
    # Right to left: spike balls drip between a torch on a pillar and the lid over the finish: light
    # the creature at the torch in flight, land on the lid and it burns away.
    return room(19, 2, [
        block("Ground", 0, -4, 18, 1),
        block("Pillar", -2.5, -2, 0.6, 3),
        prefab("TikiTorch", "Torch", -2.5, 0, components=[component("TikiTorch", playerFire="Player/PlayerFire")]),
        prefab("FallingSpikeBall", "DripLeft", 0, 4.7, components=[component("FallingSpikeBall", respawnTime=1.5, startTime=0.5)]),
        prefab("FallingSpikeBall", "DripRight", 2, 4.7, components=[component("FallingSpikeBall", respawnTime=1.5, startTime=1.2)]),
        thorns("Thorns", 0.5, -3.3, 4),
        block("HillLeft", 3.5, -2.5, 1.5, 2),
        block("HillRight", 8, -2.5, 1.5, 2),
        prefab("BurningMaterial", "Lid", 5.75, -1.8, scale=[3, 0.6]),
        finish(5.75, -3, 2.8),
    ], creature_children=[{"prefab": "PlayerFire"}], right_to_left=True)


@level
def level_20():
    # A gate closes the cell of the finish under a wall; the shrink mushroom in the air opens
    # it, and a laser blinks over the thorns between.
    return room(20, 2, [
        block("Ground", 0, -4, 18, 1),
        prefab("ChangePlayerSize", "Size", components=[component("ChangePlayerSize", toDecativeteColliders=["Gate"])]),
        prefab("Mushroom", "Shrink", -3, 0.5, components=[component("Mushroom", changePlayerSize="Size", isGrowMushroom=False), component("SpriteRenderer", sprite="mushroom_blue")]),
        thorns("Thorns", 0.5, -3.3, 6),
        prefab("Laser", "BlinkLaser", 1, 4.8, rotation=-90),
        prefab("DeactivateLaser", "Blinker", components=[component("DeactivateLaser", laser="BlinkLaser", startTime=1.5, deactivateTime=1.5)]),
        block("Wall", 4.5, 3.15, 1, 4.9),
        {"name": "Gate", "tag": "Ground", "position": [4.5, -1.4],
         "components": [{"kind": "BoxCollider2D", "size": [0.6, 4.2]},
                        {"kind": "SpriteRenderer", "sprite": "block", "size": [0.6, 4.2]}]},
        finish(6.7, -3, 2.2),
    ])


@level
def level_21():
    # Over a long thorn field: a torch on a pillar lights the creature on its way into a
    # portal, which drops it onto the lid over the finish, and the lid burns away.
    return room(21, 2, [
        block("Ground", 0, -4, 18, 1),
        thorns("Thorns", 0, -3.3, 9),
        block("Pillar", -4, -2, 0.6, 3),
        prefab("TikiTorch", "Torch", -4, 0, components=[component("TikiTorch", playerFire="Player/PlayerFire")]),
        shelf("Shelf", 0, 0.7, 2),
        prefab("Portal", "PortalA", 0, 1.5, components=[component("Portal", destinationPortal="PortalB", playerController="Player")]),
        prefab("Portal", "PortalB", 6.65, 3.5),
        prefab("PortalExit", "ExitB", 6.65, 3.5, components=[component("PortalExit", portalCollider="PortalB")]),
        block("HillLeft", 4.75, -2.5, 1.5, 2),
        block("HillRight", 8.25, -2.5, 0.9, 2),
        prefab("BurningMaterial", "Lid", 6.65, -1.8, scale=[2.3, 0.6]),
        finish(6.65, -3, 2),
    ], creature_children=[{"prefab": "PlayerFire"}])


@level
def level_22():
    # The second god: the key hangs over a pool, and the lit creature must keep out of the
    # water, take the key and pass the opened bars on the hill to burn the lid over the god's
    # cell.
    return room(22, 2, [
        block("Ground", 0, -4, 18, 1),
        *torch(-3.5, -1.5),
        block("Basin", 0, -2.25, 5, 2.5),
        shelf("RimLeft", -2.2, 0, 0.4, 2),
        shelf("RimRight", 2.2, 0, 0.4, 2),
        prefab("Water", "Pool", components=[component("SpriteRenderer", size=[4, 2]),
               component("DynamicWater2D", player="Player", flameObject="Player/PlayerFire", quality=40)]),
        block("HillLeft", 4.5, -2.5, 1.5, 2),
        block("HillRight", 8.25, -2.5, 1, 2),
        prefab("BurningMaterial", "Lid", 6.5, -1.8, scale=[2.6, 0.6]),
        *god_cell(4.5, -1.5, 6.5, 2.4, (1.5, 2), finish_top=-3.5),
    ], creature_children=[{"prefab": "PlayerFire"}])


@level
def level_23():
    # The barred cell of the finish again, its key now behind a saw rolling to and fro in the
    # air, with spike balls falling before the bars.
    return room(23, 2, [
        block("Ground", 0, -4, 18, 1),
        thorns("Thorns", -1, -3.3, 6),
        prefab("Key", "Key", -1.5, 1.5, scale=[1.4, 1.4], components=[component("Key", locket="Jail/Lock", jail="Jail")]),
        prefab("PatrolTarget", "SawLeft", -3.5, 0),
        prefab("PatrolTarget", "SawRight", 2.5, 0),
        prefab("Sawmill", "Saw", 0, 0, components=[component("Sawmill", firstTarget="SawLeft", secondTarget="SawRight", speed=0.05)]),
        prefab("SpikeSpawnPoint", "Drip", 2.8, 4.9, components=[component("SpikeSpawnPoint", spawnTime=1.5)]),
        block("Wall", 4, 3.15, 1, 4.9),
        prefab("Jail", "Jail", 4, -1.4, scale=[1, 1.4]),
        finish(6.5, -3, 2.5),
    ])


@level
def level_24():
    # A wall to the ceiling; the portal between thorns drops the creature onto the finish
    # shelf through a laser beam, so the lever over the start must be pulled on the way.
    return room(24, 2, [
        block("Ground", 0, -4, 18, 1),
        prefab("LaserButton", "Lever", -4.5, -0.5, components=[component("LaserButton", door="ShelfLaser")]),
        thorns("ThornsLeft", -2.6, -3.3, 3.8),
        thorns("ThornsRight", 1.85, -3.3, 2.3),
        prefab("Portal", "PortalA", 0, -3, components=[component("Portal", destinationPortal="PortalB", playerController="Player")]),
        block("Wall", 3.5, 1, 1, 9),
        prefab("Laser", "ShelfLaser", 4.2, 1.8),
        prefab("Portal", "PortalB", 6.5, 3.5),
        prefab("PortalExit", "ExitB", 6.5, 3.5, components=[component("PortalExit", portalCollider="PortalB")]),
        shelf("Shelf", 6.5, 0, 4),
        finish(6.5, 0.8),
    ])


@level
def level_25():
    # The plank over the finish pit holds a creature of normal size: grow at the mushroom in
    # the air, past a spinning bar over the thorns, to break through it.
    return room(25, 2, [
        block("Ground", 0, -4, 18, 1),
        prefab("ChangePlayerSize", "Size"),
        prefab("Mushroom", "Mushroom", -3, 0.5, components=[component("Mushroom", changePlayerSize="Size")]),
        prefab("RotationEnemy", "Spinner", 0, 0.5, components=[component("RotationEnemy", revSpeed=-60)]),
        thorns("Thorns", -0.5, -3.3, 5),
        block("HillLeft", 3.25, -2.5, 1.5, 2),
        block("HillRight", 8, -2.5, 1.5, 2),
        prefab("BrokenPlank", "Bridge", 5.6, -1.65),
        finish(5.6, -3, 2.8),
    ])


@level
def level_26():
    # The finish lies in a closed cell whose lid a shrink opens; the portal on a shelf over
    # the thorns drops the creature onto the lid, and the shrink mushroom hangs on the way.
    return room(26, 2, [
        block("Ground", 0, -4, 18, 1),
        thorns("Thorns", 0, -3.3, 9),
        prefab("ChangePlayerSize", "Size", components=[component("ChangePlayerSize", toDecativeteColliders=["Gate"])]),
        prefab("Mushroom", "Shrink", -3, 0.5, components=[component("Mushroom", changePlayerSize="Size", isGrowMushroom=False), component("SpriteRenderer", sprite="mushroom_blue")]),
        shelf("Shelf", 1, 0.7, 2),
        prefab("Portal", "PortalA", 1, 1.5, components=[component("Portal", destinationPortal="PortalB", playerController="Player")]),
        prefab("Portal", "PortalB", 6.5, 3.5),
        prefab("PortalExit", "ExitB", 6.5, 3.5, components=[component("PortalExit", portalCollider="PortalB")]),
        {"name": "Gate", "tag": "Ground", "position": [6.5, 1.5],
         "components": [{"kind": "BoxCollider2D", "size": [3, 0.4]},
                        {"kind": "SpriteRenderer", "sprite": "block", "size": [3, 0.4]}]},
        shelf("CellWall", 4.8, 0, 0.4, 3.4),
        block("Plateau", 6.75, -2.25, 3.9, 2.5),
        finish(6.75, -0.5, 2.5),
    ])


@level
def level_27():
    # Thorns all along the ground and a block hanging from the ceiling: the finish shelf is out
    # of reach of one shot under the block, so land on the sticky pad beyond it and shoot again.
    return room(27, 2, [
        block("Ground", 0, -4, 18, 1),
        thorns("Thorns", 2, -3.3, 13),
        block("Hang", 1, 2.8, 1, 5.6),
        prefab("StickyWall", "Sticky", 3, -1.5, scale=[2, 0.3]),
        prefab("StickyLeave", "StickyArea", 3, -1.5),
        shelf("Shelf", 7, 2.5, 3),
        finish(7, 3.3),
    ])


@level
def level_28():
    # The barred finish cell once more: under the block hanging from the ceiling no shot
    # takes the key and comes down into the cell, so stop on the sticky pad over the thorns
    # and take the key with a second shot.
    return room(28, 2, [
        block("Ground", 0, -4, 18, 1),
        thorns("Thorns", -0.25, -3.3, 8.5),
        block("Hang", -3, 2.8, 1, 5.6),
        prefab("StickyWall", "Sticky", -0.5, -1.5, scale=[2, 0.3]),
        prefab("StickyLeave", "StickyArea", -0.5, -1.5),
        prefab("Key", "Key", 2.5, 1.5, scale=[1.4, 1.4], components=[component("Key", locket="Jail/Lock", jail="Jail")]),
        block("Wall", 4.5, 3.15, 1, 4.9),
        prefab("Jail", "Jail", 4.5, -1.4, scale=[1, 1.4]),
        finish(6.7, -3, 2.2),
    ])


@level
def level_29():
    # Right to left: a wall down to a door before the finish: land past a saw rolling up and down in
    # front of the door, wait there until it opens, and shoot again through it.
    return room(29, 2, [
        block("Ground", 0, -4, 18, 1),
        thorns("Thorns", -1.55, -3.3, 5.9),
        prefab("PatrolTarget", "SawTop", -1.5, 2.5),
        prefab("PatrolTarget", "SawBottom", -1.5, -2.5),
        prefab("Sawmill", "Saw", -1.5, 0, components=[component("Sawmill", firstTarget="SawTop", secondTarget="SawBottom", speed=0.05)]),
        block("Wall", 3, 2, 1, 7),
        prefab("OpenDoor", "Door", 3, -2.5),
        thorns("ThornsRight", 5.5, -3.3, 1),
        finish(6.8, -3, 2.2),
    ], right_to_left=True)


@level
def level_30():
    # The end of the second chapter, from right to left: from a ledge on the right over the
    # pool and a spinning bar, past a saw rolling up and down, to the finish on a rock
    # island under an overhang on the left, with thorns under it.
    return room(30, 2, [
        block("Ground", 0, -4, 18, 1),
        block("Ledge", 7, -1.75, 3.8, 3.5),
        block("Basin", 0, -2.25, 5, 2.5),
        shelf("RimLeft", -2.2, 0, 0.4, 2),
        shelf("RimRight", 2.2, 0, 0.4, 2),
        prefab("Water", "Pool", components=[component("SpriteRenderer", size=[4, 2]),
               component("DynamicWater2D", player="Player", quality=40)]),
        prefab("RotationEnemy", "Spinner", 0.5, 3, components=[component("RotationEnemy", revSpeed=70)]),
        prefab("PatrolTarget", "SawTop", -3.8, 2.5),
        prefab("PatrolTarget", "SawBottom", -3.8, -2),
        prefab("Sawmill", "Saw", -3.8, 0, components=[component("Sawmill", firstTarget="SawTop", secondTarget="SawBottom", speed=0.05)]),
        thorns("Thorns", -5.6, -3.3, 6),
        island("Island", -6.9, -0.5, 3.4),
        block("Overhang", -7.2, 3, 3.4, 1),
        finish(-6.9, 0, 2.6),
    ], start=(7, 0.4), gate=NEXT_LEVEL_PLACE)


@level
def level_31():
    # The barred finish cell of chapter 2, now with a car driving across the air between the
    # start and the key, and thorns all the way to the bars.
    return room(31, 2, [
        block("Ground", 0, -4, 18, 1),
        thorns("Thorns", -0.5, -3.3, 7),
        prefab("Car", "Car", 2.5, 0.5, components=[component("Car", speed=-1.5)]),
        prefab("CarCol", "CarStop", -8.4, 0.75),
        prefab("Key", "Key", -1.5, 1.5, scale=[1.4, 1.4], components=[component("Key", locket="Jail/Lock", jail="Jail")]),
        block("Wall", 4, 3.15, 1, 4.9),
        prefab("Jail", "Jail", 4, -1.4, scale=[1, 1.4]),
        finish(6.5, -3, 2.5),
    ])


@level
def level_32():
    # A torch before a pool that would put the fire out, a bar spinning over the water, and
    # the burning lid over the finish beyond.
    return room(32, 2, [
        block("Ground", 0, -4, 18, 1),
        block("Pillar", -3.5, -2.25, 0.6, 2.5),
        prefab("TikiTorch", "Torch", -3.5, -0.5, components=[component("TikiTorch", playerFire="Player/PlayerFire")]),
        block("Basin", 0, -2.25, 5, 2.5),
        shelf("RimLeft", -2.2, 0, 0.4, 2),
        shelf("RimRight", 2.2, 0, 0.4, 2),
        prefab("Water", "Pool", components=[component("SpriteRenderer", size=[4, 2]),
               component("DynamicWater2D", player="Player", flameObject="Player/PlayerFire", quality=40)]),
        prefab("RotationEnemy", "Spinner", -1, 3.5, components=[component("RotationEnemy", revSpeed=-60)]),
        block("HillLeft", 4, -2.5, 1.5, 2),
        block("HillRight", 8.25, -2.5, 1, 2),
        prefab("BurningMaterial", "Lid", 6.25, -1.8, scale=[3, 0.6]),
        finish(6.25, -3, 2.8),
    ], creature_children=[{"prefab": "PlayerFire"}])


@level
def level_33():
    # The third god: a laser from the ceiling shuts off its cell; the lever that removes the
    # beam hangs above the start, the key low before the bars, past a car driving across
    # the air and a strip of thorns.
    return room(33, 2, [
        block("Ground", 0, -4, 18, 1),
        prefab("LaserButton", "Lever", -4.8, -1, components=[component("LaserButton", door="GateLaser")]),
        prefab("Car", "Car", 1, 1.5, components=[component("Car", speed=-1)]),
        prefab("CarCol", "CarStop", -8.4, 1.75),
        thorns("Thorns", -0.5, -3.3, 6),
        prefab("Laser", "GateLaser", 5.6, 4.8, rotation=-90),
        *god_cell(4.5, -3.5, 6.9, 2.4, (3, 0.3)),
    ])


@level
def level_34():
    # A wall to the ceiling: the portal on a shelf over the thorns drops the creature onto a
    # plank over the finish pit, which only a grown creature breaks; the grow mushroom hangs
    # on the way.
    return room(34, 2, [
        block("Ground", 0, -4, 18, 1),
        thorns("Thorns", 0, -3.3, 9),
        prefab("ChangePlayerSize", "Size"),
        prefab("Mushroom", "Mushroom", -3, 0.5, components=[component("Mushroom", changePlayerSize="Size")]),
        shelf("Shelf", 1, 0.7, 2),
        block("Wall", 3, 1, 1, 9),
        prefab("Portal", "PortalA", 1, 1.5, components=[component("Portal", destinationPortal="PortalB", playerController="Player")]),
        prefab("Portal", "PortalB", 6.25, 3.5),
        prefab("PortalExit", "ExitB", 6.25, 3.5, components=[component("PortalExit", portalCollider="PortalB")]),
        block("HillLeft", 4, -2.5, 1.5, 2),
        block("HillRight", 8.25, -2.5, 1, 2),
        prefab("BrokenPlank", "Bridge", 6.25, -1.65),
        finish(6.25, -3, 2.8),
    ])


@level
def level_35():
    # Two things to take in one shot: the lever over the start removes the laser inside the
    # finish cell, and the shrink mushroom over the thorns opens the gate under the wall.
    return room(35, 2, [
        block("Ground", 0, -4, 18, 1),
        prefab("LaserButton", "Lever", -4.8, -1, components=[component("LaserButton", door="CellLaser")]),
        prefab("ChangePlayerSize", "Size", components=[component("ChangePlayerSize", toDecativeteColliders=["Gate"])]),
        prefab("Mushroom", "Shrink", -1.5, 1, components=[component("Mushroom", changePlayerSize="Size", isGrowMushroom=False), component("SpriteRenderer", sprite="mushroom_blue")]),
        thorns("Thorns", 0.5, -3.3, 6),
        block("Wall", 4.5, 3.15, 1, 4.9),
        {"name": "Gate", "tag": "Ground", "position": [4.5, -1.4],
         "components": [{"kind": "BoxCollider2D", "size": [0.6, 4.2]},
                        {"kind": "SpriteRenderer", "sprite": "block", "size": [0.6, 4.2]}]},
        prefab("Laser", "CellLaser", 5.3, 0.5, rotation=-90),
        finish(6.9, -3, 2),
    ])


@level
def level_36():
    # A wall to the ceiling: the portal over the thorns drops the creature through the key
    # onto the bars lying over the finish pit, which the key opens.
    return room(36, 2, [
        block("Ground", 0, -4, 18, 1),
        thorns("Thorns", -0.5, -3.3, 7),
        block("Pillar", -1, -2.25, 1.2, 1.5),
        prefab("Portal", "PortalA", -1, -1, components=[component("Portal", destinationPortal="PortalB", playerController="Player")]),
        block("Wall", 3, 1, 1, 9),
        prefab("Portal", "PortalB", 6.5, 3.5),
        prefab("PortalExit", "ExitB", 6.5, 3.5, components=[component("PortalExit", portalCollider="PortalB")]),
        prefab("Key", "Key", 6.5, 1.5, scale=[1.4, 1.4], components=[component("Key", locket="Jail/Lock", jail="Jail")]),
        block("HillLeft", 4.5, -2.5, 2, 2),
        block("HillRight", 8.25, -2.5, 1.5, 2),
        prefab("Jail", "Jail", 6.5, -1.5, rotation=90, scale=[1, 0.75]),
        finish(6.5, -3, 1.8),
    ])


@level
def level_37():
    # Right to left: a torch on a pillar, then a laser blinking from the ceiling and a car driving
    # across the air over thorns, before the burning lid over the finish pit.
    return room(37, 2, [
        block("Ground", 0, -4, 18, 1),
        block("Pillar", -3.5, -2.25, 0.6, 2.5),
        prefab("TikiTorch", "Torch", -3.5, -0.5, components=[component("TikiTorch", playerFire="Player/PlayerFire")]),
        thorns("Thorns", 0.25, -3.3, 6.5),
        prefab("Laser", "BlinkLaser", 0.5, 4.8, rotation=-90),
        prefab("DeactivateLaser", "Blinker", components=[component("DeactivateLaser", laser="BlinkLaser", startTime=1.5, deactivateTime=1.5)]),
        prefab("Car", "Car", 3, 1.5, components=[component("Car", speed=-1.2)]),
        prefab("CarCol", "CarStop", -8.4, 1.75),
        block("HillLeft", 4.25, -2.5, 1, 2),
        block("HillRight", 8.25, -2.5, 1, 2),
        prefab("BurningMaterial", "Lid", 6.25, -1.8, scale=[3, 0.6]),
        finish(6.25, -3, 2.8),
    ], creature_children=[{"prefab": "PlayerFire"}], right_to_left=True)


@level
def level_38():
    # Right to left: the grow mushroom hangs between two spinning bars over the thorns; only the
    # grown creature breaks the plank over the finish pit, and spike balls drip before it.
    return room(38, 2, [
        block("Ground", 0, -4, 18, 1),
        thorns("Thorns", 0, -3.3, 6.5),
        prefab("RotationEnemy", "SpinnerLeft", -3.5, 2.5, components=[component("RotationEnemy", revSpeed=-60)]),
        prefab("ChangePlayerSize", "Size"),
        prefab("Mushroom", "Mushroom", -1.5, 1, components=[component("Mushroom", changePlayerSize="Size")]),
        prefab("RotationEnemy", "SpinnerRight", 1, 0, components=[component("RotationEnemy", revSpeed=70)]),
        prefab("FallingSpikeBall", "Drip", 3, 4.7, components=[component("FallingSpikeBall", respawnTime=1.5, startTime=0.8)]),
        block("HillLeft", 4, -2.5, 1.5, 2),
        block("HillRight", 8.25, -2.5, 1, 2),
        prefab("BrokenPlank", "Bridge", 6.25, -1.65),
        finish(6.25, -3, 2.8),
    ], right_to_left=True)


@level
def level_39():
    # The sticky pad beyond a hanging block again, but a laser from the ceiling shuts off the
    # finish shelf: pull the lever on the way to the pad, then shoot again from it.
    return room(39, 2, [
        block("Ground", 0, -4, 18, 1),
        thorns("Thorns", 2, -3.3, 13),
        prefab("LaserButton", "Lever", -2, -0.8, components=[component("LaserButton", door="ShelfLaser")]),
        block("Hang", 1, 2.8, 1, 5.6),
        prefab("StickyWall", "Sticky", 3, -1.5, scale=[2, 0.3]),
        prefab("StickyLeave", "StickyArea", 3, -1.5),
        prefab("Laser", "ShelfLaser", 5.2, 4.8, rotation=-90),
        shelf("Shelf", 7, 2.5, 3),
        finish(7, 3.3),
    ])


@level
def level_40():
    # The gate of the finish cell under a wall opens for a shrunk creature; the shrink
    # mushroom hangs behind a spinning bar, and a car drives across the air before the gate.
    return room(40, 2, [
        block("Ground", 0, -4, 18, 1),
        prefab("ChangePlayerSize", "Size", components=[component("ChangePlayerSize", toDecativeteColliders=["Gate"])]),
        prefab("RotationEnemy", "Spinner", -3.5, 1.5, components=[component("RotationEnemy", revSpeed=80)]),
        prefab("Mushroom", "Shrink", -1.5, 1, components=[component("Mushroom", changePlayerSize="Size", isGrowMushroom=False), component("SpriteRenderer", sprite="mushroom_blue")]),
        prefab("Car", "Car", 3.5, -0.5, components=[component("Car", speed=-1.2)]),
        prefab("CarCol", "CarStop", -8.4, -0.25),
        thorns("Thorns", 0.5, -3.3, 6),
        block("Wall", 4.5, 3.15, 1, 4.9),
        {"name": "Gate", "tag": "Ground", "position": [4.5, -1.4],
         "components": [{"kind": "BoxCollider2D", "size": [0.6, 4.2]},
                        {"kind": "SpriteRenderer", "sprite": "block", "size": [0.6, 4.2]}]},
        finish(6.7, -3, 2.2),
    ])


@level
def level_41():
    # A tunnel: rock hangs from the ceiling down to just above a floor of thorns, so only a
    # long flat shot slips through to the finish beyond, where spike balls drop now and then.
    return room(41, 2, [
        block("Ground", 0, -4, 18, 1),
        block("Roof", 0.5, 2.3, 7, 6.6),
        thorns("Thorns", 0.5, -3.3, 7.5),
        prefab("SpikeSpawnPoint", "Drip", 6.5, 4.7, components=[component("SpikeSpawnPoint", spawnTime=2.5)]),
        finish(6.5, -3, 2.5),
    ])


@level
def level_42():
    # Right to left: from a ledge on the right under a spinning bar, down to the door of the
    # hollow under an overhang on the left; wait by the door until it opens and shoot again
    # into the hollow, where the finish lies.
    return room(42, 2, [
        block("Ground", 0, -4, 18, 1),
        block("Ledge", 7, -1.75, 3.8, 3.5),
        prefab("RotationEnemy", "Spinner", 1, 1, components=[component("RotationEnemy", revSpeed=60)]),
        thorns("Thorns", 1, -3.3, 7),
        block("Overhang", -7, 0.4, 3.8, 1),
        block("DoorWall", -4.6, -0.3, 1, 2.4),
        prefab("OpenDoor", "Door", -4.6, -2.5),
        finish(-7, -3, 2.6),
    ], start=(7, 0.4))


@level
def level_43():
    # Floating islands over a floor of thorns: from the low island on the left past a patrol
    # on the middle one to the high island on the right; crates dropped with space give a
    # footing over the thorns.
    return room(43, 2, [
        block("Ground", 0, -4, 18, 1),
        thorns("Thorns", 0, -3.3, 16.5),
        island("IslandStart", -6.5, -1.5, 3),
        island("IslandMiddle", -0.5, 0, 3.5),
        prefab("PatrolTarget", "PatrolLeft", -2.2, 0.5),
        prefab("PatrolTarget", "PatrolRight", 1.2, 0.5),
        prefab("PatrolEnemy", "Patrol", -0.5, 0.45, components=[component("PatrolEnemy", firstTarget="PatrolLeft", secondTarget="PatrolRight", speed=2)]),
        island("IslandFinish", 6.3, 1.5, 3.4),
        prefab("BoxSpawner", "Crates"),
        finish(6.3, 2),
    ], start=(-6.5, -1.1))


@level
def level_44():
    # The end of the third chapter and its god: the key hangs past two spinning bars over
    # thorns, a laser blinks before the bars of the cell.
    return room(44, 2, [
        block("Ground", 0, -4, 18, 1),
        thorns("Thorns", -0.5, -3.3, 7.5),
        prefab("RotationEnemy", "SpinnerLeft", -3, 1.5, components=[component("RotationEnemy", revSpeed=-70)]),
        prefab("RotationEnemy", "SpinnerRight", 0.5, -1, components=[component("RotationEnemy", revSpeed=80)]),
        *blinking_laser("BlinkLaser", 3.2, 1.6, 1.5),
        *god_cell(4.5, -3.5, 6.9, 2.4, (2.2, 1.6)),
    ], gate=NEXT_LEVEL_PLACE)


@level
def level_45():
    # The factory: toxic drops fall from its pipes between the torch and the lid over the
    # finish; a drop on the burning creature puts its fire out.
    return room(45, 2, [
        block("Ground", 0, -4, 18, 1),
        *torch(-4, -1.5),
        drip("PipeLeft", -0.5, "ToxicDrop", 1.4, 0.3),
        drip("PipeRight", 1.5, "ToxicDrop", 1.4, 1.0),
        block("HillLeft", 3.25, -2.5, 1.5, 2),
        block("HillRight", 8, -2.5, 1.5, 2),
        prefab("BurningMaterial", "Lid", 5.6, -1.8, scale=[3.2, 0.6]),
        finish(5.6, -3, 2.8),
    ], creature_children=[{"prefab": "PlayerFire"}])


@level
def level_46():
    # Right to left: two crates float in the air before the finish shelf high on the left and
    # spring back to their place when hit; the way in is the gap between them.
    return room(46, 2, [
        block("Ground", 0, -4, 18, 1),
        thorns("Thorns", -2, -3.3, 10),
        prefab("Cambino", "CrateLow", -3.5, -0.5),
        prefab("Cambino", "CrateHigh", -3.5, 2.6),
        shelf("Shelf", -6.5, 0.5, 3.5),
        finish(-6.5, 1.3),
    ], start=(6.5, -3.1))


@level
def level_47():
    # Two presses stamp down on the way to the finish: pass between them, or over them; a pipe
    # drips coolant by the finish.
    return room(47, 2, [
        block("Ground", 0, -4, 18, 1),
        *stamp("PressLeft", -1.5, 2.5, -2.5, speed=1.5),
        *stamp("PressRight", 2.5, 2.5, -2.5, speed=2.2),
        block("Roof", 0.5, 4.5, 7, 2.2),
        drip("Pipe", 5, "ToxicDrop", 1.2, 0.2),
        thorns("Thorns", 5, -3.3, 1.5),
        finish(7, -3, 2),
    ])


@level
def level_48():
    # A beam across the finish from the right wall: the lever that removes it hangs in the
    # air, and a laser from the ceiling blinks on the way.
    return room(48, 2, [
        block("Ground", 0, -4, 18, 1),
        prefab("LaserButton", "Lever", -2.5, 1.5, components=[component("LaserButton", door="FinishLaser")]),
        *blinking_laser("BlinkLaser", 1, 1.0, 1.3),
        thorns("Thorns", 0.5, -3.3, 5),
        block("Post", 4, -2.85, 0.6, 1.3),
        prefab("Laser", "FinishLaser", 8.6, -2.6, rotation=180),
        finish(6.3, -3, 3),
    ])


@level
def level_49():
    # A road of cars: a garage at the foot of the finish step sends a car to the left again
    # and again; jump from the ledge over the road onto the step, under a dripping pipe.
    return room(49, 2, [
        block("Ground", 0, -4, 18, 1),
        block("Ledge", -6.75, -2.5, 4.3, 2),
        drip("Garage", 3.5, "Car", 2.2, 0, y=-3),
        prefab("CarCol", "CarStop", -4.4, -2.75),
        drip("Pipe", -1.5, "ToxicDrop", 1.0, 0.4),
        block("Step", 6.5, -2.5, 4.8, 2),
        finish(6.8, -1),
    ], start=(-6.5, -1.1))


@level
def level_50():
    # A wall from the floor to the ceiling with a small hole: only a creature shrunk by the
    # mushroom on the way flies through it to the finish, timed past a press that stamps down
    # between the two.
    return room(50, 2, [
        block("Ground", 0, -4, 18, 1),
        thorns("Thorns", 0, -3.3, 5),
        *shrink((-2.5, 0.5)),
        *stamp("Press", 0.7, 2.5, -2.5, speed=1.5),
        block("WallLow", 3, -1.75, 1, 3.5),
        block("WallHigh", 3, 3.35, 1, 4.5),
        finish(6.5, -3, 3),
    ])


@level
def level_51():
    # Right to left: grow at the mushroom over the thorns and break the plank over the finish
    # pit at the far left.
    return room(51, 2, [
        block("Ground", 0, -4, 18, 1),
        block("Ledge", 7, -2.25, 3.8, 2.5),
        thorns("Thorns", 0.5, -3.3, 7),
        *grow((1.5, 1.5)),
        block("HillRight", -3.25, -2.5, 1.5, 2),
        block("HillLeft", -8.25, -2.5, 1.3, 2),
        prefab("BrokenPlank", "Bridge", -5.75, -1.65),
        finish(-5.75, -3, 2.8),
    ], start=(7, -0.6))


@level
def level_52():
    # The finish sits on a pillar high in the middle, a bar spinning over the way in from the
    # left: the portal on the floor at the right drops the creature onto it from above.
    return room(52, 2, [
        block("Ground", 0, -4, 18, 1),
        block("Pillar", 0, -1.5, 3.5, 4),
        thorns("ThornsFloor", -3, -3.3, 3),
        prefab("RotationEnemy", "Spinner", -3.5, 3.2, components=[component("RotationEnemy", revSpeed=50)]),
        *portal((5.5, -3), (0, 4.3)),
        finish(0, 1, 3.4),
    ])


@level
def level_53():
    # A valley between two slopes with bushes to see through and lights that come on as the
    # creature passes; the finish waits in the dip beyond a saw.
    return room(53, 2, [
        block("Ground", 0, -4, 18, 1),
        slope("SlopeUp", -4, -1, -3.5, 2),
        block("Top", 0.5, -2.5, 3, 2),
        slope("SlopeDown", 2, 5, -3.5, 2, rising=False),
        prefab("PatrolTarget", "SawLeft", -0.8, -1),
        prefab("PatrolTarget", "SawRight", 1.8, -1),
        prefab("Sawmill", "Saw", 0.5, -0.95, components=[component("Sawmill", firstTarget="SawLeft", secondTarget="SawRight", speed=0.04)]),
        prefab("PinBallEffect", "LightLeft", -2, 2.5),
        prefab("PinBallEffect", "LightRight", 3, 2.5),
        prefab("FadeAway", "Bush", 6.8, -2.75),
        prefab("LeavePile", "Leaves", 5.6, -3.1),
        finish(6.8, -3, 2.6),
    ])


@level
def level_54():
    # The finish lies at the bottom of a pool of coolant under a spinning bar: dive in, clear of
    # the spike balls dropping by the start.
    return room(54, 2, [
        block("Ground", 0, -4, 18, 1),
        thorns("ThornsLeft", -4, -3.3, 2.5),
        thorns("ThornsRight", 5, -3.3, 5),
        prefab("SpikeSpawnPoint", "Drip", -4, 4.7, components=[component("SpikeSpawnPoint", spawnTime=2)]),
        block("Basin", 0, -2.25, 5, 2.5),
        shelf("RimLeft", -2.2, 0, 0.4, 2),
        shelf("RimRight", 2.2, 0, 0.4, 2),
        prefab("Water", "Pool", components=[component("SpriteRenderer", size=[4, 2]),
               component("DynamicWater2D", player="Player", quality=40)]),
        prefab("RotationEnemy", "Spinner", 0, 3, components=[component("RotationEnemy", revSpeed=-60)]),
        finish(0, -0.5, 3.2),
    ])


@level
def level_55():
    # Right to left: the torch stands by the start, a car drives across the air, and the lid
    # of the finish pit lies at the far left.
    return room(55, 2, [
        block("Ground", 0, -4, 18, 1),
        *torch(4.5, -2.5),
        prefab("Car", "Car", -1, 1, components=[component("Car", speed=1.3)]),
        prefab("CarCol", "CarStop", 8.4, 1.25),
        thorns("Thorns", 0.5, -3.3, 6),
        block("HillRight", -3.25, -2.5, 1.5, 2),
        block("HillLeft", -8.25, -2.5, 1.3, 2),
        prefab("BurningMaterial", "Lid", -5.75, -1.8, scale=[3.2, 0.6]),
        finish(-5.75, -3, 2.8),
    ], start=(7, -3.1), creature_children=[{"prefab": "PlayerFire"}])


@level
def level_56():
    # Tower to tower: the creature starts high on one and the finish is the top
    # of a second tower, with a stamping press between, a crate floating in the air that springs
    # back when hit, and thorns below.
    return room(56, 2, [
        block("Ground", 0, -4, 18, 1),
        block("TowerStart", -6.5, -1.5, 2.5, 4),
        thorns("Thorns", 0, -3.3, 10),
        prefab("Cambino", "Crate", -2.5, 2.5),
        *stamp("Press", 0, 3.5, -1.5, speed=1.6),
        block("TowerFinish", 6, -0.5, 2.8, 6),
        finish(6, 3),
    ], start=(-6.5, 0.9))


@level
def level_57():
    # A patrol walks the floating island of the finish; land beyond its turn, at the island's
    # far end, while spike balls drop before it.
    return room(57, 2, [
        block("Ground", 0, -4, 18, 1),
        thorns("Thorns", 1.5, -3.3, 12),
        island("Island", 4.7, 0, 8.4),
        prefab("PatrolTarget", "PatrolLeft", 0.9, 0.5),
        prefab("PatrolTarget", "PatrolRight", 5.2, 0.5),
        prefab("PatrolEnemy", "Patrol", 3, 0.45, components=[component("PatrolEnemy", firstTarget="PatrolLeft", secondTarget="PatrolRight", speed=2.5)]),
        drip("Drip", -1, "SpikeBall", 1.6, 0.4),
        finish(7.4, 0.5, 2.8),
    ])


@level
def level_58():
    # Right to left: the portal on a shelf over the thorns, behind a fast spinning bar, drops the
    # creature through the key onto the bars over the finish pit at the left.
    return room(58, 2, [
        block("Ground", 0, -4, 18, 1),
        thorns("Thorns", 1.5, -3.3, 6),
        prefab("RotationEnemy", "Spinner", 4, 0.5, components=[component("RotationEnemy", revSpeed=90)]),
        shelf("PortalShelf", 1, -0.8, 1.6),
        *portal((1, 0), (-6, 3.5)),
        block("Wall", -3, 1, 1, 9),
        prefab("Key", "Key", -6, 1.5, scale=[1.4, 1.4], components=[component("Key", locket="Jail/Lock", jail="Jail")]),
        block("HillRight", -4, -2.5, 1.2, 2),
        block("HillLeft", -8.25, -2.5, 1.3, 2),
        prefab("Jail", "Jail", -6, -1.5, rotation=90, scale=[1, 0.75]),
        finish(-6, -3, 1.8),
    ], start=(7, -3.1))


@level
def level_59():
    # A gauntlet: three lasers blink out of step across the thorns; the lever over the start
    # removes a fourth that stands before the finish shelf, and a crate floats over the way.
    return room(59, 3, [
        block("Ground", 0, -4, 18, 1),
        prefab("LaserButton", "Lever", -5.1, -1.7, components=[component("LaserButton", door="ShelfLaser")]),
        thorns("Thorns", 1, -3.3, 11),
        prefab("Cambino", "Crate", 1.8, 3.6),
        *blinking_laser("LaserOne", -2, 1.0, 1.5),
        *blinking_laser("LaserTwo", 0.5, 1.6, 1.5),
        *blinking_laser("LaserThree", 3, 2.2, 1.5),
        prefab("Laser", "ShelfLaser", 5, 4.8, rotation=-90),
        shelf("Shelf", 7, 0, 3),
        finish(7, 0.8),
    ])


@level
def level_60():
    # The end: light the creature at the torch, get past the falling spike balls and the
    # blinking laser, and land on the roof of the factory on its hill: it blows up, and
    # flowers grow.
    return room(60, 3, [
        block("Ground", 0, -4, 18, 1),
        *torch(-3.5, -1.5),
        thorns("Thorns", 0, -3.3, 6),
        drip("DripLeft", -1.5, "SpikeBall", 1.5, 0.5),
        drip("DripRight", 0.5, "SpikeBall", 1.5, 1.1),
        *blinking_laser("BlinkLaser", 2.5, 2.0, 1.5),
        block("Hill", 6.5, -2.75, 4.8, 1.5),
        prefab("TNTFactory", "Factory", 7.4, -1, components=[component("TNTFactory", player="Player", camera="Main Camera")]),
        finish(7.4, 0.5, 2.2),
    ], creature_children=[{"prefab": "PlayerFire"}])


def flower_on_arrival(area_at, flower_at):
    """A flower that comes out of hiding when the creature reaches area_at, and then grows."""
    return [{**prefab("GrowFlower", "Blossom", *flower_at), "active": False},
            prefab("ActivateByhCollider", "BlossomArea", *area_at, components=[component("ActivateByhCollider", toActivateObject="Blossom")])]


# Scenery that answers the creature without changing its flight (every one of these is a
# trigger area): flowers, bushes to see through, leaf piles, lights.
SCENERY = {
    4: [prefab("GrowFlower", "Flower", 2.5, -2.75), prefab("LeavePile", "Leaves", -3.5, -3.1)],
    5: [prefab("GrowFlower", "Flower", -4.5, -2.75), prefab("FadeAway", "Bush", 8, -0.75)],
    6: [prefab("GrowFlower", "Flower", -3.2, -2.75)],
    7: flower_on_arrival((6.5, -2.5), (5, -2.75)),
    16: [prefab("LeavePile", "Leaves", 7.6, -3.1)],
    24: [prefab("FadeAway", "Bush", -7.6, -2.75)],
    41: [prefab("FadeAway", "Bush", 7.9, -2.75), prefab("PinBallEffect", "Light", -4, 3)],
    43: [prefab("LeavePile", "Leaves", 7.6, 1.9), prefab("PinBallEffect", "Light", -0.5, 3)],
    46: [prefab("PinBallEffect", "Light", 2, 3)],
    52: flower_on_arrival((0, 1), (1.2, 1.25)),
    57: flower_on_arrival((7.4, 0.5), (8.3, 0.75)),
}


# Levels laid out by hand in their scene files: the script brings only their surroundings
# and hook objects up to date.
HAND_WRITTEN = []

LEVELS_ORDER = [f"Level_{n}" for n in range(1, 61)]


def write_scene(name, objects):
    lines = ",\n".join("    " + json.dumps(o) for o in objects)
    (SCENES / f"{name}.json").write_text('{\n  "objects": [\n' + lines + "\n  ]\n}\n")


def level_number(name):
    match = re.fullmatch(r"Level_([0-9]+)", name)
    return int(match.group(1)) if match else None


def main():
    names = sys.argv[1:] or [name for name in LEVELS_ORDER if name in LEVELS] + HAND_WRITTEN
    for name in names:
        number = level_number(name)
        use_chapter(number)
        CURRENT["number"] = number
        if name in LEVELS:
            objects = LEVELS[name]()["objects"] + SCENERY.get(number, [])
        elif name in HAND_WRITTEN:
            # Written by hand: only the surroundings and the hooks' objects are brought up to date.
            objects = json.loads((SCENES / f"{name}.json").read_text())["objects"]
            objects = [o for o in objects if o.get("name") not in SURROUNDING_NAMES]
            objects[1:1] = surroundings(number)
        else:
            sys.exit(f"no level called {name} is described here")
        write_scene(name, level_hooks.apply(number, objects))
        print("wrote", name)


if __name__ == "__main__":
    main()
