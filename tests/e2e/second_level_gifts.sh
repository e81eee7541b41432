#!/usr/bin/env bash
# A first visit to the second level: the four start-up pieces arrive as gifts; a click on one offers
# the egg popup, whose plain button opens it (the board is full, so no eggs hatch); a new player is
# then asked for a rating once and puts it off; a second gift opens the same way, and the two
# opened pieces merge with the mouse.
source "$(dirname "$0")/x11_session.sh"
GAME=$1
e2e_start "$GAME" --scene A2_Main --window 540x960

e2e_wait_for "[w['kind'] for w in s['wrapped']['pieces']] == ['gift'] * 4"
sleep 1   # the gifts fly to their spots
e2e_board_points
open_gift() {
    e2e_click "$1" "$2"
    e2e_wait_for "s['giftPopups']['FreeCarPopup']['open'] and s['giftPopups']['FreeCarPopup']['isGetEgg']"
    sleep 0.6   # the popup has played its opening
    local ex ey
    read -r ex ey <<<"$(e2e_at EggOpen)"
    e2e_click "$ex" "$ey"
}
open_gift "$s0x" "$s0y"
e2e_wait_for "len(s['wrapped']['pieces']) == 3 and s['ratePrompt']['shown']"
sleep 0.6
read -r lx ly <<<"$(e2e_at rate:later)"
e2e_click "$lx" "$ly"
e2e_wait_for "not s['popups']['UIIsOpen']"
open_gift "$s1x" "$s1y"
e2e_wait_for "len(s['wrapped']['pieces']) == 2 and not s['popups']['UIIsOpen']"
e2e_mouse_drag "$s1x" "$s1y" "$s0x" "$s0y"
e2e_wait_for "s['economy']['CurrExp'] >= 1"
state=$(e2e_command "dump")
e2e_command "quit" >/dev/null
python3 - "$state" <<'PY'
import json, sys
s = json.loads(sys.argv[1])["state"]
levels = [p["CarLevel"] for p in s["spots"] if p["IsTaken"]]
assert levels == [1, 0, 0], f"expected a level-1 piece beside the two gifts left, the board holds {levels}"
kinds = [(w["spot"], w["kind"]) for w in s["wrapped"]["pieces"]]
assert kinds == [(2, "gift"), (3, "gift")], f"expected gifts on spots 2 and 3, got {kinds}"
print("1 passed, 0 failed")
PY
