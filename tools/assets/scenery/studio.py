"""The sixth house: a star's own studio."""

from . import interior, props
from .house import BACK, FINE, FRONT, HANGING, MAT, MIDDLE, PLAIN, SHABBY, SPLENDID, WALL
from .house import House, Item
from .interior import CEILING, FLOOR, band
from .props import candy, spread
from .sketch import colour

BALL_HEIGHT = 480
RIG_HEIGHT = 530


def room(pen, stage):
    if stage == SHABBY:
        interior.wall(pen, "#33345C", "#4C507C", "#62648C")
        for x in interior.across(46):
            pen.line(f"M{x} {FLOOR}V{CEILING}", "#1E1A4030", 12)
        pen.box(0, FLOOR, 560, 720, "#4FA07C", 4)
        pen.line("M-200 470Q-170 200-220-200M160 470Q200 100 170-200", "shade", 8)
        props.tape(pen, -270, 480)
        props.tape(pen, 270, 480, -30)
        interior.floor(pen, "#6C688C", "#3C3858")
        pen.line("M-720-700Q-400-640-360-760Q-300-860 100-800Q500-740 720-820", "#24123F70", 9)
    elif stage == PLAIN:
        interior.wall(pen, "#262A68", "#37479A", "#4C66B8")
        _acoustic_foam(pen)
        interior.planks(pen, "#B4806C", "#5C3C58", 84)
    elif stage == FINE:
        interior.wall(pen, "#3A1048", "#8C2260", "#C8407A")
        for x in interior.across(92):
            pen.box(x, FLOOR, 40, 1100, "#24123F30", 20)
            pen.box(x + 40, FLOOR, 12, 1100, "#FFFFFF18", 6)
        props.scallops(pen, 0, CEILING, 7, 104, ("wine",))
        interior.tiles(pen, "#524290", "#231A50", "#FFFFFF14")
    else:
        _arena(pen)
    if stage < SPLENDID:
        interior.ceiling(pen, "#2A2458", "#17123A", "slate")
    interior.moulding(pen, FLOOR, 20, "gold" if stage >= FINE else "slate")
    interior.lighting(pen, "#FFC8F0", 0.32)


def _acoustic_foam(pen):
    for row, y in enumerate(range(FLOOR + 30, CEILING - 100, 150)):
        for column, x in enumerate(interior.across(150)):
            pen.box(x, y, 138, 138, "#1B1A5048" if (row + column) % 2 else "#8FB0FF20")
            with pen.at(x, y + 69, turn=(row + column) % 2 * 90):
                pen.line("M-36-50V50M0-50V50M36-50V50", "#1B1A5030", 12)


def _arena(pen):
    interior.wall(pen, "#0F0C3A", "#2C1A7A", "#8438B8")
    interior.stars(pen, 120, -700, 700, 300, 1480)
    for index, x in spread(6, 1200):
        with pen.at(x, FLOOR, turn=x / 34):
            pen.wash(
                "M-14 0L-120 1500H120L14 0Z", "#FFFFFF00", f"{('#8FF0FA', '#FF8CC0')[index % 2]}58"
            )
    for row, y in enumerate((230, 140, 40, -70, -180)):
        size = 16 + row * 4
        paint = ("#3D2488", "#35207C", "#2C1A6E", "#241560", "#1C1052")[row]
        for index, x in enumerate(interior.across(size * 3)):
            lift = y + (x / 70) ** 2 + index * 7 % 12
            pen.disc(x, lift, size, paint)
            pen.box(x, lift - size - 150, size * 3.1, 156, paint, size)
            if (index + row) % 2:
                with pen.at(x + size, lift + size, turn=index * 23 % 50 - 25):
                    pen.line(f"M0 0V{size * 1.5}", f"{candy(index + row)}-light", size / 3.4)
    interior.moulding(pen, CEILING - 10, 24, "plum")
    interior.floor(pen, "#5A34A8", "#1C1250")
    interior.floor_grid(pen, "#FFE68040", 3)


