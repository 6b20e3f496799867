"""Writes the atlases and bundles that earlier steps added."""

from pipeline import AssetError
from pipeline.atlas import make_atlases
from pipeline.bundle import encode
from pipeline.sources import json_bytes

ORDER = 70


def run(build):
    groups = [*build.atlases.items(), *(("atlas", bundle.pictures) for bundle in build.bundles)]
    made = iter(make_atlases(build, groups))
    for name in build.atlases:
        _write_atlas(build, name, next(made))
    for bundle in build.bundles:
        _write_bundle(build, bundle, next(made))
    build.write_json("sprites.json", _sprite_index(build.atlases))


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
