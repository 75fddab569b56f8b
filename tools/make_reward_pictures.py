#!/usr/bin/env python3
"""Makes the pictures of docs/finale/ and docs/rewards/ at 1024x768, 1280x720 and 2340x1080.

    python3 tools/make_reward_pictures.py

Each picture is a headless run of the game (build/brindle) with a replay: the committed
replays of tests/replays/ and a few short ones written here. Replays are recorded at
1280x720; for another screen the pointer is moved to the same world point (the levels'
camera fit keeps the 17.8 x 10 view of a 16:9 screen) and a click to the same place on the
interface (canvases blend the width and height ratios), so the run plays the same."""
import json
import math
import pathlib
import re
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
PROGRAM = ROOT / "build" / "brindle"
SIZES = [(1024, 768), (1280, 720), (2340, 1080)]

# Three shots straight up to use up the spare ones, then Level_1's winning shot.
HOPS = ["at 0.30 pointer 300 700", "at 0.50 key down W", "at 0.90 key up W",
        "at 3.30 pointer 300 700", "at 3.50 key down W", "at 3.90 key up W"]
WIN_WITH_ONE_LEAF_LESS = HOPS + ["at 6.30 pointer 300 700", "at 6.50 key down W", "at 6.90 key up W",
                                 "at 9.30 pointer 408 337", "at 9.50 key down W", "at 10.20 key up W",
                                 "at 17.00 click 640 240"]  # the win panel's video button

# Moments of Level_60's replay, found by playing it (a new replay moves them): the blast, the
# flowers and the win, each a little after it begins.
FINALE = "tests/replays/Level_60.replay"
BLAST = ("blast", 0.2)
FLOWERS = ("flowers", 0.9)
WIN = ("win", 1.0)

PICTURES = [
    # folder, name, scene, replay (a file or lines), seconds or a moment of the finale
    ("finale", "level60_blast", "Level_60", FINALE, BLAST),
    ("finale", "level60_flowers", "Level_60", FINALE, FLOWERS),
    ("finale", "level60_win", "Level_60", FINALE, WIN),
    ("finale", "end_factory_blast", "End_Factory", None, 1.65),
    ("finale", "end_factory_flowers", "End_Factory", None, 4.0),
    ("rewards", "banner", "Level_3", "tests/replays/Level_3.replay", 4.5),
    ("rewards", "video_stand_in", "Level_1", WIN_WITH_ONE_LEAF_LESS, 17.4),
    ("rewards", "god_beside_panel", "Level_44", "tests/replays/Level_44.replay", 7.5),
    ("rewards", "next_leaf_marked", "Level_1", HOPS, 6.0),
]


def moved(lines, width, height):
    world = min(width / (10 * 16 / 9), height / 10) / 72
    ui = math.exp(0.5 * math.log(width / 1280) + 0.5 * math.log(height / 720))
    out = [f"screen {width}x{height}"]
    for line in lines:
        m = re.match(r"at (\S+) (pointer|click) (\S+) (\S+)", line)
        if line.startswith("screen") or not line.strip() or line.startswith("#"):
            continue
        if m:
            scale = world if m.group(2) == "pointer" else ui
            x = width / 2 + (float(m.group(3)) - 640) * scale
            y = height / 2 + (float(m.group(4)) - 360) * scale
            line = f"at {m.group(1)} {m.group(2)} {x:.1f} {y:.1f}"
        out.append(line)
    return "\n".join(out) + "\n"


def has_begun(moment, seconds):
    """Whether the moment has come by then in Level_60's replay at 1280x720."""
    with tempfile.TemporaryDirectory() as data:
        dump = pathlib.Path(data) / "state.json"
        run = subprocess.run([str(PROGRAM), "--headless", "--data-dir", data, "--scene", "Level_60", "--replay",
                              str(ROOT / FINALE), "--until", f"{seconds:.4f}", "--dump", str(dump)],
                             capture_output=True, text=True)
        if moment == "win":
            return "StarCalculation: LevelIndex:" in run.stderr
        shown = {}

        def walk(objects, path):
            for o in objects:
                shown[path + o["name"]] = o.get("active", True)
                walk(o.get("children", []), path + o["name"] + "/")
        state = json.loads(dump.read_text())
        walk(state["objects"] if isinstance(state, dict) else state, "")
        return shown.get("Factory/Explosion" if moment == "blast" else "Factory/Flowers", False)


def beginning(moment):
    """The first frame at which the moment has come, to a frame."""
    low, high = 0.0, 15.0
    if not has_begun(moment, high):
        sys.exit(f"Level_60's replay shows no {moment} within {high} s")
    while high - low > 1 / 60:
        middle = (low + high) / 2
        low, high = (low, middle) if has_begun(moment, middle) else (middle, high)
    return high


def main():
    found = {}
    for folder, name, scene, replay, seconds in PICTURES:
        if isinstance(seconds, tuple):
            moment, after = seconds
            if moment not in found:
                found[moment] = beginning(moment)
            seconds = round(found[moment] + after, 3)
        (ROOT / "docs" / folder).mkdir(parents=True, exist_ok=True)
        lines = []
        if isinstance(replay, str):
            lines = (ROOT / replay).read_text().splitlines()
        elif replay:
            lines = replay
        for width, height in SIZES:
            picture = ROOT / "docs" / folder / f"{name}_{width}x{height}.png"
            with tempfile.TemporaryDirectory() as data:
                command = [str(PROGRAM), "--headless", "--data-dir", data, "--scene", scene, "--screen",
                           f"{width}x{height}", "--until", str(seconds), "--screenshot", str(picture)]
                if lines:
                    path = pathlib.Path(data) / "run.replay"
                    path.write_text(moved(lines, width, height))
                    command += ["--replay", str(path)]
                run = subprocess.run(command, capture_output=True, text=True)
                if run.returncode != 0:
                    sys.exit(f"{picture.name}: {run.stderr.strip()}")
            print(f"wrote {picture.relative_to(ROOT)}")


if __name__ == "__main__":
    main()
