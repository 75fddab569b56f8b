#!/usr/bin/env python3
"""Writes the hot-seat multiplayer scenes into assets/: the setup screen MultiplayerSetup
(build index 3) and the four multiplayer levels MultiplayerLevel_0 to _3 (build indexes 9
to 12), with the creature prefab and the blink animation they share.

    python3 tools/make_multiplayer_scenes.py

Change a scene here and run the script again rather than editing its file. The files are
written whole.

Setup screen, in canvas units of a 1280x720 reference that scales half by width, half by
height, so that every shape from 4:3 to 19.5:9 shows about 1100x650 around the centre: a
row of six colour swatches at the top, four player panels across the middle (players 3 and
4 start as "add player" panels), the level pick along the bottom; home top left and the
level pick's show/hide button top right.

Levels: the 18x10 room of the single-player levels (backdrop and ground drawn 24 wide, so a
19.5:9 screen shows no edge) (camera of size 5 at the origin) with
four creatures, which never collide with each other (one collision group), four start
places on the left, hazards and moving objects in the middle and the finish on the right.
Nothing here acts on "the first creature of the scene" (no torch, mushroom, portal or
sticky wall), since a multiplayer level has four."""
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
# The parts a level is made of come from the single-player level script.
from level_parts import block, component, finish, hill, prefab, saw, thorns, wall  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parent.parent
ASSETS = ROOT / "assets"

TREE_FONT = "CabinSketch-Bold.ttf"
TEXT_ON_WOOD = [1.0, 0.965, 0.902, 1]
TEXT_OUTLINE = [0.29, 0.184, 0.102, 1]
TEXT_ON_SKY = [0.29, 0.184, 0.102, 1]
# The six player colours: the swatches carry them, the setup screen reads them from there.
# Red, blue, pale gold, sea green, orange and violet of the game's palette, moved apart until
# every two differ by a CIEDE2000 distance of at least 20 (23 here), both as they are and as
# a person with deuteranopia sees them (tests/multiplayer/swatch_colours_test.cpp).
PALETTE = ["#a13c3f", "#53a0e2", "#ffdea3", "#3ab38f", "#e06b05", "#6f40b2"]
LEVEL_NAMES = ["Meadow", "Spinner", "Laser", "Patrol"]
FIRST_LEVEL_INDEX = 9
# One group for the four creatures: resting on one another they could never shoot again.
CREATURE_GROUP = 1
PLAYERS = 4


def hex_colour(text, alpha=1.0):
    return [round(int(text[i:i + 2], 16) / 255, 3) for i in (1, 3, 5)] + [alpha]


# --------------------------------------------------------------- user interface pieces

def rect(size, anchor=(0.5, 0.5)):
    return {"kind": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor), "sizeDelta": list(size)}


def stretch():
    return {"kind": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}


def text(name, size, font_size, position=(0, 0), value="", font=TREE_FONT, color=TEXT_ON_WOOD,
         alignment="MiddleCenter", anchor=(0.5, 0.5), outline=2, tag=None, active=True):
    obj = {"name": name, "position": list(position), "components": [
        rect(size, anchor),
        {"kind": "Text", "text": value, "font": font, "fontSize": font_size, "color": color,
         "alignment": alignment, "raycastTarget": False, "outlineWidth": outline, "outlineColor": TEXT_OUTLINE}]}
    if tag:
        obj["tag"] = tag
    if not active:
        obj["active"] = False
    return obj


def image(name, sprite, size, position=(0, 0), color=None, anchor=(0.5, 0.5), active=True, sliced=False):
    picture = {"kind": "Image", "sprite": sprite, "raycastTarget": False}
    if color:
        picture["color"] = color
    if sliced:
        picture.update({"type": "Sliced", "border": [20, 20, 20, 20]})
    obj = {"name": name, "position": list(position), "components": [rect(size, anchor), picture]}
    if not active:
        obj["active"] = False
    return obj


def call(target, kind, operation, argument=None):
    c = {"target": target, "kind": kind, "operation": operation}
    if argument is not None:
        c["argument"] = argument
    return c


def button(name, size, position, calls, children=(), anchor=(0.5, 0.5), sprite="button", color=None):
    picture = {"kind": "Image", "sprite": sprite, "type": "Sliced", "border": [20, 20, 20, 20]}
    if color:
        picture["color"] = color
    pressed = {"pressedSprite": "button_pressed"} if sprite == "button" else {}
    return {"name": name, "position": list(position), "components": [
        rect(size, anchor), picture, {"kind": "Button", **pressed, "onClick": list(calls)}],
        "children": list(children)}


