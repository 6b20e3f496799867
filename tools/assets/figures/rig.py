"""Puts a look into a pose. The origin is on the floor between the feet, with y down."""

import cmath
import math

from . import parts
from .face import SIDES, draw_face
from .limbs import Limb, draw_band, heading
from .paint import INK
from .tables import look_up, pose_named

NECK_HEIGHT = 548

# In the body's frame, whose origin is the base of the neck.
HEAD_CENTRE = -166
WAIST = 190j
SHOULDER = 60 + 42j
HIP = 38 + 204j
UPPER_ARM = 96
FOREARM = 92

FRINGE_SHADOW_DROP = 14
HEM_SWAY = 0.6  # of the hair's swing

# Upper arms pass behind the body; from here on an arm is drawn again in front of everything.
FOREARM_START = 0.68
# A held thing leans this many degrees when the forearm is level.
PROP_SLANT = 30
PROP_GRIP = 20


def draw_figure(look, pose_name, grounded=True):
    """The whole figure. Without `grounded` it casts no shadow."""
    return _Figure(look, pose_name).draw(grounded)


class _Figure:
    """Limbs are worked out for the right of the picture, and mirrored for the left."""

    def __init__(self, look, pose_name):
        self._look = look
        self._pose = pose_named(pose_name)
        shift_x, shift_y = self._pose["shift"]
        self._neck = complex(shift_x * look.stride, shift_y - NECK_HEIGHT)

    def draw(self, grounded):
        layers = self._look.layers
        behind_legs = (
            layers["back"]
            + self._on_head(layers["hair-back"])
            + "".join(self._arm(side) for side in SIDES)
        )
        before_legs = (
            layers["body"]
            + self._on_head(self._head())
            + "".join(self._forearm(side) for side in SIDES)
        )
        markup = (
            (self._shadow() if grounded else "")
            + self._on_body(behind_legs)
            + "".join(self._leg(side) for side in SIDES)
            + self._on_body(before_legs)
        )
        swing, lift = self._pose["swing"], self._pose["lift"]
        markup = markup.replace(parts.SWING, str(-swing - lift))
        markup = markup.replace(parts.MIRRORED_SWING, str(swing - lift))
        sway = swing * HEM_SWAY * self._look.stride
        return parts.inked(markup.replace(parts.SWAY, f"{sway:.1f}"))

    def _shadow(self):
        return f'<ellipse rx="170" ry="28" fill="{INK}" fill-opacity=".22" stroke="none"/>'

    def _lean(self):
        return self._pose["lean"] * self._look.stride

    def _on_body(self, markup):
        place = f"translate({self._neck.real} {self._neck.imag})"
        return f'<g transform="{place} rotate({self._lean()} 0 {WAIST.imag})">{markup}</g>'

    def _on_head(self, markup):
        turn = f"rotate({self._pose['tilt']} 0 -20) translate(0 {HEAD_CENTRE})"
        return f'<g transform="{turn}">{markup}</g>'

    def _head(self):
        layers = self._look.layers
        face = draw_face(self._look, self._pose["face"])
        glance = f'transform="translate({self._pose["glance"]} 0)"'
        return (
            f'{layers["face"]}<clipPath id="face"><use href="#skull"/></clipPath>'
            '<g clip-path="url(#face)">'
            f'<g transform="translate(0 {FRINGE_SHADOW_DROP})">{layers["fringe-shadow"]}</g>'
            f'<g {glance}>{face.features}</g></g><use href="#skull" fill="none"/>'
            f'{layers["fringe"]}<g {glance}>{face.brows}{layers["eyewear"]}</g>'
            f'{layers["hat"]}{face.marks}'
        )

    def _gesture(self, side):
        upper, lower, hand = look_up("poses", "arms", self._pose["arms"][SIDES.index(side)])
        elbow = SHOULDER + UPPER_ARM * heading(upper)
        return Limb(SHOULDER, elbow, elbow + FOREARM * heading(lower)), lower, hand

    def _arm(self, side):
        limb, _, _ = self._gesture(side)
        return _mirror(side, "".join(draw_band(limb, band) for band in self._look.arm))

    def _forearm(self, side):
        limb, angle, hand = self._gesture(side)
        held = self._look.layers["prop"] if side == SIDES[0] else ""
        if held:
            hand = "fist"
            slant = PROP_SLANT * heading(angle).real
            held = _place(limb.tip + PROP_GRIP * heading(angle), slant, _mirror(side, held))
        skin, *sleeve = (draw_band(limb, band, FOREARM_START) for band in self._look.arm)
        fingers = _place(limb.tip, 180 - angle, self._look.drawing(f"hand-{hand}"))
        return _mirror(side, skin + "".join(sleeve) + held + fingers)

    def _leg(self, side):
        wanted = look_up("poses", "legs", self._pose["legs"][SIDES.index(side)])
        standing = look_up("poses", "legs", "stand")
        knee_x, knee_height, ankle_x, ankle_height, toe = (
            rest + (value - rest) * self._look.stride for rest, value in zip(standing, wanted)
        )
        # A long skirt shortens steps, but both feet still leave the floor in a jump.
        hop = 1j * min(self._pose["shift"][1], 0) * (1 - self._look.stride)
        turn = cmath.rect(1, math.radians(self._lean()))
        hip = self._neck + WAIST + (complex(side * HIP.real, HIP.imag) - WAIST) * turn
        limb = Limb(
            complex(side * hip.real, hip.imag),
            complex(knee_x, -knee_height) + hop,
            complex(ankle_x, -ankle_height) + hop,
        )
        shoe = _place(limb.tip, -toe, self._look.layers["foot"])
        under = [band for band in self._look.leg if band.end >= 1]
        over = [band for band in self._look.leg if band.end < 1]
        return _mirror(
            side,
            "".join(draw_band(limb, band) for band in under)
            + shoe
            + "".join(draw_band(limb, band) for band in over),
        )


def _mirror(side, markup):
    return f'<g transform="scale({side} 1)">{markup}</g>'


def _place(point, degrees, markup):
    where = f"translate({point.real:.1f} {point.imag:.1f}) rotate({degrees:.1f})"
    return f'<g transform="{where}">{markup}</g>'
