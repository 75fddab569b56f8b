"""Chapter 2: hills and water at dusk, levels 16 to 30."""
from level_parts import *  # noqa: F401,F403


@level
def level_16():
    # The finish lies in a cell floating over the thorns, shut by a lid that a shrink opens:
    # from the knoll through the shrink mushroom into the portal in the air, which drops the
    # creature over the lid.
    return room(16, 2, [
        block("Ground", 0, -4, 18, 1),
        hill("Knoll", [[-8.7, -3.5], [-5.0, -3.5], [-6.0, -2.0], [-8.7, -2.0]]),
        thorns("Thorns", 0.6, -3.3, 11.2),
        *shrink((-4.2, 0.6), gate="Gate"),
        *portal((-2.4, 1.6), (4.5, 3.2)),
        hill("CellFloor", [[3.0, -0.5], [3.6, -1.5], [5.4, -1.5], [6.0, -0.5]]),
        shelf("CellLeft", 3.15, 0.5, 0.3, 2),
        shelf("CellRight", 5.85, 0.5, 0.3, 2),
        {"name": "Gate", "tag": "Ground", "position": [4.5, 1.7],
         "components": [{"kind": "BoxCollider2D", "size": [3, 0.4]},
                        {"kind": "SpriteRenderer", "sprite": "block", "size": [3, 0.4]}]},
        finish(4.5, 0.0),
        hill("Bank", [[6.6, -3.5], [8.7, -3.5], [8.7, -1.0]]),
    ], start=(-7.4, -1.6))


@level
def level_17():
    # Right to left: a laser from the ceiling shuts off the finish; the lever that removes it hangs
    # above the start, and a patrol walks the ground before the beam.
    return room(17, 2, [
        block("Ground", 0, -4, 18, 1),
        prefab("LaserButton", "Lever", -4.8, -1, components=[component("LaserButton", door="GateLaser")]),
        lever_post("LeverPost", -4.8, -1, 2.1),
        prefab("PatrolTarget", "PatrolLeft", -2.5, -3),
        prefab("PatrolTarget", "PatrolRight", 1.5, -3),
        prefab("PatrolEnemy", "Patrol", -0.5, -3.05, components=[component("PatrolEnemy", firstTarget="PatrolLeft", secondTarget="PatrolRight", speed=3)]),
        prefab("Laser", "GateLaser", 3, 4.8, rotation=-90),
        thorns("Thorns", 4, -3.3, 1.5),
        finish(6.5, -3),
    ], right_to_left=True)


@level
def level_18():
    # A wall to the ceiling; the portal between thorns drops the creature onto the finish
    # shelf through a laser beam, so the lever over the start must be pulled on the way.
    return room(18, 2, [
        block("Ground", 0, -4, 18, 1),
        prefab("LaserButton", "Lever", -4.5, -0.5, components=[component("LaserButton", door="ShelfLaser")]),
        lever_post("LeverPost", -4.5, -0.5, 2.2),
        thorns("ThornsLeft", -2.6, -3.3, 3.8),
        thorns("ThornsRight", 1.85, -3.3, 2.3),
        prefab("Portal", "PortalA", 0, -3, components=[component("Portal", destinationPortal="PortalB", playerController="Player")]),
        block("Wall", 3.5, 1, 1, 9),
        prefab("Laser", "ShelfLaser", 4.2, 1.8),
        prefab("Portal", "PortalB", 6.5, 3),
        prefab("PortalExit", "ExitB", 6.5, 3, components=[component("PortalExit", portalCollider="PortalB")]),
        shelf("Shelf", 6.5, 0, 4),
        finish(6.5, 0.8),
    ])


