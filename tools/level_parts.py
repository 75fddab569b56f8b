"""The building blocks of the level descriptions in tools/level_chapters/: solid blocks (tiled
with the chapter's grass and earth), slopes and hills, thorn strips (tagged "Enemy"), prefab
instances of the level objects, the finish area, and the room every level shares (the 17.8 x 10
view of a camera of size 5 at the origin, invisible walls and a ceiling at its edges, the
chapter's backdrop and floor strip around it, wide and high enough for 21:9 and 4:3)."""
import json
import math
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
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


# The top of the floor every level has, and how high something reaching the ceiling goes on:
# past the top of the tallest screen shape, so none shows a gap above it.
FLOOR = -3.5
CEILING_REACH, PAST_CEILING = 5.4, 7.2


def block(name, x, y, width, height):
    """A solid piece of ground, its centre at x, y. One reaching the ceiling goes on above it,
    so a tall screen does not show a gap over a wall the creature cannot pass."""
    top = y + height / 2
    if top >= CEILING_REACH:
        height += PAST_CEILING - top
        y += (PAST_CEILING - top) / 2
    return {"name": name, "tag": "Ground", "position": [x, y],
            "components": [{"kind": "BoxCollider2D", "size": [width, height], "friction": 1.0}],
            "children": tiles(width, height)}


def lever_post(name, x, lever_y, drop):
    """A wooden post the lever at x, lever_y stands on, reaching `drop` units down from the
    lever's foot to the surface below. Drawn only: the creature passes in front of it."""
    foot = lever_y - 0.4  # the lever's picture is 0.8 tall
    return {"name": name, "tag": "Ground", "position": [x, round(foot - drop / 2, 3)],
            "components": [{"kind": "SpriteRenderer", "sprite": "lever_post", "size": [0.22, drop],
                            "sortingOrder": 4}]}


RAIL_PLATE = 0.16  # the thickness of a rail's end plate


def rail(name, x, low, high, foot, width=0.24):
    """The track at x that a saw or a press runs up and down on, from `low` to `high` (one
    reaching the ceiling goes on past it); drawn only, so the creature passes in front of it.
    It is laid in two lengths that meet at `foot`, the lowest point of what runs on it as the
    level starts, which is seen resting on the lower length there. An end within the room
    has a bolted plate: on the floor, under a roof, or as the stop of a track that hangs."""
    high = PAST_CEILING if high >= CEILING_REACH else high
    plate = [round(width + 0.3, 3), RAIL_PLATE]

    def length(part, bottom, top):
        return {"name": part, "position": [0, round((bottom + top) / 2, 3)],
                "components": [{"kind": "SpriteRenderer", "sprite": TILES["rail"],
                                "size": [width, round(top - bottom, 3)], "sortingOrder": 1}]}

    def end(part, y):
        return {"name": part, "position": [0, round(y, 3)],
                "components": [{"kind": "SpriteRenderer", "sprite": "rail_plate", "size": plate, "sortingOrder": 1}]}

    # The upper length reaches a hair below the joint, as the tiles of a block overlap, so no
    # seam shows between the two.
    children = [length("LowerLength", low, foot), length("UpperLength", foot - 0.01, high), end("BottomPlate", low + RAIL_PLATE / 2)]
    if high < CEILING_REACH:
        children.append(end("TopPlate", high - RAIL_PLATE / 2))
    return {"name": name, "tag": "Ground", "position": [x, 0], "children": children}


# The saw's picture is 1.2 across.
SAW_RADIUS = 0.6


def saw(name, x, y, top, bottom, speed, track=(FLOOR, PAST_CEILING)):
    """A saw rolling up and down between top and bottom from x, y, on a rail from track[0] to
    track[1]."""
    return [
        prefab("PatrolTarget", f"{name}Top", x, top),
        prefab("PatrolTarget", f"{name}Bottom", x, bottom),
        prefab("Sawmill", name, x, y, components=[component("Sawmill", firstTarget=f"{name}Top", secondTarget=f"{name}Bottom",
                                                            speed=speed)]),
        rail(f"{name}Rail", x, *track, y - SAW_RADIUS),
    ]


