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
The far scenery stands on the line 3.5 units below the centre, where the levels' floor is.
Colours are the palette's; a random generator with a fixed seed places the small things, so
a run draws the same pictures every time."""
import math
import pathlib
import random

SPRITES = pathlib.Path(__file__).resolve().parent.parent / "assets" / "sprites"
UNIT = 100
WIDTH, HEIGHT = 24 * UNIT, 14 * UNIT
FLOOR = HEIGHT // 2 + int(3.5 * UNIT)  # y of the floor line in the backdrop, from its top

CHAPTERS = {
    1: {"sky": ("#9fd8e8", "#e8f4e0"), "far": "#7fae7a", "near": "#5e8f63",
        "earth": "#6b4f35", "dot": "#56402a", "top": "#86b94a", "top_shade": "#4f7a2e", "top_light": "#a6d46a"},
    2: {"sky": ("#f3b37a", "#f7e3c4"), "far": "#9a7f6a", "near": "#7a6555", "water": "#3e8fd1",
        "earth": "#6b4f35", "dot": "#56402a", "top": "#a39450", "top_shade": "#6f6436", "top_light": "#c9b86a"},
    3: {"sky": ("#3c3a4a", "#5a5670"), "far": "#4a4759", "near": "#2f2d3b", "glow": "#d8f0a0",
        "earth": "#6d6a7d", "dot": "#57546a", "top": "#6f8f4a", "top_shade": "#4f6a33", "top_light": "#8fae62"},
    4: {"sky": ("#8d8a86", "#c9c2b5"), "far": "#6f6b66", "near": "#56524e", "rust": "#9c5a3c", "lamp": "#d8433b",
        "earth": "#7a7f86", "dot": "#5d6066", "top": "#8c8f94", "top_shade": "#5d6066", "top_light": "#c9ccd1"},
}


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
        body += "".join(f'<ellipse cx="{cx + dx}" cy="{cy + dy}" rx="{r}" ry="{r * 0.6:.0f}" fill="#ffffff" opacity="0.7"/>\n'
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
    # A river winding out of the hills towards the front.
    body += (f'<path d="M{WIDTH * 0.55:.0f},{FLOOR - 200} C{WIDTH * 0.5:.0f},{FLOOR - 120} {WIDTH * 0.7:.0f},{FLOOR - 80} '
             f'{WIDTH * 0.62:.0f},{FLOOR} L{WIDTH * 0.74:.0f},{FLOOR} C{WIDTH * 0.8:.0f},{FLOOR - 90} {WIDTH * 0.58:.0f},{FLOOR - 130} '
             f'{WIDTH * 0.57:.0f},{FLOOR - 200} Z" fill="{c["water"]}" opacity="0.7"/>\n')
    for x in range(20, WIDTH, 60):
        h = rng.randint(25, 55)
        body += f'<rect x="{x}" y="{FLOOR - h}" width="5" height="{h}" rx="2" fill="#6f6436"/>\n'
    return body


def cave(c, rng):
    body = ""
    for x in range(0, WIDTH, 80):
        length = rng.randint(60, 220)
        body += f'<path d="M{x},0 L{x + 80},0 L{x + 40 + rng.randint(-15, 15)},{length} Z" fill="{c["near"]}"/>\n'
    for _ in range(160):
        x, y, r = rng.randint(0, WIDTH), rng.randint(150, FLOOR - 200), rng.choice((3, 4, 5))
        body += f'<circle cx="{x}" cy="{y}" r="{r}" fill="{c["glow"]}" opacity="{rng.uniform(0.4, 0.9):.2f}"/>\n'
    body += f'<path d="{ridge(rng, FLOOR - 260, 80, (2, 5))}" fill="{c["far"]}"/>\n'
    for x in range(0, WIDTH, 120):
        h = rng.randint(40, 160)
        body += f'<path d="M{x},{FLOOR} L{x + 60},{FLOOR - h} L{x + 120},{FLOOR} Z" fill="{c["near"]}"/>\n'
    return body


def factory(c, rng):
    body = ""
    for x in range(60, WIDTH, 260):
        w, h = rng.randint(50, 80), rng.randint(500, 800)
        body += f'<rect x="{x}" y="{FLOOR - h}" width="{w}" height="{h}" fill="{c["far"]}"/>\n'
        body += f'<rect x="{x - 6}" y="{FLOOR - h}" width="{w + 12}" height="24" rx="4" fill="{c["near"]}"/>\n'
        body += f'<rect x="{x}" y="{FLOOR - h + 60}" width="{w}" height="16" fill="{c["rust"]}"/>\n'
        for i in range(3):
            body += (f'<circle cx="{x + w / 2 + 30 * i:.0f}" cy="{FLOOR - h - 50 - 70 * i}" r="{40 + 15 * i}" '
                     f'fill="#b1aca4" opacity="0.6"/>\n')
    body += (f'<rect x="0" y="{FLOOR - 330}" width="{WIDTH}" height="330" fill="{c["near"]}"/>\n'
             f'<rect x="0" y="{FLOOR - 260}" width="{WIDTH}" height="22" fill="{c["rust"]}"/>\n'
             f'<rect x="0" y="{FLOOR - 140}" width="{WIDTH}" height="14" fill="{c["far"]}"/>\n')
    for x in range(100, WIDTH, 300):
        body += f'<rect x="{x}" y="{FLOOR - 300}" width="90" height="60" rx="6" fill="#e8c26a" opacity="0.7"/>\n'
        body += f'<circle cx="{x + 180}" cy="{FLOOR - 200}" r="12" fill="{c["lamp"]}"/>\n'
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
                 f'<rect x="0" y="0" width="100" height="3" fill="{c["top_shade"]}"/>\n'
                 f'<rect x="0" y="3" width="100" height="3" fill="{c["top_light"]}"/>\n')
    return svg(100, 100, body)


def slope_tile(c):
    return svg(100, 100,
               f'<polygon points="0,100 100,0 100,100" fill="{c["earth"]}"/>\n'
               f'<ellipse cx="72" cy="70" rx="5" ry="3.5" fill="{c["dot"]}"/>\n'
               f'<ellipse cx="88" cy="40" rx="3.5" ry="2.5" fill="{c["dot"]}"/>\n'
               f'<ellipse cx="50" cy="90" rx="4" ry="3" fill="{c["dot"]}"/>\n'
               f'<polygon points="0,100 100,0 100,22 22,100" fill="{c["top_shade"]}"/>\n'
               f'<polygon points="0,100 100,0 100,17 17,100" fill="{c["top"]}"/>\n'
               f'<polyline points="1.5,100 100,1.5" fill="none" stroke="{c["top_shade"]}" stroke-width="3"/>\n'
               f'<polyline points="6,98.5 98.5,6" fill="none" stroke="{c["top_light"]}" stroke-width="3"/>\n')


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
             f'<rect x="0" y="0" width="{width}" height="3" fill="{c["top_shade"]}"/>\n'
             f'<rect x="0" y="3" width="{width}" height="3" fill="{c["top_light"]}"/>\n')
    return svg(width, height, body)


def main():
    for number, c in CHAPTERS.items():
        (SPRITES / f"backdrop_{number}.svg").write_text(backdrop(number))
        (SPRITES / f"underground_{number}.svg").write_text(underground(number))
        if number > 1:  # chapter 1 keeps the first tiles, ground.svg and earth.svg
            (SPRITES / f"ground_{number}.svg").write_text(ground_tile(c))
            (SPRITES / f"earth_{number}.svg").write_text(ground_tile(c, top=False))
            (SPRITES / f"slope_{number}.svg").write_text(slope_tile(c))
        print("drew chapter", number)


if __name__ == "__main__":
    main()
