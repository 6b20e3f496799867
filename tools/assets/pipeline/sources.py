"""Finding and reading source files, with errors that name them."""

import json
from pathlib import Path
from xml.etree import ElementTree

SOURCES = Path(__file__).resolve().parents[3] / "assets"


class AssetError(Exception):
    """A fault in a source. The message starts with the file or address at fault."""


def files_under(folder, pattern="*"):
    """Every file below the folder, in a stable order; none if there is no such folder."""
    found = folder.rglob(pattern)
    return sorted(path for path in found if path.is_file() and not path.name.startswith("."))


def read_json(path):
    try:
        return json.loads(path.read_text(encoding="utf-8"))
    except (OSError, ValueError) as error:
        raise AssetError(f"{path}: {error}") from error


def read_svg(path):
    """The file's root element, with namespaces taken off so that its parts can be spliced."""
    try:
        root = ElementTree.parse(path).getroot()
    except (OSError, ElementTree.ParseError) as error:
        raise AssetError(f"{path}: {error}") from error
    for element in root.iter():
        element.tag = _local_name(element.tag)
        element.attrib = {_local_name(name): value for name, value in element.attrib.items()}
    return root


def markup_of(element):
    return ElementTree.tostring(element, encoding="unicode").strip()


def json_bytes(value):
    return json.dumps(value, ensure_ascii=False, separators=(",", ":")).encode()


def _local_name(name):
    return name.rpartition("}")[2]
