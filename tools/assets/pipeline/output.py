"""The folder that a build fills."""

import fcntl
import os

from .cache import digest, write_atomically
from .sources import AssetError

# Lists what builds have written, so that nothing else in the folder is ever removed.
LEDGER = ".built"

# Holds a hash of the sources and of the folder's state after the last build that succeeded.
SEAL = ".sealed"


class Output:
    """Leaves unchanged files untouched. Builds into the same folder take turns."""

    def __init__(self, folder):
        self.folder = folder
        self.addresses = set()
        self.changed = 0
        self._ledger = None
        self._earlier = set()

    def __enter__(self):
        self.folder.mkdir(parents=True, exist_ok=True)
        self._ledger = open(self.folder / LEDGER, "a+", encoding="utf-8")
        fcntl.flock(self._ledger, fcntl.LOCK_EX)
        self._ledger.seek(0)
        self._earlier = set(self._ledger.read().splitlines())
        return self

    def __exit__(self, *exception):
        self._ledger.truncate(0)
        self._ledger.writelines(f"{name}\n" for name in sorted(self._earlier | self.addresses))
        self._ledger.close()

    def is_made_from(self, sources_hash):
        """Whether these very sources filled the folder, and nothing has touched it since."""
        seal = self.folder / SEAL
        return seal.exists() and seal.read_text() == self._seal(sources_hash, self._earlier)

    def write(self, address, data):
        if address in self.addresses:
            raise AssetError(f"{address}: two sources make this file")
        self.addresses.add(address)
        path = self.folder / address
        if not path.is_file() or path.read_bytes() != data:
            write_atomically(path, data)
            self.changed += 1

    def finish(self, sources_hash):
        """Removes what an earlier build wrote and this one did not, and seals the folder."""
        for address in self._earlier - self.addresses:
            path = self.folder / address
            path.unlink(missing_ok=True)
            if path.parent.is_dir() and not any(path.parent.iterdir()):
                os.removedirs(path.parent)
            self.changed += 1
        self._earlier = set()
        write_atomically(self.folder / SEAL, self._seal(sources_hash, self.addresses).encode())

    def _seal(self, sources_hash, addresses):
        paths = [self.folder / address for address in sorted(addresses)]
        return digest(sources_hash, [path.exists() and path.stat().st_mtime_ns for path in paths])
