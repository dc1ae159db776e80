#!/usr/bin/python3
"""The drill's recorded times on Wayland, judged from outside the program by the compositor's own
timeline.

usage: wayland-outside.sh PELMORA [DRILLS]     (runs this inside a D-Bus session of its own)

Starts weston (headless backend, pixman renderer, its debug protocol on) on a runtime folder of
its own, subscribes to its timeline (weston-debug timeline: each surface commit, each output
repaint and the presentation time of each frame, on weston's presentation clock) and plays DRILLS
drills of 100 multiplication problems. weston's headless output offers no seat, so each answer
is set in the answer box and Next pressed over the accessibility bus (AT-SPI) after a random
600-900 ms; the instant of each press is read on weston's presentation clock just before it.

Qt's accessible Press shows the button down at once and clicks it a while later (a few hundred
milliseconds under weston), and the click (Next) paints the next problem at once, then the
status and the answer box, then one settling pixel: each Next is seen in the timeline as the
program's last burst of at least three commits within 5 ms between its press and the next
answer's typing (the button going down and the typed text are a commit or two each, and may
come together; after the click there are only the cursor's blinks). The problem it drew shows in
the first repaint that flushed the burst's first commit, at that frame's presentation time (what
the program is told through wp_presentation). Each record is compared with the span from that
presentation to the first commit of the Next that answered it. The record ends as the program
handles the click, a paint before that commit, so the signed error leans negative by the time
the next problem takes to paint.
"""
import json
import os
import random
import re
import shutil
import statistics
import struct
import subprocess
import sys
import tempfile
import time

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "support"))
from atspi_drill import SPOKEN, answer_of, find, pump  # noqa: E402

SIG = b"8AF65B21_E86C_11D4_9404_0010A4D12DCA"


def now_ns():
    return time.clock_gettime_ns(time.CLOCK_MONOTONIC_RAW)


def wait_for(predicate, timeout=20.0):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        pump()
        value = predicate()
        if value:
            return value
        time.sleep(0.002)
    raise RuntimeError("timed out")


def press(button, opens_window=False):
    action = button.queryAction()
    if opens_window:  # answered only once the window it opens closes: not waited for
        pyatspi.setTimeout(200, 15000)
    try:
        action.doAction(0)
    except Exception:
        if not opens_window:
            raise
    finally:
        pyatspi.setTimeout(25000, 15000)


def play_drill(app, name):
    """Plays one drill; returns the presses' instants (ns, presentation clock), the name's first."""
    window = wait_for(lambda: find(app, "frame", "Pelmora"))
    answer = wait_for(lambda: find(window, "text", description="Answer"))
    next_button = find(window, "push button", "Next")
    presses = []
    text = None
    for k in range(101):
        if k:
            text = wait_for(lambda: re.fullmatch(SPOKEN, answer.name) and answer.name)
            time.sleep(random.uniform(0.6, 0.9))
        answer.queryEditableText().setTextContents(name if k == 0 else str(answer_of(text)))
        time.sleep(0.05)  # the typed text's own commit, before the press
        presses.append(now_ns())
        press(next_button, k == 100)
        if 0 < k < 100:
            wait_for(lambda: answer.name != text)
    fame = wait_for(lambda: find(app, "dialog", "Top Ten Best times"))
    press(find(fame, "push button", "OK"), False)
    wait_for(lambda: "Press ESC" in answer.name)
    press(find(window, "push button", "Restart"), False)
    wait_for(lambda: not re.search("Press ESC", answer.name))
    return presses


def read_log(path):
    data = open(path, "rb").read()
    if len(data) != 1443 or data[1:37] != SIG:
        raise ValueError(path + ": not a results log")
    return [struct.unpack_from("<HIiI", data, 41 + 14 * i) for i in range(100)]


def presentations(timeline, surface_desc):
    events, surfaces = [], set()
    for line in open(timeline):
        try:
            e = json.loads(line)
        except ValueError:
            continue
        if e.get("type") == "weston_surface" and surface_desc in (e.get("desc") or ""):
            surfaces.add(e["id"])
        if "T" in e:
            events.append(e)
    return events, surfaces


def ns(pair):
    return pair[0] * 1_000_000_000 + pair[1]


BURST_NS = 5_000_000
BURST_COMMITS = 3
TYPED_NS = 40_000_000  # the next answer is set 50 ms before its press


def commit_after(events, surfaces, since, until):
    """The first commit of the program's last burst of commits between since and until."""
    commits = [ns(e["T"]) for e in events
               if e["N"] == "core_commit_damage" and e.get("ws") in surfaces]
    found = None
    for i, first in enumerate(commits):
        burst = commits[i:i + BURST_COMMITS]
        if since <= first < until and len(burst) == BURST_COMMITS and \
                burst[-1] - first <= BURST_NS and (found is None or first - found > BURST_NS):
            found = first
    return found


