"""Full-screen pictures behind the splash and the closet."""

from . import interior, props
from .interior import FLOOR, band
from .props import candy, spread

# The closet's idol stands this far above the middle of the screen.
PODIUM_HEIGHT = 130
CLOSET_LIFT = PODIUM_HEIGHT - FLOOR + 90


def splash(pen):
    pen.wash(band(-1300, 1300), "#241560", "#5B36B8", "#C25CC0", "#FF9CC0")
    for _ in pen.around(14, 0, 280):
        pen.symmetric("M0 0L190 1700", "#FFFFFF0D")
    pen.glow(0, 280, 760, "pink-light", 0.55)
    interior.stars(pen, 90, -540, 540, -300, 1260)
    floating = (
        ("heart", -410, 760, 90), ("star", 400, 820, 100), ("note", -430, -160, 96),
        ("heart", 420, -120, 76), ("star", -190, -330, 58), ("note", 150, 900, 64),
        ("heart", 200, -380, 52), ("star", -230, 1060, 64),
    )  # fmt: skip
    for index, (motif, x, y, size) in enumerate(floating):
        pen.glow(x, y, size * 1.3, f"{candy(index)}-light", 0.4)
        pen.mark(motif, x, y, size, candy(index), -x / 26)
    interior.skyline(pen, -560, 560, -1000, 560, "#8A48B4", "#FFE0F0A0", 76)
    interior.skyline(pen, -530, 560, -1010, 400, "#4A2A8C", "gold-light", 96)
    pen.wash(band(-1010, -640), "#2A186000", "#2A1860E0", "#2A1860")
    pen.shape(band(-1300, -1000), "#2A1860")


def closet(pen):
    with pen.at(0, CLOSET_LIFT):
        _fitting_room(pen, ("#8A58C8", "#D884CC", "#FFC0DC"), "heart", "#FBE3F2")
        _tall_mirror(pen, "gold", "#EDFDFF", "#CDBBF7")
        for x, y in ((262, -120), (262, 20), (262, 160), (262, 300), (232, 440), (130, 548)):
            props.bulb(pen, x, y, 14)
            props.bulb(pen, -x, y, 14)
        props.bow(pen, 0, 590, "pink", 1.5)
        _clothes_rail(pen)
        _hat_boxes(pen)
    _podium(pen, "pink", "white")


def halloween_closet(pen):
    with pen.at(0, CLOSET_LIFT):
        _fitting_room(pen, ("#170F3C", "#3C1F72", "#8A3C8C"), "moon", "#6A4A9C")
        _tall_mirror(pen, "plum", "#241560", "#FF9050")
        pen.glow(0, 330, 330, "gold-light")
        pen.disc(0, 330, 170, "#FFF0B8")
        pen.shape("M-240-210V-90Q-120-40 0-110Q130-30 240-70V-210Z", "#2A1860")
        pen.line("M-190-80V90L-140 150M-190 30L-230 90M-166 120L-186 180", "#2A1860", 14)
        for flip, x in ((False, -545), (True, 545)):
            interior.cobweb(pen, x, 560, flip)
        for _ in pen.both_sides():
            pen.rod("M420-240V120M360 170Q420 70 480 170M420 120V190", "slate", 9)
            for x, y in ((360, 170), (420, 190), (480, 170)):
                props.candle(pen, x, y, 54)
            _pumpkin(pen, 440, -320, 1.25)
            _pumpkin(pen, 330, -370, 0.7)
    _podium(pen, "orange", "plum")


def _fitting_room(pen, wall_tones, motif, floor_tone):
    interior.wall(pen, *wall_tones)
    interior.wallpaper(pen, motif, 38, "#FFFFFF22", 130)
    interior.tiles(pen, floor_tone, wall_tones[0], "#6A4DF028")
    pen.shape(band(-1800, -1490), wall_tones[0])
    interior.moulding(pen, FLOOR, 30, "lilac")


def _tall_mirror(pen, frame, *glass):
    outline = interior.arch(0, FLOOR, 524, 584)
    pen.wash(outline, *glass)
    pen.rod(outline, frame, 40)


def _clothes_rail(pen):
    pen.shadow(260, -440, -290)
    pen.rod("M-600 130H-330V-286M-366-288H-294", "gold", 10)
    for index, x in spread(3, 140):
        with pen.at(x - 456, 130):
            pen.line("M0 4V-22L-34-44H34L0-22", "cocoa", 5)
            pen.symmetric("M0-54L16-38L42-50L24-120Q56-180 62-250Q30-266 0-262", candy(index + 2))
            pen.box(0, -128, 52, 14, "white", 4)


def _hat_boxes(pen):
    pen.shadow(240, 430, -290)
    for index, (y, width) in enumerate(((-290, 200), (-190, 164), (-90, 124))):
        pen.box(430, y, width, 90, candy(index * 2))
        pen.box(430, y, 26, 90, "shine", 0)
        pen.box(430, y + 76, width + 16, 26, "white")
    pen.oval(430, 22, 84, 16, "cream")
    pen.shape("M386 26Q386 86 430 86Q474 86 474 26Z", "cream")
    props.bow(pen, 462, 40, "red", 0.6)


def _pumpkin(pen, x, y, scale):
    with pen.at(x, y, scale):
        pen.glow(0, 54, 130, "orange-light", 0.5)
        pen.rod("M0 100L8 126", "leaf", 13)
        for offset in (-36, 36, 0):
            pen.oval(offset, 54, 40, 54, "orange")
        for _ in pen.both_sides():
            pen.shape("M14 62L28 84L42 62Z", "gold")
        pen.symmetric("M0 34L12 42L22 34L44 44Q32 14 0 14", "gold")


def _podium(pen, side, top):
    with pen.at(0, PODIUM_HEIGHT):
        pen.glow(0, -20, 420, "cream-light", 0.5, squash=0.3)
        pen.symmetric("M0 0H250V-30Q240-86 0-88", side)
        pen.oval(0, 0, 250, 56, top)
        for x, y in props.round_oval(20, 244, 57)[6:15]:
            props.bulb(pen, x, y - 16, 7)
