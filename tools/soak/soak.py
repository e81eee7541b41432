#!/usr/bin/env python3
"""The soak test: the bot plays a long stretch of simulated time (a day by default) with focus
cycles and restarts, and the run fails when the game's resident memory grows, an error line
appears in its log, or the balance or the lifetime earnings go backwards other than by spending.

    tools/soak/soak.py --game build/ci/app/mergederby --hours 24       # by hand, several minutes
    tools/soak/soak.py --minutes 20 --leave-every 5 --warmup 3         # the short form CI runs

Resident memory is sampled every simulated minute. A process is judged from the end of its
warm-up (pools and caches fill in the first minutes) to its last sample: it may grow by at most
--growth (relative) plus --slack-mb. The lifetime earnings come from the game save, decoded with
the game's own --decode-save after every quit."""

import argparse
import glob
import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(REPO, "tools", "bot"))

from mergebot import leave_plan, publish  # noqa: E402
from price_book import PriceBook  # noqa: E402
from session import Session  # noqa: E402

# Moves whose price comes off the balance.
SPENDING_MOVES = {"buy", "shop_buy"}
# Balances are read from a mantissa and an exponent; a change of normal form may move the last digit.
RELATIVE_NOISE = 1e-9


def went_backwards(before, after):
    return after < before - abs(before) * RELATIVE_NOISE - 1e-6


def resident_mb(pid):
    try:
        with open("/proc/%d/status" % pid) as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1]) / 1024.0
    except OSError:
        pass
    return None


def lifetime_earnings(record):
    """The record's lifetime earnings as (exponent, mantissa) brought to a common exponent."""
    mantissa = float(record.get("lifetimeEarningsVal", 0) or 0)
    exponent = int(record.get("lifetimeEarningsExp", 0) or 0)
    legacy = float(record.get("lifetimeEarnings", 0) or 0)
    return max(mantissa * 10.0 ** exponent, legacy) if exponent < 300 else float("inf")


