#!/usr/bin/python3
"""Makes every sound of the game: the effects (effects.py) and the music (music.py), into
content/audio/effects/NAME.ogg and content/audio/music/NAME.ogg, then decodes each file
again and prints its length, peak and loudness.

    tools/sound/make-sounds.py              everything
    tools/sound/make-sounds.py NAME...      only these clips or tracks
    tools/sound/make-sounds.py --report     only the table of the files as they are

Every clip name that a scene or template plays must have a recipe here (the tool stops
naming the ones that have none), and files of the effects folder without a recipe are
removed. The output is committed, so building and running the game needs none of this.

Needs (Debian packages): python3-numpy, python3-scipy (run with /usr/bin/python3, whose
modules these are), vorbis-tools (oggenc, oggdec), fluidsynth and fluid-soundfont-gm.
"""
import glob
import json
import os
import sys
from concurrent.futures import ProcessPoolExecutor

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True  # no __pycache__ beside the recipes

import dsp  # noqa: E402
import effects  # noqa: E402
import music  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(HERE))
CONTENT = os.path.join(ROOT, "content")
EFFECTS_DIR = os.path.join(CONTENT, "audio", "effects")
MUSIC_DIR = os.path.join(CONTENT, "audio", "music")
EFFECT_QUALITY = 4
MUSIC_QUALITY = 3


def used_clips():
    """Every clip name the scenes and templates play: "sound:NAME" values anywhere, and the
    "clip" of every "audio" component."""
    names = set()

    def walk(o):
        if isinstance(o, dict):
            a = o.get("audio")
            if isinstance(a, dict) and isinstance(a.get("clip"), str):
                names.add(a["clip"].removeprefix("sound:"))
            for v in o.values():
                walk(v)
        elif isinstance(o, list):
            for v in o:
                walk(v)
        elif isinstance(o, str) and o.startswith("sound:"):
            names.add(o[len("sound:"):])

    for f in glob.glob(os.path.join(CONTENT, "scenes", "*.json")) + glob.glob(
            os.path.join(CONTENT, "templates", "*.json")):
        with open(f, encoding="utf-8") as fh:
            walk(json.load(fh))
    names.discard("")
    return names


def loop_names():
    """The clips that loop: the effects with a loop length, and every music track."""
    return {n for n, (_, _, seconds) in effects.S.items() if seconds} | set(music.TRACKS)


def make_effect(name):
    x, is_loop = effects.render(name)
    x = dsp.normalise(x, dsp.BED_DB if is_loop else dsp.TARGET_DB)
    path = os.path.join(EFFECTS_DIR, name + ".ogg")
    dsp.encode_ogg(x, path, EFFECT_QUALITY)
    return path


def make_track(name):
    x, _ = music.render(name)
    x = dsp.normalise(x, dsp.BED_DB)
    path = os.path.join(MUSIC_DIR, name + ".ogg")
    dsp.encode_ogg(x, path, MUSIC_QUALITY)
    return path


def measure(path):
    x, rate = dsp.decode_ogg(path)
    ch = 1 if x.ndim == 1 else x.shape[1]
    peak = 20 * np.log10(np.max(np.abs(x)) + 1e-12)
    rms = 10 * np.log10(np.mean(x**2) + 1e-20)
    # The step from the last sample to the first (the loop point) against the signal's
    # own steps: at or below 1 it is no bigger than the usual step from one sample to the
    # next (the largest 1% left out), so the wrap makes no click.
    steps = np.abs(np.diff(x, axis=0))
    seam = float(np.max(np.abs(x[0] - x[-1])) / (np.percentile(steps, 99) + 1e-12))
    return dict(file=os.path.relpath(path, ROOT), seconds=len(x) / rate, rate=rate,
                channels=ch, peak=peak, rms=rms, loud=dsp.loudness_db(x),
                size=os.path.getsize(path), seam=seam)


def report(paths, loops):
    """Prints each file's figures and a summary; false when a file is too loud or a loop's
    seam would click."""
    rows = [measure(p) for p in sorted(paths)]
    print("%-44s %7s %3s %7s %7s %7s %8s %5s" % ("file", "seconds", "ch", "peak", "rms",
                                                 "loud", "bytes", "seam"))
    for r in rows:
        print("%-44s %7.2f %3d %7.1f %7.1f %7.1f %8d %5.2f" % (
            r["file"], r["seconds"], r["channels"], r["peak"], r["rms"], r["loud"], r["size"],
            r["seam"]))
    fx = [r for r in rows if "/effects/" in r["file"]]
    mu = [r for r in rows if "/music/" in r["file"]]
    for label, group in (("effects", fx), ("music", mu)):
        if not group:
            continue
        print("%s: %d files, %.1f..%.1f s, peak max %.2f dBFS, loudness %.1f..%.1f dBFS, "
              "%.2f MB" % (label, len(group), min(r["seconds"] for r in group),
                           max(r["seconds"] for r in group), max(r["peak"] for r in group),
                           min(r["loud"] for r in group), max(r["loud"] for r in group),
                           sum(r["size"] for r in group) / 1e6))
    looped = [r for r in rows if os.path.splitext(os.path.basename(r["file"]))[0] in loops]
    if looped:
        print("loops: %d, the step at the loop point at most %.2f of a usual step" %
              (len(looped), max(r["seam"] for r in looped)))
    bad = [r for r in rows if r["peak"] > -1.0]
    for r in bad:
        print("too loud: %s peaks at %.2f dBFS" % (r["file"], r["peak"]), file=sys.stderr)
    clicks = [r for r in looped if r["seam"] > 1.0]
    for r in clicks:
        print("loop point clicks: %s" % r["file"], file=sys.stderr)
    return not bad and not clicks


def main(argv):
    if argv[:1] == ["--report"]:
        files = glob.glob(os.path.join(EFFECTS_DIR, "*.ogg")) + glob.glob(
            os.path.join(MUSIC_DIR, "*.ogg"))
        return 0 if report(files, loop_names()) else 1
    used = used_clips()
    tracks = set(music.TRACKS)
    missing = sorted(used - set(effects.S) - tracks)
    if missing:
        print("no recipe for the clips: " + ", ".join(missing), file=sys.stderr)
        return 1
    want = set(argv) if argv else None
    unknown = sorted((want or set()) - set(effects.S) - tracks)
    if unknown:
        print("no such clip or track: " + ", ".join(unknown), file=sys.stderr)
        return 1
    fx = sorted(n for n in effects.S if n in used and (want is None or n in want))
    mu = sorted(n for n in tracks if want is None or n in want)
    os.makedirs(EFFECTS_DIR, exist_ok=True)
    if want is None:
        # A recipe nothing plays any more is not written, and its old file goes.
        for f in glob.glob(os.path.join(EFFECTS_DIR, "*.ogg")):
            if os.path.splitext(os.path.basename(f))[0] not in used:
                os.remove(f)
    with ProcessPoolExecutor() as pool:
        paths = list(pool.map(make_track, mu)) + list(pool.map(make_effect, fx))
    return 0 if report(paths, loop_names()) else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
