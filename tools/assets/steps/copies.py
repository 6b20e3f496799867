"""Copies the sources that the game reads as they stand."""

from pipeline.sources import files_under, read_json

ORDER = 10

# Each folder of assets/, and what the addresses of its files start with.
PREFIXES = {"files": "", "resources": "Resources/", "texts": "texts/"}


def run(build):
    for name, prefix in PREFIXES.items():
        folder = build.sources / name
        for path in files_under(folder):
            if path.suffix == ".json":
                read_json(path)  # A slip is better found now than by a player.
            build.write(prefix + path.relative_to(folder).as_posix(), path.read_bytes())
