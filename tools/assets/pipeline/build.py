"""The state that the steps of one build share, and the finding of those steps."""

import importlib
import pkgutil
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from .bundle import Bundle
from .cache import digest
from .sources import SOURCES, AssetError, files_under, json_bytes

DEFAULT_ORDER = 50
TOOLS = Path(__file__).resolve().parents[1]


def hash_sources():
    """Changes whenever a source or the code that builds it does."""
    paths = files_under(SOURCES) + files_under(TOOLS, "*.py")
    return digest(*(part for path in paths for part in (str(path), path.read_bytes())))


def find_steps():
    """The modules of steps/, by their ORDER and then by name.

    A step has draw(build), which only adds sprites and bundles, or run(build), or both.
    """
    names = sorted(module.name for module in pkgutil.iter_modules([str(TOOLS / "steps")]))
    steps = [importlib.import_module(f"steps.{name}") for name in names]
    return sorted(steps, key=lambda step: getattr(step, "ORDER", DEFAULT_ORDER))


class Build:
    """Takes the files, sprites and bundles that steps make."""

    def __init__(self, output, cache, jobs):
        self.sources = SOURCES
        self.output = output
        self.cache = cache
        self.atlases = {}
        self.bundles = []
        self._jobs = jobs

    def write(self, address, data):
        self.output.write(address, data)

    def write_json(self, address, value):
        self.write(address, json_bytes(value))

    def add_sprites(self, atlas, pictures):
        """Adds packaged sprites. Several steps may add to one atlas."""
        self.atlases.setdefault(atlas, []).extend(pictures)

    def add_bundle(self, name, assets, pictures=(), **details):
        """Adds bundles/<name>. `assets` maps each content key to its JSON value."""
        self.bundles.append(Bundle(name, dict(assets), list(pictures), details))

    def pictures(self):
        groups = [*self.atlases.values(), *(bundle.pictures for bundle in self.bundles)]
        return [picture for group in groups for picture in group]

    def cached(self, make, jobs, version=""):
        """The bytes of make(job) for each job, made in parallel unless the cache has them.

        `make` is a module's function. Its result may depend only on that module's source, on
        `version` and on the job, which is bytes or a value fully described by its repr().
        """
        return [self.cache.read(key) for key in self.cached_keys(make, jobs, version)]

    def cached_keys(self, make, jobs, version=""):
        """As cached(), but gives the results' keys in the cache and reads nothing."""
        source = Path(make.__code__.co_filename).read_bytes()
        recipe = digest(source, make.__name__, version)
        keyed = [(digest(recipe, job), job) for job in jobs]
        self.fill_cache(make, dict(keyed))
        return [key for key, _ in keyed]

    def fill_cache(self, make, jobs_by_key):
        missing = {key: job for key, job in jobs_by_key.items() if not self.cache.has(key)}
        if not missing:
            return
        with ProcessPoolExecutor(min(self._jobs, len(missing))) as pool:
            try:
                for key, data in zip(missing, pool.map(make, missing.values())):
                    self.cache.write(key, data)
            except AssetError:
                pool.shutdown(cancel_futures=True)
                raise
