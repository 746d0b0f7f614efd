"""The game's sound effects as recipes: a few families of physical sounds (a click, a struck
metal body, a motor, a door, steam, water, a voice...) and the table of every clip with the
family and the parameters that make it.

A recipe is a function (rng, **params) returning mono samples. A clip listed with `loop`
is rendered longer than its loop and crossfaded at the loop point (dsp.make_loop).
"""
import numpy as np
from scipy.signal import lfilter

import dsp
from dsp import (bandpass, decay, fades, highpass, impulse_noise, lowpass, modal, osc,
                 place, resonator, silence, soft, sweep_bandpass, time_axis, white, pink,
                 brown)

# Partials of things made of metal: a plate, a bar, a thin sheet (inharmonic ratios).
PLATE = [1.0, 1.59, 2.14, 2.65, 3.16, 3.65, 4.15]
BAR = [1.0, 2.76, 5.40, 8.93, 13.34]
SHEET = [1.0, 1.41, 1.73, 2.23, 2.61, 3.0, 3.4, 3.9, 4.5]
GLASS = [1.0, 2.32, 4.25, 6.63, 9.38]
WOOD = [1.0, 2.57, 4.18]
BELL = [0.5, 1.0, 1.19, 1.5, 2.0, 2.5, 3.0, 4.0]


def unit(x):
    """Scaled to a peak of 1, so that the parts of a mixed sound weigh what their gains
    say."""
    return x / (np.max(np.abs(x)) + 1e-12)


# ---- contacts: clicks, switches, latches ----


def click(rng, d=0.06, f=2500, body=0, body_tau=0.015, tau=0.004, bright=9000):
    """A button or switch contact: a sharp noise tick and, when body is given, the short
    ring of the little plastic or metal part that moves."""
    x = impulse_noise(rng, d, tau, f * 0.5, bright)
    if body:
        x += 0.6 * modal(rng, body, [1, 2.3, 3.9], d, body_tau)
    return fades(x, 0.0005, 0.005)


def clicks(rng, times, d, **kw):
    """Several contacts in a row (a switch's throw and its catch, a relay's pull-in)."""
    out = silence(d)
    for i, at in enumerate(times):
        kw2 = dict(kw)
        kw2["f"] = kw.get("f", 2500) * (1 + 0.15 * rng.uniform(-1, 1))
        place(out, click(rng, min(0.08, d), **kw2) * (1.0 if i == 0 else 0.7), at)
    return out


def relay(rng, d=0.12, f=1800, body=900):
    """A relay or solenoid: the armature's clack, a small metallic ring, the contact
    bounce."""
    x = click(rng, d, f=f, body=body, body_tau=0.03, tau=0.006)
    place(x, click(rng, 0.05, f=f * 1.4, tau=0.002) * 0.35, 0.012)
    place(x, click(rng, 0.05, f=f * 1.2, tau=0.002) * 0.2, 0.021)
    return x


def beep(rng, notes, d_note=0.09, gap=0.03, shape="square", cutoff=3000, tail=0.05):
    """An electronic panel's beeps: short tones, softened by a low-pass."""
    d = len(notes) * (d_note + gap) + tail
    out = silence(d)
    for i, f in enumerate(notes):
        tone = osc(f, d_note, shape) * dsp.adsr(d_note, 0.003, 0.02, 0.7, 0.02)
        place(out, tone, i * (d_note + gap))
    return lowpass(out, cutoff)


# ---- struck and dropped things ----


def clank(rng, base=420, ratios=PLATE, d=0.8, tau=0.18, contact=0.6, spread=0.02,
          lowpass_hz=9000, thump=0.0, tau_fall=0.85):
    """A struck metal body: the hit's noise and the body's inharmonic ring; thump adds the
    low knock of something heavy."""
    x = modal(rng, base, ratios, d, tau, spread=spread, tau_fall=tau_fall)
    x += contact * impulse_noise(rng, d, 0.005, 300, 10000)
    if thump:
        t = time_axis(d)
        x += thump * np.sin(2 * np.pi * (70 + 60 * np.exp(-t / 0.03)) * t) * decay(d, 0.08)
    return fades(lowpass(x, lowpass_hz), 0.0005, 0.03)


def thud(rng, f=90, d=0.4, tau=0.09, noise=0.5, noise_hz=900, drop=1.8):
    """Something soft or heavy landing: a low knock falling in pitch and a dull noise."""
    t = time_axis(d)
    freq = f * (1 + (drop - 1) * np.exp(-t / 0.02))
    x = osc(freq) * decay(d, tau, 0.001)
    x += noise * lowpass(white(rng, d) * decay(d, tau * 0.6, 0.001), noise_hz)
    return fades(x, 0.0005, 0.03)


def hits(rng, parts, d):
    """Several events mixed: parts are (recipe, at, gain, params)."""
    out = silence(d)
    for recipe, at, gain, params in parts:
        place(out, recipe(rng, **params) * gain, at)
    return out


# ---- friction: creaks, rattles, ratchets, zippers ----


def creak(rng, d=0.7, rate0=40, rate1=90, formants=(600, 1400, 2600), q=12, jitter=0.3):
    """Stick-slip friction (a hinge, a wooden lid, a seat): a train of tiny slips at a rate
    gliding from rate0 to rate1 per second, rung through the part's resonances."""
    n = dsp.frames(d)
    pulses = np.zeros(n)
    t, i = 0.0, 0
    while True:
        rate = rate0 + (rate1 - rate0) * (t / d)
        t += (1.0 / rate) * (1 + jitter * rng.uniform(-1, 1))
        i = int(t * dsp.RATE)
        if i >= n:
            break
        pulses[i] = rng.uniform(0.5, 1.0)
    x = sum(resonator(pulses, f, q) * (1 / (k + 1)) for k, f in enumerate(formants))
    return unit(fades(x * np.sin(np.linspace(0, np.pi, n)) ** 0.5, 0.005, 0.03))


def ratchet(rng, d=0.35, teeth=9, f=3200, body=1400, accel=1.0):
    """A ratchet or a lever's notches: evenly spaced clicks, closer together with accel>1."""
    times = []
    t, step = 0.0, d / (teeth + 1)
    for _ in range(teeth):
        times.append(t)
        t += step
        step /= accel
    return clicks(rng, times, d + 0.08, f=f, body=body, body_tau=0.01)


