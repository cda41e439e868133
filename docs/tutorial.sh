#!/usr/bin/env bash
# The first-time help, offscreen: a new player's first level (the aiming hint), level 2 of a
# player who won level 1 (the extra ball's introduction, then the bomb's step), level 37's start
# popup (the boosters' step) and the home of a player at level 45 (the mode tab, then the mode
# list). The players are made with rebound-sim; the level 37 and 45 players' current level is set
# in their save, as the level list would set it.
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
mkdir -p "$data/new" "$data/level2" "$data/level37" "$data/level45"
current() {  # save, 0-based level: the profile's current level
  python3 - "$1" "$2" <<'EOF'
import json, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
info = json.loads(db.execute("select value from prefs where key='playInfo'").fetchone()[0])
info["cLevel"] = int(sys.argv[2])
db.execute("update prefs set value=? where key='playInfo'", (json.dumps(info),))
db.commit()
EOF
}
run() {  # save folder, frames, options...
  local dir=$1 frames=$2
  shift 2
  "$game" --offscreen --seed 7 --now "$now" --frames "$frames" --data-dir "$dir" "$@" >/dev/null
}

run "$data/new" 110 --mode level --screenshot-at 100:"$out/tutorial-aim-hint.png"

# Level 1 won in seven volleys.
"$sim" play --level 0 --store "$data/level2/prefs.sqlite" --seed 3 \
  --aim 0.1,1 --aim -0.2,1 --aim 0.3,1 --aim -0.4,1 --aim 0.05,1 --aim 0.5,1 --aim 0.7,1 \
  >/dev/null
run "$data/level2" 420 --input docs/tutorial-level2.input \
  --screenshot-at 334:"$out/tutorial-introduction.png" --screenshot-at 400:"$out/tutorial-bomb.png"

"$sim" progress --store "$data/level37/prefs.sqlite" --now 2026-02-28T09:00:00 --unlock 36 \
  >/dev/null
current "$data/level37/prefs.sqlite" 36
run "$data/level37" 580 --input docs/tutorial-level37.input \
  --screenshot-at 570:"$out/tutorial-booster.png"

"$sim" progress --store "$data/level45/prefs.sqlite" --now 2026-02-28T09:00:00 --unlock 44 \
  >/dev/null
current "$data/level45/prefs.sqlite" 44
cp "$data/level45/prefs.sqlite" "$data/level45.sqlite"
run "$data/level45" 365 --input docs/tutorial-mode-tab.input \
  --screenshot-at 360:"$out/tutorial-mode-tab.png"
cp "$data/level45.sqlite" "$data/level45/prefs.sqlite"
run "$data/level45" 490 --input docs/tutorial-modes.input \
  --screenshot-at 480:"$out/tutorial-modes.png"
