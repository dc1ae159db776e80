#!/usr/bin/env bash
# Takes the README's screenshots from a build: starts an X server of its own (a free display)
# with a window manager, drives the real program with xdotool as a pupil would, and writes one
# PNG per shot into OUT_DIR.
#   tools/screenshots.sh BUILD_DIR OUT_DIR        e.g. tools/screenshots.sh build docs/screenshots
# Needs xvfb, openbox, xdotool, x11-utils and imagemagick. The program runs from a copy in a
# temporary folder with its own HOME, so neither the build's results nor your settings change.
#
# Adding a shot: drive the program to the state to show, then call
#   shot NAME WINDOW...     the windows' frames, cropped from the screen, to OUT_DIR/NAME.png
# Each scene below starts the program with `start ARGS`, leaves it with `quit` and uses
# `say TEXT` (typed), `key KEYS`, `menu TITLE_INDEX ITEM_INDEX` and `wait_window TITLE`.
set -euo pipefail

[ $# -eq 2 ] || { echo "usage: $0 BUILD_DIR OUT_DIR" >&2; exit 2; }
build=$(realpath "$1")
mkdir -p "$2"
out=$(realpath "$2")
for tool in Xvfb openbox xdotool xprop xwininfo import; do
    command -v "$tool" >/dev/null || { echo "$0: $tool is missing" >&2; exit 1; }
done

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/home/.config" "$work/pelmora"
cp "$build/bin/pelmora" "$build/bin/pelmora-review" "$work/pelmora/"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
export PELMORA_RESULTS=$work/pelmora/results # where a build keeps its results elsewhere
unset QT_QPA_PLATFORM
export QT_QPA_PLATFORM=xcb
results=$work/pelmora/results

# The server picks a free display itself and tells its number, unless SCREENSHOT_DISPLAY names
# one to use (a number, on a machine where each developer has their own).
if [ -n "${SCREENSHOT_DISPLAY:-}" ]; then
    echo "${SCREENSHOT_DISPLAY#:}" >"$work/display"
    Xvfb ":${SCREENSHOT_DISPLAY#:}" -screen 0 1024x768x24 -nolisten tcp 2>"$work/xvfb.log" &
else
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
fi
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=:$(cat "$work/display")
for _ in $(seq 100); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.05; done
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 1

settings() { # the table masks the drills use
    mkdir -p "$XDG_CONFIG_HOME/Korvane Software"
    printf '[Settings]\n%s\n' "$@" >"$XDG_CONFIG_HOME/Korvane Software/Pelmora.conf"
}

main_window=
program=
launch=() # what the program is started under, if anything
start() { # ARGS: starts the program and waits for its window
    "${launch[@]}" "$work/pelmora/pelmora" "$@" >>"$work/pelmora.log" 2>&1 &
    program=$!
    pids+=("$program")
    main_window=$(xdotool search --sync --onlyvisible --pid "$program" --name '^Pelmora$' |
        head -n 1)
    xdotool windowactivate --sync "$main_window" 2>/dev/null || true
    sleep 0.5
}
quit() {
    kill "$program"
    wait "$program" 2>/dev/null || true
}
settle() { sleep "${1:-0.4}"; }
say() { xdotool type --delay 40 "$1"; settle; }
say_slowly() { # TEXT: one character at a time, which a text in another script needs
    local i
    for ((i = 0; i < ${#1}; i++)); do xdotool type --delay 150 "${1:i:1}"; sleep 0.15; done
    settle
}
key() { xdotool key --delay 60 "$@"; settle; }

wait_window() { # TITLE: the id of a visible window of the program with that title
    local id
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --pid "$program" --name "^$1\$" 2>/dev/null |
            tail -n 1) && [ -n "$id" ] && { settle 0.6; echo "$id"; return; }
        sleep 0.1
    done
    echo "$0: no window \"$1\"" >&2
    exit 1
}

geometry() { # WINDOW: sets X Y WIDTH HEIGHT, the window's inside on the screen
    local info
    info=$(xwininfo -id "$1")
    X=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    Y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    WIDTH=$(sed -n 's/.*Width: *//p' <<<"$info")
    HEIGHT=$(sed -n 's/.*Height: *//p' <<<"$info")
}

frame() { # WINDOW: x0 y0 x1 y1 of the window with its frame
    local X Y WIDTH HEIGHT left=0 right=0 top=0 bottom=0 extents
    geometry "$1"
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ,)
    [ -n "$extents" ] && read -r left right top bottom <<<"$extents"
    echo $((X - left)) $((Y - top)) $((X + WIDTH + right)) $((Y + HEIGHT + bottom))
}

shot() { # NAME WINDOW...: the smallest rectangle that holds the windows' frames
    local name=$1 x0=100000 y0=100000 x1=0 y1=0 a b c d
    shift
    for window in "$@"; do
        read -r a b c d <<<"$(frame "$window")"
        ((a < x0)) && x0=$a; ((b < y0)) && y0=$b; ((c > x1)) && x1=$c; ((d > y1)) && y1=$d
    done
    ((x0 < 0)) && x0=0; ((y0 < 0)) && y0=0
    import -window root -crop "$((x1 - x0))x$((y1 - y0))+$x0+$y0" +repage "$out/$name.png"
    echo "$out/$name.png"
}

open_menu() { # TITLE_INDEX: opens the menu bar's n-th menu
    local X Y WIDTH HEIGHT
    geometry "$main_window"
    # The menu titles "Select", "Display" and "Operation" stand at these offsets of the menu bar.
    local offsets=(0 25 72 131)
    xdotool mousemove $((X + offsets[$1])) $((Y + 9)) click 1
    settle
}

menu() { # TITLE_INDEX ITEM_INDEX: opens the menu bar's n-th menu, picks its m-th item
    open_menu "$1"
    for _ in $(seq "$2"); do xdotool key Down; done
    key Return
}

# What is on screen, as a fingerprint: the problem areas, without the answer box's cursor.
problem_print() { # LAYOUT
    local X Y WIDTH HEIGHT
    geometry "$main_window"
    local crop
    if [ "$1" = wide ]; then # problem area: 0..224 of 408 across, to 60 of 114 down
        crop="$((WIDTH * 224 / 408))x$((HEIGHT * 60 / 114))+0+0"
    else # problem and operator areas: 28..184 of 196 across, to 124 of 237 down
        crop="$((WIDTH * 156 / 196))x$((HEIGHT * 124 / 237))+$((WIDTH * 28 / 196))+0"
    fi
    import -window "$main_window" -crop "$crop" +repage rgb:- | md5sum | cut -c1-32
}

# A drill of one table, answered wrongly (0) throughout; the results log then tells which
# problem each screen showed, so the next drill can be answered rightly.
learn_answers() { # LAYOUT LETTER NAME
    local prints=() k
    say "$3"
    key Return
    for k in $(seq 0 9); do
        prints[k]=$(problem_print "$1")
        say 0
        key Return
    done
    key Return # the hall of fame
    local log
    log=$(ls -t "$results" | grep " $2 $3\$" | head -n 1)
    # order = problems still to come when drawn: the k-th screen had order 10 - k.
    while IFS=, read -r _ _ _ expected _ _ order _; do
        [ "$order" = order ] && continue
        echo "${prints[10 - order]} $expected" >>"$work/answers-$1"
    done < <("$work/pelmora/pelmora-review" --csv "$results/$log")
    key Escape # a new drill, at the name entry
}

type_answer() { # LAYOUT: types the right answer to the problem on screen, from what was learned
    local print answer
    print=$(problem_print "$1")
    answer=$(grep "^$print " "$work/answers-$1" | cut -d' ' -f2)
    [ -n "$answer" ] || { echo "$0: an unknown problem on screen" >&2; exit 1; }
    say "$answer"
}

answer_rightly() { # LAYOUT COUNT: answers the next COUNT problems rightly
    local k
    for k in $(seq "$2"); do
        type_answer "$1"
        settle 0.6 # a pupil's pace
        key Return
    done
}

# --- the wide layout: multiplication, the 7's table --------------------------------------
settings MSelected=64 DSelected=8
start M
learn_answers wide M Ben
say Anna
shot wide-name "$main_window"
key Return
shot wide-problem "$main_window"
answer_rightly wide 1
type_answer wide
shot wide-answer "$main_window"
key Return
answer_rightly wide 3
say 1 # one wrong answer, for the browser's first list
key Return
settle 3 # one slow answer, for its second
answer_rightly wide 3
type_answer wide
key Return
fame=$(wait_window "Top Ten Best times")
shot wide-hall-of-fame "$main_window" "$fame"
key Return
shot wide-end "$main_window"
menu 2 1 # Display, Program Information...
about=$(wait_window "About Pelmora")
shot about "$about"
key Return
quit

# --- the card layout: division, the 4's table ---------------------------------------------
start D/s
learn_answers card D Ben
say Chloe
shot card-name "$main_window"
key Return
shot card-problem "$main_window"
answer_rightly card 9
type_answer card
key Return
fame=$(wait_window "Top Ten Best times")
shot card-hall-of-fame "$main_window" "$fame"
key Return
quit

# --- the saved-results browser: Anna's log, one answer wrong and one slow -------------------
start M
menu 2 3 # Display, Saved Results...
browser=$(wait_window "Click on files to display results")
geometry "$browser"
xdotool mousemove $((X + WIDTH * 35 / 100)) $((Y + HEIGHT * 30 / 100)) click 1
key Home Down # the second log in name order is Anna's
shot browser-log "$browser"
key Escape
quit

# --- progress across drills: a term of generated logs ----------------------------------------
if [ -x "$build/bench/make_logs" ]; then
    rm -rf "$results" && mkdir -p "$results"
    "$build/bench/make_logs" "$results" 240 4 >/dev/null
    start M
    menu 2 4 # Display, Progress...
    progress=$(wait_window "Progress")
    settle 1 # the folder is read in the background: the picture once it is read
    shot progress "$progress"
    key alt+v Down # View: the class
    shot progress-class "$progress"
    key Escape
    quit
    # While it reads: years of a large class, the program on one processor so that the reading
    # lasts a few seconds.
    rm -rf "$results" && mkdir -p "$results"
    "$build/bench/make_logs" "$results" 200000 300 >/dev/null
    launch=(taskset -c 0)
    start M
    launch=()
    menu 2 4
    progress=$(wait_window "Progress")
    shot progress-reading "$progress"
    key Escape
    quit
    # The later scenes find the term's logs, as before.
    rm -rf "$results" && mkdir -p "$results"
    "$build/bench/make_logs" "$results" 240 4 >/dev/null
else
    echo "$0: no $build/bench/make_logs; progress.png and progress-reading.png not taken" >&2
fi

# --- practice: a round from Anna's term of logs, the 10's table, and the round's end ----------
if [ -x "$build/bench/make_logs" ]; then
    settings MSelected=512
    start M
    learn_answers wide M Ben
    rounds_done() { { ls "$results/practice" 2>/dev/null || true; } | wc -l; }
    say Anna
    key ctrl+p # Select, Practice: the history is read, the first round asked
    answer_rightly wide 2
    shot practice-round "$main_window"
    say 1 # wrong: the right answer shows, and the fact comes back in the next round
    key Return
    key Return
    # A round's end is its log in the practice folder.
    finish_round() {
        local before
        before=$(rounds_done)
        for _ in $(seq 20); do
            [ "$(rounds_done)" -gt "$before" ] && return
            answer_rightly wide 1
        done
    }
    finish_round
    shot practice-round-end "$main_window"
    key Return # the next round
    finish_round
    shot practice-end "$main_window"
    quit
fi

# --- the wide layout at its widest: division by 10 --------------------------------------------
settings DSelected=512
start D
say Anna
key Return
shot wide-division-10 "$main_window"
quit

# --- the right answer after a mistake, in both layouts, and the Operation menu ---------------
settings MSelected=64 DSelected=8 ShowCorrection=true
start M
open_menu 3 # Operation, at the name entry
shot operation-menu "$main_window"
open_menu 3 # a second click on the title closes it
say Anna
key Return
say 1 # wrong: no 7's-table answer is 1
key Return
shot wide-correction "$main_window"
key Return # the next problem
quit
start D/s
say Chloe
key Return
say 99
key Return
shot card-correction "$main_window"
quit

# --- languages: a problem in German; the hall of fame in Arabic, with names in both scripts ---
settings MSelected=64
LANGUAGE=de LANG=de_DE.UTF-8 start M
learn_answers wide M Ben # the German menu bar shows in the problem's fingerprint
say Paula
key Return
shot de-problem "$main_window"
answer_rightly wide 10
fame=$(wait_window "Die zehn besten Zeiten")
shot de-hall-of-fame "$main_window" "$fame"
key Return
quit
LANGUAGE=ar LANG=ar_EG.UTF-8 start M
learn_answers wide M Ben
say_slowly "مريم"
key Return
shot ar-problem "$main_window"
answer_rightly wide 10
fame=$(wait_window "أفضل عشرة أزمنة")
shot ar-hall-of-fame "$main_window" "$fame"
key Return
quit