def zipper(rng, d=0.55, rate0=60, rate1=180, f=4000):
    """A zipper pulled: a fast run of tiny tooth clicks through a cloth-filtered band."""
    n = dsp.frames(d)
    pulses = np.zeros(n)
    t = 0.0
    while t < d:
        rate = rate0 + (rate1 - rate0) * np.sin(np.pi * t / d)
        t += 1.0 / rate * (1 + 0.2 * rng.uniform(-1, 1))
        i = int(t * dsp.RATE)
        if i < n:
            pulses[i] = rng.uniform(0.5, 1)
    x = bandpass(resonator(pulses, f, 6) + 0.3 * resonator(pulses, f * 2.1, 8), 1200, 9000)
    x += 0.15 * bandpass(white(rng, d), 2500, 7000) * np.sin(np.linspace(0, np.pi, n))
    return fades(x, 0.005, 0.02)


def rustle(rng, d=0.5, density=120, lo=1500, hi=9000, crumple=0.0):
    """Paper: crackles of many tiny folds (crumple adds lower, louder ones)."""
    n = dsp.frames(d)
    x = np.zeros(n)
    env = np.sin(np.linspace(0, np.pi, n)) ** 0.7
    for _ in range(int(density * d)):
        at = rng.uniform(0, d)
        g = env[min(n - 1, int(at * dsp.RATE))] * rng.uniform(0.2, 1.0)
        burst = white(rng, 0.004) * decay(0.004, 0.0012, 0.0)
        place(x, burst * g, at)
    x = bandpass(x, lo, hi)
    if crumple:
        x += crumple * lowpass(rustle(rng, d, density * 0.3, 400, 3000), 3000)
    x += 0.08 * bandpass(white(rng, d), lo, hi) * env
    return fades(x, 0.003, 0.02)


# ---- machines ----


def motor(rng, d=1.5, f=110, harmonics=6, start=0.15, stop=0.25, glide=(0.7, 1.0, 0.85),
          whine=0.0, grit=0.25, wobble=0.02, loop=False):
    """An electric motor and its gears: a hum with harmonics and a gear whine, rising to
    speed and falling at the end (glide: pitch factors at the start, the middle and the
    end). A loop keeps one speed and one level throughout."""
    n = dsp.frames(d)
    t = time_axis(d)
    if loop:
        speed = np.ones(n)
        amp = np.ones(n)
    else:
        g0, g1, g2 = glide
        speed = np.interp(t, [0, start, d - stop, d], [g0, g1, g1, g2])
        amp = np.interp(t, [0, start, d - stop, d], [0, 1, 1, 0])
    freq = f * speed * (1 + wobble * np.sin(2 * np.pi * 3.1 * t))
    x = np.zeros(n)
    for k in range(1, harmonics + 1):
        x += osc(freq * k, shape="sine", phase=rng.uniform(0, 6.28)) / k**0.9
    x = soft(0.6 * x, 1.5)
    if whine:
        x += whine * osc(freq * 17.3, shape="sine") * 0.4
    # brushes and gears: noise pulsed at the rotation rate
    rot = 0.5 + 0.5 * osc(freq / 2, shape="sine")
    x += grit * bandpass(white(rng, d), 800, 6000) * rot
    return fades(x * amp, 0.003, 0.02)


def motor_stop(rng, d=0.9, f=110, harmonics=6, grit=0.25, clunk=0.8, whine=0.0):
    """A motor switched off: its hum falls in pitch and level, and the gear train comes to
    rest with a clunk."""
    t = time_axis(d)
    run = 0.6 * d
    speed = np.interp(t, [0, run], [1.0, 0.35])
    amp = np.interp(t, [0, run * 0.3, run], [1.0, 0.7, 0.0])
    freq = f * speed
    x = sum(osc(freq * k, shape="sine") / k**0.9 for k in range(1, harmonics + 1))
    x = soft(0.6 * x, 1.5) * amp
    if whine:
        x += whine * 0.4 * osc(freq * 17.3) * amp
    x += grit * bandpass(white(rng, d), 800, 6000) * amp * (0.5 + 0.5 * osc(freq / 2))
    place(x, clank(rng, 260, PLATE, d - run + 0.05, 0.06, thump=0.6) * clunk, run * 0.9)
    return fades(x, 0.003, 0.03)


def hydraulic(rng, d=1.2, f0=300, f1=900, hiss_amt=0.5, clunk=0.5):
    """A pneumatic or hydraulic move (a grab, a boom): an air hiss gliding in pitch, ending
    on a clunk."""
    x = sweep_bandpass(white(rng, d), f0, f1, q=3) * dsp.adsr(d, 0.05, 0.1, 0.8, 0.2)
    x *= hiss_amt * 3
    if clunk:
        place(x, clank(rng, 330, PLATE, 0.4, 0.08, thump=0.5) * clunk, d - 0.35)
    return fades(x, 0.003, 0.02)


def conveyor(rng, d, f=70, rattle=2.5):
    """A belt conveyor: motor hum, the rollers' rumble and the belt's joints clattering
    past, `rattle` a second on an even beat (so a loop of a whole number of joints
    keeps it)."""
    x = motor(rng, d, f, harmonics=5, grit=0.15, wobble=0.01, loop=True)
    for k in range(int(d * rattle) + 1):
        at = k / rattle + 0.004 * rng.uniform(-1, 1)
        place(x, click(rng, 0.05, f=1500, body=600, tau=0.004) * 0.5, max(0.0, at))
    x += 0.3 * lowpass(brown(rng, d), 300)
    return x


def steam(rng, d=1.2, lo=1500, hi=9000, attack=0.05, release=0.3, hold=0.8, puffs=0,
          loop=False):
    """Steam or air escaping: a band of noise with a breathing level (puffs per second)."""
    n = dsp.frames(d)
    x = bandpass(white(rng, d), lo, hi) + 0.4 * highpass(pink(rng, d), hi * 0.6)
    t = time_axis(d)
    env = np.ones(n) if loop else dsp.adsr(d, attack, 0.1, hold, release)
    if puffs:
        env *= 0.7 + 0.3 * np.sin(2 * np.pi * puffs * t) ** 2
    return fades(x * env, 0.003, 0.02)


