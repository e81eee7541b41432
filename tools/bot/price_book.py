"""What the shop asks for a piece, from the level's own table."""

import json


class PriceBook:
    def __init__(self, start_prices, price_multiplier, shop_multiplier):
        self.start_prices = start_prices
        self.price_multiplier = price_multiplier
        self.shop_multiplier = shop_multiplier

    @classmethod
    def from_level_file(cls, path):
        with open(path, encoding="utf-8") as f:
            level = json.load(f)
        starts = [car["shopStartPrice"]["coreValue"] * 10.0 ** car["shopStartPrice"].get("coreExponent", 0)
                  for car in level["cars"]]
        return cls(starts, level.get("priceMultiplier", 1.07), level.get("shopMultiplier", 1.15))

    @property
    def level_count(self):
        return len(self.start_prices)

    @staticmethod
    def buyable_level(highest_unlocked):
        """The level the buy button offers: the first level until level 5 is reached."""
        return 0 if highest_unlocked < 5 else highest_unlocked - 4

    def price(self, level, bought):
        growth = self.price_multiplier if level == 0 else self.shop_multiplier
        return self.start_prices[level] * growth ** max(bought, 0)
