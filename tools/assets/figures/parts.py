"""Reads the drawn parts, and expands the shorthand that they are written in.

assets/characters/README.md describes the shorthand.
"""

import functools
import re
from collections import defaultdict

from pipeline import AssetError
from pipeline.library import borrow
from pipeline.sources import files_under, read_svg

from .paint import INK, fill_slots, gradients_for
from .tables import FOLDER

LINE_WIDTH = 6
SHADE_OFFSET = "translate(-11 -9)"

# Left in a part's markup until the pose is known.
SWING = "@swing@"
MIRRORED_SWING = "@mirrored-swing@"
SWAY = "@sway@"
SIDE = "@side@"

# The height about which swaying things lean: the temples for hair, the waist for clothes.
HAIR_SWAY_HEIGHT = -60
CLOTH_SWAY_HEIGHT = 150

MOTIF_USE = re.compile(r'href="#([\w-]+)"')


@functools.cache
def painted(name, slots):
    """The part's markup by layer. `slots` is a tuple of (slot, colour) pairs."""
    try:
        return {layer: fill_slots(markup, dict(slots)) for layer, markup in _layers(name).items()}
    except AssetError as error:
        raise AssetError(f"{FOLDER}: part '{name}': {error}") from error


def inked(markup):
    """The markup in the characters' outline, with the motifs and gradients that it uses."""
    definitions = _motif_definitions(frozenset(MOTIF_USE.findall(markup))) + gradients_for(markup)
    return (
        f'<defs>{definitions}</defs><g stroke="{INK}" stroke-width="{LINE_WIDTH}" '
        f'stroke-linejoin="round" stroke-linecap="round">{markup}</g>'
    )


@functools.cache
def _motif_definitions(names):
    root = read_svg(FOLDER / "motifs.svg")
    motifs = {element.get("id"): _verbatim(element) for element in root}
    return borrow(" ".join(f'href="#{name}"' for name in names), motifs)


@functools.cache
def _sources():
    """Each part's element, and the layer that its file draws on unless told otherwise."""
    roots = [read_svg(path) for path in files_under(FOLDER / "parts", "*.svg")]
    return {part.get("id"): (part, root.get("data-layer")) for root in roots for part in root}


def _source(name):
    if name not in _sources():
        raise AssetError(f"no part is named '{name}'")
    return _sources()[name]


@functools.cache
def _layers(name):
    part, file_layer = _source(name)
    layers = defaultdict(str)
    for index, child in enumerate(part):
        layer = child.get("data-layer") or part.get("data-layer") or file_layer
        layers[layer] += _expand(child, f"{name}-{index}", layer)
    if "fringe" in layers:
        outline = part[0][0].get("d")
        layers["fringe-shadow"] = f'<path d="{outline}" fill="$skin.dark" stroke="none"/>'
    return {
        layer: _tag("g", _plain_attributes(part), markup.replace("$side", SIDE))
        for layer, markup in layers.items()
    }


def _expand(element, key, layer):
    """`key` is unique to the element, and names any clip that it needs."""
    classes = element.get("class", "").split()
    markup = _drawing(element, classes, key, layer)
    if pivot := element.get("data-pivot"):
        markup = f'<g transform="rotate({SWING} {pivot})">{markup}</g>'
    if "pair" in classes:
        markup += f'<g transform="scale(-1 1)">{markup.replace(SWING, MIRRORED_SWING)}</g>'
    if "sway" in classes:
        height = HAIR_SWAY_HEIGHT if layer == "hair-back" else CLOTH_SWAY_HEIGHT
        lean = f"translate(0 {height}) skewX({SWAY}) translate(0 {-height})"
        markup = f'<g transform="{lean}">{markup}</g>'
    return markup


def _drawing(element, classes, key, layer):
    if included := element.get("data-part"):
        return "".join(_layers(included).values())
    attributes = _plain_attributes(element)
    children = [_expand(child, f"{key}-{index}", layer) for index, child in enumerate(element)]
    if "solid" in classes:
        fill = attributes.pop("fill")
        shape, *pattern = children or [_tag(element.tag, attributes)]
        solid = _solid(key, shape, "".join(pattern), fill, element.get("data-shade"))
        return _tag("g", attributes, solid) if children else solid
    if "clip" in classes:
        return _clipped(key, children[0], "".join(children[1:]))
    if "merged" in classes:
        shapes = "".join(children)
        outline = f'<g stroke-width="{LINE_WIDTH * 2 - 2}">{shapes}</g>'
        return _tag("g", attributes, f'{outline}<g stroke="none">{shapes}</g>')
    if "cord" in classes:
        core = attributes | {"fill": "none"}
        width = float(core["stroke-width"]) + LINE_WIDTH * 2 - 2
        outline = core | {"stroke": INK, "stroke-width": width}
        return _tag(element.tag, outline) + _tag(element.tag, core)
    if "glow" in classes:
        fill = attributes["fill"]
        glow = f"{fill}.glow" if fill.startswith("$") else f"url(#glow-{fill[1:]})"
        attributes |= {"fill": glow, "stroke": "none"}
    return _tag(element.tag, attributes, "".join(children))


def _solid(key, shape, pattern, fill, shade):
    """The shape with a rim of shadow away from the light, and a pattern cut to its outline."""
    is_plain_slot = re.fullmatch(r"\$[abc]", fill)
    lit = f"{fill}.soft" if is_plain_slot else fill
    shade = shade or (f"{fill.partition('.')[0]}.dark" if fill.startswith("$") else None)
    under = f'<g fill="{shade or fill}">{shape}</g>'
    if not shade:
        under += f'<g fill="{INK}" fill-opacity=".16">{shape}</g>'
    inside = f'{under}<g fill="{lit}" transform="{SHADE_OFFSET}">{shape}</g>{pattern}'
    return f'<g stroke="none">{_clipped(key, shape, inside)}</g><g fill="none">{shape}</g>'


def _clipped(key, shape, markup):
    return f'<clipPath id="{key}">{shape}</clipPath><g clip-path="url(#{key})">{markup}</g>'


def _plain_attributes(element):
    return {
        name: value
        for name, value in element.attrib.items()
        if name not in ("id", "class") and not name.startswith("data-")
    }


def _verbatim(element):
    return _tag(element.tag, element.attrib, "".join(_verbatim(child) for child in element))


def _tag(name, attributes, content=""):
    listed = "".join(f' {attribute}="{value}"' for attribute, value in attributes.items())
    return f"<{name}{listed}>{content}</{name}>"
