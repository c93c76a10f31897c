#!/usr/bin/env python3
"""A person at the real window, as near as a script gets: looks at the
screen about six times a second (the rings under the two selected
players), defends by getting goal-side of Red's man and sliding when close
and not behind him, attacks by running at the left goal and shooting with
Up or Down held; takes its own restarts.  It cannot see the ball, so it
only knows it has the ball from the frame log's events.
Usage: window_bot.py WINDOW LOG SECONDS (bench/window_play.sh starts it)."""
import subprocess, sys, time
win, log, seconds = sys.argv[1], sys.argv[2], float(sys.argv[3])
W, H = 320, 192
def look():
    raw = subprocess.run(f"xwd -silent -id {win} | convert xwd:- -sample {W}x{H}! rgb:-", shell=True,
                         capture_output=True).stdout
    bx = by = bn = rx = ry = rn = 0
    for i in range(0, len(raw) - 2, 3):
        r, g, b = raw[i], raw[i + 1], raw[i + 2]
        if r == 30 and g == 110 and b == 255:
            p = i // 3; bx += p % W; by += p // W; bn += 1
        elif r == 255 and g == 40 and b == 40:
            p = i // 3; rx += p % W; ry += p // W; rn += 1
    blue = (bx / bn * 4, by / bn * 4) if bn > 3 else None
    red = (rx / rn * 4, ry / rn * 4) if rn > 3 else None
    return blue, red
held = set()
def hold(keys):
    keys = set(keys)
    for k in held - keys: subprocess.run(["xdotool", "keyup", "--window", win, k])
    for k in keys - held: subprocess.run(["xdotool", "keydown", "--window", win, k])
    held.clear(); held.update(keys)
def tap(k): subprocess.run(["xdotool", "key", "--window", win, k])
def events():
    try:
        return [l.split() for l in open(log) if l.startswith("event")]
    except OSError:
        return []
seen = 0
mode, since, last_a = "defend", time.time(), 0
start = time.time()
while time.time() - start < seconds:
    ev = events()
    for e in ev[seen:]:
        kind, team = e[1], e[3]
        if kind in ("tackle_won", "pass") and team == "1" or kind == "save" and team == "1":
            mode, since = "attack", time.time()
        elif kind in ("tackle_won", "pass", "shot", "kick_off") and team == "2" or kind == "goal":
            mode, since = "defend", time.time()
        if kind == "goal" and team == "2":
            time.sleep(5); tap("s"); mode, since = "attack", time.time()   # our kick-off
        if kind == "save" and team == "1":
            time.sleep(0.4); tap("d")
        if kind in ("goal_kick", "corner", "throw_in") and team == "1":
            hold([]); time.sleep(1.2); tap("a")   # our restart: take it
    seen = len(ev)
    blue, red = look()
    if mode == "attack":
        t = time.time() - since
        if t < 3.4:
            hold(["Left"])
        else:
            across = "Up" if blue and blue[1] > 380 else "Down"
            hold(["Left", across]); time.sleep(0.12); tap("d"); time.sleep(0.1)
            mode, since = "defend", time.time()
        continue
    if not blue or not red:
        hold([]); continue
    # Goal-side of Red's man: Red attacks to the right of the screen.
    tx, ty = red[0] + 35, red[1]
    dx, dy = tx - blue[0], ty - blue[1]
    keys = []
    if dx < -8: keys.append("Left")
    if dx > 8: keys.append("Right")
    if dy < -6: keys.append("Up")
    if dy > 6: keys.append("Down")
    hold(keys)
    close = abs(red[0] - blue[0]) < 45 and abs(red[1] - blue[1]) < 25
    behind = blue[0] < red[0] - 15
    if close and not behind and time.time() - last_a > 1.0:
        tap("a"); last_a = time.time()
hold([])
