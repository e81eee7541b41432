"""Draws the progression table as an SVG chart with no library: currency on a log scale above,
levels and racers below, the energy bar's fill at the bottom."""

import math

WIDTH, LEFT, RIGHT = 900, 70, 20
PANELS = [("currency", 40, 220), ("levels", 300, 200), ("energy", 540, 90)]
HEIGHT = 680


def _escape(text):
    return str(text).replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


class SvgChart:
    def __init__(self, rows, title):
        self.rows = rows
        self.title = title
        self.parts = []
        self.max_minutes = max([r["minutes"] for r in rows] + [1.0])

    def x(self, minutes):
        return LEFT + (WIDTH - LEFT - RIGHT) * minutes / self.max_minutes

    def write(self, path):
        with open(path, "w", encoding="utf-8") as f:
            f.write(self.render())

    def render(self):
        self.parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d" '
                      'font-family="sans-serif" font-size="12">' % (WIDTH, HEIGHT, WIDTH, HEIGHT),
                      '<rect width="100%" height="100%" fill="white"/>',
                      '<text x="%d" y="22" font-size="16" font-weight="bold">%s</text>' % (LEFT, _escape(self.title))]
        self._currency_panel(*PANELS[0][1:])
        self._levels_panel(*PANELS[1][1:])
        self._energy_panel(*PANELS[2][1:])
        self._time_axis(PANELS[2][1] + PANELS[2][2])
        self._absences()
        self.parts.append("</svg>")
        return "\n".join(self.parts)

    # --- panels --------------------------------------------------------------------------------

    def _currency_panel(self, top, height):
        values = [v for r in self.rows for v in (r["balance"], r["rate_per_sec"]) if v > 0]
        low = math.floor(math.log10(min(values))) if values else 0
        high = math.ceil(math.log10(max(values))) if values else 1
        high = max(high, low + 1)

        def y(v):
            return top + height - height * (math.log10(v) - low) / (high - low) if v > 0 else top + height

        self._frame(top, height, "currency (log)")
        for power in range(low, high + 1):
            self._grid(y(10 ** power), _power_label(power), top, height)
        self._line([(r["minutes"], y(r["balance"])) for r in self.rows if r["balance"] > 0], "#2a7de1")
        self._line([(r["minutes"], y(r["rate_per_sec"])) for r in self.rows if r["rate_per_sec"] > 0], "#e1742a")
        self._legend(top, [("balance", "#2a7de1"), ("income per second", "#e1742a")])

    def _levels_panel(self, top, height):
        high = max([r[c] for r in self.rows for c in ("player_level", "highest_piece_level", "racers")] + [1])

        def y(v):
            return top + height - height * v / high

        self._frame(top, height, "levels")
        step = max(1, int(math.ceil(high / 8)))
        for v in range(0, high + 1, step):
            self._grid(y(v), str(v), top, height)
        self._step_line([(r["minutes"], y(r["player_level"])) for r in self.rows], "#7b3fc4")
        self._step_line([(r["minutes"], y(r["highest_piece_level"])) for r in self.rows], "#2aa84a")
        self._step_line([(r["minutes"], y(r["racers"])) for r in self.rows], "#999999")
        self._legend(top, [("player level", "#7b3fc4"), ("highest piece level", "#2aa84a"),
                           ("racers", "#999999")])

    def _energy_panel(self, top, height):
        def y(share):
            return top + height - height * min(max(share, 0.0), 1.0)

        self._frame(top, height, "energy")
        for share in (0.0, 0.5, 1.0):
            self._grid(y(share), "%d%%" % (share * 100), top, height)
        self._line([(r["minutes"], y(r["energy"] / r["energy_capacity"] if r["energy_capacity"] else 0))
                    for r in self.rows], "#d4a017")
        for r in self.rows:
            if r["hypermode"]:
                self.parts.append('<circle cx="%.1f" cy="%.1f" r="2.5" fill="#e12a2a"/>' % (self.x(r["minutes"]), top + 6))
        self._legend(top, [("energy bar filled", "#d4a017"), ("hypermode", "#e12a2a")])

    def _absences(self):
        """A dashed line where the player left the game, whatever the panel."""
        top, bottom = PANELS[0][1], PANELS[2][1] + PANELS[2][2]
        for previous, row in zip(self.rows, self.rows[1:]):
            if row["away_minutes"] > previous["away_minutes"]:
                x = self.x(row["minutes"])
                self.parts.append('<line x1="%.1f" y1="%d" x2="%.1f" y2="%d" stroke="#888" stroke-dasharray="4 4"/>'
                                  % (x, top, x, bottom))
                self.parts.append('<text x="%.1f" y="%d" text-anchor="middle" fill="#666">away %g min</text>'
                                  % (x, top - 4, row["away_minutes"] - previous["away_minutes"]))

    # --- drawing helpers -----------------------------------------------------------------------

    def _frame(self, top, height, label):
        self.parts.append('<rect x="%d" y="%d" width="%d" height="%d" fill="none" stroke="#444"/>'
                          % (LEFT, top, WIDTH - LEFT - RIGHT, height))
        self.parts.append('<text x="12" y="%d" transform="rotate(-90 12 %d)" text-anchor="middle">%s</text>'
                          % (top + height / 2, top + height / 2, _escape(label)))

    def _grid(self, y, label, top, height):
        if y < top - 0.5 or y > top + height + 0.5:
            return
        self.parts.append('<line x1="%d" y1="%.1f" x2="%d" y2="%.1f" stroke="#ddd"/>' % (LEFT, y, WIDTH - RIGHT, y))
        self.parts.append('<text x="%d" y="%.1f" text-anchor="end">%s</text>' % (LEFT - 6, y + 4, _escape(label)))

    def _time_axis(self, bottom):
        step = 15 if self.max_minutes > 45 else 5
        for minute in range(0, int(self.max_minutes) + 1, step):
            x = self.x(minute)
            self.parts.append('<line x1="%.1f" y1="%d" x2="%.1f" y2="%d" stroke="#444"/>' % (x, bottom, x, bottom + 5))
            self.parts.append('<text x="%.1f" y="%d" text-anchor="middle">%d</text>' % (x, bottom + 18, minute))
        self.parts.append('<text x="%d" y="%d" text-anchor="middle">simulated minutes of play</text>'
                          % ((LEFT + WIDTH - RIGHT) / 2, bottom + 36))

    def _line(self, points, colour):
        if len(points) < 2:
            return
        path = " ".join("%.1f,%.1f" % (self.x(m), y) for m, y in points)
        self.parts.append('<polyline points="%s" fill="none" stroke="%s" stroke-width="2"/>' % (path, colour))

    def _step_line(self, points, colour):
        stepped = []
        for (m, y), (m_next, _) in zip(points, points[1:] + [points[-1]] if points else []):
            stepped += [(m, y), (m_next, y)]
        self._line(stepped, colour)

    def _legend(self, top, entries):
        x = LEFT + 10
        for label, colour in entries:
            self.parts.append('<rect x="%d" y="%d" width="14" height="4" fill="%s"/>' % (x, top + 10, colour))
            self.parts.append('<text x="%d" y="%d">%s</text>' % (x + 18, top + 16, _escape(label)))
            x += 30 + 7 * len(label)


def _power_label(power):
    if power < 3:
        return str(10 ** power)
    names = ["", "K", "M", "B", "T", "Qt", "Qn"]
    index = power // 3
    return "%d%s" % (10 ** (power % 3), names[index] if index < len(names) else "e%d" % (index * 3))
