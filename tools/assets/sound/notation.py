"""Note names, chord symbols and lines of steps."""

import re
from dataclasses import dataclass

OCTAVE = 12
FIFTH = 7
HOLD = "-"
REST = "."

LETTERS = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
CHORD_INTERVALS = {
    "": (0, 4, 7),
    "m": (0, 3, 7),
    "6": (0, 4, 7, 9),
    "m6": (0, 3, 7, 9),
    "7": (0, 4, 7, 10),
    "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11),
    "add9": (0, 2, 4, 7),
    "sus4": (0, 5, 7),
}


def pitch_of(name):
    """The MIDI key of a note such as "f#5"."""
    match = re.fullmatch(r"([a-g])([#b]?)(\d)", name)
    if not match:
        raise ValueError(f"'{name}' is not a note")
    letter, accidental, octave = match.groups()
    return LETTERS[letter] + ACCIDENTALS[accidental] + OCTAVE * (int(octave) + 1)


@dataclass(frozen=True)
class Chord:
    """A chord apart from any octave."""

    root: int
    intervals: tuple

    @staticmethod
    def parse(symbol):
        match = re.fullmatch(r"([A-G])([#b]?)(.*)", symbol)
        if not match or match[3] not in CHORD_INTERVALS:
            raise ValueError(f"'{symbol}' is not a chord")
        return Chord(LETTERS[match[1].lower()] + ACCIDENTALS[match[2]], CHORD_INTERVALS[match[3]])

    def pitches(self, sign, lowest):
        """What a groove's sign plays. Staying in one octave keeps the voices from leaping."""
        upwards = [lowest + (self.root + step - lowest) % OCTAVE for step in self.intervals]
        root = upwards[0]
        voicing = sorted(upwards)
        if sign.isdigit():
            octaves, index = divmod(int(sign) - 1, len(voicing))
            return [voicing[index] + octaves * OCTAVE]
        signs = {"x": voicing, "s": voicing, "r": [root], "f": [root + FIFTH], "o": [root + OCTAVE]}
        return signs[sign]


def bars_of(text, steps_per_bar, split):
    """The steps of each bar, as split(bar) finds them."""
    bars = [split(bar.strip()) for bar in text.split("|")]
    for bar in bars:
        if len(bar) != steps_per_bar:
            raise ValueError(f"the bar '{' '.join(bar)}' does not have {steps_per_bar} steps")
    return bars


def strokes_of(steps):
    """(first step, length in steps, sign) for everything that is struck."""
    for start, sign in enumerate(steps):
        if sign not in (HOLD, REST):
            end = start + 1
            while end < len(steps) and steps[end] == HOLD:
                end += 1
            yield start, end - start, sign
