"""The second house: a snug attic under a pitched roof."""

from . import interior, props
from .house import BACK, FINE, FRONT, HANGING, MAT, MIDDLE, PLAIN, SHABBY, SPLENDID, WALL
from .house import House, Item
from .interior import FLOOR
from .props import candy, spread

LANTERN_HEIGHT = 300
GABLE = "M-720 330L0 900L720 330"


def room(pen, stage):
    walls = (
        ("#6A4E62", "#8E6A70", "#A6807A"),
        ("#A8685E", "#CE9070", "#E2AC84"),
        ("#3F7C80", "#62A596", "#93C6A6"),
        ("#23246B", "#4A3FA3", "#A873C4"),
    )
    interior.wall(pen, *walls[stage])
    if stage <= PLAIN:
        _boards(pen, stage)
    elif stage == FINE:
        interior.wallpaper(pen, "cloud", 54, "#FFFFFF20", 160)
        interior.wainscot(pen, 190, "cream", "card-dark")
    else:
        interior.stars(pen, 110, -700, 700, -20, 860)
        for x in interior.across(190):
            pen.mark("cloud", x, -150 + x % 380 / 4, 330, "#E9C6F2")
            pen.mark("cloud", x + 90, -200, 300, "#FBE4F6")
    _roof(pen, stage)
    if stage == SPLENDID:
        interior.planks(pen, "#EBCBE0", "#9A76B8", 80)
    else:
        interior.planks(pen, ("#8F7470", "#B9805E", "#D9A276")[stage], "#6E4A5C", 130 - stage * 24)
    interior.moulding(pen, FLOOR, 30, ("cocoa", "cocoa", "cream", "gold")[stage])
    interior.lighting(pen, "#FFDFA8", 0.34)


def _boards(pen, stage):
    for index, x in enumerate(interior.across(116)):
        pen.line(f"M{x + 58} {FLOOR}V900", "#3A235230", 5)
        pen.ring(x, index * 370 % 900 - 160, 9, 18, "#3A235220")
    if stage == SHABBY:
        for x, y, turn in ((-400, 10, 9), (430, 40, -12), (410, -10, 7)):
            with pen.at(x, y, turn=turn):
                pen.box(0, 0, 210, 44, "#A88578", 3)
                pen.line("M-86 22H-85M86 22H87", "ink-light", 8)
        interior.cobweb(pen, -560, 400)


def _roof(pen, stage):
    tones = (
        ("#3E2F4A", "#57404F"),
        ("#6E4340", "#96604E"),
        ("#C98F7E", "#F0CDB0"),
        ("#171650", "#33308A"),
    )
    beam = ("cocoa", "wood", "cream", "gold")[stage]
    pen.wash(f"{GABLE}V1500H-720Z", *tones[stage])
    if stage == SPLENDID:
        interior.stars(pen, 70, -700, 700, 800, 1480)
    for _ in pen.both_sides():
        for step in range(1, 6):
            pen.line(f"M0 {900 + step * 170}L720 {330 + step * 170}", "#24123F30", 22)
        pen.rod("M0 900V1500M380 600L720 1000", beam, 26)
    pen.line("M-720 306L0 876L720 306", "shade", 44)
    pen.rod(GABLE, beam, 44)
    if stage >= FINE:
        for _ in pen.both_sides():
            for step in range(1, 11):
                x, y = step * 64, 900 - step * 50.6
                if stage == SPLENDID:
                    props.bulb(pen, x, y, 9)
                else:
                    props.leaf(pen, x, y, 48, 200 if step % 2 else -80)


