"""What a house is made of, and the sprites that are made from it."""

from dataclasses import dataclass
from typing import Callable

from pipeline import Picture

from .sketch import Sketch

SHABBY, PLAIN, FINE, SPLENDID = STAGES = range(4)

# Larger than any screen, because the camera sways and zooms out.
ROOM_WIDTH, ROOM_HEIGHT = 1400, 3000
ROOM_SCALE = 0.55
ITEM_SCALE = 0.62
ITEM_MARGIN = 10
ICON_SIZE = 180
ICON_MARGIN = 8
ICON_OUTLINE = 2.6
MAT_ICON_STRETCH = 2  # What lies on the floor is shown from higher up, or it would be a sliver.
ROOM_ICON_FRAME = "M0-84L84-30L74-22V70Q74 82 62 82H-62Q-74 82-74 70V-22L-84-30Z"
PREVIEW_SIZE = (720, 720)
PREVIEW_SCALE = 0.88  # Large enough for a page each, so that only the one on show is in memory.

# Sorting orders, from the back. All lie behind the idol.
ROOM, WALL, SHADOW, MAT, HANGING, BACK, MIDDLE, FRONT = 0, 5, 10, 14, 18, 24, 30, 36


@dataclass(frozen=True)
class Item:
    """Something to buy: draw(pen, stage) draws it about the point (x, y) of the room."""

    draw: Callable
    x: float
    y: float
    order: int
    scale: float = 1

    def sketch(self, stage):
        pen = Sketch()
        with pen.at(scale=self.scale):
            self.draw(pen, stage)
        return pen


@dataclass(frozen=True)
class Shadow:
    """A patch on the floor that the game shows and hides by itself."""

    x: float
    y: float
    width: float


@dataclass(frozen=True)
class House:
    """The room, drawn by room(pen, stage), and its ten items in the shop's order."""

    room: Callable
    items: list
    shadows: tuple = ()

    def all_items(self):
        return [*self.items, Item(self.room, 0, 0, ROOM)]

    def furnished(self, stage):
        """The markup of the whole house with everything at one stage."""
        pen = Sketch()
        for item in sorted(self.all_items(), key=lambda item: item.order):
            with pen.at(item.x, item.y, item.scale):
                item.draw(pen, stage)
            if item.order == ROOM:
                for shadow in self.shadows:
                    pen.shadow(shadow.width, shadow.x, shadow.y)
        return pen.markup()


def centred_box(width, height):
    return (-width / 2, -height / 2, width, height)


def room_picture(address, pen):
    return Picture(address, pen.markup(), centred_box(ROOM_WIDTH, ROOM_HEIGHT), ROOM_SCALE)


def item_picture(address, pen):
    """The drawing with its pivot at its origin."""
    left = round(pen.extent.left) - ITEM_MARGIN
    top = round(pen.extent.top) + ITEM_MARGIN
    width = round(pen.extent.right) + ITEM_MARGIN - left
    height = top - round(pen.extent.bottom) + ITEM_MARGIN
    pivot = (round(-left / width, 4), round(1 - top / height, 4))
    return Picture(address, pen.markup(), (left, -top, width, height), ITEM_SCALE, pivot)


def item_icon(address, pen, item):
    subject = pen.subject
    stretch = MAT_ICON_STRETCH if item.order == MAT else 1
    side = max(subject.right - subject.left, (subject.top - subject.bottom) * stretch)
    scale = (ICON_SIZE - 2 * ICON_MARGIN) / side
    x, y = (subject.left + subject.right) / 2, (subject.bottom + subject.top) / 2
    drawing = pen.markup(round(ICON_OUTLINE / scale / item.scale, 1), subject_only=True)
    view = f"scale({scale:.4f} {scale * stretch:.4f}) translate({-x:.1f} {y:.1f})"
    return Picture(
        address, f'<g transform="{view}">{drawing}</g>', centred_box(ICON_SIZE, ICON_SIZE)
    )


def room_icon(address, pen):
    markup = _framed(pen.markup(), f'path d="{ROOM_ICON_FRAME}"', scale=0.13, centre_y=90)
    return Picture(address, markup, centred_box(ICON_SIZE, ICON_SIZE))


def preview(address, house):
    width, height = PREVIEW_SIZE
    frame = (
        f'rect x="{3 - width / 2}" y="{3 - height / 2}" width="{width - 6}" height="{height - 6}"'
    )
    furnished = house.furnished(FINE)
    markup = _framed(furnished, f'{frame} rx="36"', scale=width / ROOM_WIDTH, centre_y=40)
    return Picture(address, markup, centred_box(width, height), PREVIEW_SCALE)


def _framed(room, frame, scale, centre_y):
    """The room as seen through the frame, which is an SVG element's name and attributes."""
    view = f"scale({scale:.4f}) translate(0 {centre_y})"
    return (
        f'<clipPath id="frame"><{frame}/></clipPath>'
        f'<g clip-path="url(#frame)"><g transform="{view}">{room}</g></g>'
        f'<{frame} class="inked line"/>'
    )
