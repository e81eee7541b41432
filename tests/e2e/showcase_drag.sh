#!/usr/bin/env bash
# In the showcase, a person turns to the widgets page with a real click and
# drags the creature onto the pad; the dump shows where it went, and a
# screenshot of the window's frame is written.
source "$(dirname "$0")/x11_session.sh"
GAME=$1
e2e_start "$GAME" --showcase --window 540x960

# "Next"; a click that lands before the first frames have run is tried again.
turned=no
for _ in 1 2 3; do
    e2e_click 470 36
    for _ in $(seq 12); do
        before=$(e2e_command "dump")
        if e2e_json "$before" "any(p['name'] == 'Creature' for p in d['state']['draggables'])" | grep -q True; then
            turned=yes
            break
        fi
        sleep 0.25
    done
    [ "$turned" = yes ] && break
done
e2e_mouse_drag 340 830 440 790
after=$(e2e_command "dump")
shot=$(e2e_command "screenshot $E2E_DIR/showcase.png")
e2e_command "quit" >/dev/null
python3 - "$before" "$after" "$shot" "$E2E_DIR/showcase.png" <<'PY'
import json, os, sys
def creature(line):
    d = json.loads(line)["state"]["draggables"]
    c = [p for p in d if p["name"] == "Creature"]
    assert c, f"no creature in the dump (is the widgets page showing?): {d}"
    return c[0]["x"], c[0]["y"]
(x0, y0), (x1, y1) = creature(sys.argv[1]), creature(sys.argv[2])
assert abs(x0 - 0.7) < 0.05 and abs(y0 - -3.5) < 0.05, f"creature did not start at home: {(x0, y0)}"
assert abs(x1 - 1.7) < 0.3 and abs(y1 - -3.1) < 0.3, f"creature did not land on the pad: {(x1, y1)}"
assert json.loads(sys.argv[3])["ok"], sys.argv[3]
assert os.path.getsize(sys.argv[4]) > 10000, "screenshot is missing or empty"
print("1 passed, 0 failed")
PY
