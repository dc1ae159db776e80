#!/usr/bin/python3
# What Orca itself says, read from its debug log's SPEECH OUTPUT lines: after each Enter of a
# drill the new problem in words comes first (no status before it), a mistake is heard with its
# right answer, the progress map's facts are heard with their figures on the arrow keys (a fluent
# one as fluent), and each drop-down's value is heard when Down changes it.
#
#   orca_test.py PELMORA MAKE_LOGS LAYOUT      (LAYOUT: M for the wide layout, M/s for the card)
#
# Run inside dbus-run-session on an X server of its own (xvfb-run); it starts the accessibility
# bus, openbox and Orca (speech off: no sound device needed) itself. Keys are typed with xdotool.
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from atspi_drill import (accessibility_bus_answers, check, failures, find, find_app,  # noqa: E402
                         program_env, stop)

SPOKEN = r"(\d+) (plus|times|minus|divided by) (\d+)"
# A loaded machine runs Orca, which walks the tree on every event, slowly.
DEADLINE = 60.0


def wait_for(predicate, timeout=DEADLINE):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        value = predicate()
        if value:
            return value
        time.sleep(0.05)
    return predicate()


class OrcaLog:
    """The utterances of Orca's debug log, in order: one SPEECH OUTPUT entry may span lines."""
    ENTRY = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - SPEECH OUTPUT: '(.*?)' ?\{'established'",
                       re.M | re.S)

    def __init__(self, path):
        self.path = path

    def text(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    def said(self):
        # Orca indents the lines after an utterance's first by the width of its time stamp.
        return [re.sub(r"\n {18}", "\n", m.group(1)) for m in self.ENTRY.finditer(self.text())]

    def mark(self):
        return len(self.said())

    def since(self, mark):
        return self.said()[mark:]

    def first_since(self, mark, typed="", timeout=DEADLINE):
        """The first utterance since mark, but for Orca's echo of the keys just typed: on a
        loaded machine it can come after the Enter that follows them."""
        echo = {typed} | set(typed)
        said = wait_for(lambda: [s for s in self.since(mark) if s not in echo], timeout)
        return said[0] if said else None

    def wait_said(self, mark, pattern, timeout=DEADLINE):
        """The first utterance since mark that matches pattern fully."""
        found = wait_for(lambda: [s for s in self.since(mark) if re.fullmatch(pattern, s, re.S)],
                         timeout)
        return found[0] if found else None


def window_manager_runs():
    """A window manager names itself on the root window once it manages the screen."""
    root = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True,
                          text=True)
    return "window id" in root.stdout


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "80", *keys], check=True)


def type_text(text):
    # Orca sees each key before the program does: slowly enough that none is lost.
    subprocess.run(["xdotool", "type", "--delay", "80", text], check=True)


def alt(letter):
    # Orca takes a quick Alt for its own and drops the letter: Alt held a while around it.
    subprocess.run(["xdotool", "keydown", "Alt_L"], check=True)
    time.sleep(0.3)
    subprocess.run(["xdotool", "key", letter], check=True)
    time.sleep(0.3)
    subprocess.run(["xdotool", "keyup", "Alt_L"], check=True)


