"""Signal building blocks for the sound recipes: noise, filters, envelopes, resonant bodies,
seamless loops, loudness normalisation and Ogg Vorbis encoding.

Everything is mono float64 at RATE unless a function says otherwise. Randomness always comes
from a generator seeded by the caller, so every run writes the same files.
"""
import os
import subprocess
import tempfile
import wave
import zlib

import numpy as np
from scipy.signal import butter, lfilter, sosfilt

RATE = 44100

# The level every clip is brought to: the RMS of its loud part (see loudness()), in dBFS.
# Background beds (loops that run under a scene, and the music) sit a little lower so that
# the actions a player makes stay on top of them.
TARGET_DB = -20.0
BED_DB = -23.0
# No sample of a written file goes above this (the encoder adds a little; the check after
# decoding holds every file below -1 dBFS).
CEILING_DB = -1.8


def seconds(n):
    return n / RATE


def frames(d):
    return max(1, int(round(d * RATE)))


def time_axis(d):
    return np.arange(frames(d)) / RATE


def silence(d):
    return np.zeros(frames(d))


def white(rng, d):
    return rng.standard_normal(frames(d))


def pink(rng, d):
    """Noise with a 1/f spectrum (made in the frequency domain)."""
    n = frames(d)
    spectrum = np.fft.rfft(rng.standard_normal(n))
    f = np.arange(len(spectrum))
    f[0] = 1
    out = np.fft.irfft(spectrum / np.sqrt(f), n)
    return out / (np.std(out) + 1e-12)


def brown(rng, d):
    out = np.cumsum(rng.standard_normal(frames(d)))
    out = highpass(out, 20)
    return out / (np.std(out) + 1e-12)


# ---- filters ----


def _clip_hz(f):
    return float(min(max(f, 10.0), RATE / 2 - 100))


def lowpass(x, f, order=2):
    return sosfilt(butter(order, _clip_hz(f), "low", fs=RATE, output="sos"), x)


def highpass(x, f, order=2):
    return sosfilt(butter(order, _clip_hz(f), "high", fs=RATE, output="sos"), x)


def bandpass(x, lo, hi, order=2):
    lo, hi = _clip_hz(lo), _clip_hz(hi)
    if hi <= lo * 1.01:
        hi = lo * 1.05
    return sosfilt(butter(order, [lo, hi], "band", fs=RATE, output="sos"), x)


def resonator(x, f, q):
    """A two-pole resonance at f with quality q, unity gain at its peak."""
    f = _clip_hz(f)
    r = np.exp(-np.pi * f / (q * RATE))
    w = 2 * np.pi * f / RATE
    a = [1.0, -2 * r * np.cos(w), r * r]
    b = [(1 - r * r) / 2, 0.0, -(1 - r * r) / 2]
    return lfilter(b, a, x)


def sweep_bandpass(x, f_start, f_end, q=4.0, blocks=64):
    """A band-pass whose centre glides from f_start to f_end (exponentially), block by block
    with the filter state carried over, so the glide has no steps."""
    n = len(x)
    out = np.zeros(n)
    zi = np.zeros(2)
    edges = np.linspace(0, n, blocks + 1).astype(int)
    for i in range(blocks):
        a0, a1 = edges[i], edges[i + 1]
        if a1 <= a0:
            continue
        frac = (i + 0.5) / blocks
        f = _clip_hz(f_start * (f_end / f_start) ** frac)
        r = np.exp(-np.pi * f / (q * RATE))
        w = 2 * np.pi * f / RATE
        a = [1.0, -2 * r * np.cos(w), r * r]
        b = [(1 - r * r) / 2, 0.0, -(1 - r * r) / 2]
        out[a0:a1], zi = lfilter(b, a, x[a0:a1], zi=zi)
    return out


# ---- envelopes ----


def decay(d, tau, attack=0.001):
    t = time_axis(d)
    env = np.exp(-t / max(tau, 1e-4))
    if attack > 0:
        env *= np.minimum(1.0, t / attack)
    return env


def adsr(d, a, dcy, s, r):
    n = frames(d)
    t = np.arange(n) / RATE
    env = np.full(n, s)
    env[t < a] = t[t < a] / max(a, 1e-6)
    m = (t >= a) & (t < a + dcy)
    env[m] = 1 - (1 - s) * (t[m] - a) / max(dcy, 1e-6)
    rel = t > d - r
    env[rel] *= np.maximum(0.0, (d - t[rel]) / max(r, 1e-6))
    return env


def fades(x, fin=0.003, fout=0.01):
    x = x.copy()
    a, b = min(len(x), frames(fin)), min(len(x), frames(fout))
    if a > 0:
        x[:a] *= np.linspace(0, 1, a)
    if b > 0:
        x[-b:] *= np.linspace(1, 0, b)
    return x


def ramp(d, v0, v1, curve=1.0):
    t = np.linspace(0, 1, frames(d))
    return v0 + (v1 - v0) * t**curve


# ---- sources ----


def osc(freq, d=None, shape="sine", phase=0.0):
    """An oscillator; freq is a number or an array (a glide), one value per sample."""
    if np.isscalar(freq):
        freq = np.full(frames(d), float(freq))
    ph = 2 * np.pi * np.cumsum(freq) / RATE + phase
    if shape == "sine":
        return np.sin(ph)
    if shape == "saw":
        return 2 * ((ph / (2 * np.pi)) % 1.0) - 1
    if shape == "square":
        return np.sign(np.sin(ph))
    if shape == "tri":
        return 2 * np.abs(2 * ((ph / (2 * np.pi)) % 1.0) - 1) - 1
    raise ValueError(shape)


