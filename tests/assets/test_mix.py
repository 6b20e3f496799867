"""The built sounds sit together as they are heard: effects over the music."""

import os
import subprocess
import unittest
from pathlib import Path

import numpy

from sound.render import measure_loudness

BUILT = Path(os.environ["RINGLIGHT_BUILT_ASSETS"])
# What the encoder may add or take away.
ENCODING_SLACK_DB = 0.5


def decoded(path):
    pcm = subprocess.run(["oggdec", "--quiet", "--raw", "--output", "-", path],
                         capture_output=True, check=True).stdout
    return numpy.frombuffer(pcm, "<i2").reshape(-1, 2) / 32768.0


class MixTest(unittest.TestCase):
    def test_a_tap_is_not_drowned_by_any_song(self):
        tap = measure_loudness(decoded(BUILT / "audio/sfx/TapGameplay.ogg"), "effect")
        for song in sorted((BUILT / "audio/music").glob("*.ogg")):
            with self.subTest(song.stem):
                music = measure_loudness(decoded(song), "loop")
                self.assertGreaterEqual(tap, music - ENCODING_SLACK_DB)


if __name__ == "__main__":
    unittest.main()
