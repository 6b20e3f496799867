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
    kept = image.crop((left, top, right, bottom))
    parts = [] if not picture.trim or any(picture.border) else _visible_parts(kept)
    # Corners in the units of the trim, from the picture's bottom left. Parts that meet have the
    # same numbers for their common edge.
    parts = [
        (
            (left + x0) * unit_x,
            (image.height - top - y1) * unit_y,
            (left + x1) * unit_x,
            (image.height - top - y0) * unit_y,
        )
        for x0, y0, x1, y1 in parts
    ]
    return _bleed(kept), _rounded(trim), [_rounded(part) for part in parts]


def _rounded(box):
    return [round(value, 3) for value in box]


# A sprite may be drawn as several rectangles that leave out its clear stretches. Each one costs a
# little to place in every frame, so a cut must save this share of its box and this many pixels.
MOST_PARTS = 9
LEAST_SAVING = 0.02
LEAST_SAVED_PIXELS = 4096


def _visible_parts(image):
    """Rectangles that hold every pixel that filtering can show, as (left, top, right, bottom) from
    the top left, or none when the picture's box is hardly larger. Where two meet, their common
    edge is a whole edge of each: a corner of one on the other's edge could leave a crack between
    them where the sprite is turned."""
    alpha = numpy.array(image.getchannel("A")) > 0
    # A clear pixel beside a coloured one shows once the picture is filtered.
    shown = alpha.copy()
    shown[1:] |= alpha[:-1]
    shown[:-1] |= alpha[1:]
    across = shown.copy()
    shown[:, 1:] |= across[:, :-1]
    shown[:, :-1] |= across[:, 1:]
    whole = _box_of(shown, (0, 0, shown.shape[1], shown.shape[0]))
    if whole is None:
        return []
    least = max(LEAST_SAVING * _area(whole), LEAST_SAVED_PIXELS)
    cut_up = [whole]
    parts = [whole]
    while True:
        cuts = [(*_best_cut(shown, part), index) for index, part in enumerate(cut_up)]
        gain, halves, index = max(cuts, key=lambda cut: cut[0])
        if gain < least:
            break
        more = cut_up[:index] + halves + cut_up[index + 1 :]
        meeting = _meeting_edge_to_edge(more)
        if len(meeting) > MOST_PARTS:
            break
        cut_up, parts = more, meeting
    return parts if len(parts) > 1 else []


def _meeting_edge_to_edge(boxes):
    """The boxes, divided wherever a corner of one lies inside an edge that another shares."""
    boxes = list(boxes)
    index = 0
    while index < len(boxes):
        divided = next(
            (halves for other in boxes if (halves := _divided_at_corners_of(boxes[index], other))),
            None,
        )
        if divided:
            boxes[index : index + 1] = divided
            index = 0
        else:
            index += 1
    return boxes


def _divided_at_corners_of(box, other):
    """The two halves of the box cut across at a corner of the other box that lies inside an edge
    that they share, or None."""
    for axis in (0, 1):
        low, high = box[axis], box[axis + 2]
        other_low, other_high = other[axis], other[axis + 2]
        along = 1 - axis
        meets = high == other_low or low == other_high
        shared = min(box[along + 2], other[along + 2]) - max(box[along], other[along])
        if not meets or shared <= 0:
            continue
        for place in (other[along], other[along + 2]):
            if box[along] < place < box[along + 2]:
                first, second = list(box), list(box)
                first[along + 2] = second[along] = place
                return [tuple(first), tuple(second)]
    return None


def _area(box):
    return (box[2] - box[0]) * (box[3] - box[1])


def _box_of(shown, box):
    """The smallest box inside this one that holds all that shows in it, or None."""
    x0, y0, x1, y1 = box
    inside = shown[y0:y1, x0:x1]
    rows = numpy.flatnonzero(inside.any(axis=1))
    if rows.size == 0:
        return None
    columns = numpy.flatnonzero(inside.any(axis=0))
    return (
        x0 + int(columns[0]),
        y0 + int(rows[0]),
        x0 + int(columns[-1]) + 1,
        y0 + int(rows[-1]) + 1,
    )


