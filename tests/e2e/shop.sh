#!/usr/bin/env bash
# A returning player whose highest piece is level 6 opens the shop with the mouse, scrolls its
# list with a drag and with the wheel, and buys a piece from a row: the piece lands on the board
# and the balance drops by the row's price.
source "$(dirname "$0")/x11_session.sh"
GAME=$1
DATA="$E2E_DIR/data"

printf 'frames 5\nquit\n' | "$GAME" --headless --data-dir "$DATA" --scene Main >/dev/null 2>&1
"$GAME" --decode-save "$DATA/data.txt" 2>/dev/null >"$E2E_DIR/save.json"
python3 - "$E2E_DIR/save.json" <<'PY'
import json, sys
path = sys.argv[1]
save = json.load(open(path))
save["watchedTutorial"] = 1
save["highestCarLevel"] = 6
save["currentCurrencyVal"] = 5.0
save["currentCurrencyExp"] = 6
json.dump(save, open(path, "w"), indent=4)
PY
"$GAME" --encode-save "$E2E_DIR/save.json" --kind game --output "$DATA/data.txt" >/dev/null

e2e_start "$GAME" --scene Main --window 540x960
e2e_wait_for "s['spots'] is not None"
read -r x y <<<"$(e2e_at ShopButton)"
e2e_click "$x" "$y"
e2e_wait_for "s['shop']['open']"
sleep 0.6   # the panel opens

read -r lx ly <<<"$(e2e_at ShopRows)"
e2e_mouse_drag "$lx" $((ly + 200)) "$lx" $((ly - 100))
sleep 1.5   # the list glides to a stop
dragged=$(e2e_command "dump")
xdotool mousemove --window "$E2E_WINDOW" "$lx" "$ly"
for _ in 1 2 3 4 5 6; do xdotool click 4; sleep 0.05; done   # wheel up, back to the top
sleep 1
wheeled=$(e2e_command "dump")

read -r bx by <<<"$(e2e_at shopBuy:1)"
before=$(e2e_command "dump")
e2e_click "$bx" "$by"
sleep 1.5
after=$(e2e_command "dump")
e2e_command "quit" >/dev/null
python3 - "$dragged" "$wheeled" "$before" "$after" <<'PY'
import json, sys
d, w, b, a = (json.loads(x)["state"] for x in sys.argv[1:5])
number = lambda v: v["mantissa"] * 10 ** v["exponent"]
total = lambda s: number(s["economy"]["CurrCurrency"]) + number(s["economy"]["CurrencyToAdd"])
assert d["shop"]["scroll"]["offset"] >= 250, f"the drag moved the list to {d['shop']['scroll']}"
assert w["shop"]["scroll"]["offset"] == 0, f"the wheel left the list at {w['shop']['scroll']}"
row = b["shop"]["rows"][1]
assert row["buyable"], f"row 1 is not buyable: {row}"
assert a["economy"]["carsBought"][1] == b["economy"]["carsBought"][1] + 1, "no level-1 piece bought"
levels = [spot["CarLevel"] for spot in a["spots"]]
assert 1 in levels, f"no level-1 piece on the board: {levels}"
paid = total(b) - total(a)
price = float(row["price"].replace(",", ""))
assert abs(paid - price) < 1, f"paid {paid}, the row asked {row['price']}"
print("1 passed, 0 failed")
PY
