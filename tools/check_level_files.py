#!/usr/bin/env python3
"""Refuses level files that break the placement rules of level objects.

    check_level_files.py [--prefabs DIR] SCENE_OR_FOLDER...

Reads scene files (a folder means every *.json in it but build.json), expands prefab
instances from the prefab folder (default: ../prefabs next to the first scene folder) and
checks every object against the rules below. Prints one line per broken rule, naming the
file and the object path, and exits with 1 when any rule is broken.

Rules:
- A laser (an object with a LaserSize component) is at unit scale, its ancestors included:
  its line and beam collider points are in its own units, and the beam length it computes
  is a world distance.
"""
import argparse
import copy
import json
import pathlib
import sys


def load_json(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


class Prefabs:
    def __init__(self, folder):
        self.folder = pathlib.Path(folder)
        self.cache = {}

    def get(self, name):
        if name not in self.cache:
            self.cache[name] = load_json(self.folder / f"{name}.json")
        return copy.deepcopy(self.cache[name])


def merge_components(base, extra):
    """An instance's component entry changes the first component of its kind, or adds one."""
    out = list(base)
    for entry in extra:
        for i, existing in enumerate(out):
            if existing.get("kind") == entry.get("kind"):
                out[i] = {**existing, **entry}
                break
        else:
            out.append(entry)
    return out


def child_by_path(obj, path):
    for name in path.split("/"):
        obj = next((c for c in obj.get("children", []) if c.get("name") == name), None)
        if obj is None:
            return None
    return obj


def expand(obj, prefabs):
    """The object as the game builds it: prefab instances replaced by their prefab's tree."""
    if "prefab" in obj:
        base = expand(prefabs.get(obj["prefab"]), prefabs)
        for key, value in obj.items():
            if key in ("prefab", "overrides"):
                continue
            if key == "components":
                base["components"] = merge_components(base.get("components", []), value)
            elif key == "children":
                base["children"] = base.get("children", []) + [expand(c, prefabs) for c in value]
            else:
                base[key] = value
        for path, changes in obj.get("overrides", {}).items():
            target = child_by_path(base, path)
            if target is None:
                continue
            for key, value in changes.items():
                if key == "components":
                    target["components"] = merge_components(target.get("components", []), value)
                else:
                    target[key] = value
        return base
    out = dict(obj)
    out["children"] = [expand(c, prefabs) for c in obj.get("children", [])]
    return out


def scale_of(obj):
    s = obj.get("scale", [1, 1])
    return float(s[0]), float(s[1])


def kinds(obj):
    return {c.get("kind") for c in obj.get("components", [])}


def check_laser_scale(obj, path, world_scale, problems):
    if "LaserSize" in kinds(obj) and (abs(world_scale[0] - 1) > 1e-6 or abs(world_scale[1] - 1) > 1e-6):
        problems.append(f"{path}: a laser must be at unit scale (its scale in the world is "
                        f"{world_scale[0]:g} x {world_scale[1]:g})")


RULES = [check_laser_scale]


def walk(obj, path, parent_scale, problems):
    sx, sy = scale_of(obj)
    world_scale = (parent_scale[0] * sx, parent_scale[1] * sy)
    for rule in RULES:
        rule(obj, path, world_scale, problems)
    for child in obj.get("children", []):
        walk(child, f"{path}/{child.get('name', '?')}", world_scale, problems)


def check_scene(file, prefabs):
    problems = []
    try:
        scene = load_json(file)
        for obj in scene.get("objects", []):
            full = expand(obj, prefabs)
            walk(full, full.get("name", obj.get("prefab", "?")), (1.0, 1.0), problems)
    except (OSError, ValueError, KeyError, TypeError, AttributeError) as error:
        problems.append(f"cannot be checked: {error}")
    return [f"{file}: {p}" for p in problems]


def scene_files(arguments):
    for argument in arguments:
        p = pathlib.Path(argument)
        if p.is_dir():
            yield from sorted(f for f in p.glob("*.json") if f.name != "build.json")
        else:
            yield p


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--prefabs", help="the prefab folder")
    parser.add_argument("scenes", nargs="+")
    args = parser.parse_args()
    files = list(scene_files(args.scenes))
    if not files:
        print("no scene files given", file=sys.stderr)
        return 1
    folder = args.prefabs or (files[0].parent.parent / "prefabs")
    prefabs = Prefabs(folder)
    problems = [line for f in files for line in check_scene(f, prefabs)]
    for line in problems:
        print(line)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
