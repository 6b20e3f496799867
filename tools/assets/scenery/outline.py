"""Paths as they are written in the scenery: absolute M, L, H, V, Q, C and Z, with y up."""

import re

COMMAND = re.compile(r"([A-Za-z])([^A-Za-z]*)")
NUMBER = re.compile(r"-?\d*\.?\d+")
POINTS_PER_SEGMENT = {"M": 1, "L": 1, "Q": 2, "C": 3}


def parse(path):
    """The path's segments as (letter, points), with H and V turned into L."""
    segments = []
    x = y = 0
    for letter, text in COMMAND.findall(path):
        numbers = [float(number) for number in NUMBER.findall(text)]
        if letter == "Z":
            segments.append(("Z", []))
            continue
        if letter == "H":
            letter, numbers = "L", [*numbers, y]
        elif letter == "V":
            letter, numbers = "L", [x, *numbers]
        if len(numbers) != 2 * POINTS_PER_SEGMENT.get(letter, -1):
            raise ValueError(f"cannot read '{letter}{text}' in the path {path}")
        segments.append((letter, list(zip(numbers[::2], numbers[1::2]))))
        x, y = numbers[-2:]
    return segments


def mirrored(half):
    """The closed outline whose right half is given."""
    last_x, last_y = half[-1][1][-1]
    whole = [*half, ("L", [(-last_x, last_y)])]
    for (_, before), (letter, points) in reversed(list(zip(half, half[1:]))):
        backwards = [*reversed(points[:-1]), before[-1]]
        whole.append((letter, [(-x, y) for x, y in backwards]))
    return [*whole, ("Z", [])]


def to_svg(segments):
    return "".join(
        letter + " ".join(f"{x:g} {-y:g}" for x, y in points) for letter, points in segments
    )


def points_along(segments):
    """Enough points of the outline to tell how far it reaches."""
    found = []
    for _, points in segments:
        if len(points) > 1:
            curve = [found[-1], *points]
            found += [_point_on(curve, share) for share in (0.25, 0.5, 0.75)]
        found += points[-1:]
    return found


def _point_on(curve, share):
    while len(curve) > 1:
        curve = [
            (x + (next_x - x) * share, y + (next_y - y) * share)
            for (x, y), (next_x, next_y) in zip(curve, curve[1:])
        ]
    return curve[0]
