"""One dump of the level scene, read the way a player reads the screen."""

import value_text


# The gift popups by their name in the dump's "popups": the target that takes the gift, then the one
# that closes the popup.
GIFT_POPUPS = {
    "UpgradePopup": ["UpgradeVideo", "UpgradeClose"],
    "FreeCoinPopup": ["FreeCoinCollect", "FreeCoinClose"],
    "FreeCarPopup": ["FreeCarVideo", "FreeCarClose"],
}


class BoardState:
    def __init__(self, state):
        self.raw = state
        economy = state.get("economy") or {}
        self.balance = value_text.from_dump(economy.get("CurrCurrency")) + value_text.from_dump(
            economy.get("CurrencyToAdd"))
        self.player_level = economy.get("CurrLevel", 0)
        self.cars_owned = economy.get("CarsOwned", 0)
        self.cars_bought = economy.get("carsBought") or []
        self.unlocked = economy.get("unlockedCars") or [0]
        self.highest = max(self.unlocked) if self.unlocked else 0

        track = state.get("track") or {}
        self.max_track = track.get("maxCarsOnTrack", 0)
        self.cars_on_track = track.get("currCarsOnTrack", 0)
        self.on_track = set(track.get("piecesOnTrack") or [])
        self.racers = {r["spot"]: r for r in track.get("activeRacers") or []}

        self.spots = [s for s in state.get("spots") or [] if s.get("visible")]
        self.level_at = {s["ParkingIndex"]: s["CarLevel"] for s in self.spots if s["CarLevel"] >= 0}
        # Gifts, crates and eggs: a tap opens them; until then they neither merge, race nor sell.
        wrapped = (state.get("wrapped") or {}).get("pieces") or []
        self.wrapped = {w["spot"]: w for w in wrapped}
        self.filling = bool((state.get("wrapped") or {}).get("filling"))
        truck = (state.get("drops") or {}).get("goldTruck") or {}
        self.gold_truck = bool(truck.get("present")) and truck.get("tapsLeft", 0) > 0 and not truck.get(
            "leftUntapped")

        energy = state.get("energy") or {}
        self.energy = value_text.from_dump(energy.get("CurrentRaceEnergy"))
        self.energy_pot = energy.get("RaceEnergyPot", 0)
        self.hypermode = bool(energy.get("hypermode"))

        popups = state.get("popups") or {}
        self.level_popup = bool(popups.get("LevelPopup"))
        self.unlock_popup = bool(popups.get("UnlockPopup"))
        self.ui_open = bool(popups.get("UIIsOpen"))
        self.gift_popups = {name for name in GIFT_POPUPS if popups.get(name)}
        self.rate_prompt = bool((state.get("ratePrompt") or {}).get("shown"))

        toast = state.get("toast") or {}
        self.toast_active = bool(toast.get("IsActive"))
        self.toast_text = (toast.get("notificationText") or "", (toast.get("cantSellMessage") or "").strip())

        shop = state.get("shop") or {}
        self.shop_open = bool(shop.get("open"))
        rows = shop.get("rows") or []
        self.shop_free_row = next((r["level"] for r in rows if r.get("offer") == "free"), None)

        tutorial = state.get("tutorial")
        self.tutorial_active = bool(isinstance(tutorial, dict) and tutorial.get("active"))
        # Video buttons show only while a video can be offered, from the first check after the
        # tutorial (every 30 s): the hypermode button is missing until then.
        gated = state.get("adGatedButtons") or {}
        self.hypermode_button = bool((gated.get("HypermodeButton") or {"shown": True}).get("shown"))
        wheel = state.get("wheel") or {}
        self.wheel_spins = wheel.get("SpinCount", 0) if not wheel.get("rewardOpen") else 0
        self.tutorial_stage = tutorial.get("TutStage") if self.tutorial_active else None

    @property
    def loaded(self):
        return bool(self.raw.get("economy")) and bool(self.spots)

    def parked(self):
        """Spot id -> level of every piece standing on its spot (not racing)."""
        return {spot: level for spot, level in self.level_at.items()
                if spot not in self.on_track and spot not in self.wrapped}

    def free_spots(self):
        return [s["ParkingIndex"] for s in self.spots if not s["IsTaken"]]

    def ghost_spots(self):
        """Spots that say they are taken but hold no piece."""
        return [s["ParkingIndex"] for s in self.spots if s["IsTaken"] and s["CarLevel"] < 0]

    def rate(self):
        """Currency per second of the pieces on the track, as the game shows it."""
        return sum(value_text.from_display(r.get("CurrencyPerSec")) for r in self.racers.values())

    def energy_full(self):
        return self.energy_pot > 0 and int(self.energy) >= self.energy_pot
