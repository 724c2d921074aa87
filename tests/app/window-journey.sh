#!/usr/bin/env bash
# Plays the real program in a real window, with a real mouse: from the home page to a solved level, then quits and
# looks at what was saved. Run it under xvfb-run, with the program's path.
set -euo pipefail

folder=$(mktemp -d)
log=$folder/log
cd "$folder"
env -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy LC_ALL=C "$1" --save-dir saves --verbose 2>"$log" &
game=$!
trap 'kill "$game" 2>/dev/null || true; rm -rf "$folder"' EXIT

fail() {
  tail -n 40 "$log"
  echo "FAILED: $*"
  exit 1
}

# At canvas coordinates, wherever the canvas lies in the window.
click() {
  local WIDTH HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"
  xdotool mousemove --window "$window" $((WIDTH / 2 + $1 * HEIGHT / 1334)) $((HEIGHT / 2 - $2 * HEIGHT / 1334)) click 1
}

# Clicks until the game tracks that event, since input is blocked while a page slides.
click_until() {
  for _ in {1..40}; do
    click "$2" "$3"
    for _ in {1..15}; do
      grep -q "$1" "$log" && return
      sleep 0.1
    done
  done
  fail "no $1"
}

window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Qarindel$') || fail "no window"
click_until main_btn_play 0 -350
xdotool windowsize --sync "$window" 900 700
click_until level_open -236 400
click_until level_win 82 40

kill -TERM "$game"
wait "$game" || fail "the game ended with $?"
grep -q ' error: ' "$log" && fail "errors were logged"
grep -qE 'completeLevelCount[\\" ]*: 1,' saves/preferences.json || fail "the win was not saved"
echo "ok"
