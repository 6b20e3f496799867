"""Writes the atlases and bundles that earlier steps added."""

import json

from pipeline import AssetError
from pipeline.atlas import make_atlases
from pipeline.bundle import encode
from pipeline.sources import json_bytes

ORDER = 70


def run(build):
    bundle_groups = [_groups_of(bundle) for bundle in build.bundles]
    groups = [*build.atlases.items(), *(group for own in bundle_groups for group in own)]
    made = iter(make_atlases(build, groups))
    for name in build.atlases:
        _write_atlas(build, name, next(made))
    for bundle, own in zip(build.bundles, bundle_groups):
        _write_bundle(build, bundle, _joined([next(made) for _ in own]))
    build.write_json("sprites.json", _sprite_index(build.atlases))


def _groups_of(bundle):
    """The (name, pictures) that are packed apart from each other."""
    shared = [picture for picture in bundle.pictures if not picture.own_page]
    apart = [picture for picture in bundle.pictures if picture.own_page]
    return [("atlas", shared), *((picture.address, [picture]) for picture in apart)]


def _joined(atlases):
    """The files of one atlas that has the pages of all of these."""
    pages = {}
    sprites = {}
    for files in atlases:
        for address, sprite in json.loads(files.pop("atlas.json"))["sprites"].items():
            if address in sprites:
                raise AssetError(f"{address}: two pictures of a bundle have this address")
            sprites[address] = {**sprite, "page": len(pages) + sprite["page"]}
        pages |= files
    return {"atlas.json": json_bytes({"pages": list(pages), "sprites": sprites}), **pages}


def _write_atlas(build, name, files):
    build.write(f"atlases/{name}.json", files.pop("atlas.json"))
    for page, data in files.items():
        build.write(f"atlases/{page}", data)


def _write_bundle(build, bundle, atlas_files):
    entries = {f"{key}.json": json_bytes(value) for key, value in bundle.assets.items()}
    bundle.data = encode(entries | atlas_files)
    build.write(bundle.address, bundle.data)


def _sprite_index(atlases):
    index = {}
    for name, pictures in atlases.items():
        for picture in pictures:
            if index.setdefault(picture.address, name) != name:
                raise AssetError(f"{picture.label}: also in the atlas {index[picture.address]}")
    return index
