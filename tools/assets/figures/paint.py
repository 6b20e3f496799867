"""Turns the colour slots of a part ("$a", "$hair.dark") into colours and gradients."""

import colorsys
import functools
import re

from pipeline import AssetError
from pipeline.library import palette

from .tables import read_table

INK = "#3A2352"
WHITE = "#FFFFFF"

SLOT = re.compile(r"\$(\w+)(?:\.(\w+))?")
GRADIENT_USE = re.compile(r"url\(#((?:soft|iris|glow|locks)(?:-[0-9A-F]{6})+)\)")

# Shadows are multiplied by a cool tint rather than by grey, which would look dirty.
SHADOW_TINT = "#D6C4E8"
WARM_SHADOW_TINT = "#F6CFCB"
WARM_HUES = (0.02, 0.17)


def _channels(colour):
    return [int(colour[at : at + 2], 16) / 255 for at in (1, 3, 5)]


def _hex(channels):
    return "#" + "".join(f"{round(channel * 255):02X}" for channel in channels)


def mix(first, second, share):
    pairs = zip(_channels(first), _channels(second))
    return _hex(start + (end - start) * share for start, end in pairs)


def shadow(colour):
    hue, saturation, _ = colorsys.rgb_to_hsv(*_channels(colour))
    is_warm = WARM_HUES[0] < hue < WARM_HUES[1] and saturation > 0.05
    tint = WARM_SHADOW_TINT if is_warm else SHADOW_TINT
    return _hex(own * tinted for own, tinted in zip(_channels(colour), _channels(tint)))


def gradient(kind, *colours):
    """A paint whose id says all there is to know about it; see gradients_for()."""
    return f"url(#{kind}{''.join(colours).replace('#', '-')})"


TONES = {
    None: lambda colour: colour,
    "light": lambda colour: mix(colour, WHITE, 0.25),
    "pale": lambda colour: mix(colour, WHITE, 0.65),
    "dark": shadow,
    "deep": lambda colour: mix(shadow(colour), INK, 0.5),
    "soft": lambda colour: gradient("soft", colour),
    "iris": lambda colour: gradient("iris", colour),
    "glow": lambda colour: gradient("glow", colour),
}


@functools.cache
def colour_named(name):
    """A colour of the characters' own, or else the middle of one of the game's gradients."""
    own = read_table("colours")
    if name in own:
        return own[name]
    if name in palette():
        return mix(*palette()[name], 0.6)
    raise AssetError(f"assets/characters: no colour is named '{name}'")


def fill_slots(markup, slots):
    def paint(match):
        slot, tone = match.groups()
        if slot not in slots or tone not in TONES:
            raise AssetError(f"no colour was given for {match[0]}")
        return TONES[tone](slots[slot])

    return SLOT.sub(paint, markup)


def gradients_for(markup):
    return "".join(_define(name) for name in sorted(set(GRADIENT_USE.findall(markup))))


@functools.cache
def _define(name):
    kind, *codes = name.split("-")
    colour, last = f"#{codes[0]}", f"#{codes[-1]}"
    if kind == "glow":
        return (
            f'<radialGradient id="{name}"><stop stop-color="{colour}" stop-opacity=".6"/>'
            f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>'
        )
    # Hair is graded over the whole head, so that its separate pieces meet in one colour.
    span = 'gradientUnits="userSpaceOnUse" y1="-220" y2="340"' if kind == "locks" else 'y2="1"'
    stops = {
        "soft": [(0, mix(colour, WHITE, 0.22)), (0.8, colour)],
        "iris": [(0.1, mix(colour, INK, 0.75)), (0.6, colour), (1, mix(colour, WHITE, 0.3))],
        "locks": [(0, mix(colour, WHITE, 0.25)), (0.35, colour), (0.62, colour), (1, last)],
    }[kind]
    markup = "".join(f'<stop offset="{at}" stop-color="{shade}"/>' for at, shade in stops)
    return f'<linearGradient id="{name}" x2="0" {span}>{markup}</linearGradient>'