@level
def level_19():
    # From a floating island over thorns: the finish lies in a room walled off to the ceiling,
    # and the only way in is the portal hanging in the air behind a saw rolling up and down.
    return room(19, 2, [
        block("Ground", 0, -4, 18, 1),
        island("StartIsland", -6.5, 0.5, 2.6),
        thorns("Thorns", -3.2, -3.3, 10.4),
        *saw("Saw", -2.5, 0, 2.5, -2.5, speed=0.08),
        prefab("Portal", "PortalA", 0.5, 1.2, components=[component("Portal", destinationPortal="PortalB", playerController="Player")]),
        block("Wall", 2.5, -0.25, 1, 6.5),
        block("Roof", 5.7, 4.4, 7.4, 2.8),
        prefab("Portal", "PortalB", 5.5, 1.8),
        prefab("PortalExit", "ExitB", 5.5, 1.8, components=[component("PortalExit", portalCollider="PortalB")]),
        finish(5.6, -3),
    ], start=(-6.5, 0.9))


@level
def level_20():
    # From the top of a crag down over a thorn pit into a burrow dug under the hill: its mouth
    # is barred by a gate that only a shrunk creature passes, so the shot goes through the
    # shrink mushroom over the pit, and a laser blinks down between the pit and the mouth.
    return room(20, 2, [
        block("Ground", 0, -4, 18, 1),
        hill("Crag", [[-8.7, -3.5], [-4.6, -3.5], [-5.4, 0.3], [-8.7, 0.3]]),
        thorns("Thorns", -2.0, -3.3, 4.8),
        *shrink((-0.4, -1.0), gate="Gate"),
        prefab("Laser", "BlinkLaser", -2.6, 4.8, rotation=-90),
        prefab("DeactivateLaser", "Blinker", components=[component("DeactivateLaser", laser="BlinkLaser", startTime=1.5, deactivateTime=1.5)]),
        # The hill over the burrow: its face slopes down towards the pit, so a creature that
        # lands on it slides back rather than resting above the mouth.
        hill("HillRoof", [[1.4, -0.6], [8.7, -0.6], [8.7, 1.8], [3.0, 1.8]]),
        hill("BurrowEnd", [[6.0, -3.5], [8.7, -3.5], [8.7, -0.6], [7.0, -0.6]]),
        {"name": "Gate", "tag": "Ground", "position": [1.6, -2.05],
         "components": [{"kind": "BoxCollider2D", "size": [0.4, 2.9]},
                        {"kind": "SpriteRenderer", "sprite": "block", "size": [0.4, 2.9]}]},
        finish(4.9, -3),
    ], start=(-6.9, 0.7))


@level
def level_21():
    # From a mound in the valley up to the barred cell on the crag to the left: the key hangs
    # on the way, spike balls drop through its air, and a saw rolls along the foot of the crag
    # under a shot that falls short.
    return room(21, 2, [
        block("Ground", 0, -4, 18, 1),
        hill("Mound", [[-1.4, -3.5], [1.4, -3.5], [0.7, -2.6], [-0.7, -2.6]]),
        thorns("Thorns", 3.7, -3.3, 4.6),
        hill("Crag", [[-8.7, -3.5], [-3.4, -3.5], [-4.0, 0.5], [-8.7, 0.5]]),
        prefab("Key", "Key", -2.0, 2.9, scale=[1.4, 1.4], components=[component("Key", locket="Jail/Lock", jail="Jail")]),
        prefab("SpikeSpawnPoint", "Drip", -2.5, 4.9, components=[component("SpikeSpawnPoint", spawnTime=1.5)]),
        prefab("PatrolTarget", "SawLeft", -3.1, -2.95),
        prefab("PatrolTarget", "SawRight", -1.7, -2.95),
        prefab("Sawmill", "Saw", -2.4, -2.95, components=[component("Sawmill", firstTarget="SawLeft", secondTarget="SawRight", speed=0.05)]),
        prefab("Jail", "Jail", -4.6, 2.6, scale=[1, 1.4]),
        block("JailWall", -4.6, 5.15, 1, 0.9),
        finish(-6.6, 1.0),
    ], start=(0, -2.2))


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
        *god_cell(4.5, -1.5, 6.5, 1.6, (1.5, 2), finish_top=-3.5),
    ], creature_children=[{"prefab": "PlayerFire"}])