def answer_of(spoken):
    m = re.fullmatch(SPOKEN, spoken)
    a, op, b = int(m.group(1)), m.group(2), int(m.group(3))
    return {"times": a * b, "plus": a + b, "minus": a - b, "divided by": a // b}[op]


def orca_settings(folder):
    """Speech, braille and sound off, and no echo of keys: the log still has every utterance,
    and only what the program makes Orca say is in it."""
    os.makedirs(folder)
    with open(os.path.join(folder, "user-settings.conf"), "w") as f:
        json.dump({"general": {"enableSpeech": False, "enableBraille": False,
                               "enableSound": False, "firstStart": False,
                               "enableKeyEcho": False, "enableEchoByCharacter": False,
                               "enableEchoByWord": False, "enableEchoBySentence": False,
                               "activeProfile": ["Default", "default"],
                               "startingProfile": ["Default", "default"]},
                   "keybindings": {}, "profiles": {"default": {"profile": ["Default", "default"]}},
                   "pronunciations": {}}, f)
    # Orca buffers its debug log: written line by line, it can be read as things are said.
    with open(os.path.join(folder, "orca-customizations.py"), "w") as f:
        f.write("import orca.debug\n"
                "if orca.debug.debugFile:\n"
                "    orca.debug.debugFile.reconfigure(line_buffering=True)\n")


def play_drill(log, answer_box):
    """Ten problems, the fifth answered wrong; each Enter heard problem first."""
    # The first keys may come before the window has the keyboard: typed again if one is lost.
    for attempt in range(3):
        type_text("Ann")
        if wait_for(lambda: answer_box.queryText().getText(0, -1) == "Ann", 10):
            break
        print("the name was typed as %r, attempt %d" %
              (answer_box.queryText().getText(0, -1), attempt + 1), flush=True)
        key("ctrl+a", "BackSpace")
    if not check(answer_box.queryText().getText(0, -1) == "Ann", "the name is typed"):
        return False
    mark = log.mark()
    key("Return")
    typed = "Ann"
    for n in range(10):
        first = log.first_since(mark, typed)
        if not check(first is not None and re.fullmatch(SPOKEN + r"\.?", first),
                     "problem %d is the first thing heard: %r (then %r)" %
                     (n + 1, first, log.since(mark)[1:3])):
            return False
        problem = re.match(SPOKEN, first).group(0)
        typed = str(answer_of(problem) + (1 if n == 4 else 0))
        type_text(typed)
        check(wait_for(lambda: answer_box.queryText().getText(0, -1) == typed),
              "the answer box holds %r" % typed)
        # Whatever came after the problem, before the answer was given: never the status.
        heard = log.since(mark)
        check(not any("problems left" in s for s in heard),
              "no status heard with problem %d: %r" % (n + 1, heard))
        mark = log.mark()
        key("Return")
        if n == 4:
            right = "The right answer is: %s equals %d" % (problem, answer_of(problem))
            first = log.first_since(mark, typed)
            check(first is not None and first.rstrip(".") == right,
                  "the mistake is heard with its right answer first: %r" % first)
            mark = log.mark()
            key("Return")  # the next problem at once
    return True


# Each fact as the map says it: "1 x 2, median 1.6 seconds, wrong once, getting faster."
FACT = r"(\d+) x (\d+)(?:, fluent)?, median \d+\.\d seconds(, [^.]+)*\."
# The map's arrow keys from 1 x 1, and the fact each lands on.
MOVES = [("Right", (1, 2)), ("Right", (1, 3)), ("Down", (2, 3)), ("Left", (2, 2)),
         ("Up", (1, 2))]


def heard_after(log, keys, pattern, what):
    """Gives the keys, then checks that Orca says an utterance matching pattern."""
    mark = log.mark()
    key(*keys)
    said = log.wait_said(mark, pattern)
    check(said is not None, "%s: %r" % (what, said or log.since(mark)))
    return said


def progress_window(log, app):
    """Display > Progress... by its letter, then the drop-downs and the map by keys alone."""
    item = find(app, "menu item", "Progress...")
    binding = item.queryAction().getKeyBinding(0) if item else ""
    if not check(re.fullmatch(r"Alt\+\w", binding or ""),
                 "Progress... has an access letter: %r" % binding):
        return
    # A letter Orca loses under load leaves the menu shut: then Alt+D again, never when it is
    # open (a second Alt+D would shut it).
    menu = find(app, "menu", "Display")
    for attempt in range(3):
        mark = log.mark()
        alt("d")
        if log.wait_said(mark, r"Program Information\.\.\..*", 15) or menu is None or \
                menu.getState().contains(pyatspi.STATE_SHOWING):
            break
        print("the Display menu did not open, attempt %d" % (attempt + 1), flush=True)
    check(log.wait_said(mark, r"Program Information\.\.\..*") is not None,
          "the Display menu opens on its first item: %r" % log.since(mark))
    mark = log.mark()
    key(binding[-1])
    if not check(log.wait_said(mark, r"Progress dialog.*") is not None,
                 "the progress window is heard: %r" % log.since(mark)):
        return
    # The focus starts on the pupil who has just drilled, heard with the drop-down.
    said = wait_for(lambda: log.since(log.since(mark).index("Pupil: combo box.") + mark)
                    if "Pupil: combo box." in log.since(mark) else None)
    check(said is not None and said[1:2] == ["Ann."],
          "the pupil drop-down is heard with its value: %r" % said)
    # The pupils of the folder, in order: Down goes from Ann to Anna, who has drilled every table.
    heard_after(log, ["Down"], r"(notification )?Anna\.", "Down on the pupils heard with Anna")
    mark = log.mark()
    key("Tab")
    said = wait_for(lambda: log.since(log.since(mark).index("Operation: combo box.") + mark)
                    if "Operation: combo box." in log.since(mark) else None)
    check(said is not None and said[1:2] == ["Multiplication."],
          "the operation drop-down is heard with its value: %r" % said)
    heard_after(log, ["Down"], r"(notification )?(?!Multiplication)\w+\.",
                "Down on the operations heard with the next")
    heard_after(log, ["Up"], r"(notification )?Multiplication\.",
                "Up on the operations heard with Multiplication")
    said = heard_after(log, ["Tab"], FACT, "the map is heard on its first fact")
    if said is None or re.fullmatch(FACT, said).groups()[:2] != ("1", "1"):
        check(False, "the map starts on 1 x 1: %r" % said)
        return
    heard = {(1, 1): said}
    # The term's table 1 is answered fast throughout: 1 x 1 is fluent, and heard so.
    check(said.endswith(", fluent."), "1 x 1 is heard as fluent: %r" % said)
    for move, (a, b) in MOVES:
        said = heard_after(log, [move], FACT, "%s heard with a fact's figures" % move)
        check(said is not None and re.fullmatch(FACT, said).groups()[:2] == (str(a), str(b)),
              "%s lands on %d x %d: %r" % (move, a, b, said))
        # A fact come back to is heard with the same figures.
        check(heard.setdefault((a, b), said) == said,
              "%d x %d heard alike each time: %r, %r" % (a, b, heard[(a, b)], said))
    # Round the buttons to the view drop-down: Down shows the class.
    mark = log.mark()
    for _ in range(5):
        key("Tab")
    said = wait_for(lambda: log.since(log.since(mark).index("View: combo box.") + mark)
                    if "View: combo box." in log.since(mark) else None)
    check(said is not None and said[1:2] and said[1].startswith("One pupil."),
          "the view drop-down is heard with its value: %r" % said)
    heard_after(log, ["Down"], r"(notification )?The class\.", "Down on the view heard with the class")


def main():
    pelmora, make_logs, layout = sys.argv[1], sys.argv[2], sys.argv[3]
    work = tempfile.mkdtemp(prefix="pelmora-orca-")
    results = os.path.join(work, "results")
    env = program_env(work, results)
    # A few pupils with their drills, for the progress window.
    subprocess.run([make_logs, results, "200", "3"], check=True, stdout=subprocess.DEVNULL)
    # One table: a drill of ten problems.
    with open(os.path.join(work, "config", "Korvane Software", "Pelmora.conf"), "w") as f:
        f.write("[Settings]\nMSelected=4\nShowCorrection=true\n")
    orca_settings(os.path.join(work, "orca"))
    log = OrcaLog(os.path.join(work, "orca.log"))
    started = []

    def start(args, **kw):
        started.append(subprocess.Popen(args, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL, **kw))
        return started[-1]

    try:
        start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        # The program and Orca look for the accessibility bus once, as they start.
        if not check(wait_for(accessibility_bus_answers), "the accessibility bus answers"):
            return
        start(["openbox"], env=dict(os.environ, HOME=work,
                                    XDG_CONFIG_HOME=os.path.join(work, "config")))
        # A window mapped before openbox manages the screen is neither framed nor focused by it.
        if not check(wait_for(window_manager_runs), "openbox manages the screen"):
            return
        orca_env = dict(os.environ, HOME=work, XDG_CONFIG_HOME=os.path.join(work, "config"),
                        XDG_DATA_HOME=os.path.join(work, "data"))
        # Orca yields to, or with --replace kills, every other Orca of the user (by pgrep -x
        # orca): this one belongs to its own session, so it answers to another name and sees
        # no other.
        tools = os.path.join(work, "bin")
        os.makedirs(tools)
        os.symlink(shutil.which("orca"), os.path.join(tools, "pelmora-orca"))
        with open(os.path.join(tools, "pgrep"), "w") as f:
            f.write("#!/bin/sh\nexit 1\n")
        os.chmod(os.path.join(tools, "pgrep"), 0o755)
        orca_env["PATH"] = tools + os.pathsep + os.environ.get("PATH", "")
        start([os.path.join(tools, "pelmora-orca"), "--debug-file", log.path,
               "-u", os.path.join(work, "orca")], env=orca_env)
        if not check(wait_for(lambda: "SETTINGS MANAGER: Attempt to load orca-customizations" in log.text() and
                                     "ORCA: ATSPI registry initialized." in log.text()),
                     "Orca has started"):
            return
        mark = log.mark()
        program = start([pelmora, layout], env=env)
        app = find_app("Pelmora", DEADLINE)
        if not check(app is not None, "the program is on the accessibility bus"):
            return
        window = subprocess.run(["xdotool", "search", "--sync", "--pid", str(program.pid),
                                 "--name", "^Pelmora$"], check=True, capture_output=True,
                                text=True).stdout.split()[0]
        subprocess.run(["xdotool", "windowactivate", "--sync", window], check=True)
        focus_line = r"Type your name, and then press ENTER to start\. text\."
        heard = log.wait_said(mark, focus_line, DEADLINE / 2)
        if heard is None:
            # Orca may still be taking in the new program when its first focus comes: the
            # window is given the focus once more, as a pupil would by switching back to it.
            print("note the first focus was not heard: %r" % log.since(mark))
            subprocess.run(["xdotool", "windowminimize", "--sync", window], check=True)
            subprocess.run(["xdotool", "windowactivate", "--sync", window], check=True)
            heard = log.wait_said(mark, focus_line, DEADLINE / 2)
        check(heard is not None, "Orca reads the answer box on the window's focus: %r" %
              log.since(mark))
        answer_box = wait_for(lambda: find(app, "text"))
        if not play_drill(log, answer_box):
            return
        fame = wait_for(lambda: find(app, "dialog", "Top Ten Best times"))
        if check(fame is not None, "the hall of fame opens at the end"):
            mark = log.mark()
            key("Return")
            check(log.wait_said(mark, r".*Press ESC to play again\..*") is not None,
                  "the end of the drill is heard: %r" % log.since(mark))
        progress_window(log, app)
    finally:
        stop(*reversed(started))
        if failures and os.path.exists(log.path):  # what Orca said, for the failure's cause
            print("Orca said:\n" + "\n".join(log.said()))
        shutil.rmtree(work, ignore_errors=True)


main()
print("%d failure(s)" % len(failures))
sys.exit(1 if failures else 0)
