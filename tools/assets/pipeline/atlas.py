"""Makes atlases. Each picture is cached by itself, so changing one redraws only that one."""

import io
import json
from pathlib import Path

from . import bundle, packing
from .cache import digest
from .sources import AssetError, json_bytes

PADDING = 2
CODE = ("atlas.py", "packing.py", "raster.py")


def make_atlases(build, groups):
    """For each (name, pictures), the atlas's files by name: "atlas.json" and its pages."""
    version = digest(*(Path(__file__).with_name(name).read_bytes() for name in CODE))
    drawings = {}
    atlases = {}
    order = []
    for name, pictures in groups:
        _check_addresses(pictures)
        sprites = [(_drawing_key(version, picture), picture) for picture in pictures]
        details = [(key, item.address, item.pivot, item.border) for key, item in sprites]
        order.append(digest(version, name, details))
        atlases[order[-1]] = (build.cache, name, sprites)
        drawings.update(sprites)
    build.fill_cache(_draw, drawings)
    build.fill_cache(_assemble, atlases)
    return [bundle.decode(build.cache.read(key)) for key in order]


def _drawing_key(version, picture):
    whole = not picture.trim or any(picture.border)
    return digest(version, picture.document().encode(), picture.scale, whole)


def _check_addresses(pictures):
    seen = {}
    for picture in pictures:
        if seen.setdefault(picture.address, picture) is not picture:
            raise AssetError(f"{picture.label}: {seen[picture.address].label} has this address")


# The functions below run in worker processes. They import the imaging libraries themselves,
# because loading those would take most of the time of a build that has nothing to do.


def _draw(picture):
    from . import raster

    image, trim, parts = raster.cut_out(picture)
    if max(image.size) + 2 * PADDING > packing.MAX_SIDE:
        raise AssetError(f"{picture.label}: {image.size} pixels fit no page; lower its scale")
    png = raster.png_bytes(image, compression=1)
    return bundle.encode({"png": png, "trim": json_bytes(trim), "parts": json_bytes(parts)})


def _assemble(job):
    import numpy
    from PIL import Image

    from . import raster

    cache, name, sprites = job
    drawn = {key: bundle.decode(cache.read(key)) for key, _ in sprites}
    tiles = {}
    for key, entries in drawn.items():
        pixels = numpy.array(Image.open(io.BytesIO(entries["png"])))
        margins = ((PADDING, PADDING), (PADDING, PADDING), (0, 0))
        tiles[key] = Image.fromarray(numpy.pad(pixels, margins, mode="edge"))

    files = {}
    places = {}
    for number, page in enumerate(packing.pack({key: tile.size for key, tile in tiles.items()})):
        image = Image.new("RGBA", (page.width, page.height))
        for key, (left, top) in page.places.items():
            image.paste(tiles[key], (left, top))
            width, height = (side - 2 * PADDING for side in tiles[key].size)
            places[key] = {"page": number, "rect": [left + PADDING, top + PADDING, width, height]}
        files[f"{name}-{number}.png"] = raster.page_png_bytes(image, compression=4)

    described = {}
    for key, picture in sprites:
        described[picture.address] = {
            **places[key],
            "size": picture.size,
            "trim": json.loads(drawn[key]["trim"]),
            "pivot": picture.pivot,
            "border": picture.border,
        }
        # The rectangles that are drawn in place of the trimmed box, where it is mostly clear.
        if parts := json.loads(drawn[key]["parts"]):
            described[picture.address]["parts"] = parts
    index = json_bytes({"pages": list(files), "sprites": described})
    return bundle.encode({"atlas.json": index, **files})
