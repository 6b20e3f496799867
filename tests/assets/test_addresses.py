"""Every picture, sound or other asset that the code or a data file names has been built."""

import json
import os
import re
import unittest
from pathlib import Path

from pipeline import SOURCES, bundle

BUILT = Path(os.environ["RINGLIGHT_BUILT_ASSETS"])
QUOTED_ADDRESS = re.compile(r'"(\w+/[\w/{}.-]*)"')
# Of an address that the code completes: "ui/rank_{}", or "previews/house_" and a number.
OPEN_PART = re.compile(r"\{\w*\}|(?<=[-_/])$")
# Files that a developer's tools read or write, which the game does not ship.
UNSHIPPED = ("Assets/Plugins/", "Assets/Resources/", "Resources/{}.txt")
NARRATOR = (0, "None")


def read_json(address):
    return json.loads((BUILT / address).read_text())


def built_addresses():
    """The packaged sprites, and the files and folders in every way that they are asked for."""
    addresses = set(read_json("sprites.json"))
    addresses |= {str(Path(sprite).parent) for sprite in addresses}
    for path in BUILT.rglob("*"):
        address = path.relative_to(BUILT).as_posix()
        stem = address.removesuffix(path.suffix)
        addresses |= {address, stem, stem.removeprefix("Resources/")}
    return addresses


def is_among(address, known):
    pattern = ".+".join(map(re.escape, OPEN_PART.split(address)))
    return address in known or any(re.fullmatch(pattern, other) for other in known)


def missing_assets(text, known):
    """The addresses in a text that begin like an asset's, but name none."""
    folders = {address.split("/")[0] for address in known}
    lines = (line for line in text.splitlines() if not line.lstrip().startswith(("#", "//")))
    return [
        address
        for address in QUOTED_ADDRESS.findall("\n".join(lines))
        if address.split("/")[0] in folders
        and not address.startswith(UNSHIPPED)
        and not is_among(address, known)
    ]


class AddressTest(unittest.TestCase):
    def setUp(self):
        self.known = built_addresses()

    def test_a_wrong_address_of_any_kind_is_noticed(self):
        wrong = ["ui/con", "audio/sfx/Tap", "shaders/No.glsl", "SO/No", "ui/rnk_{}", "rivals/no_"]
        right = ["ui/coin", "audio/sfx/IAP", "SO/GiftDataSO", "ui/rank_{}", "rivals/figure_"]
        self.assertEqual(missing_assets(json.dumps(wrong + right), self.known), wrong)

    def test_code_and_data_name_only_assets_that_exist(self):
        code = SOURCES.parent / "src"
        data = [path for path in BUILT.rglob("*.json") if path.parent.name != "atlases"]
        for path in [*code.rglob("*.cpp"), *code.rglob("*.h"), *data]:
            with self.subTest(path):
                self.assertEqual(missing_assets(path.read_text(), self.known), [])

    def test_bundles_name_only_sprites_that_exist(self):
        paths = sorted((BUILT / "bundles").iterdir())
        self.assertTrue(paths)
        for path in paths:
            entries = bundle.decode(path.read_bytes())
            known = self.known | set(json.loads(entries.pop("atlas.json"))["sprites"])
            for name in (name for name in entries if name.endswith(".json")):
                with self.subTest(f"{path.name}: {name}"):
                    self.assertEqual(missing_assets(entries[name].decode(), known), [])

    def test_every_line_of_the_story_has_its_portrait(self):
        portraits = {
            (character["characterId"], entry["emotion"])
            for character in read_json("Resources/SO/StoryVisualCatalogSO.json")["characters"]
            for entry in character["emotions"]
        }
        chapters = read_json("Assets/_Ko19/Data/Story/StoryLogic.json")["chapters"]
        rows = read_json("Assets/_Ko19/Data/SubStory/SubStory.json")["Items"]
        wanted = {
            (line["characterId"], line["emotion"]) for each in chapters for line in each["lines"]
        }
        wanted |= {
            (int(row["CharacterId"]), row["Emotion"] or "None")
            for row in rows
            if row["CharacterId"]
        }
        self.assertEqual(wanted - portraits - {NARRATOR}, set())
