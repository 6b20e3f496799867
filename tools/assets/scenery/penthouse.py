"""The fifth house: a penthouse above the city's lights."""

from . import interior, props
from .house import BACK, FINE, FRONT, HANGING, MAT, MIDDLE, PLAIN, SHABBY, SPLENDID, WALL
from .house import House, Item
from .interior import CEILING, FLOOR, band
from .props import candy, spread

CHANDELIER_HEIGHT = 480
WINDOW_HALF = 270


def room(pen, stage):
    walls = (
        ("#585A8E", "#7C7EB0", "#9A98C2"),
        ("#7C6C9E", "#B49EC0", "#D2BCD0"),
        ("#1D4660", "#256E7C", "#3A9292"),
        ("#4E1850", "#8E2A68", "#C04A80"),
    )
    interior.wall(pen, *walls[stage])
    trim = ("grey", "white", "bronze", "gold")[stage]
    if stage == SHABBY:
        _bare_plaster(pen)
    else:
        if stage == SPLENDID:
            interior.wallpaper(pen, "sparkle", 44, "#FFE68028", 100)
        for _ in pen.both_sides():
            pen.line(band(40, 760, 310, 660), trim, 5)
            if stage >= FINE:
                pen.line(
                    "M310 660L410 760M310 700L370 760M660 660L560 760M660 700L600 760", trim, 5
                )
        interior.wainscot(pen, 200, ("", "lilac", "navy", "white")[stage], trim)
    _view(pen, stage, trim)
    if stage == SHABBY:
        interior.floor(pen, "#9A94AC", "#5C5674")
        pen.shape("M-720-420L-330-380L-220-700L-720-820Z", "#FFFFFF28")
    elif stage == PLAIN:
        interior.planks(pen, "#C89478", "#7A4E60", 64)
    else:
        interior.tiles(pen, "#F3E6F2", "#A08CBE", "#2A1F5A90" if stage == FINE else "#E8A84880")
        pen.wash(
            interior.floor_patch(-WINDOW_HALF, WINDOW_HALF, FLOOR, -800), "#FFFFFF50", "#FFFFFF00"
        )
    interior.ceiling(pen, walls[stage][1], walls[stage][0], trim)
    interior.moulding(pen, FLOOR, 24, trim)
    interior.lighting(pen, "#FFE6C8", 0.26)


def _bare_plaster(pen):
    for _ in pen.both_sides():
        pen.line(f"M480 {FLOOR}V{CEILING}M270 320H720", "#FFFFFF28", 26)
    pen.line("M-560 60L-520 200L-480 50L-440 190L-400 70", "#C9B6E070", 64)
    interior.crack(pen, 440, 780)


def _view(pen, stage, trim):
    pane = band(FLOOR, 790, -WINDOW_HALF, WINDOW_HALF)
    if stage >= FINE:
        pane = interior.arch(0, FLOOR, WINDOW_HALF * 2, 810)
    pen.wash(pane, "#14144A", "#3A2C8A", "#B060B0", "#FFB0A0")
    with pen.inside(pane):
        interior.stars(pen, 36, -260, 260, 200, 790)
        interior.skyline(pen, -280, 280, FLOOR, 520, "#5A3F9E", "#FFD9F080", 52)
        interior.skyline(pen, -260, 280, FLOOR, 330, "#261C5E", "gold-light", 64)
        if stage == SPLENDID:
            for x, y, paint in ((-170, 520, "pink"), (180, 440, "sky"), (120, 670, "gold")):
                for _ in pen.around(12, x, y):
                    pen.line("M0 24V66", f"{paint}-light", 5, "22 14")
        pen.rod(f"M-90 {FLOOR}V810M90 {FLOOR}V810M-270 540H270", trim, 6)
        if stage == SHABBY:
            pen.line(
                "M-250 560L-110 770M-110 560L-250 770M110 200L250 500M250 200L110 500",
                "#FFF1C990",
                14,
            )
    pen.rod(pane, trim, 18)


