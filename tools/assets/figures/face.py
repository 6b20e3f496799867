"""Puts an expression together from eyes, brows and a mouth."""

from collections import defaultdict
from typing import NamedTuple

from . import parts
from .tables import look_up

SIDES = (-1, 1)
EYE_X = 77
EYE_Y = 42
EYE_SCALE = 1.06

# Cuts off the flick at an eye's outer corner, for those who have no long lashes.
LASH_TRIM = '<clipPath id="lash-trim"><ellipse cy="2" rx="49" ry="62"/></clipPath>'


class Face(NamedTuple):
    """Markup in the head's frame, kept apart because hair and hats go in between."""

    features: str
    brows: str
    marks: str  # hearts, sweat and the like, which float in front of the head


def draw_face(look, name):
    face = look_up("poses", "faces", name)
    eyes = [look.resting_eyes if eye == "open" else eye for eye in face["eyes"]]
    extras = defaultdict(str)
    for extra in face.get("extras", []):
        for layer, markup in look.paint(extra).items():
            extras[layer] += markup
    features = (
        look.layers["features"]
        + extras["features"]
        + _at_eyes(look, [f"eye-{eye}" for eye in eyes], trimmed=not look.lashes)
        + look.drawing(f"mouth-{face['mouth']}")
    )
    return Face(features, _at_eyes(look, [f"brow-{face['brows']}"] * 2), extras["hat"])


def _at_eyes(look, names, trimmed=False):
    markup = LASH_TRIM if trimmed else ""
    clip = ' clip-path="url(#lash-trim)"' if trimmed else ""
    for side, name in zip(SIDES, names):
        place = f"translate({side * EYE_X} {EYE_Y}) scale({side * EYE_SCALE} {EYE_SCALE})"
        drawing = look.drawing(name).replace(parts.SIDE, str(side))
        markup += f'<g transform="{place}"{clip}>{drawing}</g>'
    return markup