def icon_button(name, icon, position, calls, anchor):
    return button(name, [100, 100], position, calls, [image("Icon", icon, [64, 64])], anchor=anchor)


def game_managers_and_camera():
    return [{"prefab": "GameManagers"},
            {"name": "Main Camera", "position": [0, 0, -10], "components": [{"kind": "Camera", "orthographicSize": 5}]}]


# --------------------------------------------------------------- the setup screen

SETUP = "Setup"
PANEL_SIZE = [250, 380]
PANEL_PITCH = 265
SELECT = "MultiplayerPlayerSelect"
PICK = "MultiplayrLevelSelect"


def panel_x(player):
    return (player - 1.5) * PANEL_PITCH


def player_panel(player):
    """Name field, creature in the player's colour, ready button and mark. A tap on the
    panel itself gives the player the colour picked last."""
    path = f"{SETUP}/Player{player + 1}"
    children = [
        # Players 3 and 4 have their remove button in the top right corner.
        text("Label", [200, 50], 34, (-18 if player >= 2 else 0, 150), f"Player {player + 1}"),
        {"name": "Name", "position": [0, 82], "components": [
            rect([214, 62]),
            {"kind": "Image", "sprite": "name_field", "type": "Sliced", "border": [12, 12, 12, 12]},
            {"kind": "InputField", "characterLimit": 16, "textComponent": f"{path}/Name/Text",
             "placeholder": f"{path}/Name/Placeholder"}],
         "children": [text("Text", [196, 56], 30, font="Arial.ttf", outline=2),
                      text("Placeholder", [196, 56], 26, value="your name", font="Arial.ttf",
                           color=[0.55, 0.45, 0.35, 1], outline=0)]},
        image("Creature", "creature", [120, 120], (0, -28)),
        image("ReadyMark", "check", [58, 58], (82, -52), active=False),
        button("Ready", [170, 66], (0, -142), [call(SETUP, SELECT, "PlayerReady", player)],
               [text("Text", [160, 60], 32, value="Ready")]),
    ]
    if player >= 2:
        operation = f"ActivateDeactivatePlayer{player + 1}"
        children.append(button("Remove", [52, 52], (96, 158), [call(SETUP, SELECT, operation)],
                               [text("Text", [48, 48], 34, value="\u00d7", font="Arial.ttf")]))
    obj = {"name": f"Player{player + 1}", "position": [panel_x(player), 0], "components": [
        rect(PANEL_SIZE),
        {"kind": "Image", "sprite": "panel", "type": "Sliced", "border": [20, 20, 20, 20]},
        {"kind": "Button", "onClick": [call(SETUP, SELECT, "SelectPlayer", player)]}],
        "children": children}
    if player >= 2:
        obj["active"] = False
    return obj


def add_player_panel(player):
    return button(f"AddPlayer{player + 1}", PANEL_SIZE, (panel_x(player), 0),
                  [call(SETUP, SELECT, f"ActivateDeactivatePlayer{player + 1}")],
                  [text("Plus", [200, 150], 130, (0, 40), "+"),
                   text("Text", [230, 50], 30, (0, -80), f"Add player {player + 1}")],
                  sprite="panel", color=[1, 1, 1, 0.55])


def level_pick():
    """One highlight behind each level's button; the highlight of the picked level shows."""
    children = []
    for k, name in enumerate(LEVEL_NAMES):
        x = (k - 1.5) * 245
        children.append(image(f"Highlight{k}", "", [236, 86], (x, 0), color=[0.95, 0.76, 0.31, 0]))
        children.append(button(f"Level{k}", [216, 66], (x, 0), [call(SETUP, PICK, "SelectLevel", k)],
                               [text("Text", [200, 60], 32, value=name)]))
    return {"name": "LevelPick", "position": [0, -268], "components": [rect([1000, 100])], "children": children}