def piano(pen, stage):
    pen.shadow(360)
    if stage <= PLAIN:
        paint = ("cocoa", "wood")[stage]
        height = (210, 260)[stage]
        pen.box(0, 0, 270, height, paint)
        pen.box(0, height - 6, 290, 18, paint)
        pen.line(band(22, 96, -104, 104), "shade", 6)
        props.legs(pen, 128, 116, paint, 16, 0)
        pen.box(0, 110, 300, 46, paint)
        props.keys(pen, 0, 122, 15, 30)
        if stage == SHABBY:
            pen.line("M-54 128V146M36 128V146M54 128V146", "ink-dark", 15)
            pen.shape("M-148 226H10Q-10 170-60 176Q-100 130-150 110Z", "silver")
            interior.crack(pen, 90, 104)
        else:
            pen.box(0, 164, 96, 70, "white", 3)
            pen.mark("note", 0, 200, 40, "ink-light")
            props.pot_plant(pen, -90, 272)
        return
    paint, trim = ("navy", "silver") if stage == FINE else ("white", "gold")
    pen.shape("M-160 190L96 372Q170 350 150 290Q90 270 60 190Z", paint)
    pen.line("M-110 212L90 352", "shine" if stage == FINE else "gold", 7)
    pen.rod("M110 190L96 300", trim, 6)
    if stage == FINE:
        props.legs(pen, 130, 120, paint, 20, 0)
    else:
        props.curled_legs(pen, 130, 120)
    pen.rod("M0 120V26M-20 20H20", trim, 9)
    pen.box(0, 112, 340, 84, paint, 22)
    pen.box(-34, 112, 262, 44, trim)
    props.keys(pen, -34, 120, 13, 30)
    if stage == SPLENDID:
        pen.mark("star", 132, 154, 40, "gold")
        pen.rod("M-130 196V236M-158 250Q-130 214-102 250", "gold", 6)
        for x, y in ((-158, 250), (-130, 240), (-102, 250)):
            props.candle(pen, x, y)
        pen.mark("note", -30, 352, 48, "pink", 14)
        props.sparkles(pen, (30, 390), (168, 240))


def vanity(pen, stage):
    pen.shadow(310)
    if stage == SHABBY:
        props.carton(pen, -50, 0, 130, 110)
        props.carton(pen, 70, 0, 100, 80)
        with pen.at(-44, 110, turn=-6):
            pen.box(0, 0, 96, 130, "grey", 4)
            pen.box(0, 9, 78, 112, "ice", 2)
            pen.line("M36 116L8 80L18 50M8 80L-24 70", "grey", 3)
        _bottle(pen, 70, 80, "olive")
        return
    if stage == PLAIN:
        props.legs(pen, 100, 110, "wood")
        props.drawers(pen, 0, 100, 240, 52, 1, "cream")
        pen.rod("M0 152V190", "wood", 10)
        _mirror(pen, 0, 246, 64, 64, "wood")
    elif stage == FINE:
        for x in (-96, 96):
            props.drawers(pen, x, 0, 96, 140, 3, "blush")
        pen.box(0, 134, 304, 18, "white")
        pen.box(0, 152, 220, 200, "white", 18)
        pen.box(0, 164, 156, 156, "ice")
        pen.line("M-50 260L-10 300M-50 226L24 300", "white-light", 7)
        for x, y in ((-94, 186), (-94, 234), (-94, 284), (-94, 334), (-32, 336)):
            props.bulb(pen, x, y, 10)
            props.bulb(pen, -x, y, 10)
    else:
        pen.glow(0, 270, 240, "gold-light", 0.5)
        props.curled_legs(pen, 124, 100)
        for x in (-112, 112):
            _mirror(pen, x, 240, 46, 82, "gold")
        _mirror(pen, 0, 272, 84, 118, "gold")
        pen.mark("crown", 0, 408, 64, "gold")
        for x in (-100, 0, 100):
            props.drawers(pen, x, 84, 100, 56, 1, "white")
        pen.box(0, 136, 330, 16, "gold")
        props.sparkles(pen, (-120, 372), (126, 360))
    for index, x in enumerate((-88, 92, 56, -126)[: stage + 1]):
        _bottle(pen, x, 152, candy(index * 2))


