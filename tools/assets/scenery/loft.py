"""The third house: a brick loft full of games and neon."""

from . import interior, props
from .house import BACK, FINE, FRONT, HANGING, MAT, MIDDLE, PLAIN, SHABBY, SPLENDID, WALL
from .house import House, Item, Shadow
from .interior import CEILING, FLOOR, band
from .props import candy, spread


def room(pen, stage):
    if stage == SHABBY:
        interior.wall(pen, "#54405E", "#7E5568", "#8C6270")
        interior.bricks(pen, "#3A235240", "#3A23521C")
        interior.crack(pen, -420, 760)
        interior.crack(pen, 470, 120, 20)
        interior.floor(pen, "#827C9C", "#4C4668")
        for x, y, turn in ((-300, -640, 70), (420, -700, -60), (120, -270, 80)):
            interior.crack(pen, x, y, turn)
    elif stage == PLAIN:
        interior.wall(pen, "#38407E", "#4F62A8", "#6A7CBE")
        interior.bricks(pen, "#FFFFFF20", "#FFFFFF12")
        interior.planks(pen, "#A08598", "#58466E", 120)
    elif stage == FINE:
        interior.wall(pen, "#1F1B52", "#35287E", "#56359C")
        interior.bricks(pen, "#120C3840", "#FF8CC014")
        interior.tiles(pen, "#4E4690", "#2A2358", "#1A144030")
    else:
        interior.wall(pen, "#120E3E", "#32197A", "#C0409E")
        _sunset(pen)
        interior.floor(pen, "#3B1C80", "#170F45")
        interior.floor_grid(pen, "#FF6FD030", 14)
        interior.floor_grid(pen, "#8FF0FAA0", 3)
    if stage < SPLENDID:
        _factory_window(pen, stage)
    interior.ceiling(pen, "#3A3268", "#221C48", "slate")
    pen.rod("M-720 940H720", "grey" if stage < FINE else "plum", 64)
    for x in interior.across(260):
        pen.box(x, 898, 22, 84, "slate", 5)
    interior.moulding(pen, FLOOR, 26, "slate")
    interior.lighting(pen, "#C9A8FF", 0.3)
    if stage >= FINE:
        pen.neon(f"M-720 {FLOOR + 26}H720", "sky-light", 7)
        pen.neon(f"M-720 {CEILING - 16}H720", "pink", 7)


def _factory_window(pen, stage):
    pane = interior.arch(0, -60, 440, 480)
    pen.wash(pane, "#1B1A55", "#45358F", "#C06FA8")
    interior.skyline(
        pen, -196, 160, -60, 260, "#251D58", ("#8F86B8", "gold-light", "sky-light")[stage]
    )
    with pen.inside(pane):
        pen.rod(
            "M-110-60V480M0-60V480M110-60V480M-220 80H220M-220 220H220M-220 360H220", "slate", 6
        )
    pen.rod(pane, "slate", 18)


def _sunset(pen):
    interior.stars(pen, 60, -700, 700, 200, 840)
    pen.glow(0, 130, 560, "pink-light")
    stripes = "".join(band(-170 + step * 56, -150 + step * 62) for step in range(5))
    with pen.inside(stripes + band(108, 480)):
        pen.wash(
            "M-320 120C-320 546 320 546 320 120C320-306-320-306-320 120Z", "gold-light", "pink-dark"
        )
    for _ in pen.both_sides():
        peaks = "M170-230L330-20L410-110L540 110L720-120V-230Z"
        pen.shape(peaks, "#261566")
        pen.line(f"{peaks}M330-20L350-230M540 110L490-230M540 110L620-230", "#8FF0FA90")