def bed(pen, stage):
    pen.shadow(400)
    if stage == SHABBY:
        for x in (-140, 0, 140):
            pen.box(x, 0, 44, 26, "cocoa", 2)
        pen.box(0, 24, 340, 16, "card", 2)
        pen.box(0, 40, 330, 50, "silver", 20)
        pen.oval(-108, 102, 52, 22, "cream")
        pen.shape("M-50 96Q40 120 160 92Q176 60 166 30Q100 46 70 26Q10 44-46 32Z", "olive")
        props.patch(pen, 60, 72, "red")
        return
    if stage == PLAIN:
        pen.box(-166, 0, 26, 200, "wood", 13)
        pen.box(166, 0, 26, 140, "wood", 13)
        pen.box(0, 30, 320, 36, "wood")
    elif stage == FINE:
        pen.shape("M-170 60V300L0 380L170 300V60Z", "#FFFFFF38")
        pen.rod("M-170 4V300L0 380L170 300V4", "white", 14)
        for index, x in spread(6, 270):
            with pen.at(x, 368 - abs(x) * 0.47, turn=-24 if x > 0 else 24):
                pen.symmetric("M0 0H22L0-44", candy(index))
        props.drawers(pen, -80, 10, 160, 56, 1, "white")
        props.drawers(pen, 80, 10, 160, 56, 1, "white")
    else:
        pen.glow(-40, 200, 250, "gold-light", 0.5)
        pen.shape(
            "M10 390C-250 370-250 10 0 20Q170 20 196 170Q130 96 20 100C-150 110-150 320 10 390Z",
            "gold",
        )
        pen.line("M-4 380V300", "gold-light", 4)
        pen.mark("star", -4, 284, 56, "cream")
        props.face(pen, -150, 224, 0.8, asleep=True)
    with pen.at(*((14, 26, 0.86) if stage == SPLENDID else (0, 0))):
        _bedding(pen, ("", "blue", "pink", "violet")[stage], ("", "cloud", "heart", "star")[stage])
    if stage == SPLENDID:
        for x, size in ((-120, 140), (130, 130), (0, 160)):
            pen.mark("cloud", x, 32, size, "white")
        props.sparkles(pen, (70, 330), (120, 230))


def _bedding(pen, quilt, motif):
    pen.box(0, 62, 310, 50, "white", 18)
    with pen.at(-104, 128, turn=-16):
        pen.box(0, -24, 96, 48, "white", 22)
    pen.box(50, 48, 212, 84, quilt, 24)
    pen.box(-44, 48, 36, 88, "cream", 14)
    for index, x in spread(3, 110):
        pen.mark(motif, 62 + x, 80 + index % 2 * 20, 34, "cream-light")


def keyboard(pen, stage):
    pen.shadow(320)
    if stage == SHABBY:
        props.crate(pen, 0, 0, 170, 120, "card")
        pen.box(0, 120, 200, 62, "red", 14)
        props.keys(pen, 0, 126, 9, 30)
        pen.box(26, 127, 17, 28, "ink-dark", 1)
        props.tape(pen, -84, 170, 50)
        pen.line("M40 169H41M58 169H59M76 169H77", "gold-light", 9)
    elif stage == PLAIN:
        pen.rod("M-90 4L90 150M90 4L-90 150", "slate", 12)
        pen.box(0, 200, 96, 74, "white", 3)
        pen.mark("note", 0, 240, 40, "ink-light")
        _synth(pen, 146, 14, "slate")
    elif stage == FINE:
        props.legs(pen, 120, 150, "white", 12, 14)
        pen.rod("M-100 200V250M100 200V250", "white", 10)
        _synth(pen, 140, 15, "teal")
        _synth(pen, 236, 11, "pink")
        props.pot_plant(pen, -70, 302)
        pen.box(60, 0, 100, 92, "cream", 12)
        props.woofer(pen, 60, 46, 34, "teal")
    else:
        pen.glow(0, 260, 230, "gold-light", 0.4)
        for index, x in spread(7, 228):
            height = 190 - abs(index - 3) * 30
            pen.box(x, 210, 32, height, "gold", 14)
            pen.oval(x, 176 + height, 7, 10, "amber-dark")
        pen.box(0, 16, 280, 130, "violet")
        pen.mark("moon", 0, 80, 66, "gold")
        pen.box(0, 190, 300, 70, "violet", 22)
        props.curled_legs(pen, 136, 140)
        _synth(pen, 136, 16, "white")
        for x, y, paint in ((-140, 350, "pink"), (136, 384, "sky")):
            pen.mark("note", x, y, 46, paint, 12)
        props.sparkles(pen, (-72, 410), (96, 70))