def _mirror(pen, x, y, across, up, frame):
    pen.oval(x, y, across, up, frame)
    pen.oval(x, y, across - 12, up - 12, "ice")
    with pen.at(x, y, across / 64):
        pen.line("M-30 6L-4 34M-22-16L18 26", "white-light", 6)


def _bottle(pen, x, y, paint):
    pen.box(x, y + 26, 12, 20, "gold", 3)
    pen.box(x, y, 30, 32, paint, 12)


def chandelier(pen, stage):
    props.cord(pen, 0, 60, CHANDELIER_HEIGHT, "gold" if stage >= FINE else "slate")
    pen.glow(0, 0, 120 + stage * 50, "gold-light")
    if stage == SHABBY:
        pen.line("M0 70Q26 56 0 40", "ink-light", 5)
        pen.box(0, 16, 28, 28, "slate", 4)
        pen.disc(0, -8, 28, "gold")
        pen.line("M-8-8L0 4L8-8", "white-light")
    elif stage == PLAIN:
        pen.rod("M-90 0V40H90V0M0 64V-10", "bronze", 6)
        for x, y in ((-90, -20), (0, -34), (90, -20)):
            pen.disc(x, y, 33, "cream")
            pen.box(x, y + 26, 26, 14, "bronze", 4)
    else:
        arms = ((56, 0), (120, 10)) if stage == FINE else ((60, 64), (76, -10), (140, 0), (200, 24))
        for _ in pen.both_sides():
            for x, y in arms:
                pen.rod(f"M0 {y - 10}Q{x * 0.9:.0f} {y - 76} {x} {y}", "gold", 6)
                pen.box(x, y - 4, 36, 9, "gold")
                props.candle(pen, x, y + 5, 30)
                _crystal(pen, x, y - 30)
            if stage == SPLENDID:
                pen.line("M0 120Q60 20 200 20M0-50Q80-110 140-10", "ice-light", 8, "1 13")
        pen.symmetric("M0-56Q40-26 10 6Q22 40 6 70", "gold")
        _crystal(pen, 0, -56)


def _crystal(pen, x, y):
    with pen.at(x, y):
        pen.symmetric("M0 0L11-22L0-40", "ice")


def carpet(pen, stage):
    if stage == SHABBY:
        pen.shape("M-200 56H170L210-60H-240Z", "grey")
        pen.oval(-120, -10, 46, 13, "shade")
        pen.rod("M176 60L218-54", "grey", 40)
        pen.ring(218, -54, 10, 10, "slate")
    elif stage == PLAIN:
        pen.symmetric("M0 76H240L290-80", "cream")
        pen.line(
            "M-236 0L-160 50L-80 0L0 50L80 0L160 50L236 0L170-56L84 0L0-56L-84 0L-170-56Z",
            "plum-light",
            6,
        )
    else:
        ground, inner = ("wine", "navy") if stage == FINE else ("red", "wine")
        for _ in pen.both_sides():
            for step in range(10):
                x, y = 262 + step * 6, 80 - step * 19
                pen.line(f"M{x} {y}H{x + 24}", "gold-light", 6)
        pen.symmetric("M0 88H262L320-98", ground)
        pen.line("M-242 74H242L290-82H-290Z", "gold", 7)
        pen.symmetric("M0 58Q60 20 230 0Q70-24 0-66", inner)
        for x, y in ((-210, 50), (210, 50), (-236, -56), (236, -56)):
            pen.mark("sparkle" if stage == FINE else "crown", x, y, 36, "gold-light")
        if stage == SPLENDID:
            for x, y in props.round_oval(16, 150, 42):
                pen.oval(x, y, 22, 8, "gold")
            for _ in pen.both_sides():
                for x, y in ((256, 84), (316, -92)):
                    pen.disc(x, y, 14, "gold")
        pen.oval(0, 0, 70, 20, "gold")