def bar_bracket(name, wall_x, top, side):
    """An iron bracket on the face of a wall at wall_x, its ledge at `top`, sticking out to the
    right of it (side 1) or to the left (side -1): what bars lying over a pit rest their ends
    on. Drawn only."""
    return {"name": name, "tag": "Ground", "position": [round(wall_x + side * 0.15, 3), round(top - 0.15, 3)],
            **({} if side > 0 else {"scale": [-1, 1]}),
            "components": [{"kind": "SpriteRenderer", "sprite": "bar_bracket", "size": [0.3, 0.3], "sortingOrder": 1}]}


def shelf(name, x, y, width, height=0.6):
    """A wooden shelf in the air."""
    return {"name": name, "tag": "Ground", "position": [x, y],
            "components": [{"kind": "BoxCollider2D", "size": [width, height], "friction": 1.0},
                           {"kind": "SpriteRenderer", "sprite": TILES["shelf"], "size": [width, height]}]}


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


# The basket drawn at the finish ("finish" sprite, 100 x 100): its floor lies 6 % of the
# picture's height above the picture's bottom edge, its rim 38 %.
BASKET_SIZE = 1.2
BASKET_FLOOR, BASKET_RIM = 0.06, 0.38


def finish(x, y, width=1.6):
    """The finish area, 1 high, its centre at x, y, with the basket standing on its floor:
    a win is a creature in the basket, so the area is as wide as the basket give or take a
    little (0.8 to 1.6 times the picture, tools/level_check holds every level to it)."""
    basket_y = -0.5 - BASKET_FLOOR * BASKET_SIZE + BASKET_SIZE / 2
    return {"name": "Finish", "tag": "Finish", "position": [x, y],
            "components": [{"kind": "BoxCollider2D", "size": [width, 1], "isTrigger": true}],
            "children": [{"name": "Flag", "position": [0, round(basket_y, 3)],
                          "components": [{"kind": "SpriteRenderer", "sprite": "finish", "size": [BASKET_SIZE, BASKET_SIZE],
                                          "sortingOrder": 1}]}]}


# Walls the creature has to get over give a little back when it hits them, and a steep,
# slippery foot on each side keeps it from coming to rest pressed against them, where the
# wall's contact would take the sideways part of every shot.
WALL_BOUNCE = 0.2
FOOT_WIDTH, FOOT_HEIGHT, FOOT_FRICTION = 0.7, 1.0, 0.2


def foot(name, face_x, bottom, side, rise=0.0):
    """A steep ramp at the base of a wall's face at face_x, standing on bottom, on the wall's
    left (side -1) or right (side 1); on ground that slopes, its toe lies `rise` higher."""
    toe = face_x + side * FOOT_WIDTH
    corners = sorted([(face_x, bottom), (toe, bottom + rise)])
    points = [list(corners[0]), list(corners[1]), [face_x, bottom + FOOT_HEIGHT]]
    return {"name": name, "tag": "Ground",
            "components": [{"kind": "PolygonCollider2D", "points": points, "friction": FOOT_FRICTION}],
            "children": [{"name": "Picture", "position": [(face_x + toe) / 2, bottom + FOOT_HEIGHT / 2],
                          **({"scale": [-1, 1]} if side > 0 else {}),
                          "components": [{"kind": "SpriteRenderer", "sprite": TILES["slope"],
                                          "size": [FOOT_WIDTH, FOOT_HEIGHT]}]}]}


def bouncy(obj):
    """The object with the walls' bounce on its collider."""
    for comp in obj["components"]:
        if comp["kind"] in ("BoxCollider2D", "PolygonCollider2D"):
            comp["bounciness"] = WALL_BOUNCE
    return obj


def wall(name, x, y, width, height, feet=(-1, 1), kind=None):
    """A block (or a wooden shelf, kind=shelf) standing on the ground that the creature has
    to get over, with its feet."""
    body = bouncy((kind or block)(name, x, y, width, height))
    bottom = y - height / 2
    return [body] + [foot(f"{name}Foot{'Left' if side < 0 else 'Right'}", x + side * width / 2, bottom, side)
                     for side in feet]


def prefab(name, instance, x=None, y=None, **extra):
    line = {"prefab": name, **({"name": instance} if instance else {})}
    if x is not None:
        line["position"] = [x, y]
    line.update(extra)
    return line


