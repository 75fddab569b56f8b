"""Chapter 4: the factory, levels 45 to 60."""
from level_parts import *  # noqa: F401,F403


@level
def level_45():
    # Down from a tower on the right over a road of cars, which a garage at the tower's foot
    # sends to the left again and again, to the dais of the finish, past a dripping pipe.
    return room(45, 2, [
        block("Ground", 0, -4, 18, 1),
        hill("Tower", [(5.5, -3.5), (8.7, -3.5), (8.7, 1.8), (6.3, 1.8)]),
        drip("Garage", 4.6, "Car", 2.2, 0, y=-3.0),
        prefab("CarCol", "CarStop", -1.3, -2.75),
        hill("Dais", [(-4.6, -3.5), (-1.6, -3.5), (-2.2, -1.8), (-3.8, -1.8)]),
        shelf("Gantry", -3.0, 0.1, 3.4),
        drip("Pipe", 1.5, "ToxicDrop", 1.0, 0.4),
        finish(-3, -1.3),
    ], start=(7.6, 2.2))


@level
def level_46():
    # A valley between a hill and a steep mound, a saw rolling along its floor under lights that
    # come on as the creature passes; the finish waits on the mound's top behind a bush.
    return room(46, 2, [
        block("Ground", 0, -4, 18, 1),
        hill("HillLeft", [(-8.7, -3.5), (-1.9, -3.5), (-3.0, -0.8), (-8.7, -0.8)]),
        prefab("PatrolTarget", "SawLeft", -1.7, -2.9),
        prefab("PatrolTarget", "SawRight", 2.8, -2.9),
        prefab("Sawmill", "Saw", 0.5, -2.9, components=[component("Sawmill", firstTarget="SawLeft", secondTarget="SawRight", speed=0.05)]),
        hill("Mound", [(3.0, -3.5), (8.7, -3.5), (8.7, 2.2), (5.4, 2.2)]),
        prefab("PinBallEffect", "LightLeft", -2, 2.5),
        prefab("PinBallEffect", "LightRight", 2, 2.5),
        prefab("FadeAway", "Bush", 8, 2.95),
        prefab("LeavePile", "Leaves", 8, 2.6),
        finish(6.6, 2.7),
    ], start=(-3.7, -0.4))


@level
def level_47():
    # Right to left: two crates float in the air before the finish shelf high on the left and
    # spring back to their place when hit; the way in is the gap between them.
    return room(47, 2, [
        block("Ground", 0, -4, 18, 1),
        thorns("Thorns", -2, -3.3, 10),
        prefab("Cambino", "CrateLow", -3.5, -0.5),
        prefab("Cambino", "CrateHigh", -3.5, 2.6),
        shelf("Shelf", -6.5, 0.5, 3.5),
        finish(-6.5, 1.3),
    ], start=(6.5, -3.1))


@level
def level_48():
    # A patrol walks the floating island of the finish; land beyond its turn, at the island's
    # far end, while spike balls drop before it.
    return room(48, 2, [
        block("Ground", 0, -4, 18, 1),
        thorns("Thorns", 1.5, -3.3, 12),
        island("Island", 4.7, 0, 8.4),
        prefab("PatrolTarget", "PatrolLeft", 0.9, 0.5),
        prefab("PatrolTarget", "PatrolRight", 5.2, 0.5),
        prefab("PatrolEnemy", "Patrol", 3, 0.45, components=[component("PatrolEnemy", firstTarget="PatrolLeft", secondTarget="PatrolRight", speed=2.5)]),
        drip("Drip", -1, "SpikeBall", 1.6, 0.4),
        finish(7.4, 0.5),
    ])


@level
def level_49():
    # Right to left, down from a high deck: two presses stamp down on the way to the finish on
    # the floor; pass between them, or over them; a pipe drips coolant by the finish.
    return room(49, 2, [
        block("Ground", 0, -4, 18, 1),
        block("StartDeck", -7, -2.25, 3.8, 2.5),
        *stamp("PressLeft", -1.5, 2.5, -2.5, speed=1.5, roof=3.4),
        *stamp("PressRight", 2.5, 2.5, -2.5, speed=2.2, roof=3.4),
        block("Roof", 0.5, 4.5, 7, 2.2),
        drip("Pipe", 5, "ToxicDrop", 1.2, 0.2),
        thorns("Thorns", 5, -3.3, 1.5),
        finish(7.9, -3),
    ], start=(-7, -0.6), right_to_left=True)