def electric(rng, d=1.0, hum=100, crackle=60, buzz=0.5, loop=False, sparks=True):
    """Electricity: a mains buzz, sparks crackling (crackle per second) and, for a short
    circuit, bright arcs."""
    x = buzz * soft(osc(hum, d, "saw") * 1.5, 2.0) * 0.5
    x = bandpass(x, 90, 4000)
    if sparks:
        for _ in range(int(crackle * d)):
            at = rng.uniform(0, d)
            g = rng.uniform(0.2, 1.0) ** 2
            sp = white(rng, 0.01) * decay(0.01, rng.uniform(0.0008, 0.003), 0.0)
            place(x, highpass(sp, 1500) * g * 1.5, at)
    if not loop:
        x *= dsp.adsr(d, 0.01, 0.05, 0.9, 0.1)
    return fades(x, 0.002, 0.02)


def flicker(rng, d, hum=100, loop=True):
    """A failing lamp: a ballast's buzz that catches and drops in irregular flickers."""
    x = electric(rng, d, hum, crackle=12, buzz=0.7, loop=True)
    n = len(x)
    env = np.ones(n) * 0.35
    t = 0.0
    while t < d:
        dur = rng.uniform(0.03, 0.25)
        a, b = int(t * dsp.RATE), min(n, int((t + dur) * dsp.RATE))
        env[a:b] = rng.choice([0.1, 1.0, 0.6])
        t += dur + rng.uniform(0.05, 0.4)
    env = lowpass(env, 80)
    return x * env


def tick_loop(rng, d, rate=2.0, f=3500, body=2400, tock=0.8):
    """A clockwork's tick-tock (a stopwatch): alternating high and slightly lower ticks."""
    out = silence(d)
    k = 0
    t = 0.0
    while t < d - 0.01:
        g = 1.0 if k % 2 == 0 else tock
        ff = f if k % 2 == 0 else f * 0.82
        place(out, click(rng, 0.05, f=ff, body=body * (1 if k % 2 == 0 else 0.85),
                         body_tau=0.008, tau=0.0015) * g, t)
        t += 1.0 / rate
        k += 1
    return out


# ---- doors and lids ----


def door(rng, d=1.2, kind="metal", slam=True, creak_amt=0.6, slide=False, base=160):
    """A door: a hinge's creak (or a slide's rumble) and the slam or catch at the end."""
    x = silence(d)
    # the moving part takes most of the sound; a door that only shuts does so at once
    move = d * 0.7 if (slide or creak_amt) else 0.05
    if slide:
        s = lowpass(brown(rng, move), 500) * 0.6 + 0.25 * bandpass(white(rng, move), 400, 2500)
        s *= dsp.adsr(move, 0.05, 0.1, 0.8, 0.15)
        place(x, s * (0.7 + 0.3 * osc(9, move)), 0.0)
    elif creak_amt:
        formants = (500, 1200, 2300) if kind == "wood" else (700, 1900, 3400)
        place(x, creak(rng, move, 25, 70, formants, q=14) * creak_amt, 0.0)
    if slam:
        if kind == "wood":
            hit = clank(rng, base * 1.4, WOOD, 0.5, 0.05, contact=0.5, thump=1.0,
                        lowpass_hz=3500)
        else:
            hit = clank(rng, base, SHEET, 0.7, 0.12, contact=0.6, thump=0.9)
        place(x, hit, move - 0.05)
    return fades(x, 0.003, 0.03)


def latch(rng, d=0.25, f=2200, body=1700):
    """A latch or lock catching: a quick metal click and its rattle."""
    return hits(rng, [(click, 0.0, 1.0, dict(d=0.1, f=f, body=body, body_tau=0.04)),
                      (click, 0.03, 0.5, dict(d=0.08, f=f * 1.3, body=body * 1.5,
                                              body_tau=0.02))], d)


def locked(rng, d=0.55):
    """A locked door tried: the handle's rattle against the bolt, twice."""
    out = silence(d)
    for at in (0.0, 0.2):
        place(out, clank(rng, 520, SHEET, 0.3, 0.05, contact=0.9, thump=0.4), at)
        place(out, click(rng, 0.06, f=2800, body=1900) * 0.6, at + 0.05)
    return out


# ---- water ----


def bubble(rng, f=600, d=0.12, rise=1.6, tau=0.03):
    """One bubble: a sine whose pitch rises as it closes."""
    t = time_axis(d)
    x = osc(f * (1 + (rise - 1) * (1 - np.exp(-t / (tau * 1.5))))) * decay(d, tau, 0.001)
    return fades(x, 0.001, 0.01)


def water(rng, d, rate=40, lo=300, hi=1800, body=0.5, flow=0.4, loop=False, release=0.4):
    """Running or gurgling water: many bubbles (rate per second) over a wash of noise."""
    x = flow * bandpass(pink(rng, d), 300, 5000)
    for _ in range(int(rate * d)):
        f = np.exp(rng.uniform(np.log(lo), np.log(hi)))
        place(x, bubble(rng, f, 0.08, 1.3 + rng.uniform(0, 0.6), rng.uniform(0.01, 0.03))
              * rng.uniform(0.2, 1.0) * body, rng.uniform(0, d))
    if not loop:
        x *= dsp.adsr(d, 0.05, 0.1, 0.85, release)
    return fades(x, 0.003, 0.02)


def flush(rng, d=2.6):
    """A toilet flush: the lever's clack, a rushing gush, then the gurgle draining away."""
    x = silence(d)
    place(x, clank(rng, 700, PLATE, 0.3, 0.05, contact=0.8), 0.0)
    g = water(rng, d - 0.2, rate=120, lo=200, hi=1200, flow=0.9, release=1.0)
    g *= np.interp(time_axis(d - 0.2), [0, 0.3, 1.2, d - 0.2], [0.2, 1.0, 0.8, 0.0])
    place(x, g, 0.15)
    return x


def pour(rng, d=1.4, f0=300, f1=900):
    """Liquid pouring into a vessel: the gurgle's resonance rises as it fills."""
    w = water(rng, d, rate=90, lo=400, hi=1500, flow=0.6)
    return fades(sweep_bandpass(w, f0, f1, q=2.0) * 2 + 0.3 * w, 0.01, 0.05)


# ---- glass ----