def painting(pen, stage):
    if stage == SHABBY:
        with pen.at(turn=8):
            pen.box(0, -70, 120, 140, "white", 2)
            pen.ring(0, 20, 24, 24, "pink")
            pen.line(
                "M0-4L-22-50H22ZM-34-16H34M-8 24V26M8 24V26M-8 12Q0 6 8 12M-24 34L-42 4M24 34L42 4",
                "pink",
            )
            props.tape(pen, 0, 70, 0)
    elif stage == PLAIN:
        pen.box(0, -80, 200, 160, "wood", 4)
        pen.box(0, -66, 172, 132, "sky", 2)
        pen.disc(44, 30, 20, "gold-light")
        pen.shape("M-85-65V-20L-36 34L6-16L36 6L85-40V-65Z", "violet")
        pen.shape("M-85-65V-44Q0-20 85-54V-65Z", "leaf")
    elif stage == FINE:
        pen.box(0, -120, 220, 240, "white", 4)
        for index, (x, y) in enumerate(((-50, 56), (50, 56), (-50, -56), (50, -56))):
            pen.box(x, y - 53, 96, 106, f"{candy(index + 1)}-dark", 0)
            props.portrait(pen, x, y, 0.46)
    else:
        pen.glow(0, 0, 230, "gold-light", 0.5)
        for x, y in props.round_oval(20, 106, 140):
            pen.disc(x, y, 19, "gold")
        pen.oval(0, 0, 106, 140, "gold")
        pen.oval(0, 0, 88, 122, "navy")
        props.portrait(pen, 0, -6, 0.95)
        pen.mark("crown", 0, 76, 52, "gold")
        props.bow(pen, 0, -136, "red")
        props.sparkles(pen, (-104, 146), (112, -130))


def gold_records(pen, stage):
    if stage == SHABBY:
        pen.line("M0 10V84", "cream-dark", 3)
        pen.disc(0, 84, 5, "grey")
        _record(pen, 0, 0, 52, "slate")
        pen.line("M14-14L26-22L24-34L36-38", "white-light", 3)
        return
    plaques = (((0, 0, 1.15, "silver"),), ((-56, 56, 0.85, "gold"), (56, -56, 0.85, "gold")))
    plaques += (((-74, -90, 0.72, "gold"), (74, -90, 0.72, "gold"), (0, 66, 1.1, "ice")),)
    for x, y, scale, metal in plaques[stage - 1]:
        with pen.at(x, y, scale):
            if metal == "ice":
                pen.glow(0, 0, 190, "ice-light")
                props.wings(pen, 0, 10, 60, "gold", 0.8)
                pen.mark("star", 0, 96, 54, "gold")
            pen.box(0, -84, 136, 168, "gold" if stage > PLAIN else "slate", 5)
            pen.box(0, -74, 116, 148, "navy", 2)
            _record(pen, 0, 16, 48, metal)
            pen.box(0, -62, 64, 18, metal, 3)


def _record(pen, x, y, radius, paint):
    pen.disc(x, y, radius, paint)
    pen.ring(x, y, radius * 0.76, radius * 0.76, "shine", 3, "40 24")
    pen.disc(x, y, radius * 0.34, "red")
    pen.disc(x, y, 4, "white-light")


