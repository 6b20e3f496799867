"""Reads pictures from SVG files.

A file is one picture, named after the file, unless its root has <svg id="name"> children. Then
each child is a picture; it inherits the root's attributes and may <use> the root's <defs> and
its siblings.
"""

from xml.etree.ElementTree import Element

from . import library
from .picture import DEFAULT_SCALE, Picture
from .sources import AssetError, markup_of, read_svg

PLACEMENT = {"id", "viewBox", "x", "y", "width", "height", "version"}


def read_pictures(path, prefix):
    """The file's pictures, with the addresses "<prefix>/<name>"."""
    root = read_svg(path)
    members = [child for child in root.findall("svg") if child.get("id")]
    if not members:
        return [_picture(path, f"{prefix}/{path.stem}", root.attrib, _group(root.attrib, root))]

    style = "".join(markup_of(element) for element in root.findall("style"))
    definitions = {item.get("id"): markup_of(item) for item in root.findall("defs/*")}
    for member in members:
        definitions[member.get("id")] = _group(member.attrib, member, id=member.get("id"))
    pictures = []
    for member in members:
        attributes = root.attrib | member.attrib
        body = style + _group(root.attrib, [_element(member.attrib, member)])
        markup = f"<defs>{library.borrow(body, definitions)}</defs>{body}"
        pictures.append(_picture(path, f"{prefix}/{member.get('id')}", attributes, markup))
    return pictures


def _element(attributes, children, **extra):
    """A group of the children, with those of the attributes that say how to paint them."""
    paint = {
        name: value
        for name, value in attributes.items()
        if name not in PLACEMENT and not name.startswith("data-")
    }
    group = Element("g", paint | extra)
    group.extend(children)
    return group


def _group(attributes, children, **extra):
    return markup_of(_element(attributes, children, **extra))


def _picture(path, address, attributes, markup):
    def numbers(name, count, default=""):
        try:
            words = attributes.get(name, default).replace(",", " ").split()
            values = tuple(float(word) for word in words)
        except ValueError:
            values = ()
        if len(values) != count:
            raise AssetError(f"{path} ({address}): {name} must be {count} number(s)")
        return values

    return Picture(
        address,
        markup,
        box=numbers("viewBox", 4),
        scale=numbers("data-scale", 1, str(DEFAULT_SCALE))[0],
        pivot=numbers("data-pivot", 2, "0.5 0.5"),
        border=numbers("data-border", 4, "0 0 0 0"),
        trim=attributes.get("data-trim") != "false",
        source=str(path),
    )
