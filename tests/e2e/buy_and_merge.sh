#!/usr/bin/env bash
# A new player buys two pieces with the mouse and merges them the way the tutorial
# asks, dragging the piece of spot 1 onto spot 0; the dump then shows one level-1
# piece, one experience point and the tutorial at its race step.
source "$(dirname "$0")/x11_session.sh"
GAME=$1
e2e_start "$GAME" --scene Main --window 540x960

e2e_board_points
e2e_click "$bx" "$by"
e2e_wait_for "sum(p['IsTaken'] for p in s['spots']) == 1"
e2e_click "$bx" "$by"
e2e_wait_for "sum(p['IsTaken'] for p in s['spots']) == 2"
sleep 1.5   # the pieces fly to their spots
e2e_wait_for "s['tutorial']['TutStage'] == 'Merge'"
e2e_mouse_drag "$s1x" "$s1y" "$s0x" "$s0y"
e2e_wait_for "s['economy']['CurrExp'] >= 1"
sleep 1
state=$(e2e_command "dump")
e2e_command "quit" >/dev/null
python3 - "$state" <<'PY'
import json, sys
s = json.loads(sys.argv[1])["state"]
levels = [p["CarLevel"] for p in s["spots"] if p["IsTaken"]]
assert levels == [1], f"expected one level-1 piece, the board holds {levels}"
assert s["economy"]["CurrExp"] == 1, f"expected 1 experience point, got {s['economy']['CurrExp']}"
assert s["tutorial"]["TutStage"] == "Race", f"expected the race step, got {s['tutorial']}"
print("1 passed, 0 failed")
PY