def platform(pen, stage):
    if stage == SHABBY:
        for _, x in spread(4, 450):
            pen.box(x, -104, 50, 34, "cocoa", 2)
        for row in range(4):
            half = 226 + row * 14
            with pen.at(0, 36 - row * 37):
                pen.symmetric(f"M0 32H{half}L{half + 12} 0", "card")
        pen.line("M-170-20L-130 6M-170 6L-130-20", "red", 8)
        return
    half = 260 + stage * 26
    side, top = (("slate", "wood"), ("violet", "white"), ("gold", "navy"))[stage - 1]
    if stage == SPLENDID:
        pen.glow(0, -30, 470, "pink-light", squash=0.42)
        pen.oval(0, -62, half + 36, 100, "pink")
        pen.oval(0, -44, half + 36, 100, "white")
    pen.symmetric(f"M0 0H{half}V-36Q{half - 10}-122 0-124", side)
    pen.oval(0, 0, half, 86, top)
    if stage == PLAIN:
        pen.ring(0, 0, half - 40, 68, "shade")
        return
    for index, (x, y) in enumerate(props.round_oval(24, half - 6, 88)[7:18]):
        props.bulb(pen, x, y - 20, 8, "gold" if stage == FINE else candy(index))
    pen.ring(0, 0, half - 26, 72, "pink" if stage == FINE else "sky-light", 7)
    if stage == SPLENDID:
        pen.symmetric("M0 64L56 26L250 22L100-12L160-58L0-34", "gold")


def speakers(pen, stage):
    for index, _ in enumerate(pen.both_sides()):
        with pen.at(465, 0), pen.surroundings(when=index == 1):
            pen.shadow(170)
            _speaker(pen, stage)


def _speaker(pen, stage):
    if stage == SHABBY:
        props.crate(pen, 0, 0, 120, 190, "card")
        pen.box(0, 190, 96, 120, "cocoa", 4)
        props.woofer(pen, 0, 244, 34)
        props.tape(pen, 14, 256, -40)
    elif stage == PLAIN:
        props.tripod(pen, 240, "slate")
        pen.box(0, 230, 112, 170, "slate", 14)
        props.woofer(pen, 0, 288, 44)
        props.woofer(pen, 0, 364, 20)
    else:
        case, rim = ("navy", "sky") if stage == FINE else ("white", "gold")
        if stage == SPLENDID:
            props.wings(pen, 0, 440, 48, "gold", 0.8)
            pen.mark("star", 0, 520, 60, "gold")
        for level in range(stage + 1):
            width = 150 - level * 12
            pen.box(0, level * 124, width, 124, case, 14)
            pen.glow(0, level * 124 + 62, 80, f"{candy(level * 2)}-light", 0.4)
            props.woofer(pen, 0, level * 124 + 62, width * 0.33, rim if level % 2 else "pink")


def spotlights(pen, stage):
    with pen.surroundings():
        if stage <= PLAIN:
            pen.rod("M-720 30H720", ("cocoa", "slate")[stage], 10)
        else:
            metal = "silver" if stage == FINE else "gold"
            pen.line(
                "M-720 30" + "".join(f"L{x} {30 + x // 40 % 2 * 44}" for x in range(-680, 721, 40)),
                metal,
                5,
            )
            pen.rod("M-720 30H720M-720 74H720", metal, 7)
    places = ((-300, 300), (-330, 330), (-420, -230, 230, 420), (-450, -310, -170, 170, 310, 450))[
        stage
    ]
    for index, x in enumerate(places):
        with pen.at(x, 0), pen.surroundings(when=index > 0):
            pen.rod("M0 30V-10", "slate", 7)
            with pen.at(0, -20, turn=-x / 18):
                _spotlight(pen, stage, "gold" if stage <= PLAIN else candy(index * 2))


def _spotlight(pen, stage, light):
    with pen.surroundings():
        tone = colour(f"{light}-light")
        pen.wash(f"M-24-40H24L{50 + stage * 12}-330H{-50 - stage * 12}Z", f"{tone}80", f"{tone}00")
    if stage == SHABBY:
        pen.symmetric("M0 40H13V-14L26-42", "red")
        props.tape(pen, 0, 14, 10)
    elif stage == PLAIN:
        pen.box(0, -42, 62, 76, "slate", 14)
        for _ in pen.both_sides():
            pen.shape("M30-36L54-66L34-62L22-42Z", "slate")
    else:
        if stage == SPLENDID:
            props.wings(pen, 0, 0, 50, "white", 0.5)
        pen.symmetric("M0 34Q44 34 38-42", "white" if stage == FINE else "gold")
        pen.mark("star", 0, -4, 28, light)
    pen.oval(0, -42, 24 + stage * 4, 11, light)


