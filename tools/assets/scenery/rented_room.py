"""The first house: a bare room in the city."""

from . import interior, props
from .house import BACK, FINE, FRONT, HANGING, MAT, MIDDLE, PLAIN, SHABBY, SPLENDID, WALL
from .house import House, Item, Shadow
from .interior import FLOOR, band
from .props import candy, spread


def room(pen, stage):
    if stage == SHABBY:
        interior.wall(pen, "#5E5A94", "#7773AB", "#8C84B4")
        _neglect(pen)
        interior.planks(pen, "#A9857E", "#6E5068")
        interior.ceiling(pen, "#6A659C", "#4A4680", "grey")
    elif stage == PLAIN:
        interior.wall(pen, "#3F7FA6", "#5BA6BE", "#7EC4C8")
        for x in interior.across(110):
            pen.box(x, FLOOR, 50, 1100, "#FFFFFF14", 0)
        interior.planks(pen, "#D3A07E", "#93626A")
        interior.ceiling(pen, "#79B4CC", "#4A7FAA", "white")
    elif stage == FINE:
        interior.wall(pen, "#4B3299", "#6C49B8", "#9169CF")
        interior.wallpaper(pen, "star", 34, "#FFFFFF1C")
        interior.wainscot(pen, 210, "lilac", "#8F73D8")
        interior.planks(pen, "#DB9C80", "#96586C", 76)
        interior.ceiling(pen, "#7657C2", "#452C90", "white")
    else:
        interior.wall(pen, "#5A35A8", "#A254C0", "#F08CB8")
        interior.wallpaper(pen, "heart", 36, "#FFFFFF24", 120)
        _alcove(pen)
        interior.wainscot(pen, 210, "white", "gold-dark")
        interior.tiles(pen, "#F6D9EC", "#B98AC8", "#A66BD055")
        interior.ceiling(pen, "#8A55C4", "#4D2C96", "gold")
        interior.stars(pen, 40, -700, 700, 920, 1480)
    interior.moulding(pen, FLOOR, 34, ("grey", "white", "white", "gold")[stage])
    interior.lighting(pen, "#FFE3D0", 0.34)


def _neglect(pen):
    for x in interior.across(175):
        pen.line(f"M{x} {FLOOR}V860", "#3A235214", 5)
    for x, y, flip in ((-420, 40, False), (400, 560, True), (470, -90, False)):
        with pen.at(x, y, flip=flip):
            pen.shape(
                "M-96 10L-70 58L-8 50L30 72L92 40L80-16L96-44L20-62L-30-44L-80-52Z", "#6B5F92"
            )
            for brick in ((-36, 6), (36, 6), (0, -30)):
                pen.box(*brick, 64, 28, "#B5818C", 4)
    pen.shape("M-175 640L-175 760L-92 760Z", "#57528A")
    pen.shape("M-175 640L-92 760L-84 668Z", "#B3ADD4")
    pen.rod("M-720 770H-560Q-510 770-510 820V860", "grey", 22)
    interior.crack(pen, 250, 850)
    interior.crack(pen, -300, -196, 170)
    interior.crack(pen, -480, 690, 40)
    interior.cobweb(pen, 560, 850, flip=True)
    pen.box(330, -140, 44, 56, "silver")
    pen.line("M322-104V-118M338-104V-118", "slate", 5)


def _alcove(pen):
    outline = interior.arch(0, FLOOR, 520, 560)
    pen.wash(outline, "#3F2C9A", "#8F62E0", "#FFB7DA")
    interior.stars(pen, 26, -210, 210, 0, 430)
    pen.rod(outline, "gold", 12)


