"""Chapter 1: forest by day, levels 1 to 15."""
from level_parts import *  # noqa: F401,F403


def door(x, y, reach=None):
    """A door whose panel stands on y - 1 at x and slides up once the creature has waited a
    second near it; `reach` widens the area where the creature's waiting counts."""
    extra = {"components": [component("BoxCollider2D", isTrigger=True, size=list(reach))]} if reach else {}
    return prefab("OpenDoor", "Door", x, y, **extra)


# The first levels carry the tutorials, whose hooks name the creature by its prefab's name.
@level
def level_1():
    # The first shot: flat ground and a wide finish a short way ahead.
    return room(1, 1, [
        block("Ground", 0, -4, 18, 1),
        finish(3, -3),
    ], creature_name=None)


@level
def level_2():
    # A log stands in the way: the first arc over something.
    return room(2, 1, [
        block("Ground", 0, -4, 18, 1),
        *wall("Log", -1, -2.5, 1, 2, kind=shelf),
        finish(4, -3),
    ], creature_name=None)


@level
def level_3():
    # Up onto a high ledge: a steeper, stronger shot.
    return room(3, 2, [
        block("Ground", 0, -4, 18, 1),
        *wall("Ledge", 5, -1.5, 7, 4, feet=(-1,)),
        finish(5, 1),
    ], creature_name=None)


@level
def level_4():
    # The first door, in a wall up to the sky: wait by it until it slides up, then shoot low
    # through the doorway and over the thorns behind it.
    return room(4, 2, [
        block("Ground", 0, -4, 18, 1),
        block("Wall", -2, 2, 1, 7),
        door(-2, -2.5, reach=(9, 3)),
        thorns("Thorns", 0, -3.3, 2),
        finish(7.9, -3),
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
        finish(6, -1),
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
        finish(4, 0.8),
    ], creature_name=None)


@level
def level_7():
    # Right to left: a wall to the ceiling; the way to the finish shelf is the portal on the
    # ground between thorns.
    return room(7, 2, [
        block("Ground", 0, -4, 18, 1),
        block("Wall", 2, 1, 1, 9),
        thorns("Thorns", 5.5, -3.3, 6),
        thorns("ThornsLeft", -4.25, -3.3, 1.5),
        thorns("ThornsRight", -0.5, -3.3, 4),
        *portal((-3, -3), (5.5, 2.5)),
        shelf("Shelf", 5.5, 0.5, 4),
        finish(5.5, 1.3),
    ], right_to_left=True)


@level
def level_8():
    # From the knoll, over the thorn hollow where spike balls drip from the ceiling, onto the
    # spire of the finish, with more thorns beyond it: a shot that has to stop on a narrow top.
    # Drawn from right to left and turned round.
    return room(8, 2, [
        block("Ground", 0, -4, 18, 1),
        hill("Knoll", [(1.8, -3.5), (8.7, -3.5), (8.7, -1.0), (4.4, 1.5), (2.6, 1.5)]),
        thorns("Thorns", -0.9, -3.3, 5.4),
        prefab("FallingSpikeBall", "DripLeft", -1.5, 4.7, components=[component("FallingSpikeBall", respawnTime=2, startTime=0.5)]),
        prefab("FallingSpikeBall", "DripRight", 1.0, 4.7, components=[component("FallingSpikeBall", respawnTime=2, startTime=1.5)]),
        hill("Spire", [(-6.2, -3.5), (-4.0, -3.5), (-4.6, -0.2), (-5.6, -0.2)]),
        thorns("ThornsFar", -7.55, -3.3, 2.3),
        finish(-5.1, 0.3, 1.1),
    ], start=(3.3, 1.9), right_to_left=True)


@level
def level_9():
    # Right to left: a patrol guards the ground in front of a wall; the finish lies in the narrow
    # dip behind it, with thorns at the far end.
    return room(9, 2, [
        block("Ground", 0, -4, 18, 1),
        prefab("PatrolTarget", "PatrolLeft", -3, -3),
        prefab("PatrolTarget", "PatrolRight", 3.5, -3),
        prefab("PatrolEnemy", "Patrol", 0, -3.05, components=[component("PatrolEnemy", firstTarget="PatrolLeft", secondTarget="PatrolRight", speed=2.5)]),
        block("Wall", 4.5, -2.75, 1, 1.5),
        finish(6.4, -3),
    ], right_to_left=True)


@level
def level_10():
    # From a high ledge, across a laser beam that blinks down from the ceiling, to a finish on a
    # step behind thorns.
    return room(10, 2, [
        block("Ground", 0, -4, 18, 1),
        block("StartLedge", -7, -2, 3.8, 3),
        thorns("Thorns", 0, -3.3, 6),
        *blinking_laser("BlinkLaser", 1, 1.5, 1.5),
        block("Step", 6, -2, 5, 3),
        finish(6, 0),
    ], start=(-7, -0.1))


