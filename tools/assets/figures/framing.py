"""The ways a figure is cropped to become a sprite."""

from pipeline import Picture

from .paint import TONES
from .rig import draw_figure

FIGURE_BOX = (-450, -1160, 900, 1200)
FIGURE_PIVOT = (0.5, 40 / 1200)
FIGURE_SCALE = 0.58

ICON_SIZE = (240, 300)
ICON_ZOOM = 0.262
AVATAR_SIZE = 200
AVATAR_ZOOM = 0.36
AVATAR_CENTRE_HEIGHT = 722

PORTRAIT_SIZE = (640, 860)
PORTRAIT_ZOOM = 0.9
PORTRAIT_CUT_HEIGHT = 150
PORTRAIT_SCALE = 0.62


def figure(address, look, pose):
    markup = draw_figure(look, pose)
    return Picture(address, markup, FIGURE_BOX, scale=FIGURE_SCALE, pivot=FIGURE_PIVOT)


def icon(address, look, pose):
    width, height = ICON_SIZE
    markup = f'<g transform="scale({ICON_ZOOM})">{draw_figure(look, pose, grounded=False)}</g>'
    return Picture(address, markup, (-width / 2, 4 - height, width, height))


def avatar(address, look, pose):
    radius = AVATAR_SIZE / 2
    disc = f'<circle r="{radius - 1}" fill="{TONES["light"](look.backdrop)}"/>'
    markup = (
        f'<clipPath id="disc">{disc}</clipPath>{disc}<g clip-path="url(#disc)">'
        f'<g transform="scale({AVATAR_ZOOM}) translate(0 {AVATAR_CENTRE_HEIGHT})">'
        f"{draw_figure(look, pose, grounded=False)}</g></g>"
    )
    return Picture(address, markup, (-radius, -radius, AVATAR_SIZE, AVATAR_SIZE))


def portrait(address, drawing):
    """A speaker in the story, cut off above the knee."""
    width, height = PORTRAIT_SIZE
    crop = f"scale({PORTRAIT_ZOOM}) translate(0 {PORTRAIT_CUT_HEIGHT})"
    markup = f'<g transform="{crop}">{drawing}</g>'
    return Picture(address, markup, (-width / 2, -height, width, height), scale=PORTRAIT_SCALE)
