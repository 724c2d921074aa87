#!/usr/bin/env bash
# The real program, where the display has OpenGL but the program finds no driver for it, must say so in its own words
# and end with a failure. Run it under xvfb-run, with the program's path.
set -euo pipefail

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
status=0
env -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy LIBGL_DRIVERS_PATH="$folder/none" \
  timeout 60 "$1" --save-dir "$folder/saves" 2>"$folder/log" || status=$?
if [[ $status != 1 ]] || ! grep -q 'error: cannot open a window with OpenGL ES 3' "$folder/log" ||
  grep -q 'X Error of failed request' "$folder/log"; then
  cat "$folder/log"
  echo "FAILED: the game ended with $status"
  exit 1
fi
echo "ok"