@level
def level_23():
    # The wooden gate on the hill does not burn for the creature: lit at the torch by the
    # start, push the barrel standing before it, and the barrel's flame burns the gate away.
    return room(23, 2, [
        block("Ledge", -7.4, -1.75, 3, 3.5),
        *torch(-6.3, 0, pillar=False),
        block("Ground", 0, -4, 18, 1),
        thorns("Thorns", -4.2, -3.3, 2.8),
        hill("Hill", [[-2.8, -3.5], [3.55, -3.5], [3.55, -0.5], [-0.3, -0.5]]),
        prefab("BurningEnemy", "Barrel", 2.5, -0.05, components=[component("Rigidbody2D", mass=0.4),
               component("BoxCollider2D", friction=0.2), component("BurningEnemy", player="Player")]),
        hill("Rock", [[1.6, 0.9], [3.55, 0.9], [3.55, 7.2], [3.05, 7.2]]),
        prefab("BurningMaterialEnemy", "Gate", 3.3, 0.2, scale=[0.5, 1.4],
               components=[component("BurningMaterialEnemy", flameObject="Barrel/Flame", colliderInstantKill=True)]),
        finish(6.2, -3),
    ], start=(-8, 0.4), creature_children=[{"prefab": "PlayerFire"}])


@level
def level_24():
    # The start lies in a cave under a low rock: hop out onto the mound first, then shoot high
    # through the key hanging over the thorns, which opens the bars of the cell on the perch.
    return room(24, 2, [
        block("Ground", 0, -4, 18, 1),
        hill("CaveFloor", [[-8.7, -3.5], [-5.5, -3.5], [-6.0, -2.5], [-8.7, -2.5]]),
        block("CaveRoof", -7.0, -0.95, 3.4, 0.7),
        thorns("ThornsCave", -4.25, -3.3, 2.5),
        hill("Mound", [[-3.0, -3.5], [-0.6, -3.5], [-1.2, -2.3], [-2.4, -2.3]]),
        thorns("Thorns", 4.05, -3.3, 9.3),
        prefab("Key", "Key", 1.0, 1.3, scale=[1.4, 1.4], components=[component("Key", locket="Jail/Lock", jail="Jail")]),
        hill("Perch", [[3.4, 0.5], [4.0, -0.5], [8.7, -1.0], [8.7, 0.5]]),
        prefab("Jail", "Jail", 4.0, 2.0),
        block("JailWall", 4.0, 4.55, 1, 2.1),
        finish(7.9, 1.0),
    ], start=(-7.6, -2.1))


@level
def level_25():
    # The plank over the finish pit holds a creature of normal size: hop out from under the
    # hanging rock onto the mound (the gap is too low for anything but a hop), grow at the
    # mushroom over it, and under the spinning bar and over the thorny hill break through the
    # plank; the far bank slopes back onto it.
    return room(25, 2, [
        block("Ground", 0, -4, 18, 1),
        prefab("ChangePlayerSize", "Size"),
        block("Hang", -1.4, 2.05, 0.8, 7.1),
        hill("Mound", [[-1.7, -3.5], [0.7, -3.5], [0.1, -2.6], [-1.1, -2.6]]),
        prefab("Mushroom", "Mushroom", 0.3, -0.2, scale=[1.4, 1.4], components=[component("Mushroom", changePlayerSize="Size")]),
        prefab("RotationEnemy", "Spinner", 1.2, 4.4, components=[component("RotationEnemy", revSpeed=-60)]),
        thorns("Thorns", 1.6, -3.3, 1.8),
        block("HillLeft", 3.25, -2, 1.5, 3),
        thorns("HillThorns", 3.25, -0.3, 1.5),
        hill("HillRight", [[7.5, -3.5], [8.7, -3.5], [8.7, -0.3], [7.5, -1.5]]),
        prefab("BrokenPlank", "Bridge", 6.0, -1.65),
        finish(6.0, -3, 1.92),
    ])


