"""The game's music: one score per level, written as MIDI and played by fluidsynth with the
General MIDI soundfont.

A score is a few sections (chord progressions with a melody, an accompaniment pattern, a
bass line and, for some, drums), laid out in an order that does not repeat itself for at
least 90 seconds. The melodies are drawn from the chord and the scale by a generator seeded
with the track's name, and every section's repeat varies them, so the pieces are composed
once and come out the same on every run.

Seamless loop: the score is played three times and the middle pass is cut out. Its start then already holds the tails (reverb, ringing notes) of the end of the
first pass, exactly as the loop's own end does: the end flows into the beginning.
"""
import os
import struct
import subprocess
import tempfile

import numpy as np

import dsp

SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
TPB = 480  # MIDI ticks per beat

# Scales as semitones from the root.
MAJOR = [0, 2, 4, 5, 7, 9, 11]
MINOR = [0, 2, 3, 5, 7, 8, 10]
DORIAN = [0, 2, 3, 5, 7, 9, 10]
LYDIAN = [0, 2, 4, 6, 7, 9, 11]
PHRYGIAN = [0, 1, 3, 5, 7, 8, 10]


class Score:
    """Notes on 16 MIDI channels, times in beats."""

    def __init__(self, bpm):
        self.bpm = bpm
        self.notes = []  # (start beat, length beats, channel, key, velocity)
        self.programs = {}  # channel -> (program, volume, pan, reverb)

    def instrument(self, ch, program, volume=100, pan=64, reverb=60):
        self.programs[ch] = (program, volume, pan, reverb)

    def note(self, at, length, ch, key, vel):
        if 0 <= key <= 127:
            self.notes.append((at, length, ch, int(key), int(max(1, min(127, vel)))))

    def midi(self, passes, beats):
        """A type-0 MIDI file playing the score `passes` times, then two bars of rest."""
        ev = []
        us = int(60_000_000 / self.bpm)
        ev.append((0, 0, bytes([0xFF, 0x51, 3]) + us.to_bytes(3, "big")))
        for ch, (prog, vol, pan, rev) in self.programs.items():
            ev.append((0, 1, bytes([0xC0 | ch, prog])))
            ev.append((0, 1, bytes([0xB0 | ch, 7, vol])))
            ev.append((0, 1, bytes([0xB0 | ch, 10, pan])))
            ev.append((0, 1, bytes([0xB0 | ch, 91, rev])))
            ev.append((0, 1, bytes([0xB0 | ch, 93, 20])))
        for p in range(passes):
            for at, length, ch, key, vel in self.notes:
                t0 = int(round((at + p * beats) * TPB))
                t1 = int(round((at + length + p * beats) * TPB))
                ev.append((t0, 3, bytes([0x90 | ch, key, vel])))
                ev.append((max(t0 + 1, t1), 2, bytes([0x80 | ch, key, 0])))
        end = int((passes * beats + 8) * TPB)
        ev.append((end, 9, bytes([0xFF, 0x2F, 0])))
        ev.sort(key=lambda e: (e[0], e[1]))
        body, last = bytearray(), 0
        for t, _, data in ev:
            body += vlq(t - last) + data
            last = t
        return (b"MThd" + struct.pack(">IHHH", 6, 0, 1, TPB) + b"MTrk" +
                struct.pack(">I", len(body)) + bytes(body))


