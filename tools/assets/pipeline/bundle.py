"""The bundle format: "RLBUNDLE", the index's length, a JSON index, then the entries' bytes."""

import json
import struct
from dataclasses import dataclass

from .sources import json_bytes

HEADER = struct.Struct("<8sI")
MAGIC = b"RLBUNDLE"


@dataclass
class Bundle:
    """Content that is loaded and released as one. The packing step fills in `data`."""

    name: str
    assets: dict
    pictures: list
    details: dict
    data: bytes = b""

    @property
    def address(self):
        return f"bundles/{self.name}"

    @property
    def keys(self):
        return list(self.assets)


def encode(entries):
    """The file that holds these entries, a mapping of names to bytes."""
    index = {}
    offset = 0
    for name, data in entries.items():
        index[name] = [offset, len(data)]
        offset += len(data)
    index_bytes = json_bytes(index)
    return b"".join([HEADER.pack(MAGIC, len(index_bytes)), index_bytes, *entries.values()])


def decode(data):
    _, index_size = HEADER.unpack_from(data)
    start = HEADER.size + index_size
    index = json.loads(data[HEADER.size : start])
    return {name: data[start + at : start + at + size] for name, (at, size) in index.items()}