def evening_gown(pen, stage):
    pen.shadow(150)
    props.tripod(pen, 270, "gold" if stage == SPLENDID else "cocoa", 44)
    pen.disc(0, 278, 10, "wood")
    pen.symmetric("M0 130H36Q38 160 22 186Q44 226 42 250Q10 252 10 268", "cream")
    bodice = "M0 180H23Q38 210 38 232Q16 246 0 226"
    if stage == SHABBY:
        pen.shape("M-42 250L34 206L26 182L50 100L22 116L4 92L-20 114L-48 102L-24 184Z", "olive")
        props.patch(pen, 4, 148, "grey")
        pen.line("M14 262Q52 250 46 176", "gold", 7)
    elif stage == PLAIN:
        pen.symmetric("M0 88Q44 86 66 104Q50 150 22 186", "blue")
        pen.symmetric(bodice, "blue")
        pen.box(0, 176, 52, 13, "white", 4)
        pen.line("M-54 112Q0 92 54 112", "white-light", 7, "1 15")
    elif stage == FINE:
        pen.symmetric("M0 10Q50 4 74 18Q24 60 38 130Q38 160 22 186", "red")
        pen.symmetric(bodice, "red")
        pen.line("M-20 180Q30 150 24 100M-10 70L-34 22M12 70L32 22", "shine", 5)
        pen.line("M-14 258Q0 232 14 258", "white-light", 8, "1 9")
        props.flower(pen, 22, 184, 17, "white")
    else:
        pen.glow(0, 130, 190, "ice-light", 0.5)
        for y, half, paint in ((8, 112, "violet"), (56, 94, "lilac"), (106, 70, "white")):
            pen.symmetric(
                f"M0 {y}Q{half / 4} {y - 12} {half / 2} {y + 4}"
                f"Q{half * 0.8:.0f} {y - 8} {half} {y + 14}Q{half - 14} 160 22 186",
                paint,
            )
        pen.symmetric(bodice, "violet")
        for x in (-44, 44):
            pen.disc(x, 240, 17, "white")
        props.bow(pen, 0, 182, "gold", 0.65)
        pen.mark("crown", 0, 296, 44, "gold")
        props.sparkles(pen, (-60, 40), (66, 86), (80, 270))


def afternoon_tea(pen, stage):
    pen.shadow(170)
    if stage == SHABBY:
        pen.symmetric("M0 0H52L42 90", "silver")
        pen.box(0, 88, 130, 12, "card", 2)
        props.mug(pen, -26, 100, "grey")
        pen.oval(34, 108, 20, 8, "wood")
        pen.line("M-26 146Q-36 158-26 168Q-18 178-26 188", "shine")
        return
    if stage == PLAIN:
        props.tripod(pen, 110, "wood", 46)
        pen.box(0, 108, 160, 16, "wood")
    elif stage == FINE:
        props.curled_legs(pen, 44, 90, "white")
        props.scallops(pen, 0, 124, 6, 15, ("blush",), drop=26)
    else:
        pen.rod("M-84 24V124M84 24V150H104M-84 48H84", "gold", 7)
        for x in (-70, 70):
            pen.hoop(x, 18, 16, 16, "gold", 5)
        for index, x in spread(4, 108):
            pen.box(x, 54, 30, 22, candy(index), 10)
        pen.box(0, 110, 190, 14, "white")
    with pen.at(-42 if stage > PLAIN else -22, 124):
        pen.hoop(-28, 28, 13, 14, "white", 4)
        pen.rod("M20 18L44 44", "white", 7)
        pen.oval(0, 26, 31, 26, "white")
        pen.disc(0, 56, 7, "gold")
        pen.mark("heart", 0, 26, 22, "pink-light")
    if stage == PLAIN:
        props.mug(pen, 46, 124, "sky")
    for tier in range(0 if stage == PLAIN else stage * 2 - 3):
        width, y = 80 - tier * 20, 124 + tier * 38
        pen.box(44, y, width, 38, "pink")
        props.scallops(pen, 44, y + 40, 4 - tier, 10, ("white",), drop=6)
    if stage > PLAIN:
        pen.mark("heart" if stage == FINE else "star", 44, 100 + stage * 76 - 76, 32, "red")


