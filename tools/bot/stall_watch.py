"""Watches the board between moves for things that stop moving: racers that no longer lap, pieces
that never reach the start, spots taken by nothing, and income that stays at zero while pieces race."""

RACER_STALL_SECONDS = 60.0
START_STALL_SECONDS = 20.0
GHOST_SECONDS = 5.0
INCOME_WINDOW_SECONDS = 60.0


class StallWatch:
    def __init__(self, moves):
        self.moves = moves
        self.reset()

    def reset(self):
        """Forgets what it saw; after time away or a restart the racers start afresh."""
        self.laps = {}  # spot -> (laps, when they last changed)
        self.heading = {}  # spot -> when it was first seen on its way to the start
        self.ghosts = {}
        self.idle_with_racers = 0.0
        self.idle_income = 0.0

    def idle(self, seconds, before, after):
        """An idle wait with no move in it: what it earned is the track's income alone."""
        if before.racers and after.racers:
            self.idle_with_racers += seconds
            self.idle_income += after.balance - before.balance
        if self.idle_with_racers >= INCOME_WINDOW_SECONDS:
            if self.idle_income <= 0:
                self.moves.note("income stuck at zero", "%d racers earned nothing in %.0f s of waiting"
                                % (len(after.racers), self.idle_with_racers))
            self.idle_with_racers = 0.0
            self.idle_income = 0.0

    def look(self, state):
        now = self.moves.played
        self._watch_laps(state, now)
        self._watch_heading(state, now)
        self._watch_ghosts(state, now)

    def _watch_laps(self, state, now):
        for spot in list(self.laps):
            if spot not in state.racers:
                del self.laps[spot]
        for spot, racer in state.racers.items():
            laps = racer.get("lapsDriven", 0)
            seen = self.laps.get(spot)
            if seen is None or seen[0] != laps:
                self.laps[spot] = (laps, now)
            elif now - seen[1] > RACER_STALL_SECONDS:
                self.moves.note("piece stuck", "a level-%d racer drove no lap for %.0f s"
                                % (racer.get("CarLevel", -1) + 1, now - seen[1]))
                self.laps[spot] = (laps, now)

    def _watch_heading(self, state, now):
        heading = state.on_track - set(state.racers)
        self.heading = {spot: self.heading.get(spot, now) for spot in heading}
        for spot, since in self.heading.items():
            if now - since > START_STALL_SECONDS:
                self.moves.note("piece stuck", "a piece sent to the track never reached the start")
                self.heading[spot] = now

    def _watch_ghosts(self, state, now):
        ghosts = state.ghost_spots()
        self.ghosts = {spot: self.ghosts.get(spot, now) for spot in ghosts}
        for spot, since in self.ghosts.items():
            if now - since > GHOST_SECONDS:
                self.moves.note("piece stuck", "spot %d is taken but holds no piece" % spot)
                self.ghosts[spot] = now
