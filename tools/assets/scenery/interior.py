"""Walls, floors and views: what the rooms themselves are built from."""

import random

from .house import ROOM_HEIGHT, ROOM_WIDTH

SIDE = ROOM_WIDTH // 2
TOP = ROOM_HEIGHT // 2
FLOOR = -230
CEILING = 860
HORIZON = 640
FLOOR_ROWS = (-230, -290, -365, -460, -580, -735, -935, -1190, -1520)


def band(bottom, top, left=-SIDE, right=SIDE):
    return f"M{left} {bottom}V{top}H{right}V{bottom}Z"


def arch(x, bottom, width, top):
    left, right, spring = x - width / 2, x + width / 2, top - width / 2
    rise = spring + width * 2 / 3
    return (
        f"M{left} {bottom}V{spring}C{left} {rise:.0f} {right} {rise:.0f} {right} {spring}V{bottom}Z"
    )


def across(step):
    """Evenly spaced places from wall to wall, one of them in the middle."""
    reach = (SIDE // step + 1) * step
    return range(-reach, reach + 1, step)


def scatter(count, left, right, bottom, top):
    """Places that look random and are the same in every build."""
    chance = random.Random(count)
    return [(chance.randint(left, right), chance.randint(bottom, top)) for _ in range(count)]


def wall(pen, *tones):
    pen.wash(band(FLOOR - 10, TOP), tones[0], *tones)


def wallpaper(pen, motif, size, paint, step=140, bottom=FLOOR):
    for row, y in enumerate(range(bottom + step // 2, CEILING, step)):
        for x in across(step):
            pen.mark(motif, x + row % 2 * step / 2, y, size, paint)


def bricks(pen, mortar, odd_brick):
    for row, y in enumerate(range(FLOOR, CEILING, 56)):
        joints = "".join(f"M{x + row % 2 * 65} {y}V{y + 56}" for x in across(130))
        pen.line(f"M{-SIDE} {y}H{SIDE}{joints}", mortar)
    for column, row in scatter(46, -5, 5, 0, 18):
        pen.box(column * 130 + 65 - row % 2 * 65, FLOOR + row * 56 + 4, 122, 48, odd_brick, 4)


def moulding(pen, y, height, paint):
    pen.box(0, y - 12, ROOM_WIDTH + 40, 12, "shade", 0)
    pen.box(0, y, ROOM_WIDTH + 40, height, paint, 0)


def wainscot(pen, height, paint, trim):
    pen.box(0, FLOOR, ROOM_WIDTH + 40, height, paint, 0)
    for x in across(180):
        pen.line(band(FLOOR + 60, FLOOR + height - 30, x - 66, x + 66), trim, 5)
    moulding(pen, FLOOR + height, 18, paint)


def ceiling(pen, far, near, cornice):
    pen.wash(band(CEILING, TOP), near, far)
    for x in across(240):
        pen.line(f"M{x} {CEILING}L{x * 1.9:.0f} {TOP}", "#3A235218", 6)
    moulding(pen, CEILING - 10, 40, cornice)


def floor_x(x, y):
    """Where a line that leaves the wall at x, straight towards the viewer, is at height y."""
    return round(x * (HORIZON - y) / (HORIZON - FLOOR))


def floor_patch(left, right, far, near):
    return (
        f"M{floor_x(left, far)} {far}H{floor_x(right, far)}"
        f"L{floor_x(right, near)} {near}H{floor_x(left, near)}Z"
    )


def floor(pen, far, near):
    pen.wash(band(-TOP, FLOOR), far, near)


def planks(pen, far, near, width=100):
    floor(pen, far, near)
    for index, x in enumerate(across(width)):
        pen.line(f"M{x} {FLOOR}L{floor_x(x, -TOP)} {-TOP}", "#3A235226")
        rows = FLOOR_ROWS[index * 2 % 3 :: 3]
        for y in rows:
            pen.line(f"M{floor_x(x, y)} {y}H{floor_x(x + width, y)}", "#3A235220")
        start = index % 2
        pen.shape(floor_patch(x, x + width, rows[start], rows[start + 1]), "#FFFFFF12")


def tiles(pen, far, near, other, width=130):
    floor(pen, far, near)
    for row, (back, front) in enumerate(zip(FLOOR_ROWS, FLOOR_ROWS[1:])):
        for x in across(width)[row % 2 :: 2]:
            pen.shape(floor_patch(x, x + width, back, front), other)


def floor_grid(pen, paint, width=4):
    for x in across(130):
        pen.line(f"M{x} {FLOOR}L{floor_x(x, -TOP)} {-TOP}", paint, width)
    pen.line("".join(f"M{-SIDE} {y}H{SIDE}" for y in FLOOR_ROWS), paint, width)


def lighting(pen, paint, strength=0.4):
    """A pool of light for the idol, and dusk at the top and bottom for the controls."""
    pen.wash(band(FLOOR - 70, FLOOR), "#24123F40", "#24123F00")
    pen.glow(0, 120, 720, paint, strength)
    pen.glow(0, -540, 640, paint, strength * 0.8, squash=0.36)
    pen.wash(band(520, TOP), "#24123F90", "#24123F58", "#24123F00")
    pen.wash(band(-TOP, -620), "#24123F00", "#24123F60", "#24123F90")


def stars(pen, count, left, right, bottom, top):
    for index, (x, y) in enumerate(scatter(count, left, right, bottom, top)):
        if index % 4:
            pen.disc(x, y, 2 + index % 3, "#FFF8E6C0")
        else:
            pen.mark("sparkle", x, y, 22, "cream-light")


def skyline(pen, left, right, ground, tallest, paint, lamp, width=46):
    chance = random.Random(tallest)
    for x in range(left, right + width, width):
        height = chance.randint(tallest // 3, tallest)
        pen.box(x, ground, width - 3, height, paint, 2)
        windows = [
            f"M{x + side * width / 5:.0f} {y}V{y + width // 9}"
            for y in range(ground + 10, ground + height - width // 3, width // 2)
            for side in (-1, 1)
            if chance.random() < 0.45
        ]
        if windows:
            pen.line("".join(windows), lamp, width / 7)


def crack(pen, x, y, turn=0):
    with pen.at(x, y, turn=turn):
        pen.line("M0 0L18-38L2-66L28-104L22-140M2-66L-26-88M18-38L46-46", "#3A235250")


def cobweb(pen, x, y, flip=False):
    with pen.at(x, y, flip=flip):
        pen.line("M0 0H170M0 0L150-84M0 0L84-150M0 0V-170", "shine", 3)
        for scale in (0.4, 0.7, 1):
            with pen.at(scale=scale):
                pen.line("M150 0Q112-30 130-73Q80-80 73-130Q30-112 0-150", "shine", 3 / scale)