@level
def level_26():
    # Thorns all along the ground and a block hanging from the ceiling: the finish shelf is out
    # of reach of one shot under the block, so land on the sticky pad beyond it and shoot again.
    return room(26, 2, [
        block("Ground", 0, -4, 18, 1),
        thorns("Thorns", 2, -3.3, 13),
        block("Hang", 1, 2.8, 1, 5.6),
        prefab("StickyWall", "Sticky", 3, -1.5, scale=[2, 0.3]),
        prefab("StickyLeave", "StickyArea", 3, -1.5),
        shelf("Shelf", 7, 2.5, 3),
        finish(7, 3.3),
    ])


@level
def level_27():
    # From a ledge high on the right down onto the terrace, where a saw rolls to and fro; past
    # it a door stands in the wall at the terrace's far end: wait by it until it opens, then
    # shoot through it and over the thorns onto the step where the finish lies.
    return room(27, 2, [
        block("Ground", 0, -4, 18, 1),
        hill("Ledge", [[8.7, 0.2], [8.7, 1.6], [4.8, 1.6], [5.6, 0.9]]),
        thorns("ThornsRight", 6.4, -3.3, 4.4),
        hill("Terrace", [[-4.0, -3.5], [4.2, -3.5], [3.0, -1.5], [-4.0, -1.5]]),
        prefab("PatrolTarget", "SawLeft", -0.6, -0.95),
        prefab("PatrolTarget", "SawRight", 2.6, -0.95),
        prefab("Sawmill", "Saw", 1.0, -0.95, components=[component("Sawmill", firstTarget="SawLeft", secondTarget="SawRight", speed=0.05)]),
        block("Wall", -3.4, 3.05, 1, 5.1),
        prefab("OpenDoor", "Door", -3.4, -0.5),
        thorns("ThornsLeft", -4.5, -3.3, 1.0),
        hill("Step", [[-8.7, -3.5], [-5.0, -3.5], [-5.6, -2.5], [-8.7, -2.5]]),
        finish(-7.0, -2.0),
    ], start=(7.0, 2.0))


@level
def level_28():
    # The torch stands behind the creature at the back of the mesa: hop back through its
    # flame first, then shoot over the thorns into the portal hanging over
    # them, which drops the lit creature onto the wooden lid of the pocket in the far plateau,
    # and the lid burns away.
    return room(28, 2, [
        block("Ground", 0, -4, 18, 1),
        hill("Mesa", [[3.8, -3.5], [8.7, -3.5], [8.7, -1.0], [4.4, -1.0]]),
        thorns("Thorns", 0.1, -3.3, 7.4),
        *torch(7.6, -1.0, pillar=False),
        *portal((-0.4, 2.2), (-6.5, 1.0)),
        block("PlateauLeft", -8.15, -2.25, 1.1, 2.5),
        block("PocketFloor", -6.5, -3.25, 2.2, 0.5),
        hill("PlateauRight", [[-5.4, -3.5], [-3.6, -3.5], [-4.4, -1.0], [-5.4, -1.0]]),
        prefab("BurningMaterial", "Lid", -6.5, -1.3, scale=[2.2, 0.6]),
        finish(-6.5, -2.5),
    ], start=(5.2, -0.6), creature_children=[{"prefab": "PlayerFire"}])


