#!/usr/bin/env python3
"""Writes the game's placeholder music loops into content/audio/music as OGG files.

Each loop is four bars of a slow chord progression (a soft pad, a bass pulse and an
arpeggio) in the mood of its scene, 16 s long so it loops without a seam. Run it again
after changing a track; it needs python3 and oggenc (Debian: vorbis-tools).
"""
import math
import os
import struct
import subprocess
import sys
import tempfile
import wave

RATE = 22050
BAR = 4.0  # seconds per chord

# name: (root MIDI note, chords as semitone offsets of their roots, minor?, arpeggio speed)
TRACKS = {
    "Muzyka_start": (45, [0, 8, 3, 10], True, 4),
    "Muzyka_vvedenie": (43, [0, 5, 8, 7], True, 2),
    "Muzyka_obuchenie": (48, [0, 5, 9, 7], False, 4),
    "Muzyka_level_1": (45, [0, 10, 8, 7], True, 6),
    "Muzyka_level_2": (47, [0, 3, 8, 10], True, 4),
    "Muzyka_level_3": (50, [0, 7, 9, 5], False, 6),
    "Muzyka_level_4": (44, [0, 1, 8, 7], True, 8),
    "Muzyka_final": (48, [0, 9, 5, 7], False, 3),
}


def hz(note):
    return 440.0 * 2 ** ((note - 69) / 12.0)


def render(root, chords, minor, arp):
    total = int(RATE * BAR * len(chords))
    out = [0.0] * total
    third = 3 if minor else 4
    for bar, offset in enumerate(chords):
        start = int(bar * BAR * RATE)
        n = int(BAR * RATE)
        base = root + offset
        chord = [base, base + third, base + 7]
        for i in range(n):
            t = i / RATE
            # Pad: fades in and out within its bar so the bars join without a click.
            env = min(1.0, t / 0.6, (BAR - t) / 0.6)
            pad = sum(math.sin(2 * math.pi * hz(nn + 12) * t) for nn in chord) / 3
            # Bass: a pulse on each beat.
            beat = t % 1.0
            bass = math.sin(2 * math.pi * hz(base - 12) * t) * math.exp(-3.0 * beat)
            # Arpeggio: chord notes in turn, each a short plucked tone.
            step = 1.0 / arp
            k = int(t / step)
            tt = t - k * step
            note = chord[k % 3] + 24
            pluck = math.sin(2 * math.pi * hz(note) * t) * math.exp(-6.0 * tt) * min(1.0, tt / 0.005)
            out[start + i] += env * (0.22 * pad + 0.30 * bass + 0.16 * pluck)
    return out


def main():
    folder = os.path.join(os.path.dirname(__file__), "..", "content", "audio", "music")
    os.makedirs(folder, exist_ok=True)
    for name, (root, chords, minor, arp) in TRACKS.items():
        samples = render(root, chords, minor, arp)
        peak = max(abs(s) for s in samples) or 1.0
        with tempfile.TemporaryDirectory() as tmp:
            wav_path = os.path.join(tmp, name + ".wav")
            with wave.open(wav_path, "wb") as w:
                w.setnchannels(1)
                w.setsampwidth(2)
                w.setframerate(RATE)
                w.writeframes(b"".join(struct.pack("<h", int(32000 * 0.8 * s / peak)) for s in samples))
            out = os.path.join(folder, name + ".ogg")
            subprocess.run(["oggenc", "-Q", "-q", "0", "-o", out, wav_path], check=True)
        print(out, os.path.getsize(out), "bytes")


if __name__ == "__main__":
    sys.exit(main())
