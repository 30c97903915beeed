#!/usr/bin/env bash
# Where there is no sound, the game says so once, in its own words, and the sound library adds nothing.
# On a machine that has sound there is nothing to check.
# Usage: no_sound_card.sh PROGRAM
set -euo pipefail
[[ ${OWN_DISPLAY-} ]] || OWN_DISPLAY=1 exec xvfb-run -a -s "-screen 0 360x640x24" "$0" "$@"

work=$(mktemp -d)
game=
trap '[[ $game ]] && kill -KILL "$game" 2>/dev/null; rm -rf "$work"' EXIT
# No sound server either, so that the device itself is asked for.
export XDG_RUNTIME_DIR=$work
unset SDL_AUDIODRIVER
SDL_VIDEODRIVER=x11 "$1" --data-dir "$work/data" --size 360x640 >"$work/output" 2>&1 &
game=$!
# Sound is opened before the game's store.
for _ in {1..600}; do
  [[ -s $work/data/progress.db ]] && break
  kill -0 "$game" 2>/dev/null || { echo "FAILED: the game ended:" && cat "$work/output" && exit 1; }
  sleep 0.1
done

if ! grep -q "No sound" "$work/output"; then
  echo "this machine has sound"
  exit 0
fi
if [[ $(wc -l <"$work/output") != 1 ]]; then
  echo "FAILED: more than the game's one line about the sound:"
  cat "$work/output"
  exit 1
fi
echo "one line: $(cat "$work/output")"
