"""The player's hands and eyes: each move is made through the driver and checked against what it
should have done. A move the rules allow that the game refuses or ignores is an anomaly."""

from board_state import GIFT_POPUPS, BoardState
from log_watch import unexpected_errors

FRAME_SECONDS = 1.0 / 30.0
TAP_FRAMES = 2
DRAG_FRAMES = 10
# Drop to level-up is 0.5 s and the survivor stays busy 0.3 s more.
MERGE_SETTLE = 0.9
# A recalled piece glides home; after this it stands on its spot again.
RECALL_SETTLE = 1.0
POPUP_SETTLE = 0.6
# A bought piece flies from the buy button to its spot before it can be picked up.
BUY_SETTLE = 0.6
# A full spin of the wheel's ring: up to 3 s at full speed, 1 s slowing, then settling.
WHEEL_SETTLE = 6.0


class Moves:
    def __init__(self, game, anomalies):
        self.game = game
        self.anomalies = anomalies
        self.played = 0.0  # seconds of play at the fixed step, the bot's clock
        self.counts = {}

    # --- eyes ----------------------------------------------------------------------------------

    def look(self):
        return BoardState(self.game.must("dump")["state"])

    def wait(self, seconds):
        answer = self.game.must("wait %g" % seconds)
        self.played += answer.get("frames", 0) * FRAME_SECONDS

    def read_log(self):
        """Checks the log lines since the last call for errors and returns them."""
        lines = self.game.must("log").get("lines", [])
        for text in unexpected_errors(lines):
            self.note("error in the game's log", text)
        return lines

    def located(self, name):
        return self.game.send("locate " + name).get("ok", False)

    def note(self, kind, detail):
        self.anomalies.add(kind, detail, self.played)

    # --- hands ---------------------------------------------------------------------------------

    def _tap(self, target):
        answer = self.game.send("tap " + target)
        if answer.get("ok"):  # a target that is not there runs no frames
            self.played += TAP_FRAMES * FRAME_SECONDS
        return answer.get("ok", False)

    def _drag(self, source, target):
        answer = self.game.send("drag %s %s" % (source, target))
        if answer.get("ok"):
            self.played += DRAG_FRAMES * FRAME_SECONDS
        return answer.get("ok", False)

    def _count(self, move):
        self.counts[move] = self.counts.get(move, 0) + 1

    def quiet_toast(self, state):
        """Lets a toast that is still showing fade, so a refusal after the next move is its own."""
        for _ in range(4):
            if not state.toast_active:
                return state
            self.wait(0.5)
            state = self.look()
        self.note("toast that never fades", " / ".join(t for t in state.toast_text if t))
        return state

    def _refused(self, move, after):
        if after.toast_active:
            text = " / ".join(t for t in after.toast_text if t) or "(empty toast)"
            self.note("legal move refused", "%s: %s" % (move, text))
            return True
        return False

    def _missing(self, control, before):
        """A control that should be there is not: note it and let time pass as a player would."""
        self.note("control missing", control)
        self.wait(1.0)
        return self.look()

    def buy(self, before):
        self._count("buy")
        if not self._tap("BuyButton"):
            return self._missing("BuyButton", before)
        self.wait(BUY_SETTLE)
        after = self.look()
        if not self._refused("buy", after) and after.cars_owned != before.cars_owned + 1:
            self.note("move ignored", "buy with a free spot and enough money added no piece")
        return after

    def merge(self, source, target, before):
        self._count("merge")
        level = before.level_at[target]
        if not self._drag("spot:%d" % source, "spot:%d" % target):
            return self._missing("spot %d or %d cannot be reached" % (source, target), before)
        self.wait(MERGE_SETTLE)
        after = self.look()
        if self._refused("merge", after):
            return after
        # A crate may drop onto the spot the merge has just freed.
        if after.level_at.get(target) != level + 1 or (source in after.level_at and source not in after.wrapped):
            self.note("move ignored", "merge of two level-%d pieces did not happen (spot %d onto %d)"
                      % (level + 1, source, target))
        return after

    def send(self, spot, before):
        self._count("send")
        if not self._drag("spot:%d" % spot, "track"):
            return self._missing("the track's start cannot be reached", before)
        self.wait(0.3)
        after = self.look()
        if not self._refused("send to the track", after) and spot not in after.on_track:
            self.note("move ignored", "a piece dropped on the start with room on the track did not race"
                      " (popup open before/after: %s/%s; track %d of %d before; piece level %s; wrapped %s)"
                      % (before.ui_open, after.ui_open, before.cars_on_track, before.max_track,
                         before.level_at.get(spot), spot in before.wrapped))
        return after

    def recall(self, spot, before):
        self._count("recall")
        if not self._tap("recall:%d" % spot):
            return self._missing("no recall control for a racing piece", before)
        self.wait(RECALL_SETTLE)
        after = self.look()
        if not self._refused("recall", after) and spot in after.on_track:
            self.note("move ignored", "a tapped recall left the piece racing")
        return after

    def sell(self, spot, before):
        self._count("sell")
        if not self._drag("spot:%d" % spot, "sell"):
            return self._missing("SELL cannot be reached", before)
        self.wait(0.4)
        after = self.look()
        if not self._refused("sell", after) and spot in after.level_at:
            self.note("move ignored", "a piece dropped on SELL was not sold")
        return after

    def _open_through_egg_popup(self):
        """A tapped gift or crate offers the egg popup; every third time the bot watches its video."""
        self.wait(POPUP_SETTLE)
        if self.counts.get("open", 0) % 3 == 0 and self._tap("EggVideo"):
            self.wait(0.5)
        self._tap("EggOpen")  # gone when the video opened it
        self.wait(1.5)  # the board fills with eggs behind the opened piece

    def open(self, spot, before):
        self._count("open")
        if not self._tap("spot:%d" % spot):
            return self._missing("spot %d cannot be reached" % spot, before)
        self._open_through_egg_popup()
        after = self.look()
        if spot in after.wrapped and not after.wrapped[spot].get("opening"):
            # A failed egg video leaves the piece shut (it can be tapped again), a control fading
            # out over the spot may have taken the tap, and the rating prompt may have followed the
            # egg popup: clear the board and tap once more.
            after, _ = self.close_popups(after)
            if self._tap("spot:%d" % spot):
                self._open_through_egg_popup()
                after = self.look()
        if spot in after.wrapped and not after.wrapped[spot].get("opening"):
            self.note("move ignored", "a tapped wrapped piece on spot %d stayed shut" % spot)
        return after

    def truck(self, before):
        self._count("truck")
        if not self._tap("GoldTruck"):  # gone, or under a button of the screen for a moment
            self.wait(0.1)
        return self.look()

    def hypermode(self, before):
        self._count("hypermode")
        if not self._tap("HypermodeButton"):
            return self._missing("HypermodeButton", before)
        self.wait(0.2)
        after = self.look()
        if not self._refused("hypermode", after) and not after.hypermode:
            self.note("move ignored", "a full energy bar did not start hypermode")
        return after

    def spin_wheel(self, before):
        """Spends a free spin of the reward wheel: open it, spin the inner ring, collect, close."""
        self._count("wheel")
        if not self._tap("WheelButton"):
            return self._missing("WheelButton", before)
        self.wait(POPUP_SETTLE)
        self._tap("WheelSpinButton")
        self.wait(WHEEL_SETTLE)
        after = self.look()
        wheel = after.raw.get("wheel") or {}
        if not wheel.get("rewardOpen"):
            self.note("move ignored", "the wheel showed no result after a spin: %s" % wheel)
        self._tap("WheelCollectButton")
        self.wait(0.2)
        self._tap("WheelCloseButton")
        self.wait(POPUP_SETTLE)
        after = self.look()
        paid = (after.raw.get("wheel") or {}).get("lastGrant") or {}
        if not paid.get("mantissa"):
            self.note("move ignored", "the wheel's reward paid nothing")
        return after

    # --- the shop ------------------------------------------------------------------------------

    def _open_shop(self):
        if not self._tap("ShopButton"):
            return False
        self.wait(POPUP_SETTLE)
        return True

    def _reach(self, target):
        """Turns the wheel over the shop's list until `target` shows inside it: back to the top
        first (the list stays where the last visit left it), then down a notch at a time."""
        if self.located(target):
            return True
        self.game.send("wheel ShopRows 50")
        self.wait(0.3)
        for _ in range(30):
            if self.located(target):
                return True
            self.game.send("wheel ShopRows -1")
            self.wait(0.2)
        return self.located(target)

    def _close_shop(self):
        state = self.look()
        if state.shop_open:
            self._tap("ShopClose")
            self.wait(POPUP_SETTLE)
            state = self.look()
        return state

    def shop_buy(self, level, before):
        self._count("shop buy")
        if not self._open_shop():
            return self._missing("ShopButton", before)
        if not self._reach("shopBuy:%d" % level):
            self.note("control missing", "the shop's row %d never scrolled into its list" % level)
            return self._close_shop()
        self._tap("shopBuy:%d" % level)
        self.wait(BUY_SETTLE)
        after = self._close_shop()
        if not self._refused("shop buy", after) and after.cars_owned != before.cars_owned + 1:
            self.note("move ignored", "a buyable shop row with money and a free spot added no piece")
        return after

    def shop_free(self, row, before):
        self._count("shop free piece")
        if not self._open_shop():
            return self._missing("ShopButton", before)
        if not self._reach("shopVideo:%d" % row):
            self.note("control missing", "the shop's free piece on row %d never scrolled into its list" % row)
            return self._close_shop()
        self._tap("shopVideo:%d" % row)
        self.wait(1.0)
        after = self.look()
        if after.shop_open:
            self.note("move ignored", "the shop stayed open after its free piece was granted")
        after = self._close_shop()
        if after.cars_owned != before.cars_owned + 1:
            self.note("move ignored", "the shop's free piece for a video added no piece")
        return after

    # --- popups --------------------------------------------------------------------------------

    def visit_challenges(self, state):
        """Opens the challenge panel, claims every completed challenge, and closes it again."""
        challenges = state.raw.get("challenges") or {}
        if not challenges.get("cohort") or not self._tap("ChallengeButton"):
            return state
        self._count("challenge panel")
        self.wait(POPUP_SETTLE)
        for index, slot in enumerate(challenges.get("slots") or []):
            if slot.get("state") == "completed":
                if self._tap("claim:%d" % index):
                    self._count("challenge claim")
                after = (self.look().raw.get("challenges") or {}).get("slots") or []
                if index < len(after) and after[index].get("state") == "completed":
                    self.note("challenge claim ignored", "slot %d still waits to be claimed" % index)
        self._tap("ChallengeClose")
        self.wait(POPUP_SETTLE)
        return self.look()

    def close_popups(self, state, double_idle=False):
        """Closes whatever covers the board; returns the state after, and which popups it met."""
        met = []
        for _ in range(6):
            popup = self._open_popup(state)
            if popup is None:
                for _ in range(60):  # the board fills with hatching eggs; the controls come back after
                    if not state.filling:
                        break
                    self.wait(POPUP_SETTLE)
                    state = self.look()
                if state.ui_open:
                    self.wait(POPUP_SETTLE)
                    state = self.look()
                    if state.ui_open and self._open_popup(state) is None:
                        self.note("popup that cannot be closed", "the board stays covered with no popup open")
                return state, met
            name, buttons = popup
            met.append(name)
            self._count("close " + name)
            self.wait(POPUP_SETTLE)  # let it finish opening before reaching for its button
            if double_idle and name == "idle earnings":
                buttons = ["IdleDoubleButton"] + buttons
            for button in buttons * 2:  # two pops may overlap; the tap reaches the top one
                self._tap(button)
                self.wait(POPUP_SETTLE)
                state = self.look()
                if not self._still_open(name, state):
                    break
            else:
                self.note("popup that cannot be closed", "%s still open after %s was tapped" % (name, buttons[-1]))
                return state, met
        return state, met

    def _open_popup(self, state):
        """The popup on top, the one a tap reaches: they are checked in the order they are drawn."""
        if state.rate_prompt:
            # A player in the middle of play puts the rating off; it comes back later.
            return "rate prompt", ["rate:later"]
        for name, buttons in GIFT_POPUPS.items():
            if name in state.gift_popups:
                return name, buttons
        if state.shop_open:
            return "shop", ["ShopClose"]
        if self.located("IdleCloseButton"):
            return "idle earnings", ["IdleCloseButton"]
        if state.unlock_popup:
            return "unlock", ["CloseButton"]
        if state.level_popup:
            return "level-up", ["CloseButton"]
        if state.ui_open and self.located("VideoButton"):
            return "video tip", ["CloseButton"]
        return None

    def _still_open(self, name, state):
        if name == "shop":
            return state.shop_open
        if name == "unlock":
            return state.unlock_popup
        if name == "level-up":
            return state.level_popup
        if name == "idle earnings":
            return self.located("IdleCloseButton")
        if name in GIFT_POPUPS:
            return name in state.gift_popups
        if name == "rate prompt":
            return state.rate_prompt
        return self.located("VideoButton")