def setup_scene():
    players = [f"{SETUP}/Player{k + 1}" for k in range(PLAYERS)]
    select = {"kind": SELECT,
              "readyImage": [f"{p}/ReadyMark" for p in players],
              "playerImage": [f"{p}/Creature" for p in players],
              "textDefaultColor": [f"{p}/Label" for p in players],
              "textNameColor": [f"{p}/Name/Text" for p in players],
              "inputFields": [f"{p}/Name" for p in players],
              "readyButton": [f"{p}/Ready" for p in players],
              "canvasLevelSelection": f"{SETUP}/LevelPick",
              "canvasPlayer3": f"{SETUP}/Player3", "canvasPlayer4": f"{SETUP}/Player4",
              "canvasButtonPlayer3": f"{SETUP}/AddPlayer3", "canvasButtonPlayer4": f"{SETUP}/AddPlayer4",
              "multiLevelSelect": SETUP,
              "playerColorsImage": [f"{SETUP}/Swatch{i}" for i in range(len(PALETTE))]}
    pick = {"kind": PICK, "image": [f"{SETUP}/LevelPick/Highlight{k}" for k in range(len(LEVEL_NAMES))]}
    swatches = [button(f"Swatch{i}", [72, 72], ((i - 2.5) * 92, 252), [call(SETUP, SELECT, "SelectColor", i)],
                       sprite="swatch", color=hex_colour(c)) for i, c in enumerate(PALETTE)]
    root = {"name": SETUP, "components": [{"kind": "Canvas"}, select, pick], "children": [
        {"name": "Background", "components": [stretch(), {"kind": "Image", "sprite": "sky", "raycastTarget": False}]},
        text("Hint", [800, 36], 24, (0, 306), "Tap a colour, then your panel. Everyone ready: the match begins.",
             color=TEXT_ON_SKY, outline=0),
        *swatches,
        *[player_panel(k) for k in range(PLAYERS)],
        add_player_panel(2), add_player_panel(3),
        level_pick(),
        icon_button("Home", "icon_home", (70, -70), [call(SETUP, PICK, "HomeMenu")], anchor=(0, 1)),
        button("Levels", [150, 80], (-95, -62), [call(SETUP, SELECT, "ActivateDeactiveLevelSelection")],
               [text("Text", [140, 70], 30, value="Levels")], anchor=(1, 1)),
    ]}
    return {"objects": [*game_managers_and_camera(), root]}


# --------------------------------------------------------------- level pieces

def creature_prefab():
    """The creature of the single-player levels with a turn marker as its first child (so
    hiding the marker never hides the direction arrow), an animator with the "Blink" state
    and the collision group of the four creatures."""
    return {
        "name": "Player", "tag": "Player",
        "components": [
            {"kind": "Rigidbody2D", "angularDrag": 2},
            {"kind": "BoxCollider2D", "size": [0.8, 0.8], "friction": 0.6, "collisionGroup": CREATURE_GROUP},
            {"kind": "SpriteRenderer", "sprite": "creature", "size": [1, 1], "sortingOrder": 5},
            {"kind": "TrailRenderer", "time": 0.35, "startWidth": 0.35, "endWidth": 0, "endColor": [1, 1, 1, 0],
             "sortingOrder": 4},
            {"kind": "AudioSource", "clip": "shot.wav", "playOnAwake": False},
            {"kind": "Animator", "controller": "MultiplayerCreature"},
            {"kind": "PlayerController", "directionArrow": "DirectionArrow", "fingerTouch": "prefab:FingerTouch"},
            {"kind": "PlayerCollider", "playerController": ".", "player": ".",
             "deathParticleTemplate": "prefab:DeathBurst"},
            {"kind": "StandUpright"},
        ],
        "children": [
            {"name": "TurnMarker", "position": [0, 0.95],
             "components": [{"kind": "SpriteRenderer", "sprite": "turn_marker", "size": [0.45, 0.45],
                             "sortingOrder": 6}]},
            {"name": "DirectionArrow", "active": False,
             "children": [{"name": "Picture", "position": [0, 1.2],
                           "components": [{"kind": "SpriteRenderer", "sprite": "arrow", "size": [0.5, 1.2],
                                           "sortingOrder": 6}]}]},
        ]}


def animator():
    return {"defaultState": "Idle", "states": {"Idle": {"clip": "CreatureIdle"}, "Blink": {"clip": "CreatureBlink"}}}


def idle_clip():
    return {"length": 1, "loop": False, "curves": []}


def blink_clip():
    """The creature whose turn begins flashes twice and its marker swells."""
    return {"length": 0.8, "loop": False, "curves": [
        {"property": "opacity", "keys": [[0, 1], [0.2, 0.25], [0.4, 1], [0.6, 0.25], [0.8, 1]]},
        {"path": "TurnMarker", "property": "scale.x", "keys": [[0, 1], [0.4, 1.5], [0.8, 1]]},
        {"path": "TurnMarker", "property": "scale.y", "keys": [[0, 1], [0.4, 1.5], [0.8, 1]]}]}


# --------------------------------------------------------------- the level's screens

MP = "Multiplayer"
RESULT = "WinScreen"
ROW_Y = [108, 40, -28, -96]