def sofa(pen, stage):
    if stage == SHABBY:
        pen.shadow(370)  # The later sofas stand on the shadow that the house has.
        pen.rod("M130 30L136 4", "cocoa", 14)
        pen.box(-128, 0, 62, 14, "blue", 3)
        pen.box(-124, 14, 54, 14, "red", 3)
        pen.shape("M-140 90V180Q-140 210-108 208Q0 180 108 204Q140 208 140 176V90Z", "olive")
        pen.box(0, 28, 310, 50, "olive")
        pen.shape("M-130 70V112Q0 84 130 112V70Z", "olive")
        pen.line("M44 96L60 106L42 114L62 124L44 132L60 142", "silver-light", 5)
        props.patch(pen, -66, 152, "orange")
        props.patch(pen, 70, 52, "sky", -8)
        _arms(pen, 148, 28, 112, "olive")
    elif stage == PLAIN:
        props.legs(pen, 130, 40, "wood")
        for x in (-70, 70):
            pen.box(x, 90, 142, 132, "teal", 30)
            pen.box(x, 68, 142, 46, "teal", 18)
        pen.box(0, 34, 320, 40, "teal")
        props.cushion(pen, -84, 108, "gold", 10)
        _arms(pen, 156, 34, 120, "teal")
    elif stage == FINE:
        props.legs(pen, 140, 36, "gold", 10)
        for turn in (52, -52, 26, -26, 0):
            with pen.at(0, 40, turn=turn):
                pen.symmetric("M0 0H18L50 168Q52 226 0 226", "blush")
        pen.box(0, 30, 350, 84, "pink", 38)
        pen.line("M-140 96H140", "shine", 7)
        pen.mark("star", -92, 146, 92, "gold", 14)
        pen.mark("cloud", 70, 138, 110, "white")
    else:
        props.curled_legs(pen, 146, 50)
        back = "M0 90H160Q196 230 116 244Q80 246 66 262Q44 298 0 300"
        with pen.at(0, -10, 1.09):
            pen.symmetric(back, "gold")
        pen.symmetric(back, "violet")
        for x, y in ((-100, 196), (-50, 166), (0, 196), (50, 166), (100, 196), (0, 252)):
            pen.mark("sparkle", x, y, 20, "gold-light")
        pen.mark("crown", 0, 334, 66, "gold")
        pen.box(0, 42, 350, 26, "gold")
        pen.box(0, 66, 320, 52, "violet", 22)
        pen.mark("heart", -92, 150, 88, "pink", 14)
        props.cushion(pen, 88, 110, "white", -10)
        for _ in pen.both_sides():
            pen.box(168, 62, 44, 84, "violet")
            pen.disc(172, 150, 32, "violet")
            pen.disc(172, 150, 14, "gold")
        props.sparkles(pen, (-168, 286), (-120, 318))


def _arms(pen, x, y, height, paint):
    for _ in pen.both_sides():
        pen.box(x, y, 52, height, paint, 24)
        pen.line(f"M{x - 8} {y + height - 16}H{x + 8}", "shine", 6)


def desk(pen, stage):
    pen.shadow(340)
    if stage == SHABBY:
        props.carton(pen, 0, 0, 230, 130)
        pen.shape("M115 130L152 96L115 102Z", "card")
        props.screen(pen, 22, 140, 130, 92, "grey", "note", ("blue-dark", "sky-light"))
        pen.box(22, 130, 156, 12, "grey", 5)
        props.tape(pen, 78, 222, -40)
        props.pot(pen, -84, 130, 42, "cream")
        pen.line("M-88 168L-104 204M-80 168L-88 206", "wood", 4)
    elif stage == PLAIN:
        pen.rod("M-134 150V4", "wood", 16)
        props.drawers(pen, 92, 0, 116, 152, 3, "cream", "wood")
        pen.box(0, 150, 320, 20, "wood")
        pen.box(30, 170, 26, 30, "grey", 2)
        props.screen(pen, 30, 192, 176, 118, "slate", "star", ("blue-dark", "sky-light"))
        props.mug(pen, -104, 170, "red")
    elif stage == FINE:
        props.legs(pen, 140, 156, "white", 14, 16)
        _computer(pen, 70, 0, 136, "white")
        pen.box(0, 152, 340, 22, "blush", 11)
        for x, width, motif in ((-78, 130, "note"), (76, 170, "heart")):
            pen.box(x, 174, 22, 30, "silver", 2)
            props.screen(pen, x, 196, width, 120, "white", motif)
        pen.disc(76, 326, 14, "slate")
        pen.disc(76, 326, 6, "sky-light")
    else:
        pen.glow(0, 260, 230, "pink-light")
        props.drawers(pen, -112, 0, 110, 156, 3, "white")
        _computer(pen, 108, 0, 156, "violet")
        pen.box(0, 154, 360, 26, "white", 13)
        pen.neon("M-164 154H164", "sky-light", 6)
        props.cat_ears(pen, 0, 344, 70, "white", 1.1)
        pen.box(0, 180, 40, 30, "gold", 2)
        for _ in pen.both_sides():
            with pen.at(146, 196, turn=-7):
                props.screen(pen, 0, 0, 76, 130, "white", "star", ("blue-dark", "sky-light"))
        props.screen(pen, 0, 202, 226, 146, "white")
        pen.box(66, 312, 56, 20, "red-dark")
        pen.text("LIVE", 66, 316, 16, "white-light")
        pen.box(0, 180, 130, 12, "pink", 5)
        props.sparkles(pen, (158, 372), (120, 400))