def puppy(pen, stage):
    pen.shadow(150)
    fur, ears = (("card", "cocoa"), ("cream", "wood"), ("white", "white"), ("white", "blush"))[
        stage
    ]
    if stage == SHABBY:
        pen.symmetric("M0 22H60L78-8", "silver")
        pen.line("M-60 2H-36M36 2H60M-54 12H-36", "grey", 3)
    elif stage >= FINE:
        pen.box(0, -6, 170, 36, "teal" if stage == FINE else "red", 18)
    with pen.at(0, 20 if stage >= FINE else 4):
        pen.rod("M30 20Q66 24 62 62", fur, 11)
        if stage == SPLENDID:
            pen.symmetric("M0 4H66Q56 50 26 76", "violet")
        pen.oval(0, 40, 38, 40, fur)
        for _ in pen.both_sides():
            pen.box(16, 0, 24, 40, fur, 11)
        pen.oval(0, 100, 46, 39, fur)
        for _ in pen.both_sides():
            if stage >= FINE:
                pen.mark("cloud", 48, 94, 62, ears, -80)
            else:
                pen.shape("M26 134Q66 132 60 78Q34 76 26 134Z", ears)
        props.face(pen, 0, 98)
        pen.oval(0, 94, 7, 5, "ink-dark")
        if stage == SHABBY:
            props.tape(pen, -6, 124, 14)
        elif stage == PLAIN:
            pen.rod("M-24 64Q0 54 24 64", "red", 7)
            pen.disc(0, 50, 8, "gold")
        else:
            pen.mark("cloud", 0, 140, 62, ears)
            props.bow(pen, 0, 58, "pink" if stage == FINE else "gold", 0.55)
        if stage == SPLENDID:
            pen.mark("crown", 0, 170, 48, "gold")
            props.sparkles(pen, (-70, 160), (78, 140))


def drapes(pen, stage):
    """Drawn about the middle of the rail. The icon shows only their top."""
    paint = ("silver", "blue", "pink", "red")[stage]
    for _ in pen.both_sides():
        _drape(pen, stage, paint)


def _drape(pen, stage, paint):
    with pen.surroundings():
        if stage == PLAIN:
            pen.shape("M230-300H298V-1016H210Z", paint)
            pen.line("M250-320L240-990M274-320V-990", "shade", 6)
        elif stage >= FINE:
            pen.shape("M262-290H304V-1016H222Q226-560 262-290Z", paint)
            pen.line("M282-330L270-1000", "shade", 6)
    if stage == SHABBY:
        pen.shape("M170 0Q230-24 296 0L290-300L262-270L236-316L214-260L190-280Z", paint)
        props.patch(pen, 244, -160, "olive")
        props.tape(pen, 176, -2)
        props.tape(pen, 290, -2, -30)
    elif stage == PLAIN:
        pen.shape("M196 0Q200-200 230-300H298V0Z", paint)
        pen.line("M230-20L250-280M268-20L274-280", "shade", 6)
        pen.box(264, -312, 80, 20, "white")
    else:
        pen.shape(f"M{190 - stage * 24} 0Q160-200 262-300H304V0Z", paint)
        pen.line("M190-20Q200-180 272-280M250-20Q250-170 286-276", "shade", 6)
        pen.box(282, -312, 58, 22, "gold")
    if stage == SPLENDID:
        for x in (76, 228):
            swag = f"M{x - 78} 0Q{x} -120 {x + 78} 0"
            pen.line(swag, "gold", 22, "1 16")
            pen.shape(f"{swag}Z", "wine")
        pen.mark("star", 152, 0, 50, "gold")
    if stage > SHABBY:
        pen.rod("M0 6H310", "gold" if stage >= FINE else "slate", 9)
        pen.disc(316, 6, 13, "gold" if stage >= FINE else "slate")


HOUSE = House(
    room,
    [
        Item(piano, -230, -230, BACK, 0.65),
        Item(vanity, 380, -231, BACK, 0.48),
        Item(chandelier, -112, CHANDELIER_HEIGHT, HANGING, 0.36),
        Item(carpet, 140, -240, MAT, 0.19),
        Item(painting, -225, 300, WALL + 1, 0.65),
        Item(gold_records, 185, 325, WALL + 1, 0.85),
        Item(evening_gown, 470, -230, MIDDLE, 0.37),
        Item(afternoon_tea, -470, -238, MIDDLE, 0.65),
        Item(puppy, 295, -231, FRONT, 0.9),
        Item(drapes, 140, 530, WALL, 0.7),
    ],
)
