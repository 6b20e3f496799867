"""The fourth house: a veranda that is open to the sea."""

from . import interior, props
from .house import BACK, FINE, FRONT, HANGING, MAT, MIDDLE, PLAIN, SHABBY, SPLENDID
from .house import House, Item
from .interior import FLOOR, band
from .props import candy, spread

FAN_HEIGHT = 510
CHIME_HEIGHT = 650
PERCH_HEIGHT = 430
SEA_LEVEL = 60


def room(pen, stage):
    _seascape(pen, stage)
    frame = ("cocoa", "wood", "white", "white")[stage]
    _railing(pen, stage, frame)
    if stage == SPLENDID:
        interior.tiles(pen, "#FFE9E4", "#C79AC0", "#4CC3D055")
    else:
        interior.planks(
            pen, ("#B49C8C", "#E0AE7C", "#F5E2D0")[stage], ("#75606A", "#A06A5C", "#A890B0")[stage]
        )
    if stage == SHABBY:
        for x, y in ((-420, -700), (380, -260), (300, -760)):
            pen.oval(x, y, 150, 24, "#E8D2A480")
    _shelter(pen, stage, frame)
    interior.moulding(pen, FLOOR, 22, frame)
    interior.lighting(pen, "#FFF3D6", 0.22)


def _seascape(pen, stage):
    skies = (
        ("#6A86C0", "#94B6DA", "#DCE2DA"),
        ("#3C8FE0", "#6FC2F0", "#CDF1F7"),
        ("#2F9FE0", "#7FDCEE", "#FFF0CF"),
        ("#4B3AA8", "#E070B0", "#FFD58A"),
    )
    seas = (
        ("#4A86B0", "#80C0C0"),
        ("#2586CC", "#5FD6D8"),
        ("#1BA0C8", "#7CF0D8"),
        ("#8A58C0", "#58C4DC"),
    )
    # The sky goes on under the sea, so that no seam shows through where they meet.
    pen.wash(band(SEA_LEVEL - 10, 1000), *skies[stage])
    if stage == SPLENDID:
        pen.glow(0, 150, 620, "gold-light", 0.8)
        pen.disc(0, 130, 210, "#FFF0B8")
    elif stage == FINE:
        for index, paint in enumerate(("pink", "gold", "mint", "violet")):
            with pen.faint(0.4):
                pen.ring(0, 0, 520 - index * 26, 520 - index * 26, paint, 26)
    for x, y, size in ((-380, 470, 220), (330, 560, 180), (480, 250, 150), (-210, 220, 110)):
        pen.mark("cloud", x, y, size, "#FFFFFF80")
    pen.shape("M-720 60Q-600 190-500 120Q-420 150-320 60Z", "#3E8F9890")
    pen.wash(band(FLOOR, SEA_LEVEL), *seas[stage])
    for x, y in interior.scatter(26, -700, 700, -110, 44):
        pen.line(f"M{x} {y}H{x + 50}", "shine", 5)
    shore = "M-720-150Q-500-110-300-146Q-80-176 140-140Q420-106 720-156"
    pen.shape(f"{shore}V-240H-720Z", "#F7E0AE" if stage else "#CDBFA0")
    pen.line(shore, "#FFFFFFC0", 12)


def _railing(pen, stage, paint):
    if stage == SHABBY:
        pen.rod("M-600-230L-590-80M-260-230L-270-100M280-230L290-90M600-230V-70", paint, 18)
        pen.line("M-720-90Q-430-170-270-116Q0-190 290-106Q450-160 720-84", "cream-dark", 7)
        return
    for x in interior.across(140 if stage == PLAIN else 70):
        with pen.at(x, FLOOR):
            if stage == SPLENDID:
                pen.symmetric("M0 0H10Q34 50 8 96L14 140", paint)
            else:
                pen.box(0, 0, 18, 140, paint, 2)
    pen.box(0, -96, 1440, 22, "gold" if stage == SPLENDID else paint, 0)