def vlq(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append(0x80 | (n & 0x7F))
        n >>= 7
    return bytes(reversed(out))


# ---- composing ----


def chord_keys(root, scale, degree, size=4):
    """The notes of the chord on a scale degree (stacked thirds), as MIDI keys."""
    keys = []
    for k in range(size):
        i = degree + 2 * k
        keys.append(root + scale[i % 7] + 12 * (i // 7))
    return keys


def scale_key(root, scale, step):
    return root + scale[step % 7] + 12 * (step // 7)


def melody(rng, root, scale, chords, beats_per_bar, density, low=0, high=9, start=4):
    """A line over the chords: a walk on the scale steps, landing on chord tones on strong
    beats, with rests and longer notes at phrase ends. Returns (beat, length, step)."""
    out = []
    step = start
    rhythms = {
        3: [[1, 1, 1], [2, 1], [1.5, 0.5, 1], [3], [1, 0.5, 0.5, 1]],
        4: [[1, 1, 1, 1], [2, 1, 1], [1.5, 0.5, 2], [1, 0.5, 0.5, 2], [4], [0.5, 0.5, 1, 2],
            [2, 2], [1, 1, 2]],
    }[beats_per_bar]
    for bar, degree in enumerate(chords):
        tones = {(degree + 2 * k) % 7 for k in range(3)}
        pattern = rhythms[rng.integers(len(rhythms))]
        if bar % 4 == 3:
            pattern = [2, beats_per_bar - 2] if beats_per_bar == 4 else [3]
        t = 0.0
        for i, length in enumerate(pattern):
            if rng.random() > density and i > 0:
                t += length
                continue
            move = int(rng.choice([-2, -1, -1, 1, 1, 2, 0, 3, -3]))
            step = max(low, min(high, step + move))
            if t == 0 or length >= 2:
                # strong beats: the nearest chord tone
                for d in (0, -1, 1, -2, 2):
                    if (step + d) % 7 in tones and low <= step + d <= high:
                        step += d
                        break
            out.append((bar * beats_per_bar + t, length, step))
            t += length
    return out


def vary(rng, line, amount=0.3):
    """A repeat of a line with some notes moved a step and some turned into two."""
    out = []
    for at, length, step in line:
        r = rng.random()
        if r < amount / 2:
            step += int(rng.choice([-1, 1]))
        if r > 1 - amount / 2 and length >= 1:
            out.append((at, length / 2, step))
            out.append((at + length / 2, length / 2, step + int(rng.choice([-1, 1, 2]))))
            continue
        out.append((at, length, step))
    return out


def compose(name):
    """The score of one track: its plan (TRACKS) turned into notes."""
    plan = TRACKS[name]
    seed = sum((i + 1) * ord(c) for i, c in enumerate(name))
    rng = np.random.default_rng(seed)
    sc = Score(plan["bpm"])
    for ch, patch in plan["instruments"].items():
        sc.instrument(ch, *patch)
    meter = plan["meter"]
    root, scale = plan["root"], plan["scale"]
    lines = {}
    bar0 = 0
    for section in plan["form"]:
        chords = plan["sections"][section[0]]
        variant = section[1:]
        nb = len(chords)
        at0 = bar0 * meter
        # melody: the section's own line, varied on its repeats
        key = section[0]
        if key not in lines:
            lines[key] = melody(rng, root, scale, chords, meter, plan["density"],
                                *plan["range"], start=plan["range"][0] + 4)
        line = lines[key] if not variant else vary(rng, lines[key], 0.35)
        lead = plan["lead"] if "x" not in variant else plan.get("lead2", plan["lead"])
        if "b" not in variant:  # "b": a break without the melody
            for at, length, step in line:
                k = scale_key(root + 12 * plan["lead_octave"], scale, step)
                sc.note(at0 + at, length * 0.95, lead, k, plan["lead_vel"] +
                        int(rng.integers(-8, 8)))
        for b, degree in enumerate(chords):
            t = at0 + b * meter
            ch_keys = chord_keys(root, scale, degree, 4)
            plan["accompany"](sc, rng, t, meter, ch_keys, variant)
            bass = root + scale[degree % 7] - 12 * plan.get("bass_down", 1)
            plan["bass"](sc, rng, t, meter, bass, variant)
            if "drums" in plan:
                plan["drums"](sc, rng, t, meter, b, variant)
        bar0 += nb
    return sc, bar0 * meter


# Accompaniment, bass and drum patterns: (score, rng, bar start beat, beats per bar, chord
# keys or bass key, variant).


def pad(ch, vel=50, up=12):
    def f(sc, rng, t, m, keys, v):
        for k in keys[:3]:
            sc.note(t, m, ch, k + up, vel)
    return f


def arp(ch, pattern, step, vel=60, up=12, pad_ch=None, pad_vel=40):
    def f(sc, rng, t, m, keys, v):
        ks = [k + up for k in keys] + [k + up + 12 for k in keys]
        n = int(m / step)
        for i in range(n):
            k = ks[pattern[i % len(pattern)] % len(ks)]
            sc.note(t + i * step, step * 1.8, ch, k, vel + (8 if i == 0 else 0) -
                    int(rng.integers(0, 10)))
        if pad_ch is not None:
            for k in keys[:3]:
                sc.note(t, m, pad_ch, k + 12, pad_vel)
    return f


def both(*fs):
    def f(*a):
        for g in fs:
            g(*a)
    return f


def bass_long(ch, vel=70):
    def f(sc, rng, t, m, key, v):
        sc.note(t, m * 0.98, ch, key, vel)
    return f


def bass_pulse(ch, step=1.0, vel=75, fifth=True):
    def f(sc, rng, t, m, key, v):
        n = int(m / step)
        for i in range(n):
            k = key + (7 if fifth and i % 4 == 2 else 0)
            sc.note(t + i * step, step * 0.8, ch, k, vel - (0 if i % 2 == 0 else 12))
    return f


def bass_waltz(ch, vel=60):
    def f(sc, rng, t, m, key, v):
        sc.note(t, 1.0, ch, key, vel)
        sc.note(t + 1, 0.9, ch, key + 7, vel - 15)
        sc.note(t + 2, 0.9, ch, key + 12, vel - 18)
    return f


# General MIDI drum keys (channel 10, index 9)
KICK, SIDE, SNARE, HAT, HAT_OPEN, TOM_LO, BLOCK_HI, BLOCK_LO, SHAKER, TRI = (
    36, 37, 38, 42, 46, 45, 76, 77, 70, 81)


def machine_drums(sc, rng, t, m, bar, v):
    """A workshop's rhythm: kick and rim, hats in eighths, wood blocks like ratchets."""
    if "b" in v and bar % 2 == 1:
        return
    for i in range(int(m * 2)):
        beat = i / 2
        if i % 4 == 0:
            sc.note(t + beat, 0.2, 9, KICK, 92)
        if i % 4 == 2:
            sc.note(t + beat, 0.2, 9, SIDE, 78)
        sc.note(t + beat, 0.1, 9, HAT, 52 + (10 if i % 2 == 0 else 0))
        if i % 8 in (3, 6) or (bar % 4 == 3 and i % 2 == 1):
            sc.note(t + beat, 0.1, 9, BLOCK_HI if i % 3 else BLOCK_LO, 68)
    if bar % 8 == 7:
        sc.note(t + m - 0.5, 0.3, 9, TOM_LO, 80)


def soft_shaker(sc, rng, t, m, bar, v):
    for i in range(int(m * 2)):
        sc.note(t + i / 2, 0.1, 9, SHAKER, 30 + (12 if i % 2 == 0 else 0))
    if bar % 4 == 0:
        sc.note(t, 1.0, 9, TRI, 35)


TRACKS = {
    # the start screen: warm and slow
    "Muzyka_start": dict(
        bpm=72, meter=4, root=53, scale=MAJOR, density=0.75, range=(2, 11), lead_octave=1,
        lead=0, lead_vel=78, bass_down=1,
        instruments={0: (71, 88, 58, 70), 1: (4, 70, 70, 70), 2: (89, 62, 64, 90),
                     3: (42, 72, 60, 60), 4: (73, 80, 66, 80)},
        lead2=4,
        sections={"A": [0, 5, 3, 4, 0, 5, 1, 4], "B": [3, 4, 2, 5, 3, 4, 1, 4],
                  "C": [5, 3, 0, 4, 5, 3, 1, 4]},
        form=["A", "B", "Ax", "C"],
        accompany=both(arp(1, [0, 1, 2, 3, 2, 1, 0, 2], 0.5, 52), pad(2, 55)),
        bass=bass_long(3, 70)),
    # the introduction: a story beginning, gentle and a little mysterious
    "Muzyka_vvedenie": dict(
        bpm=72, meter=4, root=50, scale=DORIAN, density=0.7, range=(3, 12), lead_octave=1,
        lead=0, lead_vel=74,
        instruments={0: (8, 90, 70, 80), 1: (48, 66, 56, 80), 2: (46, 76, 76, 70),
                     3: (43, 70, 60, 60), 4: (68, 80, 50, 70)},
        lead2=4,
        sections={"A": [0, 6, 3, 4, 0, 6, 2, 4], "B": [5, 3, 6, 4, 5, 3, 2, 4],
                  "C": [2, 5, 1, 4, 2, 5, 3, 4]},
        form=["A", "B", "Ax", "C"],
        accompany=both(pad(1, 54), arp(2, [0, 2, 1, 3], 1.0, 48)),
        bass=bass_long(3, 64)),
    # the tutorial: sleepy, a lullaby in three
    "Muzyka_obuchenie": dict(
        bpm=66, meter=3, root=55, scale=MAJOR, density=0.8, range=(4, 12), lead_octave=1,
        lead=0, lead_vel=70,
        instruments={0: (10, 86, 64, 90), 1: (88, 58, 64, 100), 2: (46, 64, 80, 80),
                     3: (32, 56, 60, 60), 4: (11, 72, 50, 90)},
        lead2=4,
        sections={"A": [0, 3, 0, 4, 0, 3, 5, 4, 0, 3, 0, 4, 5, 1, 4, 0],
                  "B": [3, 4, 2, 5, 3, 4, 1, 4, 3, 4, 2, 5, 1, 4, 4, 0],
                  "C": [5, 2, 3, 0, 5, 2, 1, 4]},
        form=["A", "B", "C"],
        accompany=both(pad(1, 48), arp(2, [0, 1, 2], 1.0, 40)),
        bass=bass_waltz(3, 52)),
    # level 1: a mechanical rhythm
    "Muzyka_level_1": dict(
        bpm=104, meter=4, root=45, scale=MINOR, density=0.85, range=(5, 13), lead_octave=1,
        lead=0, lead_vel=82, bass_down=1,
        instruments={0: (70, 84, 54, 40), 1: (12, 82, 76, 40), 2: (7, 60, 40, 30),
                     3: (33, 92, 64, 20), 4: (56, 74, 60, 50)},
        lead2=4,
        sections={"A": [0, 0, 5, 6, 0, 0, 3, 4], "B": [5, 3, 0, 4, 5, 3, 6, 4],
                  "C": [3, 3, 0, 0, 5, 5, 4, 4]},
        form=["A", "Ab", "B", "Ax", "C", "Bx"],
        accompany=both(arp(1, [0, 2, 1, 2, 3, 2, 1, 2], 0.25, 62, up=12),
                       pad(2, 42, up=0)),
        bass=bass_pulse(3, 0.5, 84),
        drums=machine_drums),
    # level 2: airy
    "Muzyka_level_2": dict(
        bpm=80, meter=4, root=52, scale=LYDIAN, density=0.7, range=(4, 13), lead_octave=1,
        lead=0, lead_vel=80,
        instruments={0: (73, 86, 60, 90), 1: (46, 74, 80, 90), 2: (91, 60, 64, 110),
                     3: (32, 60, 60, 70), 4: (79, 80, 44, 100)},
        lead2=4,
        sections={"A": [0, 1, 0, 4, 0, 1, 5, 4], "B": [3, 1, 5, 4, 3, 1, 2, 4],
                  "C": [5, 4, 3, 1, 5, 4, 1, 4]},
        form=["A", "B", "Ax", "C"],
        accompany=both(arp(1, [0, 1, 2, 3, 4, 3, 2, 1], 0.5, 50), pad(2, 52)),
        bass=bass_long(3, 58)),
    # level 3: eerie
    "Muzyka_level_3": dict(
        bpm=62, meter=4, root=49, scale=PHRYGIAN, density=0.5, range=(3, 11),
        lead_octave=1, lead=0, lead_vel=66, bass_down=2,
        instruments={0: (14, 74, 80, 110), 1: (52, 62, 50, 110), 2: (44, 58, 64, 100),
                     3: (43, 72, 64, 80), 4: (8, 70, 40, 120)},
        lead2=4,
        sections={"A": [0, 1, 0, 6, 0, 1, 4, 0], "B": [5, 1, 5, 6, 3, 1, 6, 0],
                  "C": [0, 6, 5, 1]},
        form=["A", "B", "Ax", "C"],
        accompany=both(pad(1, 46), pad(2, 38, up=0)),
        bass=bass_long(3, 66)),
    # level 4: watery
    "Muzyka_level_4": dict(
        bpm=76, meter=4, root=56, scale=MAJOR, density=0.7, range=(2, 11), lead_octave=1,
        lead=0, lead_vel=76,
        instruments={0: (11, 84, 70, 100), 1: (108, 66, 44, 90), 2: (88, 58, 64, 110),
                     3: (35, 74, 64, 60), 4: (12, 74, 84, 100)},
        lead2=4,
        sections={"A": [0, 5, 3, 4, 0, 5, 1, 4], "B": [5, 2, 3, 0, 5, 2, 1, 4],
                  "C": [3, 0, 3, 4, 3, 0, 1, 4]},
        form=["A", "B", "Ax", "C"],
        accompany=both(arp(1, [0, 2, 4, 1, 3, 5, 2, 4], 0.5, 46), pad(2, 50)),
        bass=bass_pulse(3, 2.0, 66, fifth=False),
        drums=soft_shaker),
    # the closing: warm, bright, the journey done
    "Muzyka_final": dict(
        bpm=80, meter=4, root=48, scale=MAJOR, density=0.8, range=(4, 13), lead_octave=1,
        lead=0, lead_vel=82,
        instruments={0: (60, 84, 60, 80), 1: (0, 76, 72, 70), 2: (48, 70, 56, 90),
                     3: (42, 76, 60, 60), 4: (56, 80, 70, 80)},
        lead2=4,
        sections={"A": [0, 4, 5, 3, 0, 4, 3, 4], "B": [3, 4, 2, 5, 3, 4, 1, 4],
                  "C": [5, 3, 0, 4, 5, 3, 4, 4]},
        form=["A", "B", "Ax", "C"],
        accompany=both(arp(1, [0, 1, 2, 1, 3, 1, 2, 1], 0.5, 50), pad(2, 54)),
        bass=bass_pulse(3, 1.0, 70)),
}


def narrowed(x, most=0.5):
    """Some soundfont voices are recorded very wide (a pad, the music box): the stereo
    difference is held to `most` of the sum's power, so the piece keeps its body on one
    speaker or a phone."""
    mid, side = (x[:, 0] + x[:, 1]) / 2, (x[:, 0] - x[:, 1]) / 2
    ratio = np.mean(side**2) / (np.mean(mid**2) + 1e-20)
    if ratio > most:
        side = side * np.sqrt(most / ratio)
    return np.stack([mid + side, mid - side], axis=1)


def render(name):
    """The finished stereo samples of one track (a seamless loop, not yet normalised)."""
    sc, beats = compose(name)
    loop_s = beats * 60.0 / sc.bpm
    with tempfile.TemporaryDirectory() as tmp:
        mid = os.path.join(tmp, "score.mid")
        wav = os.path.join(tmp, "score.wav")
        with open(mid, "wb") as f:
            f.write(sc.midi(3, beats))
        subprocess.run(["fluidsynth", "-ni", "-q", "-g", "0.6", "-r", str(dsp.RATE), "-F",
                        wav, SOUNDFONT, mid], check=True, stdout=subprocess.DEVNULL)
        x, rate = dsp.read_wav(wav)
    assert rate == dsp.RATE
    x = narrowed(x)
    n = dsp.frames(loop_s)
    # The middle pass: tails of the pass before ring into its start as into the next. The
    # synthesiser places events on its 64-sample blocks, so two passes may differ by a
    # millisecond; a short crossfade at the loop point takes that step out.
    return dsp.make_loop(x[n:], loop_s, 0.08), loop_s
