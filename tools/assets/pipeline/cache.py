"""Results kept from one build to the next under the hash of what they were made from."""

import hashlib
import os


def digest(*parts):
    """A hash of bytes and of values whose repr() says everything about them."""
    hasher = hashlib.sha256()
    for part in parts:
        data = part if isinstance(part, bytes) else repr(part).encode()
        hasher.update(len(data).to_bytes(8, "little"))
        hasher.update(data)
    return hasher.hexdigest()


def write_atomically(path, data):
    """Readers see the old file or the new one, never a part."""
    path.parent.mkdir(parents=True, exist_ok=True)
    draft = path.with_name(f".{path.name}.{os.getpid()}")
    draft.write_bytes(data)
    draft.replace(path)


class Cache:
    """A folder of entries that never change, so any number of builds may share it."""

    def __init__(self, folder):
        self._folder = folder

    def has(self, key):
        return self._path(key).exists()

    def read(self, key):
        return self._path(key).read_bytes()

    def write(self, key, data):
        write_atomically(self._path(key), data)

    def _path(self, key):
        return self._folder / key[:2] / key[2:]
