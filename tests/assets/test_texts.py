"""No text of the game is missing, in any language, and the whole story can be reached.

The asset build itself refuses a changed placeholder in assets/texts/ and a chat comment that lacks
a language. LocalizationTest checks the packaged texts' translations and characters.
"""

import json
import os
import re
import unittest
from pathlib import Path

from pipeline import SOURCES
from pipeline.tables import read_english_texts, read_rows

BUILT = Path(os.environ["RINGLIGHT_BUILT_ASSETS"])
TABLES = BUILT / "Assets/_Ko19/Data"
CODE = SOURCES.parent / "src"
STORY = SOURCES / "story"

TRANSLATIONS = ["de", "fr", "ru", "vi", "ja", "zh", "ko"]
HOUSES = range(1, 7)

QUOTED_KEY = re.compile(r'"([A-Z][A-Za-z]+(?:\.[A-Z0-9]\w*)+)"')
# Literals that only look like keys.
NOT_KEYS = {"StubAdsProvider.Init", "ZOR.Debug.Show"}
PLACEHOLDER = re.compile(r"\{[^}]*\}|[{}]")
TWO_WORDS = re.compile(r"\w \w")


def read_built(path):
    return json.loads(path.read_text())


def read_table(name):
    return read_built(TABLES / f"{name}.json")["Items"]


def content_keys():
    """The keys that the game builds from the records of its tables."""
    for house in HOUSES:
        for item in read_table(f"Room{house}"):
            yield f"Content.Room.House{house}.{item['Index']}.Name"
    for skill in read_table("Skills"):
        yield f"Content.Skill.{skill['Index']}.Name"
    for rank in read_table("RankFollower"):
        yield f"Content.Rank.{rank['Index']}.Name"
    for outfit in read_built(BUILT / "Resources/SO/ClosetDataSO.json")["outfits"]:
        yield f"Content.Clothes.{outfit['Type']}.Name"
    gift_types = re.search(r"ENGINE_ENUM\(GiftType,(.*?)\);", read_code("GiftType.h"), re.DOTALL)
    for gift in re.findall(r"\w+", gift_types[1]):
        yield f"Content.Gift.{gift}.Title"
        yield f"Content.Gift.{gift}.Description"


def read_code(name):
    return next(CODE.rglob(name)).read_text()


class KeyTest(unittest.TestCase):
    maxDiff = None

    def setUp(self):
        self.keys = set(read_english_texts(SOURCES / "texts"))

    def test_every_key_that_code_or_resources_name_is_in_a_sheet(self):
        paths = [*CODE.rglob("*.cpp"), *CODE.rglob("*.h"), *BUILT.glob("Resources/**/*.json")]
        named = {key: path for path in paths for key in QUOTED_KEY.findall(path.read_text())}
        self.assertIn("Common.Action.Claim", named)
        missing = named.keys() - self.keys - NOT_KEYS
        self.assertEqual([f"{named[key]}: {key}" for key in sorted(missing)], [])

    def test_every_key_has_the_form_that_the_search_looks_for(self):
        self.assertEqual([key for key in self.keys if not QUOTED_KEY.match(f'"{key}"')], [])

    def test_everything_in_the_tables_has_its_texts(self):
        self.assertEqual([key for key in content_keys() if key not in self.keys], [])


# French sets a space before ! ? : ; and a sheet uses one kind of it throughout.
FRENCH_SPACE = re.compile(r"(?<=\w)([ \u00a0])[!?:;]")


class FrenchSpacingTest(unittest.TestCase):
    def test_each_sheet_spaces_its_french_punctuation_one_way(self):
        mixed = []
        for path in sorted((SOURCES / "texts").glob("*.csv")):
            spaced = {}
            for row in read_rows(path):
                for space in FRENCH_SPACE.findall(row["French"]):
                    spaced.setdefault(space, []).append(row["Key"])
            if len(spaced) > 1:
                fewer = min(spaced.values(), key=len)
                mixed += [f"{path.name}: {key}" for key in fewer]
        self.assertEqual(mixed, [])


