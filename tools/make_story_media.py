#!/usr/bin/env python3
"""Makes the media of the story screens from the game's own art and sounds:

    assets/video/intro.mp4       15 s, 832 x 384 (19.5:9, so every screen shape is filled; what
                                 matters stays in the middle 4:3), 25 pictures a second, H.264,
                                 with the game's music as its sound track (mono AAC); it does
                                 not loop
    assets/sounds/end_gods.wav   the sting of the gods' ending: a rising chime over a chord
    assets/sounds/end_factory.wav  the sting of the factory's ending: a boom, then two bells

The video is put together by the ffmpeg program (Debian's, which reads SVG through librsvg)
from the sprites in assets/sprites/ in three shots: the forest god meets Brindle; three gods
behind bars; the factory, from which the god runs to lure the catchers away. Both stings and
the video's sound begin with a short silence, so a screen that mutes them at its start is
never heard for a frame.

    python3 tools/make_story_media.py

The script stops with an error if the video reaches 2 MB or a sting 100 KB.
"""
import math
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
SPRITES = os.path.join(ROOT, "assets", "sprites")
sys.path.insert(0, HERE)
import make_sounds as synth  # noqa: E402  (the game's own sound helpers)

W, H, FPS = 832, 384, 25
SHOT = 5.0
VIDEO_LIMIT = 2 * 1024 * 1024
STING_LIMIT = 100 * 1024
LEAD_IN = 0.15  # seconds of silence before any sound
STING_SECONDS = 1.12  # lead-in included; 16-bit mono WAVs, so their length is known without a device
FF = ["ffmpeg", "-hide_banner", "-loglevel", "error", "-y"]


def run(args):
    subprocess.run(FF + args, check=True)


def raster(tmp, sprite, width, height, name=None):
    """An SVG of assets/sprites/ (or a path) as a PNG of the given size."""
    source = sprite if os.path.isabs(sprite) else os.path.join(SPRITES, sprite + ".svg")
    out = os.path.join(tmp, (name or os.path.basename(sprite)) + f"_{width}x{height}.png")
    run(["-width", str(width), "-height", str(height), "-i", source, out])
    return out


def sky(tmp, name, top, bottom):
    """A sky of two colours, top to bottom, the one gradient the look allows."""
    path = os.path.join(tmp, name + ".svg")
    with open(path, "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">'
                f'<defs><linearGradient id="g" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="{H}"><stop offset="0" stop-color="{top}"/>'
                f'<stop offset="1" stop-color="{bottom}"/></linearGradient></defs>'
                f'<rect width="{W}" height="{H}" fill="url(#g)"/></svg>')
    return raster(tmp, path, W, H, name)


def ground(tmp, name, earth, top, shade):
    """A strip of ground the width of the video, with its top edge."""
    path = os.path.join(tmp, name + ".svg")
    with open(path, "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="70" viewBox="0 0 {W} 70">'
                f'<rect y="12" width="{W}" height="58" fill="{earth}"/>'
                f'<rect width="{W}" height="16" rx="6" fill="{top}" stroke="{shade}" stroke-width="3"/></svg>')
    return raster(tmp, path, W, 70, name)


def shot(tmp, name, background, layers):
    """One shot of SHOT seconds: `layers` are (png, x expression, y expression, extra filter,
    optionally a when-shown expression) laid over the background in order; the shot fades in
    from and out to black."""
    inputs = ["-loop", "1", "-framerate", str(FPS), "-t", str(SHOT), "-i", background]
    graph = []
    for k, (png, _, _, extra, *_) in enumerate(layers, start=1):
        inputs += ["-loop", "1", "-framerate", str(FPS), "-t", str(SHOT), "-i", png]
        graph.append(f"[{k}:v]format=rgba{',' + extra if extra else ''}[l{k}]")
    last = "0:v"
    for k, (_, x, y, _, *when) in enumerate(layers, start=1):
        shown = f":enable='{when[0]}'" if when else ""
        graph.append(f"[{last}][l{k}]overlay=x='{x}':y='{y}':eval=frame{shown}[o{k}]")
        last = f"o{k}"
    graph.append(f"[{last}]fade=in:st=0:d=0.4,fade=out:st={SHOT - 0.5}:d=0.5,format=yuv420p[v]")
    out = os.path.join(tmp, name + ".mp4")
    run(inputs + ["-filter_complex", ";".join(graph), "-map", "[v]", "-r", str(FPS),
                  "-c:v", "libx264", "-crf", "12", "-preset", "veryfast", out])
    return out


