#!/usr/bin/env python3
"""How the full rules feel to a person: reference persons (tools/sim's
ReferencePlayer: a reaction time and a strategy) against the computer, and
the computer against itself, whole matches of two halves, many seeds.  One
markdown table, a row per measure with the range it should fall in.

    bench/feel_table.py [HALF_MINUTES] [SEEDS]     (SIM=... for another build)
"""
import json
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SIM = os.path.realpath(os.environ.get("SIM", os.path.join(ROOT, "bin/linux/grallow-sim")))
HALF = int(sys.argv[1]) if len(sys.argv) > 1 else 5
SEEDS = int(sys.argv[2]) if len(sys.argv) > 2 else 10
# A goal within this many ticks of a shot on target is that shot's.
SCORED_WITHIN = 188


def match(mode, seed, t1, t2):
    """One whole match: its events and final dump.  t1, t2: ('person',
    strategy, ms) or ('cpu', level)."""
    def team(t, side):
        return f"person {side} {t[1]} {t[2]}" if t[0] == "person" else f"cpu {side} on {t[1]}"
    # Kick-offs stop the clock: give the match time to reach full time.
    script = "\n".join([
        "rules full", f"mode {mode}", f"length {HALF}", f"seed {seed}", f"kickoff t{2 - seed % 2}",
        team(t1, "t1"), team(t2, "t2"), "events on", f"run {(2 * HALF * 60 + 240) * 1000}", "dump", ""])
    out = subprocess.run([SIM], input=script, capture_output=True, text=True, cwd=os.path.join(ROOT, "bin/linux"),
                         check=True).stdout.splitlines()
    dump = json.loads(out[-1])
    counts = {1: {}, 2: {}}
    last_on = {}
    for line in out[:-1]:
        w = line.split()
        if len(w) < 6 or w[0] != "event":
            continue
        kind, team_, tick = w[1], int(w[3]), int(w[5])
        if team_ not in (1, 2):
            continue
        c = counts[team_]
        c[kind] = c.get(kind, 0) + 1
        if kind == "shot" and w[9] == "1":
            c["on"] = c.get("on", 0) + 1
            last_on[team_] = tick
        if kind == "goal":
            if team_ in last_on and tick - last_on[team_] <= SCORED_WITHIN:
                c["scored"] = c.get("scored", 0) + 1
            last_on.pop(team_, None)
    return {"full_time": dump["period"] == "full_time", "score": (dump["state"]["t1score"], dump["state"]["t2score"]),
            "stats": dump["stats"], "events": counts}


POOL = ThreadPoolExecutor(max_workers=os.cpu_count() or 2)


def series(mode, t1, t2):
    return list(POOL.map(lambda seed: match(mode, seed, t1, t2), range(1, SEEDS + 1)))


def total(ms, team, key):
    return sum(m["events"][team].get(key, 0) for m in ms)


def pct(a, b):
    return f"{100 * a / b:.0f} %" if b else "–"


def wins(ms):
    return sum(m["score"][0] > m["score"][1] for m in ms)


rows = []


def row(measure, target, value):
    rows.append(f"| {measure} | {target} | {value} |")
    print(rows[-1], file=sys.stderr)


modes = ["classic", "street"]
levels = ["easy", "normal", "hard"]
played = {}
for mode in modes:
    for strategy, ms, level in [("run-and-shoot", 300, "normal"), ("run-and-shoot", 400, "normal"),
                                ("tackle-spam", 400, "normal"), ("shoot-at-keeper", 300, "normal"),
                                ("run-and-shoot", 450, "easy"), ("run-and-shoot", 200, "hard")] + \
                               [("hold-one-key", 300, lv) for lv in levels]:
        played[(mode, strategy, ms, level)] = series(mode, ("person", strategy, ms), ("cpu", level))
    for level in levels:
        played[(mode, "cpu", 0, level)] = series(mode, ("cpu", level), ("cpu", level))

