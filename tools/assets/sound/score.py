"""Reads songs and effects, and arranges them into timed notes."""

import configparser
import random
from contextlib import contextmanager
from dataclasses import dataclass

from pipeline import AssetError

from .notation import OCTAVE, Chord, bars_of, pitch_of, strokes_of

BEATS_PER_BAR = 4
MELODY_STEPS_PER_BEAT = 2
GROOVE_STEPS_PER_BEAT = 4

SONG_LOUDNESS = -20.0
DANCE_RING_SECONDS = 1.0

MELODY_FORCE = 0.76
GROOVE_FORCE = 0.7
SOFT_FORCE = 0.52
# No player strikes twice alike, or holds a note right up to the next.
FORCE_SPREAD = 0.04
HELD_FRACTION = 0.94

EFFECT_SETTINGS = ("step", "length", "loudness")


@dataclass(frozen=True)
class Instrument:
    """A section of instruments.ini. A drum has a `drum` key in place of a program."""

    program: int
    drum: int | None
    volume: int
    pan: float
    lowest: int
    octave: int

    @staticmethod
    def parse(section):
        return Instrument(
            program=section.getint("program", 0),
            drum=section.getint("drum"),
            volume=int(section["volume"]),
            pan=section.getfloat("pan", 0),
            lowest=pitch_of(section.get("lowest", "c4")),
            octave=section.getint("octave", 0),
        )

    def melody_pitch(self, name):
        return self.drum or pitch_of(name) + self.octave * OCTAVE

    def groove_pitches(self, sign, chord):
        return [self.drum] if self.drum else chord.pitches(sign, self.lowest)


@dataclass(frozen=True)
class Part:
    """A line of a groove: what one instrument plays in every bar, or in the first or last."""

    instrument: Instrument
    only_in: str
    bars: list

    def steps_in(self, bar, bar_count):
        plays = {"": True, "first": bar == 0, "last": bar == bar_count - 1}[self.only_in]
        return self.bars[bar % len(self.bars)] if plays else []


@dataclass(frozen=True)
class Note:
    """Times are in seconds; force runs from 0 to 1."""

    instrument: Instrument
    pitch: int
    start: float
    end: float
    force: float


@dataclass(frozen=True)
class Clip:
    """All that one sound file is made from. `kind` is "loop", "dance" or "effect"."""

    address: str
    kind: str
    notes: tuple
    seconds: float
    loudness: float


class Band:
    """The instruments and grooves that all scores share."""

    def __init__(self, folder):
        with _reading(folder / "instruments.ini") as sections:
            self.instruments = {name: Instrument.parse(sections[name]) for name in sections}
        with _reading(folder / "grooves.ini") as sections:
            self.grooves = {
                name: [self._part(*line) for line in sections[name].items()] for name in sections
            }

    def read_song(self, path):
        """The song's loop and its dance version."""
        address = f"audio/music/{path.stem}"
        with _reading(path) as sections:
            loop = Arrangement(self, sections, "normal")
            dance = Arrangement(self, sections, "dance")
        dance_seconds = dance.seconds + DANCE_RING_SECONDS
        return [
            Clip(address, "loop", tuple(loop.notes), loop.seconds, SONG_LOUDNESS),
            Clip(f"{address}_dance", "dance", tuple(dance.notes), dance_seconds, SONG_LOUDNESS),
        ]

    def read_effects(self, path):
        with _reading(path) as sections:
            return [self._effect(name, section) for name, section in sections.items()]

    def _part(self, key, pattern):
        name, _, only_in = key.partition(" ")
        bars = bars_of(pattern, BEATS_PER_BAR * GROOVE_STEPS_PER_BEAT, list)
        return Part(self.instruments[name], only_in, bars)

    def _effect(self, name, section):
        step, seconds, loudness = (float(section[key]) for key in EFFECT_SETTINGS)
        notes = []
        for player in (key for key in section if key not in EFFECT_SETTINGS):
            instrument = self.instruments[player]
            for start, length, sign in strokes_of(section[player].split()):
                force = SOFT_FORCE if sign == "s" else MELODY_FORCE
                pitch = instrument.melody_pitch(sign)
                notes.append(Note(instrument, pitch, start * step, (start + length) * step, force))
        return Clip(f"audio/sfx/{name}", "effect", tuple(notes), seconds, loudness)


class Arrangement:
    """One version of a song, played through its form."""

    def __init__(self, band, sections, version):
        self.notes = []
        self._band = band
        self._beat_seconds = 60 / float(sections[version]["tempo"])
        self._swing = sections[version].getfloat("swing", 0)
        self._section_beat = 0
        self._random = random.Random(version)
        for line in sections[version]["form"].strip().splitlines():
            name, _, players = line.partition(":")
            self._play_section(sections[name], players.split())
        self.seconds = self._section_beat * self._beat_seconds

    def _play_section(self, section, players):
        chords = [Chord.parse(symbol) for symbol in section["chords"].split()]
        melody = bars_of(section["melody"], BEATS_PER_BAR * MELODY_STEPS_PER_BEAT, str.split)
        if len(melody) != len(chords):
            raise ValueError(f"[{section.name}] has {len(melody)} bars and {len(chords)} chords")
        for player in players:
            if player in self._band.grooves:
                for part in self._band.grooves[player]:
                    self._play_part(part, chords)
            else:
                self._play_melody(self._band.instruments[player], melody)
        self._section_beat += len(chords) * BEATS_PER_BAR

    def _play_melody(self, instrument, bars):
        for start, length, name in strokes_of([step for bar in bars for step in bar]):
            beat = start / MELODY_STEPS_PER_BEAT
            beats = length / MELODY_STEPS_PER_BEAT
            self._strike(instrument, instrument.melody_pitch(name), beat, beats, MELODY_FORCE)

    def _play_part(self, part, chords):
        for bar, chord in enumerate(chords):
            for start, length, sign in strokes_of(part.steps_in(bar, len(chords))):
                beat = bar * BEATS_PER_BAR + start / GROOVE_STEPS_PER_BEAT
                beats = length / GROOVE_STEPS_PER_BEAT
                force = SOFT_FORCE if sign == "s" else GROOVE_FORCE
                for pitch in part.instrument.groove_pitches(sign, chord):
                    self._strike(part.instrument, pitch, beat, beats, force)

    def _strike(self, instrument, pitch, beat, beats, force):
        start = self._seconds_at(beat)
        end = self._seconds_at(beat + beats * HELD_FRACTION)
        force += self._random.uniform(-FORCE_SPREAD, FORCE_SPREAD)
        self.notes.append(Note(instrument, pitch, start, end, force))

    def _seconds_at(self, beat):
        distance_from_beat = abs(beat - round(beat))
        return (self._section_beat + beat + self._swing * distance_from_beat) * self._beat_seconds


@contextmanager
def _reading(path):
    """Gives the file's sections by name, and blames the file for what goes wrong with them."""
    parser = configparser.ConfigParser(delimiters="=", interpolation=None)
    try:
        parser.read_string(path.read_text(encoding="utf-8"))
        yield {name: parser[name] for name in parser.sections()}
    except KeyError as error:
        raise AssetError(f"{path}: {error} is missing or unknown") from error
    except (OSError, ValueError, configparser.Error) as error:
        raise AssetError(f"{path}: {error}") from error