def _best_cut(shown, box):
    """What the best straight cut through the box saves, and the boxes of the two sides."""
    x0, y0, x1, y1 = box
    inside = shown[y0:y1, x0:x1]
    best = (0, None)
    for turned in (False, True):
        cells = inside.T if turned else inside
        gain, cut = _best_cut_across(cells)
        if gain > best[0]:
            if turned:
                sides = ((x0, y0, x1, y0 + cut), (x0, y0 + cut, x1, y1))
            else:
                sides = ((x0, y0, x0 + cut, y1), (x0 + cut, y0, x1, y1))
            best = (gain, [half for half in (_box_of(shown, side) for side in sides) if half])
    return best


def _best_cut_across(cells):
    """For a cut between columns: the area saved by the best one, and the column that it comes
    before. Every side is taken down to the box of what shows in it."""
    height, width = cells.shape
    if width < 2:
        return 0, 0
    filled = numpy.cumsum(cells, axis=1)
    left_rows = filled[:, :-1] > 0
    right_rows = (filled[:, -1:] - filled[:, :-1]) > 0

    def extent(rows):
        seen = rows.any(axis=0)
        first = numpy.argmax(rows, axis=0)
        last = height - 1 - numpy.argmax(rows[::-1], axis=0)
        return numpy.where(seen, last - first + 1, 0)

    columns = cells.any(axis=0)
    places = numpy.arange(width)
    last_up_to = numpy.maximum.accumulate(numpy.where(columns, places, -1))
    first_from = numpy.minimum.accumulate(numpy.where(columns, places, width)[::-1])[::-1]
    first, last = int(numpy.argmax(columns)), int(width - 1 - numpy.argmax(columns[::-1]))
    cuts = places[1:]
    left_width = numpy.maximum(last_up_to[cuts - 1] - first + 1, 0)
    right_width = numpy.maximum(last - first_from[cuts] + 1, 0)
    kept = left_width * extent(left_rows) + right_width * extent(right_rows)
    rows = numpy.flatnonzero(cells.any(axis=1))
    box = (last - first + 1) * (int(rows[-1]) - int(rows[0]) + 1)
    best = int(numpy.argmin(kept))
    return box - int(kept[best]), int(cuts[best])


def png_bytes(image, compression):
    file = io.BytesIO()
    image.save(file, "PNG", compress_level=compression)
    return file.getvalue()


RGB565_BITS = (5, 6, 5)


def page_png_bytes(image, compression):
    """A page that is opaque throughout is dithered to five, six and five bits of red, green and
    blue, and says so, so that the game keeps it at 16 bits a pixel."""
    from PIL import PngImagePlugin

    pixels = numpy.asarray(image)
    if image.mode != "RGBA" or pixels[:, :, 3].min() < 255:
        return png_bytes(image, compression)
    # An ordered dither keeps gradients smooth at fewer levels, and is the same in every frame.
    bayer = numpy.array([[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]])
    height, width = pixels.shape[:2]
    threshold = (numpy.tile(bayer, (height // 4 + 1, width // 4 + 1))[:height, :width] + 0.5) / 16
    channels = []
    for channel, bits in enumerate(RGB565_BITS):
        top = (1 << bits) - 1
        level = numpy.floor(pixels[:, :, channel] / 255 * top + threshold).clip(0, top)
        level = level.astype(numpy.uint8)
        # The bits repeated, so that the top ones are the level again.
        channels.append((level << (8 - bits)) | (level >> (2 * bits - 8)))
    info = PngImagePlugin.PngInfo()
    info.add(b"sBIT", bytes(RGB565_BITS))
    file = io.BytesIO()
    Image.fromarray(numpy.stack(channels, axis=2), "RGB").save(
        file, "PNG", compress_level=compression, pnginfo=info
    )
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
