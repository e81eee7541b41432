#!/usr/bin/env bash
# A returning player opens the reward wheel from the HUD with the mouse, spins the inner ring,
# spins the outer ring by a (simulated) video and collects: the reward reaches the balance.
source "$(dirname "$0")/x11_session.sh"
GAME=$1
DATA="$E2E_DIR/data"

# The visit before writes a save in which the tutorial was watched.
printf 'frames 5\nquit\n' | "$GAME" --headless --data-dir "$DATA" --scene Main >/dev/null 2>&1
"$GAME" --decode-save "$DATA/data.txt" 2>/dev/null >"$E2E_DIR/save.json"
python3 - "$E2E_DIR/save.json" <<'PY'
import json, sys
path = sys.argv[1]
save = json.load(open(path))
save["watchedTutorial"] = 1
json.dump(save, open(path, "w"), indent=4)
PY
"$GAME" --encode-save "$E2E_DIR/save.json" --kind game --output "$DATA/data.txt" >/dev/null

e2e_start "$GAME" --scene Main --window 540x960 --ads=simulate
e2e_wait_for "s['wheel']['SpinCount'] == 5"
read -r x y <<<"$(e2e_at WheelButton)"
e2e_click "$x" "$y"
e2e_wait_for "s['wheel']['open']"
sleep 0.6   # the panel opens
read -r x y <<<"$(e2e_at WheelSpinButton)"
e2e_click "$x" "$y"
e2e_wait_for "s['wheel']['spinning'] == 'inner'"
e2e_wait_for "s['wheel']['rewardOpen'] and s['wheel']['spinning'] == ''"
inner=$(e2e_command "dump")
e2e_click "$x" "$y"   # the spin button now asks for the video
e2e_wait_for "s['wheel']['spinning'] == 'outer'"
e2e_wait_for "s['wheel']['rewardOpen'] and s['wheel']['spinning'] == '' and s['wheel']['spinType'] == 'Double'"
sleep 0.3
before=$(e2e_command "dump")
read -r cx cy <<<"$(e2e_at WheelCollectButton)"
e2e_click "$cx" "$cy"
e2e_wait_for "not s['wheel']['rewardOpen']"
after=$(e2e_command "dump")
e2e_command "quit" >/dev/null
python3 - "$inner" "$before" "$after" <<'PY'
import json, sys
i, b, a = (json.loads(x)["state"] for x in sys.argv[1:4])
number = lambda v: v["mantissa"] * 10 ** v["exponent"]
total = lambda s: number(s["economy"]["CurrCurrency"]) + number(s["economy"]["CurrencyToAdd"])
inner = i["wheel"]["result"][0]
assert inner["segment"] >= 0 and i["wheel"]["Reward"] == inner["value"], f"inner result {i['wheel']}"
assert b["wheel"]["SpinCount"] == 4, f"one stored spin spent, the video's free: {b['wheel']['SpinCount']}"
assert b["wheel"]["result"][1]["segment"] >= 0, f"the outer ring reported nothing: {b['wheel']}"
assert not b["wheel"]["spinButton"], "the spin button shows before the collect"
coins = number(a["wheel"]["lastGrant"])
gained = total(a) - total(b)
assert coins > 0 and coins - 0.01 <= gained < coins * 1.05 + 100, f"collected {coins}, balance grew {gained}"
print("1 passed, 0 failed")
PY
