"""Every sprite that the code or a data file names is among the built assets."""

import json
import os
import re
import unittest
from pathlib import Path

from pipeline import SOURCES, bundle

BUILT = Path(os.environ["RINGLIGHT_BUILT_ASSETS"])
QUOTED_ADDRESS = re.compile(r'"(\w+/[\w/]*[A-Za-z0-9])"')


def missing_sprites(text, sprites):
    """Addresses in the text that start like a sprite's but name no sprite, folder or file."""
    folders = {address.split("/")[0] for address in sprites}
    return [
        address
        for address in QUOTED_ADDRESS.findall(text)
        if address.split("/")[0] in folders
        and address not in sprites
        and not any(sprite.startswith(f"{address}/") for sprite in sprites)
        and not any(BUILT.glob(f"{address}.*"))
    ]


class AddressTest(unittest.TestCase):
    def setUp(self):
        self.packaged = set(json.loads((BUILT / "sprites.json").read_text()))

    def test_code_and_resources_name_only_sprites_that_exist(self):
        code = SOURCES.parent / "src"
        for path in [*code.rglob("*.cpp"), *code.rglob("*.h"), *BUILT.glob("Resources/**/*.json")]:
            with self.subTest(path):
                self.assertEqual(missing_sprites(path.read_text(), self.packaged), [])

    def test_bundles_name_only_sprites_that_exist(self):
        paths = sorted((BUILT / "bundles").iterdir())
        self.assertTrue(paths)
        for path in paths:
            entries = bundle.decode(path.read_bytes())
            sprites = self.packaged | set(json.loads(entries.pop("atlas.json"))["sprites"])
            for name in (name for name in entries if name.endswith(".json")):
                with self.subTest(f"{path.name}: {name}"):
                    self.assertEqual(missing_sprites(entries[name].decode(), sprites), [])
