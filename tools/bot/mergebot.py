#!/usr/bin/env python3
"""A headless player: plays the game from a fresh data folder for a stretch of simulated time,
writes the progression table (CSV) and its chart (SVG), and reports what must never happen.

    tools/bot/mergebot.py --game build/ci/app/mergederby --minutes 120 \\
        --csv docs/bot-progress.csv --svg docs/bot-progress.svg

With --check the exit code is 1 when anything went wrong in play (see the report's "anomalies")."""

import argparse
import json
import os
import shutil
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from price_book import PriceBook  # noqa: E402
from session import Leave, Session  # noqa: E402
from svg_chart import SvgChart  # noqa: E402

REPO = os.path.dirname(os.path.dirname(HERE))


def leave_plan(minutes, every, away_seconds):
    """An absence every `every` minutes, alternating a lost focus and a full restart."""
    leaves = []
    at = every
    while every > 0 and at < minutes:
        kind = "focus" if len(leaves) % 2 == 0 else "restart"
        leaves.append(Leave(at, kind, away_seconds))
        at += every
    return leaves


def parse_args(argv):
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--game", default=os.path.join(REPO, "build", "ci", "app", "mergederby"),
                   help="the game's binary")
    p.add_argument("--minutes", type=float, default=120, help="simulated minutes of play")
    p.add_argument("--leave-every", type=float, default=30,
                   help="minutes between absences (0: never leave)")
    p.add_argument("--away", type=float, default=900, help="seconds of each absence")
    p.add_argument("--data-dir", help="the data folder (default: a fresh temporary one); it is emptied first")
    p.add_argument("--level-file", default=os.path.join(REPO, "assets", "levels", "Main.json"),
                   help="the level table the prices come from")
    p.add_argument("--seed", type=int, default=1)
    p.add_argument("--csv", help="write the progression table here")
    p.add_argument("--svg", help="draw the chart here")
    p.add_argument("--report", help="write the report (JSON) here as well as to stdout")
    p.add_argument("--check", action="store_true", help="exit 1 when the report lists anomalies")
    return p.parse_args(argv)


def fresh_data_dir(path):
    if not path:
        return tempfile.mkdtemp(prefix="mergebot-")
    shutil.rmtree(path, ignore_errors=True)
    os.makedirs(path)
    return path


def publish(report, path, anomalies, who):
    """Prints the report, writes it to `path` too when given, and names the anomalies on stderr."""
    text = json.dumps(report, indent=2, ensure_ascii=False)
    print(text)
    if path:
        with open(path, "w", encoding="utf-8") as f:
            f.write(text + "\n")
    if anomalies:
        print("%s: %d anomalies: %s" % (who, len(anomalies), ", ".join(anomalies.kinds())), file=sys.stderr)


def main(argv):
    args = parse_args(argv)
    if not os.access(args.game, os.X_OK):
        print("mergebot: no game binary at %s (build it first)" % args.game, file=sys.stderr)
        return 2
    prices = PriceBook.from_level_file(args.level_file)
    session = Session(args.game, fresh_data_dir(args.data_dir), prices, args.minutes,
                      leave_plan(args.minutes, args.leave_every, args.away), seed=args.seed)
    report = session.run()
    if args.csv:
        session.table.write_csv(args.csv)
    if args.svg:
        SvgChart(session.table.rows, "Bot: %g simulated minutes from a fresh start" % args.minutes).write(args.svg)
    publish(report, args.report, session.anomalies, "mergebot")
    return 1 if args.check and session.anomalies else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
