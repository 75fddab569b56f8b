#!/usr/bin/env python3
"""Synthesises the game's sounds into assets/sounds/.

Uses only the Python 3 standard library (wave, math, struct, random, tempfile,
subprocess) plus the ffmpeg program, which encodes the music to OGG Vorbis.
No recordings: every sound is built from sine waves, noise and envelopes, and
a fixed random seed makes each run write the same samples.

    python3 tools/make_sounds.py            # writes into assets/sounds/
    python3 tools/make_sounds.py OUT_DIR    # writes somewhere else

All files are mono, 44.1 kHz; the WAVs are 16-bit. The script stops with an
error if any file would reach 100 KB.
"""
import math
import os
import random
import struct
import subprocess
import sys
import tempfile
import wave

RATE = 44100
SIZE_LIMIT = 100 * 1024
TAU = 2.0 * math.pi


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix_into(buf, samples, start_seconds, gain=1.0, wrap=False):
    """Adds samples into buf; with wrap the tail runs on at buf's start, so a loop has no seam."""
    start = int(start_seconds * RATE)
    n = len(buf)
    for i, s in enumerate(samples):
        j = start + i
        if j >= n:
            if not wrap:
                break
            j %= n
        buf[j] += s * gain


def envelope(n, attack, decay_rate):
    """Linear attack in seconds, then exponential decay (per second)."""
    a = max(1, int(attack * RATE))
    out = []
    for i in range(n):
        if i < a:
            out.append(i / a)
        else:
            out.append(math.exp(-decay_rate * (i - a) / RATE))
    return out


def fade_out(samples, seconds):
    n = min(len(samples), int(seconds * RATE))
    for k in range(n):
        samples[len(samples) - 1 - k] *= k / n
    return samples


def low_pass(samples, cutoff_of_time):
    """One-pole low-pass whose cutoff (Hz) may change over time: cutoff_of_time(t)."""
    out = []
    y = 0.0
    for i, x in enumerate(samples):
        fc = cutoff_of_time(i / RATE)
        a = 1.0 - math.exp(-TAU * fc / RATE)
        y += a * (x - y)
        out.append(y)
    return out


def normalise(samples, peak):
    top = max(abs(s) for s in samples) or 1.0
    return [s * peak / top for s in samples]