def component(kind, **values):
    return {"kind": kind, **values}


# How far the god's feet are drawn above the VisibleGod's own place (prefab VisibleGod).
GOD_FEET = 1.0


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
        # The god stands on the cell's floor; its area stays where the creature lands.
        prefab("VisibleGod", "God", finish_x, finish_top - GOD_FEET, components=[component("BoxCollider2D", offset=[0, GOD_FEET + 0.6])]),
    ]


def island(name, x, top, width, depth=0.8):
    """Ground floating in the air, its top at `top`."""
    return block(name, x, top - depth / 2, width, depth)


def drip(name, x, template, respawn, start, y=4.7):
    """Something dropped again and again from a pipe under the ceiling."""
    return prefab("FallingSpikeBall", name, x, y, components=[component("FallingSpikeBall", spikeBall=f"prefab:{template}",
                                                                        respawnTime=respawn, startTime=start)])


# The press's picture is 1 x 1, drawn at this scale.
PRESS_SCALE = [0.8, 1.6]


def stamp(name, x, top, bottom, speed=2, roof=PAST_CEILING):
    """A press that stamps down fast and rises slowly between top and bottom, sliding on a
    steel column from the floor up to `roof`."""
    centre = (top + bottom) / 2
    return [
        prefab("PatrolTarget", f"{name}Top", x, top),
        prefab("PatrolTarget", f"{name}Bottom", x, bottom),
        prefab("PatrolEnemy", name, x, centre, scale=PRESS_SCALE,
               components=[component("PatrolEnemy", firstTarget=f"{name}Top", secondTarget=f"{name}Bottom",
                                     speed=speed, fastDownMovement=True)]),
        prefab("StampParticel", f"{name}Dust", x, -3.3),
        rail(f"{name}Column", x, FLOOR, roof, centre - PRESS_SCALE[1] / 2, width=0.36),
    ]


def blinking_laser(name, x, start, period, y=4.8, rotation=-90):
    return [prefab("Laser", name, x, y, rotation=rotation),
            prefab("DeactivateLaser", f"{name}Blinker", components=[component("DeactivateLaser", laser=name, startTime=start, deactivateTime=period)])]


def torch(x, top, pillar=True):
    """A torch on a pillar whose top is at `top`, the pillar standing on the ground at -3.5."""
    objects = [prefab("TikiTorch", "Torch", x, top + 0.5, components=[component("TikiTorch", playerFire="Player/PlayerFire")])]
    if pillar:
        objects[:0] = wall("Pillar", x, (top - 3.5) / 2, 0.6, top + 3.5)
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
TILES = {"top": "ground", "below": "earth", "slope": "slope", "shelf": "shelf_1", "rail": "rail_1"}


def use_chapter(number):
    chapter = chapter_of(number)
    TILES["top"] = "ground" if chapter == 1 else f"ground_{chapter}"
    TILES["below"] = "earth" if chapter == 1 else f"earth_{chapter}"
    TILES["slope"] = "slope" if chapter == 1 else f"slope_{chapter}"
    TILES["shelf"] = f"shelf_{chapter}"
    TILES["rail"] = f"rail_{chapter}"


# The levels are laid out for a camera of size 5 at the origin (an 17.8 x 10 view at 16:9);
# the camera fit keeps that whole view on every screen shape, so the backdrop reaches past
# it: 24 wide (21:9 shows 21.7) and 14 high (4:3 shows 13.3).
DESIGN_SIZE = 5
SURROUNDING_NAMES = {"Main Camera", "ScaleMap", "ChapterMusic", "Sky", "Hills", "Backdrop", "BackdropScenery", "Underground"}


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
    if chapter > 1:  # its rivers, ceiling or chimneys, hidden where the level's colliders would cut them
        objects.append({"prefab": f"BackdropScenery_{chapter}", "name": "BackdropScenery", "position": [0, 0, 9.5]})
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


def flower_on_arrival(area_at, flower_at):
    """A flower that comes out of hiding when the creature reaches area_at, and then grows."""
    return [{**prefab("GrowFlower", "Blossom", *flower_at), "active": False},
            prefab("ActivateByhCollider", "BlossomArea", *area_at, components=[component("ActivateByhCollider", toActivateObject="Blossom")])]
