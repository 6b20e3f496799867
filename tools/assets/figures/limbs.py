"""Arms and legs: tubes that bend smoothly at one joint, dressed in bands of cloth.

Points are complex numbers, x + yj, with y down.
"""

import cmath
import functools
import math
from dataclasses import dataclass

from .paint import INK, shadow
from .parts import LINE_WIDTH

JOINT_ROUNDING = 0.18  # the share of a limb's length, each side of the joint, that curves
STEPS = 36
CAP_STEPS = 6
HEM_BULGE = 0.25  # how far a hem curves out, as a share of its radius
CUT_BULGE = 0.3
SHADE_WIDTH = 0.5


def heading(degrees):
    """The unit step at an angle from straight down, positive towards the right."""
    return cmath.rect(1, math.radians(90 - degrees))


@dataclass(frozen=True)
class Band:
    """A stretch of a limb, from 0 at the body to 1 at its end, with evenly spaced radii."""

    start: float
    end: float
    radii: tuple
    colour: str

    def radius(self, along):
        place = (along - self.start) / (self.end - self.start) * (len(self.radii) - 1)
        index = min(int(place), len(self.radii) - 2)
        before, first, second, after = (
            self.radii[min(max(index + offset, 0), len(self.radii) - 1)] for offset in (-1, 0, 1, 2)
        )
        return _spline(before, first, second, after, place - index)


@dataclass(frozen=True)
class Limb:
    root: complex
    joint: complex
    tip: complex

    def at(self, along):
        """The point of the centre line, and the unit direction there."""
        upper, lower = 2 * (self.joint - self.root), 2 * (self.tip - self.joint)
        past = along - 0.5
        turned = min(max((past + JOINT_ROUNDING) / (2 * JOINT_ROUNDING), 0), 1)
        lower_run = past if turned == 1 else JOINT_ROUNDING * turned**2
        direction = upper + (lower - upper) * turned
        return self.joint + upper * past + (lower - upper) * lower_run, direction / abs(direction)


@functools.cache
def draw_band(limb, band, since=0):
    """The band's markup. Cut short by `since`, it is left open there to merge with the rest."""
    if band.end <= since:
        return ""
    start = max(band.start, since)
    is_cut = start > band.start
    count = max(2, round((band.end - start) * STEPS))
    places = [start + (band.end - start) * step / count for step in range(count + 1)]
    rings = [(*limb.at(along), band.radius(along)) for along in places]

    edge = LINE_WIDTH / 2
    if is_cut:
        outline = _tube(rings, edge, start_bulge=0, start_margin=0)
        inside = _tube(rings, -edge, start_bulge=CUT_BULGE, start_margin=1)
    else:
        bulge = 1 if band.start == 0 else -HEM_BULGE
        outline = _tube(rings, edge, bulge, start_margin=edge)
        inside = _tube(rings, -edge, bulge, start_margin=-edge)
    shade = [centre - way * 1j * (radius - edge) for centre, way, radius in rings]
    shade += [centre - way * 1j * radius * SHADE_WIDTH for centre, way, radius in rings[::-1]]
    return (
        _polygon(outline, INK)
        + _polygon(inside, band.colour)
        + _polygon(shade, shadow(band.colour), ' fill-opacity=".7"')
    )


def _tube(rings, margin, start_bulge, start_margin):
    def cap(ring, sign, bulge, reach):
        centre, way, radius = ring
        angles = (math.pi * step / CAP_STEPS / 2 for step in range(CAP_STEPS * 2 + 1))
        return [
            centre
            + sign * way * 1j * (radius + margin) * math.cos(angle)
            + sign * way * (reach + bulge * radius * math.sin(angle))
            for angle in angles
        ]

    one_side = [centre + way * 1j * (radius + margin) for centre, way, radius in rings[1:-1]]
    other_side = [centre - way * 1j * (radius + margin) for centre, way, radius in rings[-2:0:-1]]
    return (
        cap(rings[0], -1, start_bulge, start_margin)
        + one_side
        + cap(rings[-1], 1, HEM_BULGE, margin)
        + other_side
    )


def _spline(before, first, second, after, share):
    """Catmull-Rom interpolation between the two middle values."""
    slope = (second - before) / 2
    curve = before - 2.5 * first + 2 * second - after / 2
    twist = (after - before) / 2 + 1.5 * (first - second)
    return first + share * (slope + share * (curve + share * twist))


def _polygon(points, colour, extra=""):
    listed = " ".join(f"{point.real:.1f},{point.imag:.1f}" for point in points)
    return f'<polygon points="{listed}" fill="{colour}" stroke="none"{extra}/>'