def _computer(pen, x, y, height, paint):
    pen.box(x, y, 84, height, paint, 12)
    pen.box(x, y + 10, 64, height - 20, "navy-dark")
    for share, light in ((0.3, "sky-light"), (0.7, "pink-light")):
        pen.ring(x, y + height * share, 19, 19, light, 6)


def ring_light(pen, stage):
    pen.shadow(150)
    if stage == SHABBY:
        _stand(pen, 300, "wood")
        pen.rod("M0 300L-24 340", "wood", 9)
        props.tape(pen, 0, 296, 20)
        with pen.at(-28, 346, turn=-50):
            props.bulb(pen, 0, -34, 19)
            pen.symmetric("M0 26Q40 22 48-30", "teal")
    elif stage == PLAIN:
        _stand(pen, 290, "slate")
        _lit_ring(pen, 344, 54, "slate", 16)
    elif stage == FINE:
        _stand(pen, 340, "white")
        props.cat_ears(pen, 0, 448, 46, "blush")
        _lit_ring(pen, 384, 72, "blush", 22)
        props.screen(pen, 0, 348, 48, 76, "slate")
    else:
        _stand(pen, 320, "gold")
        props.wings(pen, 0, 410, 74, scale=0.85)
        heart = (
            "M0 312C-60 352-96 388-92 428C-86 482-20 486 0 442"
            "C20 486 86 482 92 428C96 388 60 352 0 312Z"
        )
        pen.glow(0, 400, 200, "cream-light", 0.8)
        pen.rod(heart, "gold", 30)
        pen.line(heart, "white-light", 17)
        pen.mark("crown", 0, 492, 54, "gold")
        props.bow(pen, 0, 286, "pink")
        props.sparkles(pen, (0, 398), (70, 250))


def _stand(pen, height, paint):
    with pen.surroundings():
        props.tripod(pen, height - 70, paint)
    pen.rod(f"M0 {height - 70}V{height}", paint, 9)
    pen.box(0, height - 82, 26, 20, paint, 5)


def _lit_ring(pen, y, radius, case, width):
    pen.glow(0, y, radius * 2.5, "cream-light", 0.7)
    pen.hoop(0, y, radius, radius, case, width + 8)
    pen.ring(0, y, radius, radius, "#FFFCF0", width - 2)


def window(pen, stage):
    half, top = (84, 100, 104, 108)[stage], (100, 130, 140, 190)[stage]
    pane = band(-120, top, -half, half)
    if stage == SPLENDID:
        pane = interior.arch(0, -120, half * 2, top)
    frame = ("grey", "white", "white", "gold")[stage]
    pen.wash(pane, "#232064", "#6A3E9E", "#F08CA8")
    pen.mark("moon", -38, top - 64, 54, "cream-light")
    interior.stars(pen, 7, 10 - half, half - 10, 0, top - 60)
    interior.skyline(pen, 18 - half, half - 44, -120, 130, "#2D2463", "gold-light", 34)
    pen.rod(f"M0-120V{top}M{-half} 10H{half}", frame, 6)
    pen.rod(pane, frame, 14)
    pen.box(0, -142, half * 2 + 44, 20, frame)
    if stage == SHABBY:
        pen.line("M76 92L46 62L56 36M46 62L20 66", "white-light", 3)
        props.tape(pen, 48, 60)
        with pen.at(0, -64, turn=12):
            pen.box(0, -16, 214, 34, "wood", 3)
            pen.line("M-90 0H-89M90 0H91", "ink-light", 7)
    elif stage == PLAIN:
        pen.box(0, 88, 216, 46, "gold", 3)
        props.scallops(pen, 0, 88, 6, 18, ("gold", "cream"))
        pen.box(0, 128, 236, 18, "cream")
        props.pot_plant(pen, -56, -122, "orange")
    else:
        _curtains(pen, top + 10, "pink" if stage == FINE else "violet")
    if stage == SPLENDID:
        props.scallops(pen, 0, 210, 3, 47, ("violet",))
        pen.mark("star", 0, 222, 52, "gold")
        for index, x in spread(5, 168):
            props.leaf(pen, x, -126, 46, -x / 2)
            props.flower(pen, x, -108 + index % 2 * 12, 22, candy(index))
        pen.box(0, -166, 226, 44, "white")


