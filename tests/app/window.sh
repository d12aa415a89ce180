#!/usr/bin/env bash
# Starts the real game in a real window and takes it past the title with real mouse and key events.
# Usage: xvfb-run window.sh GAME
set -euo pipefail

data=$(mktemp -d)
log=$data/output.txt
"$1" --dev --data-dir "$data" --cache-dir "$data/cache" --size 960x540 2>"$log" &
game=$!
trap 'kill $game 2>/dev/null || true; rm -rf "$data"' EXIT

# until_loaded SCENE [COMMAND...] repeats the command until the log says that the scene has loaded.
until_loaded() {
    local scene=$1
    shift
    for _ in $(seq 120); do
        grep -q "Loaded the scene $scene\$" "$log" && return
        "${@:-true}"
        sleep 0.5
    done
    tail -n 30 "$log"
    echo "error: the game never reached $scene" >&2
    exit 1
}
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
press() { xdotool windowfocus "$window" key "$1"; }
choose_instructor() {
    click 360 375 # Declines personal adverts; the left-hand pair is beneath.
    press Return
}

until_loaded Intro
window=$(xdotool search --name "Tarnhill Driving School")
until_loaded InstructorScene click 480 412 # On the title, and then on Accept.
until_loaded AvatarScene choose_instructor

kill -TERM $game
wait $game
if grep '^error:' "$log"; then exit 1; fi
test -s "$data/save.db"
