"""Per-level additions of other features (tutorials, achievement triggers, easter eggs, the review
button), kept apart from the level layouts so that rebuilding a level keeps them.

Each module in this folder defines HOOKS = {level_number: function() -> [scene objects]}. Every
object a hook adds has a "name" of its own; applying the hooks again replaces the objects of those
names, so a hand-written level can be brought up to date as often as needed (an object whose hook is
taken away stays in a hand-written level's file until it is removed there by hand)."""
import importlib
import pathlib
import pkgutil


def _hook_modules():
    folder = pathlib.Path(__file__).resolve().parent
    for info in sorted(pkgutil.iter_modules([str(folder)]), key=lambda m: m.name):
        yield importlib.import_module(f"{__name__}.{info.name}")


def additions(number):
    """The objects every hook module adds to level `number`, in module order."""
    objects = []
    for module in _hook_modules():
        hook = getattr(module, "HOOKS", {}).get(number)
        if hook is None:
            continue
        for obj in hook():
            if not obj.get("name"):
                raise SystemExit(f"{module.__name__}: an object added to level {number} has no name")
            objects.append(obj)
    return objects


def apply(number, objects):
    """`objects` with the hook objects of level `number` appended, replacing any of the same name."""
    extra = additions(number)
    names = {obj["name"] for obj in extra}
    return [obj for obj in objects if obj.get("name") not in names] + extra
