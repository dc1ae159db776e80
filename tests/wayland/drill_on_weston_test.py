#!/usr/bin/python3
# A drill played to its hall of fame under weston, natively on Wayland: weston's headless
# compositor with the pixman renderer on a runtime folder of its own, the program on Qt's Wayland
# platform with no X display. The headless compositor offers no seat, so no key reaches any
# client: the drill is played through the accessibility tree (the answer box's text set, Next
# pressed), which is also what the program must survive there.
#
#   drill_on_weston_test.py PELMORA LAYOUT      (LAYOUT: M for the wide layout, M/s for the card)
#
# Run inside dbus-run-session; it starts weston and the accessibility bus itself and stops both.
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from atspi_drill import (SIGNS, SPOKEN, answer_of, check,  # noqa: E402
                         failures, find, find_app, pump, wait_for)

# A problem as a screen reader gets it from the answer box's name: "4 times 8".


def press(button, opens_window=False):
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    index = names.index("Press") if "Press" in names else 0
    if not opens_window:
        action.doAction(index)
        return
    # Qt answers an action once it is done, and a press that opens a modal window is done only
    # when the window closes: the call is not waited for.
    pyatspi.setTimeout(200, 15000)
    try:
        action.doAction(index)
    except Exception:  # the call's answer did not come in time, as meant
        pass
    finally:
        pyatspi.setTimeout(25000, 15000)


def enter(answer, next_button, text, opens_window=False):
    answer.queryEditableText().setTextContents(text)
    press(next_button, opens_window)


def shown_as(spoken, card):
    """What the problem area shows: "4 x 8=" in the wide layout, "4" in the card layout."""
    m = re.fullmatch(SPOKEN, spoken)
    return m.group(1) if card else "%s %s %s=" % (m.group(1), SIGNS[m.group(2)], m.group(3))


def start_weston(runtime, socket):
    log = open(os.path.join(runtime, "weston.log"), "w")
    env = dict(os.environ, XDG_RUNTIME_DIR=runtime)
    env.pop("DISPLAY", None)
    env.pop("WAYLAND_DISPLAY", None)
    weston = subprocess.Popen(["weston", "--backend=headless-backend.so", "--use-pixman",
                               "--socket=" + socket, "--idle-time=0", "--width=1280",
                               "--height=1024"], env=env, stdout=log, stderr=subprocess.STDOUT)
    # The socket's lock file is there once weston listens.
    up = wait_for(lambda: weston.poll() is not None or
                  os.path.exists(os.path.join(runtime, socket + ".lock")) and
                  os.path.exists(os.path.join(runtime, socket)), 30)
    return weston if up and weston.poll() is None else None


def play(app, card, results):
    window = wait_for(lambda: find(app, "frame", "Pelmora"))
    if not check(window is not None, "the drill window is on the accessibility bus"):
        return
    answer = wait_for(lambda: find(window, "text", description="Answer"))
    problem = find(window, "label", description="Problem")
    next_button = find(window, "push button", "Next")
    if not check(answer and problem and next_button, "answer box, problem and Next are there"):
        return
    enter(answer, next_button, "Ann")
    for n in range(10):
        text = wait_for(lambda: re.fullmatch(SPOKEN, answer.name) and answer.name)
        if not check(bool(text), "problem %d is shown: %r" % (n + 1, answer.name)):
            return
        check(problem.name == shown_as(text, card), "the problem area reads %r" % problem.name)
        last = n == 9
        enter(answer, next_button, str(answer_of(text) + (1 if n == 4 else 0)), last)
        if not last:  # the last one's name changes only once the hall of fame is closed
            wait_for(lambda: answer.name != text)
    fame = wait_for(lambda: find(app, "dialog", "Top Ten Best times"))
    if not check(fame is not None, "the hall of fame opens at the end"):
        return
    lines = find(fame, "list")
    first = lines and lines.getChildAtIndex(0)
    check(first is not None and re.fullmatch(r"1\. Ann, \d+\.\d{3} seconds", first.name),
          "the new line reads place, name and seconds: %r" % (first and first.name))
    press(find(fame, "push button", "OK"))
    final = wait_for(lambda: "Press ESC to play again." in answer.name)
    check(final, "the final status follows: %r" % answer.name)
    logs = [f for f in os.listdir(results) if re.fullmatch(r"\d{8} \d{6} M Ann", f)]
    check(len(logs) == 1 and os.path.getsize(os.path.join(results, logs[0])) == 1443,
          "one results log of 1443 bytes: %s" % logs)
    check(os.path.exists(os.path.join(results, "Mtables004.dat")), "the hall of fame is saved")


def main():
    pelmora, layout = sys.argv[1], sys.argv[2]
    card = layout.lower().endswith("/s")
    work = tempfile.mkdtemp(prefix="pelmora-wayland-")
    runtime = os.path.join(work, "runtime")
    os.mkdir(runtime, 0o700)
    socket = "wl-pelmora-%d" % os.getpid()
    results = os.path.join(work, "results")
    os.makedirs(results)
    os.makedirs(os.path.join(work, "config", "Korvane Software"))
    with open(os.path.join(work, "config", "Korvane Software", "Pelmora.conf"), "w") as f:
        f.write("[Settings]\nMSelected=4\n")  # the 3's table alone: ten problems
    env = dict(os.environ, HOME=work, XDG_CONFIG_HOME=os.path.join(work, "config"),
               XDG_RUNTIME_DIR=runtime, WAYLAND_DISPLAY=socket, QT_QPA_PLATFORM="wayland",
               PELMORA_RESULTS=results, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LANG="C.UTF-8",
               LANGUAGE="")
    env.pop("DISPLAY", None)
    env.pop("QT_IM_MODULE", None)  # Qt's own choice, as on a pupil's desktop
    weston = bus = program = None
    try:
        weston = start_weston(runtime, socket)
        if not check(weston is not None, "weston runs headless on its own runtime folder"):
            return
        # The accessibility bus's socket goes in the runtime folder too, apart from any other
        # test's.
        bus_env = dict(os.environ, XDG_RUNTIME_DIR=runtime)
        bus_env.pop("DISPLAY", None)
        bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                               env=bus_env)
        program = subprocess.Popen([pelmora, layout], env=env)
        app = find_app("Pelmora", 30)
        if check(app is not None, "the program is on the accessibility bus"):
            play(app, card, results)
        check(program.poll() is None, "the program still runs: %s" % program.returncode)
    finally:
        for process in (program, bus, weston):
            if process:
                process.terminate()
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        if program:
            check(program.returncode in (0, -15), "the program ends on request, without a "
                  "crash: %s" % program.returncode)
        if failures and os.path.exists(os.path.join(runtime, "weston.log")):
            print(open(os.path.join(runtime, "weston.log")).read()[-3000:])
        shutil.rmtree(work, ignore_errors=True)


main()
print("%d failure(s)" % len(failures))
sys.exit(1 if failures else 0)