def _synth(pen, y, count, paint):
    pen.box(0, y, count * 18 + 28, 66, paint, 12)
    props.keys(pen, 0, y + 6, count, 32)
    for index, x in spread(7, count * 14):
        pen.disc(x, y + 52, 5, f"{candy(index)}-light")


def round_window(pen, stage):
    radius = (72, 92, 104, 108)[stage]
    frame = ("cocoa", "wood", "white", "gold")[stage]
    if stage == SPLENDID:
        pen.glow(0, 0, 240, "gold-light")
        for index in pen.around(12):
            pen.disc(0, radius + 8, 30, candy(index % 4))
    pen.disc(0, 0, radius, "navy")
    interior.stars(pen, 9, -radius * 2 // 3, radius * 2 // 3, -radius // 2, radius * 2 // 3)
    pen.mark("moon", 26, 28, radius * 0.6, "cream-light")
    if stage >= FINE:
        pen.mark("cloud", -30, -50, 96, "lilac")
    if stage <= PLAIN:
        pen.rod(f"M0 {-radius}V{radius}M{-radius} 0H{radius}", frame, 7)
    pen.hoop(0, 0, radius, radius, frame, 16)
    if stage == SHABBY:
        pen.shape("M-8-8H-62Q-56-54-8-62Z", "card")
        props.tape(pen, -44, -44, -45)
        pen.line("M-50 40L-26 26L-30 8", "white-light", 3)
    elif stage == FINE:
        for index, (x, y) in enumerate(props.round_oval(14, radius, radius)[4:11]):
            props.leaf(pen, x, y, 48, 180 + x)
            props.flower(pen, x, y, 21, candy(index))
    elif stage == SPLENDID:
        pen.line("M-70 56L-24 26", "shine", 7)
        pen.mark("star", -20, 24, 30, "gold-light")
        pen.mark("star", 0, radius + 12, 58, "gold")


def bookshelf(pen, stage):
    if stage == SHABBY:
        pen.line("M-70 36L0 140L70 36", "cream-dark")
        pen.disc(0, 140, 6, "grey")
        props.crate(pen, 0, -50, 150, 90, "card")
        for index, (x, paint) in enumerate(((0, "blue"), (-10, "olive"), (8, "red"))):
            pen.box(x, 40 + index * 18, 90, 18, paint, 3)
            pen.box(x + 6, 45 + index * 18, 72, 7, "cream-light", 1)
    elif stage == PLAIN:
        pen.box(0, -90, 190, 200, "wood")
        for row in range(2):
            pen.box(0, -78 + row * 94, 166, 82, "cocoa", 2)
            props.books(pen, -70 + row * 60, -78 + row * 94, 5, row)
    elif stage == FINE:
        pen.shape(interior.arch(0, -110, 210, 170), "cream")
        pen.shape(interior.arch(0, -96, 182, 156), "teal")
        for row, count in enumerate((8, 4, 3)):
            pen.box(0, -104 + row * 88, 186, 10, "cream", 1)
            props.books(pen, -70 + row * row * 12, -94 + row * 88, count, row)
        props.candle(pen, 60, -6, 30)
        props.vine(pen, -104, 100, 7)
    else:
        pen.rod("M0-140Q-16 0 0 150M-4-96H-100M-6-10H104M-2 66H-92", "wood", 20)
        for x, y, size in ((-66, 176, 130), (64, 160, 140), (0, 204, 140)):
            pen.mark("cloud", x, y, size, "mint")
        props.books(pen, -94, -84, 4)
        props.books(pen, 26, 2, 4, 2)
        props.books(pen, -84, 78, 3, 1)
        for x, y in ((-60, 176), (10, 214), (74, 160)):
            pen.glow(x, y, 50, "gold-light")
            pen.mark("star", x, y, 34, "gold")
        pen.oval(54, -96, 32, 38, "lilac")
        props.cat_ears(pen, 54, -66, 30, "lilac", 0.55)
        pen.line("M42-86H43M66-86H67", "white-light", 22)
        pen.line("M42-86H43M66-86H67", "ink-dark", 9)
        pen.shape("M49-96H59L54-108Z", "gold")
        pen.rod("M0-136H90", "wood", 12)


def guitar(pen, stage):
    pen.shadow(140)
    if stage > SHABBY:
        props.tripod(pen, 90, "slate", 48)
    with pen.at(0, 24 if stage else 4, turn=-9):
        neck = (190, 250, 260, 270)[stage]
        if stage == SHABBY:
            pen.box(0, 0, 96, 104, "card", 5)
            pen.disc(0, 58, 22, "cocoa")
            props.tape(pen, -32, 94)
        elif stage == PLAIN:
            pen.symmetric("M0 0C84 0 70 70 40 90C62 140 30 156 0 156", "wood")
            pen.disc(0, 86, 21, "cocoa")
        elif stage == FINE:
            pen.shape(
                "M0 0C84 0 66 64 42 84Q66 130 44 150Q34 112 0 120"
                "Q-34 116-44 172Q-72 130-42 84C-66 64-84 0 0 0Z",
                "red",
            )
            pen.shape("M-22 104Q-30 50 26 24Q52 34 28 76L26 104Z", "white")
        else:
            pen.glow(0, 80, 150, "gold-light")
            props.wings(pen, 0, 100, 30, scale=0.9)
            pen.mark("star", 0, 72, 164, "gold")
            pen.mark("star", 0, 72, 104, "pink")
            props.sparkles(pen, (56, 230), (-50, 196))
        pen.box(0, 100, 20, neck - 100, "cocoa", 2)
        pen.box(0, 34, 40, 11, "cocoa", 3)
        pen.line(f"M-4 40V{neck}M4 40V{neck}", "cream-light", 2)
        if stage == SPLENDID:
            pen.mark("heart", 0, neck + 12, 54, "pink")
        else:
            pen.line(f"M-20 {neck + 8}H20M-20 {neck + 26}H20", "silver", 7)
            pen.box(0, neck - 4, 28, 44, ("card", "wood", "red")[stage])
        if stage == SHABBY:
            pen.line("M4 200Q50 210 36 170Q30 150 54 150", "cream-light", 2)


def lanterns(pen, stage):
    # They hang from a rope across the room: cords up to the roof would pass behind the counters.
    with pen.surroundings():
        pen.line(ROPE, "ink-light")
    for index, (x, y) in enumerate(((-390, -70), (-235, 30), (235, 30), (390, -70))):
        with pen.surroundings():
            pen.line(f"M{x} {y}V{_rope_height(x):.0f}", "ink-light")
        with pen.at(x, y - 90), pen.surroundings(when=index != 1):
            _lantern(pen, stage, index)


ROPE_END, ROPE_SAG = 20, 120
ROPE = f"M-440 {ROPE_END}Q0 {ROPE_SAG} 440 {ROPE_END}"


def _rope_height(x):
    """Where the rope is above x: it is a parabola from end to end."""
    share = (x + 440) / 880
    return ROPE_END + 2 * (ROPE_SAG - ROPE_END) * share * (1 - share)


def _lantern(pen, stage, index):
    pen.glow(0, 20, 70 + stage * 26, "gold-light", 0.7)
    pen.line("M0 60V90", "ink-light")
    if stage == SHABBY:
        pen.line("M-22 44Q0 84 22 44", "grey")
        props.candle(pen, 0, -14, 20)
        pen.box(0, -18, 56, 62, "#DFF6FF55", 14)
        pen.box(0, 40, 48, 10, "grey", 3)
    elif stage == PLAIN:
        pen.box(0, -26, 36, 92, "cocoa", 4)
        pen.oval(0, 20, 48, 40, ("orange", "red")[index % 2])
        pen.ring(0, 20, 30, 39, "shine", 3)
        pen.ring(0, 20, 11, 39, "shine", 3)
    elif stage == FINE:
        pen.line("M-16-20V-62M0-24V-76M16-20V-62", f"{candy(index)}-light", 6)
        pen.mark("star", 0, 22, 104, candy(index))
        pen.mark("star", 0, 22, 54, "cream-light")
    else:
        pen.line("M-18-20L-12-44M18-20L12-44", "gold", 3)
        pen.symmetric("M0-24H16C80 30 56 86 0 86", candy(index * 2))
        pen.symmetric("M0-24H6C32 30 24 86 0 86", "cream")
        props.scallops(pen, 0, 32, 5, 10, ("gold",))
        pen.box(0, -66, 34, 24, "gold", 6)
        props.bulb(pen, 0, -32, 7)


def photo_wall(pen, stage):
    if stage == SHABBY:
        _snapshot(pen, -36, 20, 10, "grey", "heart")
        _snapshot(pen, 44, -24, -14, "olive", "cloud")
        props.tape(pen, -42, 58, 4)
        props.tape(pen, 54, 14, -20)
    elif stage == PLAIN:
        pen.box(0, -90, 220, 180, "wood")
        pen.box(0, -78, 196, 156, "card", 3)
        for index, (x, y, motif) in enumerate(
            ((-54, 26, "heart"), (50, 30, "star"), (0, -34, "note"))
        ):
            _snapshot(pen, x, y, 10 - index * 9, candy(index), motif)
            pen.disc(x, y + 36, 6, "red")
    elif stage == FINE:
        for row, y in enumerate((100, -14)):
            pen.line(f"M-124 {y}Q0 {y - 44} 124 {y}", "cream-light")
            for index, x in spread(3, 160):
                motif = ("heart", "star", "note", "moon")[(index + row) % 4]
                top = y - 22 + abs(x) / 9
                _snapshot(pen, x, top - 40, x / 10, candy(index + row * 3), motif)
                props.bulb(pen, x, top, 6)
    else:
        pen.glow(0, 0, 200, "gold-light", 0.45)
        for index, (x, y, motif) in enumerate(
            ((-92, 84, "star"), (92, 84, "note"), (-86, -90, "moon"), (86, -90, "crown"))
        ):
            props.picture_frame(pen, x, y, 76, 84, "gold", candy(index + 2), motif)
        pen.oval(0, 0, 74, 90, "gold")
        pen.oval(0, 0, 60, 76, "ice")
        props.portrait(pen, 0, 0, 0.62)
        props.bow(pen, 0, 98, "pink", 0.8)
        props.sparkles(pen, (-112, 0), (112, -6))


def _snapshot(pen, x, y, turn, paint, motif):
    with pen.at(x, y, turn=turn):
        pen.box(0, -42, 70, 82, "white", 3)
        pen.box(0, -22, 56, 54, f"{paint}-dark", 1)
        pen.mark(motif, 0, 5, 32, "white-light")


def teddy_bear(pen, stage):
    fur = ("grey", "wood", "blush", "cream")[stage]
    pen.shadow(130 + stage * 20)
    with pen.at(scale=0.8 + stage * 0.1, turn=-8 if stage == SHABBY else 0):
        if stage == SPLENDID:
            pen.symmetric("M0 4H88Q76 80 40 110", "red")
        pen.oval(0, 56, 50, 54, fur)
        pen.oval(0, 48, 28, 30, "shine")
        for _ in pen.both_sides():
            pen.rod("M40 88L60 58", fur, 26)
            pen.disc(44, 24, 25, fur)
            pen.disc(44, 22, 12, "pink-light")
            pen.disc(40, 176, 20, fur)
            pen.disc(40, 176, 10, "pink-light")
        pen.oval(0, 138, 55, 46, fur)
        pen.oval(0, 124, 20, 15, "white-light")
        props.face(pen, 0, 134)
        pen.oval(0, 131, 6, 4, "ink-dark")
        if stage == SHABBY:
            pen.disc(18, 138, 11, "blue")
            pen.line("M14 134L22 142M22 134L14 142", "white-light", 2)
            props.patch(pen, 0, 54, "olive")
        elif stage == PLAIN:
            props.bow(pen, 0, 92, "red", 0.7)
        elif stage == FINE:
            pen.mark("heart", 0, 58, 78, "red")
            pen.shape("M-40 172Q-10 236 50 214Q76 196 78 164Q56 190 40 172Z", "blue")
            pen.rod("M-38 170Q0 182 38 170", "white", 12)
            pen.disc(78, 160, 12, "white")
        else:
            pen.rod("M-38 98Q0 80 38 98", "white", 15)
            pen.rod("M66 40L82 130", "gold", 6)
            pen.mark("star", 84, 142, 48, "gold")
            pen.mark("crown", 0, 200, 62, "gold")
            props.sparkles(pen, (-80, 200), (-78, 110))


def patchwork_rug(pen, stage):
    columns, rows = ((3, 2), (5, 3), (6, 3), (7, 4))[stage]
    paints = (
        ("olive", "card", "grey", "silver")
        if stage == SHABBY
        else ("blush", "teal", "cream", "orange", "lilac")
    )
    if stage == SPLENDID:
        paints = ("violet", "navy")
    half = (190, 240, 270, 290)[stage]
    far, near = -490, -490 - rows * (58 if stage < SPLENDID else 48)
    half = half * 0.78
    with pen.at(0, 570):
        if stage >= FINE:
            hem = interior.floor_patch(-half - 10, half + 10, far + 8, near - 8)
            pen.line(hem, "cream" if stage == FINE else "gold", 34, "1 34")
            pen.shape(hem, "white" if stage == FINE else "gold")
        for row in range(rows):
            for column in range(columns):
                left, right = (half * (2 * edge / columns - 1) for edge in (column, column + 1))
                top, bottom = (round(far + (near - far) * edge / rows) for edge in (row, row + 1))
                paint = paints[(column + row * 3) % len(paints)]
                pen.shape(interior.floor_patch(left, right, top, bottom), paint)
                middle = (top + bottom) / 2
                if stage >= FINE and (column + row) % 2 == 0:
                    motif, thread = (
                        ("heart", "white-light") if stage == FINE else ("star", "gold-light")
                    )
                    pen.mark(
                        motif, interior.floor_x((left + right) / 2, middle), middle, 30, thread
                    )
                elif stage <= PLAIN:
                    seam = interior.floor_patch(left + 8, right - 8, top - 9, bottom + 9)
                    pen.line(seam, "shine" if stage else "shade", 3, "8 9")


def telescope(pen, stage):
    pen.shadow(150)
    if stage == SHABBY:
        props.crate(pen, 0, 0, 110, 80, "card")
        with pen.at(0, 112, turn=62):
            pen.box(0, -70, 28, 70, "cream", 3)
            pen.box(0, -10, 42, 100, "card", 3)
            props.tape(pen, 0, -4, 0)
        return
    props.tripod(pen, 150, ("", "wood", "silver", "gold")[stage], 62)
    with pen.at(0, 166, turn=58):
        tube, trim = (("bronze", "cocoa"), ("white", "blue"), ("violet", "gold"))[stage - 1]
        width = 28 + stage * 12
        if stage >= FINE:
            pen.box(width / 2 + 10, -30, 16, 70, trim, 4)
        pen.box(0, -96, 20, 40, trim, 4)
        pen.box(0, -64, width * 0.7, 60, tube, 6)
        pen.box(0, -20, width, 110, tube, 6)
        pen.box(0, 80, width + 14, 26, trim, 6)
        pen.oval(0, 106, width / 2 + 4, 8, "sky")
        if stage == SPLENDID:
            pen.mark("star", 0, 42, 38, "gold-light")
    pen.disc(0, 156, 13, trim)
    if stage == SPLENDID:
        pen.ring(0, 190, 116, 100, "gold-light", 4, "2 12")
        pen.disc(66, 268, 22, "pink")
        pen.line("M32 258L100 280", "gold-light", 6)
        pen.mark("moon", -104, 140, 40, "gold")
        props.sparkles(pen, (-20, 290), (110, 170))


HOUSE = House(
    room,
    [
        Item(bed, -150, -230, BACK, 0.45),
        Item(keyboard, 380, -231, BACK, 0.5),
        Item(round_window, -170, 285, WALL, 0.7),
        Item(bookshelf, 250, 330, WALL, 0.88),
        Item(guitar, 470, -230, MIDDLE, 0.46),
        Item(lanterns, 0, LANTERN_HEIGHT, HANGING, 0.66),
        Item(photo_wall, -95, 515, WALL, 0.52),
        Item(teddy_bear, 295, -226, FRONT, 0.9),
        Item(patchwork_rug, 160, -240, MAT, 0.13),
        Item(telescope, -280, -238, MIDDLE, 0.7),
    ],
)
