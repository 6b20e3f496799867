"""The pen that scenery is drawn with. Units are the canvas's; y is up and turns go leftwards.

A paint is a name from the palette ("pink"), which gives a gradient with an outline of its own
hue, or a flat tone with no outline: "pink-light", "pink-dark", "shine", "shade", "#RRGGBB[AA]".
"""

import cmath
import functools
import math
import zlib
from contextlib import contextmanager

from pipeline.library import palette

from . import outline

INK = "#3A2352"
INK_IN_OUTLINES = 0.62
TINTS = {"shine": "#FFFFFF66", "shade": "#3A23522E"}


@functools.cache
def colour(paint):
    """The one colour that stands for a paint."""
    if paint.startswith("#") or paint in TINTS:
        return TINTS.get(paint, paint)
    name, _, end = paint.partition("-")
    light, dark = palette()[name]
    return {"light": light, "dark": dark}.get(end) or _mix(light, dark, 0.5)


def _mix(first, second, share):
    pairs = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(start + (end - start) * share) for start, end in pairs).hex()


@functools.cache
def _edge(paint):
    return _mix(palette()[paint][1], INK, INK_IN_OUTLINES)


def _painted(paint):
    if paint in palette():
        return f'fill="url(#{paint})" stroke="{_edge(paint)}"'
    return f'fill="{colour(paint)}" stroke="none"'


class Extent:
    """The smallest upright rectangle around some points."""

    def __init__(self):
        self.left = self.bottom = math.inf
        self.right = self.top = -math.inf

    def add(self, x, y, reach):
        self.left = min(self.left, x - reach)
        self.right = max(self.right, x + reach)
        self.bottom = min(self.bottom, y - reach)
        self.top = max(self.top, y + reach)


