"""How a sensible player chooses the next move from what the board shows."""

from price_book import PriceBook


class Strategy:
    """Follows the tutorial's steps first (buy two, merge the piece of spot 1 onto spot 0, race it, let
    a lap pay, recall it), then plays freely: hypermode when the bar is full, merge every pair, bring
    racers home when a twin waits for them, keep the track full of the strongest pieces, buy when
    there is room and money, and sell the weakest piece when the board is full and stuck."""

    OPENING = ("Buy", "Merge", "Race", "Recall")

    def __init__(self, prices):
        self.prices = prices
        self.top_level = prices.level_count - 1
        self.opening_stage = "Buy"
        self.buys = 0

    # --- the tutorial's steps ------------------------------------------------------------------

    def stage(self, state):
        """The tutorial's stage when the game shows one, else the bot's own walk through the same steps."""
        if state.tutorial_active:
            return state.tutorial_stage
        if state.raw.get("tutorial") is not None:
            return "Free"  # the game has a tutorial and it is over
        self._advance_opening(state)
        return self.opening_stage

    def _advance_opening(self, state):
        if self.opening_stage == "Buy" and state.cars_owned >= 2:
            self.opening_stage = "Merge"
        if self.opening_stage == "Merge" and 1 in state.unlocked:
            self.opening_stage = "Race"
        if self.opening_stage == "Race" and any(r.get("lapsDriven", 0) > 0 for r in state.racers.values()):
            self.opening_stage = "Recall"
        if self.opening_stage == "Recall" and not state.on_track:
            self.opening_stage = "Free"

    def opening_move(self, stage, state):
        if stage == "Buy":
            return ("buy",) if self.can_buy(state) else None
        if stage == "Merge":
            parked = state.parked()
            return ("merge", 1, 0) if parked.get(1) == parked.get(0) == 0 else None
        if stage == "Race":
            if state.on_track:
                return None  # waiting for the first lap to pay
            parked = state.parked()
            return ("send", min(parked)) if parked else None
        if stage == "Recall":
            racing = sorted(state.on_track)
            return ("recall", racing[0]) if racing else None
        return None

    # --- free play -----------------------------------------------------------------------------

    def next_move(self, state):
        stage = self.stage(state)
        if stage in self.OPENING:
            return self.opening_move(stage, state)
        return (self._unwrap(state) or self._hypermode(state) or self._merge(state) or self._recall_twin(state)
                or self._fill_track(state) or self._swap_weak_racer(state) or self._free_piece(state)
                or self._buy(state)
                or self._make_room(state))

    def _unwrap(self, state):
        """The gold truck pays while it drives; a wrapped piece opens with a tap."""
        if state.gold_truck:
            return ("truck",)
        closed = [spot for spot, w in sorted(state.wrapped.items())
                  if w.get("landed") and not w.get("opening") and w["kind"] != "egg"]
        return ("open", closed[0]) if closed and not state.ui_open else None

    def can_buy(self, state):
        if not state.free_spots():
            return False
        level = PriceBook.buyable_level(state.highest)
        bought = state.cars_bought[level] if level < len(state.cars_bought) else 0
        # A hair of margin: the game rounds its prices in single precision.
        return state.balance >= self.prices.price(level, bought) * 1.001

    def _hypermode(self, state):
        if not state.hypermode_button:
            return None
        return ("hypermode",) if state.energy_full() and not state.hypermode else None

    def _merge(self, state):
        by_level = {}
        for spot, level in sorted(state.parked().items()):
            if level < self.top_level:
                by_level.setdefault(level, []).append(spot)
        pairs = [spots for level, spots in by_level.items() if len(spots) >= 2]
        if not pairs:
            return None
        spots = max(pairs, key=lambda s: state.level_at[s[0]])
        return ("merge", spots[1], spots[0])

    def _recall_twin(self, state):
        """A racer whose level another piece shares comes home to merge."""
        levels = {}
        for spot, level in state.level_at.items():
            levels.setdefault(level, []).append(spot)
        for level in sorted(levels, reverse=True):
            spots = levels[level]
            racing = [s for s in spots if s in state.racers]
            if level < self.top_level and len(spots) >= 2 and racing:
                return ("recall", racing[0])
        return None

    def _fill_track(self, state):
        if state.cars_on_track >= state.max_track:
            return None
        parked = state.parked()
        if not parked:
            return None
        return ("send", max(parked, key=lambda s: (parked[s], -s)))

    def _swap_weak_racer(self, state):
        parked = state.parked()
        if not parked or not state.racers or state.cars_on_track < state.max_track:
            return None
        weakest = min(state.racers, key=lambda s: state.level_at.get(s, 0))
        if max(parked.values()) > state.level_at.get(weakest, 0):
            return ("recall", weakest)
        return None

    @staticmethod
    def shop_shown(state):
        """The shop button shows once a piece above level 4 is unlocked."""
        return state.highest > 4

    def _free_piece(self, state):
        """The shop's free piece for a video, whenever it is offered and there is room."""
        if self.shop_shown(state) and state.shop_free_row is not None and state.free_spots():
            return ("shop_free", state.shop_free_row)
        return None

    def _buy(self, state):
        """Every other purchase goes through the shop's row of the same level once the shop shows."""
        if not self.can_buy(state):
            return None
        self.buys += 1
        if self.shop_shown(state) and self.buys % 2 == 0:
            return ("shop_buy", PriceBook.buyable_level(state.highest))
        return ("buy",)

    def _make_room(self, state):
        """A full board with nothing to merge: the weakest piece goes so buying can go on."""
        if state.free_spots() or len(state.level_at) < 2:
            return None
        level = PriceBook.buyable_level(state.highest)
        bought = state.cars_bought[level] if level < len(state.cars_bought) else 0
        parked = state.parked()
        if not parked:
            return None
        weakest = min(parked, key=lambda s: (parked[s], s))
        sale = self.prices.price(parked[weakest], state.cars_bought[parked[weakest]]) / 2
        if state.balance + sale < self.prices.price(level, bought) * 1.001:
            return None  # selling now would only leave a hole the money cannot fill
        return ("sell", weakest)
