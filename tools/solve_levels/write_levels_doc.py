#!/usr/bin/env python3
"""Writes docs/levels.md from a report of the level solver, with a small picture of each level.

    build/solve_levels --replays tests/replays --report /tmp/levels.json
    python3 tools/solve_levels/write_levels_doc.py /tmp/levels.json

A level's idea is the description at the top of its function in tools/make_levels.py (its
docstring or first comment); its objects are the level-object prefabs its scene places. The
pictures are drawn by the game itself (build/brindle --headless --screenshot)."""
import inspect
import json
import math
import pathlib
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
SCENES = ROOT / "assets" / "scenes"
PROGRAM = ROOT / "build" / "brindle"
PICTURES = ROOT / "docs" / "levels"
CHAPTERS = [("Chapter 1", 1, 15), ("Chapter 2", 16, 30), ("Chapter 3", 31, 44), ("Chapter 4", 45, 60)]
# The parts every level has; the rest are its own objects.
EVERY_LEVEL = {"GameManagers", "Creature", "LevelHud", "ChapterGate", "ScaleMap"}

sys.path.insert(0, str(ROOT / "tools"))
import make_levels  # noqa: E402


def idea(scene):
    function = make_levels.LEVELS.get(scene)
    if function is None:
        return ""
    text = inspect.getdoc(function)
    if not text:
        source = inspect.getsource(function).splitlines()
        body = [line.strip() for line in source[next(i for i, l in enumerate(source) if l.lstrip().startswith("def ")) + 1:]]
        lines = []
        for stripped in body:
            if not stripped.startswith("#"):
                break
            lines.append(stripped.lstrip("# "))
        text = " ".join(lines)
    return " ".join(text.split()).replace("|", "/")


def prefabs_in(objects):
    for o in objects:
        if "prefab" in o:
            yield o["prefab"]
        yield from prefabs_in(o.get("children", []))


def objects_of(scene):
    objects = json.loads((SCENES / f"{scene}.json").read_text())["objects"]
    counts = {}
    for name in prefabs_in(objects):
        if name not in EVERY_LEVEL:
            counts[name] = counts.get(name, 0) + 1
    return ", ".join(f"{name} ×{n}" if n > 1 else name for name, n in sorted(counts.items()))


def hardness(level):
    """Higher is harder: the rarer a first-shot win, the harder; a level that needs more shots
    than one is harder than any one-shot level."""
    shots = level.get("fewestShots", 0)
    if shots == 0:
        return None
    share = level.get("winningShare", 0.0)
    return (shots - 1) * 4 + -math.log10(max(share, 1e-4))


def picture(scene):
    PICTURES.mkdir(parents=True, exist_ok=True)
    target = PICTURES / f"{scene}.png"
    subprocess.run([str(PROGRAM), "--headless", "--scene", scene, "--screen", "256x144", "--until", "0.1",
                    "--data-dir", "/tmp/brindle-levels-doc", "--screenshot", str(target)],
                   check=True, capture_output=True)
    return f"levels/{target.name}"


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    report = json.loads(pathlib.Path(sys.argv[1]).read_text())
    levels = {level["scene"]: level for level in report["levels"]}
    grid = report["grid"]
    out = ["# The levels", "",
           "Made by `tools/solve_levels/write_levels_doc.py` from a run of the level solver "
           f"(`build/solve_levels`, a first-shot grid of {grid['angles']} aims × {grid['holds']} W holds "
           f"= {grid['angles'] * grid['holds']} shots a level, then second shots from the resting places nearest "
           f"the finish; {len(levels)} levels in {report['seconds']:.0f} s with {report['jobs']} jobs).",
           "",
           "*Winning share* is the part of the first-shot grid that wins with three leaves at once; "
           "*shots* is the fewest shots of a three-leaf win: the solver's, or those of the level's replay "
           "(`tests/replays/<level>.replay`) when it wins with fewer. The bar shows how hard the level is: the rarer a first-shot "
           "win, the longer; a level that needs two shots is longer than any one-shot level.", ""]
    for title, first, last in CHAPTERS:
        out += [f"## {title}: levels {first} to {last}", "",
                "| level | picture | idea | objects | shots | winning share | hardness |",
                "|---|---|---|---|---|---|---|"]
        for n in range(first, last + 1):
            scene = f"Level_{n}"
            level = levels.get(scene)
            if level is None:
                continue
            h = hardness(level)
            shots = level.get("fewestShots", 0) or "none found"
            if level.get("byReplay"):
                found = level.get("searchShots", 0)
                shots = f"{shots} (its replay; the search: {found or 'none'})"
            share = f"{100 * level.get('winningShare', 0.0):.2f} %"
            bar = "█" * max(1, round(h * 2)) if h is not None else ""
            out.append(f"| {n} | ![{scene}]({picture(scene)}) | {idea(scene)} | {objects_of(scene)} | "
                       f"{shots} | {share} | {bar} |")
        out.append("")
    (ROOT / "docs" / "levels.md").write_text("\n".join(out))
    print("wrote docs/levels.md")


if __name__ == "__main__":
    main()