def drum_kit(pen, stage):
    pen.shadow(290)
    if stage == SHABBY:
        pen.rod("M84 4V150", "wood", 6)
        pen.shape("M40 150Q84 176 128 150Z", "silver")
        pen.disc(84, 168, 6, "slate")
        for x, height, paint in ((-56, 110, "blue"), (36, 80, "silver")):
            with pen.at(x, 0):
                pen.symmetric(f"M0 0H48L38 {height}", paint)
                pen.box(0, 0, 104, 12, paint, 4)
        pen.rod("M-90 150L-44 114M-20 156L-60 114", "wood", 5)
        return
    shell, metal = (("red", "silver"), ("teal", "silver"), ("pink", "gold"))[stage - 1]
    for _ in pen.both_sides():
        for x, height in ((116, 170), (88, 250), (140, 216))[:stage]:
            pen.rod(f"M{x} 4V{height}", metal, 4)
            with pen.at(x, height, turn=12):
                pen.oval(0, 0, 44, 9, "gold")
        if stage >= FINE:
            _drum(pen, 100, 44, 0, shell, metal)
        _drum(pen, 40, 138, 10, shell, metal)
    pen.disc(0, 74, 74, shell)
    pen.disc(0, 74, 60, "white")
    if stage >= FINE:
        pen.mark("bolt" if stage == FINE else "star", 0, 74, 76, "gold")
    if stage == SPLENDID:
        for index, (x, y) in enumerate(props.round_oval(12, 67, 67)):
            props.bulb(pen, x, 74 + y, 5, "gold")
        props.sparkles(pen, (0, 250), (-140, 280))


def _drum(pen, x, y, turn, shell, metal):
    with pen.at(x, y, turn=turn):
        pen.box(0, 0, 70, 52, shell, 6)
        pen.line("M-20 6V46M0 6V46M20 6V46", metal, 3)
        pen.oval(0, 52, 36, 9, "white")


def video_wall(pen, stage):
    for x in (-395, 395):
        with pen.at(x, 0), pen.surroundings(when=x > 0):
            _screens(pen, stage)


def _screens(pen, stage):
    if stage == SHABBY:
        pen.line("M-30 96L0 50L36 104M40-60Q70-120 30-150", "grey", 5)
        pen.box(0, -62, 150, 116, "cocoa", 16)
        props.screen(pen, 0, -52, 126, 96, "grey", "cloud", ("slate-light", "grey-light"))
        pen.line("M-50-20H50M-50 14H50", "shine")
    elif stage == PLAIN:
        props.screen(pen, 0, -70, 220, 140, "slate", "note", ("blue-dark", "sky-light"))
    elif stage == FINE:
        for index, (x, y) in enumerate(((-58, 0), (58, 0), (-58, -104), (58, -104))):
            tones = (f"{candy(index)}-dark", f"{candy(index + 1)}-light")
            props.screen(
                pen, x, y, 114, 102, "navy", ("heart", "star", "note", "bolt")[index], tones
            )
    else:
        pen.glow(0, 20, 240, "sky-light", 0.5)
        pen.box(0, -120, 240, 290, "gold", 22)
        pen.wash(band(-102, 152, -102, 102), "blue-dark", "sky-light")
        props.portrait(pen, 0, 6, 1.05)
        for x, y in ((-70, 122), (72, 116), (0, 132)):
            pen.mark("heart", x, y, 30, "white-light")
        for _, y in spread(6, 256):
            for x in (-111, 111):
                props.bulb(pen, x, 25 + y, 6)