def hud():
    """The home button and the name of the player whose turn it is."""
    return {"name": "Hud", "components": [{"kind": "Canvas", "sortingOrder": 5}], "children": [
        icon_button("HomeButton", "icon_home", (70, -70), [call(MP, "ButtonController", "loadLevel", -1)],
                    anchor=(0, 1)) | {"tag": "HomeButton"},
        # In the corner, clear of the hazards that hang from the ceiling in the middle.
        {"name": "TurnPanel", "position": [-210, -58], "components": [
            rect([380, 92], (1, 1)),
            {"kind": "Image", "sprite": "panel", "type": "Sliced", "border": [20, 20, 20, 20], "raycastTarget": False}],
         "children": [text("Label", [110, 60], 30, (-122, 0), "Turn:"),
                      text("ShootText", [250, 70], 40, (52, 0), "", tag="ShootText", outline=3)]},
    ]}


def result_screen():
    """Hidden until a round is decided. The tagged parts are active objects under the
    disabled canvas, so the round result finds them when the level starts."""
    def column(name, tag, x, width, heading, alignment):
        rows = [text(f"Row{k + 1}", [width, 58], 36, (0, ROW_Y[k]), "", alignment=alignment) for k in range(PLAYERS)]
        return {"name": name, "tag": tag, "position": [x, 0], "components": [rect([width, 400])],
                "children": [text("Heading", [width, 50], 30, (0, 172), heading, alignment=alignment), *rows]}

    trophy_rows = [{"name": f"Trophies{k + 1}", "position": [0, ROW_Y[k]], "components": [
        rect([400, 58]), {"kind": "HorizontalLayoutGroup", "spacing": 6, "childAlignment": "MiddleLeft"}]}
        for k in range(PLAYERS)]
    panel = {"name": "Panel", "components": [
        rect([900, 600]),
        {"kind": "Image", "sprite": "panel", "type": "Sliced", "border": [20, 20, 20, 20]}], "children": [
        text("WinnerLabel", [300, 60], 38, (-150, 240), "Round winner:", alignment="MiddleRight"),
        text("RoundWinner", [360, 60], 44, (190, 240), "", tag="RoundWinner", alignment="MiddleLeft", outline=3),
        column("Ranks", "RankGrid", -360, 110, "Rank", "MiddleCenter"),
        column("Names", "PlayerGrid", -140, 300, "Player", "MiddleLeft"),
        {"name": "Wins", "tag": "WinsGrid", "position": [210, 0], "components": [rect([400, 400])],
         "children": [text("Heading", [400, 50], 30, (0, 172), "Trophies", alignment="MiddleLeft"), *trophy_rows]},
        image("Trophy", "trophy", [52, 52], active=False),
        icon_button("Home", "icon_home", (-90, -218), [call(MP, "ButtonController", "loadLevel", -1)], anchor=(0.5, 0.5)),
        icon_button("NextRound", "icon_next", (90, -218), [call(MP, "HandleWinSituation", "StartNextLevel")],
                    anchor=(0.5, 0.5)),
    ]}
    return {"name": RESULT, "tag": "WinScreen",
            "components": [{"kind": "Canvas", "sortingOrder": 10, "enabled": False}], "children": [
                # Over the level and its turn line, which no longer applies; also keeps the
                # level's own home button from being pressed through the result.
                {"name": "Dim", "components": [stretch(), {"kind": "Image", "color": [0.17, 0.11, 0.06, 0.55]}]},
                panel]}


def multiplayer_level(objects, starts):
    """The parts every multiplayer level has around its own objects. Creature k stands on
    start place k in the file; the turn manager moves them to their places of the round."""
    creatures = [prefab("MultiplayerCreature", f"Player{k + 1}", *starts[k],
                        components=[component("PlayerCollider", finishCollider="Finish")]) for k in range(PLAYERS)]
    places = [{"name": f"Start{k}", "tag": "StartPosition", "position": list(starts[k])} for k in range(PLAYERS)]
    manager = {"name": MP, "components": [
        {"kind": "LevelInformation", "isSinglePlayer": False},
        {"kind": "MultiplayerManager"},
        {"kind": "HandleWinSituation", "pokalImage": f"{RESULT}/Panel/Trophy"},
        {"kind": "ButtonController"}]}
    return {"objects": [
        *game_managers_and_camera(),
        # As in the single-player levels, the camera keeps the whole 17.8 wide room in view on
        # narrower screens (a 4:3 one shows 17.8 x 13.3), so the sky reaches past the room.
        {"prefab": "ScaleMap", "name": "ScaleMap", "components": [{"kind": "ScaleMap", "designSize": 5}]},
        {"name": "Sky", "position": [0, 0, 10], "components": [{"kind": "SpriteRenderer", "sprite": "sky", "size": [24, 14], "sortingOrder": -10}]},
        {"name": "Hills", "position": [0, -2.4, 9], "components": [{"kind": "SpriteRenderer", "sprite": "hills", "size": [24, 5.6], "sortingOrder": -9}]},
        manager,
        hud(),
        result_screen(),
        *creatures,
        *places,
        {"name": "WallLeft", "tag": "Ground", "position": [-8.9, 0.5], "components": [{"kind": "BoxCollider2D", "size": [0.4, 11]}]},
        {"name": "WallRight", "tag": "Ground", "position": [8.9, 0.5], "components": [{"kind": "BoxCollider2D", "size": [0.4, 11]}]},
        {"name": "Ceiling", "tag": "Ground", "position": [0, 5.8], "components": [{"kind": "BoxCollider2D", "size": [18, 0.4]}]},
        *objects,
    ]}


