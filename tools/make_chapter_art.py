#!/usr/bin/env python3
"""Draws the four chapters' looks into assets/sprites/ as SVG:

    python3 tools/make_chapter_art.py

For chapter N (1 forest by day, 2 hills at dusk, 3 caves at night, 4 the factory):
  backdrop_N.svg   24 x 14 units: sky (or rock, or smog) and the far scenery, centred on the
                   levels' camera; wider than 21:9 and taller than 4:3 at its size of 5
  underground_N.svg 26 x 4 units: the floor's top and the earth below, reaching past the
                   level's walls on both sides
  ground_N.svg, earth_N.svg 1 x 1: the tiles of the level's solid blocks (top row, rows below)
  slope_N.svg      1 x 1: a ramp rising to the right in the chapter's ground
  shelf_N.svg      1 x 0.6: a shelf in the air, stretched to its size
  rail_N.svg       0.4 x 1: a length of the track a saw or a press runs up and down on (timber
                   with an iron slot, steel in the factory), stretched to its size
  (chapter 1's tiles are ground.svg, earth.svg and slope.svg)
  BackdropScenery_N.json (prefab, chapters 2 to 4) and its pictures: the backdrop's larger
                   shapes (rivers, the cave's ceiling with its stalactites and glow-worms,
                   chimneys and factory halls) as pieces of their own, each at its place;
                   a level hides every piece that a collider of its own would cut.
The far scenery stands on the line 3.5 units below the centre, where the levels' floor is.
The ground must never be mistaken for the backdrop: in each chapter every colour of the
backdrop lies on one side of the luminance scale and every colour at the ground's edges on
the other, at least 3:1 apart (dark ground before a pale, hazy distance by day and dusk and
in the factory's smog; lit stone before the cave's dark). Colours are the palette's, hazed
or deepened to that rule; a random generator with a fixed seed places the small things, so
a run draws the same pictures every time."""
import json
import math
import pathlib
import random

SPRITES = pathlib.Path(__file__).resolve().parent.parent / "assets" / "sprites"
PREFABS = pathlib.Path(__file__).resolve().parent.parent / "assets" / "prefabs"
UNIT = 100
WIDTH, HEIGHT = 24 * UNIT, 14 * UNIT
FLOOR = HEIGHT // 2 + int(3.5 * UNIT)  # y of the floor line in the backdrop, from its top

CHAPTERS = {
    1: {"sky": ("#9fd8e8", "#e8f4e0"), "far": "#b7d6ae", "near": "#a5cc9d", "cloud": "#ffffff",
        "earth": "#5a3f28", "dot": "#46311f", "top": "#2f5a1c", "top_shade": "#1f3d12", "top_light": "#386220",
        "shelf": "#4a3320", "shelf_line": "#5e4129", "rail": ("#7d5230", "#4a3320", "#a8743f")},
    2: {"sky": ("#f3b37a", "#f7e3c4"), "far": "#d9c3b1", "near": "#cdb39f", "water": "#a9d2ea", "water_line": "#e2f3fc",
        "reed": "#d8c79a",
        "earth": "#5a3f28", "dot": "#46311f", "top": "#4f4a1f", "top_shade": "#36320f", "top_light": "#5a5424",
        "shelf": "#4a3320", "shelf_line": "#5e4129", "rail": ("#7d5230", "#4a3320", "#a8743f")},
    3: {"sky": ("#1e1c28", "#2c2a3a"), "far": "#343244", "near": "#252331", "glow": "#d8f0a0", "ceiling": "#191822",
        "earth": "#9d99b0", "dot": "#8a86a0", "top": "#9cc46a", "top_shade": "#b4d884", "top_light": "#c2e391",
        "shelf": "#a6a2b8", "shelf_line": "#8f8ba3", "rail": ("#8a6a48", "#5a4330", "#b08a60")},
    4: {"sky": ("#b8b4ae", "#d6d0c5"), "far": "#c2bcb3", "near": "#c9c2b6", "rust": "#dcae92", "lamp": "#f2a99b",
        "window": "#f0d896", "smoke": "#d3cdc4",
        "earth": "#3d4148", "dot": "#2b2e33", "top": "#4a4f57", "top_shade": "#2a2d32", "top_light": "#555b64",
        "shelf": "#3d4148", "shelf_line": "#2b2e33", "rail": ("#555b64", "#2a2d32", "#7a818b")},
}
# The levels' floor line in world units (the backdrop's centre is the world's origin).
FLOOR_Y = -3.5


