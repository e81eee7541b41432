"""Currency amounts as the game reports them, turned into plain floats."""

import re

# The display suffixes for powers of a thousand, as the game writes them.
SUFFIXES = ["", "K", "M", "B", "T", "Qt", "Qn", "Sx", "Sp", "Oc", "No", "Dc", "Und", "Dud", "Trd", "Qtd", "Qnd",
            "Sxd", "Spd", "Ocd", "Nod", "Vig"]

_DISPLAY = re.compile(r"^\s*(-?[0-9.,]+)\s*([A-Za-z]*)\s*$")


def from_dump(value):
    """A dumped value ({"mantissa", "exponent", "text"}) as a float; 0 for anything else."""
    if not isinstance(value, dict):
        return 0.0
    return float(value.get("mantissa", 0.0)) * 10.0 ** int(value.get("exponent", 0))


def from_display(text):
    """A display text such as "1,250K" or "16" as a float; 0 when it is not one."""
    match = _DISPLAY.match(text or "")
    if not match or match.group(2) not in SUFFIXES:
        return 0.0
    try:
        number = float(match.group(1).replace(",", ""))
    except ValueError:
        return 0.0
    return number * 1000.0 ** SUFFIXES.index(match.group(2))
