#!/usr/bin/env python3
"""Writes the level scenes (all 60) into assets/scenes/.

    python3 tools/make_levels.py            # every level
    python3 tools/make_levels.py Level_9    # just one

Each level is described in a few lines in its chapter's file, tools/level_chapters/chapter_N.py,
from the building blocks of tools/level_parts.py; the hooks of tools/level_hooks/ add other
features' objects (tutorials, achievement triggers, easter eggs) on top.
Change a level there and run this script again rather than editing its scene file; then
search a new replay (build/solve_levels --rewrite Level_N) if the old one no longer wins."""
import json
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import level_hooks  # noqa: E402
from level_chapters import SCENERY  # noqa: E402
from level_parts import CURRENT, LEVELS, SCENES, SURROUNDING_NAMES, surroundings, use_chapter  # noqa: E402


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