def _shelter(pen, stage, paint):
    roofs = (
        ("#4E4560", "#77697A"),
        ("#8A5E48", "#D9AA66"),
        ("#4A8FB0", "#BDE6EA"),
        ("#8A5AB0", "#F6DCEC"),
    )
    for _ in pen.both_sides():
        pen.box(556, FLOOR, (44, 60, 76, 96)[stage], 1060, paint, 0)
        if stage == SPLENDID:
            pen.shape("M230 800Q330 420 520 200Q470 0 490-220H720V800Z", "#FFFFFF70")
            pen.line("M340 790Q400 460 530 230M450 790Q470 480 540 240", "shine", 6)
        elif stage:
            pen.rod("M550 640L400 800", paint, 24)
    pen.wash(band(790, 1500), *roofs[stage])
    for x in interior.across(70):
        pen.line(f"M{x} 790L{x * 1.7:.0f} 1500", "#3A235220", 7)
    if stage == SHABBY:
        pen.shape("M-420 800L-380 730L-250 760L-160 720L-130 800Z", "#5F87A8")
        pen.box(0, 776, 1440, 30, paint, 0)
    elif stage == PLAIN:
        for x in interior.across(44):
            pen.shape(f"M{x - 30} 830L{x} {726 + x % 3 * 14}L{x + 30} 830Z", "card")
    else:
        props.scallops(pen, 0, 820, 17, 44, ("white", "sky" if stage == FINE else "gold"), drop=30)
    pen.box(0, 812, 1440, 26, paint, 0)


def beach_chair(pen, stage):
    pen.shadow(300)
    if stage == SHABBY:
        pen.rod("M-60 4L50 90M60 4L-50 90M-56 90L-64 190H56L52 90", "grey", 8)
        pen.box(-4, 130, 124, 50, "olive", 3)
        pen.shape("M-62 96Q0 70 62 96V78Q0 50-62 78Z", "olive")
        props.patch(pen, 20, 154, "orange")
    elif stage == PLAIN:
        pen.rod("M-120 220L90 4M-110 4L120 100M-84 180L-130 4", "wood", 11)
        sling = "M-112 216Q-50 40 118 104"
        pen.rod(sling, "white", 34)
        pen.line(sling, "red", 12)
    elif stage == FINE:
        with pen.at(-70, 0, turn=-8):
            pen.rod("M0 6V330", "white", 8)
            props.scallops(pen, 0, 300, 9, 15, ("white",))
            pen.symmetric("M0 300H135Q110 396 0 396", "pink")
            pen.symmetric("M0 300H45Q36 396 0 396", "white")
        props.legs(pen, 116, 56, "wood")
        pen.rod("M-146 160L-70 60H150", "wood", 13)
        pen.rod("M-130 178L-58 84H140", "teal", 28)
        pen.mark("star", -64, 138, 66, "gold", -20)
    else:
        pen.glow(0, 180, 240, "ice-light", 0.5)
        for turn in (66, -66, 44, -44, 22, -22, 0):
            with pen.at(0, 84, turn=turn):
                reach = 250 - abs(turn) * 1.1
                pen.symmetric(f"M0 0H12L44 {reach - 50:.0f}Q44 {reach:.0f} 0 {reach:.0f}", "lilac")
                pen.disc(0, reach - 4, 11, "white")
        pen.box(0, 0, 190, 24, "gold")
        pen.oval(0, 100, 150, 34, "pink")
        pen.symmetric("M0 14Q140 14 176 98Q100 70 0 72", "lilac")
        pen.line("M0 22V64M-56 26L-72 68M56 26L72 68", "shade", 5)
        pen.disc(0, 150, 42, "white")
        pen.oval(-14, 164, 12, 8, "white-light")
        props.sparkles(pen, (-130, 320), (140, 300))