def _curtains(pen, top, paint):
    for _ in pen.both_sides():
        pen.shape(f"M56 {top}Q62 20 112-40Q92-100 96-156H142V{top}Z", paint)
        pen.line(f"M92 {top - 14}Q94 30 122-30M122-56V-144", "shade", 5)
        pen.box(126, -50, 42, 16, "gold")
        pen.disc(152, top + 4, 11, "gold")
    pen.rod(f"M-144 {top + 4}H144", "gold", 7)


def rug(pen, stage):
    if stage == SHABBY:
        pen.shape("M-220 62H214L262-40L226-72H-268Z", "olive")
        pen.shape("M262-40L226-72L214-36Z", "cream")
        pen.line("M-224 34H216M-246-42H200", "cream-dark", 9, "60 14 22 14")
        for index in range(6):
            pen.line(
                f"M{-224 - index * 8} {52 - index * 23}L{-246 - index * 8} {48 - index * 23}",
                "cream",
            )
        props.patch(pen, -168, -6, "orange", -6)
    elif stage == PLAIN:
        for index, paint in enumerate(("gold", "cream-light", "orange-light", "cream-light")):
            pen.oval(0, 0, 310 - index * 52, 92 - index * 17, paint)
    elif stage == FINE:
        for x, y in props.round_oval(22, 320, 88):
            pen.oval(x, y, 52, 26, "white")
        pen.oval(0, 0, 326, 92, "blush")
        pen.ring(0, 0, 276, 72, "white-light", 7, "4 20")
        for x in (-214, 214):
            pen.mark("heart", x, 0, 46, "pink-light")
    else:
        pen.glow(0, 0, 440, "gold-light", 0.5, squash=0.4)
        for x, y in props.round_oval(36, 366, 112):
            pen.disc(x, y, 12, "gold")
        pen.oval(0, 0, 362, 110, "violet")
        pen.ring(0, 0, 334, 96, "gold-light", 7)
        pen.symmetric("M0 80L62 34L270 30L110-14L176-74L0-42", "gold")
        pen.oval(0, 0, 92, 27, "cream-light")
        for x, y in ((-250, -22), (250, -22), (-140, 60), (140, 60), (0, -72)):
            pen.mark("sparkle", x, y, 28, "white-light")


def shelf(pen, stage):
    if stage == SHABBY:
        with pen.at(turn=-6):
            pen.line("M-80 8L0 110L80 8", "cream-dark")
            pen.disc(0, 110, 6, "grey")
            pen.box(0, -6, 196, 16, "card", 3)
            props.mug(pen, 46, 10, "grey")
            pen.box(-32, 10, 66, 16, "blue", 3)
            pen.box(-28, 26, 54, 14, "olive", 3)
    elif stage == PLAIN:
        for _ in pen.both_sides():
            pen.rod("M70 0V-44L40 0", "slate", 5)
        pen.box(0, -6, 220, 18, "wood")
        props.books(pen, -84, 12, 4)
        props.pot_plant(pen, 58, 12)
    elif stage == FINE:
        for x, y in ((14, 60), (-6, -56)):
            pen.box(x, y, 216, 18, "white", 9)
        props.books(pen, -62, 78, 3, 2)
        props.pot_plant(pen, 84, 78, "gold")
        props.vine(pen, 112, 100, 5)
        props.picture_frame(pen, -56, 2, 66, 80, "gold", "pink", "heart")
        pen.mark("cloud", 42, -14, 92, "ice")
        props.face(pen, 42, -12, 0.6, asleep=True)
    else:
        pen.glow(0, 30, 200, "gold-light", 0.4)
        pen.symmetric("M0-110H108V104L0 190", "white")
        pen.symmetric("M0-96H94V98L0 172", "violet")
        pen.rod("M-124 96L0 194L124 96", "pink", 16)
        for y in (-16, 78):
            pen.box(0, y, 192, 12, "white", 2)
        props.books(pen, -78, -96, 4)
        pen.mark("heart", 52, -64, 60, "pink")
        props.cup(pen, 48, -4, 0.62)
        props.picture_frame(pen, -44, 30, 76, 64, "silver", "red", "star")
        pen.mark("crown", 0, 112, 62, "gold")
        props.vine(pen, 116, 88, 8)
        props.sparkles(pen, (84, 184), (-92, 170))