@level
def level_50():
    # The finish sits on a pillar high in the middle, a bar spinning over the way in from the
    # left: the portal on the floor at the right drops the creature onto it from above.
    return room(50, 2, [
        block("Ground", 0, -4, 18, 1),
        block("Pillar", 0, -1.5, 3.5, 4),
        thorns("ThornsFloor", -3, -3.3, 3),
        prefab("RotationEnemy", "Spinner", -3.5, 3.2, components=[component("RotationEnemy", revSpeed=50)]),
        *portal((5.5, -3), (0, 4.3)),
        finish(0, 1),
    ], start=(-7.3, -3.1))


@level
def level_51():
    # From the top of a stack on the left, past a bar spinning over the thorns, into the portal
    # on the plinth in the middle: it drops the creature through the key above the barred lid
    # of the finish's pit in the bank at the right, and the lid opens under it.
    return room(51, 2, [
        block("Ground", 0, -4, 18, 1),
        hill("Stack", [(-6.2, -3.5), (-3.8, -3.5), (-4.2, 1.0), (-5.8, 1.0)]),
        thorns("ThornsLeft", -2.8, -3.3, 2),
        hill("Plinth", [(-1.8, -3.5), (0.2, -3.5), (-0.2, -1.6), (-1.4, -1.6)]),
        thorns("ThornsRight", 2.2, -3.3, 4),
        prefab("RotationEnemy", "Spinner", -2.6, 1.6, components=[component("RotationEnemy", revSpeed=90)]),
        *portal((-0.8, -1.0), (6.3, 3.2)),
        hill("RimLeft", [(4.2, -3.5), (5.2, -3.5), (5.2, -1.0), (4.6, -1.0)]),
        block("PitFloor", 6.3, -2.85, 2.2, 1.3),
        block("RimRight", 8.05, -2.25, 1.3, 2.5),
        prefab("Key", "Key", 6.3, 1.6, scale=[1.4, 1.4], components=[component("Key", locket="Jail/Lock", jail="Jail")]),
        prefab("Jail", "Jail", 6.3, -0.5, rotation=90, scale=[1, 0.85]),
        finish(6.3, -1.7),
    ], start=(-5, 1.4))


@level
def level_52():
    # Right to left: grow at the mushroom over the thorns and break the plank over the finish
    # pit at the far left, under the low roof of a hall.
    return room(52, 2, [
        block("Ground", 0, -4, 18, 1),
        block("Ledge", 7, -2.25, 3.8, 2.5),
        thorns("Thorns", 0.5, -3.3, 7),
        *grow((1.5, 1.5)),
        block("HallRoof", -6.2, 3.6, 5.4, 4),
        block("HillRight", -3.25, -2.5, 1.5, 2),
        block("HillLeft", -8.25, -2.5, 1.3, 2),
        prefab("BrokenPlank", "Bridge", -5.75, -1.65),
        finish(-5.75, -3),
    ], start=(7, -0.6))


@level
def level_53():
    # Tower to tower: the creature starts high on one and the finish is the top
    # of a second tower, with a stamping press between, a crate floating in the air that springs
    # back when hit, and thorns below.
    return room(53, 2, [
        block("Ground", 0, -4, 18, 1),
        block("TowerStart", -6.5, -1.5, 2.5, 4),
        thorns("Thorns", 0, -3.3, 10),
        prefab("Cambino", "Crate", -2.5, 2.5),
        *stamp("Press", 0, 3.5, -1.5, speed=1.6),
        block("TowerFinish", 6, -0.5, 2.8, 6),
        finish(6, 3),
    ], start=(-6.5, 0.9))


