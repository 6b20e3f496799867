"""Checks the text sheets, and lists them all for the game to read."""

import csv
import re

from pipeline.sources import AssetError, files_under

ORDER = 11

HEADER = "Key,English,German,French,Russian,Vietnamese,Japanese,Chinese,Korean".split(",")
PLACEHOLDER = re.compile(r"\{(\d+)[^}]*\}")


def check_row(place, row):
    if len(row) != len(HEADER):
        raise AssetError(f"{place}: {len(row)} cells, not {len(HEADER)}; is a comma unquoted?")
    arguments = set(PLACEHOLDER.findall(row[1]))
    for language, text in zip(HEADER[2:], row[2:]):
        if text.strip() and set(PLACEHOLDER.findall(text)) != arguments:
            raise AssetError(f"{place}: the {language} text has other arguments than the English")


def check_sheet(path, places_by_key):
    with open(path, encoding="utf-8-sig", newline="") as file:
        reader = csv.reader(file)
        if next(reader, None) != HEADER:
            raise AssetError(f"{path}: the first line must be {','.join(HEADER)}")
        for row in filter(None, reader):
            place = f"{path}:{reader.line_num}"
            check_row(place, row)
            first = places_by_key.setdefault(row[0].strip(), place)
            if first != place:
                raise AssetError(f"{place}: {row[0]} is already at {first}")


def run(build):
    places_by_key = {}
    sheets = []
    for path in files_under(build.sources / "texts", "*.csv"):
        check_sheet(path, places_by_key)
        address = path.relative_to(build.sources).as_posix()
        sheets.append({"Name": path.stem, "Id": len(sheets), "TextAsset": address})
    build.write_json("Resources/LocalizationSettings.json", {"Sheets": sheets})
