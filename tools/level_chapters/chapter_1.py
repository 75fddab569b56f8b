"""Chapter 1: forest by day, levels 1 to 15."""
from level_parts import *  # noqa: F401,F403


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


# Scenery that answers the creature without changing its flight (every one of these is a
# trigger area): flowers, bushes to see through, leaf piles, lights.
SCENERY = {
    4: [prefab("GrowFlower", "Flower", 2.5, -2.75), prefab("LeavePile", "Leaves", -3.5, -3.1)],
    5: [prefab("GrowFlower", "Flower", -4.5, -2.75), prefab("FadeAway", "Bush", 8, -0.75)],
    6: [prefab("GrowFlower", "Flower", -3.2, -2.75)],
    7: flower_on_arrival((6.5, -2.5), (5, -2.75)),
}