def presented_after(events, surfaces, instant):
    """The presentation of the first frame holding the program's commit at instant."""
    state = "commit"
    for e in events:
        if ns(e["T"]) < instant:
            continue
        n = e["N"]
        if state == "commit" and n == "core_commit_damage" and e.get("ws") in surfaces:
            state = "flush"
        elif state == "flush" and n == "core_flush_damage" and e.get("ws") in surfaces:
            state = "frame"
        elif state == "frame" and n == "core_repaint_finished":
            return ns(e["vblank_monotonic"])
    return None


def pct(sorted_vals, p):
    k = max(1, -(-p * len(sorted_vals) // 100))
    return sorted_vals[int(k) - 1]


def main():
    pelmora = sys.argv[1]
    drills = int(sys.argv[2]) if len(sys.argv) > 2 else 1
    work = tempfile.mkdtemp(prefix="pelmora-wayland-bench-")
    runtime = os.path.join(work, "runtime")
    os.mkdir(runtime, 0o700)
    results = os.path.join(work, "results")
    os.makedirs(results)
    os.makedirs(os.path.join(work, "config", "Korvane Software"))
    with open(os.path.join(work, "config", "Korvane Software", "Pelmora.conf"), "w") as f:
        f.write("[Settings]\nMSelected=1023\n")
    socket = "wl-pelmora-bench-%d" % os.getpid()
    base = dict(os.environ, XDG_RUNTIME_DIR=runtime, WAYLAND_DISPLAY=socket)
    base.pop("DISPLAY", None)
    timeline = os.path.join(work, "timeline.json")
    processes = []
    try:
        weston = subprocess.Popen(["weston", "--backend=headless-backend.so", "--use-pixman",
                                   "--socket=" + socket, "--idle-time=0", "--debug"], env=base,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        processes.append(weston)
        wait_for(lambda: os.path.exists(os.path.join(runtime, socket)), 30)
        debug = subprocess.Popen(["weston-debug", "-o", timeline, "timeline"], env=base)
        processes.append(debug)
        processes.append(subprocess.Popen(["/usr/libexec/at-spi-bus-launcher",
                                           "--launch-immediately"], env=base))
        env = dict(base, HOME=work, XDG_CONFIG_HOME=os.path.join(work, "config"),
                   PELMORA_RESULTS=results, QT_QPA_PLATFORM="wayland",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LANG="C.UTF-8", LANGUAGE="")
        program = subprocess.Popen([pelmora, "M"], env=env)
        processes.append(program)
        app = wait_for(lambda: next((a for a in pyatspi.Registry.getDesktop(0)
                                     if a is not None and a.name == "Pelmora"), None), 30)
        played = [play_drill(app, "Ann") for _ in range(drills)]
        time.sleep(0.5)
    finally:
        for p in reversed(processes):
            p.terminate()
            try:
                p.wait(10)
            except subprocess.TimeoutExpired:
                p.kill()
    events, surfaces = presentations(timeline, "'Pelmora'")
    logs = sorted(f for f in os.listdir(results) if re.fullmatch(r"\d{8} \d{6} M Ann", f))
    errors, shown_after = [], []
    for presses, log in zip(played, logs):
        records = read_log(os.path.join(results, log))
        by_order = {r[3]: r for r in records}
        # The last answer's Next opens the hall of fame: no new problem shows the click.
        for k in range(99):
            asked = commit_after(events, surfaces, presses[k], presses[k + 1] - TYPED_NS)
            answered = commit_after(events, surfaces, presses[k + 1], presses[k + 2] - TYPED_NS)
            shown = asked and presented_after(events, surfaces, asked)
            if not shown or answered is None:
                continue
            outside_ms = (answered - shown) / 1e6
            recorded = by_order[100 - k][1] - 1
            errors.append(recorded - outside_ms)
            shown_after.append((shown - asked) / 1e6)
    shutil.rmtree(work, ignore_errors=True)
    if not errors:
        print("no problem found in the timeline")
        return 1
    s = sorted(errors)
    a = sorted(abs(e) for e in errors)
    print("recorded-time error (ms), %d records: signed median %+.3f, p1 %+.3f, p99 %+.3f; "
          "absolute p99 %.3f, max %.3f" % (len(s), statistics.median(s), pct(s, 1), pct(s, 99),
                                            pct(a, 99), a[-1]))
    if os.environ.get("VERBOSE"):
        print("errors in order:", " ".join("%+.1f" % e for e in errors))
        commits = [ns(e["T"]) for e in events
                   if e["N"] == "core_commit_damage" and e.get("ws") in surfaces]
        worst = max(range(len(errors)), key=lambda i: errors[i])
        for k in (worst, worst + 1):
            p0 = played[0][k]
            print("press %d: commits after it (ms):" % k,
                  " ".join("%.1f" % ((c - p0) / 1e6) for c in commits if 0 <= c - p0 < 1e9))
    f = sorted(shown_after)
    print("next problem's commit to its presentation (ms): median %.3f, p99 %.3f" %
          (statistics.median(f), pct(f, 99)))
    return 0


sys.exit(main())
