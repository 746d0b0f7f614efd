#!/usr/bin/env python3
"""Writes tests/scenarios/whole_game.scn: the whole game played from the start screen's new
game to the closing countdown, chained from the scenarios that play each part of it
(tutorial_flow.scn, level1_play.scn .. level4_play.scn). Each of those starts with its own
set-up ending in a `load`; the chain keeps what follows it, so every part starts from
exactly the state the one before ended in. Run it again after changing one of them.
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
SCENARIOS = os.path.join(HERE, "..", "tests", "scenarios")

HEADER = """\
# The whole game played as a player plays it: from the start screen's new game through the
# introduction, the tutorial, the four levels and the closing countdown back to the start
# screen, with taps, drags, walks, keys and waits only (the dice of the random draws that
# matter are fixed with `seed` right before they are thrown).
# Written by tools/make-whole-game-scenario.py from tutorial_flow.scn and level1_play.scn to
# level4_play.scn: change those, then run the tool.

# ---- The start screen: a new game ---------------------------------------------------------
load 0
frames 1
press Korpus/Korpus_telo/Knopka_2
release
until scene == 1 within 1
until scene == 2 within 15
"""

# (title, file, lines of the part that hold only for its own set-up)
PARTS = [
    ("The tutorial", "tutorial_flow.scn", ("set Game_data.Fon_music_time 12",)),
    ("Level 1", "level1_play.scn", ("expect inventory == absent",)),
    ("Level 2", "level2_play.scn", ()),
    ("Level 3", "level3_play.scn", ()),
    ("Level 4", "level4_play.scn", ()),
]


def played_part(name, own_setup):
    with open(os.path.join(SCENARIOS, name), encoding="utf-8") as f:
        lines = f.read().splitlines()
    first_load = next(i for i, line in enumerate(lines) if line.startswith("load "))
    kept = []
    for line in lines[first_load + 1:]:
        if line.strip() in own_setup:
            continue
        if line.startswith(("set ", "call ", "load ")):
            raise SystemExit(f"{name}: '{line}' after its load: the part is not played by the player alone")
        kept.append(line)
    return kept


def main():
    out = [HEADER]
    for title, name, own_setup in PARTS:
        out.append("")
        out.append(f"# ==== {title} " + "=" * (84 - len(title)))
        out.extend(played_part(name, own_setup))
    with open(os.path.join(SCENARIOS, "whole_game.scn"), "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