def gaming_rig(pen, stage):
    pen.shadow(370)
    if stage == SHABBY:
        props.crate(pen, 0, 0, 220, 100, "card")
        pen.line("M-40 290L-10 236L40 300", "silver", 5)
        pen.box(-14, 100, 180, 140, "grey", 20)
        props.screen(pen, -30, 114, 128, 112, "slate", "bolt", ("teal-dark", "mint-light"))
        pen.line("M54 200H55M54 172H55", "ink-light", 15)
        _gamepad(pen, 100, 20, "grey")
    elif stage == PLAIN:
        props.legs(pen, 130, 140, "slate", 14, 0)
        pen.box(0, 136, 320, 20, "red")
        pen.box(-30, 156, 24, 30, "slate", 2)
        props.screen(pen, -30, 178, 210, 126, "slate", "bolt", ("blue-dark", "mint-light"))
        pen.box(116, 156, 46, 120, "white", 12)
        pen.line("M116 176V256", "blue", 6)
        _gamepad(pen, -40, 22, "white")
    elif stage == FINE:
        for _ in pen.both_sides():
            pen.rod("M90 6H156L110 140", "slate", 16)
            props.screen(pen, 88, 176, 172, 116, "navy", "bolt", ("violet-dark", "sky-light"))
        pen.box(0, 156, 60, 22, "slate", 2)
        props.screen(pen, 0, 294, 172, 96, "navy")
        pen.box(0, 136, 350, 24, "navy")
        pen.neon("M-160 136H160", "mint-light", 6)
        pen.box(0, 0, 130, 110, "navy")
        for x, light in ((-30, "pink"), (30, "sky")):
            pen.ring(x, 55, 21, 21, light, 7)
    else:
        pen.glow(0, 240, 260, "sky-light", 0.45)
        pen.symmetric("M0 0H150L184 150L190 330L120 420", "white")
        pen.symmetric("M0 170H164L168 320L110 398", "navy")
        pen.wash("M-150 196Q0 216 150 196V320Q0 300-150 320Z", "violet-dark", "pink-light")
        for index, x in spread(5, 220):
            pen.mark("heart" if index % 2 else "star", x, 246 + index % 2 * 24, 40, "white-light")
        pen.text("1UP", 0, 340, 48, "mint-light")
        pen.symmetric("M0 120H186L160 176", "lilac")
        for index, x in spread(9, 250):
            pen.box(x, 138, 22, 18, f"{candy(index)}-dark", 4)
        pen.symmetric("M0 16H110L130 104", "navy")
        for x, light in ((-72, "pink"), (0, "gold"), (72, "sky")):
            pen.ring(x, 60, 24, 24, light, 8)
        for _ in pen.both_sides():
            pen.neon("M180 190L182 326L116 410H0", "sky", 6)


def _gamepad(pen, x, y, paint):
    with pen.at(x, y):
        pen.symmetric("M0-6H16Q50-40 46 0Q42 26 22 24", paint)
        pen.line("M-31 8H-17M-24 1V15", "ink-light")
        pen.line("M20 5H21M29 12H30", "red", 7)


def beanbag(pen, stage):
    if stage <= PLAIN:
        top = (84, 150)[stage]
        pen.shape(
            f"M-96 10Q-124 60-70 {top - 20}Q-30 {top + 30} 20 {top - 20}"
            "Q50 76 92 66Q124 30 96 8Q0-10-96 10Z",
            ("olive", "orange")[stage],
        )
        pen.line(f"M-60 {top - 40}Q-20 30 70 52", "shade", 8)
        if stage == SHABBY:
            props.patch(pen, -56, 34, "grey")
            pen.line("M104 6H105M124 0H125M116 18H117M140 6H141", "white-light", 9)
        else:
            _gamepad(pen, 22, 84, "white")
    elif stage == FINE:
        for _ in pen.both_sides():
            pen.disc(48, 168, 30, "mint")
        pen.symmetric("M0 0H70Q136 20 100 100Q84 172 0 172", "mint")
        for x in (-48, 48):
            pen.disc(x, 172, 17, "white-light")
            pen.disc(x, 172, 9, "ink-dark")
            pen.oval(x * 1.4, 124, 13, 8, "pink-light")
            pen.oval(x * 1.6, 14, 32, 16, "mint")
        pen.line("M-26 138Q0 116 26 138", "ink-light", 5)
        pen.oval(0, 62, 70, 36, "cream")
    else:
        pen.glow(0, 100, 170, "pink-light", 0.5)
        props.wings(pen, 0, 130, 64, "ice", 0.9)
        pen.symmetric("M0 0H70Q132 20 98 100Q84 186 0 186", "white")
        props.cat_ears(pen, 0, 176, 52, "white", 0.9)
        pen.symmetric("M0 182H16L0 256", "gold")
        for index, x in spread(4, 66):
            pen.disc(x, 180 - abs(x) / 4, 17, candy(index))
        props.face(pen, 0, 134, 1.4, asleep=True)
        pen.oval(0, 58, 76, 36, "pink")
        pen.mark("star", 0, 60, 44, "gold-light")
        props.sparkles(pen, (-86, 226), (96, 216))


