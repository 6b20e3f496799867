"""Turns pictures into pixels."""

import io
import math

import cairo
import gi
import numpy
from PIL import Image

from .sources import AssetError

gi.require_version("Rsvg", "2.0")
from gi.repository import GLib, Rsvg  # noqa: E402 (the version must be chosen first)

BLEED_PIXELS = 2


def render(picture, scale=None):
    """The whole picture as a straight-alpha image."""
    width, height = (max(1, math.ceil(side * (scale or picture.scale))) for side in picture.size)
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
    viewport = Rsvg.Rectangle()
    viewport.width, viewport.height = width, height
    try:
        handle = Rsvg.Handle.new_from_data(picture.document().encode())
        handle.render_document(cairo.Context(surface), viewport)
    except GLib.Error as error:
        raise AssetError(f"{picture.label}: {error.message}") from error
    surface.flush()
    pixels = bytes(surface.get_data())
    return Image.frombytes("RGBA", (width, height), pixels, "raw", "BGRa", surface.get_stride())


def cut_out(picture):
    """The picture's visible part, and where that lies in canvas units from the bottom left."""
    image = render(picture)
    left, top, right, bottom = _kept_box(picture, image)
    unit_x = picture.size[0] / image.width
    unit_y = picture.size[1] / image.height
    trim = (
        left * unit_x,
        (image.height - bottom) * unit_y,
        (right - left) * unit_x,
        (bottom - top) * unit_y,
    )
    return _bleed(image.crop((left, top, right, bottom))), [round(value, 3) for value in trim]


def png_bytes(image, compression):
    file = io.BytesIO()
    image.save(file, "PNG", compress_level=compression)
    return file.getvalue()


def _kept_box(picture, image):
    if not picture.trim or any(picture.border):
        return 0, 0, image.width, image.height
    left, top, right, bottom = image.getchannel("A").getbbox() or (0, 0, 1, 1)
    # One clear pixel is kept all round, so that edges stay soft when the sprite turns.
    return (
        max(left - 1, 0),
        max(top - 1, 0),
        min(right + 1, image.width),
        min(bottom + 1, image.height),
    )


def _bleed(image):
    """Gives clear pixels their neighbours' colour, or filtering would darken every edge."""
    pixels = numpy.array(image)
    colours = pixels[..., :3]
    coloured = pixels[..., 3] > 0
    for _ in range(BLEED_PIXELS):
        for turns in range(4):
            turned_colours = numpy.rot90(colours, turns)
            turned_coloured = numpy.rot90(coloured, turns)
            takers = turned_coloured[:-1] & ~turned_coloured[1:]
            turned_colours[1:][takers] = turned_colours[:-1][takers]
            turned_coloured[1:][takers] = True
    return Image.fromarray(pixels)
