"""What every drawing may use without defining it: the palette, shared shapes and classes.

A drawing is given only what it refers to, so that a new shared shape redraws nothing.
"""

import functools
import re

from .sources import SOURCES, AssetError, markup_of, read_json, read_svg

REFERENCE = re.compile(r"""(?:url\(|href=["'])#([\w.-]+)""")
DEFINITION = re.compile(r"""\sid=["']([\w.-]+)""")
CLASS_LIST = re.compile(r"""class=["']([^"']*)""")
CLASS_RULE = re.compile(r"\.([\w-]+)\s*\{[^}]*\}")


@functools.cache
def palette():
    """Each colour's name, with the light and the dark end of its gradient."""
    return read_json(SOURCES / "art" / "palette.json")


def complete(markup, label):
    """The markup, preceded by the shared rules and definitions that it needs."""
    definitions, rules = _shared()
    style = ""
    borrowed = ""
    # A class may name a gradient and a shape may name a class, so go on until nothing is added.
    while True:
        classes = {
            name for names in CLASS_LIST.findall(borrowed + markup) for name in names.split()
        }
        style = "".join(rule for name, rule in rules.items() if name in classes)
        more = borrow(style + borrowed + markup, definitions)
        if not more:
            break
        borrowed += more
    unknown = _undefined(borrowed + markup)
    if unknown:
        raise AssetError(f"{label}: nothing has the id '{unknown[0]}'")
    return f"<style>{style}</style><defs>{borrowed}</defs>{markup}"


def borrow(markup, definitions):
    """Those of the definitions (id to markup) that the markup needs, directly or not."""
    borrowed = ""
    while wanted := [name for name in _undefined(borrowed + markup) if name in definitions]:
        borrowed += "".join(definitions[name] for name in wanted)
    return borrowed


def _undefined(markup):
    return sorted(set(REFERENCE.findall(markup)) - set(DEFINITION.findall(markup)))


@functools.cache
def _shared():
    definitions = {}
    rules = {}
    for name, (light, dark) in palette().items():
        definitions[name] = (
            f'<linearGradient id="{name}" x2="0" y2="1"><stop stop-color="{light}"/>'
            f'<stop offset="1" stop-color="{dark}"/></linearGradient>'
        )
        rules[name] = f".{name}{{fill:url(#{name})}}"
        rules[f"{name}-light"] = f".{name}-light{{fill:{light}}}"
        rules[f"{name}-dark"] = f".{name}-dark{{fill:{dark}}}"
        rules[f"{name}-line"] = f".{name}-line{{fill:none;stroke:{dark}}}"
    root = read_svg(SOURCES / "art" / "shared.svg")
    definitions.update({element.get("id"): markup_of(element) for element in root.find("defs")})
    rules.update({rule[1]: rule[0] for rule in CLASS_RULE.finditer(root.findtext("style"))})
    return definitions, rules
