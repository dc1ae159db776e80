#!/usr/bin/python3
# The drill window as a screen reader gets it: over the AT-SPI bus, the names, roles and order of
# its parts, and the events that announce a problem shown, an answer taken and the end of a
# drill, without the focus leaving the answer box; answers typed in the digits of other scripts
# taken as the numbers they are. Then the hall of fame's lines as spoken.
#
#   screen_reader_test.py PELMORA LAYOUT      (LAYOUT: M for the wide layout, M/s for the card)
#
# Run inside dbus-run-session on an X server (xvfb-run); it starts the accessibility bus itself.
# Keys are typed with xdotool, into the window that has the X input focus.
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from atspi_drill import (SIGNS, SPOKEN, accessibility_bus_answers, answer_of, check,  # noqa: E402
                         failures, find, find_app, program_env, pump, stop, wait_for)

# A problem as the window shows it: "4 x 8=" in the wide layout, "32 ÷ 4" in the card layout.
PROBLEM = r"(\d+) ([-+x÷]) (\d+)=?"
# And as a screen reader says it: "4 times 8".


events = []  # (event type, role, name, detail1) in the order they came


def on_event(event):
    try:
        source = event.source
        events.append((event.type, source.getRoleName(), source.name, event.detail1))
    except Exception:  # an object gone before its event was read
        pass


def focused(acc):
    return acc.getState().contains(pyatspi.STATE_FOCUSED)


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "20", *keys], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "20", text], check=True)


# Some answers are typed in the digits a keyboard of another script gives (the zero of each):
# Arabic-Indic, Devanagari, full-width from an input method, Extended Arabic-Indic.
DIGITS = {2: "\u0660", 3: "\u0966", 6: "\uff10", 7: "\u06f0"}


def bind_digits():
    """Puts those digits on keys of their own before the program starts: xdotool would otherwise
    map each onto a spare key for its press only, and the program could read the keyboard map
    after the key had been given back."""
    keys = subprocess.run(["xmodmap", "-pke"], capture_output=True, text=True,
                          check=True).stdout.splitlines()
    # One digit a key, on letters the test never types, then on keys with nothing on them.
    letters = set("qwertyuiopsdfghjklzxcvbm")
    spare = [int(line.split()[1]) for line in keys
             if line.split("=")[1].split()[:1] and line.split("=")[1].split()[0] in letters]
    spare += [int(line.split()[1]) for line in keys
              if line.split("=")[1].strip() == "" and int(line.split()[1]) > 8]
    digits = [chr(ord(zero) + d) for zero in DIGITS.values() for d in range(10)]
    expressions = ["keycode %d = U%04X" % (code, ord(c)) for code, c in zip(spare, digits)]
    check(len(expressions) == len(digits), "a key for each digit of the other scripts")
    subprocess.run(["xmodmap", "-"], input="\n".join(expressions) + "\n", text=True, check=True)


def in_digits(number, zero):
    return "".join(chr(ord(zero) + int(c)) if c.isdigit() else c for c in number)


def shown_as(spoken):
    """The problem as the screen shows it: "4 x 8=" for "4 times 8"."""
    m = re.fullmatch(SPOKEN, spoken)
    return "%s %s %s=" % (m.group(1), SIGNS[m.group(2)], m.group(3))


def notices_since(start):
    """The texts of the notifications shown since events[start]: what a screen reader speaks."""
    return [e[2] for e in events[start:]
            if e[0].startswith("object:state-changed:showing") and e[1] == "notification" and
            e[3] == 1]


def names_since(start, role):
    return [e[2] for e in events[start:]
            if e[0].startswith("object:property-change:accessible-name") and e[1] == role]


