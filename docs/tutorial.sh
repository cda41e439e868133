#!/usr/bin/env bash
# The first-time help, offscreen: a new player's first level (the aiming hint), level 2 of a
# player who won level 1 (the extra ball's introduction, then the bomb's step), and level 37's
# start popup of a player who unlocked it (the boosters' introduction).
# usage: docs/tutorial.sh [BUILD_DIR] [OUT_DIR]   (defaults build/release and docs)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
out=${2:-docs}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
sim="$build/rebound-sim"
game="$build/rebound"
now=2026-02-28T10:00:00
mkdir -p "$data/new" "$data/level2" "$data/level37"

"$game" --offscreen --seed 7 --now "$now" --frames 110 --data-dir "$data/new" \
  --screenshot-at 100:"$out/tutorial-aim-hint.png" >/dev/null

# Level 1 won in seven volleys; then level 2 from its start popup. The script confirms the
# introduction as soon as it has come in, and its next press gives the bomb's step its tap, so
# the pictures are taken before that press.
"$sim" play --level 0 --store "$data/level2/prefs.sqlite" --now "$now" --seed 3 \
  --aim 0.1,1 --aim -0.2,1 --aim 0.3,1 --aim -0.4,1 --aim 0.05,1 --aim 0.5,1 --aim 0.7,1 \
  >/dev/null
"$game" --offscreen --seed 7 --now "$now" --frames 200 --level 2 --data-dir "$data/level2" \
  --input docs/tutorial-level2.input \
  --screenshot-at 104:"$out/tutorial-introduction.png" \
  --screenshot-at 150:"$out/tutorial-bomb.png" >/dev/null

"$sim" progress --store "$data/level37/prefs.sqlite" --now "$now" --unlock 36 >/dev/null
"$game" --offscreen --seed 7 --now "$now" --frames 260 --level 37 --data-dir "$data/level37" \
  --input docs/tutorial-level37.input \
  --screenshot-at 250:"$out/tutorial-booster.png" >/dev/null