def juice_bar(pen, stage):
    pen.shadow(320)
    if stage == SHABBY:
        props.crate(pen, 0, 0, 190, 120, "card")
        _drink(pen, -40, 120, "gold")
        pen.oval(36, 136, 22, 16, "gold")
        with pen.at(10, 60, turn=-8):
            pen.box(0, -24, 120, 50, "cream", 2)
            pen.text("JUICE", 0, -10, 30, "orange-dark")
        return
    post = ("", "white", "wood", "gold")[stage]
    pen.rod("M-122 150V310M122 150V310", post, 11)
    if stage == PLAIN:
        pen.box(0, 34, 260, 116, "mint")
        for x in (-80, 80):
            pen.disc(x, 32, 32, "white")
            pen.disc(x, 32, 9, "slate")
        props.scallops(pen, 0, 340, 6, 24, ("orange", "white"), drop=30)
        _citrus(pen, 0, 96, 34)
    elif stage == FINE:
        for _, x in spread(10, 252):
            pen.box(x, 0, 28, 150, "card", 10)
        pen.line("M-140 36H140M-140 116H140", "cocoa-light", 6)
        for y, half in ((290, 176), (330, 124)):
            with pen.at(0, y):
                pen.symmetric(
                    f"M0 0L{half / 4} 16L{half / 2} 0L{half * 0.75} 16L{half} 0L{half - 96} 66",
                    "gold",
                )
        for index, x in spread(5, 220):
            props.flower(pen, x, 104 + abs(x) / 5, 20, candy(index))
    else:
        pen.glow(0, 240, 250, "gold-light", 0.5)
        pen.symmetric("M0 0H124Q160 70 146 150", "white")
        pen.neon("M-120 40Q-80 80-40 44Q0 10 40 44Q80 80 120 40", "sky", 8)
        for turn in (60, -60, 30, -30, 0):
            props.leaf(pen, 0, 386, 92, turn)
        pen.symmetric("M0 296H164Q140 410 0 410", "gold")
        pen.line(
            "M-130 306L-40 396M-60 302L34 396M20 302L86 372"
            "M130 306L40 396M60 302L-34 396M-20 302L-86 372",
            "amber-dark",
        )
        for index, x in spread(7, 290):
            props.bulb(pen, x, 292, 9, candy(index))
        _citrus(pen, 0, 104, 30)
    pen.box(0, 146, 310, 20, post)
    for index, x in spread(stage + 1, 60 + stage * 36):
        _drink(pen, x, 166, ("orange", "pink", "mint", "sky")[index])


def _drink(pen, x, y, paint):
    with pen.at(x, y):
        pen.line("M4 40L10 74H22", "white-light", 5)
        pen.symmetric("M0 0H14L20 52", paint)
        pen.line("M-9 14L-11 42", "shine")
        pen.disc(-19, 52, 9, "gold")


def _citrus(pen, x, y, radius):
    pen.disc(x, y, radius, "orange")
    for _ in pen.around(6, x, y):
        pen.symmetric(f"M0 4L{radius * 0.34:.0f} {radius * 0.74:.0f}", "cream-light")


def surfboard(pen, stage):
    pen.shadow(120)
    with pen.at(turn=5):
        if stage == SHABBY:
            pen.shape(
                "M-30 0H30Q48 70 44 130Q20 130 24 150Q8 166 36 180Q24 226 0 244Q-66 150-30 0Z",
                "grey",
            )
            props.tape(pen, -8, 90, 30)
            props.tape(pen, -8, 90, -30)
            return
        if stage == SPLENDID:
            pen.glow(0, 170, 170, "gold-light", 0.5)
            for x, turn, paint in ((-10, 13, "sky"), (10, -13, "pink")):
                with pen.at(x, 0, 0.88, turn):
                    pen.symmetric("M0 0H26Q74 190 0 310", paint)
        board = "M0 18L26 0Q80 190 0 320" if stage > PLAIN else "M0 0H28Q76 190 0 290"
        pen.symmetric(board, ("", "orange", "teal", "gold")[stage])
        if stage == PLAIN:
            pen.line("M0 8V276", "white-light", 14)
        elif stage == FINE:
            pen.line(
                "M-38 90Q-18 116 0 90Q18 66 40 96M-34 64Q-18 90 0 64Q18 40 35 68", "white-light", 7
            )
            props.flower(pen, 0, 180, 34, "pink")
            props.flower(pen, 4, 238, 18, "white")
        else:
            pen.symmetric("M0 44L16 36Q52 180 0 276", "violet")
            pen.mark("star", 0, 170, 50, "gold")
            pen.mark("bolt", 0, 100, 44, "white-light")
            props.sparkles(pen, (30, 310), (-70, 250))


