#!/usr/bin/env bash
# Gives the two programs bad input, and expects a clear message and an orderly failure.
# Usage: command_line.sh FIDDLEBOX PLAYTEST ASSETS
set -euo pipefail

game=$1 playtest=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_RUNTIME_DIR=$work

# refuses PATTERN COMMAND...
refuses() {
  local status=0
  timeout 120 "${@:2}" >"$work/output" 2>&1 || status=$?
  # From 124 on it has hung or crashed.
  ((status > 0 && status < 124)) && grep -qE "$1" "$work/output" && return
  echo "FAILED: ${*:2} ended with status $status; expected \"$1\" in:"
  cat "$work/output"
  exit 1
}

refuses '^Usage' "$game" --volume 11
for size in 720 0x0 720x1280x3 -720x1280 99999x99999; do refuses 'expected WxH' "$game" "--size=$size"; done
one_line() {
  [[ $(wc -l <"$work/output") == 1 ]] || { echo "FAILED: more than one line:" && cat "$work/output" && exit 1; }
}
refuses 'no display' "$game" --data-dir "$work/data"
one_line
refuses 'empty path' "$game" --data-dir ""
# Longer than the progress file's path may be, and refused before anything is made there.
long=$work/long$(printf '/%0100d' 1 2 3 4 5)
refuses 'too long to keep progress in' "$game" --data-dir "$long"
one_line
[[ ! -e $work/long ]] || { echo "FAILED: a folder was made for a path that is refused" && exit 1; }
# A folder that another copy of the game holds.
refuses 'Another copy of the game is using' flock "$work/data" "$game" --data-dir "$work/data"
one_line
# A display that names no server, and no login session either.
absent=55
while [[ -e /tmp/.X11-unix/X$absent || -e /tmp/.X$absent-lock ]]; do ((absent += 1)); done
(
  unset XDG_RUNTIME_DIR
  export DISPLAY=:$absent
  refuses "display \":$absent\" \(DISPLAY\) could not be opened" "$game" --data-dir "$work/data"
  one_line
)
# A file where the folder would be, or on the way to it.
: >"$work/file"
for data in "$work/file" "$work/file/data"; do refuses "$work/file is not a folder" "$game" --data-dir "$data"; done

# The README's table of flags says what --help says.
words=$(grep -F '| `--data-dir DIR`' "$3/../README.md" | cut -d'|' -f3 | tr -d '`' | xargs)
"$game" --help | tr -s " " | grep -qiF -- "--data-dir DIR ${words:-?}" ||
  { echo "FAILED: --help does not describe --data-dir as the README does: \"$words\"" && exit 1; }

refuses '^Usage' "$playtest"
refuses '^Usage' "$playtest" solve --seeds 0
refuses 'has no level "nowhere"' "$playtest" solve nowhere

cp -r "$3" "$work/assets"
echo 'Imago: {}' >>"$work"/assets/Levels/*-picnic/scene.yaml
: >"$work"/assets/Levels/*-puffer/solution.yaml
for verb in lint solve; do
  refuses 'picnic/scene.yaml:[0-9]+: Imago: unknown component' "$playtest" $verb --assets "$work/assets" picnic
  refuses 'puffer/solution.yaml:1: the solution has no steps' "$playtest" $verb --assets "$work/assets" puffer
done
# A board that can never be cleared is named with its level, and the next level is still played.
sed -i 's/^  - name: tiles$/  - {name: tiles, hidden: true}/' "$work/assets/boards/colours.yaml"
refuses 'party-games\): seed 1: .*no tile shows' "$playtest" solve --assets "$work/assets" party-games big-egg
grep -q 'big-egg): won' "$work/output" || { echo "FAILED: solve did not go on after a stuck level:" && cat "$work/output" && exit 1; }
printf 'levels:\n  - {LevelId: one}\n' >"$work/assets/catalogue.yaml"
refuses '^catalogue.yaml:2: LevelId' "$playtest" lint --assets "$work/assets"
echo "every bad input was refused"
