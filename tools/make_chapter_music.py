#!/usr/bin/env python3
"""Synthesises the tunes of chapters 2 to 4 into assets/sounds/ (chapter 1 plays music.ogg
of tools/make_sounds.py), with the same instruments and the same loop rule:

    python3 tools/make_chapter_music.py            # music_2.ogg, music_3.ogg, music_4.ogg
    python3 tools/make_chapter_music.py OUT_DIR

  music_2.ogg  hills at dusk: slower and warmer, F major, low pads and a walking bass
  music_3.ogg  caves at night: sparse A minor notes with echoes, long silences
  music_4.ogg  the factory: a steady mechanical beat of clanks under a D minor ostinato (four bars)
Each is mono, 44.1 kHz and under 100 KB; a fixed seed makes every run write the same file."""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_sounds import (RATE, SIZE_LIMIT, TAU, encode_ogg, envelope, mix_into, normalise, note_freq, pad,  # noqa: E402
                         pluck, silence)


def dusk():
    beat = 60.0 / 76
    bars = 8
    buf = silence(bars * 4 * beat)
    chords = [(41, 45, 48), (38, 41, 45), (46, 50, 53), (48, 52, 55)]  # F, Dm, Bb, C
    melody = [(0, 69), (1.5, 72), (3, 70), (0, 67), (2, 65), (0, 70), (1, 69), (2, 67), (0, 72), (2, 76)]
    for bar in range(bars):
        start = bar * 4 * beat
        root, third, fifth = chords[bar % 4]
        mix_into(buf, pad([note_freq(m + 12) for m in (root, third, fifth)], 4 * beat), start, gain=0.09, wrap=True)
        for step, offset in enumerate((0, 1, 2, 3)):
            bass = root - 12 + (0, 7, 12, 7)[step]
            mix_into(buf, pluck(note_freq(bass), beat * 1.2), start + offset * beat, gain=0.28, wrap=True)
        offset, midi = melody[bar % len(melody)]
        mix_into(buf, pluck(note_freq(midi), 2 * beat), start + offset * beat, gain=0.3, wrap=True)
        mix_into(buf, pluck(note_freq(midi - 3), 1.5 * beat), start + (offset + 2) % 4 * beat, gain=0.22, wrap=True)
    return normalise(buf, 0.6)


def cave():
    beat = 60.0 / 70
    bars = 8
    buf = silence(bars * 4 * beat)
    notes = [69, 72, 76, 74, 71, 67, 64, 72]  # A minor, one or two notes a bar
    for bar in range(bars):
        start = bar * 4 * beat
        mix_into(buf, pad([note_freq(45), note_freq(52)], 4 * beat), start, gain=0.05, wrap=True)
        for offset, midi in ((0, notes[bar]), (2.5, notes[(bar + 3) % len(notes)])) if bar % 2 else ((0, notes[bar]),):
            tone = pluck(note_freq(midi), 2.5 * beat)
            # Three echoes, each quieter, as off the walls of a cave.
            for echo in range(4):
                mix_into(buf, tone, start + offset * beat + echo * 0.75 * beat, gain=0.32 * 0.45 ** echo, wrap=True)
    return normalise(buf, 0.55)


def clank(rng, seconds, pitch):
    """A short metallic hit: a few inharmonic partials and a burst of noise."""
    n = int(seconds * RATE)
    env = envelope(n, 0.002, 18)
    partials = (1.0, 2.76, 5.4)
    return [env[i] * (sum(math.sin(TAU * pitch * p * i / RATE) / (k + 1) for k, p in enumerate(partials))
                      + 0.15 * rng.uniform(-1, 1)) for i in range(n)]


def factory():
    beat = 60.0 / 104
    bars = 4
    buf = silence(bars * 4 * beat)
    rng = random.Random(4)
    heavy, light = clank(rng, 0.35, 70), clank(rng, 0.12, 900)
    ostinato = [62, 65, 69, 65, 62, 65, 70, 69]  # D minor
    for bar in range(bars):
        start = bar * 4 * beat
        for b in range(4):
            mix_into(buf, heavy, start + b * beat, gain=0.5 if b % 2 == 0 else 0.3, wrap=True)
            mix_into(buf, light, start + (b + 0.5) * beat, gain=0.18, wrap=True)
        for step in range(8):
            midi = ostinato[step] - (0 if bar % 4 < 2 else 2)
            mix_into(buf, pluck(note_freq(midi - 12), beat * 0.6), start + step * beat / 2, gain=0.22, wrap=True)
        mix_into(buf, pad([note_freq(50), note_freq(57)], 4 * beat), start, gain=0.05, wrap=True)
    return normalise(buf, 0.6)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "assets", "sounds")
    os.makedirs(out_dir, exist_ok=True)
    too_big = []
    for name, tune in (("music_2.ogg", dusk), ("music_3.ogg", cave), ("music_4.ogg", factory)):
        path = os.path.join(out_dir, name)
        encode_ogg(tune(), path)
        size = os.path.getsize(path)
        print("%-12s %6d bytes" % (name, size))
        if size >= SIZE_LIMIT:
            too_big.append(name)
    if too_big:
        sys.exit("over 100 KB: " + ", ".join(too_big))


if __name__ == "__main__":
    main()