class SoakSession(Session):
    def __init__(self, *args, warmup_minutes, growth, slack_mb, **kwargs):
        super().__init__(*args, **kwargs)
        self.warmup_seconds = warmup_minutes * 60.0
        self.growth = growth
        self.slack_mb = slack_mb
        self.processes = []  # per process: [(seconds played, resident MB)]
        self.process_start = 0.0
        self.next_memory_sample = 0.0
        self.lifetime = {}  # save file -> last lifetime earnings read
        self.spent = False
        self.last_balance = None

    # --- hooks into the bot's run --------------------------------------------------------------

    def _start_game(self, clock_offset=0):
        self._check_lifetime_earnings()
        state = super()._start_game(clock_offset)
        self.processes.append([])
        self.process_start = self.moves.played
        self.next_memory_sample = self.moves.played
        if self.last_balance is not None and went_backwards(self.last_balance, state.balance):
            self.moves.note("balance went backwards", "%.6g before the restart, %.6g after it"
                            % (self.last_balance, state.balance))
        return state

    def _step(self, state):
        self.spent = False
        after = super()._step(state)
        if not self.spent and went_backwards(state.balance, after.balance):
            self.moves.note("balance went backwards", "%.6g to %.6g with nothing bought"
                            % (state.balance, after.balance))
        self.last_balance = after.balance
        self._sample_memory()
        return after

    def _make(self, move, state):
        self.spent = self.spent or move[0] in SPENDING_MOVES
        return super()._make(move, state)

    def _leave(self, leave):
        before = self.last_balance
        state = super()._leave(leave)
        if before is not None and went_backwards(before, state.balance):
            self.moves.note("balance went backwards", "%.6g before a %s absence, %.6g after it"
                            % (before, leave.kind, state.balance))
        self.last_balance = state.balance
        return state

    def run(self):
        report = super().run()
        self._check_lifetime_earnings()
        self._judge_memory()
        report["memory"] = self.memory_report()
        report["anomalies"] = self.anomalies.entries
        return report

    # --- the checks ----------------------------------------------------------------------------

    def _sample_memory(self):
        if self.moves.played < self.next_memory_sample or not self.game.running():
            return
        mb = resident_mb(self.game.proc.pid)
        if mb is not None:
            self.processes[-1].append((self.moves.played - self.process_start, mb))
        self.next_memory_sample += 60.0

    def _warm_and_last(self, samples):
        warm = [mb for at, mb in samples if at >= self.warmup_seconds]
        return (warm[0], warm[-1]) if len(warm) >= 2 else None

    def _judge_memory(self):
        for index, samples in enumerate(self.processes):
            judged = self._warm_and_last(samples)
            if judged and judged[1] > judged[0] * (1 + self.growth) + self.slack_mb:
                self.moves.note("resident memory grew", "process %d: %.1f MB after its warm-up, %.1f MB at "
                                "its end" % (index + 1, judged[0], judged[1]))

    def _check_lifetime_earnings(self):
        for path in sorted(glob.glob(os.path.join(self.data_dir, "data*.txt"))):
            decoded = subprocess.run([self.binary, "--decode-save", path], capture_output=True, text=True)
            if decoded.returncode != 0:
                self.anomalies.add("save unreadable", "%s: %s" % (os.path.basename(path), decoded.stderr.strip()),
                                   self.moves.played if self.moves else 0)
                continue
            earned = lifetime_earnings(json.loads(decoded.stdout))
            before = self.lifetime.get(path)
            if before is not None and went_backwards(before, earned):
                self.anomalies.add("lifetime earnings went backwards", "%s: %.6g, then %.6g"
                                   % (os.path.basename(path), before, earned), self.moves.played)
            self.lifetime[path] = earned

    def memory_report(self):
        every = [mb for samples in self.processes for _, mb in samples]
        per_process = []
        for samples in self.processes:
            judged = self._warm_and_last(samples)
            per_process.append({
                "minutes": round(samples[-1][0] / 60.0, 1) if samples else 0,
                "first_mb": round(samples[0][1], 1) if samples else None,
                "after_warmup_mb": round(judged[0], 1) if judged else None,
                "last_mb": round(samples[-1][1], 1) if samples else None,
            })
        return {"start_mb": round(every[0], 1) if every else None,
                "end_mb": round(every[-1], 1) if every else None,
                "peak_mb": round(max(every), 1) if every else None,
                "processes": per_process,
                "lifetime_earnings": {os.path.basename(k): v for k, v in self.lifetime.items()}}


def parse_args(argv):
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--game", default=os.path.join(REPO, "build", "ci", "app", "mergederby"))
    p.add_argument("--hours", type=float, help="simulated hours of play (overrides --minutes)")
    p.add_argument("--minutes", type=float, default=24 * 60.0, help="simulated minutes of play")
    p.add_argument("--leave-every", type=float, default=60, help="minutes between absences (focus, then restart)")
    p.add_argument("--away", type=float, default=1800, help="seconds of each absence")
    p.add_argument("--warmup", type=float, default=10, help="minutes of each process not judged for memory")
    p.add_argument("--growth", type=float, default=0.10, help="relative resident growth allowed after warm-up")
    p.add_argument("--slack-mb", type=float, default=4.0, help="absolute resident growth allowed, MB")
    p.add_argument("--data-dir", help="the data folder (default: a fresh temporary one)")
    p.add_argument("--seed", type=int, default=1)
    p.add_argument("--report", help="write the report (JSON) here as well as to stdout")
    return p.parse_args(argv)


def main(argv):
    args = parse_args(argv)
    if not os.access(args.game, os.X_OK):
        print("soak: no game binary at %s (build it first)" % args.game, file=sys.stderr)
        return 2
    minutes = args.hours * 60.0 if args.hours else args.minutes
    data_dir = args.data_dir or tempfile.mkdtemp(prefix="soak-")
    os.makedirs(data_dir, exist_ok=True)
    prices = PriceBook.from_level_file(os.path.join(REPO, "assets", "levels", "Main.json"))
    session = SoakSession(args.game, data_dir, prices, minutes, leave_plan(minutes, args.leave_every, args.away),
                          seed=args.seed, warmup_minutes=args.warmup, growth=args.growth, slack_mb=args.slack_mb)
    publish(session.run(), args.report, session.anomalies, "soak")
    return 1 if session.anomalies else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
