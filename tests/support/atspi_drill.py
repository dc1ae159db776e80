# What the tests that play a drill over the accessibility bus share (AT-SPI through pyatspi):
# waiting while the bus's events are pumped, finding the program and its objects, and the answer
# to a problem as the answer box names it ("4 times 8").
import os
import re
import subprocess
import time

import pyatspi
from gi.repository import Gio, GLib

failures = []

SPOKEN = r"(\d+) (plus|times|minus|divided by) (\d+)"
SIGNS = {"plus": "+", "times": "x", "minus": "-", "divided by": "÷"}


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what, flush=True)
    if not ok:
        failures.append(what)
    return ok


def pump(seconds=0.0):
    """Runs the events that wait (the bus's among them), for at least the seconds given."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= end:
            return
        time.sleep(0.01)


def wait_for(predicate, timeout=20.0, step=0.02):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        pump()
        value = predicate()
        if value:
            return value
        time.sleep(step)
    return predicate()


def accessibility_bus_answers():
    try:
        Gio.bus_get_sync(Gio.BusType.SESSION, None).call_sync(
            "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None, None,
            Gio.DBusCallFlags.NO_AUTO_START, 1000, None)
        return True
    except GLib.Error:
        return False


def find_app(name, timeout):
    def look():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        return None

    return wait_for(look, timeout)


def find(root, role, name=None, description=None):
    return pyatspi.findDescendant(
        root, lambda a: a.getRoleName() == role and (name is None or a.name == name) and
        (description is None or a.description == description))


def answer_of(spoken):
    """The right answer to a problem named in words, "4 times 8"."""
    m = re.fullmatch(SPOKEN, spoken)
    a, op, b = int(m.group(1)), SIGNS[m.group(2)], int(m.group(3))
    return {"x": a * b, "+": a + b, "-": a - b, "÷": a // b}[op]


def program_env(work, results):
    """The program's environment in a folder of its own: its home, settings and results there,
    on the accessibility bus, in English."""
    os.makedirs(results)
    os.makedirs(os.path.join(work, "config", "Korvane Software"))
    return dict(os.environ, HOME=work, XDG_CONFIG_HOME=os.path.join(work, "config"),
                PELMORA_RESULTS=results, QT_QPA_PLATFORM="xcb",
                QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LANG="C.UTF-8", LANGUAGE="")


def stop(*processes):
    """Ends each process started (None for one that was not), killing one that does not end."""
    for process in processes:
        if process is None:
            continue
        process.terminate()
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