def svg(width, height, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n{defs}{body}</svg>\n')


def ridge(rng, base, amplitude, waves, step=40):
    """A closed outline of rolling hills whose mean top is `base` pixels from the top."""
    phases = [rng.uniform(0, 2 * math.pi) for _ in waves]
    points = [f"0,{HEIGHT}"]
    for x in range(0, WIDTH + step, step):
        y = base - sum(amplitude * math.sin(x / WIDTH * 2 * math.pi * w + p) / (i + 1)
                       for i, (w, p) in enumerate(zip(waves, phases)))
        points.append(f"{x},{y:.1f}")
    points.append(f"{WIDTH},{HEIGHT}")
    return "M" + " L".join(points) + " Z"


def tree(x, ground, size, leaf, trunk):
    return (f'<rect x="{x - 4}" y="{ground - size * 1.4:.1f}" width="8" height="{size * 1.4:.1f}" rx="3" fill="{trunk}"/>\n'
            f'<circle cx="{x}" cy="{ground - size * 1.6:.1f}" r="{size:.1f}" fill="{leaf}"/>\n'
            f'<circle cx="{x - size * 0.7:.1f}" cy="{ground - size * 1.0:.1f}" r="{size * 0.65:.1f}" fill="{leaf}"/>\n'
            f'<circle cx="{x + size * 0.7:.1f}" cy="{ground - size * 1.05:.1f}" r="{size * 0.6:.1f}" fill="{leaf}"/>\n')


def sky(colours):
    top, bottom = colours
    defs = (f'<defs><linearGradient id="sky" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="{HEIGHT}">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient></defs>\n')
    return defs, f'<rect x="0" y="0" width="{WIDTH}" height="{HEIGHT}" fill="url(#sky)"/>\n'


def forest(c, rng):
    body = f'<circle cx="{WIDTH * 0.78:.0f}" cy="260" r="70" fill="#fff6d0" opacity="0.8"/>\n'
    for cx, cy in ((400, 300), (1300, 200), (1900, 380)):
        body += "".join(f'<ellipse cx="{cx + dx}" cy="{cy + dy}" rx="{r}" ry="{r * 0.6:.0f}" fill="{c["cloud"]}" opacity="0.7"/>\n'
                        for dx, dy, r in ((0, 0, 70), (60, -20, 55), (-60, 10, 50)))
    body += f'<path d="{ridge(rng, FLOOR - 330, 60, (2, 5))}" fill="{c["far"]}"/>\n'
    for x in range(30, WIDTH, 95):
        body += tree(x + rng.randint(-20, 20), FLOOR - 170 + rng.randint(-30, 30), rng.randint(22, 34), c["far"], c["near"])
    body += f'<path d="{ridge(rng, FLOOR - 120, 35, (3, 7))}" fill="{c["near"]}"/>\n'
    return body


def dusk(c, rng):
    body = f'<circle cx="{WIDTH * 0.3:.0f}" cy="{FLOOR - 420}" r="110" fill="#ffd9a0" opacity="0.9"/>\n'
    body += f'<path d="{ridge(rng, FLOOR - 380, 90, (1.5, 4))}" fill="{c["far"]}"/>\n'
    body += f'<path d="{ridge(rng, FLOOR - 190, 60, (2.5, 6))}" fill="{c["near"]}"/>\n'
    for x in range(20, WIDTH, 60):
        h = rng.randint(25, 55)
        body += f'<rect x="{x}" y="{FLOOR - h}" width="5" height="{h}" rx="2" fill="{c["reed"]}"/>\n'
    return body


def cave(c, rng):
    # The ceiling, its stalactites and the glow-worms are scenery pieces of their own.
    body = f'<path d="{ridge(rng, FLOOR - 260, 80, (2, 5))}" fill="{c["far"]}"/>\n'
    for x in range(0, WIDTH, 120):
        h = rng.randint(40, 160)
        body += f'<path d="M{x},{FLOOR} L{x + 60},{FLOOR - h} L{x + 120},{FLOOR} Z" fill="{c["near"]}"/>\n'
    return body


def factory(c, rng):
    # Only the smog's darker clouds: chimneys and halls are scenery pieces of their own.
    body = ""
    for _ in range(14):
        x, y, r = rng.randint(0, WIDTH), rng.randint(100, FLOOR - 500), rng.randint(60, 130)
        body += f'<circle cx="{x}" cy="{y}" r="{r}" fill="{c["smoke"]}" opacity="0.8"/>\n'
    return body


SCENERY = {1: forest, 2: dusk, 3: cave, 4: factory}


def backdrop(number):
    c = CHAPTERS[number]
    defs, body = sky(c["sky"])
    body += SCENERY[number](c, random.Random(number))
    return svg(WIDTH, HEIGHT, body, defs)


def ground_tile(c, top=True):
    body = f'<rect x="0" y="0" width="100" height="100" fill="{c["earth"]}"/>\n'
    for cx, cy, rx, ry in ((22, 52 if top else 24, 5, 3.5), (70, 44 if top else 14, 4, 3), (48, 78 if top else 58, 6, 4),
                           (86, 86 if top else 70, 3.5, 2.5), (10, 90 if top else 84, 3, 2)):
        body += f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{c["dot"]}"/>\n'
    if top:
        body += (f'<path d="M0,0 L100,0 L100,24 Q87.5,29 75,24 Q62.5,34 50,24 Q37.5,29 25,24 Q12.5,34 0,24 Z" fill="{c["top_shade"]}"/>\n'
                 f'<path d="M0,0 L100,0 L100,20 Q87.5,25 75,20 Q62.5,30 50,20 Q37.5,25 25,20 Q12.5,30 0,20 Z" fill="{c["top"]}"/>\n'
                 f'<rect x="0" y="0" width="100" height="8" fill="{c["top_shade"]}"/>\n'
                 f'<rect x="0" y="8" width="100" height="3" fill="{c["top_light"]}"/>\n')
    return svg(100, 100, body)


def slope_tile(c):
    return svg(100, 100,
               f'<polygon points="0,100 100,0 100,100" fill="{c["earth"]}"/>\n'
               f'<ellipse cx="72" cy="70" rx="5" ry="3.5" fill="{c["dot"]}"/>\n'
               f'<ellipse cx="88" cy="40" rx="3.5" ry="2.5" fill="{c["dot"]}"/>\n'
               f'<ellipse cx="50" cy="90" rx="4" ry="3" fill="{c["dot"]}"/>\n'
               f'<polygon points="0,100 100,0 100,22 22,100" fill="{c["top_shade"]}"/>\n'
               f'<polygon points="0,100 100,0 100,17 17,100" fill="{c["top"]}"/>\n'
               f'<polyline points="4,100 100,4" fill="none" stroke="{c["top_shade"]}" stroke-width="8"/>\n'
               f'<polyline points="10,98.5 98.5,10" fill="none" stroke="{c["top_light"]}" stroke-width="3"/>\n')


def shelf_tile(c):
    """A shelf's board, flat so that it stretches to any size; a grain line along it."""
    return svg(100, 60,
               f'<rect x="0" y="0" width="100" height="60" fill="{c["shelf"]}"/>\n'
               f'<rect x="8" y="26" width="84" height="4" rx="2" fill="{c["shelf_line"]}"/>\n')


def rail_tile(c):
    """A length of track: everything in it runs along its length, so it stretches to any length
    without a bolt or an edge going out of shape. The iron slot down its middle is what a saw's
    axle or a press's slide runs in."""
    body, edge, light = c["rail"]
    return svg(40, 100,
               f'<rect x="0" y="0" width="40" height="100" fill="{edge}"/>\n'
               f'<rect x="4" y="0" width="32" height="100" fill="{body}"/>\n'
               f'<rect x="8" y="0" width="3" height="100" fill="{light}"/>\n'
               f'<rect x="14" y="0" width="12" height="100" fill="#5d6066"/>\n'
               f'<rect x="17" y="0" width="6" height="100" fill="#45474c"/>\n'
               f'<rect x="15.5" y="0" width="1.5" height="100" fill="#c9ccd1"/>\n')


def underground(number):
    c = CHAPTERS[number]
    width, height = 26 * UNIT, 4 * UNIT
    rng = random.Random(100 + number)
    body = f'<rect x="0" y="0" width="{width}" height="{height}" fill="{c["earth"]}"/>\n'
    for _ in range(140):
        body += (f'<ellipse cx="{rng.randint(0, width)}" cy="{rng.randint(40, height)}" rx="{rng.randint(3, 7)}" '
                 f'ry="{rng.randint(2, 4)}" fill="{c["dot"]}"/>\n')
    wave = " ".join(f"Q{x + 12.5},{34 if (x // 25) % 2 else 29} {x + 25},24" for x in range(0, width, 25))
    body += (f'<path d="M0,0 L{width},0 L{width},24 L0,24 Z" fill="{c["top_shade"]}"/>\n'
             f'<path d="M0,0 L0,24 {wave} L{width},0 Z" fill="{c["top_shade"]}"/>\n'
             f'<path d="M0,0 L{width},0 L{width},20 L0,20 Z" fill="{c["top"]}"/>\n'
             f'<rect x="0" y="0" width="{width}" height="8" fill="{c["top_shade"]}"/>\n'
             f'<rect x="0" y="8" width="{width}" height="3" fill="{c["top_light"]}"/>\n')
    return svg(width, height, body)


# Scenery pieces: (picture, width, height) and where their centres stand in world units.
def scenery_pieces(number, rng):
    c = CHAPTERS[number]
    pictures, places = {}, []
    if number == 2:
        # Rivers winding down the far hills, widening as they come nearer, and going behind a
        # rounded far hill of their own, well above the floor.
        for i in range(2):
            w, h = 320, 220
            phase = rng.uniform(0, 2 * math.pi)
            centre = [(160 + 45 * math.sin(3 * t / 20 + phase) * (1 - t / 40), 4 + 4.6 * t) for t in range(41)]
            half = [3 + 70 * (t / 40) ** 1.6 for t in range(41)]
            left = " ".join(f"{x - d:.1f},{y:.1f}" for (x, y), d in zip(centre, half))
            right = " ".join(f"{x + d:.1f},{y:.1f}" for (x, y), d in reversed(list(zip(centre, half))))
            line = " ".join(f"{x:.1f},{y:.1f}" for x, y in centre[2:34])
            pictures[f"river_2_{i}"] = (w / UNIT, h / UNIT, svg(w, h,
                f'<polygon points="{left} {right}" fill="{c["water"]}"/>\n'
                f'<polyline points="{line}" fill="none" stroke="{c["water_line"]}" stroke-width="4" stroke-linecap="round"/>\n'
                f'<path d="M0,{h} Q{w / 2},{h - 120} {w},{h} Z" fill="{c["far"]}"/>\n'))
        for x in (-6.5, -1.5, 4.0, 9.0):
            places.append((f"river_2_{rng.randrange(2)}", x, 0.1))
    elif number == 3:
        # The cave's ceiling in pieces, each with its stalactites, hanging down to the picture
        # from just under the room's ceiling (a piece cut by it would be hidden); glow-worms
        # in small clusters.
        for i in range(3):
            w, h = 200, 146
            edge = 60 + rng.randint(-10, 10)
            body = (f'<path d="M0,0 L200,0 L200,{edge + rng.randint(-12, 0)} Q150,{edge + 18} 100,{edge} '
                    f'Q50,{edge - 18} 0,{edge + rng.randint(-12, 0)} Z" fill="{c["ceiling"]}"/>\n')
            for x0 in (20, 90, 150):
                x0 += rng.randint(-10, 10)
                length = rng.randint(35, h - edge - 4)
                body += (f'<path d="M{x0},{edge - 8} L{x0 + 34},{edge - 8} L{x0 + 17 + rng.randint(-4, 4)},{edge + length} Z" '
                         f'fill="{c["ceiling"]}"/>\n')
            pictures[f"ceiling_3_{i}"] = (w / UNIT, h / UNIT, svg(w, h, body))
        for k in range(3):
            dots = "".join(f'<circle cx="{rng.randint(10, 190)}" cy="{rng.randint(10, 190)}" r="{rng.choice((3, 4, 5))}" '
                           f'fill="{c["glow"]}" opacity="{rng.uniform(0.5, 0.9):.2f}"/>\n' for _ in range(7))
            pictures[f"glow_3_{k}"] = (2.0, 2.0, svg(200, 200, dots))
        # The room's ceiling collider starts 5.6 above the centre.
        for x in range(-11, 12, 2):
            places.append((f"ceiling_3_{rng.randrange(3)}", float(x), 5.58 - 0.73))
        for x in range(-11, 12, 2):
            for y in (-2.0, 0.0, 2.0):
                places.append((f"glow_3_{rng.randrange(3)}", float(x), y))
    elif number == 4:
        # Chimneys with their smoke and low factory halls, standing on the floor line.
        for i in range(3):
            w, h = 80, 420 + 60 * i
            body = (f'<rect x="12" y="140" width="56" height="{h - 140}" fill="{c["far"]}"/>\n'
                    f'<rect x="6" y="140" width="68" height="20" rx="4" fill="{c["near"]}"/>\n'
                    f'<rect x="12" y="196" width="56" height="14" fill="{c["rust"]}"/>\n')
            for j in range(3):
                body += f'<circle cx="{40 + 6 * j}" cy="{110 - 40 * j}" r="{24 + 6 * j}" fill="{c["smoke"]}"/>\n'
            pictures[f"chimney_4_{i}"] = (w / UNIT, h / UNIT, svg(w, h, body))
        w, h = 380, 150
        body = (f'<path d="M0,{h} L0,50 L60,20 L60,50 L120,20 L120,50 L180,20 L180,50 L240,20 L240,50 L380,50 L380,{h} Z" '
                f'fill="{c["near"]}"/>\n<rect x="0" y="64" width="380" height="12" fill="{c["rust"]}"/>\n')
        for x0 in (30, 130, 230, 320):
            body += f'<rect x="{x0}" y="90" width="40" height="30" rx="4" fill="{c["window"]}"/>\n'
        body += f'<circle cx="300" cy="40" r="9" fill="{c["lamp"]}"/>\n'
        pictures["hall_4"] = (w / UNIT, h / UNIT, svg(w, h, body))
        for x in (-10.5, -5.5, -0.5, 4.5, 9.5):
            places.append(("hall_4", x, 0))
        for x in (-8.2, -3.1, 2.0, 7.1, 11.5):
            places.append((f"chimney_4_{rng.randrange(3)}", x, 0))
    return pictures, places


def scenery(number):
    """The chapter's scenery prefab and the pictures it shows. A piece standing on the floor
    ends a hair above it, so the floor's outline never cuts it."""
    rng = random.Random(200 + number)
    pictures, places = scenery_pieces(number, rng)
    children, glow = [], []
    for i, (name, x, y) in enumerate(places):
        w, h, _ = pictures[name]
        if y == 0:  # on the floor
            y = FLOOR_Y + 0.04 + h / 2
        piece = {"name": f"Piece{i}", "position": [round(x, 3), round(y, 3)],
                 "components": [{"kind": "SpriteRenderer", "sprite": name, "size": [w, h], "sortingOrder": -9}]}
        (glow if name.startswith("glow") else children).append(piece)
    if glow:
        # Bright dots stay well clear of the ground, so they never light up an edge of it.
        children.append({"name": "GlowWorms", "components": [{"kind": "BackdropScenery", "clearance": 0.4}],
                         "children": glow})
    prefab = {"name": "BackdropScenery", "components": [{"kind": "BackdropScenery"}], "children": children}
    return {name: text for name, (_, _, text) in pictures.items()}, prefab


def main():
    for number, c in CHAPTERS.items():
        (SPRITES / f"backdrop_{number}.svg").write_text(backdrop(number))
        (SPRITES / f"underground_{number}.svg").write_text(underground(number))
        tiles = ("ground", "earth", "slope") if number == 1 else (f"ground_{number}", f"earth_{number}", f"slope_{number}")
        (SPRITES / f"{tiles[0]}.svg").write_text(ground_tile(c))
        (SPRITES / f"{tiles[1]}.svg").write_text(ground_tile(c, top=False))
        (SPRITES / f"{tiles[2]}.svg").write_text(slope_tile(c))
        (SPRITES / f"shelf_{number}.svg").write_text(shelf_tile(c))
        (SPRITES / f"rail_{number}.svg").write_text(rail_tile(c))
        if number > 1:
            pictures, prefab = scenery(number)
            for name, text in pictures.items():
                (SPRITES / f"{name}.svg").write_text(text)
            (PREFABS / f"BackdropScenery_{number}.json").write_text(json.dumps(prefab, indent=1) + "\n")
        print("drew chapter", number)


if __name__ == "__main__":
    main()