def glass(rng, d=0.6, base=1800, clink=True, shatter=False):
    """Glass: a clink (a bulb set into a socket), or a shatter with falling shards."""
    x = modal(rng, base, GLASS, d, 0.12, spread=0.01) * (0.7 if clink else 0.3)
    x += 0.5 * impulse_noise(rng, d, 0.003, 2000, 14000)
    if shatter:
        place(x, highpass(white(rng, 0.3) * decay(0.3, 0.06), 2500) * 1.5, 0.0)
        for _ in range(26):
            at = rng.uniform(0.02, d * 0.8)
            place(x, modal(rng, rng.uniform(2500, 7000), GLASS, 0.15, 0.03) *
                  rng.uniform(0.1, 0.5) * (1 - at / d), at)
    return fades(x, 0.0005, 0.03)


# ---- tones for the interface and the story ----


def chime(rng, notes, step=0.09, d=1.2, tau=0.35, ratios=BELL, bright=0.6):
    """Bell-like tones one after another (something found, fitted, solved)."""
    out = silence(d)
    for i, f in enumerate(notes):
        amps = [bright ** abs(k - 1) for k in range(len(ratios))]
        place(out, modal(rng, f, ratios, d - i * step, tau, amps=amps), i * step)
    return fades(out, 0.002, 0.05)


def buzzer(rng, f=150, pulses=2, on=0.16, off=0.07, cutoff=1800):
    """A refusal: a harsh low buzz, in pulses."""
    d = pulses * (on + off) + 0.05
    out = silence(d)
    for i in range(pulses):
        b = (osc(f, on, "square") + 0.5 * osc(f * 1.51, on, "saw")) * dsp.adsr(on, 0.005, 0.02,
                                                                               0.8, 0.03)
        place(out, b, i * (on + off))
    return lowpass(out, cutoff)


def whoosh(rng, d=0.8, f0=400, f1=2500, q=2.5, peak=0.5):
    """Air moved fast (wings, a cloud, a flight): noise through a gliding band."""
    t = np.linspace(0, 1, dsp.frames(d))
    env = np.where(t < peak, t / peak, (1 - t) / (1 - peak)) ** 1.5
    return unit(fades(sweep_bandpass(white(rng, d), f0, f1, q) * env, 0.005, 0.02))


def flutter(rng, d=1.0, rate=11, f0=500, f1=1500):
    """Wings beating away: whooshes at a wing-beat rate, fading out."""
    x = whoosh(rng, d, f0, f1, 2.0, 0.2)
    t = time_axis(d)
    return x * (0.4 + 0.6 * np.abs(np.sin(np.pi * rate * t)))


def shimmer(rng, d=1.4, root=660, up=True):
    """Something appearing: a rising (or falling) run of soft high partials with air."""
    out = silence(d)
    notes = [root * 2 ** (k / 12) for k in (0, 4, 7, 12, 16, 19, 24)]
    if not up:
        notes = notes[::-1]
    for i, f in enumerate(notes):
        place(out, osc(f, d - i * 0.08) * decay(d - i * 0.08, 0.4, 0.02) * 0.5, i * 0.08)
    out += 0.3 * whoosh(rng, d, 2000, 8000, 3, 0.4)
    return fades(out, 0.005, 0.05)