def neon_sign(pen, stage):
    if stage == SHABBY:
        pen.line("M-70 40L0 96L70 30", "grey")
        with pen.at(turn=-7):
            pen.box(0, -44, 190, 88, "slate")
            pen.neon("M-58-20Q-76 0-58 20Q-34 34-24 0Q-34-34-58-20Z", "red", 7)
            pen.line("M12-24V24L54-24V24", "grey", 8)
            pen.line("M90-30Q130-50 112-84", "ink-dark", 5)
    elif stage == PLAIN:
        pen.box(0, -56, 290, 112, "navy", 30)
        _live(pen, 0, "pink")
    elif stage == FINE:
        pen.neon(
            "M-130 76H130Q170 76 170 36V-20Q170-60 130-60H-60"
            "L-110-98L-100-60H-130Q-170-60-170-20V36Q-170 76-130 76Z",
            "sky",
        )
        _live(pen, 8, "pink")
    else:
        pen.symmetric("M0-76H150L186 0L150 76", "navy")
        for _ in pen.both_sides():
            pen.neon("M0-76H150L186 0L150 76H0", "gold")
            pen.neon("M190 30Q250 36 296 90Q300 34 262 16Q286 4 250-16Q256-44 190-34", "sky")
            pen.neon("M0 96H48L62 146L26 122L0 156", "gold", 7)
        _live(pen, 0, "pink")


def _live(pen, y, paint):
    with pen.at(0, y):
        pen.neon("M-104 30V-30H-68M-40 30V-30M-14 30L12-30L38 30M104 30H66V-30H104M66 0H96", paint)


def arcade(pen, stage):
    if stage == SHABBY:
        props.carton(pen, 0, 0, 160, 140)
        pen.box(0, 140, 150, 160, "card", 3)
        props.screen(pen, 0, 168, 110, 86, "grey", "star", ("slate-dark", "teal-dark"))
        pen.text("PLAY", 0, 266, 30, "red-dark")
        props.tape(pen, 58, 246, -40)
        _joystick(pen, -40, 132)
        return
    paint, trim = (("blue", "gold"), ("pink", "sky"), ("violet", "gold"))[stage - 1]
    seats = (-84, 84) if stage == SPLENDID else (0,)
    for index, x in enumerate(seats):
        with pen.at(x, 0):
            pen.symmetric("M0 0H80V150L92 166L78 200V310L88 318V372", paint)
            pen.box(0, 322, 150, 42, trim if stage == PLAIN else "navy")
            pen.text(("PLAY", "STAR")[index], 0, 331, 34, "white-light")
            props.screen(
                pen,
                0,
                204,
                136,
                106,
                "navy",
                ("star", "bolt")[index],
                ("navy-dark", "violet-light"),
            )
            pen.symmetric("M0 152H92L78 196", trim)
            _joystick(pen, -44, 168)
            pen.line("M14 172H15M36 178H37M58 172H59", "red-dark", 15)
            pen.box(0, 40, 64, 76, "navy")
            pen.line("M-12 76V98M12 76V98", "gold", 7)
            if stage >= FINE:
                pen.neon("M-68 14V138M68 14V138", "sky" if stage == FINE else "pink", 6)
    if stage == FINE:
        props.cat_ears(pen, 0, 378, 54, "pink", 1.2)
    elif stage == SPLENDID:
        pen.symmetric("M0 372H180Q150 450 0 456", "gold")
        for x, y in ((-146, 388), (-104, 412), (-56, 428), (56, 428), (104, 412), (146, 388)):
            props.bulb(pen, x, y, 8, "pink")
        pen.mark("star", 0, 440, 92, "pink")


