#!/usr/bin/env python3
"""Writes a replay of a hot-seat match for tests/replays/multiplayer/: from the setup screen
(names typed, players added or removed, the level picked, everyone ready) through whole
rounds, each won by a chosen slot, with the next-round button in between.

    python3 tools/find_multiplayer_replay.py LEVEL PLAYERS WINNERS [SEED] > FILE
    python3 tools/find_multiplayer_replay.py 1 124 2,0,2 7 > tests/replays/multiplayer/MultiplayerLevel_1.replay

PLAYERS is 12, 124 (players 1, 2 and 4) or 1234; WINNERS the slot of each round's winner.
In every round the slots before the winner pass (W pressed and released in one frame: a
shot of force 0, which hands the turn on), then the winner shoots. The winning shot is searched
on the run so far, as tools/find_level_replay.py does for a level: every aim angle and W
hold, keeping a win whose neighbouring holds also win, a little later when none wins at once. Where the creatures
stand in a round comes from a run of the replay so far (the start places are random, but
the same for the same seed). Needs a built program (build/brindle); the screen is 1280x720."""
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
NAMES = ["Ann", "Bo", "Cy", "Di"]
START_TIME = 0.3

# Screen points of the setup screen's controls (1280x720, canvas scale 1, y up).
def panel_x(player):
    return 640 + (player - 1.5) * 265


def name_field(player):
    return panel_x(player), 442


def ready_button(player):
    return panel_x(player), 218


def add_panel(player):
    return panel_x(player), 360


def remove_button(player):
    return panel_x(player) + 96, 518


def level_button(level):
    return 640 + (level - 1.5) * 245, 92


BACKGROUND = (640, 690)
NEXT_ROUND = (730, 142)


def run(events, seed, until, folder):
    """Plays the events, returns the final dump."""
    replay = pathlib.Path(folder) / "try.replay"
    dump = pathlib.Path(folder) / "dump.json"
    replay.write_text("screen 1280x720\n" + "".join(f"at {t:.2f} {e}\n" for t, e in events))
    subprocess.run([str(PROGRAM), "--headless", "--data-dir", folder, "--seed", str(seed), "--scene",
                    "MultiplayerSetup", "--replay", str(replay), "--until", f"{until:.2f}", "--dump", str(dump)],
                   capture_output=True, text=True, check=True)
    return json.loads(dump.read_text())


def find(objects, name):
    for o in objects:
        if o["name"] == name:
            return o
        found = find(o.get("children", []), name)
        if found:
            return found
    return None


def result_shown(dump):
    screen = find(dump["objects"], "WinScreen")
    return any(c["kind"] == "Canvas" and c["enabled"] for c in screen["components"])


def screen_of(position):
    return 640 + position[0] * PIXELS_PER_UNIT, 360 + position[1] * PIXELS_PER_UNIT


def setup_events(level, players):
    """Names typed over the stored ones, players 3 and 4 added as asked, the level picked,
    then everyone ready. Returns the events and the time the level starts."""
    t, events = START_TIME, []

    def at(event, pause=0.1):
        nonlocal t
        events.append((t, event))
        t += pause

    for p in (2, 3):
        if p + 1 in players:
            at(f"click {add_panel(p)[0]:.0f} {add_panel(p)[1]:.0f}")
    for p in range(4):
        if p + 1 not in players:
            continue
        at(f"click {name_field(p)[0]:.0f} {name_field(p)[1]:.0f}")
        for _ in range(8):
            at("key down Backspace", 0.02)
            at("key up Backspace", 0.03)
        at(f"type {NAMES[p]}")
        at("key down Return", 0.02)
        at("key up Return")
    x, y = level_button(level)
    at(f"click {x:.0f} {y:.0f}")
    for p in range(4):
        if p + 1 in players:
            at(f"click {ready_button(p)[0]:.0f} {ready_button(p)[1]:.0f}")
    return events, t + 0.4


