#!/usr/bin/env python3
"""Fails when an engine object read a header of the game.

Reads the compiler's dependency files (the .d files beside the objects) under the given
folders. Every dependency is resolved to its real path, so a header reached by any spelling
(an include root, a relative "../../level/x.h", a link) is caught: a file below the source
root must lie below its engine folder. Headers outside the source root (the system's, the
libraries') are the engine's to use.

Run it in the folder the compiler ran in (the build folder).

Usage: check_engine_includes.py --source-root SRC --engine platform DIR_OR_DEPFILE...
"""
import argparse
import os
import sys


def dependencies(depfile):
    """The prerequisites of a make-style dependency file, with its line continuations."""
    with open(depfile, encoding="utf-8", errors="surrogateescape") as f:
        text = f.read().replace("\\\n", " ")
    for rule in text.splitlines():
        target, sep, prerequisites = rule.partition(": ")
        if not sep:
            continue
        # Spaces inside a path are escaped as "\ ".
        for path in prerequisites.replace("\\ ", "\0").split():
            yield path.replace("\0", " ")


def depfiles(places):
    for place in places:
        if os.path.isfile(place):
            yield place
            continue
        for folder, _, files in os.walk(place):
            for name in files:
                if name.endswith(".d"):
                    yield os.path.join(folder, name)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--source-root", required=True)
    parser.add_argument("--engine", required=True, help="the engine's folder below the source root")
    parser.add_argument("places", nargs="+")
    args = parser.parse_args()
    root = os.path.realpath(args.source_root)
    engine = os.path.join(root, args.engine)
    offences = []
    checked = 0
    for depfile in depfiles(args.places):
        checked += 1
        for path in dependencies(depfile):
            real = os.path.realpath(path)  # relative paths are relative to the build folder, where this runs
            inside_sources = os.path.commonpath([real, root]) == root
            if inside_sources and os.path.commonpath([real, engine]) != engine:
                offences.append(f"{depfile}: the engine reads the game's {os.path.relpath(real, root)}")
    if checked == 0:
        print(f"check_engine_includes: no dependency files under {' '.join(args.places)}", file=sys.stderr)
        return 2
    for offence in offences:
        print(offence, file=sys.stderr)
    return 1 if offences else 0


if __name__ == "__main__":
    sys.exit(main())