def modal(rng, base, ratios, d, tau, amps=None, spread=0.0, tau_fall=1.0):
    """A struck body: decaying partials at base*ratio (higher partials die faster by
    tau_fall per partial); spread detunes each a little, for a less ideal object."""
    out = np.zeros(frames(d))
    t = time_axis(d)
    for i, r in enumerate(ratios):
        f = base * r * (1 + spread * rng.uniform(-1, 1))
        if f >= RATE / 2 - 200:
            continue
        a = 1.0 / (1 + i) if amps is None else amps[i]
        out += a * np.sin(2 * np.pi * f * t + rng.uniform(0, 2 * np.pi)) * np.exp(
            -t / (tau * tau_fall**i))
    return out


def impulse_noise(rng, d, tau, lo=200, hi=12000):
    """A short burst of band-limited noise: the contact of a hit."""
    return bandpass(white(rng, d) * decay(d, tau, 0.0002), lo, hi)


def karplus(rng, freq, d, damp=0.996, bright=0.5):
    """A plucked string (Karplus-Strong)."""
    n = frames(d)
    period = max(2, int(RATE / freq))
    buf = rng.uniform(-1, 1, period)
    buf = lowpass(buf, 2000 + 8000 * bright)
    # One period at a time: each pass averages neighbours (the string's loss of highs).
    out = np.zeros(n + period)
    for at in range(0, n, period):
        out[at:at + period] = buf
        buf = damp * 0.5 * (buf + np.roll(buf, -1))
    return out[:n]


def place(out, x, at):
    """Adds x into out starting at `at` seconds (cut at the end of out)."""
    i = frames(at) if at > 0 else 0
    if i >= len(out):
        return out
    m = min(len(x), len(out) - i)
    out[i:i + m] += x[:m]
    return out


def mix(d, *parts):
    """parts: (signal, at seconds, gain)."""
    out = silence(d)
    for x, at, g in parts:
        place(out, x * g, at)
    return out


def soft(x, drive=1.0):
    """Gentle saturation."""
    return np.tanh(x * drive) / np.tanh(drive)


# ---- loops ----


def make_loop(x, length, fade=0.25):
    """A seamless loop of `length` seconds from x, which must run at least `fade` seconds
    longer: the part past the loop point is crossfaded (equal power) into the start, so the
    end flows into the beginning with no step and no click."""
    n, f = frames(length), frames(fade)
    if len(x) < n + f:
        raise ValueError("a loop needs its crossfade's length past the loop point")
    out = x[:n].copy()
    w = np.linspace(0, 1, f)
    if x.ndim == 2:
        w = w[:, None]
    out[:f] = x[:f] * np.sin(w * np.pi / 2) + x[n:n + f] * np.cos(w * np.pi / 2)
    return out


# ---- loudness ----


def loudness_db(x, window=0.02, gate_db=20.0):
    """The RMS of the loud part of a clip, in dBFS: windows of 20 ms, keeping those within
    gate_db of the loudest, so that a short click and a long hum compare by how they sound
    while they sound, not by how much silence follows them. x may be mono or (n, 2)."""
    if x.ndim == 2:
        x = np.sqrt(np.mean(x**2, axis=1))
    w = frames(window)
    k = max(1, len(x) // w)
    p = np.mean(x[:k * w].reshape(k, w) ** 2, axis=1) + 1e-20
    loud = p[p >= p.max() * 10 ** (-gate_db / 10)]
    return 10 * np.log10(np.mean(loud))


def normalise(x, target_db, squash_db=6.0):
    """Scales to target_db (loudness_db), never letting a sample pass CEILING_DB. Spiky
    sounds (sparks, paper, clicks) whose peaks would hold them below the target get those
    peaks rounded off by a soft limiter, by at most squash_db."""
    x = np.asarray(x, dtype=np.float64)
    x = x - np.mean(x)  # no offset
    ceiling = 10 ** (CEILING_DB / 20)
    most = ceiling * 10 ** (squash_db / 20)
    for _ in range(4):
        gain = 10 ** ((target_db - loudness_db(x)) / 20)
        y = x * min(gain, most / (np.max(np.abs(x)) + 1e-12))
        if np.max(np.abs(y)) <= ceiling:
            return y
        # tanh: nearly linear below the ceiling, bending the few peaks above it under it
        x = ceiling * np.tanh(y / ceiling)
    return x * min(1.0, ceiling / (np.max(np.abs(x)) + 1e-12))


# ---- files ----


def write_wav(path, x):
    """16-bit PCM: mono for a 1-D signal, stereo for (n, 2)."""
    x = np.clip(x, -1, 1)
    ch = 1 if x.ndim == 1 else x.shape[1]
    data = np.round(x * 32767).astype("<i2").tobytes()
    with wave.open(path, "wb") as w:
        w.setnchannels(ch)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data)


def read_wav(path):
    with wave.open(path, "rb") as w:
        ch, rate, n = w.getnchannels(), w.getframerate(), w.getnframes()
        raw = np.frombuffer(w.readframes(n), dtype="<i2").astype(np.float64) / 32768
    return (raw.reshape(-1, ch) if ch > 1 else raw), rate


def encode_ogg(x, path, quality):
    """Writes x as Ogg Vorbis (oggenc) at `quality` (-1..10). The stream's serial number
    comes from the file name, so the same samples always give the same bytes."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    serial = zlib.crc32(os.path.basename(path).encode()) & 0x7FFFFFFF
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "clip.wav")
        write_wav(wav, x)
        subprocess.run(["oggenc", "--quiet", "-q", str(quality), "-s", str(serial), "-o", path,
                        wav], check=True)


def decode_ogg(path):
    """The samples of an Ogg file as the game would play them (oggdec)."""
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "clip.wav")
        subprocess.run(["oggdec", "--quiet", "-o", wav, path], check=True)
        return read_wav(wav)
