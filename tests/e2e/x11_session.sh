# Shared by the end-to-end tests: a private X server, the game in a window fed
# by a FIFO, and helpers to talk to it. Source it; call e2e_start GAME ARGS...
set -euo pipefail

E2E_DIR=$(mktemp -d)
export SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER

e2e_cleanup() {
    exec 7>&- 2>/dev/null || true
    [ -n "${E2E_GAME_PID:-}" ] && kill "$E2E_GAME_PID" 2>/dev/null || true
    [ -n "${E2E_XVFB_PID:-}" ] && kill "$E2E_XVFB_PID" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$E2E_DIR"
}
e2e_report_failure() {
    local rc=$?
    if [ "$rc" -ne 0 ]; then
        echo "end-to-end step failed (exit $rc) near line ${BASH_LINENO[0]}"
        echo "--- game stderr (last lines) ---"; tail -n 30 "$E2E_DIR/err" 2>/dev/null || true
        echo "--- driver answers (last lines) ---"; tail -n 5 "$E2E_DIR/out" 2>/dev/null | cut -c1-600 || true
    fi
    e2e_cleanup
    exit "$rc"
}
trap e2e_report_failure EXIT

e2e_start() {
    # Xvfb picks a free display itself and writes its number to the given descriptor.
    Xvfb -displayfd 9 -screen 0 1024x1024x24 -nolisten tcp 9>"$E2E_DIR/display" >"$E2E_DIR/xvfb.log" 2>&1 &
    E2E_XVFB_PID=$!
    for _ in $(seq 100); do [ -s "$E2E_DIR/display" ] && break; sleep 0.1; done
    if [ ! -s "$E2E_DIR/display" ]; then
        echo "Xvfb did not start"; cat "$E2E_DIR/xvfb.log"; exit 1
    fi
    export DISPLAY=":$(tr -d '[:space:]' <"$E2E_DIR/display")"
    for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
    mkfifo "$E2E_DIR/in"
    "$@" --driver --data-dir "$E2E_DIR/data" <"$E2E_DIR/in" >"$E2E_DIR/out" 2>"$E2E_DIR/err" &
    E2E_GAME_PID=$!
    exec 7>"$E2E_DIR/in"
    # Generous waits: a loaded machine can take seconds to map a window or answer a command.
    for _ in $(seq 300); do
        E2E_WINDOW=$(xdotool search --name "Merge Derby" 2>/dev/null | head -n1 || true)
        [ -n "$E2E_WINDOW" ] && break
        sleep 0.1
    done
    if [ -z "${E2E_WINDOW:-}" ]; then
        echo "no game window appeared"; cat "$E2E_DIR/err"; exit 1
    fi
    sleep 0.5
}

# Sends one driver command and prints its answer line.
e2e_command() {
    local before
    before=$(wc -l <"$E2E_DIR/out")
    echo "$1" >&7
    for _ in $(seq 300); do
        if [ "$(wc -l <"$E2E_DIR/out")" -gt "$before" ]; then
            sed -n "$((before + 1))p" "$E2E_DIR/out"
            return 0
        fi
        sleep 0.1
    done
    echo "no answer to '$1'"; cat "$E2E_DIR/err" | tail -20; exit 1
}

# Drags with the real X11 mouse between two points given in window pixels.
e2e_mouse_drag() {
    local x0=$1 y0=$2 x1=$3 y1=$4 i
    xdotool mousemove --window "$E2E_WINDOW" "$x0" "$y0"
    sleep 0.2
    xdotool mousedown 1
    sleep 0.2
    for i in 1 2 3 4 5 6 7 8; do
        xdotool mousemove --window "$E2E_WINDOW" $(( x0 + (x1 - x0) * i / 8 )) $(( y0 + (y1 - y0) * i / 8 ))
        sleep 0.05
    done
    sleep 0.2
    xdotool mouseup 1
    sleep 0.5
}

e2e_click() {
    xdotool mousemove --window "$E2E_WINDOW" "$1" "$2"
    sleep 0.15
    xdotool click 1
    sleep 0.4
}

# Polls the dump until a Python expression over it (`s` is the state) holds, or fails after ~20 s.
e2e_wait_for() {
    local expr=$1 state
    for _ in $(seq 80); do
        state=$(e2e_command "dump")
        if python3 -c "import json,sys; s=json.loads(sys.argv[1])['state']; sys.exit(0 if ($expr) else 1)" "$state"; then
            return 0
        fi
        sleep 0.25
    done
    echo "timed out waiting for: $expr"; echo "$state" | cut -c1-800; exit 1
}

# Where a driver target is on screen, as "X Y" (logical pixels; the tests open a 540x960 window, so
# these are window pixels too).
e2e_at() { e2e_json "$(e2e_command "locate $1")" "' '.join(str(int(v)) for v in d['at'])"; }

# Evaluates a Python expression over a JSON answer (`d`).
e2e_json() { python3 -c "import json,sys; d=json.loads(sys.argv[1]); print(eval(sys.argv[2], {}, {'d': d}))" "$1" "$2"; }

# The level board's targets in window pixels: the buy button (bx by), spots 0 and 1 (s0x s0y,
# s1x s1y), the sell button (sx sy) and the track's start marker (tx ty).
e2e_board_points() {
    read -r bx by <<<"$(e2e_at BuyButton)"
    read -r s0x s0y <<<"$(e2e_at spot:0)"
    read -r s1x s1y <<<"$(e2e_at spot:1)"
    read -r sx sy <<<"$(e2e_at sell)"
    read -r tx ty <<<"$(e2e_at track)"
}

# The tutorial's merge (spot 1 onto spot 0), then a click on the new level's popup to close it.
e2e_tutorial_merge() {
    e2e_mouse_drag "$s1x" "$s1y" "$s0x" "$s0y"
    e2e_wait_for "s['popups']['UnlockPopup']"
    sleep 0.5
    local cx cy
    read -r cx cy <<<"$(e2e_at CloseButton)"
    e2e_click "$cx" "$cy"
    e2e_wait_for "not s['popups']['UIIsOpen'] and s['tutorial']['TutStage'] == 'Race'"
}
