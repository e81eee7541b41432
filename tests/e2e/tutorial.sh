#!/usr/bin/env bash
# A new player follows the whole tutorial with the real mouse: each step's hint is
# on screen, a sale is refused on the toast, and calling the racer back after its
# first income ends the tutorial for good (watched, saved, nothing shown).
source "$(dirname "$0")/x11_session.sh"
GAME=$1
e2e_start "$GAME" --scene Main --window 540x960

e2e_board_points
e2e_wait_for "s['tutorial'] == {'active': True, 'TutStage': 'Buy', 'hint': 'buy'}"
e2e_click "$bx" "$by"
e2e_click "$bx" "$by"
e2e_wait_for "s['tutorial']['hint'] == 'merge'"
sleep 1.5   # the pieces fly to their spots
e2e_mouse_drag "$s1x" "$s1y" "$sx" "$sy"
e2e_wait_for "s['toast']['cantSellMessage'] == \"Can't sell Fish right now\""
sleep 1
e2e_tutorial_merge
e2e_wait_for "s['tutorial']['hint'] == 'race'"
e2e_mouse_drag "$s0x" "$s0y" "$tx" "$ty"
e2e_wait_for "s['tutorial']['hint'] == 'recall'"
read -r rx ry <<<"$(e2e_at recall:0)"
e2e_click "$rx" "$ry"
e2e_wait_for "s['tutorial'] == {'active': False, 'TutStage': 'Free', 'hint': ''}"
state=$(e2e_command "dump")
e2e_command "quit" >/dev/null
python3 - "$state" <<'PY'
import json, sys
s = json.loads(sys.argv[1])["state"]
assert s["track"]["currCarsOnTrack"] == 0, f"the racer should be home: {s['track']}"
assert [p["CarLevel"] for p in s["spots"] if p["IsTaken"]] == [1], f"board: {s['spots'][:4]}"
print("1 passed, 0 failed")
PY
