"""Makes the SVG files under assets/art/<atlas>/ into the sprites "<atlas>/<name>"."""

from pipeline import read_pictures
from pipeline.sources import files_under

ORDER = 20


def draw(build):
    art = build.sources / "art"
    for atlas in sorted(path for path in art.iterdir() if path.is_dir()):
        for path in files_under(atlas, "*.svg"):
            prefix = path.parent.relative_to(art).as_posix()
            build.add_sprites(atlas.name, read_pictures(path, prefix))
