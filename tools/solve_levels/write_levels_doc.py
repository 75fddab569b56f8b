#!/usr/bin/env python3
"""Writes docs/levels.md from a report of the level solver, with a small picture of each level.

    build/solve_levels --jobs 8 --replays tests/replays --report docs/levels.json
    python3 tools/solve_levels/write_levels_doc.py docs/levels.json
    python3 tools/solve_levels/write_levels_doc.py --curve docs/levels.json   # only the curve, on the terminal
    python3 tools/solve_levels/write_levels_doc.py --check docs/levels.json   # docs/levels.md is the report's

The report is kept as docs/levels.json, so the tests can tell that docs/levels.md says what
the solver found (--check draws no pictures and writes nothing).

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
# At most this many levels in a row as hard as this.
HARD = 5.0
LONGEST_HARD_RUN = 3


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
    # A wall of hard levels is where players stop: a hard one needs an easier one soon after.
    run = []
    for n in list(range(1, 62)):
        h = hardness_of.get(n)
        if h is not None and h >= HARD:
            run.append(n)
            continue
        if len(run) > LONGEST_HARD_RUN:
            faults.append(f"Levels {run[0]} to {run[-1]} are {len(run)} in a row at hardness {HARD:g} or more")
        run = []
    return faults


def picture(scene, draw=True):
    if not draw:
        return f"levels/{scene}.png"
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


# The room's own walls, ceiling and floor: no shot ever has to clear them.
OUTER_WALLS = {"WallLeft", "WallRight", "Ceiling", "Ground"}


def object_use():
    """The levels each level-object kind is in."""
    use = {}
    for n in range(1, 61):
        scene = SCENES / f"Level_{n}.json"
        if not scene.exists():
            continue
        for name in set(prefabs_in(json.loads(scene.read_text())["objects"])):
            if name not in EVERY_LEVEL:
                use.setdefault(name, []).append(n)
    return use


def object_section():
    use = object_use()
    rare = sorted((name, levels) for name, levels in use.items() if len(levels) < 3)
    out = ["## Level objects", ""]
    if rare:
        listed = "; ".join(f"`{name}` only in " + ", ".join(f"Level_{n}" for n in levels) for name, levels in rare)
        out.append(f"Every level-object kind is in at least three levels but these: {listed}.")
    else:
        out.append("Every level-object kind is in at least three levels.")
    out += ["", "| object | levels |", "|---|---|"]
    for name, levels in sorted(use.items(), key=lambda kv: (len(kv[1]), kv[0])):
        out.append(f"| {name} | {len(levels)}: " + ", ".join(str(n) for n in levels) + " |")
    return out + [""]


def wall_section(levels):
    """Where shots leave the creature resting against a wall taller than 1.5 units."""
    out = ["## Resting against walls", "",
           "Places where the search's shots leave the creature resting against a wall taller than 1.5 units "
           "(the room's own walls left out), from which the next shot's sideways part goes into the wall; "
           "*shots* counts the shots of the search that came to rest there.", "",
           "| level | wall | height | place | shots |", "|---|---|---|---|---|"]
    rows = 0
    for n in range(1, 61):
        level = levels.get(f"Level_{n}")
        for w in (level or {}).get("wallRests", []):
            if w["wall"].split("/")[-1] in OUTER_WALLS:
                continue
            out.append(f"| {n} | {w['wall']} | {w['height']:.1f} | ({w['x']:.1f}, {w['y']:.1f}) | {w['shots']} |")
            rows += 1
    if not rows:
        out = out[:4] + ["None."]
    return out + [""]


def main():
    args = sys.argv[1:]
    mode = args[0] if args[:1] in (["--curve"], ["--check"]) else None
    if mode:
        args = args[1:]
    if len(args) != 1:
        sys.exit(__doc__)
    report = json.loads(pathlib.Path(args[0]).read_text())
    levels = {level["scene"]: level for level in report["levels"]}
    if mode == "--curve":
        return print_curve(levels)
    text, faults = document(report, levels, draw=mode is None)
    target = ROOT / "docs" / "levels.md"
    if mode == "--check":
        if not target.exists() or target.read_text() != text:
            sys.exit(f"docs/levels.md does not say what {args[0]} holds: regenerate it with "
                     f"python3 tools/solve_levels/write_levels_doc.py {args[0]}")
        print("docs/levels.md says what the report holds")
        return
    target.write_text(text)
    print("wrote docs/levels.md")
    for fault in faults:
        print("curve:", fault)


def document(report, levels, draw):
    """The text of docs/levels.md and the curve's faults."""
    grid = report["grid"]
    out = ["# The levels", "",
           "Made by `tools/solve_levels/write_levels_doc.py` from a run of the level solver "
           f"(`build/solve_levels`, a first-shot grid of {grid['angles']} aims × {grid['holds']} W holds "
           f"= {grid['angles'] * grid['holds']} shots a level, then second shots from the twelve resting places "
           f"nearest the finish that lie apart from each other; {len(levels)} levels in {report['seconds']:.0f} s"
           + (f" (processor time {report['processorSeconds']:.0f} s)" if "processorSeconds" in report else "")
           + f" with {report['jobs']} jobs).",
           "",
           "A shot is followed until the creature has won or died, or has been ready to shoot for a second while "
           "it and everything that touches or carries it stood still with nothing pending on them (a lid burning "
           "away, a plank about to break, a timed call or step routine), and at most 20 s.",
           "",
           "*Winning share* is the part of the first-shot grid that wins with three leaves at once; "
           "*fewest shots* is the fewest shots of any three-leaf win found: the solver's, or those of the level's "
           "replay (`tests/replays/<level>.replay`) when it wins with fewer; *most shots* is the most shots that "
           "still keep three leaves (the level's bonus shots and one more).", ""]
    hardness_of = {n: hardness(levels[f"Level_{n}"]) for n in range(1, 61) if f"Level_{n}" in levels}
    faults = curve_faults(hardness_of)
    out += ["*Hardness* is the solver's measure: the rarer a first-shot win, the harder (one more for each "
            "tenfold rarer win: 0 when every shot wins, about 3.6 for one in 4,000, and a first-shot win that only "
            "the level's replay has counts as one in twice the grid, about 3.9); a level whose first shots never "
            "win outright is 4 or more, by the rarity of its winning second shot from the best resting place, "
            "and one only its own replay wins in two shots or more is 8.", "",
            "## The curve", "",
            f"Within each chapter no level is easier than the hardest before it by more than {GENTLE_DIP:g}, the chapter's "
            f"last level is its hardest, the tutorials' levels 1 to 3 stay at or below {SIMPLE:g}, and no more than "
            f"{LONGEST_HARD_RUN} levels in a row are at hardness {HARD:g} or more.", ""]
    out += ["The rule holds for every level.", ""] if not faults else [f"- {fault}" for fault in faults] + [""]
    for title, first, last in CHAPTERS:
        points = " ".join(f"{hardness_of[n]:.1f}" if hardness_of.get(n) is not None else "–" for n in range(first, last + 1))
        out.append(f"- {title}: {points}")
    out.append("")
    for title, first, last in CHAPTERS:
        out += [f"## {title}: levels {first} to {last}", "",
                "| level | picture | idea | objects | fewest shots | most shots | winning share | hardness | |",
                "|---|---|---|---|---|---|---|---|---|"]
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
            most = level.get("bonusShoots", 0) + 1
            out.append(f"| {n} | ![{scene}]({picture(scene, draw)}) | {idea(scene)} | {objects_of(scene)} | "
                       f"{shots} | {most} | {share} | {number} | {bar} |")
        out.append("")
    out += object_section() + wall_section(levels)
    return "\n".join(out), faults


if __name__ == "__main__":
    main()