@level
def level_54():
    # A gauntlet: three lasers blink out of step across the thorns; the lever over the start
    # removes a fourth that stands before the finish shelf, and a crate floats over the way.
    return room(54, 3, [
        block("Ground", 0, -4, 18, 1),
        block("StartTower", -7, -2, 3.8, 3),
        prefab("LaserButton", "Lever", -5.1, 1.3, components=[component("LaserButton", door="ShelfLaser")]),
        lever_post("LeverPost", -5.1, 1.3, 1.4),
        thorns("Thorns", 0.2, -3.3, 10),
        prefab("Cambino", "Crate", 1.8, 3.6),
        *blinking_laser("LaserOne", -2, 1.0, 1.5),
        *blinking_laser("LaserTwo", 0.5, 1.6, 1.5),
        *blinking_laser("LaserThree", 3, 2.2, 1.5),
        prefab("Laser", "ShelfLaser", 5, 4.8, rotation=-90),
        shelf("Shelf", 7, 0, 3),
        finish(7, 0.8),
    ], start=(-7.2, -0.1))


@level
def level_55():
    # The finish lies at the bottom of a pool of coolant under a spinning bar: dive in, clear of
    # the spike balls dropping by the start.
    return room(55, 2, [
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
        finish(0, -0.5),
    ])


@level
def level_56():
    # A wall from the floor to the ceiling with a small hole: only a creature shrunk by the
    # mushroom on the way flies through it to the finish, timed past a press that stamps down
    # between the two.
    return room(56, 2, [
        block("Ground", 0, -4, 18, 1),
        thorns("Thorns", 0, -3.3, 5),
        *shrink((-2.5, 0.5)),
        *stamp("Press", 0.7, 2.5, -2.5, speed=1.5),
        block("WallLow", 3, -1.75, 1, 3.5),
        block("WallHigh", 3, 3.35, 1, 4.5),
        finish(7.9, -3),
    ], start=(-4.2, -3.1))


@level
def level_57():
    # A beam from under the hood at the right shuts off the nook of the finish: the lever that
    # removes it stands on the top of the pillar in the middle, and a laser blinks down on the
    # way to it.
    return room(57, 2, [
        block("Ground", 0, -4, 18, 1),
        hill("Ledge", [(-8.7, -3.5), (-3.8, -3.5), (-4.2, -1.5), (-8.7, -1.5)]),
        thorns("ThornsLeft", -2.35, -3.3, 2.9),
        hill("Pillar", [(-0.9, -3.5), (0.9, -3.5), (0.6, 0.0), (-0.6, 0.0)]),
        prefab("LaserButton", "Lever", 0, 0.4, components=[component("LaserButton", door="FinishLaser")]),
        *blinking_laser("BlinkLaser", -2.3, 1.0, 1.3),
        thorns("ThornsRight", 2.75, -3.3, 3.7),
        hill("Bench", [(4.6, -3.5), (8.7, -3.5), (8.7, -2.3), (5.0, -2.3)]),
        block("Hood", 7.15, 2.7, 3.1, 5.8),
        prefab("Laser", "FinishLaser", 6.2, -0.35, rotation=-90),
        finish(7.9, -1.8),
    ], start=(-5.2, -1.1))


@level
def level_58():
    # Over the torch on its pillar by the start and on across the thorns, under or over the road
    # where a garage sends cars to the left, to the wooden fence that shuts the finish's nook
    # under the hood at the right: only a burning creature gets through it.
    return room(58, 2, [
        block("Ground", 0, -4, 18, 1),
        *torch(-4.5, -1.6),
        thorns("Thorns", 1.5, -3.3, 7),
        shelf("Road", 1.4, -0.3, 5.6),
        drip("Garage", 3.6, "Car", 2.5, 0, y=0.5),
        prefab("CarCol", "RoadEnd", -1.2, 0.75),
        hill("Perch", [(4.6, 0.0), (8.7, 0.0), (8.7, 1.2), (5.0, 1.2)]),
        block("Hood", 7.5, 4.3, 2.4, 2.6),
        prefab("BurningMaterial", "Fence", 6.5, 2.1, scale=[0.4, 1.8],
               components=[component("BurningMaterial", colliderInstantKill=True)]),
        finish(7.7, 1.7),
    ], start=(-7.6, -3.1), creature_children=[{"prefab": "PlayerFire"}])