def story_rows():
    """(place, English row, translated row) for each row of each translated sheet."""
    for folder in ("main", "sub"):
        english = read_rows(STORY / folder / "en.csv")
        for code in TRANSLATIONS:
            translated = read_rows(STORY / folder / f"{code}.csv")
            for number, rows in enumerate(zip(english, translated, strict=True), start=2):
                yield f"{folder}/{code}.csv:{number}", *rows


class StoryTextTest(unittest.TestCase):
    """These read the sheets, since the importer fills a translation's gaps with English."""

    def test_every_line_is_translated_and_keeps_its_placeholders(self):
        for place, english, row in story_rows():
            original, text = english["Text_Conversation"], row["Text_Conversation"]
            with self.subTest(place):
                self.assertEqual(row["Chapter_ID"], english["Chapter_ID"])
                self.assertEqual(bool(row["Character_name"]), bool(english["Character_name"]))
                self.assertTrue(text.strip())
                self.assertEqual(PLACEHOLDER.findall(text), PLACEHOLDER.findall(original))
                # A cry or a name may be the same in two languages; a phrase is not.
                if TWO_WORDS.search(original):
                    self.assertNotEqual(text, original)

    def test_only_placeholders_that_the_game_fills_are_used(self):
        for folder, filled in (("main", set()), ("sub", {"{0}"})):
            for row in read_rows(STORY / folder / "en.csv"):
                text = row["Text_Conversation"]
                self.assertLessEqual(set(PLACEHOLDER.findall(text)), filled, text)


def room_purchases():
    """(house, item, level, followers so far) for each room level, as bought cheapest first."""
    followers = 0
    for house in HOUSES:
        offers = [
            (int(level["Price"]), item["Index"] + 1, number, int(level["Follower"]))
            for item in read_table(f"Room{house}")
            for number, level in enumerate(item["Levels"], start=1)
        ]
        for _, item, level, gain in sorted(offers):
            followers += gain
            yield house, item, level, followers


def purchases_until(trigger, purchases):
    """How many purchases it takes for the trigger to fall due; None if it never does."""
    steps = list(enumerate(purchases, start=1))
    if trigger == "START_GAME":
        return 0
    if match := re.fullmatch(r"UNLOCK_ROOM_(\d)", trigger):
        due = [count for count, (house, *_) in steps if house == int(match[1])]
    elif match := re.fullmatch(r"FOLLOWERS>=(\d+)", trigger):
        due = [count for count, (*_, followers) in steps if followers >= int(match[1])]
    elif match := re.fullmatch(r"ITEM_(\d+)_HOUSE_(\d)_LEVEL>=(\d+)", trigger):
        item, house, level = map(int, match.groups())
        due = [count for count, purchase in steps if purchase[:3] == (house, item, level)]
    else:
        raise ValueError(f"this test cannot place a trigger such as {trigger}")
    return min(due, default=None)


class StoryPacingTest(unittest.TestCase):
    def test_triggers_rise_along_the_order_and_end_before_the_last_purchase(self):
        order = re.findall(r'"(B?\d-\d)"', read_code("StoryPriorityOrder.cpp"))
        rows = read_rows(STORY / "main/en.csv") + read_rows(STORY / "sub/en.csv")
        triggers = {row["Chapter_ID"]: row["Trigger Chat"] for row in rows if row["Chapter_ID"]}
        self.assertCountEqual(triggers, order)

        purchases = list(room_purchases())
        previous = -1
        for chapter in order:
            due = purchases_until(triggers[chapter], purchases)
            self.assertIsNotNone(due, f"{chapter} never falls due")
            self.assertGreater(due, previous, f"{chapter} is due before the chapter ahead of it")
            previous = due
        self.assertLess(previous, len(purchases))
