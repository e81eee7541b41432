#!/usr/bin/env bash
# A person drags a creature with the mouse in a real window; the dump shows it moved.
source "$(dirname "$0")/x11_session.sh"
GAME=$1
e2e_start "$GAME" --scene Demo --window 540x960

before=$(e2e_command "dump")
x0=$(e2e_json "$before" "[p for p in d['state']['draggables'] if p['name']=='Piece0'][0]['x']")
# Piece0 stands at logical (110, 420); drop it on the pad at (270, 710).
e2e_mouse_drag 110 420 270 710
after=$(e2e_command "dump")
x1=$(e2e_json "$after" "[p for p in d['state']['draggables'] if p['name']=='Piece0'][0]['x']")
y1=$(e2e_json "$after" "[p for p in d['state']['draggables'] if p['name']=='Piece0'][0]['y']")
e2e_command "quit" >/dev/null
python3 - "$x0" "$x1" "$y1" <<'PY'
import sys
x0, x1, y1 = map(float, sys.argv[1:])
assert abs(x0 - -1.6) < 0.05, f"Piece0 did not start at x=-1.6 but {x0}"
assert abs(x1) < 0.3 and abs(y1 - -2.3) < 0.3, f"Piece0 did not land on the pad: ({x1}, {y1})"
print("1 passed, 0 failed")
PY
