"""Small things that many items are dressed with. Each stands on the point it is given."""

import math

from .interior import CEILING, band

CANDY = ("pink", "gold", "sky", "mint", "violet")


def candy(index):
    return CANDY[index % len(CANDY)]


def spread(count, width):
    """(index, x) for places spaced evenly over a width, about the middle."""
    return [(index, round(width * (index / (count - 1) - 0.5), 1)) for index in range(count)]


def round_oval(count, across, up):
    """Places spaced round an oval, from its top."""
    turns = [math.tau * index / count for index in range(count)]
    return [(round(math.sin(turn) * across), round(math.cos(turn) * up)) for turn in turns]


def sparkles(pen, *places):
    for index, (x, y) in enumerate(places):
        pen.glow(x, y, 34, "gold-light")
        pen.mark("sparkle", x, y, 36 - index % 2 * 12, "cream-light")


def cord(pen, x, y, hung_at, paint="slate"):
    """Hangs the point (x, y), of an item whose origin is at the height hung_at, from above."""
    with pen.surroundings():
        pen.line(f"M{x} {y}V{CEILING - hung_at}", paint, 5)


def legs(pen, x, height, paint, width=14, splay=8):
    for _ in pen.both_sides():
        pen.rod(f"M{x} {height}L{x + splay} 4", paint, width)


def curled_legs(pen, x, height, paint="gold"):
    for _ in pen.both_sides():
        knee, ankle = f"{x + 30} {height * 0.7:.0f}", f"{x - 16} {height * 0.25:.0f}"
        pen.rod(f"M{x} {height}C{knee} {ankle} {x + 14} 5", paint, 13)


def tripod(pen, height, paint, reach=56):
    hub = min(height, reach * 1.4)
    pen.rod(f"M{-reach} 2L0 {hub:.0f}L{reach} 2M0-6V{height}", paint, 9)


def tape(pen, x, y, turn=30):
    with pen.at(x, y, turn=turn):
        pen.box(0, -8, 50, 16, "#FFF1C9D8", 2)


def patch(pen, x, y, paint, turn=10):
    with pen.at(x, y, turn=turn):
        pen.box(0, -19, 46, 38, paint, 4)
        pen.line("M-28 8H-17M-28-8H-17M28 8H17M28-8H17M0 24V14M0-24V-14", "ink-light", 3)


def carton(pen, x, y, width, height):
    pen.box(x, y, width, height, "card", 4)
    pen.box(x, y + height * 0.6, 24, height * 0.4 - 2, "cream-dark", 0)
    with pen.at(x + width / 2 - 26, y + 12):
        pen.line("M0 0V22M-8 14L0 22L8 14", "cocoa-light", 3)


def crate(pen, x, y, width, height, paint="wood"):
    pen.box(x, y, width, height, "cocoa", 3)
    for slat in range(3):
        pen.box(x, y + slat * height * 0.36, width, height * 0.28, paint, 3)
    for side in (-1, 1):
        pen.box(x + side * (width / 2 - 9), y, 18, height, paint, 3)


def drawers(pen, x, y, width, height, count, paint, knob="gold"):
    pen.box(x, y, width, height, paint)
    step = (height - 10) / count
    for index in range(count):
        pen.box(x, y + 9 + index * step, width - 20, step - 8, paint, 5)
        pen.disc(x, y + 5 + (index + 0.5) * step, 6, knob)


def books(pen, x, y, count, first_colour=0):
    for index in range(count):
        height = (62, 74, 54, 68)[(index + first_colour) % 4]
        pen.box(x + index * 20, y, 19, height, candy(index + first_colour), 3)
        pen.box(x + index * 20, y + height - 20, 11, 6, "shine", 1)


def cushion(pen, x, y, paint, turn=0):
    with pen.at(x, y, turn=turn):
        pen.symmetric("M0 74Q24 74 44 82Q34 40 44-2Q24 6 0 6", paint)
        pen.disc(0, 40, 5, "shade")


def bow(pen, x, y, paint, scale=1):
    with pen.at(x, y, scale):
        for _ in pen.both_sides():
            pen.shape("M0 0L24-38L8-34L2-42Z", paint)
            pen.shape("M0 0Q40 40 42 0Q40-26 0 0Z", paint)
        pen.disc(0, 0, 9, paint)


def leaf(pen, x, y, length, turn, paint="leaf"):
    with pen.at(x, y, turn=turn):
        pen.symmetric(f"M0 0Q{length * 0.52:.0f} {length * 0.42:.0f} 0 {length}", paint)
        pen.line(f"M0 4V{length * 0.7:.0f}", "shine", 3)


def flower(pen, x, y, radius, paint):
    for _ in pen.around(5, x, y):
        pen.disc(0, radius * 0.58, radius * 0.46, paint)
    pen.disc(x, y, radius * 0.34, "cream" if paint == "gold" else "gold")


def pot(pen, x, y, width, paint):
    with pen.at(x, y):
        height = width * 0.8
        pen.symmetric(f"M0 0H{width * 0.35:.0f}L{width * 0.48:.0f} {height:.0f}", paint)
        pen.box(0, height - width * 0.16, width * 1.08, width * 0.22, paint, 5)


def pot_plant(pen, x, y, paint="blush"):
    for turn in (48, -48, 18, -18):
        leaf(pen, x, y + 30, 56, turn)
    pot(pen, x, y, 46, paint)


