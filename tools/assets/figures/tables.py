"""Reads the YAML tables that describe looks and poses."""

import functools

import yaml
from pipeline import SOURCES, AssetError

FOLDER = SOURCES / "characters"


@functools.cache
def read_table(name):
    path = FOLDER / f"{name}.yaml"
    try:
        return yaml.load(path.read_text(encoding="utf-8"), Loader=yaml.CSafeLoader)
    except (OSError, yaml.YAMLError) as error:
        raise AssetError(f"{path}: {error}") from error


def look_up(table, section, name):
    """One named entry of a table's section."""
    try:
        return read_table(table)[section][name]
    except KeyError:
        raise AssetError(f"{FOLDER / table}.yaml: {section} has no '{name}'") from None


def pose_named(name):
    return read_table("poses")["defaults"] | look_up("poses", "poses", name)
