"""The asset build: what it packs, what it leaves alone and how it fails."""

import io
import itertools
import json
import random
import tempfile
import unittest
from pathlib import Path

from PIL import Image

from pipeline import AssetError, Build, Cache, Output, Picture, bundle, packing, read_pictures
from steps import packing as packing_step

RED_SQUARE = '<rect x="20" y="10" width="40" height="30" fill="#F00"/>'


class PipelineTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.folder / "out"

    def pack_bundle(self, pictures):
        with Output(self.out) as output:
            build = Build(output, Cache(self.folder / "cache"), jobs=1)
            build.add_bundle("test", {"key": {"value": 1}}, pictures)
            packing_step.run(build)
        return bundle.decode((self.out / "bundles/test").read_bytes())

    def write_files(self, *addresses):
        with Output(self.out) as output:
            for address in addresses:
                output.write(address, b"data")
            output.finish("sources")

    def test_a_sprite_is_trimmed_and_keeps_its_place_and_edge_colour(self):
        entries = self.pack_bundle([Picture("a/square", RED_SQUARE, (0, 0, 100, 100), scale=0.5)])
        self.assertEqual(json.loads(entries["key.json"]), {"value": 1})
        atlas = json.loads(entries["atlas.json"])
        sprite = atlas["sprites"]["a/square"]
        self.assertEqual(sprite["trim"], [18, 58, 44, 34])
        left, top, width, height = sprite["rect"]
        self.assertEqual((width, height), (22, 17))
        page = Image.open(io.BytesIO(entries[atlas["pages"][sprite["page"]]]))
        self.assertEqual(page.getpixel((left, top)), (255, 0, 0, 0))
        self.assertEqual(page.getpixel((left + 1, top + 1)), (255, 0, 0, 255))

    def test_clear_stretches_between_shapes_are_left_out_and_nothing_that_shows_is(self):
        posts = (
            '<rect x="4" y="10" width="12" height="80" fill="#F00"/>'
            '<rect x="60" y="10" width="30" height="30" fill="#F00" opacity="0.5"/>'
        )
        corner = (
            '<rect x="4" y="10" width="12" height="80" fill="#F00"/>'
            '<rect x="4" y="78" width="86" height="12" fill="#F00" opacity="0.5"/>'
        )
        cases = {"apart": (posts, 2), "meeting": (corner, 3), "one shape": (RED_SQUARE, 0)}
        for name, (markup, count) in cases.items():
            with self.subTest(name):
                entries = self.pack_bundle([Picture("a/shapes", markup, (0, 0, 100, 100), scale=1)])
                atlas = json.loads(entries["atlas.json"])
                sprite = atlas["sprites"]["a/shapes"]
                parts = sprite.get("parts", [])
                self.assertEqual(len(parts), count)
                if not parts:
                    continue
                left, top, width, height = sprite["rect"]
                page = Image.open(io.BytesIO(entries[atlas["pages"][sprite["page"]]]))
                alpha = page.crop((left, top, left + width, top + height)).getchannel("A")
                # Parts are corners in canvas units from the bottom left, a pixel to a unit.
                boxes = [(x0, 100 - y1, x1, 100 - y0) for x0, y0, x1, y1 in parts]
                for box, other in itertools.permutations(boxes, 2):
                    for axis in (0, 1):
                        along = 1 - axis
                        meets = box[axis + 2] == other[axis] or box[axis] == other[axis + 2]
                        ends = min(box[along + 2], other[along + 2])
                        shared = ends - max(box[along], other[along])
                        if meets and shared > 0:
                            # A common edge is a whole edge of both.
                            self.assertEqual(box[along::2], other[along::2])
                trim_x, trim_y, _, trim_h = sprite["trim"]
                for x, y in itertools.product(range(width), range(height)):
                    unit_x, unit_y = trim_x + x + 0.5, 100 - trim_y - trim_h + y + 0.5
                    inside = [b for b in boxes if b[0] < unit_x < b[2] and b[1] < unit_y < b[3]]
                    self.assertLessEqual(len(inside), 1)
                    if alpha.getpixel((x, y)) > 0:
                        self.assertTrue(inside, (x, y))
                kept = sum((right - left) * (top - bottom) for left, bottom, right, top in parts)
                self.assertLess(kept, 0.5 * sprite["trim"][2] * sprite["trim"][3])

    def test_a_changed_drawing_is_not_served_from_the_cache(self):
        pages = [
            self.pack_bundle([Picture("a/square", markup, (0, 0, 100, 100))])["atlas-0.png"]
            for markup in (RED_SQUARE, RED_SQUARE.replace("#F00", "#0F0"))
        ]
        self.assertNotEqual(*pages)

    def test_packed_rectangles_stay_on_their_page_and_never_overlap(self):
        chance = random.Random(1)
        sizes = {name: (chance.randint(4, 700), chance.randint(4, 700)) for name in range(120)}
        pages = packing.pack(sizes)
        self.assertCountEqual([name for page in pages for name in page.places], sizes)
        for page in pages:
            self.assertLessEqual(max(page.width, page.height), packing.MAX_SIDE)
            boxes = [
                (x, y, x + sizes[name][0], y + sizes[name][1])
                for name, (x, y) in page.places.items()
            ]
            self.assertTrue(all(box[2] <= page.width and box[3] <= page.height for box in boxes))
            for one, other in itertools.permutations(boxes, 2):
                apart_in_x = one[2] <= other[0] or other[2] <= one[0]
                self.assertTrue(apart_in_x or one[3] <= other[1] or other[3] <= one[1])

    def test_only_files_that_a_build_wrote_are_removed_as_stale(self):
        self.write_files("kept", "old/stale")
        (self.out / "foreign").write_text("not ours")
        self.write_files("kept")
        self.assertCountEqual([path.name for path in self.out.glob("[!.]*")], ["kept", "foreign"])

    def test_a_build_is_skipped_only_while_sources_and_output_are_unchanged(self):
        self.write_files("kept")
        with Output(self.out) as output:
            self.assertTrue(output.is_made_from("sources"))
            self.assertFalse(output.is_made_from("other sources"))
            (self.out / "kept").unlink()
            self.assertFalse(output.is_made_from("sources"))

    def test_a_bad_drawing_is_refused_by_name(self):
        cases = {
            "unclosed": '<svg viewBox="0 0 9 9"><g></svg>',
            "no_view_box": "<svg/>",
            "bad_pivot": '<svg viewBox="0 0 9 9" data-pivot="left"/>',
            "unknown_id": '<svg viewBox="0 0 9 9"><use href="#nothing"/></svg>',
            "same_name": '<svg viewBox="0 0 9 9"><svg id="twin"/><svg id="twin"/></svg>',
            "too_large": '<svg viewBox="0 0 9000 9" data-trim="false"/>',
        }
        for name, text in cases.items():
            with self.subTest(name), self.assertRaisesRegex(AssetError, f"{name}.svg"):
                path = self.folder / f"{name}.svg"
                path.write_text(text)
                self.pack_bundle(read_pictures(path, "a"))