@level
def level_11():
    # A saw rolls up and down between the creature and the step where the first god is held:
    # the key hangs before the saw, the bars stand on the step.
    return room(11, 2, [
        block("Ground", 0, -4, 18, 1),
        thorns("Thorns", 2, -3.3, 5),
        *saw("Saw", 1, 0, 2.5, -2.5, speed=0.06),
        block("Step", 6.5, -2, 4, 3),
        *god_cell(5, -0.5, 7, 1.6, (-2, 2)),
    ])


@level
def level_12():
    # Right to left: the finish lies in a pit under a plank: only a creature grown by the mushroom
    # in the air breaks through.
    return room(12, 2, [
        block("Ground", 0, -4, 18, 1),
        *grow((-2.5, 0.5)),
        *wall("HillLeft", 2.25, -2.5, 2.5, 2, feet=(-1,)),
        block("HillRight", 7.75, -2.5, 2.5, 2),
        prefab("BrokenPlank", "Bridge", 5, -1.65),
        finish(5, -3),
    ], right_to_left=True)


@level
def level_13():
    # A torch on a hill lights the creature flying past; the wooden lid over the finish's pit
    # by the far wall burns away under a burning creature.
    return room(13, 2, [
        block("Ground", 0, -4, 18, 1),
        hill("Hill", [(-3, -3.5), (1, -3.5), (0, -1.5), (-2, -1.5)]),
        *torch(-1, -1.5, pillar=False),
        thorns("Thorns", 2.5, -3.3, 3),
        block("Rim", 4.75, -2.5, 1.5, 2),
        block("Floor", 7.2, -3.25, 3.4, 0.5),
        prefab("BurningMaterial", "Lid", 7.2, -1.8, scale=[3.4, 0.6],
               components=[component("BurningMaterial", colliderInstantKill=True)]),
        finish(7.2, -2.5),
    ], creature_children=[{"prefab": "PlayerFire"}])


@level
def level_14():
    # Up from the low ground to an island high on the right, past a bar that spins over the
    # thorns between them.
    return room(14, 2, [
        block("Ground", 0, -4, 18, 1),
        thorns("Thorns", 1.5, -3.3, 7),
        prefab("RotationEnemy", "Spinner", 4.4, 1, components=[component("RotationEnemy", revSpeed=-110)]),
        island("Island", 7, 2.2, 2.2),
        finish(7, 2.7, 1.4),
    ], start=(-6.5, -3.1))


@level
def level_15():
    # The end of the first chapter, in two shots: from the hollow between thorns, past the spinning bar and the
    # blinking laser up onto the mesa, where a saw rolls to and fro; then wait by the door of
    # the finish's cell and shoot through it.
    return room(15, 3, [
        block("Ground", 0, -4, 18, 1),
        hill("Knoll", [(-8.7, -3.5), (-5.0, -3.5), (-6.5, -1.2), (-8.7, -1.2)]),
        thorns("ThornsLeft", -3.4, -3.3, 2.4),
        thorns("Thorns", 0.85, -3.3, 1.3),
        prefab("RotationEnemy", "Spinner", 0.3, 0.8, components=[component("RotationEnemy", revSpeed=-70)]),
        *blinking_laser("BlinkLaser", 1, 1.5, 1.5),
        hill("Mesa", [(1.5, -3.5), (8.7, -3.5), (8.7, 0.3), (3.5, 0.3)]),
        prefab("Block", "Crate", -7.6, -0.75),
        prefab("PatrolTarget", "SawLeft", 3.3, 0.9),
        prefab("PatrolTarget", "SawRight", 5.2, 0.9),
        prefab("Sawmill", "Saw", 4.3, 0.9, components=[component("Sawmill", firstTarget="SawLeft", secondTarget="SawRight", speed=0.04)]),
        prefab("BoxSpawner", "Crates"),
        block("CellWall", 6.5, 3.95, 1, 3.3),
        door(6.5, 1.3),
        finish(7.6, 0.8),
    ], gate=NEXT_LEVEL_PLACE, start=(-1.1, -3.1))


# Scenery that answers the creature without changing its flight (every one of these is a
# trigger area): flowers, bushes to see through, leaf piles, lights.
SCENERY = {
    4: [prefab("GrowFlower", "Flower", -7.6, -3.275), prefab("LeavePile", "Leaves", -3.5, -3.1)],
    5: [prefab("GrowFlower", "Flower", -4.5, -3.275), prefab("FadeAway", "Bush", 8, -0.75)],
    6: [prefab("GrowFlower", "Flower", -3.2, -3.275)],
    7: flower_on_arrival((-5.5, 1.8), (-4, 1.55)),
}
