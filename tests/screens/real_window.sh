#!/usr/bin/env bash
# Plays the real program in a real window with real mouse events, twice on one data folder.
# The machine may be slow, so nothing is timed: each step is repeated until the game's files show its effect.
# Usage: real_window.sh PROGRAM
set -euo pipefail

# Half the reference canvas, and the whole of the screen, so that the window's place is known.
size=360x640
[[ ${OWN_DISPLAY-} ]] || OWN_DISPLAY=1 exec xvfb-run -a -s "-screen 0 ${size}x24 -noreset" "$0" "$@"

program=$1
data=$(mktemp -d)
game=
trap '[[ $game ]] && kill -KILL "$game" 2>/dev/null; rm -rf "$data"' EXIT
# However long this takes, no ad gets in the way.
echo '{"ads": "O", "inter_start_wait": 99999, "start_show_ads_level": 99, "ad_break_show_level": 99,
       "extra_level_show": "99"}' >"$data/config.json"

fail() {
  echo "FAILED: $*"
  tail -n 20 "$data/events.jsonl" "$data/log"
  exit 1
}

# Points are canvas units from the middle, with y up.
point() { xdotool mousemove $(((360 + $1) / 2)) $(((640 - $2) / 2)) sleep 0.05; }
click() { point "$1" "$2" && xdotool mousedown 1 sleep 0.05 mouseup 1; }
drag() {
  point "$1" "$2" && xdotool mousedown 1 sleep 0.05
  for step in 1 2 3 4; do point $(($1 + ($3 - $1) * step / 4)) $(($2 + ($4 - $2) * step / 4)); done
  xdotool mouseup 1
}

stored() { sqlite3 -readonly "$data/progress.db" "SELECT value FROM store WHERE key = '$1'" 2>/dev/null; }
is_stored() { [[ $(stored "$1") == "$2" ]]; }
logged() { grep -qs "$1" "$data/events.jsonl"; }

# within SECONDS CHECK...
within() {
  local end=$((SECONDS + $1))
  until "${@:2}"; do
    kill -0 "$game" 2>/dev/null || fail "the game has ended"
    ((SECONDS < end)) || return 1
    sleep 0.1
  done
}
expect() { within 120 "$@" || fail "$*"; }
# repeat ACTION CHECK...
repeat() {
  for _ in {1..60}; do
    $1
    within 3 "${@:2}" && return
  done
  fail "$1 never led to: ${*:2}"
}

launch() {
  rm -f "$data/events.jsonl"
  SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy LP_NUM_THREADS=2 "$program" --data-dir "$data" --size $size \
    --config-url "file://$data/config.json" >>"$data/log" 2>&1 &
  game=$!
}
quit() {
  kill -TERM "$game"
  wait "$game" || fail "the game ended with status $?"
  game=
}

play() { click 0 -436; }
slide_and_play() { drag -218 -400 260 -400 && sleep 0.3 && play; }
lay_out_picnic() { drag 0 -420 -192 -120 && drag 215 -415 0 -120 && drag -215 -415 192 -120; }
started() { logged "\"stage_start\".*\"stage\":$1,.*\"play_count\":$2,"; }
vibration_changed() { [[ $(stored IsVibrateOn) != "$vibration" ]]; }

# A switch must be clicked exactly once, so the other one is used to find out when the popup is ready.
pause_and_switch_sound() {
  repeat "click -284 564" logged '"placement":"setting"'
  vibration=$(stored IsVibrateOn)
  repeat "click 120 96" vibration_changed
  click -120 96
  expect is_stored IsSFXOn "$1"
}

launch
repeat slide_and_play started 0 1
repeat lay_out_picnic is_stored TopLevel 1
repeat "click 0 -200" started 1 1  # Next
pause_and_switch_sound 0
click -186 -166  # Home
expect logged '"placement":"home"'
repeat play started 1 2
quit

# Play goes on with the second level, and the sound was still off, since a click now turns it on.
launch
repeat slide_and_play started 1 3
pause_and_switch_sound 1
quit

! grep '^error:' "$data/log" || fail "the game logged an error"
echo "played twice"
