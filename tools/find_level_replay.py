#!/usr/bin/env python3
"""Searches for a one-shot replay that wins a level with the pointer and W, and prints it.

    python3 tools/find_level_replay.py Level_7 > tests/replays/Level_7.replay

It plays the level headless for each aim angle (20 to 160 degrees, every 2.5, so to
the right and to the left) and W hold (0.3 to 1.5 seconds, every 0.05) and keeps the win whose neighbouring holds also win, so a
small change to the level does not break the replay at once. The creature's start comes
from the scene file (its "Creature" prefab instance); the screen is 1280x720 with the
levels' camera (size 5 at the origin). Needs a built program (build/brindle)."""
import concurrent.futures
import json
import math
import pathlib
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
PROGRAM = ROOT / "build" / "brindle"
PIXELS_PER_UNIT = 72  # 720 pixels show 10 units


def creature_start(scene):
    objects = json.loads((ROOT / "assets" / "scenes" / f"{scene}.json").read_text())["objects"]
    for o in objects:
        if o.get("prefab") == "Creature":
            return o.get("position", [0, 0])
    sys.exit(f"{scene} has no Creature prefab instance")


def replay_text(pointer, hold):
    x, y = pointer
    return (f"screen 1280x720\nat 0.30 pointer {x} {y}\nat 0.50 key down W\n"
            f"at {0.5 + hold:.2f} key up W\nat 9.00 pointer {x} {y}\n")


def wins(scene, pointer, hold):
    with tempfile.TemporaryDirectory() as folder:
        replay = pathlib.Path(folder) / "try.replay"
        replay.write_text(replay_text(pointer, hold))
        run = subprocess.run([str(PROGRAM), "--headless", "--data-dir", folder, "--scene", scene,
                              "--replay", str(replay)], capture_output=True, text=True)
        return "StarCalculation: LevelIndex:" in run.stderr


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    scene = sys.argv[1]
    sx, sy = creature_start(scene)[:2]
    cx, cy = 640 + sx * PIXELS_PER_UNIT, 360 + sy * PIXELS_PER_UNIT
    tries = {}
    for angle in [20 + 2.5 * i for i in range(57)]:
        pointer = (round(cx + 200 * math.cos(math.radians(angle))), round(cy + 200 * math.sin(math.radians(angle))))
        for step in range(25):
            tries[(angle, step)] = (pointer, round(0.3 + 0.05 * step, 2))
    with concurrent.futures.ThreadPoolExecutor(6) as pool:
        results = dict(zip(tries, pool.map(lambda t: wins(scene, *t), tries.values())))
    best = None
    for (angle, step), won in sorted(results.items()):
        if not won:
            continue
        neighbours = results.get((angle, step - 1), False) + results.get((angle, step + 1), False)
        if best is None or neighbours > best[0]:
            best = (neighbours, angle, step)
    if best is None:
        sys.exit(f"no one-shot win found for {scene}")
    _, angle, step = best
    pointer, hold = tries[(angle, step)]
    print(f"# One shot at {angle:g} degrees, W held {hold} s.")
    print(replay_text(pointer, hold), end="")


if __name__ == "__main__":
    main()