class Sketch:
    """Collects SVG elements, and knows how far they reach."""

    def __init__(self):
        self.extent = Extent()
        self.subject = Extent()  # without what is drawn as surroundings
        self._parts = []
        self._subject_parts = []
        self._definitions = {}
        self._in_surroundings = False
        self._origin = 0j
        self._axis = 1 + 0j
        self._handedness = 1

    def markup(self, outline_width=4, subject_only=False):
        parts = self._subject_parts if subject_only else self._parts
        return (
            f"<defs>{''.join(self._definitions.values())}</defs>"
            f'<g stroke-width="{outline_width:g}" stroke-linejoin="round" stroke-linecap="round">'
            f"{''.join(parts)}</g>"
        )

    # Shapes

    def box(self, x, y, width, height, paint, radius=8):
        """A rectangle that stands on the point (x, y)."""
        left, top = x - width / 2, y + height
        radius = min(radius, width / 2, height / 2)
        place = f'x="{left:g}" y="{-top:g}" width="{width:g}" height="{height:g}" rx="{radius:g}"'
        corners = [(left, y), (left, top), (left + width, y), (left + width, top)]
        self._add(f"<rect {place} {_painted(paint)}/>", corners)

    def oval(self, x, y, across, up, paint):
        self._oval(x, y, across, up, _painted(paint))

    def disc(self, x, y, radius, paint):
        self.oval(x, y, radius, radius, paint)

    def shape(self, path, paint):
        self._path(outline.parse(path), _painted(paint))

    def symmetric(self, right_half, paint):
        self._path(outline.mirrored(outline.parse(right_half)), _painted(paint))

    def mark(self, name, x, y, size, paint, turn=0):
        """One of the shared shapes: heart, star, sparkle, bolt, crown, note, moon or cloud."""
        place = f"translate({x:g} {-y:g}) rotate({-turn:g}) scale({size / 100:g})"
        stroke = f'stroke-width="{min(400 / size, 10):.1f}"'
        element = f'<use href="#{name}-shape" transform="{place}" {stroke} {_painted(paint)}/>'
        self._add(element, [(x, y)], size / 2)

    def text(self, words, x, y, size, paint):
        place = f'x="{x:g}" y="{-y:g}" font-size="{size:g}"'
        reach = len(words) * size * 0.33
        element = f'<text {place} class="lettering" {_painted(paint)}>{words}</text>'
        self._add(element, [(x - reach, y), (x + reach, y + size * 0.75)])

    # Strokes

    def line(self, path, paint, width=4, dashes="none"):
        self._path(outline.parse(path), _stroked(paint, width, dashes), width / 2)

    def ring(self, x, y, across, up, paint, width=4, dashes="none"):
        self._oval(x, y, across, up, _stroked(paint, width, dashes), width / 2)

    def rod(self, path, paint, width=10):
        """A stroke with an outline."""
        self.line(path, _edge(paint), width + 7)
        self.line(path, paint, width)

    def hoop(self, x, y, across, up, paint, width=10):
        self.ring(x, y, across, up, _edge(paint), width + 7)
        self.ring(x, y, across, up, paint, width)

    def neon(self, path, paint, width=9):
        with self.surroundings(), self.faint(0.16):
            for spread in (5, 3.4, 2):
                self.line(path, paint, width * spread)
        self.line(path, paint, width)
        self.line(path, "#FFFFFFD0", width / 3)

    # Light

    def wash(self, path, *tones):
        """Fills the path with tones that blend from its top to its bottom."""
        name = self._gradient("linearGradient", 'x2="0" y2="1"', tones)
        self._path(outline.parse(path), f'fill="url(#{name})" stroke="none"')

    def glow(self, x, y, radius, paint, strength=0.6, squash=1):
        tone = colour(paint)
        tones = [f"{tone}{round(255 * strength * share):02x}" for share in (1, 0.55, 0.17, 0)]
        name = self._gradient("radialGradient", "", tones)
        with self.surroundings():
            self._oval(x, y, radius, radius * squash, f'fill="url(#{name})" stroke="none"')

    def shadow(self, width, x=0, y=0):
        with self.surroundings():
            self.oval(x, y, width / 2, 10 + width / 22, "#24123F38")

    # Ways of drawing

    @contextmanager
    def at(self, x=0, y=0, scale=1, turn=0, flip=False):
        before = self._origin, self._axis, self._handedness
        side = -1 if flip else 1
        self._origin = self._placed(x, y)
        self._axis *= cmath.rect(scale, math.radians(turn) * self._handedness)
        self._handedness *= side
        place = f"translate({x:g} {-y:g}) rotate({-turn:g}) scale({scale * side:g} {scale:g})"
        with self._group(f'transform="{place}"'):
            yield
        self._origin, self._axis, self._handedness = before

    def both_sides(self):
        """Loops twice: what is drawn on the right is drawn again, mirrored, on the left."""
        for flip in (False, True):
            with self.at(flip=flip):
                yield

    def around(self, count, x=0, y=0):
        """Loops with the pen turned to each of `count` directions about a point."""
        for index in range(count):
            with self.at(x, y, turn=360 * index / count):
                yield index

    def faint(self, opacity):
        return self._group(f'opacity="{opacity:g}"')

    def inside(self, path):
        data = outline.to_svg(outline.parse(path))
        name = f"clip-{zlib.crc32(data.encode()):x}"
        self._definitions[name] = f'<clipPath id="{name}"><path d="{data}"/></clipPath>'
        return self._group(f'clip-path="url(#{name})"')

    @contextmanager
    def surroundings(self, when=True):
        """What is drawn here is left out of the shop icon: cords, shadows, a garland's ends."""
        before = self._in_surroundings
        self._in_surroundings = before or when
        yield
        self._in_surroundings = before

    @contextmanager
    def _group(self, attributes):
        self._add(f"<g {attributes}>")
        yield
        self._add("</g>")

    def _gradient(self, kind, direction, tones):
        stops = "".join(
            f'<stop offset="{index / (len(tones) - 1):.2f}" stop-color="{colour(tone)}"/>'
            for index, tone in enumerate(tones)
        )
        name = f"blend-{zlib.crc32((kind + stops).encode()):x}"
        self._definitions[name] = f'<{kind} id="{name}" {direction}>{stops}</{kind}>'
        return name

    def _oval(self, x, y, across, up, attributes, reach=0):
        element = f'<ellipse cx="{x:g}" cy="{-y:g}" rx="{across:g}" ry="{up:g}" {attributes}/>'
        ends = [(x - across, y), (x + across, y), (x, y - up), (x, y + up)]
        if across == up:
            ends, reach = [(x, y)], reach + up
        self._add(element, ends, reach)

    def _path(self, segments, attributes, reach=0):
        element = f'<path d="{outline.to_svg(segments)}" {attributes}/>'
        self._add(element, outline.points_along(segments), reach)

    def _placed(self, x, y):
        return self._origin + self._axis * complex(x * self._handedness, y)

    def _add(self, element, points=(), reach=0):
        self._parts.append(element)
        extents = [self.extent]
        if not self._in_surroundings:
            self._subject_parts.append(element)
            extents.append(self.subject)
        for point in points:
            placed = self._placed(*point)
            for extent in extents:
                extent.add(placed.real, placed.imag, reach * abs(self._axis))


def _stroked(paint, width, dashes):
    return (
        f'fill="none" stroke="{colour(paint)}" stroke-width="{width:g}" stroke-dasharray="{dashes}"'
    )