def make_video(path):
    with tempfile.TemporaryDirectory() as tmp:
        god = raster(tmp, "god", 120, 180)
        creature = raster(tmp, "creature", 84, 84)
        leaf = raster(tmp, "leaf_intact", 34, 34)
        jail = raster(tmp, "jail", 150, 196)
        factory = raster(tmp, "factory", 282, 188)
        hills = raster(tmp, "hills", W, 250)
        bush = raster(tmp, "bush", 150, 112)
        floor = H - 60  # the top of the ground strip

        # 1. The forest by day: the god appears, Brindle hops in from the left.
        forest = shot(tmp, "forest", sky(tmp, "day", "#9fd8e8", "#e8f4e0"), [
            (hills, "0", str(H - 250 - 20), ""),
            (ground(tmp, "grass", "#6b4f35", "#86b94a", "#4f7a2e"), "0", str(floor), ""),
            (bush, "600", str(floor - 100), ""),
            (god, "470", str(floor - 176), "fade=in:st=0.3:d=1.2:alpha=1"),
            (creature, "-90+min(t,2.4)*(380/2.4)", f"{floor - 80}-abs(sin(min(t,2.4)*7))*46", ""),
            (leaf, "mod(t*90+100,{})".format(W), "60+30*sin(t*2)", ""),
            (leaf, "mod(t*70+520,{})".format(W), "120+24*sin(t*2.6+1)", ""),
        ])
        # 2. Hills at dusk: the other three gods, caught behind bars.
        gods = [(god, str(x + 15), str(floor - 178), f"hue=h={h}") for x, h in ((190, 30), (341, 160), (492, 260))]
        jails = [(jail, str(x), str(floor - 192), "") for x in (190, 341, 492)]
        caught = shot(tmp, "caught", sky(tmp, "dusk", "#f3b37a", "#f7e3c4"), [
            (ground(tmp, "reeds", "#6b4f35", "#9a7f6a", "#7a6555"), "0", str(floor), ""),
        ] + gods + jails)
        # 3. The factory: its lamp blinks; the god runs off to lure the catchers away, and
        # Brindle sets out.
        lamp = raster(tmp, os.path.join(SPRITES, "particle.svg"), 60, 60, "lamp")
        factory_x, factory_y = 380, floor - 182
        away = shot(tmp, "factory", sky(tmp, "smog", "#8d8a86", "#c9c2b5"), [
            (ground(tmp, "plates", "#7a7f86", "#9c5a3c", "#5d6066"), "0", str(floor), ""),
            (factory, str(factory_x), str(factory_y), ""),
            (lamp, str(factory_x + 238 * 282 // 300 - 30), str(factory_y + 86 * 188 // 200 - 30),
             "colorchannelmixer=rr=1:gg=0.25:bb=0.2:aa=0.6", "lt(mod(t,1),0.5)"),
            (god, "330-max(t-0.8,0)*150", str(floor - 176), ""),
            (creature, "190+max(t-3,0)*120", f"{floor - 80}-abs(sin(max(t-3,0)*7))*46", ""),
        ])
        parts = os.path.join(tmp, "parts.txt")
        with open(parts, "w") as f:
            for clip in (forest, caught, away):
                f.write(f"file '{clip}'\n")
        total = 3 * SHOT
        run(["-f", "concat", "-safe", "0", "-i", parts,
             "-i", os.path.join(ROOT, "assets", "sounds", "music.ogg"),
             "-filter_complex",
             f"[1:a]atrim=0:{total - LEAD_IN},asetpts=PTS-STARTPTS,adelay={int(LEAD_IN * 1000)},"
             f"afade=in:st={LEAD_IN}:d=0.4,afade=out:st={total - 1.6}:d=1.6,aformat=channel_layouts=mono[a]",
             "-map", "0:v", "-map", "[a]", "-t", str(total),
             "-c:v", "libx264", "-crf", "30", "-preset", "slow", "-tune", "animation", "-pix_fmt", "yuv420p",
             "-g", str(2 * FPS), "-c:a", "aac", "-b:a", "64k", "-ac", "1", "-ar", "44100",
             "-movflags", "+faststart", "-map_metadata", "-1", path])


def sting_gods():
    """Freedom: a chord swelling under a chime that climbs a major arpeggio."""
    buf = synth.silence(STING_SECONDS)
    chord = synth.pad([synth.note_freq(m) for m in (60, 64, 67)], STING_SECONDS - LEAD_IN)
    synth.mix_into(buf, chord, LEAD_IN, gain=0.12)
    for k, midi in enumerate((72, 76, 79, 84)):
        synth.mix_into(buf, synth.bell(synth.note_freq(midi), 0.9), LEAD_IN + 0.1 * k, gain=0.7 + 0.1 * k)
    return synth.fade_out(synth.normalise(buf, 0.7), 0.25)


def sting_factory(rng):
    """The factory falls: a low boom with rubble, then two bells of relief."""
    buf = synth.silence(STING_SECONDS)
    n = int(0.8 * synth.RATE)
    boom = []
    phase = 0.0
    for i in range(n):
        t = i / synth.RATE
        phase += synth.TAU * (38.0 + 60.0 * math.exp(-t * 6.0)) / synth.RATE
        boom.append(math.sin(phase) * math.exp(-t * 3.5) * min(1.0, t / 0.004))
    rubble = synth.low_pass([rng.uniform(-1, 1) for _ in range(n)], lambda t: 200 + 2200 * math.exp(-t * 5.0))
    rubble_env = synth.envelope(n, 0.003, 4.0)
    boom = [b + 0.9 * r * e for b, r, e in zip(boom, rubble, rubble_env)]
    synth.mix_into(buf, boom, LEAD_IN, gain=1.0)
    for k, midi in enumerate((79, 84)):
        synth.mix_into(buf, synth.bell(synth.note_freq(midi), 0.6), LEAD_IN + 0.42 + 0.16 * k, gain=0.45)
    return synth.fade_out(synth.normalise(buf, 0.8), 0.2)


def main():
    import random
    video = os.path.join(ROOT, "assets", "video", "intro.mp4")
    sounds = os.path.join(ROOT, "assets", "sounds")
    os.makedirs(os.path.dirname(video), exist_ok=True)
    synth.write_wav(os.path.join(sounds, "end_gods.wav"), sting_gods())
    synth.write_wav(os.path.join(sounds, "end_factory.wav"), sting_factory(random.Random(73)))
    make_video(video)
    problems = []
    for path, limit in ((video, VIDEO_LIMIT), (os.path.join(sounds, "end_gods.wav"), STING_LIMIT),
                        (os.path.join(sounds, "end_factory.wav"), STING_LIMIT)):
        size = os.path.getsize(path)
        print("%-16s %8d bytes" % (os.path.basename(path), size))
        if size >= limit:
            problems.append(os.path.basename(path))
    if problems:
        sys.exit("too big: " + ", ".join(problems))


if __name__ == "__main__":
    main()