def dj_booth(pen, stage):
    pen.shadow(270)
    if stage == SHABBY:
        props.carton(pen, 0, 0, 170, 100)
        pen.hoop(0, 164, 44, 22, "slate", 5)
        pen.box(0, 100, 150, 70, "grey", 12)
        for x in (-42, 42):
            props.woofer(pen, x, 134, 25)
        return
    if stage == PLAIN:
        pen.rod("M-80 4L80 130M80 4L-80 130", "silver", 9)
    elif stage == FINE:
        pen.box(0, 0, 230, 134, "navy")
        for index, x in spread(7, 174):
            pen.line(f"M{x} 22V{54 + index * 37 % 62}", f"{candy(index)}-light", 17)
    else:
        pen.glow(0, 140, 210, "pink-light", 0.5)
        pen.rod("M-112 190C-120 350 120 350 112 190", "white", 16)
        props.cat_ears(pen, 0, 298, 62, "white")
        for x in (-116, 116):
            pen.box(x, 160, 40, 80, "pink", 18)
        pen.symmetric("M0 0H90L128 134", "white")
        pen.mark("heart", 0, 68, 104, "navy")
        pen.neon("M-36 76H-18L-8 94L6 52L16 76H36", "sky", 5)
        props.sparkles(pen, (0, 256), (130, 320))
    pen.box(0, 128, 256, 26, ("", "slate", "violet", "gold")[stage])
    for x in (-72, 72):
        pen.oval(x, 160, 46, 14, "ink")
        pen.oval(x, 161, 15, 5, "red")
    props.screen(pen, 0, 154, 62 if stage == PLAIN else 80, 58, "silver", "note")


def mirror_ball(pen, stage):
    radius = (40, 56, 72, 80)[stage]
    props.cord(pen, 0, radius, BALL_HEIGHT, "silver")
    if stage == SHABBY:
        pen.shape("M0 42L28 34L42 8L34-24L8-42L-24-34L-42-6L-32 26Z", "silver")
        pen.line("M-28 20L-4 8L8 30M-4 8L6-18L30-12M6-18L-18-28", "grey", 3)
        props.tape(pen, 0, 42, 0)
        return
    pen.glow(0, 0, radius * 2.6, "ice-light")
    if stage == SPLENDID:
        for _ in pen.around(8):
            pen.symmetric("M0 70H22L0 128", "gold")
    pen.box(0, radius - 4, 26, 16, "slate", 4)
    pen.disc(0, 0, radius, ("", "silver", "lilac", "blush")[stage])
    with pen.at(scale=radius / 50), pen.inside("M-49 0C-49 65 49 65 49 0C49-65-49-65-49 0Z"):
        for index, (x, y) in enumerate(interior.scatter(18, -3, 3, -3, 2)):
            pen.box(
                x * 15,
                y * 15,
                14,
                14,
                f"{candy(index)}-light" if stage > PLAIN and index % 2 else "white-light",
                1,
            )
        pen.line(
            "".join(f"M-50 {at}H50M{at + 7.5}-50V50" for at in range(-45, 46, 15)), "#3A235238", 1.5
        )
    if stage == SPLENDID:
        pen.line("M-78 6C-190-50 190-50 78 6", "gold-light", 8)
    if stage >= FINE:
        props.sparkles(pen, (-radius - 20, 40), (radius + 24, -44), (-30, 30))


def tv_camera(pen, stage):
    pen.shadow(160)
    if stage == SHABBY:
        pen.rod("M-46 2L6 150M46 2L-6 150", "wood", 7)
        props.screen(pen, 0, 136, 104, 62, "slate")
        props.tape(pen, 0, 136, 6)
        return
    body = ("", "silver", "navy", "white")[stage]
    if stage == SPLENDID:
        pen.rod("M0 30V110L-56 150L0 196", "gold", 15)
        pen.box(0, 14, 130, 26, "white", 12)
        for x, y in ((-46, 12), (46, 12), (0, 110), (-56, 150)):
            pen.disc(x, y, 14, "pink")
    else:
        props.tripod(pen, 160, "slate", 58)
    with pen.at(0, 190 if stage == SPLENDID else 156, 0.6 + stage * 0.15, 8):
        if stage >= FINE:
            for x in (-36, 24):
                pen.disc(x, 100, 31, "gold" if stage == SPLENDID else "slate")
                for _ in pen.around(5, x, 100):
                    pen.disc(0, 17, 6, "ink-light")
        pen.shape("M46 24L96 4V72L46 52Z", "slate")
        pen.oval(96, 38, 9, 33, "sky")
        pen.box(-6, 0, 120, 76, body, 14)
        pen.mark("star", -10, 36, 40, "gold" if stage >= FINE else "slate")
        props.bulb(pen, 38, 60, 6, "red")


