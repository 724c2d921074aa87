#!/usr/bin/env bash
# The real program, beside assets whose level table is missing or cut short, must say so and end with a failure.
# Run it with the program's path.
set -euo pipefail

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp "$1" "$folder/qarindel"
cp --recursive --symbolic-link "$(realpath "$(dirname "$1")")/assets" "$folder/assets"
table=$folder/assets/Assets/Adr/Config/Game_LevelCfg.json

expect_refusal() {
  local status=0
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout 60 "$folder/qarindel" --save-dir "$folder/saves" \
    2>"$folder/log" || status=$?
  [[ $status == 1 ]] && grep -q 'cannot start without its table Game_LevelCfg' "$folder/log" && return
  cat "$folder/log"
  echo "FAILED: with $1 the game ended with $status"
  exit 1
}

rm "$table"
expect_refusal "no table"
echo '{"game_level": [{"id": 10' >"$table"
expect_refusal "half a table"
echo "ok"