def shot_events(t, place, angle, hold):
    cx, cy = screen_of(place)
    x, y = cx + 200 * math.cos(math.radians(angle)), cy + 200 * math.sin(math.radians(angle))
    return [(t, f"pointer {x:.0f} {y:.0f}"), (t + 0.2, "key down W"), (t + 0.2 + hold, "key up W")]


def pass_events(t):
    return [(t, "key down W"), (t, "key up W")]


class Search:
    def __init__(self, level, seed, players, folder):
        self.level, self.seed, self.players, self.folder = level, seed, players, folder

    def round_places(self, events, t):
        """Where each slot's creature stands once the round has started."""
        dump = run(events, self.seed, t + 0.3, self.folder)
        return [find(dump["objects"], f"Player{k + 1}")["position"][:2] for k in range(4)]

    def winning_shot(self, events, t, place):
        """The wait, aim and hold that win from this place now, tried on the real run. Moving
        hazards make the moment matter, so a later shot is tried when none wins at once."""
        for delay in (0, 0.75, 1.5, 2.25):
            tries = [(a, round(0.3 + 0.05 * s, 2)) for a in range(20, 81, 5) for s in range(25)]

            def wins(trial):
                with tempfile.TemporaryDirectory() as folder:
                    more = shot_events(t + delay, place, *trial)
                    return result_shown(run(events + more, self.seed, t + delay + 9, folder))

            with concurrent.futures.ThreadPoolExecutor(4) as pool:
                results = dict(zip(tries, pool.map(wins, tries)))
            best = None
            for (angle, hold), won in results.items():
                if not won:
                    continue
                neighbours = (results.get((angle, round(hold - 0.05, 2)), False) +
                              results.get((angle, round(hold + 0.05, 2)), False))
                if best is None or neighbours > best[0]:
                    best = (neighbours, angle, hold)
            if best is not None:
                return delay, best[1], best[2]
        sys.exit(f"no winning shot from {place} in MultiplayerLevel_{self.level}")


def main():
    if len(sys.argv) not in (4, 5):
        sys.exit(__doc__)
    level = int(sys.argv[1])
    players = [int(c) for c in sys.argv[2]]
    winners = [int(w) for w in sys.argv[3].split(",")]
    seed = int(sys.argv[4]) if len(sys.argv) == 5 else 1
    with tempfile.TemporaryDirectory() as folder:
        search = Search(level, seed, players, folder)
        events, t = setup_events(level, players)
        lines = []
        for number, winner in enumerate(winners, start=1):
            places = search.round_places(events, t)
            for slot in range(winner):
                events += pass_events(t)
                t += 0.8
            delay, angle, hold = search.winning_shot(events, t, places[winner])
            t += delay
            events += shot_events(t, places[winner], angle, hold)
            lines.append(f"# round {number}: slot {winner} wins from {places[winner][0]:.1f}, "
                         f"{places[winner][1]:.1f} at {angle} degrees, W held {hold} s")
            # Until the result shows, then the next round.
            end = t + 0.4 + hold
            while not result_shown(run(events, seed, end, folder)):
                end += 0.5
                if end > t + 12:
                    sys.exit(f"round {number} was not decided")
            t = end + 0.5
            if number < len(winners):
                events.append((t, f"click {NEXT_ROUND[0]} {NEXT_ROUND[1]}"))
                t += 0.4
        events.append((t + 0.5, f"pointer {BACKGROUND[0]} {BACKGROUND[1]}"))
    print(f"# MultiplayerLevel_{level}, players {', '.join(map(str, players))}, round winners (slots) "
          f"{', '.join(map(str, winners))}; play with --seed {seed} from MultiplayerSetup.")
    print("\n".join(lines))
    print("screen 1280x720")
    print("".join(f"at {t:.2f} {e}\n" for t, e in events), end="")


if __name__ == "__main__":
    main()