def floor():
    """The ground, from -3.5 down to -8.5, past the bottom of every screen shape (a 4:3 screen
    shows down to -6.7)."""
    return block("Ground", 0, -6, 24, 5)


# Four places on the ground at the left, close enough that one kind of shot serves them all.
GROUND_STARTS = [(-6.2, -3.1), (-5.3, -3.1), (-4.4, -3.1), (-3.5, -3.1)]


def level_0():
    # Meadow: over a thorn field under a saw rolling up and down, to the finish on the grass.
    return multiplayer_level([
        floor(),
        thorns("Thorns", 0.75, -3.3, 5.5),
        *saw("Saw", 0.5, 0.5, 3, -1.5, speed=0.04),
        finish(6.2, -3),
    ], GROUND_STARTS)


def level_1():
    # Spinner: a spinning bar over thorns before the finish shelf.
    return multiplayer_level([
        floor(),
        thorns("Thorns", 0.25, -3.3, 4),
        prefab("RotationEnemy", "Spinner", 0.5, 0, components=[component("RotationEnemy", revSpeed=-60)]),
        *wall("Step", 6.25, -2.25, 4.5, 2.5, feet=(-1,)),
        finish(6.25, -0.5),
    ], GROUND_STARTS)


def level_2():
    # Laser: a mesa stands in the middle with the finish on its top; a beam from the ceiling
    # blinks over the thorns before it, spike balls drip behind it.
    return multiplayer_level([
        floor(),
        thorns("Thorns", -0.75, -3.3, 2.5),
        prefab("Laser", "BlinkLaser", -0.75, 5.4, rotation=-90),
        prefab("DeactivateLaser", "Blinker", components=[component("DeactivateLaser", laser="BlinkLaser", startTime=1.5, deactivateTime=1.5)]),
        hill("Mesa", [(0.8, -3.5), (4.6, -3.5), (3.9, -0.5), (1.5, -0.5)]),
        finish(2.7, -0.5),
        thorns("BackThorns", 6.5, -3.3, 3),
        prefab("FallingSpikeBall", "Drip", 6, 4.7, components=[component("FallingSpikeBall", respawnTime=2.5, startTime=1)]),
    ], GROUND_STARTS)


def level_3():
    # Patrol: an enemy walks the ground before a low wall; the finish lies in the dip behind it.
    return multiplayer_level([
        floor(),
        prefab("PatrolTarget", "PatrolLeft", -1.5, -3),
        prefab("PatrolTarget", "PatrolRight", 3, -3),
        prefab("PatrolEnemy", "Patrol", 0.5, -3.05, components=[component("PatrolEnemy", firstTarget="PatrolLeft", secondTarget="PatrolRight", speed=2)]),
        block("Wall", 4, -3, 1, 1),
        finish(6.4, -3),
    ], GROUND_STARTS)


LEVELS = [level_0, level_1, level_2, level_3]


def write(path, document):
    path.write_text(json.dumps(document, indent=1, ensure_ascii=False) + "\n")
    print("wrote", path.relative_to(ROOT))


def main():
    write(ASSETS / "prefabs" / "MultiplayerCreature.json", creature_prefab())
    write(ASSETS / "animators" / "MultiplayerCreature.json", animator())
    write(ASSETS / "animations" / "CreatureIdle.json", idle_clip())
    write(ASSETS / "animations" / "CreatureBlink.json", blink_clip())
    write(ASSETS / "scenes" / "MultiplayerSetup.json", setup_scene())
    for k, make in enumerate(LEVELS):
        write(ASSETS / "scenes" / f"MultiplayerLevel_{k}.json", make())


if __name__ == "__main__":
    main()
