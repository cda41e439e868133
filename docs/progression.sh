#!/usr/bin/env bash
# Three days with the progression, offscreen: a profile made with rebound-sim (40 levels
# unlocked, two wins of level 1 for 34 royal pass bricks, and on the first morning a classic game,
# which draws the day's missions and finishes the first), then one run of the game a day with
# --now, opening the home screen at once (--scene home), each replaying its
# docs/progression-dayN.input and writing its screenshots.
# usage: docs/progression.sh [BUILD_DIR] [OUT_DIR]   (defaults build/release and docs)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
out=${2:-docs}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
sim="$build/rebound-sim"
game="$build/rebound"
aims=(--aim 1,0.16 --aim -1,0.16 --aim 1,0.16 --aim -1,0.16)
"$sim" progress --store "$data/prefs.sqlite" --now 2026-02-28T09:00:00 --unlock 40 >/dev/null
for _ in 1 2; do
  "$sim" play --level 0 --store "$data/prefs.sqlite" --now 2026-02-28T10:00:00 "${aims[@]}" \
    >/dev/null
done
"$sim" play --mode classic --seed 26 --store "$data/prefs.sqlite" --now 2026-03-01T09:00:00 \
  "${aims[@]}" >/dev/null
run() {  # day, time, frames, extra options...
  local day=$1 now=$2 frames=$3
  shift 3
  "$game" --offscreen --data-dir "$data" --now "$now" --seed 26 --frames "$frames" --report \
    --scene home \
    --input "docs/progression-day$day.input" "$@"
}
run 1 2026-03-01T09:00:00 640 \
  --screenshot-at 58:"$out/progression-member-reward.png" \
  --screenshot-at 98:"$out/progression-special-offer.png" \
  --screenshot-at 125:"$out/progression-calendar.png" \
  --screenshot-at 270:"$out/progression-home-badges.png" \
  --screenshot-at 315:"$out/progression-missions-done.png" \
  --screenshot-at 495:"$out/progression-royal-pass.png"
run 2 2026-03-02T08:30:00 300 \
  --screenshot-at 80:"$out/progression-calendar-day2.png" \
  --screenshot-at 230:"$out/progression-home-day2.png"
run 3 2026-03-03T20:00:00 700 \
  --screenshot-at 420:"$out/progression-calendar-x2.png" \
  --screenshot-at 670:"$out/progression-rate-us.png"