def main():
    pelmora, layout = sys.argv[1], sys.argv[2]
    card = layout.lower().endswith("/s")
    work = tempfile.mkdtemp(prefix="pelmora-a11y-")
    env = program_env(work, os.path.join(work, "results"))
    # One table: a drill of ten problems.
    with open(os.path.join(work, "config", "Korvane Software", "Pelmora.conf"), "w") as f:
        f.write("[Settings]\nMSelected=4\nShowCorrection=true\n")
    bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    program = None
    try:
        # The program looks for the accessibility bus once, as it starts.
        check(wait_for(accessibility_bus_answers), "the accessibility bus answers")
        bind_digits()
        program = subprocess.Popen([pelmora, layout], env=env)
        app = find_app("Pelmora", 60)
        if not check(app is not None, "the program is on the accessibility bus"):
            return
        for kind in ("object:property-change:accessible-name", "object:state-changed:focused",
                     "object:state-changed:showing", "object:text-changed", "focus:"):
            pyatspi.Registry.registerEventListener(on_event, kind)
        window = wait_for(lambda: find(app, "frame", "Pelmora"))
        # A frame: a screen reader reads a dialog's labels before whatever appears in it.
        check(window is not None, "the drill window is a frame named Pelmora")
        parts = pyatspi.findAllDescendants(window, lambda a: a.getRoleName() in ("label", "text"))
        described = [(a.getRoleName(), a.description) for a in parts if a.description]
        print("parts in reading order:", described)
        expected = ([("label", "Problem"), ("label", "Operator"), ("text", "Answer"),
                     ("label", "Status")] if card else
                    [("label", "Problem"), ("text", "Answer"), ("label", "Status")])
        if not check(described == expected,
                     "problem, answer box and status say what they are, in reading order"):
            return
        part = {d: a for a, (_, d) in zip([a for a in parts if a.description], described)}
        answer, problem, status = part["Answer"], part["Problem"], part["Status"]
        operator = part.get("Operator")
        check(answer.name == "Type your name, and then press ENTER to start.",
              "the answer box asks for the name: %r" % answer.name)
        check(status.name == answer.name, "the status line reads its text")
        labelled = [r for r in answer.getRelationSet()
                    if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]
        check(bool(labelled) and labelled[0].getTarget(0) == problem,
              "the answer box is labelled by the problem")

        # The Select items: the selected table checked, before the menu ever opened. (Qt 6.4's
        # bridge passes on "checked" but not "checkable"; the Qt test checks that one.)
        items = [find(window, "menu item", "%s table" % n) for n in ("1s", "3's")]
        states = [i.getState() if i else None for i in items]
        check(all(states) and states[1].contains(pyatspi.STATE_CHECKED) and
              not states[0].contains(pyatspi.STATE_CHECKED),
              "the 3's table is checked, the 1s table not")

        # The keyboard into the window, then the name.
        subprocess.run(["xdotool", "search", "--sync", "--pid", str(program.pid), "--name",
                        "^Pelmora$", "windowfocus", "--sync"], check=True)
        check(wait_for(lambda: focused(answer)), "the answer box has the focus")
        start = len(events)
        type_text("Ann")
        key("Return")
        for n in range(10):
            shown = wait_for(lambda: [p for p in names_since(start, "text")
                                      if re.fullmatch(SPOKEN, p)])
            if not check(len(shown) == 1,
                         "problem %d announced once as the answer box's name: %s" % (n + 1, shown)):
                return
            text = shown[0]
            said = wait_for(lambda: notices_since(start))
            check(said == [text], "a notification says it: %s" % said)
            wanted = shown_as(text)[:-1].split(" ", 1)[0] if card else shown_as(text)
            check(problem.name == wanted, "the problem reads %r" % problem.name)
            if card:
                check(operator.name == shown_as(text)[:-1].split(" ", 1)[1],
                      "the operator reads %r" % operator.name)
            check(focused(answer), "the focus stays in the answer box")
            check(re.match(r"There are %d problems left\." % (9 - n), status.name) is not None,
                  "the status reads %r" % status.name)
            start = len(events)
            typed = in_digits(str(answer_of(text) + (1 if n == 4 else 0)), DIGITS.get(n, "0"))
            if n in DIGITS:  # each digit's key by its keysym, one at a time
                subprocess.run(["xdotool", "key", "--delay", "60",
                                *["U%04X" % ord(c) for c in typed]], check=True)
            else:
                type_text(typed)  # the fifth one wrong
            if n in DIGITS:
                check(wait_for(lambda: answer.queryText().getText(0, -1) == typed, 3),
                      "the answer box shows %r as typed: %r" % (typed, answer.queryText().getText(0, -1)))
            key("Return")
            if n == 4:
                right = "The right answer is: %s equals %d" % (text, answer_of(text))
                said = wait_for(lambda: notices_since(start))
                check(said == [right], "the mistake is heard with its right answer: %s" % said)
                alert = find(window, "alert")
                check(alert is not None and alert.name.startswith("The right answer is: "),
                      "the correction card is an alert: %r" % (alert and alert.name))
                start = len(events)
                key("Return")  # the next problem at once
        fame = wait_for(lambda: find(app, "dialog", "Top Ten Best times"))
        if check(fame is not None, "the hall of fame opens at the end"):
            lines = find(fame, "list")
            first = lines and lines.getChildAtIndex(0)
            check(first is not None and re.fullmatch(r"1\. Ann, \d+\.\d{3} seconds", first.name),
                  "the new line reads place, name and seconds: %r" % (first and first.name))
            key("Return")
        final = wait_for(lambda: [p for p in names_since(start, "text")
                                  if "Press ESC to play again." in p])
        check(len(final) == 1, "the answer box is named by the final status: %s" % final)
        check(len(final) == 1 and "You made 1 mistakes." in final[0],
              "the answers typed in other scripts' digits are taken as right: %s" % final)
        said = wait_for(lambda: [n for n in notices_since(start) if "Press ESC" in n])
        check(said == final, "a notification says the end of the drill: %s" % said)
        check(wait_for(lambda: focused(answer)), "the focus is back in the answer box")
    finally:
        stop(program)
        bus.terminate()
        shutil.rmtree(work, ignore_errors=True)


main()
print("%d failure(s)" % len(failures))
sys.exit(1 if failures else 0)