def write_wav(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        clipped = [max(-32767, min(32767, int(round(s * 32767)))) for s in samples]
        w.writeframes(struct.pack("<%dh" % len(clipped), *clipped))


# --- effects -----------------------------------------------------------------

def shot(rng):
    """Soft "whoop": a rising sine sweep with a breath of air."""
    dur = 0.32
    n = int(dur * RATE)
    env = envelope(n, 0.04, 11.0)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        freq = 220.0 + 700.0 * (t / dur) ** 0.7
        phase += TAU * freq / RATE
        out.append((math.sin(phase) + 0.25 * math.sin(2 * phase)) * env[i])
    air = low_pass([rng.uniform(-1, 1) for _ in range(n)], lambda t: 600 + 3000 * t / dur)
    air_env = envelope(n, 0.06, 14.0)
    out = [s + 0.5 * a * e for s, a, e in zip(out, air, air_env)]
    return fade_out(normalise(out, 0.6), 0.03)


def bell(freq, seconds):
    """A short bright chime: a few partials, the high ones dying first."""
    n = int(seconds * RATE)
    partials = ((1.0, 1.0, 4.0), (2.0, 0.45, 6.0), (3.0, 0.2, 9.0), (4.2, 0.12, 14.0))
    out = []
    a = int(0.004 * RATE)
    for i in range(n):
        t = i / RATE
        s = 0.0
        for ratio, amp, decay in partials:
            s += amp * math.exp(-decay * t) * math.sin(TAU * freq * ratio * t)
        out.append(s * min(1.0, i / a))
    return fade_out(out, 0.05)


def win():
    """Bright three-note chime rising through a major triad."""
    buf = silence(1.0)
    for k, freq in enumerate((1046.5, 1318.5, 1568.0)):
        mix_into(buf, bell(freq, 1.0 - 0.12 * k), 0.12 * k, gain=0.8 + 0.2 * k)
    return fade_out(normalise(buf, 0.7), 0.15)


def locked():
    """Soft wooden knock, twice and falling: the door will not open yet."""
    buf = silence(0.3)
    for k, freq in enumerate((392.0, 311.1)):
        n = int(0.12 * RATE)
        knock = [math.sin(TAU * freq * i / RATE) * math.exp(-30.0 * i / RATE) * min(1.0, i / (0.003 * RATE))
                 for i in range(n)]
        mix_into(buf, knock, 0.11 * k, gain=1.0 - 0.2 * k)
    return fade_out(normalise(low_pass(buf, lambda t: 1800.0), 0.35), 0.03)


def death(rng):
    """Dull thud: a low body falling in pitch and a muffled knock."""
    dur = 0.45
    n = int(dur * RATE)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        freq = 45.0 + 75.0 * math.exp(-t * 18.0)
        phase += TAU * freq / RATE
        out.append(math.sin(phase) * math.exp(-t * 9.0) * min(1.0, t / 0.003))
    knock = low_pass([rng.uniform(-1, 1) for _ in range(n)], lambda t: 400.0)
    knock_env = envelope(n, 0.002, 40.0)
    out = [s + 1.5 * k * e for s, k, e in zip(out, knock, knock_env)]
    return fade_out(normalise(out, 0.85), 0.05)


def splash(rng):
    """Water: a noise burst closing from bright to dull, then a few bubbles."""
    dur = 0.7
    n = int(dur * RATE)
    noise = [rng.uniform(-1, 1) for _ in range(n)]
    body = low_pass(noise, lambda t: 300 + 5000 * math.exp(-t * 6.0))
    env = envelope(n, 0.01, 7.0)
    out = [b * e for b, e in zip(body, env)]
    for _ in range(6):
        start = rng.uniform(0.08, 0.45)
        freq = rng.uniform(500, 1100)
        m = int(0.06 * RATE)
        bubble = []
        phase = 0.0
        for i in range(m):
            t = i / RATE
            phase += TAU * freq * (1 + 8 * t) / RATE
            bubble.append(math.sin(phase) * math.exp(-t * 50) * min(1.0, i / 40))
        mix_into(out, fade_out(bubble, 0.01), start, gain=0.25)
    return fade_out(normalise(out, 0.7), 0.1)


# --- music -------------------------------------------------------------------

BPM = 96
BEAT = 60.0 / BPM
BARS = 8


def note_freq(midi):
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


def pluck(freq, seconds):
    """A soft plucked note: a few harmonics with a gentle decay."""
    n = int(seconds * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        s = (math.sin(TAU * freq * t) + 0.3 * math.sin(TAU * 2 * freq * t) * math.exp(-t * 3)
             + 0.1 * math.sin(TAU * 3 * freq * t) * math.exp(-t * 6))
        out.append(s * math.exp(-t * 2.2) * min(1.0, i / 200))
    return fade_out(out, 0.08)


def pad(freqs, seconds):
    """A slow, round chord held for a bar."""
    n = int(seconds * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        swell = min(1.0, t / 0.4) * min(1.0, (seconds - t) / 0.5)
        s = sum(math.sin(TAU * f * t) + 0.15 * math.sin(TAU * 2 * f * t) for f in freqs)
        out.append(s * max(0.0, swell))
    return out


def music():
    """Eight calm bars in C major (C Am F G, twice), built to loop without a seam."""
    length = BARS * 4 * BEAT
    buf = silence(length)
    chords = [(48, 52, 55), (45, 48, 52), (41, 45, 48), (43, 47, 50)]  # C, Am, F, G (MIDI)
    melody = [
        # bar by bar: (beat offset, MIDI note, beats long)
        [(0, 72, 1), (1, 76, 1), (2, 79, 1.5), (3.5, 76, 0.5)],
        [(0, 74, 1), (1, 72, 1), (2, 69, 2)],
        [(0, 69, 1), (1, 72, 1), (2, 77, 1.5), (3.5, 76, 0.5)],
        [(0, 74, 2), (2, 71, 1), (3, 74, 1)],
        [(0, 76, 1), (1, 79, 1), (2, 84, 1.5), (3.5, 81, 0.5)],
        [(0, 79, 1), (1, 76, 1), (2, 72, 2)],
        [(0, 77, 1), (1, 76, 1), (2, 74, 1), (3, 72, 1)],
        [(0, 71, 1.5), (1.5, 74, 0.5), (2, 67, 2)],
    ]
    for bar in range(BARS):
        start = bar * 4 * BEAT
        root, third, fifth = chords[bar % 4]
        mix_into(buf, pad([note_freq(m + 12) for m in (root, third, fifth)], 4 * BEAT), start, gain=0.07, wrap=True)
        for beat in (0, 2):
            mix_into(buf, pluck(note_freq(root - 12 if beat == 0 else root - 5), 2 * BEAT), start + beat * BEAT,
                     gain=0.35, wrap=True)
        for offset, midi, beats in melody[bar]:
            mix_into(buf, pluck(note_freq(midi), beats * BEAT + 0.6), start + offset * BEAT, gain=0.3, wrap=True)
    return normalise(buf, 0.6)


def encode_ogg(samples, path):
    with tempfile.TemporaryDirectory() as tmp:
        raw = os.path.join(tmp, "music.wav")
        write_wav(raw, samples)
        subprocess.run(["ffmpeg", "-loglevel", "error", "-y", "-i", raw, "-ac", "1", "-ar", str(RATE),
                        "-c:a", "libvorbis", "-q:a", "2", "-map_metadata", "-1",
                        "-fflags", "+bitexact", "-flags:a", "+bitexact", path], check=True)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "assets", "sounds")
    os.makedirs(out_dir, exist_ok=True)
    rng = random.Random(1337)
    effects = {"shot.wav": shot(rng), "win.wav": win(), "death.wav": death(rng), "splash.wav": splash(rng),
               "locked.wav": locked()}
    for name, samples in effects.items():
        write_wav(os.path.join(out_dir, name), samples)
    encode_ogg(music(), os.path.join(out_dir, "music.ogg"))
    too_big = []
    for name in list(effects) + ["music.ogg"]:
        size = os.path.getsize(os.path.join(out_dir, name))
        print("%-12s %6d bytes" % (name, size))
        if size >= SIZE_LIMIT:
            too_big.append(name)
    if too_big:
        sys.exit("over 100 KB: " + ", ".join(too_big))


if __name__ == "__main__":
    main()