def palm_tree(pen, stage):
    height = (300, 400, 470, 510)[stage]
    with pen.surroundings():
        pen.shadow(130)
        pen.rod(f"M0 40Q-16 {height / 3:.0f} 0 {height - 130}", "wood", 14 + stage * 5)
        props.pot(pen, 0, 0, 90, ("grey", "orange", "white", "gold")[stage])
    trunk = f"M0 {height - 130}Q8 {height - 60} 30 {height}"
    pen.rod(trunk, "wood", 14 + stage * 5)
    pen.line(trunk, "gold-light" if stage == SPLENDID else "cocoa-light", 9, "1 24")
    with pen.at(30, height, 0.7 + stage * 0.11):
        turns = ((-40,), (-24, 24), (-34, 4, 44), (-44, -12, 22, 56))[stage]
        for _ in pen.both_sides():
            for turn in turns:
                with pen.at(turn=turn):
                    frond = "M0 0Q70 84 150-10L116 4L108-12L84 10L70-8L48 10Z"
                    pen.shape(frond, "leaf" if stage else "olive")
        if stage == SHABBY:
            props.leaf(pen, 0, 0, 80, -14, "olive")
        for x, y in ((-18, -12), (18, -14), (0, -34))[:stage]:
            pen.disc(x, y, 19, "gold" if stage == SPLENDID else "cocoa")
        if stage == SPLENDID:
            for index, (x, y) in enumerate(((-124, -10), (-84, 74), (84, 74), (124, -10))):
                props.bulb(pen, x, y, 10, candy(index * 2))
            props.flower(pen, 0, 20, 26, "pink")


def ceiling_fan(pen, stage):
    paint = ("grey", "white", "wood", "gold")[stage]
    with pen.surroundings():
        pen.rod(f"M0 20V{812 - FAN_HEIGHT}", paint, 8)
    for index, _ in enumerate(pen.both_sides()):
        if stage == SHABBY:
            with pen.at(turn=-24 * index):
                pen.box(76, -8, 120 - index * 20, 22, "card", 3)
        elif stage == PLAIN:
            pen.oval(56, 22, 52, 13, "sky")
            pen.oval(100, 0, 84, 18, "sky")
        elif stage == FINE:
            props.leaf(pen, 10, 10, 130, -62)
            props.leaf(pen, 10, 0, 190, -94)
        else:
            props.wings(pen, 0, 0, 14, "ice", 1.9)
            pen.line("M20-30Q80-90 130-36", "white-light", 11, "1 15")
    pen.box(0, -22, 64, 52, paint, 20)
    if stage == SHABBY:
        pen.line("M12-22V-76", "cream-light", 3)
        props.tape(pen, -40, 2, 80)
    else:
        pen.glow(0, -44, 60 + stage * 30, "gold-light")
        if stage == SPLENDID:
            pen.mark("star", 0, -52, 78, "pink")
        else:
            pen.symmetric(f"M0-20H{26 + stage * 8}Q{26 + stage * 8}-66 0-66", "cream")


def aquarium(pen, stage):
    pen.shadow(190)
    if stage == SHABBY:
        pen.line("M-52 84Q0 170 52 84", "grey", 5)
        pen.symmetric("M0 0H42L56 88", "silver")
        pen.oval(0, 88, 56, 13, "sky")
        _fish(pen, 0, 108, "orange", turn=24)
    elif stage == PLAIN:
        props.legs(pen, 40, 60, "wood", 11)
        pen.box(0, 52, 124, 16, "wood")
        pen.symmetric("M0 68H36C90 100 74 166 42 180L50 192", "ice")
        pen.symmetric("M0 74H34C66 96 70 130 58 154", "sky")
        _fish(pen, 0, 116, "orange")
    else:
        if stage == FINE:
            props.drawers(pen, 0, 0, 200, 70, 1, "white")
            pen.box(0, 70, 200, 136, "sky")
            pen.box(0, 200, 210, 18, "white")
        else:
            pen.glow(0, 150, 190, "sky-light")
            props.curled_legs(pen, 56, 56)
            pen.disc(0, 160, 108, "sky")
            pen.box(0, 46, 150, 28, "gold", 12)
            pen.mark("crown", 0, 282, 56, "gold")
            pen.line("M2 216Q-6 200 2 190M16 216Q8 200 16 186M30 216Q22 200 30 190", "blush-light")
            with pen.at(16, 214):
                pen.symmetric("M0 0H26Q26 32 0 32", "blush")
        pen.box(0, 74, 130 if stage == SPLENDID else 190, 14, "cream-dark", 6)
        pen.rod("M-50 88V128M-50 104L-68 120M-50 100L-32 118", "pink", 7)
        pen.line("M56 88Q40 110 56 126Q68 142 56 160", "leaf-dark", 8)
        _fish(pen, -34, 164, "gold")
        _fish(pen, 12, 120, "orange")
        for x, y in ((20, 168), (32, 184), (-76, 180)):
            pen.ring(x, y, 5, 5, "white-light", 2)