for mode in modes:
    p = played[(mode, "run-and-shoot", 300, "normal")]
    row(f"{mode}: 300 ms chaser, tackles won of tried, against normal", "≥ 30 %",
        f"{pct(total(p, 1, 'tackle_won'), total(p, 1, 'tackle_won') + total(p, 1, 'tackle_missed'))} "
        f"({total(p, 1, 'tackle_won')} of {total(p, 1, 'tackle_won') + total(p, 1, 'tackle_missed')})")
for mode in modes:
    spam = played[(mode, "tackle-spam", 400, "normal")]
    timed = played[(mode, "run-and-shoot", 400, "normal")]
    gd = lambda ms: sum(m["score"][0] - m["score"][1] for m in ms) / len(ms)
    row(f"{mode}: goal difference a match, mashing A near the holder / tackling after a 400 ms look, against normal",
        "mashing worse", f"{gd(spam):+.1f} / {gd(timed):+.1f}")
for mode in modes:
    p = played[(mode, "run-and-shoot", 300, "normal")]
    row(f"{mode}: 300 ms, into the box and aimed away from the keeper: shots on target that score",
        "25-50 %", f"{pct(total(p, 1, 'scored'), total(p, 1, 'on'))} ({total(p, 1, 'scored')} of {total(p, 1, 'on')})")
for mode in modes:
    p = played[(mode, "shoot-at-keeper", 300, "normal")]
    row(f"{mode}: the same, shooting at the keeper: shots on target that score", "mostly saved",
        f"{pct(total(p, 1, 'scored'), total(p, 1, 'on'))} ({total(p, 1, 'scored')} of {total(p, 1, 'on')})")
for mode in modes:
    for ms, level, target in [(450, "easy", "60-90 %"), (300, "normal", "30-70 %"), (200, "hard", "≤ 40 %")]:
        p = played[(mode, "run-and-shoot", ms, level)]
        scored_in = sum(m["score"][0] > 0 for m in p)
        row(f"{mode}: {ms} ms person against {level}: matches won (scored in)", target,
            f"{pct(wins(p), len(p))} ({scored_in} of {len(p)})")
for mode in modes:
    goals = [sum(m["score"][0] for m in played[(mode, "hold-one-key", 300, lv)]) for lv in levels]
    row(f"{mode}: holding one direction from the kick-off, goals at easy / normal / hard", "0 / 0 / 0",
        " / ".join(str(g) for g in goals))
for mode in modes:
    on = shots = 0
    for key, ms in played.items():
        if key[0] == mode:
            on += total(ms, 2, "on")
            shots += total(ms, 2, "shot")
    row(f"{mode}: the computer's shots on target, every match above", "≤ 70 %", f"{pct(on, shots)} ({on} of {shots})")
for mode in modes:
    for level in levels:
        p = played[(mode, "cpu", 0, level)]
        n = len(p)
        goals = sum(sum(m["score"]) for m in p) / n
        tried = sum(m["stats"][t]["passes_tried"] for m in p for t in ("t1", "t2"))
        done = sum(m["stats"][t]["passes_completed"] for m in p for t in ("t1", "t2"))
        corners = sum(m["stats"][t]["corners"] for m in p for t in ("t1", "t2")) / n
        throws = sum(total(p, t, "throw_in") for t in (1, 2)) / n
        tackles = max(max(total([m], t, "tackle_won") + total([m], t, "tackle_missed") for t in (1, 2)) for m in p)
        unfinished = sum(not m["full_time"] for m in p)
        row(f"{mode}: the computer against itself at {level}: goals, passes completed, corners, throw-ins "
            "a match; most tackles tried by a team", "2-7, 70-90 %, ≥ 2, ≥ 4 (classic)",
            f"{goals:.1f}, {pct(done, tried)}, {corners:.1f}, {throws:.1f}; {tackles}"
            + (f" ({unfinished} not finished)" if unfinished else ""))

print(f"Halves of {HALF} minutes, seeds 1..{SEEDS}, full rules; team 1 the person, team 2 the computer.\n")
print("| measure | target | measured |")
print("|---|---|---|")
print("\n".join(rows))
