"""What the steps of the asset build are written with."""

from .build import Build, find_steps, hash_sources
from .bundle import Bundle
from .cache import Cache
from .output import Output
from .picture import Picture
from .sources import SOURCES, AssetError, read_json
from .svg_file import read_pictures

__all__ = [
    "SOURCES",
    "AssetError",
    "Build",
    "Bundle",
    "Cache",
    "Output",
    "Picture",
    "find_steps",
    "hash_sources",
    "read_json",
    "read_pictures",
]