def trophy(pen, stage):
    pen.shadow(130)
    if stage == SHABBY:
        props.carton(pen, 0, 0, 96, 66)
        with pen.at(0, 66, turn=6):
            pen.symmetric("M0 0H20L30 62", "white")
            pen.mark("star", 0, 32, 32, "gold")
            props.tape(pen, 0, 2, 0)
    elif stage == PLAIN:
        pen.box(0, 0, 96, 70, "wood")
        pen.box(0, 26, 50, 20, "silver", 3)
        props.cup(pen, 0, 70, 0.8, "silver")
    elif stage == FINE:
        pen.box(0, 0, 78, 84, "white", 2)
        for y in (0, 76):
            pen.box(0, y, 104, 16, "white", 4)
        pen.line("M-20 24V68M0 24V68M20 24V68", "lilac-dark")
        props.cup(pen, 0, 92, 1.05)
    else:
        pen.glow(0, 170, 170, "gold-light")
        pen.box(0, 0, 130, 36, "navy")
        pen.box(0, 36, 96, 40, "navy")
        pen.box(0, 46, 56, 20, "gold", 3)
        pen.symmetric("M0 76H34Q6 100 10 170", "gold")
        props.wings(pen, 0, 176, 26, "white", 0.85)
        pen.mark("star", 0, 196, 112, "gold")
        pen.mark("heart", 0, 192, 38, "pink")
        props.sparkles(pen, (-56, 262), (62, 110))


def confetti_cannon(pen, stage):
    pen.shadow(130)
    with pen.at(0, 44, turn=24):
        if stage == SHABBY:
            pen.symmetric("M0-40L26 50", "card")
            pen.line("M-12 0H12M-19 26H19", "red", 6)
        elif stage == PLAIN:
            pen.box(0, -24, 52, 116, "sky")
            pen.line("M-22 10L22 30M-22 44L22 64", "white-light", 9)
        else:
            for x in (-24, 24) if stage == SPLENDID else (0,):
                with pen.at(x, 0, turn=-x / 3):
                    pen.symmetric("M0-30Q44-30 34 20L26 100", "violet" if stage == FINE else "gold")
                    pen.box(0, 92, 70, 20, "gold" if stage == FINE else "pink")
        reach = 16 + stage * 18
        muzzle = 66 if stage == SHABBY else 124
        for index, (x, y) in enumerate(
            interior.scatter(4 + stage * 6, -reach, reach, 0, 30 + stage * 30)
        ):
            with pen.at(x, muzzle + y, turn=index * 47):
                if stage == SPLENDID and index % 3 == 0:
                    pen.mark("star", 0, 0, 26, candy(index))
                else:
                    pen.box(0, 0, 9, 16, f"{candy(index)}-light", 2)
    if stage == PLAIN:
        pen.symmetric("M0 0H44L18 44", "slate")
    elif stage >= FINE:
        pen.disc(0, 36, 36, "white")
        pen.mark("star", 0, 36, 46, "pink")


HOUSE = House(
    room,
    [
        Item(platform, 0, -226, MAT, 0.16),
        Item(speakers, 0, -230, BACK - 1, 0.62),
        Item(spotlights, 65, RIG_HEIGHT, HANGING, 0.36),
        Item(drum_kit, -225, -235, BACK, 0.75),
        Item(video_wall, 0, 315, WALL, 0.57),
        Item(dj_booth, 255, -240, BACK, 0.56),
        Item(mirror_ball, -102, BALL_HEIGHT, HANGING + 1, 0.36),
        Item(tv_camera, -310, -238, MIDDLE, 0.7),
        Item(trophy, 470, -231, MIDDLE, 0.72),
        Item(confetti_cannon, 295, -235, FRONT, 0.85),
    ],
)
