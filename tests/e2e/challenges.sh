#!/usr/bin/env bash
# A player opens the daily challenges with the mouse, buys two pieces and sees the purchase
# challenge complete, claims it (its points reach the main reward), and swaps another challenge
# for a new one. The slots are set beforehand through the save inspector so that they are known.
source "$(dirname "$0")/x11_session.sh"
GAME=$1
DATA="$E2E_DIR/data"
SOURCE="$(cd "$(dirname "$0")/../.." && pwd)"

printf 'frames 5\nquit\n' | "$GAME" --headless --data-dir "$DATA" --scene Main >/dev/null 2>&1
"$GAME" --decode-save "$DATA/challengedata.txt" 2>/dev/null >"$E2E_DIR/challenges.json"
python3 - "$E2E_DIR/challenges.json" "$SOURCE/assets/challenges/ChallengeData.json" <<'PY'
import json, sys
path, catalogue = sys.argv[1], json.load(open(sys.argv[2]))["challenges"]
record = json.load(open(path))
by_name = {c["challengeName"]: c for c in catalogue}
for slot, (name, goal) in enumerate((("Shopper", 2), ("Merge rookie", 10), ("Lap counter", 50))):
    s = record["activeChallenges"][slot]
    s.update(challenge=by_name[name], finalChallengeGoal=goal, challengeProgress=0, completed=False)
    s["finalRewardValue"] = by_name[name]["dailyReward"]["generalRewardData"]["variableData"]["statValue"]
json.dump(record, open(path, "w"), indent=4)
PY
"$GAME" --encode-save "$E2E_DIR/challenges.json" --kind challenge --output "$DATA/challengedata.txt" >/dev/null

e2e_start "$GAME" --scene Main --window 540x960
read -r cx cy <<<"$(e2e_at ChallengeButton)"
e2e_click "$cx" "$cy"
e2e_wait_for "s['challenges']['panelOpen'] and s['challenges']['slots'][0]['look'] == 'running'"
read -r qx qy <<<"$(e2e_at ChallengeClose)"
e2e_click "$qx" "$qy"
e2e_wait_for "not s['challenges']['panelOpen']"

e2e_board_points
e2e_click "$bx" "$by"
e2e_wait_for "s['challenges']['slots'][0]['progress'] == 1"
e2e_click "$bx" "$by"
e2e_wait_for "s['challenges']['slots'][0]['state'] == 'completed'"

e2e_click "$cx" "$cy"
e2e_wait_for "s['challenges']['panelOpen'] and s['challenges']['slots'][0]['look'] == 'claimable'"
read -r kx ky <<<"$(e2e_at claim:0)"
e2e_click "$kx" "$ky"
e2e_wait_for "s['challenges']['slots'][0]['state'] == 'waiting'"
e2e_wait_for "s['challenges']['slots'][0]['look'] == 'waiting'"   # after the claim look

read -r rx ry <<<"$(e2e_at reroll:2)"
e2e_click "$rx" "$ry"
e2e_wait_for "s['challenges']['slots'][2]['name'] != 'Lap counter'"
state=$(e2e_command "dump")
e2e_command "quit" >/dev/null
python3 - "$state" <<'PY'
import json, sys
c = json.loads(sys.argv[1])["state"]["challenges"]
assert c["rerollsLeft"] == 1, f"expected one reroll left, got {c['rerollsLeft']}"
assert c["mainReward"]["progress"] == 3, f"the claim's 3 points did not reach the main reward: {c['mainReward']}"
assert 3500 < c["slots"][0]["secondsLeft"] <= 3600, f"the claimed slot waits {c['slots'][0]['secondsLeft']} s"
print("1 passed, 0 failed")
PY
