"""What a character looks like, whatever the pose."""

from collections import defaultdict

from . import parts
from .limbs import Band
from .paint import colour_named, gradient
from .tables import look_up, read_table

COLOUR_SLOTS = "abc"


class Look:
    """A row of outfits.yaml, cast.yaml or rivals.yaml, with its parts painted and sorted."""

    def __init__(self, row):
        row = read_table("body")["defaults"] | row
        hair, tips = (colour_named(name) for name in row["hair"])
        self._slots = (
            ("skin", colour_named(row["skin"])),
            ("hands", colour_named(row.get("gloves", row["skin"]))),
            ("eyes", colour_named(row["eyes"])),
            ("hair", hair),
            ("locks", gradient("locks", hair, tips)),
        )
        self.backdrop = colour_named(row["backdrop"])
        self.stride = row["stride"]
        self.resting_eyes = row["resting_eyes"]
        self.lashes = row["lashes"]
        self.arm = self._bands("sleeves", [f"bare {row['skin']}", *row["sleeves"]])
        self.leg = self._bands("legwear", [f"bare {row['skin']}", *row["legwear"]])
        self.layers = defaultdict(str)
        for entry in ["neck", "head", "cheeks", *row["wear"]]:
            for layer, markup in self.paint(entry).items():
                self.layers[layer] += markup

    def paint(self, entry):
        """The layers of a part, given as its name and then its colours: "cap red gold"."""
        name, colours = _split(entry)
        return parts.painted(name, self._slots + tuple(colours.items()))

    def drawing(self, entry):
        return "".join(self.paint(entry).values())

    @staticmethod
    def _bands(section, entries):
        return [
            Band(start, end, tuple(radii), colours[slot])
            for name, colours in map(_split, entries)
            for start, end, radii, slot in look_up("body", section, name)
        ]


def _split(entry):
    name, *colours = entry.split()
    return name, dict(zip(COLOUR_SLOTS, map(colour_named, colours)))
