"""The tool that turns the story's sheets into packaged files."""

import csv
import os
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

IMPORTER = Path(os.environ["RINGLIGHT_BUILT_ASSETS"]).parent / "bin" / "importer"
SHEETS = Path(__file__).parents[2] / "assets" / "story"


class ImporterTest(unittest.TestCase):
    def setUp(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.sheets = shutil.copytree(SHEETS, folder / "sheets")
        self.out = folder / "out"

    def run_importer(self, *options):
        command = [IMPORTER, self.sheets, "--out", self.out, *options]
        return subprocess.run(command, capture_output=True, text=True, check=False)

    def set_cell(self, sheet, row, column, text):
        with open(self.sheets / sheet, encoding="utf-8-sig", newline="") as file:
            rows = list(csv.reader(file))
        rows[row - 1][rows[0].index(column)] = text
        with open(self.sheets / sheet, "w", encoding="utf-8", newline="") as file:
            csv.writer(file).writerows(rows)

    def output(self):
        return {path: path.read_bytes() for path in self.out.rglob("*.json")}

    def test_the_games_own_sheets_draw_no_warning(self):
        result = self.run_importer("--strict")
        self.assertEqual((result.returncode, result.stderr), (0, ""))

    def test_a_bad_cell_is_named_and_the_old_files_stay(self):
        self.run_importer()
        before = self.output()
        self.set_cell("main/en.csv", 2, "Text_Conversation", "A new opening.")
        self.set_cell("sub/en.csv", 3, "Character_ID", "nobody")
        result = self.run_importer()
        self.assertEqual(result.returncode, 1)
        self.assertIn('sub/en.csv, row 3, column "Character_ID": Invalid', result.stderr)
        self.assertTrue(before)
        self.assertEqual(self.output(), before)

    def test_a_missing_sheet_is_named(self):
        (self.sheets / "main" / "ko.csv").unlink()
        result = self.run_importer()
        self.assertEqual(result.returncode, 1)
        self.assertIn("main/ko.csv", result.stderr)

    def test_a_quest_sheet_without_its_header_is_refused(self):
        self.set_cell("quests.csv", 1, "Type ID", "Kind")
        result = self.run_importer()
        self.assertEqual(result.returncode, 1)
        self.assertIn("quests.csv: Header row not found", result.stderr)
        self.assertFalse(self.output())
