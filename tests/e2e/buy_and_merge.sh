#!/usr/bin/env bash
# A person buys two pieces with the mouse and merges them by dragging one onto
# the other; the dump then shows one level-1 piece and one experience point.
source "$(dirname "$0")/x11_session.sh"
GAME=$1
e2e_start "$GAME" --scene Main --window 540x960

read -r bx by <<<"$(e2e_at BuyButton)"
read -r s0x s0y <<<"$(e2e_at spot:0)"
read -r s1x s1y <<<"$(e2e_at spot:1)"
e2e_click "$bx" "$by"
e2e_wait_for "sum(p['IsTaken'] for p in s['spots']) == 1"
e2e_click "$bx" "$by"
e2e_wait_for "sum(p['IsTaken'] for p in s['spots']) == 2"
sleep 1.5   # the pieces fly to their spots
e2e_mouse_drag "$s0x" "$s0y" "$s1x" "$s1y"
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
print("1 passed, 0 failed")
PY
