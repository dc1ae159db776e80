#!/bin/sh
# pelmora and pelmora-review must name one results folder, whatever chooses it.
#   check-same-folder.sh BIN_DIR
set -eu
bin=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/config/Korvane Software" "$tmp/home"
printf '[Settings]\nResultsFolder="/srv/class 4b"\n' >"$tmp/config/Korvane Software/Pelmora.conf"
drill() { # the folder that pelmora --help names
    env -u DISPLAY "$@" "$bin/pelmora" --help | sed -n '/are kept in$/{n;s/^  //;p;}'
}
check() { # expected folder, then the environment
    expected=$1
    shift
    d=$(drill "$@")
    r=$(env "$@" "$bin/pelmora-review" --where)
    [ "$d" = "$expected" ] && [ "$r" = "$expected" ] ||
        { echo "with $*: pelmora names '$d', pelmora-review '$r', expected '$expected'"; exit 1; }
}
check "/srv/today" PELMORA_RESULTS=/srv/today XDG_CONFIG_HOME="$tmp/config"
check "/srv/class 4b" -u PELMORA_RESULTS XDG_CONFIG_HOME="$tmp/config"
check "$bin/results" -u PELMORA_RESULTS XDG_CONFIG_HOME="$tmp/none" HOME="$tmp/home"
echo "both programs name the same folder"
