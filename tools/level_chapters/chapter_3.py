"""Chapter 3: caves and lasers at night, levels 31 to 44."""
from level_parts import *  # noqa: F401,F403


def stalactite(name, x, tip, width=1.6):
    """Rock hanging from the cave roof to a point at `tip`; it goes on past the top of the view,
    so no screen shape shows its upper edge."""
    return hill(name, [(x - width / 2, 7.2), (x + width * 0.1, tip), (x + width / 2, 7.2)])


@level
def level_31():
    # A wall to the ceiling: the portal over the thorns drops the creature through the key
    # onto the bars lying over the finish pit, which the key opens.
    return room(31, 2, [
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
        bar_bracket("JailRestLeft", 5.5, -2.0, 1),
        bar_bracket("JailRestRight", 7.5, -2.0, -1),
        finish(6.5, -3, 1.8),
    ])


@level
def level_32():
    # Floating islands over a floor of thorns: from the low island on the left past a patrol
    # on the middle one to the high island on the right; crates dropped with space give a
    # footing over the thorns.
    return room(32, 2, [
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
def level_33():
    # The third god, in a cell on a rock shelf high on the right: the lever at the edge of
    # the start's knoll removes the laser inside the cell, the key over the stalagmite in the
    # middle opens its bars, and a car drives along the floor under the shelf.
    floor = 1.0
    return room(33, 2, [
        block("Ground", 0, -4, 18, 1),
        hill("Knoll", [(-8.7, -3.5), (-5.0, -3.5), (-5.8, -2.0), (-8.7, -2.0)]),
        prefab("LaserButton", "Lever", -6.3, -1.6, components=[component("LaserButton", door="CellLaser")]),
        thorns("Thorns", -1.0, -3.3, 8.0),
        hill("Stalagmite", [(-1.2, -3.5), (0.8, -3.5), (0.2, -0.5), (-0.6, -0.5)]),
        prefab("Key", "Key", -0.2, 2.0, scale=[1.4, 1.4], components=[component("Key", locket="Jail/Lock", jail="Jail")]),
        hill("Shelf", [(4.0, floor - 0.8), (8.7, floor - 0.8), (8.7, floor), (4.6, floor)]),
        prefab("Jail", "Jail", 5.2, floor + 1.8, scale=[1, 1.2]),
        block("JailWall", 5.2, (floor + 3.6 + 5.6) / 2, 1, 5.6 - floor - 3.6),
        prefab("Laser", "CellLaser", 6.3, 4.8, rotation=-90),
        finish(7.6, floor + 0.5),
        # The god stands on the shelf; its area is raised to where the creature lands.
        prefab("VisibleGod", "God", 7.6, floor - 1.0, components=[component("BoxCollider2D", offset=[0, 2])]),
        prefab("Car", "Car", 8.0, -3.0, components=[component("Car", speed=-0.8)]),
        prefab("CarCol", "CarStop", 3.4, -2.75),
    ], start=(-7.6, -1.6))


@level
def level_34():
    # Two things to take in one flight from the ledge on the right: the lever at the ledge's
    # edge removes the laser inside the finish cell on the left, and the shrink mushroom over
    # the thorns opens the gate under the cell's wall; a mesa in the middle is a place to rest.
    return room(34, 2, [
        block("Ground", 0, -4, 18, 1),
        hill("StartLedge", [(5.0, -3.5), (8.7, -3.5), (8.7, 0.5), (5.6, 0.5)]),
        prefab("LaserButton", "Lever", 6.0, 0.9, components=[component("LaserButton", door="CellLaser")]),
        thorns("Thorns", -0.1, -3.3, 10.2),
        hill("Mesa", [(-1.5, -3.5), (1.5, -3.5), (0.8, -1.5), (-0.8, -1.5)]),
        *shrink((-2.8, 1.5), gate="Gate"),
        hill("Crag", [(-8.7, -3.5), (-5.2, -3.5), (-5.5, -1.8), (-8.7, -1.8)]),
        block("Wall", -5.7, 2.9, 0.8, 5.8),
        {"name": "Gate", "tag": "Ground", "position": [-5.7, -0.9],
         "components": [{"kind": "BoxCollider2D", "size": [0.6, 1.8]},
                        {"kind": "SpriteRenderer", "sprite": "block", "size": [0.6, 1.8]}]},
        prefab("Laser", "CellLaser", -6.8, 4.8, rotation=-90),
        finish(-7.9, -1.3),
    ], start=(7.6, 0.9))


@level
def level_35():
    # Right to left: the grow mushroom hangs between two spinning bars over the thorns; only the
    # grown creature breaks the plank over the finish pit, and spike balls drip before it.
    return room(35, 2, [
        block("Ground", 0, -4, 18, 1),
        stalactite("Fang", -0.2, 3.3, 1.4),
        thorns("Thorns", 0, -3.3, 6.5),
        prefab("RotationEnemy", "SpinnerLeft", -3.5, 2.5, components=[component("RotationEnemy", revSpeed=-60)]),
        prefab("ChangePlayerSize", "Size"),
        prefab("Mushroom", "Mushroom", -1.5, 1, components=[component("Mushroom", changePlayerSize="Size")]),
        prefab("RotationEnemy", "SpinnerRight", 1, 0, components=[component("RotationEnemy", revSpeed=70)]),
        prefab("FallingSpikeBall", "Drip", 3, 4.7, components=[component("FallingSpikeBall", respawnTime=1.5, startTime=0.8)]),
        block("HillLeft", 4, -2.5, 1.5, 2),
        block("HillRight", 8.25, -2.5, 1, 2),
        prefab("BrokenPlank", "Bridge", 6.25, -1.65),
        finish(6.25, -3),
    ], right_to_left=True)


@level
def level_36():
    # A rock bridge across the cave with a car driving along it towards the start; the key
    # hangs over the bridge, and beyond it the bars of the finish cell stand on a step of rock
    # under the cave wall.
    return room(36, 2, [
        block("Ground", 0, -4, 18, 1),
        hill("StartRock", [(-8.7, -3.5), (-4.5, -3.5), (-5.2, -2.2), (-8.7, -2.2)]),
        thorns("Thorns", 0.1, -3.3, 9.2),
        hill("Bridge", [(-1.8, 0.2), (2.0, 0.2), (2.6, 1.0), (-2.4, 1.0)]),
        prefab("Car", "Car", 1.5, 1.5, components=[component("Car", speed=-0.8)]),
        prefab("CarCol", "CarStop", -2.2, 1.75),
        prefab("Key", "Key", 2.0, 3.0, scale=[1.4, 1.4], components=[component("Key", locket="Jail/Lock", jail="Jail")]),
        hill("Step", [(4.7, -3.5), (8.7, -3.5), (8.7, -2.5), (5.0, -2.5)]),
        prefab("Jail", "Jail", 5.6, -0.1, scale=[1, 1.6]),
        block("JailWall", 5.6, 3.95, 1, 3.3),
        finish(7.6, -2.0),
    ], start=(-6.8, -1.8))


@level
def level_37():
    # Right to left, from a pillar: the gate of the finish cell on a plateau under a wall
    # opens for a shrunk creature; the shrink mushroom hangs behind a spinning bar, and spike
    # balls drip between it and the cell.
    return room(37, 2, [
        block("Ground", 0, -4, 18, 1),
        block("StartPillar", -6, -2.5, 3, 2),
        stalactite("Fang", 1.5, 2.7, 1.4),
        prefab("ChangePlayerSize", "Size", components=[component("ChangePlayerSize", toDecativeteColliders=["Gate"])]),
        prefab("RotationEnemy", "Spinner", -2.6, 2.0, components=[component("RotationEnemy", revSpeed=80)]),
        prefab("Mushroom", "Shrink", 0, 1.2, components=[component("Mushroom", changePlayerSize="Size", isGrowMushroom=False), component("SpriteRenderer", sprite="mushroom_blue")]),
        drip("Drip", 2.5, "SpikeBall", 1.2, 0.4),
        thorns("Thorns", -0.4, -3.3, 8.4),
        block("Plateau", 6.5, -2.75, 5, 1.5),
        block("Wall", 5, 3.4, 1, 4.4),
        {"name": "Gate", "tag": "Ground", "position": [5, -0.4],
         "components": [{"kind": "BoxCollider2D", "size": [0.6, 3.2]},
                        {"kind": "SpriteRenderer", "sprite": "block", "size": [0.6, 3.2]}]},
        finish(7.0, -1.5),
    ], start=(-5.6, -1.1), right_to_left=True)


@level
def level_38():
    # A rock column to the ceiling, thorns down its face, splits the cave: from its ledge the
    # creature lobs up to the grow mushroom under the roof and drops from it into the portal
    # over the thorns, comes out over the plank that bridges the gap between the column and a
    # tower, and breaks through it to the basket below.
    return room(38, 2, [
        block("Ground", 0, -4, 18, 1),
        hill("StartRock", [(-8.7, -3.5), (-6.4, -3.5), (-6.8, 1.7), (-8.7, 1.7)]),
        thorns("ThornsLeft", -3.4, -3.3, 6),
        prefab("ChangePlayerSize", "Size"),
        prefab("Mushroom", "Mushroom", -4.2, 4.6, components=[component("Mushroom", changePlayerSize="Size")]),
        prefab("Portal", "PortalA", -4.6, -2.2, components=[component("Portal", destinationPortal="PortalB", playerController="Player")]),
        hill("Column", [(-1.1, -3.5), (0.2, -3.5), (0.0, 7.2), (-1.1, 7.2)]),
        {**thorns("ColumnThorns", -1.3, 0.6, 7.4), "rotation": 90},
        prefab("Portal", "PortalB", 1.5, 3.6),
        prefab("PortalExit", "ExitB", 1.5, 3.6, components=[component("PortalExit", portalCollider="PortalB")]),
        prefab("BrokenPlank", "Bridge", 1.55, 0.35),
        hill("Tower", [(2.8, -3.5), (4.4, -3.5), (4.0, 0.5), (3.0, 0.5)]),
        finish(1.5, -3),
        thorns("ThornsRight", 5.9, -3.3, 2.6),
        hill("Pillar", [(7.3, -3.5), (8.7, -3.5), (8.7, -1.5), (7.6, -1.5)]),
    ], start=(-7.7, 2.1))


@level
def level_39():
    # A spire in a floor of thorns with the lever on its point, a sticky pad hanging beyond it,
    # and the finish in a pocket under the cave wall whose mouth a laser from the roof shuts:
    # pull the lever on the way to the pad, then shoot flat from the pad into the pocket.
    return room(39, 2, [
        block("Ground", 0, -4, 18, 1),
        hill("StartRock", [(-8.7, -3.5), (-5.6, -3.5), (-6.0, -1.5), (-8.7, -1.5)]),
        thorns("Thorns", -0.5, -3.3, 9.8),
        hill("Spire", [(-3.2, -3.5), (-1.0, -3.5), (-1.8, 0.5), (-2.4, 0.5)]),
        prefab("LaserButton", "Lever", -2.1, 0.9, components=[component("LaserButton", door="MouthLaser")]),
        prefab("StickyWall", "Sticky", 1.3, 0.4, scale=[1.6, 0.3]),
        prefab("StickyLeave", "StickyArea", 1.3, 0.4),
        hill("Ledge", [(4.4, -3.5), (8.7, -3.5), (8.7, -0.5), (4.0, -0.5)]),
        block("Roof", 6.8, 3.5, 4.0, 4.4),
        prefab("Laser", "MouthLaser", 4.4, 4.8, rotation=-90),
        finish(7.9, 0),
    ], start=(-7.7, -1.1))


@level
def level_40():
    # Right to left: from a ledge on the right under a spinning bar, down to the door of the
    # hollow under an overhang on the left; wait by the door until it opens and shoot again
    # into the hollow, where the finish lies.
    return room(40, 2, [
        block("Ground", 0, -4, 18, 1),
        block("Ledge", 7, -1.75, 3.8, 3.5),
        prefab("RotationEnemy", "Spinner", 1, 1, components=[component("RotationEnemy", revSpeed=60)]),
        thorns("Thorns", 1, -3.3, 7),
        block("Overhang", -7, 0.4, 3.8, 1),
        block("DoorWall", -4.6, -0.3, 1, 2.4),
        prefab("OpenDoor", "Door", -4.6, -2.5),
        finish(-7, -3),
    ], start=(7, 0.4))


@level
def level_41():
    # Fire passed on: lit at the torch, the creature bumps the spiky beast in the tunnel into
    # the wooden wall before the finish; the beast catches fire and burns the wall away. Spike
    # balls drip before the tunnel's mouth.
    return room(41, 2, [
        block("Ground", 0, -4, 18, 1),
        *torch(-3.5, -2),
        thorns("Thorns", 0, -3.3, 2.4),
        prefab("SpikeSpawnPoint", "Drip", 0, 4.7, components=[component("SpikeSpawnPoint", spawnTime=2.5)]),
        block("Roof", 5, 2.7, 7.8, 5.4),
        prefab("BurningEnemy", "Beast", 3.6, -3.05, components=[component("BurningEnemy", player="Player")]),
        prefab("BurningMaterialEnemy", "WoodenWall", 5, -1.75, scale=[0.8, 3.5],
               components=[component("BurningMaterialEnemy", flameObject="Beast/Flame", colliderInstantKill=True)]),
        finish(7, -3),
    ], creature_children=[{"prefab": "PlayerFire"}])


@level
def level_42():
    # High ground with a pool sunk in its middle and a bar spinning over the water, which
    # would put the fire out: the torch stands in a hollow at the far end, past the burning
    # lid over the finish pit, so the creature fetches the fire and hops back onto the lid.
    return room(42, 2, [
        block("Ground", 0, -4, 18, 1),
        hill("Rise", [(-8.7, -3.5), (-1.6, -3.5), (-1.6, 0.8), (-8.7, 1.4)]),
        hill("PoolBed", [(-1.6, -3.5), (1.6, -3.5), (1.6, -0.8), (-1.6, -0.8)]),
        prefab("Water", "Pool", components=[component("SpriteRenderer", size=[3.2, 1.6]),
               component("DynamicWater2D", player="Player", flameObject="Player/PlayerFire", quality=30)]),
        # A creature that falls into the pool must be able to get out again.
        foot("PoolFootLeft", -1.6, -0.8, 1),
        foot("PoolFootRight", 1.6, -0.8, -1),
        prefab("RotationEnemy", "Spinner", 0, 3.0, components=[component("RotationEnemy", revSpeed=-60)]),
        hill("Bank", [(1.6, -3.5), (2.8, -3.5), (2.8, 0.8), (1.6, 0.8)]),
        hill("PitFloor", [(2.8, -3.5), (5.6, -3.5), (5.6, -2.0), (2.8, -2.0)]),
        slope("PitLeft", 2.8, 3.4, -2.0, 0.6, rising=False),
        slope("PitRight", 5.0, 5.6, -2.0, 0.6),
        prefab("BurningMaterial", "Lid", 4.2, 0.5, scale=[2.8, 0.6]),
        finish(4.2, -1.5),
        bouncy(hill("Lip", [(5.6, -3.5), (6.2, -3.5), (6.2, 1.3), (5.6, 0.8)])),
        foot("LipFoot", 6.2, 0.3, 1),
        hill("Hollow", [(6.2, -3.5), (8.7, -3.5), (8.7, 0.3), (6.2, 0.3)]),
        prefab("TikiTorch", "Torch", 7.9, 0.8, components=[component("TikiTorch", playerFire="Player/PlayerFire")]),
    ], start=(-4.5, 1.37), creature_children=[{"prefab": "PlayerFire"}])


@level
def level_43():
    # Right to left: the torch stands on a pillar down in a valley below the start, so the
    # creature drops in for the fire and shoots out of it again over the ridge, under a laser
    # blinking from the ceiling, onto the burning lid over the finish pit; a car drives off
    # along the high ground across the lid.
    return room(43, 2, [
        block("Ground", 0, -4, 18, 1),
        hill("StartRock", [(-8.7, -3.5), (-6.0, -3.5), (-6.4, 0.2), (-8.7, 0.2)]),
        *torch(-4.4, -2.5),
        bouncy(hill("Ridge", [(-1.4, -3.5), (-0.2, -3.5), (-0.4, -0.8), (-1.2, -0.8)])),
        foot("RidgeFoot", -1.4, -3.5, -1),
        hill("PitFloor", [(-0.2, -3.5), (2.0, -3.5), (2.0, -2.8), (-0.2, -2.8)]),
        prefab("BurningMaterial", "Lid", 0.9, -1.3, scale=[2.2, 0.6]),
        finish(0.9, -2.3),
        *blinking_laser("BlinkLaser", 3.2, 1.5, 1.5),
        hill("Highland", [(2.0, -3.5), (8.7, -3.5), (8.7, -1.0), (2.0, -1.0)]),
        prefab("Car", "Car", 0.9, -0.5, components=[component("Car", speed=1.0)]),
        prefab("CarCol", "CarStop", 8.4, -0.25),
    ], start=(-7.5, 0.6), creature_children=[{"prefab": "PlayerFire"}], right_to_left=True)


@level
def level_44():
    # The end of the third chapter and its god: from a ledge under the cave roof, drop through
    # a blinking laser to the key on a rock shelf jutting out on the left; from there one long
    # flat shot over the thorns, under the ledge and the hanging rock and past a spinning bar
    # reaches the god's cell on the right.
    return room(44, 2, [
        block("Ground", 0, -4, 18, 1),
        block("Overhang", -8.1, -1.0, 1.6, 1.0),
        stalactite("FangLeft", -7.4, 2.6),
        thorns("Thorns", -2.45, -3.3, 12.5),
        island("Perch", -1.5, 3.3, 0.6, 0.6),
        stalactite("FangRight", 1.6, 2.9, 2),
        prefab("RotationEnemy", "Spinner", 1.0, -1.5, components=[component("RotationEnemy", revSpeed=70)]),
        *blinking_laser("BlinkLaser", -8.5, 0.8, 1.5, y=2.3, rotation=0),
        *god_cell(4.5, -3.5, 6.9, 1.6, (-7.95, 0.25)),
    ], start=(-1.5, 3.7), gate=NEXT_LEVEL_PLACE)


# Scenery that answers the creature without changing its flight (every one of these is a
# trigger area): flowers, bushes to see through, leaf piles, lights.
SCENERY = {
    41: [prefab("FadeAway", "Bush", 7.9, -2.75), prefab("PinBallEffect", "Light", -4, 3)],
    32: [prefab("LeavePile", "Leaves", 7.6, 1.9), prefab("PinBallEffect", "Light", -0.5, 3)],
}
