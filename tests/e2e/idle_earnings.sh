#!/usr/bin/env bash
# A player with a piece on the track leaves the game for 30 minutes and comes back: the idle
# earnings popup shows what the board earned, and a mouse click on the doubler (with a simulated
# ad that succeeds) adds the same amount once more.
source "$(dirname "$0")/x11_session.sh"
GAME=$1
DATA="$E2E_DIR/data"

# The visit before: a headless run 30 minutes ago writes the save, which then holds a racing
# level-0 piece and the tutorial as watched (the piece would have been put there by hand).
printf 'frames 5\nquit\n' | "$GAME" --headless --data-dir "$DATA" --scene Main --clock-offset -1800 >/dev/null 2>&1
"$GAME" --decode-save "$DATA/data.txt" 2>/dev/null >"$E2E_DIR/save.json"
python3 - "$E2E_DIR/save.json" <<'PY'
import json, sys
path = sys.argv[1]
save = json.load(open(path))
save["watchedTutorial"] = 1
save["currentCarsOwned"] = 1
save["carsBought"][0] = 1
spot = save["parkingSpotsData"][0]
spot["hasCar"] = True
spot["carData"].update(carLevel=0, isRacing=True)
json.dump(save, open(path, "w"), indent=4)
PY
"$GAME" --encode-save "$E2E_DIR/save.json" --kind game --output "$DATA/data.txt" >/dev/null

e2e_start "$GAME" --scene Main --window 540x960 --ads=simulate
e2e_wait_for "s['idleEarningsPopup']['open'] and s['idleEarningsPopup']['doublerShown']"
sleep 0.6   # the panel opens
before=$(e2e_command "dump")
read -r dx dy <<<"$(e2e_at IdleDoubleButton)"
e2e_click "$dx" "$dy"
e2e_wait_for "s['idleEarningsPopup']['watchedIdleAd']"
e2e_wait_for "not s['idleEarningsPopup']['open']"
after=$(e2e_command "dump")
e2e_command "quit" >/dev/null
python3 - "$before" "$after" <<'PY'
import json, sys
b, a = (json.loads(x)["state"] for x in sys.argv[1:3])
number = lambda v: v["mantissa"] * 10 ** v["exponent"]
total = lambda s: number(s["economy"]["CurrCurrency"]) + number(s["economy"]["CurrencyToAdd"])
popup = b["idleEarningsPopup"]
amount = number(popup["lastIdleEarnings"])
assert amount > 0, f"nothing earned while away: {popup}"
assert popup["text"] == popup["lastIdleEarnings"]["text"], f"the popup shows {popup['text']}, not the amount"
gained = total(a) - total(b)
# The racing piece may finish a lap meanwhile; a level-0 lap pays far less than the amount.
assert amount - 0.01 <= gained < 2 * amount, f"doubling {amount} added {gained}"
assert a["idleEarningsPopup"]["text"] != popup["text"], f"the label still shows {popup['text']}"
print("1 passed, 0 failed")
PY
