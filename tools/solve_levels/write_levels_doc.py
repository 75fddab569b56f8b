#!/usr/bin/env python3
"""Writes docs/levels.md from a report of the level solver, with a small picture of each level.

    build/solve_levels --replays tests/replays --report /tmp/levels.json
    python3 tools/solve_levels/write_levels_doc.py /tmp/levels.json
    python3 tools/solve_levels/write_levels_doc.py --curve /tmp/levels.json   # only the curve, on the terminal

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


# A level may be easier than the hardest before it in its chapter by this much (a gentle dip);
# hardness counts tenfold rarer first-shot wins as one more.
GENTLE_DIP = 1.0
# The tutorials' levels stay simple: a first shot wins at least once in this many tries.
SIMPLE = 2.5
TUTORIAL_LEVELS = (1, 2, 3)


def hardness(level):
    """The solver's measure (build/solve_levels): higher is harder; None when nothing wins."""
    return level.get("hardness")


def curve_faults(hardness_of):
    """Where the levels' hardness does not rise within each chapter: a level much easier than
    the hardest before it in its chapter, a chapter whose last level is not its hardest, a
    tutorial level that is not simple. `hardness_of` maps level numbers to hardness."""
    faults = []
    for title, first, last in CHAPTERS:
        hardest_before = None
        for n in range(first, last + 1):
            if n not in hardness_of:
                continue
            h = hardness_of[n]
            if h is None:
                faults.append(f"Level_{n} has no win")
                continue
            if hardest_before is not None and h < hardest_before - GENTLE_DIP:
                faults.append(f"Level_{n} ({h:.2f}) is much easier than the hardest before it in {title} ({hardest_before:.2f})")
            if n != last and hardness_of.get(last) is not None and h >= hardness_of[last]:
                faults.append(f"Level_{n} ({h:.2f}) is as hard as the end of {title}, Level_{last} ({hardness_of[last]:.2f})")
            hardest_before = h if hardest_before is None else max(hardest_before, h)
    for n in TUTORIAL_LEVELS:
        h = hardness_of.get(n)
        if h is not None and h > SIMPLE:
            faults.append(f"Level_{n} carries a tutorial but is not simple ({h:.2f} > {SIMPLE})")
    return faults


def picture(scene):
    PICTURES.mkdir(parents=True, exist_ok=True)
    target = PICTURES / f"{scene}.png"
    subprocess.run([str(PROGRAM), "--headless", "--scene", scene, "--screen", "256x144", "--until", "0.1",
                    "--data-dir", "/tmp/brindle-levels-doc", "--screenshot", str(target)],
                   check=True, capture_output=True)
    return f"levels/{target.name}"


def print_curve(levels):
    """The hardness of every level a report has, a chapter a line, and where the curve fails."""
    hardness_of = {n: hardness(levels[f"Level_{n}"]) for n in range(1, 61) if f"Level_{n}" in levels}
    for title, first, last in CHAPTERS:
        points = [f"{n}:{hardness_of[n]:.2f}" for n in range(first, last + 1) if hardness_of.get(n) is not None]
        if points:
            print(f"{title}: " + " ".join(points))
    # A report of some levels only is checked against the hardness of those it has.
    for fault in curve_faults(hardness_of):
        print("curve:", fault)


def main():
    args = sys.argv[1:]
    curve_only = args[:1] == ["--curve"]
    if curve_only:
        args = args[1:]
    if len(args) != 1:
        sys.exit(__doc__)
    report = json.loads(pathlib.Path(args[0]).read_text())
    levels = {level["scene"]: level for level in report["levels"]}
    if curve_only:
        return print_curve(levels)
    grid = report["grid"]
    out = ["# The levels", "",
           "Made by `tools/solve_levels/write_levels_doc.py` from a run of the level solver "
           f"(`build/solve_levels`, a first-shot grid of {grid['angles']} aims × {grid['holds']} W holds "
           f"= {grid['angles'] * grid['holds']} shots a level, then second shots from the twelve resting places "
           f"nearest the finish that lie apart from each other; {len(levels)} levels in {report['seconds']:.0f} s with {report['jobs']} jobs).",
           "",
           "*Winning share* is the part of the first-shot grid that wins with three leaves at once; "
           "*shots* is the fewest shots of a three-leaf win: the solver's, or those of the level's replay "
           "(`tests/replays/<level>.replay`) when it wins with fewer.", ""]
    hardness_of = {n: hardness(levels[f"Level_{n}"]) for n in range(1, 61) if f"Level_{n}" in levels}
    faults = curve_faults(hardness_of)
    out += ["*Hardness* is the solver's measure: the rarer a first-shot win, the harder (one more for each "
            "tenfold rarer win: 0 when every shot wins, about 3.6 for one in 4,000); a level whose first shots "
            "never win outright is 4 or more, by the rarity of its winning second shot from the best resting place, "
            "and one only its own replay wins is 8.", "",
            "## The curve", "",
            f"Within each chapter no level is easier than the hardest before it by more than {GENTLE_DIP:g}, the chapter's "
            f"last level is its hardest, and the tutorials' levels 1 to 3 stay at or below {SIMPLE:g}.", ""]
    out += ["The rule holds for every level.", ""] if not faults else [f"- {fault}" for fault in faults] + [""]
    for title, first, last in CHAPTERS:
        points = " ".join(f"{hardness_of[n]:.1f}" if hardness_of.get(n) is not None else "–" for n in range(first, last + 1))
        out.append(f"- {title}: {points}")
    out.append("")
    for title, first, last in CHAPTERS:
        out += [f"## {title}: levels {first} to {last}", "",
                "| level | picture | idea | objects | shots | winning share | hardness | |",
                "|---|---|---|---|---|---|---|---|"]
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
            number = f"{h:.2f}" if h is not None else "–"
            out.append(f"| {n} | ![{scene}]({picture(scene)}) | {idea(scene)} | {objects_of(scene)} | "
                       f"{shots} | {share} | {number} | {bar} |")
        out.append("")
    (ROOT / "docs" / "levels.md").write_text("\n".join(out))
    print("wrote docs/levels.md")
    for fault in faults:
        print("curve:", fault)


if __name__ == "__main__":
    main()