def _joystick(pen, x, y):
    pen.rod(f"M{x} {y}V{y + 30}", "silver", 4)
    pen.disc(x, y + 34, 12, "red")


def light_panels(pen, stage):
    if stage == SHABBY:
        pen.line("M-100 50Q-60-20-10 30Q40 70 60-10Q70-60 104-76", "grey", 11)
        for index, (x, y) in enumerate(((-84, 28), (-46, 12), (20, 46), (54, 8), (78, -52))):
            if index % 2 == 0:
                props.bulb(pen, x, y, 8, "mint")
        props.tape(pen, -98, 46, 40)
        props.tape(pen, 4, 40, -60)
    elif stage == PLAIN:
        for index, x in spread(3, 130):
            pen.neon(
                f"M{x - 30} {-80 + index * 14}L{x + 30} {60 + index * 14}", candy(index * 2), 14
            )
    elif stage == FINE:
        for index, (x, y) in enumerate(
            ((-78, 45), (0, 0), (0, 90), (78, -45), (-78, -45), (78, 135))
        ):
            pen.glow(x, y - 30, 100, f"{candy(index)}-light", 0.5)
            with pen.at(x, y - 30):
                pen.symmetric("M0 42H24L48 0L24-42", candy(index))
                pen.symmetric("M0 26H15L30 0L15-26", "shine")
    else:
        pen.glow(0, 0, 220, "pink-light", 0.7)
        rows = (".##.##.", "#######", "#######", ".#####.", "..###..", "...#...")
        for row, cells in enumerate(rows):
            paint = ("pink", "orange", "gold", "mint", "sky", "violet")[row]
            for column, x in spread(7, 228):
                if cells[column] == "#":
                    pen.box(x, 76 - row * 38, 35, 35, paint, 6)
                    pen.box(x - 5, 94 - row * 38, 14, 10, "shine", 3)
        props.sparkles(pen, (-104, -84), (106, -70), (0, 130))


def fridge(pen, stage):
    if stage == SHABBY:
        pen.box(0, 0, 124, 80, "teal", 12)
        pen.box(0, 74, 134, 24, "silver")
        props.tape(pen, -30, 44, -20)
        pen.box(30, 98, 26, 42, "red", 5)
        pen.hoop(0, 60, 22, 6, "silver", 4)
    elif stage == PLAIN:
        props.legs(pen, 44, 20, "slate", 10, 0)
        pen.box(0, 12, 130, 170, "mint", 26)
        pen.line("M-63 126H63", "teal-dark")
        pen.rod("M-44 142V160M-44 76V108", "silver", 6)
        pen.mark("star", 20, 80, 34, "gold")
        pen.mark("heart", 30, 152, 24, "pink")
    else:
        grand = stage == SPLENDID
        pen.glow(0, 130, 160, "sky-light", 0.5)
        pen.box(0, 0, 150, 270 if grand else 216, "pink" if grand else "navy", 16)
        base = 74 if grand else 22
        pen.box(0, base, 120, 156, "ice")
        for row in range(3):
            for index, x in spread(4, 81):
                pen.box(x, base + 6 + row * 50, 20, 36, candy(index + row), 5)
        if grand:
            pen.box(-16, 18, 84, 34, "navy")
            pen.disc(48, 36, 12, "gold")
            props.scallops(pen, 0, 272, 5, 17, ("white", "sky"), drop=20)
            pen.rod("M10 330L26 368H46", "white", 6)
            pen.symmetric("M0 272H26L34 336", "gold")
            pen.mark("heart", 0, 304, 28, "pink")
        else:
            pen.neon("M-50 196H50", "sky", 7)