def vine(pen, x, y, length):
    pen.line(f"M{x} {y}V{y - length * 24}", "leaf-dark")
    for index in range(length):
        leaf(pen, x, y - index * 24 - 8, 32, 125 if index % 2 else -125)


def bulb(pen, x, y, radius, paint="gold"):
    pen.glow(x, y, radius * 3.6, f"{paint}-light")
    pen.disc(x, y, radius, f"{paint}-light")
    pen.disc(x, y, radius * 0.55, "white-light")


def candle(pen, x, y, height=40):
    pen.glow(x, y + height + 14, 46, "gold-light")
    pen.box(x, y, 16, height, "cream", 4)
    with pen.at(x, y + height + 3):
        pen.symmetric("M0 0Q17 6 0 30", "gold-light")


def mug(pen, x, y, paint):
    pen.hoop(x + 18, y + 18, 9, 9, paint, 3)
    pen.box(x, y, 32, 36, paint, 7)


def cup(pen, x, y, scale=1, paint="gold"):
    with pen.at(x, y, scale):
        for _ in pen.both_sides():
            pen.rod("M32 98H54Q54 62 22 58", paint, 5)
        pen.symmetric("M0 14H22Q6 24 7 44Q38 52 38 110", paint)
        pen.box(0, 0, 60, 18, "plum", 4)
        pen.mark("star", 0, 82, 30, "white-light")


def dial(pen, x, y, radius, rim):
    pen.disc(x, y, radius, rim)
    pen.disc(x, y, radius * 0.78, "white")
    for _ in pen.around(12, x, y):
        pen.disc(0, radius * 0.64, 2.2, "grey-dark")
    with pen.at(x, y, radius / 50):
        pen.line("M-15 11L0 0L20 19", "ink-light", 5)


def screen(pen, x, y, width, height, case, motif="heart", tones=("violet-dark", "pink-light")):
    pen.box(x, y, width, height, case, 10)
    left, right = x - width / 2 + 9, x + width / 2 - 9
    pen.wash(band(y + 9, y + height - 9, left, right), *tones)
    pen.mark(motif, x, y + height / 2, min(width, height) * 0.46, "white-light")
    pen.shape(f"M{left} {y + height - 9}H{left + width * 0.36:.0f}L{left} {y + 20}Z", "#FFFFFF28")


def woofer(pen, x, y, radius, rim="grey"):
    pen.disc(x, y, radius, rim)
    pen.disc(x, y, radius * 0.78, "ink")
    pen.disc(x, y, radius * 0.3, rim)


def keys(pen, x, y, count, height=26):
    left = x - count * 9
    pen.box(x, y, count * 18, height, "white", 3)
    for index in range(1, count):
        pen.line(f"M{left + index * 18} {y + 2}V{y + height - 2}", "grey", 2)
        if index % 7 not in (0, 3):
            pen.box(left + index * 18, y + height * 0.42, 10, height * 0.58, "ink-dark", 1)


def face(pen, x, y, scale=1, asleep=False):
    with pen.at(x, y, scale):
        for _ in pen.both_sides():
            if asleep:
                pen.line("M10 3Q17-5 24 3", "ink-dark", 3.5)
            else:
                pen.oval(17, 3, 5, 6.5, "ink-dark")
                pen.disc(16, 5.5, 1.8, "white-light")
            pen.oval(29, -9, 7, 4.5, "#FF6FA880")
            pen.line("M0-6Q3-14 9-9", "ink-dark", 3)


def cat_ears(pen, x, y, gap, paint, scale=1):
    with pen.at(x, y, scale):
        for _ in pen.both_sides():
            with pen.at(gap, 0, turn=-22):
                pen.symmetric("M0-8H22Q16 24 0 38", paint)
                pen.symmetric("M0 2H10Q7 16 0 23", "pink-light")


def wings(pen, x, y, gap, paint="white", scale=1):
    with pen.at(x, y, scale):
        for _ in pen.both_sides():
            with pen.at(gap, 0):
                pen.shape("M0 10Q40 14 76 52Q86 20 62 4Q80-6 52-20Q56-40 0-24Z", paint)


def scallops(pen, x, y, count, radius, paints, drop=0):
    """A fringe of half rounds that hangs from the height y, as on an awning."""
    for index, offset in spread(count, (count - 1) * radius * 2):
        with pen.at(x + offset, y):
            low = -drop - radius
            half = f"M0 0H{radius}V{-drop}Q{radius} {low} 0 {low}"
            pen.symmetric(half, paints[index % len(paints)])


def picture_frame(pen, x, y, width, height, paint, ground, motif, motif_paint="white-light"):
    """Unlike the other props, this is centred on its point."""
    pen.box(x, y - height / 2, width, height, paint, 5)
    pen.box(x, y - height / 2 + 10, width - 20, height - 20, ground, 2)
    pen.mark(motif, x, y, min(width, height) * 0.46, motif_paint)


def portrait(pen, x, y, scale):
    """The idol's head and shoulders, centred on the point and about 180 across."""
    with pen.at(x, y, scale):
        for _ in pen.both_sides():
            pen.shape("M40 56Q92 66 84-10Q82-50 62-76Q50-30 48 10Z", "pink")
        pen.symmetric("M0-100Q30-100 46-88Q44-44 0-42", "white")
        bow(pen, 0, -60, "violet", 0.55)
        pen.disc(0, 14, 60, "pink")
        pen.oval(0, 0, 50, 46, "skin")
        pen.symmetric("M0 18L14 36L30 16L40 30L54 6Q60 68 0 70", "pink")
        face(pen, 0, -8, 1.25)