def voice(rng, d=0.8, pitch=(110, 140, 95), vowels=("o", "u"), rasp=0.3, vibrato=5.0):
    """A creature's voice (a devil's grumble, a small cheer): a buzzing glottal source with
    a pitch contour, through the formants of vowels gliding one into the next."""
    FORM = {"a": (800, 1150, 2900), "o": (450, 800, 2830), "u": (325, 700, 2530),
            "e": (400, 1700, 2600), "i": (300, 2200, 3000), "y": (350, 1400, 2400)}
    t = time_axis(d)
    f = np.interp(t, np.linspace(0, d, len(pitch)), pitch)
    f *= 1 + 0.02 * np.sin(2 * np.pi * vibrato * t)
    src = osc(f, shape="saw") + rasp * white(rng, d) * 0.5
    n = dsp.frames(d)
    out = np.zeros(n)
    parts = np.array_split(np.arange(n), len(vowels))
    # each vowel gets its stretch, with its formants smoothly interpolated between
    for k in range(3):
        centres = [FORM[v][k] for v in vowels]
        fc = np.interp(np.arange(n), [p[len(p) // 2] for p in parts], centres)
        band = np.zeros(n)
        # the formant glides: filter in blocks at the local centre
        blocks = np.array_split(np.arange(n), 48)
        zi = np.zeros(2)
        for b in blocks:
            fcent = fc[b[len(b) // 2]]
            r = np.exp(-np.pi * fcent / (8 * dsp.RATE))
            w = 2 * np.pi * fcent / dsp.RATE
            band[b], zi = lfilter([(1 - r * r) / 2, 0, -(1 - r * r) / 2],
                                  [1, -2 * r * np.cos(w), r * r], src[b], zi=zi)
        out += band * (1.0, 0.6, 0.25)[k]
    out *= dsp.adsr(d, 0.04, 0.1, 0.85, 0.15)
    return fades(out, 0.005, 0.03)


def spring(rng, d=0.9, f=180, wobble=12, depth=0.5):
    """A spring's boing: a decaying tone whose pitch wobbles and settles."""
    t = time_axis(d)
    freq = f * (1 + depth * np.exp(-t / 0.15) * np.sin(2 * np.pi * wobble * t))
    x = osc(freq) * decay(d, 0.25) + 0.3 * osc(freq * 2.7) * decay(d, 0.1)
    x += 0.4 * impulse_noise(rng, d, 0.004, 500, 6000)
    return fades(x, 0.001, 0.03)


def pop(rng, d=0.25, f=300):
    """A pop or a suction cup letting go: a short thump with a quick pitch drop."""
    t = time_axis(d)
    x = osc(f * (1 + 2.5 * np.exp(-t / 0.005))) * decay(d, 0.025, 0.0005)
    x += 0.5 * impulse_noise(rng, d, 0.003, 400, 5000)
    return fades(x, 0.0003, 0.02)


def footstep(rng, d=0.3, base=300, heavy=0.8, ring=0.5):
    """A step on an iron floor: the heel's knock and a short ring of the plate."""
    x = thud(rng, 85, d, 0.05, 0.4, 1200) * heavy
    x += ring * clank(rng, base, SHEET, d, 0.05, contact=0.4, spread=0.05, lowpass_hz=5000)
    return fades(x, 0.0005, 0.02)


def steps_loop(rng, d, rate=2.0, base=300, heavy=0.8, ring=0.5):
    """Walking on iron: alternating steps at an even pace (left and right a little apart)."""
    out = silence(d)
    t, k = 0.02, 0
    while t < d - 0.05:
        place(out, footstep(rng, 0.3, base * (1.0 if k % 2 else 1.12), heavy, ring) *
              (1.0 if k % 2 else 0.85), t)
        t += 1.0 / rate
        k += 1
    return out


def stomp_loop(rng, d, rate=2.6):
    """Impatient stamping on iron."""
    return steps_loop(rng, d, rate, base=240, heavy=1.3, ring=0.35)


def guitar_loop(rng, d, bpm=84):
    """A lazy strummed guitar: a chord a bar, strummed down, up, up, down, down on an easy
    beat (a bar of four beats, so a loop of whole bars keeps the rhythm)."""
    beat = 60.0 / bpm
    chords = [[110, 164.8, 220, 277.2, 329.6], [146.8, 220, 293.7, 370, 440],
              [123.5, 185, 246.9, 293.7, 370], [164.8, 246.9, 329.6, 415.3, 493.9]]
    strums = [(0.0, True), (1.0, False), (1.5, False), (2.0, True), (3.0, True)]
    out = silence(d)
    bar = 4 * beat
    for b in range(int(d / bar) + 1):
        ch = chords[b % len(chords)]
        for at, down in strums:
            notes = ch if down else ch[::-1][:3]
            for i, f in enumerate(notes):
                place(out, dsp.karplus(rng, f, 1.6, 0.997, 0.4) * (0.8 if down else 0.5),
                      b * bar + at * beat + i * 0.012)
    return out


def sub_music_loop(rng, d, bpm=112):
    """Music thumping from a loudspeaker nearby: a kick on every beat, a bass riff and a
    boxy, muffled top, as heard through a wall."""
    beat = 60.0 / bpm
    out = silence(d)
    riff = [55, 55, 65.4, 49, 55, 73.4, 65.4, 49]
    t, k = 0.0, 0
    while t < d:
        place(out, thud(rng, 55, 0.35, 0.12, 0.2, 500, 2.5) * 1.2, t)
        f = riff[k % len(riff)]
        b = osc(f, beat * 0.45, "saw") * dsp.adsr(beat * 0.45, 0.005, 0.05, 0.6, 0.05)
        place(out, lowpass(b, 400) * 0.6, t + beat / 2)
        if k % 2 == 1:
            place(out, bandpass(white(rng, 0.1) * decay(0.1, 0.03), 800, 2500) * 0.4, t)
        t += beat
        k += 1
    return lowpass(out, 1500)


# ---- the table ----
#
# name: (recipe, params) for a one-shot; loops add "loop": seconds (rendered with a
# crossfade past the loop point). Seeds come from the name, so a clip changes only when its
# own line does.

S = {}


def shot(name, recipe, **params):
    S[name] = (recipe, params, None)


def loop(name, seconds, recipe, **params):
    S[name] = (recipe, params, seconds)


# interface and buttons
shot("Zvuk_knopka", click, d=0.08, f=2200, body=1300)
shot("Knopka", click, d=0.1, f=1800, body=700, body_tau=0.02)
shot("Knopka_klik", click, d=0.07, f=2600, body=1500)
shot("Knopka_l2", clicks, times=[0, 0.045], d=0.14, f=1600, body=900)
shot("Knopka_L4", clicks, times=[0, 0.05], d=0.15, f=1400, body=650, body_tau=0.03)
shot("Help_klik", click, d=0.06, f=3200, body=2100)
shot("Domofon_knopka", click, d=0.08, f=2000, body=1100, body_tau=0.012)
shot("Lift_knopka", clicks, times=[0, 0.03], d=0.12, f=1700, body=800)
shot("Kran_knopka", clicks, times=[0, 0.04], d=0.13, f=1500, body=600, body_tau=0.025)
shot("Krovat_knopka", click, d=0.1, f=1300, body=500, body_tau=0.03)
shot("Pereklyuchatel", clicks, times=[0, 0.035], d=0.13, f=2400, body=1200, body_tau=0.02)
shot("Gol_3_l2_tumbler", clicks, times=[0, 0.03], d=0.12, f=2800, body=1600)
shot("Stolb_vykl", relay, d=0.25, f=1200, body=500)
shot("Lampa_vykl", relay, d=0.2, f=1500, body=700)
shot("Provod_shchelchok", click, d=0.07, f=3000, body=1800, body_tau=0.01)
shot("Provod_podkluchen", relay, d=0.2, f=1900, body=1100)
shot("Koleso_schelchok", ratchet, d=0.12, teeth=2, f=2600, body=1700)
shot("Koleso_tik", click, d=0.05, f=3400, body=2300, body_tau=0.006)
shot("Domofon", beep, notes=[587, 440], d_note=0.22, gap=0.06, shape="square", cutoff=2200)
shot("Domofon_otmena", beep, notes=[330, 247], d_note=0.12, gap=0.03, cutoff=1800)
shot("Ostorozhno", beep, notes=[880, 880, 880], d_note=0.1, gap=0.1, cutoff=3500)
shot("Oshibka", buzzer, f=110, pulses=2)
shot("Konteiner_ne_tot", buzzer, f=140, pulses=1, on=0.3)
shot("Gol_3_l2_proval", buzzer, f=95, pulses=3, on=0.14, off=0.05)
shot("Vesy_net_zaryada", beep, notes=[660, 494, 330, 220], d_note=0.1, gap=0.01,
     shape="tri", cutoff=2500)
shot("Help_ekran", shimmer, d=0.8, root=1320)
shot("Podskazka", chime, notes=[1047, 1319], step=0.12, d=1.2, tau=0.3)
shot("Zvuk_udalenie", rustle, d=0.45, density=220, crumple=0.8)

# items: picked up, fitted, refused
shot("Predmet", chime, notes=[784, 1175], step=0.07, d=0.9, tau=0.22, bright=0.5)
shot("Angel_predmet", chime, notes=[880, 1109, 1319, 1760], step=0.08, d=1.4, tau=0.35)
shot("Konteiner_tot", chime, notes=[523, 659, 784], step=0.08, d=1.1, tau=0.3)
# a dropped item the place does not take (a soft low double knock as it goes back), and
# a tap the player cannot act on now: busy or out of reach (a muted single tick)
shot("Otkaz", beep, notes=[262, 196], d_note=0.07, gap=0.025, shape="tri", cutoff=1400)
shot("Otkaz_tap", click, d=0.07, f=900, body=420, body_tau=0.02, bright=2500)
shot("Konteiner_slot", clank, base=300, ratios=PLATE, d=0.6, tau=0.1, thump=0.8)
shot("Sumka_vzyata", rustle, d=0.4, density=90, lo=600, hi=5000, crumple=0.6)
shot("Sumka_upala", thud, f=80, d=0.45, tau=0.08, noise=0.9, noise_hz=1200)
shot("Bumaga", rustle, d=0.45, density=140)
shot("Karta", rustle, d=0.3, density=200, lo=2500, hi=11000)
shot("Korobka", thud, f=110, d=0.35, tau=0.05, noise=0.8, noise_hz=1800)
shot("Yaschik", door, d=0.6, kind="wood", slide=True, base=220)
shot("Polka", clank, base=240, ratios=WOOD, d=0.5, tau=0.06, contact=0.4, thump=0.8,
     lowpass_hz=3500)
shot("Shvabra", water, d=0.7, rate=25, lo=300, hi=900, flow=0.7)
shot("Vedro", clank, base=380, ratios=SHEET, d=0.9, tau=0.2, thump=0.4)
shot("Tazik", clank, base=300, ratios=SHEET, d=1.1, tau=0.28, spread=0.03)
shot("Bochka", clank, base=140, ratios=PLATE, d=1.0, tau=0.25, thump=1.0, lowpass_hz=5000)
shot("Truba", clank, base=210, ratios=BAR, d=1.4, tau=0.4, tau_fall=0.7)
shot("Skrutka", ratchet, d=0.5, teeth=7, f=2200, body=900, accel=1.05)
shot("Kluch_v_avto", hits, d=0.5, parts=[(clank, 0, 0.8, dict(base=1200, ratios=BAR, d=0.4,
                                                               tau=0.08)),
                                          (ratchet, 0.12, 0.7, dict(d=0.2, teeth=3))])
shot("Detal_v_avto", clank, base=260, ratios=PLATE, d=0.7, tau=0.12, thump=0.9)
shot("Kran_ustanovlen", hits, d=0.6, parts=[(clank, 0, 1.0, dict(base=700, ratios=PLATE,
                                                                  d=0.4, tau=0.08)),
                                             (ratchet, 0.1, 0.6, dict(d=0.3, teeth=4))])
shot("Rychag_vstavlen", clank, base=520, ratios=BAR, d=0.6, tau=0.1, thump=0.6)
shot("Lampa_v_gnezdo", hits, d=0.5, parts=[(glass, 0, 0.7, dict(d=0.4, base=2100)),
                                            (ratchet, 0.05, 0.6, dict(d=0.25, teeth=3,
                                                                      f=2600))])
shot("Lampa_postavlena", glass, d=0.6, base=1900)
shot("Lampa_razbita", glass, d=1.0, base=2300, shatter=True)
shot("Probka_v_sliv", hits, d=0.6, parts=[(pop, 0, 1.0, dict(f=220)),
                                           (bubble, 0.1, 0.6, dict(f=500, d=0.15)),
                                           (bubble, 0.2, 0.4, dict(f=700, d=0.12))])

# levers, latches, zippers
shot("Rychag", hits, d=0.7, parts=[(ratchet, 0, 0.8, dict(d=0.3, teeth=5, f=2000,
                                                              body=800)),
                                    (clank, 0.3, 1.0, dict(base=330, ratios=BAR, d=0.4,
                                                           tau=0.1, thump=0.7))])
shot("Rychag_start", hits, d=0.8, parts=[(clank, 0, 1.0, dict(base=300, ratios=BAR, d=0.4,
                                                                  tau=0.1, thump=0.8)),
                                          (motor, 0.1, 0.5, dict(d=0.7, f=90, start=0.3,
                                                                 stop=0.2))])
shot("Rychag_stop", hits, d=0.6, parts=[(ratchet, 0, 0.7, dict(d=0.2, teeth=3)),
                                         (clank, 0.18, 1.0, dict(base=260, ratios=BAR,
                                                                 d=0.4, tau=0.08,
                                                                 thump=1.0))])
shot("Rychag_otpustit", hits, d=0.6, parts=[(spring, 0, 0.5, dict(d=0.4, f=240, wobble=18)),
                                             (clank, 0.1, 0.8, dict(base=400, ratios=BAR,
                                                                    d=0.4, tau=0.07))])
shot("Zep", latch, d=0.25, f=2400, body=1800)
shot("Molnia_0", zipper, d=0.5, rate0=80, rate1=220, f=4200)
shot("Molnia_1", zipper, d=0.45, rate0=90, rate1=240, f=3600)
shot("Zamok_otkryt", hits, d=0.5, parts=[(ratchet, 0, 0.7, dict(d=0.18, teeth=3, f=2800)),
                                          (latch, 0.2, 1.0, dict(f=1900, body=1300))])

# doors, lids, panels
shot("Dver_l2", door, d=1.3, kind="metal", slide=True, base=150)
shot("Dver_pult", door, d=0.9, kind="metal", slide=True, base=260)
shot("Dver_scala", door, d=1.6, kind="metal", creak_amt=0.7, base=120)
shot("Dver_avto", door, d=0.7, kind="metal", creak_amt=0.0, base=330)
shot("Dver_budki_zakryta", locked)
shot("Dver_gol_3_l2", door, d=1.1, kind="metal", slide=True, base=190)
shot("Lift_dveri", door, d=1.2, kind="metal", slide=True, base=170)
shot("Schkaf_dver", door, d=1.0, kind="wood", creak_amt=0.8, base=200)
shot("Mehanizm_dver", door, d=1.2, kind="metal", slide=True, base=140)
shot("Mehanizm_zakryto", locked)
shot("Panel", door, d=0.6, kind="metal", creak_amt=0.0, slide=True, slam=False)
shot("Panel_zakryt", door, d=0.5, kind="metal", creak_amt=0.0, base=380)
shot("Kryshka_otkr", door, d=0.9, kind="wood", creak_amt=0.9, slam=False)
shot("Mesto_otkryto", latch, d=0.3, f=1600, body=1100)
shot("Gol_1_l2_otkr", door, d=0.6, kind="metal", slide=True, slam=False)
shot("Gol_2_l2_otkr", door, d=0.6, kind="metal", slide=True, slam=False, base=200)
shot("Gol_3_l2_otkr", door, d=0.6, kind="metal", slide=True, slam=False, base=240)
shot("Gol_4_l2_otkr", door, d=0.6, kind="metal", slide=True, slam=False, base=180)
shot("Gol_6_l2_otkr", door, d=0.7, kind="metal", slide=True, slam=False, base=220)
shot("Gol_3_otkryt", door, d=0.7, kind="metal", creak_amt=0.5, slam=False)

# solved, broken, over
shot("Gol_1_l2_reshena", chime, notes=[523, 659, 784, 1047], step=0.1, d=1.6)
shot("Gol_2_l2_reshena", chime, notes=[587, 740, 880, 1175], step=0.1, d=1.6)
shot("Gol_3_l2_reshena", chime, notes=[494, 622, 740, 988], step=0.1, d=1.6)
shot("Gol_4_l2_big_reshena", chime, notes=[440, 554, 659, 880], step=0.1, d=1.6)
shot("Gol_6_l2_big_reshena", chime, notes=[392, 494, 587, 784], step=0.1, d=1.6)
shot("Gol_3_ok", chime, notes=[659, 988], step=0.1, d=1.0)
shot("Vesy_reshena", chime, notes=[523, 784, 1047], step=0.12, d=1.4)
shot("Gol_3_l2_lampa", hits, d=0.5, parts=[(relay, 0, 0.6, dict(d=0.15)),
                                            (electric, 0.02, 0.5, dict(d=0.4, hum=120,
                                                                       crackle=20))])
shot("Game_over", hits, d=2.4, parts=[(clank, 0, 1.0, dict(base=90, ratios=PLATE, d=2.2,
                                                               tau=0.6, thump=1.2,
                                                               lowpass_hz=4000)),
                                       (voice, 0.3, 0.7, dict(d=1.6, pitch=(90, 80, 55),
                                                              vowels=("o", "u", "u")))])
shot("Game_over_L3", hits, d=2.4, parts=[(clank, 0, 1.0, dict(base=75, ratios=BAR, d=2.2,
                                                                  tau=0.7, thump=1.2,
                                                                  lowpass_hz=3500)),
                                          (whoosh, 0.1, 0.5, dict(d=1.8, f0=1500, f1=150))])
shot("Kran_slomalsya", hits, d=1.6, parts=[(clank, 0, 1.0, dict(base=600, ratios=BAR, d=0.5,
                                                                    tau=0.1, contact=1.0)),
                                            (steam, 0.05, 0.7, dict(d=1.5, lo=1200,
                                                                    hi=7000))])
shot("Hlopok", hits, d=0.6, parts=[(pop, 0, 1.0, dict(f=180, d=0.3)),
                                    (electric, 0.01, 0.5, dict(d=0.5, crackle=60, buzz=0.2))])
shot("Kran_povorot", creak, d=0.5, rate0=60, rate1=140, formants=(900, 2100, 3500), q=16)

# water
shot("Zhidkost", pour, d=1.4)
shot("Unitaz", flush, d=2.6)
shot("Puzyr", bubble, f=380, d=0.3, rise=1.8, tau=0.08)

# machines
shot("Lift_motor", motor, d=2.6, f=95, harmonics=7, start=0.4, stop=0.5, whine=0.3)
shot("Kran_motor", motor, d=2.0, f=120, harmonics=6, start=0.3, stop=0.3, whine=0.25)
shot("Kran_motor_stop", motor_stop, d=0.9, f=120, whine=0.25)
shot("Ruka_motor", motor, d=1.4, f=160, harmonics=5, start=0.2, stop=0.25, whine=0.4)
shot("Ruka_stop", motor_stop, d=0.7, f=160, whine=0.4)
shot("Ruka_strela", hydraulic, d=1.2, f0=400, f1=1300, clunk=0.0)
shot("Ruka_strela_stop", hydraulic, d=0.6, f0=900, f1=500, hiss_amt=0.3, clunk=0.9)
shot("Ruka_kist", motor, d=0.6, f=240, harmonics=4, start=0.1, stop=0.15, whine=0.5)
shot("Ruka_perchatka", creak, d=0.35, rate0=90, rate1=160, formants=(700, 1500, 2800), q=8)
shot("Ruka_prisoski", hits, d=0.4, parts=[(pop, 0, 1.0, dict(f=260)),
                                           (pop, 0.08, 0.7, dict(f=300))])
shot("Perchatka_udar", thud, f=100, d=0.4, tau=0.06, noise=1.0, noise_hz=2000)
shot("Cherep_motor", motor, d=1.6, f=80, harmonics=8, start=0.3, stop=0.3, grit=0.4)
shot("Cherep_stop", motor_stop, d=0.9, f=80, grit=0.4)
shot("Cherep_chelust", hits, d=0.45, parts=[(clank, 0, 1.0, dict(base=420, ratios=WOOD,
                                                                     d=0.25, tau=0.04,
                                                                     lowpass_hz=4000)),
                                             (clank, 0.17, 0.9, dict(base=380, ratios=WOOD,
                                                                     d=0.25, tau=0.04,
                                                                     lowpass_hz=4000))])
shot("Schtanga_motor", motor, d=1.8, f=105, harmonics=6, start=0.3, stop=0.3, whine=0.2)
shot("Greifer_start", hydraulic, d=1.0, f0=300, f1=1100, clunk=0.0)
shot("Greifer_verh", motor, d=1.6, f=130, harmonics=6, start=0.25, stop=0.3,
     glide=(0.6, 1.1, 0.9))
shot("Greifer_zacep", hits, d=0.6, parts=[(clank, 0, 1.0, dict(base=480, ratios=BAR,
                                                                   d=0.5, tau=0.1,
                                                                   thump=0.5)),
                                           (latch, 0.08, 0.8, {})])
shot("Strela_ubiraetsy", hydraulic, d=1.4, f0=1200, f1=400, clunk=0.6)
shot("Vesy_spusk", motor, d=1.6, f=90, harmonics=5, start=0.3, stop=0.4,
     glide=(1.0, 0.9, 0.6))
shot("Vesy", creak, d=0.6, rate0=30, rate1=55, formants=(400, 1000, 2200), q=18)
shot("Kreslo_kran", hits, d=0.8, parts=[(creak, 0, 0.8, dict(d=0.5, formants=(450, 1100,
                                                                                  2400))),
                                         (click, 0.5, 0.8, dict(d=0.1, f=1500, body=700))])
shot("Rak_idet", motor, d=1.6, f=70, harmonics=6, start=0.2, stop=0.3, grit=0.6)
shot("Rak_stop", hits, d=0.7, parts=[(clank, 0, 1.0, dict(base=230, ratios=PLATE, d=0.6,
                                                              tau=0.12, thump=1.0))])
shot("Koleso_stop", hits, d=0.5, parts=[(ratchet, 0, 0.8, dict(d=0.25, teeth=3, accel=0.7)),
                                         (clank, 0.25, 0.8, dict(base=520, ratios=BAR,
                                                                 d=0.25, tau=0.05))])
shot("Mashina_stuk", clank, base=180, ratios=PLATE, d=0.7, tau=0.12, thump=1.2,
     lowpass_hz=5000)
shot("Mashina_stuk_2", hits, d=0.8, parts=[(clank, 0, 1.0, dict(base=210, ratios=PLATE,
                                                                    d=0.5, tau=0.1,
                                                                    thump=1.0)),
                                            (clank, 0.22, 0.8, dict(base=160, ratios=PLATE,
                                                                    d=0.5, tau=0.1,
                                                                    thump=1.0))])
shot("Mehanizm_udar", clank, base=120, ratios=PLATE, d=1.0, tau=0.2, thump=1.4,
     lowpass_hz=4500)

# characters: the devils, the angel, the player
shot("Pers_1_hochu", voice, d=0.9, pitch=(95, 130, 110, 80), vowels=("y", "o", "u"),
     rasp=0.5)
shot("Pers_1_prizemlenie", hits, d=0.8, parts=[(thud, 0, 1.0, dict(f=70, d=0.6, tau=0.12,
                                                                       noise=0.8)),
                                                (footstep, 0.01, 0.6, dict(base=200))])
shot("Pers_2_shagi", hits, d=1.6, parts=[(footstep, 0.0, 1.0, dict(base=280)),
                                          (footstep, 0.45, 0.85, dict(base=310)),
                                          (footstep, 0.9, 1.0, dict(base=280)),
                                          (footstep, 1.3, 0.8, dict(base=310))])
shot("Pers_3_pruzhina", spring, d=1.0, f=150)
shot("Pers_3_ura", voice, d=0.9, pitch=(220, 330, 300), vowels=("u", "a", "a"), rasp=0.2,
     vibrato=7)
shot("Angel_prosit", voice, d=0.7, pitch=(420, 380, 520), vowels=("e", "i"), rasp=0.1,
     vibrato=6)
shot("Angel_uletel", flutter, d=1.3, rate=9, f0=500, f1=2500)
shot("Oblako_prizemlenie", whoosh, d=1.0, f0=1500, f1=250, q=1.5, peak=0.7)
shot("Prihod_L4", hits, d=1.6, parts=[(whoosh, 0, 1.0, dict(d=1.0, f0=300, f1=1800)),
                                       (water, 0.7, 0.8, dict(d=0.9, rate=80, flow=0.6))])
shot("Vyhod_level", hits, d=1.8, parts=[(whoosh, 0, 0.7, dict(d=1.4, f0=300, f1=3000)),
                                         (chime, 0.4, 1.0, dict(notes=[523, 784, 1047],
                                                                 step=0.1, d=1.3))])
shot("Poyavlenie", shimmer, d=1.4, root=523)
shot("Help_molitva", hits, d=2.0, parts=[(voice, 0, 0.6, dict(d=1.9, pitch=(262, 262, 294,
                                                                             262),
                                                               vowels=("a", "a", "o"),
                                                               rasp=0.05, vibrato=4.5)),
                                          (shimmer, 0.2, 0.6, dict(d=1.6, root=523))])
shot("Shag_0", footstep, d=0.3, base=300)
shot("Shag_1", footstep, d=0.3, base=340)

# loops
loop("Shagi", 4.0, steps_loop, rate=2.0)
loop("Topot", 3.0, stomp_loop, rate=8 / 3)  # eight stamps
loop("Gitara", 16 * 60 / 84, guitar_loop, bpm=84)  # four bars
loop("Pers_3_muzyka", 16 * 60 / 112, sub_music_loop, bpm=112)  # two riffs
loop("Secundomer", 4.0, tick_loop, rate=2.0)
loop("Konveier", 6.0, conveyor, f=70, rattle=2.5)
loop("Mashina_rabotaet", 6.0, motor, f=85, harmonics=8, grit=0.5, whine=0.2, loop=True)
# the mechanism's little electric motor, whirring while its stopwatch runs
loop("Motochik", 5.0, motor, f=190, harmonics=5, grit=0.3, whine=0.5, wobble=0.01, loop=True)
loop("Lampa_mercaet", 7.0, flicker, hum=100)
loop("Voda_utek", 6.0, water, rate=60, lo=250, hi=1200, flow=0.7, loop=True)
# The monitor's short circuit crackles under its scene as a loop, and the same clip
# sounds once where a wire puzzle shorts; one looping file serves both.
loop("Korotkoe_zamykanie", 3.0, electric, hum=100, crackle=70, buzz=0.7, loop=True)

# Every loop runs under a scene as a bed (the quieter loudness target).


def render(name):
    """The finished samples of one clip (not yet normalised)."""
    recipe, params, loop_seconds = S[name]
    seed = sum((i + 1) * ord(c) for i, c in enumerate(name))
    rng = np.random.default_rng(seed)
    if loop_seconds is None:
        return recipe(rng, **params), False
    fade = min(0.3, loop_seconds / 8)
    x = recipe(rng, d=loop_seconds + fade, **params)
    return dsp.make_loop(x, loop_seconds, fade), True
