#!/usr/bin/env python3
"""Writes a placeholder scene for every name of assets/scenes/build.json that has no scene
file yet, so that every build index loads and none ever shifts. A placeholder says that its
scene is not built yet and leads on with a click, a touch, Return or Space: the intro
leads to Level_1, as the story does, the last level to the factory's ending that follows it,
every other one to the level selection (index 1). Scenes
that exist are never touched; delete a placeholder's file before building its scene
(tools/make_levels.py writes the levels it describes over their placeholders)."""
import json
import pathlib

SCENES = pathlib.Path(__file__).resolve().parent.parent / "assets" / "scenes"
# Where a placeholder leads when not to the level selection.
LEADS_ON = {"Intro": "Level_1", "Level_60": "End_Factory"}


def main():
    names = json.loads((SCENES / "build.json").read_text())
    for name in names:
        path = SCENES / f"{name}.json"
        if path.exists():
            continue
        target = names.index(LEADS_ON[name]) if name in LEADS_ON else 1
        scene = {"objects": [
            {"prefab": "GameManagers"},
            {"name": "Placeholder", "components": [{
                "kind": "PlaceholderScreen", "nextScene": target,
                "message": f"{name} is not built yet; press to go on to {names[target]}"}]},
        ]}
        path.write_text(json.dumps(scene, indent=2) + "\n")
        print("wrote", path.name)


if __name__ == "__main__":
    main()
