#!/usr/bin/env bash
# A new player plays the tutorial up to the track with the mouse: buys two pieces,
# merges them, closes the new-level popup and drags the merged piece onto the start
# marker; after a lap the dump shows it racing, the lap driven and its income counted in.
source "$(dirname "$0")/x11_session.sh"
GAME=$1
e2e_start "$GAME" --scene Main --window 540x960

e2e_board_points
e2e_click "$bx" "$by"
e2e_wait_for "sum(p['IsTaken'] for p in s['spots']) == 1"
e2e_click "$bx" "$by"
e2e_wait_for "sum(p['IsTaken'] for p in s['spots']) == 2"
sleep 1.5   # the pieces fly to their spots
e2e_tutorial_merge
before=$(e2e_command "dump")
e2e_mouse_drag "$s0x" "$s0y" "$tx" "$ty"
e2e_wait_for "s['track']['currCarsOnTrack'] == 1"
# A lap takes a few seconds; wait for the balance to grow past what it was.
e2e_wait_for "s['economy']['CurrCurrency']['mantissa'] * 10 ** s['economy']['CurrCurrency']['exponent'] > $(e2e_json "$before" "d['state']['economy']['CurrCurrency']['mantissa'] * 10 ** d['state']['economy']['CurrCurrency']['exponent']")"
after=$(e2e_command "dump")
e2e_command "quit" >/dev/null
python3 - "$before" "$after" <<'PY'
import json, sys
b, a = (json.loads(x)["state"] for x in sys.argv[1:3])
racers = a["track"]["activeRacers"]
assert a["track"]["currCarsOnTrack"] == 1 and len(racers) == 1, f"no piece racing: {a['track']}"
money = lambda s: s["economy"]["CurrCurrency"]["mantissa"] * 10 ** s["economy"]["CurrCurrency"]["exponent"]
assert money(a) > money(b), f"no income counted in: {money(b)} -> {money(a)}"
assert racers[0]["lapsDriven"] >= 1, f"no lap reported: {racers}"
print("1 passed, 0 failed")
PY
