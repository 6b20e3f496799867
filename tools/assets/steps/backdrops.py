"""Makes the backdrops of the splash and the closet, and the window's icon."""

from pipeline import Picture, read_pictures
from scenery import backdrops
from scenery.house import centred_box
from scenery.sketch import Sketch

SCREEN = centred_box(1080, 2520)
SCALE = 0.55
DRAWINGS = {
    "splash/backdrop": backdrops.splash,
    "closet/background": backdrops.closet,
    "closet/background_halloween": backdrops.halloween_closet,
}


def draw(build):
    for address, draw_backdrop in DRAWINGS.items():
        pen = Sketch()
        draw_backdrop(pen)
        build.add_sprites(address.split("/")[0], [Picture(address, pen.markup(), SCREEN, SCALE)])


def run(build):
    [icon] = read_pictures(build.sources / "art" / "icon.svg", "window")
    [png] = build.cached(_render_png, [icon], version=icon.document())
    build.write("icon.png", png)


def _render_png(picture):
    from pipeline import raster  # Slow to load, and seldom needed.

    return raster.png_bytes(raster.render(picture), compression=9)
