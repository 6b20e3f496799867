"""The built sounds sit together as they are heard: effects over the music, in the form that the
game's stream plays, and centred on silence."""

import os
import subprocess
import unittest
from pathlib import Path

import numpy

from sound.render import measure_loudness

BUILT = Path(os.environ["RINGLIGHT_BUILT_ASSETS"])
# What the encoder may add or take away.
ENCODING_SLACK_DB = 0.5
# The game streams songs only in the mixer's own form, and refuses any other.
STREAMED_RATE = 44100
STREAMED_CHANNELS = 2
# A standing offset wastes headroom and thumps where a sound starts or stops. The synthesizer leaves
# one of about -46 dBFS; what the encoder adds back stays far below that.
LARGEST_DC_DBFS = -70


def decoded(path):
    pcm = subprocess.run(["oggdec", "--quiet", "--raw", "--output", "-", path],
                         capture_output=True, check=True).stdout
    return numpy.frombuffer(pcm, "<i2").reshape(-1, 2) / 32768.0


def vorbis_form(path):
    """(sample rate, channels), from the identification header that opens every Vorbis file."""
    data = path.read_bytes()
    header = data.find(b"\x01vorbis")
    if header < 0:
        raise ValueError(f"{path}: no Vorbis header")
    channels = data[header + 11]
    rate = int.from_bytes(data[header + 12 : header + 16], "little")
    return rate, channels


def built_clips():
    return sorted((BUILT / "audio").rglob("*.ogg"))


class MixTest(unittest.TestCase):
    def test_a_tap_is_not_drowned_by_any_song(self):
        tap = measure_loudness(decoded(BUILT / "audio/sfx/TapGameplay.ogg"), "effect")
        for song in sorted((BUILT / "audio/music").glob("*.ogg")):
            with self.subTest(song.stem):
                music = measure_loudness(decoded(song), "loop")
                self.assertGreaterEqual(tap, music - ENCODING_SLACK_DB)

    def test_every_song_has_the_form_that_the_game_streams(self):
        songs = sorted((BUILT / "audio/music").glob("*.ogg"))
        self.assertTrue(songs)
        for song in songs:
            with self.subTest(song.stem):
                self.assertEqual(vorbis_form(song), (STREAMED_RATE, STREAMED_CHANNELS))

    def test_no_clip_carries_a_standing_offset(self):
        for clip in built_clips():
            with self.subTest(str(clip.relative_to(BUILT))):
                offset = numpy.abs(decoded(clip).mean(axis=0)).max()
                self.assertLess(20 * numpy.log10(max(offset, 1e-12)), LARGEST_DC_DBFS)


if __name__ == "__main__":
    unittest.main()