def _fish(pen, x, y, paint, turn=0):
    with pen.at(x, y, turn=turn):
        pen.shape("M-14 0L-36 14V-14Z", paint)
        pen.oval(0, 0, 23, 15, paint)
        pen.disc(11, 3, 3, "ink-dark")
        pen.line("M-3-10V10", "white-light", 5)


def parrot(pen, stage):
    props.cord(pen, 0, 150, PERCH_HEIGHT + 50, "cream-dark")
    if stage <= PLAIN:
        pen.line("M-62 0L0 150L62 0", "cream-dark", 5)
        pen.rod("M-74 0L74 2", "cocoa" if stage == SHABBY else "wood", 10)
    else:
        pen.hoop(0, 74, 78, 78, "white" if stage == FINE else "gold", 8)
        for x, y in ((-62, 26), (62, 26), (-76, 66), (76, 66))[: stage * 2 - 2]:
            props.flower(pen, x, y, 18, "pink")
    body, wing = (("grey", "slate"), ("leaf", "teal"), ("red", "blue"), ("white", "gold"))[stage]
    with pen.at(0, 4, 0.74 + stage * 0.1):
        for index, turn in enumerate((180, 160, 200, 142, 218)[: 1 + stage + stage // 2]):
            props.leaf(pen, 0, 14, 50 + stage * 22, turn, candy(index) if stage >= FINE else wing)
        for turn in (-10, -44, 24)[: max(stage, 1)]:
            props.leaf(pen, 0, 104, 24 + stage * 10, turn, wing)
        pen.oval(0, 42, 31, 42, body)
        pen.disc(-6, 90, 28, body)
        props.leaf(pen, 8, 70, 70, -166, wing)
        pen.disc(-12, 95, 11, "white-light")
        pen.disc(-13, 95, 5, "ink-dark")
        pen.shape("M-28 100Q-58 96-46 68Q-40 80-26 80Z", "amber")
        pen.line("M-10 4V-6M8 4V-6", "amber", 7)
    if stage == SPLENDID:
        props.sparkles(pen, (-78, 150), (84, -30))


def wind_chime(pen, stage):
    props.cord(pen, 0, 90, CHIME_HEIGHT + 50, "cream-dark")
    count = (3, 4, 5, 5)[stage]
    for index, x in spread(count, 70 + stage * 16):
        y = -20 - (index * 37) % 60 if stage < SPLENDID else -100 + abs(x)
        pen.line(f"M{x} 44V{y}", "white-light", *((7, "1 11") if stage >= FINE else (3,)))
        if stage == SHABBY:
            pen.box(x, y - 30, 24, 36, ("silver", "red", "grey")[index], 4)
        elif stage == PLAIN:
            pen.box(x, y - 56, 17, 80, "card", 6)
        elif stage == FINE:
            pen.mark("star" if index % 2 else "heart", x, y - 10, 36, candy(index))
        else:
            with pen.at(x, y):
                pen.glow(0, -20, 50, f"{candy(index)}-light")
                pen.symmetric("M0 4L14-18L0-48", candy(index))
    if stage <= FINE:
        pen.line("M-50 44L0 90L50 44", "cream-dark", 3)
    if stage < FINE:
        pen.rod("M-58 40L58 46", ("cocoa", "wood")[stage], 11)
    elif stage == FINE:
        pen.symmetric("M0 38H66Q56 96 0 96", "blush")
        pen.line("M0 90V44M-14 88L-34 44M14 88L34 44", "pink-light")
    else:
        pen.symmetric("M0 44H70Q70 124 0 124", "lilac")
        props.scallops(pen, 0, 48, 5, 15, ("gold",))
        props.face(pen, 0, 80, asleep=True)


def beach_mat(pen, stage):
    if stage == SHABBY:
        pen.shape("M-190 60Q0 48 200 64L240-60Q0-76-236-58Z", "card")
        for _, x in spread(11, 360):
            pen.line(f"M{x} 50L{x * 1.2:.0f}-56", "shade", 4)
        props.patch(pen, 170, -20, "grey")
    elif stage == PLAIN:
        pen.line("M-246 72L-296-76M246 72L296-76", "white-light", 18, "1 22")
        for index, x in spread(8, 420):
            stripe = f"M{x - 30} 76H{x + 30}L{(x + 30) * 1.2:.0f}-80H{(x - 30) * 1.2:.0f}Z"
            pen.shape(stripe, "white" if index % 2 else "blue")
    elif stage == FINE:
        for paint, inset in (("leaf", 0), ("cream", 24), ("red", 42)):
            pen.oval(0, 0, 330 - inset, 100 - inset * 0.42, paint)
        for x, y in props.round_oval(12, 210, 54):
            pen.oval(x, y, 11, 5, "ink-light")
    else:
        pen.oval(0, -14, 360, 108, "gold")
        pen.oval(0, 0, 360, 106, "white")
        pen.oval(0, 0, 326, 88, "sky")
        pen.ring(0, 0, 270, 68, "shine", 5, "60 40")
        for x, y in props.round_oval(12, 150, 40):
            pen.oval(x, y, 54, 20, "blush")
        pen.oval(0, 0, 150, 40, "cream")
        for x in (-256, 256):
            pen.oval(x, 0, 42, 15, "leaf")
            props.flower(pen, x, 12, 20, "pink")


def sandcastle(pen, stage):
    pen.shadow(190)
    if stage == SHABBY:
        pen.rod("M30 30L58 104", "red", 8)
        pen.hoop(62, 114, 12, 10, "red", 4)
        pen.shape("M-84 0Q-50 20-36 56Q-6 78 20 52Q44 16 84 0Z", "cream")
        pen.mark("star", -14, 26, 30, "orange", 20)
        return
    towers = (
        ((0, 100),),
        ((-56, 90), (56, 90), (0, 140)),
        ((-36, 160), (36, 180), (-72, 96), (72, 96), (0, 120)),
    )
    for index, (x, height) in enumerate(towers[stage - 1]):
        with pen.at(x, 0):
            half = 44 if stage == PLAIN else 26
            pen.symmetric(f"M0 0H{half + 8}L{half} {height}", "cream")
            if stage == SPLENDID:
                pen.symmetric(f"M0 {height}H33L0 {height + 58}", candy(index * 2))
            else:
                for _, merlon in spread(3, half * 1.6):
                    pen.box(merlon, height - 8, half * 0.6, 24, "cream", 2)
            pen.box(0, height - 40, 13, 22, "card-dark", 6)
    pen.shape(interior.arch(0, 0, 36, 50), "cocoa")
    top = (116, 156, 236)[stage - 1]
    with pen.at(36 if stage == SPLENDID else 0, top):
        pen.line("M0 0V44", "cocoa", 4)
        pen.shape("M0 44L38 32L0 20Z", "red")
    if stage >= FINE:
        pen.mark("star", -60, 22, 36, "pink", 16)
    if stage == SPLENDID:
        props.sparkles(pen, (-84, 210), (96, 190))


HOUSE = House(
    room,
    [
        Item(beach_chair, -345, -230, MIDDLE, 0.4),
        Item(juice_bar, 380, -231, BACK, 0.48),
        Item(surfboard, 470, -240, MIDDLE, 0.72),
        Item(palm_tree, -280, -243, BACK, 0.7),
        Item(ceiling_fan, -92, FAN_HEIGHT, HANGING, 0.52),
        Item(aquarium, -220, -228, FRONT, 0.6),
        Item(parrot, 280, PERCH_HEIGHT, HANGING, 0.72),
        Item(wind_chime, 330, CHIME_HEIGHT, HANGING, 0.32),
        Item(beach_mat, 155, -240, MAT, 0.15),
        Item(sandcastle, 255, -229, FRONT, 0.9),
    ],
)
