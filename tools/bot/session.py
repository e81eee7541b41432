"""One bot run: starts the game on a fresh data folder, plays for the asked time, leaves and comes
back on plan, and fills the progression table."""

import re
import time

from anomaly_log import AnomalyLog
from game_process import DriverError, GameProcess
from moves import Moves
from progress_table import ProgressTable
from stall_watch import StallWatch
from strategy import Strategy

IDLE_SECONDS = 1.0
LOG_EVERY_SECONDS = 10.0
LOAD_SECONDS = 3.0
# Now and then the player looks at the daily challenges and claims what is done.
CHALLENGE_VISIT_SECONDS = 180.0
# How the game logs the seconds it pays idle earnings for.
IDLE_SECONDS_LOGGED = re.compile(r"idleEarnings seconds:([0-9.]+)")
# The clocks of two processes line up to a second or so; a restart also loads for a few seconds.
TIME_AWAY_SLACK = 10.0


class Leave:
    """A planned absence: `focus` loses and regains focus, `restart` quits and starts the game again."""

    def __init__(self, at_minute, kind, away_seconds):
        self.at_minute = at_minute
        self.kind = kind
        self.away_seconds = away_seconds


class Session:
    def __init__(self, binary, data_dir, prices, minutes, leaves, seed=1, sample_seconds=60.0):
        self.binary = binary
        self.data_dir = data_dir
        self.minutes = minutes
        self.leaves = sorted(leaves, key=lambda leave: leave.at_minute)
        self.seed = seed
        self.sample_seconds = sample_seconds
        self.anomalies = AnomalyLog()
        self.table = ProgressTable()
        self.strategy = Strategy(prices)
        self.game = None
        self.moves = None
        self.watch = None
        self.away_seconds = 0.0
        self.popups_met = {}
        self.returns = 0
        self.first_start = None
        self.real_seconds = 0.0
        self.next_challenge_visit = CHALLENGE_VISIT_SECONDS

    # --- the run -------------------------------------------------------------------------------

    def run(self):
        try:
            self._start_game()
            self._play()
        except DriverError as error:
            self.moves.note("game stopped answering", str(error))
        finally:
            exit_code = self.game.quit()
        if exit_code not in (0, None):
            self.moves.note("game exited with an error", "exit code %s" % exit_code)
        self.real_seconds = time.monotonic() - self.first_start
        return self.report()

    def _start_game(self, clock_offset=0):
        if self.first_start is None:
            self.first_start = time.monotonic()
        extra = ["--clock-offset", str(clock_offset)] if clock_offset else []
        self.game = GameProcess(self.binary, self.data_dir, seed=self.seed, extra_args=extra)
        self.game.start()
        if self.moves is None:
            self.moves = Moves(self.game, self.anomalies)
            self.watch = StallWatch(self.moves)
        else:
            self.moves.game = self.game
            self.watch.reset()
        self.moves.wait(LOAD_SECONDS)
        state = self.moves.look()
        if not state.loaded:
            self.moves.note("level did not load", "no board after %.0f s" % LOAD_SECONDS)
        return state

    def _play(self):
        end = self.minutes * 60.0
        next_sample = 0.0
        next_log = LOG_EVERY_SECONDS
        state = self.moves.look()
        while self.moves.played < end:
            if self.moves.played >= next_sample:
                self.table.add(self.moves.played / 60.0, state, self.away_seconds / 60.0)
                next_sample += self.sample_seconds
            if self.leaves and self.moves.played >= self.leaves[0].at_minute * 60.0:
                state = self._leave(self.leaves.pop(0))
            if self.moves.played >= next_log:
                self.moves.read_log()
                next_log += LOG_EVERY_SECONDS
            state = self._step(state)
        self.moves.read_log()
        self.table.add(self.moves.played / 60.0, state, self.away_seconds / 60.0)
        self._judge_progress(state)

    def _judge_progress(self, state):
        """A game that lets nothing happen breaks no rule above, so standing still is a fault too."""
        if self.strategy.stage(state) in Strategy.OPENING and self.minutes >= 2:
            self.moves.note("no progress", "the opening steps were still not done after %g minutes" % self.minutes)
        elif self.minutes >= 5 and state.highest < 2:
            self.moves.note("no progress", "no piece above level 2 after %g minutes" % self.minutes)

    def _step(self, state):
        state, met = self.moves.close_popups(state, double_idle=self.returns % 2 == 1)
        for name in met:
            self.popups_met[name] = self.popups_met.get(name, 0) + 1
        state = self.moves.quiet_toast(state)
        if state.wheel_spins > 0 and not state.ui_open and not state.tutorial_active:
            state = self.moves.spin_wheel(state)
        if self.moves.played >= self.next_challenge_visit and not state.ui_open and not state.tutorial_active:
            state = self.moves.visit_challenges(state)
            self.next_challenge_visit = self.moves.played + CHALLENGE_VISIT_SECONDS
        # Nothing on the board answers while something covers it, so a stuck popup means waiting.
        move = None if state.ui_open else self.strategy.next_move(state)
        if move is None:
            before = state
            self.moves.wait(IDLE_SECONDS)
            state = self.moves.look()
            self.watch.idle(IDLE_SECONDS, before, state)
        else:
            state = self._make(move, state)
        self.watch.look(state)
        return state

    def _make(self, move, state):
        name, *args = move
        if name == "buy":
            return self.moves.buy(state)
        if name == "merge":
            return self.moves.merge(args[0], args[1], state)
        if name == "send":
            return self.moves.send(args[0], state)
        if name == "recall":
            return self.moves.recall(args[0], state)
        if name == "sell":
            return self.moves.sell(args[0], state)
        if name == "open":
            return self.moves.open(args[0], state)
        if name == "truck":
            return self.moves.truck(state)
        if name == "shop_buy":
            return self.moves.shop_buy(args[0], state)
        if name == "shop_free":
            return self.moves.shop_free(args[0], state)
        return self.moves.hypermode(state)

    def _leave(self, leave):
        self.returns += 1
        self.away_seconds += leave.away_seconds
        self.moves.read_log()
        # A restart quits straight from play, as closing the desktop window does: the game itself
        # must record that it left, so the next start pays only the time it was closed.
        if leave.kind == "restart":
            self.moves.read_log()
            exit_code = self.game.quit()
            if exit_code != 0:
                self.moves.note("game exited with an error", "exit code %s on quit" % exit_code)
            state = self._start_game(clock_offset=self._restart_clock_offset())
        else:
            self.game.must("focus 0")
            self.game.must("clock +%d" % leave.away_seconds)
            self.game.must("focus 1")
            self.watch.reset()
            self.moves.wait(0.5)
            state = self.moves.look()
        self._check_time_away(leave.away_seconds)
        return state

    def _check_time_away(self, away_seconds):
        """The game pays for the time it was away, no more: its own count must match the absence."""
        counted = [float(m.group(1)) for line in self.moves.read_log()
                   for m in [IDLE_SECONDS_LOGGED.search(line.get("text", ""))] if m]
        if counted and max(counted) > away_seconds + TIME_AWAY_SLACK:
            self.moves.note("time away miscounted", "%.0f s away were paid as %.0f idle seconds"
                            % (away_seconds, max(counted)))

    def _restart_clock_offset(self):
        """A new process's clock starts at the real now; the game's own clock ran ahead of it by every
        frame played and every absence, so the offset carries that lead over."""
        lead = self.moves.played + self.away_seconds - (time.monotonic() - self.first_start)
        return max(int(lead), 0)

    # --- the report ----------------------------------------------------------------------------

    def _observations(self):
        """What is worth a look without being a fault of play."""
        notes = []
        rows = self.table.rows
        if rows and max(r["energy"] for r in rows) == 0 and any(r["racers"] for r in rows):
            notes.append("the energy bar never rose, so hypermode was never reached")
        if rows and not any(r["racers"] == r["track_places"] > 1 for r in rows):
            notes.append("the track was never full")
        return notes

    def report(self):
        last = self.table.rows[-1] if self.table.rows else {}
        milestones = {}
        for minute in (15, 30, 60, 90, 120):
            row = self.table.at_minute(minute)
            if row and minute <= self.minutes:
                milestones["%d min" % minute] = {k: row[k] for k in ("player_level", "highest_piece_level",
                                                                   "balance", "rate_per_sec", "racers")}
        return {
            "minutes_played": round(self.moves.played / 60.0, 2),
            "minutes_away": round(self.away_seconds / 60.0, 1),
            "real_seconds": round(self.real_seconds, 1),
            "final": last,
            "milestones": milestones,
            "longest_flat_player_level": self.table.longest_flat("player_level"),
            "longest_flat_highest_piece": self.table.longest_flat("highest_piece_level"),
            "player_level_rises": self.table.rises("player_level"),
            "highest_piece_rises": self.table.rises("highest_piece_level"),
            "observations": self._observations(),
            "moves": self.moves.counts,
            "popups_closed": self.popups_met,
            "anomalies": self.anomalies.entries,
        }