@level
def level_29():
    # The torch at the near end of the saddle lights the creature landing there; from it, shoot
    # up past the dripping spike balls, under the rock hanging from the sky, onto the wooden lid
    # of the pocket on the bluff, and the burning lid drops it into the finish.
    return room(29, 2, [
        block("Ground", 0, -4, 18, 1),
        hill("Bank", [[-8.7, -3.5], [-6.5, -3.5], [-8.7, -1.0]]),
        hill("Saddle", [[0.3, -3.5], [3.0, -3.5], [2.6, -0.6], [0.7, -0.6]]),
        *torch(0.95, -0.6, pillar=False),
        foot("SaddleFoot", 0.3, -3.5, -1),
        hill("Overhang", [[-0.6, 7.2], [0.4, 2.3], [2.0, 2.3], [2.6, 7.2]]),
        thorns("Thorns", 3.25, -3.3, 0.5),
        drip("DripLeft", 3.3, "SpikeBall", 1.5, 0.5),
        drip("DripRight", 4.0, "SpikeBall", 1.5, 1.2),
        hill("Bluff", [[3.5, -3.5], [8.7, -3.5], [8.7, 1.2], [5.7, 1.2], [4.7, 0.2]]),
        hill("PocketRim", [[4.9, 1.2], [5.4, 1.2], [5.4, 3.2], [5.2, 3.2]]),
        block("PocketWall", 8.5, 2.2, 0.4, 2.0),
        prefab("BurningMaterial", "Lid", 6.85, 2.5, scale=[2.9, 0.6]),
        finish(6.85, 1.7),
    ], start=(-5.0, -3.1), creature_children=[{"prefab": "PlayerFire"}])


@level
def level_30():
    # The end of the second chapter, from right to left: from the hill over the pool on a
    # hilltop and the spinning bar, slide down the hanging rock past the key onto the sticky
    # pad over the thorns, then shoot again beneath the rock, past the rolling saw, through
    # the opened bars onto the finish island, short of the thorns at its far end.
    return room(30, 2, [
        block("Ground", 0, -4, 18, 1),
        hill("HillRight", [[2.5, -3.5], [8.9, -3.5], [8.9, 0], [6, 0], [2.5, -1]]),
        block("Basin", 0, -2.25, 5, 2.5),
        shelf("RimLeft", -2.2, 0, 0.4, 2),
        bouncy(shelf("RimRight", 2.2, 0, 0.4, 2)),
        # The hill slopes down onto the rim, which the creature has to get over.
        foot("RimFoot", 2.4, -1, 1, rise=0.2),
        prefab("Water", "Pool", components=[component("SpriteRenderer", size=[4, 2]),
               component("DynamicWater2D", player="Player", quality=40)]),
        prefab("RotationEnemy", "Spinner", 0.5, 3, components=[component("RotationEnemy", revSpeed=70)]),
        thorns("Thorns", -5.7, -3.3, 6.4),
        prefab("StickyWall", "Sticky", -3.3, -2, scale=[1.6, 0.3]),
        prefab("StickyLeave", "StickyArea", -3.3, -2),
        block("Hang", -3.9, 2.8, 0.8, 5.6),
        prefab("Key", "Key", -2.75, 2, scale=[1.4, 1.4], components=[component("Key", locket="Jail/Lock", jail="Jail")]),
        # Its rail hangs from the ceiling, so the way under the rock stays clear.
        *saw("Saw", -5, 2.8, 3.6, -0.2, speed=0.07, track=(-1.0, PAST_CEILING)),
        island("Island", -7.2, -0.5, 3.2),
        prefab("Jail", "Jail", -6.05, 1, scale=[1, 1]),
        block("Overhang", -7.4, 3, 3, 1),
        thorns("IslandThorns", -8.35, -0.3, 0.9),
        finish(-7.3, 0, 1),
    ], start=(7.4, 0.4), gate=NEXT_LEVEL_PLACE)


# Scenery that answers the creature without changing its flight (every one of these is a
# trigger area): flowers, bushes to see through, leaf piles, lights.
SCENERY = {
    24: [prefab("LeavePile", "Leaves", 5.6, 0.9)],
    18: [prefab("FadeAway", "Bush", -7.6, -2.75)],
}