def robot(pen, stage):
    if stage == SHABBY:
        pen.rod("M-18 30V4M18 30V4M-36 74L-58 48M36 74L56 96", "grey", 7)
        pen.box(0, 26, 68, 62, "silver", 5)
        pen.box(0, 42, 68, 28, "orange", 0)
        with pen.at(0, 88, turn=10):
            pen.line("M0 54V70L12 80", "grey")
            pen.box(0, 0, 78, 56, "card", 3)
            pen.disc(-16, 32, 11, "white")
            pen.line("M-16 32H-15M14 32H24M-14 12H14", "ink-light", 6)
        return
    shell = ("", "sky", "white", "white")[stage]
    if stage == PLAIN:
        pen.box(0, 0, 100, 30, "slate", 15)
        pen.line("M-32 15H-31M0 15H1M32 15H33", "silver", 15)
    elif stage == FINE:
        pen.disc(0, 26, 27, "slate")
        props.cat_ears(pen, 0, 170, 34, "pink")
    else:
        pen.glow(0, 110, 160, "sky-light")
        props.wings(pen, 0, 92, 36, "gold", 0.9)
        pen.symmetric("M0-8Q30 20 18 44", "sky")
        pen.hoop(0, 204, 38, 9, "gold", 6)
        props.sparkles(pen, (-78, 196), (80, 30))
    pen.rod("M-40 82L-62 56M40 82L68 106", shell, 14)
    pen.box(0, 30, 82, 72, shell, 10 if stage == PLAIN else 32)
    pen.mark("heart", 0, 66, 32, "red")
    if stage == PLAIN:
        pen.line("M0 170V196", "silver", 5)
        props.bulb(pen, 0, 198, 8, "red")
    pen.box(0, 98, 112, 80, shell, 14 if stage == PLAIN else 36)
    pen.box(0, 112, 86, 52, "navy", 22)
    pen.line("M-28 136Q-19 152-10 136M28 136Q19 152 10 136M-7 126Q0 120 7 126", "sky-light", 5)


def dance_mat(pen, stage):
    half = (200, 236, 270, 300)[stage]
    if stage >= FINE:
        pen.box(0, -110, half * 2 + 60, 26, "slate")
    pen.symmetric(f"M0 84H{half - 30}L{half + 30}-86", ("card", "violet", "silver", "navy")[stage])
    for row, y in enumerate((54, 2, -54)):
        for column in (-1, 0, 1):
            width = (half - 24 + row * 19) * 0.62
            with pen.at(column * width * 1.06, y):
                _dance_pad(pen, stage, width, column, row)
    if stage == SHABBY:
        props.tape(pen, -half - 10, -74)
        props.tape(pen, half - 36, 78, -20)
    elif stage == SPLENDID:
        pen.neon(f"M{30 - half} 84H{half - 30}L{half + 30}-86H{-half - 30}Z", "pink", 7)
        for index, x in spread(13, half * 2):
            props.bulb(pen, x, -99, 6, candy(index))


def _dance_pad(pen, stage, width, column, row):
    has_arrow = (column + row) % 2 == 0
    if stage == SPLENDID or stage > SHABBY and has_arrow:
        pen.box(0, -22, width, 44, candy(column + row * 2 + 1), 14 if stage == PLAIN else 4)
    ink = "white-light" if stage else "cocoa-light"
    if has_arrow and column:
        pen.line(
            f"M{-column * 28} 0H{column * 28}M{column * 8} 12L{column * 30} 0L{column * 8}-12",
            ink,
            7,
        )
    elif has_arrow:
        tip = 12 if row == 0 else -12
        pen.line(f"M0 {-tip}V{tip}M-26 0L0 {tip}L26 0", ink, 7)
    elif stage >= FINE:
        pen.mark("star", 0, 0, 32, "white-light")


