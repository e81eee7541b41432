#!/usr/bin/env python3
"""Kills the headless game with SIGKILL at random moments while it saves, again and again, and
checks after every kill that the next start would find a loadable save no older than the last one.

Each round starts the game on the same data folder, walks it into the first level and has it lose
and regain focus over and over, so that every loss writes the game data and the level data anew
(both hold the time of the save; each start's clock is set an hour after the one before). The game is killed after a random delay; the script then decodes
each file the way the game loads it (the newest copy, else its ".previous" copy) and compares the
save time of the game data and the latest focus record of the level data with what it saw after
the kill before. A file with no loadable copy, or one that went back in time, is a loss.

    scripts/kill-during-saves.py --game build/ci/app/mergederby --kills 1000 --workers 4
"""
import argparse
import concurrent.futures
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

FOCUS_CYCLES = 400


def commands():
    lines = ["frames 300"]
    for _ in range(FOCUS_CYCLES):
        lines += ["frames 1", "focus 0", "focus 1"]
    lines.append("quit")
    return "\n".join(lines) + "\n"


def decode(game, path):
    """The JSON record inside a save file, or None when it does not decode."""
    if not os.path.isfile(path):
        return None
    run = subprocess.run([game, "--decode-save", path], capture_output=True, text=True)
    if run.returncode != 0 or "{" not in run.stdout:
        return None
    try:
        return json.loads(run.stdout[run.stdout.index("{"):run.stdout.rindex("}") + 1])
    except ValueError:
        return None


def loaded(game, path):
    """What the game would load: the newest copy if it decodes, else the previous one."""
    record = decode(game, path)
    return record if record is not None else decode(game, path + ".previous")


def progress(game, folder):
    """(save time of the game data, latest focus record of the level data); None where nothing loads."""
    data = loaded(game, os.path.join(folder, "data.txt"))
    level = loaded(game, os.path.join(folder, "LevelData"))
    stamp = json.loads(data["timeString"])["value"] if data else None
    times = [r["dateTimeString"] for v in level["levelData"]["values"] for r in v["list"]] if level else []
    return stamp, (max(times) if times else None) if level else None


def worker(game, kills, seed, report):
    rng = random.Random(seed)
    folder = tempfile.mkdtemp(prefix="md-kill-")
    last = (None, None)
    result = {"kills": 0, "losses": [], "killed_mid_write": 0}
    script = commands()
    try:
        for kill in range(kills):
            # The headless clock runs with the frames from the moment the game starts, so each
            # start is put an hour after the one before: a later save always has a later time.
            offset = str(3600 * (kill + 1))
            process = subprocess.Popen([game, "--headless", "--data-dir", folder, "--clock-offset", offset],
                                       stdin=subprocess.PIPE,
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            process.stdin.write(script.encode())
            process.stdin.flush()
            time.sleep(rng.uniform(0.15, 1.5))
            process.send_signal(signal.SIGKILL)
            process.wait()
            process.stdin.close()
            result["kills"] += 1
            if any(name.endswith(".temp") for name in os.listdir(folder)):
                result["killed_mid_write"] += 1
            now = progress(game, folder)
            for index, name in enumerate(("game data", "level data")):
                if last[index] is not None and now[index] is None:
                    result["losses"].append(f"kill {kill}: no loadable {name}")
                elif last[index] is not None and now[index] < last[index]:
                    result["losses"].append(f"kill {kill}: the {name} went back from {last[index]} to {now[index]}")
            last = tuple(n if n is not None else l for n, l in zip(now, last))
            if report and kill % 50 == 0:
                print(f"[{seed}] kill {kill}: progress {last}, losses {len(result['losses'])}", file=sys.stderr)
        result["final_progress"] = last
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    return result


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--game", required=True, help="the game's binary")
    parser.add_argument("--kills", type=int, default=1000, help="kills in all")
    parser.add_argument("--workers", type=int, default=4, help="games killed side by side, each in its own folder")
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    share = [args.kills // args.workers + (1 if i < args.kills % args.workers else 0) for i in range(args.workers)]
    with concurrent.futures.ThreadPoolExecutor(args.workers) as pool:
        results = list(pool.map(lambda i: worker(args.game, share[i], args.seed + i, True), range(args.workers)))
    summary = {
        "kills": sum(r["kills"] for r in results),
        "killed_mid_write": sum(r["killed_mid_write"] for r in results),
        "losses": [loss for r in results for loss in r["losses"]],
        "final_progress": [r.get("final_progress") for r in results],
    }
    print(json.dumps(summary, indent=2))
    return 1 if summary["losses"] else 0


if __name__ == "__main__":
    sys.exit(main())
