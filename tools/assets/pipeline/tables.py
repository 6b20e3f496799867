"""Reading CSV sheets, with errors that name the file and the line."""

import csv

from .sources import AssetError, files_under


def read_rows(path, convert=dict):
    """convert(row) for each row of the sheet; a row maps the header's names to its cells."""
    try:
        lines = path.read_text(encoding="utf-8-sig").splitlines(keepends=True)
    except (OSError, ValueError) as error:
        raise AssetError(f"{path}: {error}") from error
    reader = csv.DictReader(lines)
    try:
        return [convert(_whole(row)) for row in reader]
    except KeyError as error:
        raise AssetError(f"{path}:{reader.line_num}: {error} is missing or unknown") from error
    except (ValueError, csv.Error) as error:
        raise AssetError(f"{path}:{reader.line_num}: {error}") from error


def read_english_texts(folder):
    """The English text of every key in the folder's translation sheets."""
    texts = {}
    for path in files_under(folder, "*.csv"):
        texts.update(read_rows(path, lambda row: (row["Key"], row["English"])))
    return texts


def _whole(row):
    if None in row or None in row.values():
        raise ValueError("the row does not have as many cells as the header")
    return row
