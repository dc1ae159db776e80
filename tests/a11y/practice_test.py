#!/usr/bin/python3
# A practice session as a screen reader gets it, played with real keys on an X server: Ctrl+P
# starts practice for the name typed, each problem is announced as a drill's, a mistake is heard
# with its right answer (the setting left off), the fact missed comes back in the next round, and
# each round's end and the session's are heard ("7 of 9 facts now within 3 seconds"). No hall of
# fame opens; each round's log is in the practice folder.
#
#   practice_test.py PELMORA MAKE_LOGS
#
# Run inside dbus-run-session on an X server (xvfb-run); it starts the accessibility bus itself.
import os
import re
import shutil
import subprocess
import sys
import tempfile

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from atspi_drill import (SPOKEN, accessibility_bus_answers, answer_of, check,  # noqa: E402
                         failures, find, find_app, program_env, stop, wait_for)

events = []  # (event type, role, name, detail1) in the order they came
ROUND_END = r"Round (\d+) done: (\d+) of (\d+) facts now within 3 seconds\.\n" \
            r"Press Enter for the next round\."
SESSION_END = r"(\d+) of (\d+) facts now within 3 seconds\nPress ESC to play again\."


def on_event(event):
    try:
        source = event.source
        events.append((event.type, source.getRoleName(), source.name, event.detail1))
    except Exception:  # an object gone before its event was read
        pass


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "20", *keys], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "20", text], check=True)


def notices_since(start):
    return [e[2] for e in events[start:]
            if e[0].startswith("object:state-changed:showing") and e[1] == "notification" and
            e[3] == 1]


def play_round(answer, miss_first):
    """Answers the round's problems as the answer box names them, the first one wrongly when
    miss_first; returns the problems asked and the text heard at the round's end."""
    asked = []
    while True:
        name = wait_for(lambda: answer.name if answer.name not in asked[-1:] and
                        not answer.name.startswith("The right answer is") else None)
        if not name or not re.fullmatch(SPOKEN, name):
            return asked, name
        asked.append(name)
        start = len(events)
        wrong = miss_first and len(asked) == 1
        type_text(str(answer_of(name) + (1 if wrong else 0)))
        key("Return")
        if wrong:
            right = "The right answer is: %s equals %d" % (name, answer_of(name))
            said = wait_for(lambda: notices_since(start))
            check(said == [right], "the mistake is heard with its right answer: %s" % said)
            key("Return")


def main():
    pelmora, make_logs = sys.argv[1], sys.argv[2]
    work = tempfile.mkdtemp(prefix="pelmora-practice-")
    results = os.path.join(work, "results")
    env = program_env(work, results)
    # Anna's history: thirty drills over four months, the 10's table slow beyond 6.
    subprocess.run([make_logs, results, "30", "1"], check=True, stdout=subprocess.DEVNULL)
    drills = sorted(os.listdir(results))
    with open(os.path.join(work, "config", "Korvane Software", "Pelmora.conf"), "w") as f:
        f.write("[Settings]\nMSelected=512\n")
    bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    program = None
    try:
        check(wait_for(accessibility_bus_answers), "the accessibility bus answers")
        program = subprocess.Popen([pelmora, "M"], env=env)
        app = find_app("Pelmora", 60)
        if not check(app is not None, "the program is on the accessibility bus"):
            return
        for kind in ("object:property-change:accessible-name", "object:state-changed:showing"):
            pyatspi.Registry.registerEventListener(on_event, kind)
        window = wait_for(lambda: find(app, "frame", "Pelmora"))
        answer = wait_for(lambda: find(window, "text", description="Answer"))
        if not check(answer is not None, "the answer box is there"):
            return
        subprocess.run(["xdotool", "search", "--sync", "--pid", str(program.pid), "--name",
                        "^Pelmora$", "windowfocus", "--sync"], check=True)
        type_text("Anna")
        key("ctrl+p")
        rounds = []
        while len(rounds) < 6:
            start = len(events)
            asked, end = play_round(answer, miss_first=not rounds)
            rounds.append(asked)
            said = wait_for(lambda: [n for n in notices_since(start) if n == end])
            check(said == [end], "the round's end is heard: %r" % end)
            if not end or not re.fullmatch(ROUND_END, end):
                break
            check(int(re.fullmatch(ROUND_END, end).group(1)) == len(rounds),
                  "round %d is the one that ended" % len(rounds))
            key("Return")
        check(end is not None and re.fullmatch(SESSION_END, end) is not None,
              "the session's end is heard: %r" % end)
        # make_logs makes 10 x 10 the slowest of the table: it needs practice first.
        check(bool(rounds) and "10 times 10" in rounds[0],
              "the slowest fact is in the first round: %s" % rounds[:1])
        check(len(rounds) >= 2 and rounds[0] and rounds[0][0] in rounds[1],
              "the fact missed in round 1 comes back in round 2: %s" % rounds[:2])
        check(all(len(set(r)) == len(r) for r in rounds), "a round asks each fact once")
        check(find(app, "dialog") is None, "no hall of fame opened")
        practice = os.path.join(results, "practice")
        logs = sorted(os.listdir(practice)) if os.path.isdir(practice) else []
        check(len(logs) == len(rounds) and all(n.endswith(" M Anna") for n in logs),
              "each round's log is in the practice folder: %s" % logs)
        check(sorted(n for n in os.listdir(results) if n != "practice") == drills,
              "the drills' folder is as it was")
    finally:
        stop(program)
        bus.terminate()
        shutil.rmtree(work, ignore_errors=True)


main()
print("%d failure(s)" % len(failures))
sys.exit(1 if failures else 0)