@level
def level_59():
    # A burning barrel opens the way: jump over the torch by the start and slide down the chute
    # into the barrel, which catches fire and is pushed into the wooden plug of the wall's gap;
    # the plug burns away and the way through to the finish step is open.
    return room(59, 2, [
        block("Floor", 0, -4, 18, 1),
        block("StartLedge", -7, -2, 3.8, 3),
        *torch(-6.2, -0.5, pillar=False),
        slope("Chute", -5.1, -2.7, -3.5, 3, rising=False),
        prefab("BurningEnemy", "Barrel", -0.55, -3.05, components=[component("BurningEnemy", player="Player"),
                                                                     component("BoxCollider2D", friction=0.2),
                                                                      component("Rigidbody2D", mass=0.2)]),
        block("Girder", 0.35, 4.05, 0.8, 3.1),
        prefab("BurningMaterialEnemy", "Gate", 0.35, -0.5, scale=[0.8, 6],
               components=[component("BurningMaterialEnemy", flameObject="Barrel/Flame", colliderInstantKill=True)]),
        drip("Pipe", 3.5, "ToxicDrop", 1.5, 0.5),
        finish(7, -3),
    ], start=(-7.6, -0.1), creature_children=[{"prefab": "PlayerFire"}])


@level
def level_60():
    # The end: jump the torch on the high start ledge and, still burning past the coolant drops,
    # the blinking laser and the press, fly into the factory: it blows up, flowers grow where
    # it stood, and only then is the basket open, in the nook the factory walled off under
    # its tower.
    return room(60, 3, [
        block("Floor", 0, -4, 18, 1),
        block("StartLedge", -7.2, -1.25, 3.4, 4.5),
        *torch(-6.1, 1, pillar=False),
        thorns("Thorns", -2.6, -3.3, 4.6),
        drip("Pipe", -3, "ToxicDrop", 1.3, 0.4),
        *stamp("Press", 0.6, 3.5, -2.3, speed=1.8),
        *blinking_laser("BlinkLaser", -0.9, 2.0, 1.5),
        # A gentle shake: the camera keeps its last offset, and a wide one would bare the
        # backdrop's edge and push the basket off a 4:3 screen.
        prefab("TNTFactory", "Factory", 4.0, -1.5, components=[component("TNTFactory", player="Player", camera="Main Camera",
                                                                          shakeAmount=0.3)]),
        factory_tower(block("Tower", 7.6, 2.2, 2.2, 6.8)),
        # The nook's back wall keeps the creature resting in the basket well inside the picture.
        block("NookWall", 8.45, -2.35, 0.5, 2.3),
        basket_finish(7.6, -3.5),
    ], start=(-7.6, 1.4), creature_children=[{"prefab": "PlayerFire"}])


def factory_tower(tower):
    """The factory's iron tower over the basket's nook: one picture instead of the ground's tiles."""
    width, height = tower["components"][0]["size"]
    tower["children"] = [{"name": "Picture", "components": [
        {"kind": "SpriteRenderer", "sprite": "factory_tower", "size": [width, height]}]}]
    return tower


def basket_finish(x, floor_top):
    """The finish as wide as the basket and from its floor to a little above its rim, the
    basket standing on floor_top."""
    return {"name": "Finish", "tag": "Finish", "position": [x, floor_top + 0.65],
            "components": [{"kind": "BoxCollider2D", "size": [1.2, 1.3], "isTrigger": True}],
            "children": [{"name": "Flag", "position": [0, -0.12],
                          "components": [{"kind": "SpriteRenderer", "sprite": "finish", "size": [1.2, 1.2],
                                          "sortingOrder": 1}]}]}


# Scenery that answers the creature without changing its flight (every one of these is a
# trigger area): flowers, bushes to see through, leaf piles, lights.
SCENERY = {
    47: [prefab("PinBallEffect", "Light", 2, 3)],
    48: flower_on_arrival((7.4, 0.5), (8.3, 0.75)),
    50: flower_on_arrival((0, 1), (1.2, 1.25)),
}
