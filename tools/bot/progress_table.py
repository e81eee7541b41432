"""The progression table: one row a simulated minute, written as CSV, with the few readings the
report gives from it."""

import csv

COLUMNS = ["minutes", "balance", "rate_per_sec", "player_level", "highest_piece_level", "racers",
           "track_places", "energy", "energy_capacity", "hypermode", "pieces", "away_minutes"]


class ProgressTable:
    def __init__(self):
        self.rows = []

    def add(self, minutes, state, away_minutes):
        self.rows.append({
            "minutes": round(minutes, 2),
            "balance": round(state.balance, 2),
            "rate_per_sec": round(state.rate(), 2),
            "player_level": state.player_level,
            "highest_piece_level": state.highest + 1,  # as the game shows it: the first piece is level 1
            "racers": len(state.on_track),
            "track_places": state.max_track,
            "energy": round(state.energy, 2),
            "energy_capacity": state.energy_pot,
            "hypermode": int(state.hypermode),
            "pieces": len(state.level_at),
            "away_minutes": round(away_minutes, 1),
        })

    def write_csv(self, path):
        with open(path, "w", newline="", encoding="utf-8") as f:
            writer = csv.DictWriter(f, fieldnames=COLUMNS)
            writer.writeheader()
            writer.writerows(self.rows)

    def at_minute(self, minute):
        """The last row at or before `minute`, or None."""
        earlier = [r for r in self.rows if r["minutes"] <= minute + 1e-6]
        return earlier[-1] if earlier else None

    def longest_flat(self, column):
        """The longest stretch (start, end in minutes) over which `column` did not rise."""
        best = (0.0, 0.0)
        start = None
        for previous, row in zip(self.rows, self.rows[1:]):
            if start is None:
                start = previous
            if row[column] > start[column]:
                start = row
                continue
            if row["minutes"] - start["minutes"] > best[1] - best[0]:
                best = (start["minutes"], row["minutes"])
        return best

    def rises(self, column):
        """The minutes at which `column` rose, with the new value."""
        return [(row["minutes"], row[column]) for previous, row in zip(self.rows, self.rows[1:])
                if row[column] > previous[column]]
