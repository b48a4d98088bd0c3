#!/usr/bin/env bash
# window.sh <game>: plays the real program with a real mouse, on the screen that DISPLAY names, which is
# 1080 high and 16:9 or far wider. The window is then 1440x810, and a canvas unit is 1.8 pixels.
set -euo pipefail

scratch=$(mktemp -d)
pid=
trap '[[ -z $pid ]] || kill -KILL "$pid"; rm -rf "$scratch"' EXIT
cp "$1" "$scratch/vexlor" # It needs no file beside it.
cd "$scratch"
export XDG_DATA_HOME=$scratch/data
store=$XDG_DATA_HOME/Delvoran/Vexlor/vexlor_szintek_new

fail() {
    echo "window test: $1" >&2
    exit 1
}

# await <what> <command...>
await() {
    for _ in {1..200}; do
        "${@:2}" && return
        sleep 0.05
    done
    fail "waited in vain for $1"
}

find_window() { window=$(xdotool search --onlyvisible --name '^Vexlor$'); }
has_ended() { ! kill -0 "$pid" 2>/dev/null; }
picture() { xwd -silent -id "$window" | cksum; }
differs_from() { [[ $(picture) != "$1" ]]; }
point() { xdotool mousemove --window "$window" "$1" "$2" sleep 0.2; }
click() { point "$1" "$2" && xdotool click 1 sleep 0.3; }

start() {
    env --default-signal=INT ./vexlor & # The shell has background jobs ignore it.
    pid=$!
    await "the window" find_window
    sleep 0.5
}

stop() {
    kill "-$1" "$pid"
    await "SIG$1 to end the game" has_ended
    wait "$pid" || fail "SIG$1 did not end the game cleanly"
    pid=
}

if message=$(env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR timeout 10 ./vexlor 2>&1); then
    fail "the game claimed success without a display"
fi
[[ $message == "vexlor: cannot open a window: "* && $message != *$'\n'* ]] || fail "unclear message: $message"

start
[[ $(xdotool getwindowgeometry "$window") == *1440x810* ]] || fail "the window has the wrong size"
menu=$(picture)
click 730 410 # START
await "a new picture" differs_from "$menu"
click 1296 708 # OK, on the help
point 700 245  # The top of the upper cube...
xdotool mousedown 1
point 820 240 # ...rolls to the right.
xdotool mouseup 1
await "level 1 to be solved" test -s "$store/Kod"
stop TERM

# After a restart the game is at level 2: the export shows its grey faces, which level 1 lacks.
start
click 730 280 # CONTINUE
xdotool key ctrl+l
await "the export" test -s "$store/Szintmentes"
grep -q "sz:$((0x919191))," "$store/Szintmentes" || fail "the progress was not found after a restart"
stop INT

echo "The window test passed."