def string_lights(pen, stage):
    for side in (-1, 0, 1):
        with pen.at(side * 290, 0), pen.surroundings(when=side != 0):
            pen.line("M-145 40Q0-50 145 40", "ink-light" if stage < SPLENDID else "gold", 5)
            count = (3, 5, 5, 5)[stage]
            for index, x in spread(count, 290 - 290 / count):
                _string_light(pen, stage, index + side % 2, x, 45 * (x / 145) ** 2 - 5)
            if stage == SPLENDID:
                props.bow(pen, -145, 40, "pink", 0.7)


def _string_light(pen, stage, index, x, y):
    if stage == SHABBY:
        pen.box(x, y - 18, 16, 20, "slate", 3)
        if index % 2:
            props.bulb(pen, x, y - 32, 17)
        else:
            pen.disc(x, y - 32, 16, "grey")
    elif stage == PLAIN:
        pen.box(x, y - 12, 12, 14, "slate", 3)
        props.bulb(pen, x, y - 24, 14, candy(index))
    elif stage == FINE:
        pen.glow(x, y - 26, 56, f"{candy(index)}-light")
        pen.mark("heart" if index % 2 else "star", x, y - 24, 46, candy(index))
    else:
        drop = 46 if index % 2 else 14
        pen.line(f"M{x} {y:.0f}V{y - drop:.0f}", "gold-light", 6, "1 11")
        pen.glow(x, y - drop - 16, 66, "gold-light")
        pen.mark("moon" if index % 2 else "star", x, y - drop - 16, 52, "gold")
        props.bulb(pen, x, y, 7, "sky")


def houseplant(pen, stage):
    pen.shadow(130)
    if stage == SHABBY:
        pen.line("M0 50Q-6 130 34 122", "olive-dark", 6)
        props.leaf(pen, 32, 124, 48, -150, "olive")
        props.leaf(pen, 0, 92, 42, 100, "olive")
        pen.box(0, 0, 62, 68, "silver", 5)
        pen.box(0, 16, 62, 34, "red", 0)
        props.leaf(pen, 44, 2, 34, -84, "card")
    elif stage == PLAIN:
        pen.rod("M0 100H-40V134M0 116H40V158", "leaf", 22)
        pen.box(0, 50, 56, 136, "leaf", 28)
        props.face(pen, 0, 134, 0.62)
        props.flower(pen, 12, 186, 17, "pink")
        props.pot(pen, 0, 0, 88, "orange")
    elif stage == FINE:
        for x, y, turn in (
            (-40, 128, 62),
            (40, 128, -62),
            (-22, 168, 28),
            (24, 176, -24),
            (0, 130, 4),
        ):
            pen.line(f"M0 90Q0 {y - 20} {x} {y}", "leaf-dark", 6)
            props.leaf(pen, x, y, 92, turn)
        props.legs(pen, 36, 50, "wood", 8)
        pen.box(0, 30, 98, 78, "white", 24)
        props.face(pen, 0, 70, 0.8)
    else:
        pen.rod("M0 80Q-22 130 4 190M-6 140Q30 150 46 190", "cocoa", 13)
        for x, y, size in ((-44, 206, 120), (48, 216, 120), (0, 258, 140)):
            pen.mark("cloud", x, y, size, "blush")
        for x, y in ((-62, 204), (-14, 266), (28, 248), (66, 212), (-8, 208)):
            props.flower(pen, x, y, 15, "pink")
        pen.symmetric("M0 0H38L26 16Q78 50 46 86L58 100", "gold")
        pen.mark("heart", 0, 54, 34, "pink")
        props.sparkles(pen, (86, 282), (-82, 140))