def figure_shelf(pen, stage):
    if stage == SHABBY:
        with pen.at(turn=5):
            pen.box(0, -60, 170, 16, "card", 3)
            _figure(pen, -30, -44, "grey")
            pen.box(44, -44, 34, 34, "olive", 3)
            pen.rod("M-56-62V-86M56-62V-86", "grey", 6)
    elif stage == PLAIN:
        pen.box(0, -60, 230, 18, "red")
        for index, x in spread(3, 144):
            _figure(pen, x, -42, candy(index))
    elif stage == FINE:
        for index, (x, y) in enumerate(((-58, -110), (58, -110), (0, 6))):
            pen.box(x, y, 112, 112, "white")
            pen.box(x, y + 9, 94, 94, "navy", 4)
            pen.glow(x, y + 60, 56, f"{candy(index)}-light")
            _figure(pen, x, y + 10, candy(index))
    else:
        pen.glow(0, 20, 220, "gold-light", 0.5)
        pen.shape(interior.arch(0, -130, 250, 170), "gold")
        pen.shape(interior.arch(0, -116, 222, 156), "navy")
        pen.box(0, -18, 226, 12, "gold", 2)
        for index, x in spread(3, 144):
            _figure(pen, x, -114, candy(index + 2))
        pen.glow(0, 60, 100, "pink-light")
        props.wings(pen, 0, 46, 22, scale=0.8)
        with pen.at(0, -6, 1.45):
            _figure(pen, 0, 0, "pink")
        pen.mark("crown", 0, 128, 40, "gold")
        props.sparkles(pen, (-104, 140), (116, 110))


def _figure(pen, x, y, paint):
    with pen.at(x, y):
        pen.box(0, 0, 48, 8, "silver", 4)
        pen.symmetric("M0 10H20L8 42", paint)
        for _ in pen.both_sides():
            pen.oval(24, 50, 8, 18, paint)
        pen.disc(0, 58, 21, "skin")
        pen.symmetric("M0 68L10 62L22 58Q24 82 0 82", paint)
        pen.line("M-8 53V56M8 53V56", "ink-dark")


def drone(pen, stage):
    paint = ("card", "slate", "white", "gold")[stage]
    if stage == SHABBY:
        pen.line("M0 20Q14 50 0 76", "cream-light", 3)
        pen.oval(0, 116, 36, 42, "red")
        pen.oval(-12, 130, 7, 11, "shine")
        pen.box(0, -30, 84, 54, paint, 4)
        props.tape(pen, -26, 20, 10)
    elif stage == SPLENDID:
        pen.glow(0, 0, 170, "sky-light")
        pen.wash("M-30-20H30L80-150H-80Z", "#8FF0FA90", "#8FF0FA00")
        pen.disc(0, 30, 50, "ice")
        pen.mark("heart", 0, 50, 36, "pink")
        pen.oval(0, 0, 108, 32, paint)
        for index, x in spread(4, 164):
            props.bulb(pen, x, 0, 8, candy(index * 2))
    else:
        for _ in pen.both_sides():
            pen.rod("M20 0L76 14V34M22-20L40-48", paint, 8)
            pen.oval(76, 38, 42, 6, "#DFF6FFB0")
            if stage == FINE:
                pen.hoop(76, 36, 44, 12, "pink", 5)
        if stage == FINE:
            props.cat_ears(pen, 0, 34, 28, "white", 0.75)
        pen.box(0, -30, 88, 46 + (stage - 1) * 24, paint, 14 * stage)
    pen.disc(0, -4, 21, "navy")
    pen.disc(0, -4, 12, "sky")
    pen.disc(-4, 0, 4, "white-light")


HOUSE = House(
    room,
    [
        Item(gaming_rig, 380, -231, BACK, 0.48),
        Item(beanbag, -420, -230, MIDDLE, 0.44),
        Item(neon_sign, -10, 450, WALL, 0.6),
        Item(arcade, -240, -235, BACK, 0.7),
        Item(light_panels, -185, 290, WALL, 0.7),
        Item(fridge, 330, -223, MIDDLE, 0.76),
        Item(robot, 110, -230, FRONT, 0.6),
        Item(dance_mat, 155, -240, MAT, 0.15),
        Item(figure_shelf, 155, 335, WALL, 0.95),
        Item(drone, -130, 330, HANGING, 0.85),
    ],
    shadows=(
        Shadow(-420, -230, 110),
        Shadow(-240, -235, 231),
        Shadow(330, -223, 135),
        Shadow(110, -230, 80),
        Shadow(155, -245, 91),
        Shadow(-130, -240, 90),
    ),
)
