#!/usr/bin/env bash
# Two copies of the real program on one save folder: the second says so in one line, ends with a failure and writes
# nothing, and the first plays on and saves as it quits. Run it under xvfb-run, with the program's path.
set -euo pipefail

folder=$(mktemp -d)
saves=$folder/saves
play() { exec env -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy LC_ALL=C "$1" --save-dir "$saves"; }
play "$1" 2>"$folder/first.log" &
first=$!
trap 'kill "$first" 2>/dev/null || true; rm -rf "$folder"' EXIT

fail() {
  cat "$folder"/*.log
  echo "FAILED: $*"
  exit 1
}

# Looked for among its open files, since taking the lock to see would race with it.
for _ in {1..100}; do
  find "/proc/$first/fd" -lname "$saves" 2>/dev/null | grep -q . && break
  sleep 0.1
done
find "/proc/$first/fd" -lname "$saves" | grep -q . || fail "the first copy does not hold its folder"
contents() { (cd "$saves" && find . -exec ls -ld --time-style=full-iso {} + && find . -type f -exec sha256sum {} +) | sort; }
before=$(contents)

status=0
(play "$1") 2>"$folder/second.log" || status=$?
((status != 0)) || fail "the second copy ended with 0"
[[ $(wc -l <"$folder/second.log") == 1 ]] || fail "the second copy said more than one line"
grep -q "already running with the save folder $saves" "$folder/second.log" || fail "the second copy gave no reason"
[[ $(contents) == "$before" ]] || fail "the second copy changed the folder"

kill -TERM "$first"
wait "$first" || fail "the first copy ended with $?"
grep -q '"PlayerSaveData0"' "$saves/preferences.json" || fail "the first copy did not save"
echo "ok"