def clock(pen, stage):
    if stage == SHABBY:
        with pen.at(turn=14):
            props.dial(pen, 0, 0, 50, "grey")
            pen.line("M34 26L14 14L18 0", "grey", 3)
            props.tape(pen, -34, 40)
    elif stage == PLAIN:
        props.cat_ears(pen, 0, 48, 36, "orange")
        props.dial(pen, 0, 0, 60, "orange")
        for _ in pen.both_sides():
            pen.line("M50-6L82 2M50-18L80-24", "white-light")
    elif stage == FINE:
        pen.rod("M-22-50V-84M22-50V-70", "gold", 4)
        pen.mark("heart", -22, -88, 28, "pink")
        pen.symmetric("M0-58H62V40L0 90", "cream")
        pen.rod("M-80 30L0 96L80 30", "red", 15)
        props.dial(pen, 0, -6, 44, "wood")
        pen.disc(0, 58, 15, "sky")
        pen.shape("M10 64L28 58L10 52Z", "gold")
        pen.disc(3, 62, 3, "ink-dark")
    else:
        pen.glow(0, 0, 170, "gold-light")
        props.wings(pen, 0, 0, 58, scale=1.1)
        for _ in pen.around(12):
            pen.symmetric("M0 54H15L0 88", "gold")
        props.dial(pen, 0, 0, 62, "gold")
        for index in pen.around(4):
            pen.disc(0, 56, 7, candy(index * 2))
        props.sparkles(pen, (-112, -56), (118, -50))


def cat_bed(pen, stage):
    pen.shadow(200)
    if stage == SHABBY:
        _cat(pen, 0, 44, asleep=False)
        props.carton(pen, 0, 0, 150, 74)
        for _ in pen.both_sides():
            pen.shape("M75 74L108 50L75 48Z", "card")
            pen.oval(26, 74, 14, 10, "cream")
    elif stage == PLAIN:
        pen.oval(0, 52, 96, 26, "cocoa")
        pen.oval(26, 66, 58, 38, "orange")
        _cat(pen, -26, 22, asleep=True)
        pen.symmetric("M0 0H70Q98 10 98 54Q50 32 0 32", "wood")
        pen.line("M-80 26Q0 4 80 26", "cream-dark", 5, "12 12")
    elif stage == FINE:
        pen.symmetric("M0 0H84Q120 60 72 140Q44 182 0 184", "red")
        for turn in (110, -110, 160, -160):
            props.leaf(pen, 0, 188, 56, turn)
        for x, y in ((-80, 50), (80, 50), (-66, 104), (66, 104), (-34, 134), (34, 134)):
            pen.oval(x, y, 4, 7, "cream-light")
        pen.oval(0, 64, 62, 54, "wine")
        _cat(pen, 0, 12, asleep=False)
        pen.box(0, 0, 140, 26, "white", 13)
    else:
        props.curled_legs(pen, 70, 34)
        pen.mark("heart", 0, 138, 200, "gold")
        pen.mark("heart", 0, 140, 168, "wine")
        pen.rod("M30 70Q90 70 78 126", "orange", 15)
        pen.oval(0, 90, 44, 42, "orange")
        _cat(pen, 0, 92, asleep=True)
        props.bow(pen, 0, 110, "sky", 0.55)
        pen.mark("crown", 0, 198, 44, "gold")
        pen.box(0, 26, 196, 40, "pink", 20)
        props.scallops(pen, 0, 32, 7, 12, ("gold",))
        props.sparkles(pen, (-104, 214), (108, 96))


def _cat(pen, x, y, asleep):
    with pen.at(x, y):
        props.cat_ears(pen, 0, 78, 28, "orange", 0.9)
        pen.oval(0, 52, 50, 39, "orange")
        pen.oval(0, 36, 24, 16, "cream-light")
        pen.line("M0 88V74M-13 86V76M13 86V76", "orange-dark", 5)
        props.face(pen, 0, 50, asleep=asleep)


HOUSE = House(
    room,
    [
        Item(sofa, -200, -228, BACK, 0.8),
        Item(desk, 380, -231, MIDDLE, 0.5),
        # Beside the idol on her right, below the buttons of that side.
        Item(ring_light, 215, -238, BACK, 0.72),
        Item(window, -205, 270, WALL, 0.77),
        Item(rug, 165, -240, MAT, 0.1),
        Item(shelf, 165, 335, WALL),
        Item(string_lights, 0, 440, HANGING, 0.44),
        Item(houseplant, 470, -240, MIDDLE, 0.76),
        Item(clock, 195, 390, WALL),
        Item(cat_bed, 225, -224, FRONT),
    ],
    shadows=(Shadow(-200, -228, 315),),
)
