#!/usr/bin/env bash
# Bad input gets one clear line and a non-zero exit. Also proves that an installed copy runs away from the sources.
# Usage: bad_input.sh BUILD_FOLDER
set -uo pipefail

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cmake --install "$1" --prefix "$scratch/installed" >/dev/null || exit 1
game=$scratch/installed/bin/tarnhill
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null XDG_DATA_HOME=$scratch/data XDG_CACHE_HOME=$scratch/cache

failures=0
# refused WORDS COMMAND...
refused() {
    local words=$1 output
    shift
    if output=$(timeout 60 "$@" 2>&1) || [[ $output != "error: "*"$words"* || $output == *$'\n'* ]]; then
        echo "FAILED: $* said: $output"
        failures=$((failures + 1))
    fi
}

refused --nonsense "$game" --nonsense
refused WxH "$game" --size big
refused "http or https" "$game" --server ftp://example.invalid
refused "requires --dev" "$game" --scene Menu
refused 'no scene "Nowhere"' "$game" --dev --scene Nowhere
refused "can't be written" "$game" --data-dir /dev/null/saves
refused "another running copy" flock "$XDG_DATA_HOME/tarnhill/.lock" "$game"
refused "no OpenGL ES 3 context" env SDL_VIDEODRIVER=dummy "$game"

coproc running { exec "$game" --dev 2>&1; }
pid=$running_PID
grep -q -m 1 "Loaded the scene Intro" <&"${running[0]}" || { echo "FAILED: the installed game didn't start"; exit 1; }
kill $pid
wait $pid

sed -i '0,/"beatsPerMinute": [0-9]*/s//"beatsPerMinute": "fast"/' "$scratch/installed/share/tarnhill/assets/sounds/music.json"
refused "music.json: [0].beatsPerMinute" "$game"
exit $failures
