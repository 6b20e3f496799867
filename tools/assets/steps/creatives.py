"""Makes the campaign of the local ad server, pictures and videos, from assets/creatives/."""

import math
from dataclasses import dataclass
from pathlib import Path

from pipeline import AssetError, Picture, read_json, read_pictures

ENCODER = Path(__file__).parents[1] / "video" / "theora.py"
FRAMES_PER_SECOND = 20
LOOP_SECONDS = 4

# What each motion does to a layer at a phase of the loop, from 0 to 1.
MOTIONS = {
    "still": lambda phase: "",
    "turn": lambda phase: f"rotate({60 * phase:.2f})",
    "float": lambda phase: f"translate(0 {36 * _wave(2 * phase):.1f}) rotate({6 * _wave(phase)})",
    "beat": lambda phase: f"scale({1 + 0.04 * _wave(4 * phase):.4f})",
    "twinkle": lambda phase: f"scale({1 + 0.35 * _wave(3 * phase):.4f})",
}


@dataclass(frozen=True)
class Creative:
    """One file of the campaign. Its layers are (markup, x, y, scale, motion), from the back."""

    name: str
    size: tuple
    pixel_width: int
    layers: tuple

    def picture(self, phase):
        # Layers at different places are out of step with each other.
        markup = "".join(
            f'<g transform="translate({x} {y}) scale({scale}) {MOTIONS[motion](phase + x / 999)}">'
            f"{drawing}</g>"
            for drawing, x, y, scale, motion in self.layers
        )
        width, height = self.size
        box = (-width / 2, -height / 2, width, height)
        return Picture(self.name, markup, box, self.pixel_width / width)


def run(build):
    folder = build.sources / "creatives"
    campaign = read_json(folder / "campaign.json")
    drawings = {each.address[1:]: each.markup for each in read_pictures(folder / "layers.svg", "")}
    try:
        creatives = [_creative(ad, campaign["layouts"], drawings) for ad in campaign["ads"]]
    except KeyError as error:
        raise AssetError(f"{folder / 'campaign.json'}: {error} is missing or unknown") from error

    version = [ENCODER.read_bytes(), *(each.picture(0).document() for each in creatives)]
    for creative, data in zip(creatives, build.cached(_render, creatives, version)):
        build.write(f"creatives/{creative.name}", data)
    ads = [
        {"type": ad["type"], "name": ad["name"], "installLink": campaign["installLink"]}
        for ad in campaign["ads"]
    ]
    build.write_json("creatives/campaign.json", {"id": campaign["id"], "ads": ads})


def _creative(ad, layouts, drawings):
    layout = layouts[ad["layout"]]
    layers = []
    for name, x, y, scale, motion in layout["layers"]:
        if motion not in MOTIONS:
            raise KeyError(motion)
        layers.append((drawings[name], x, y, scale, motion))
    return Creative(ad["name"], tuple(layout["size"]), ad["pixelWidth"], tuple(layers))


def _wave(turns):
    return math.sin(math.tau * turns)


def _render(creative):
    # Slow to load, and seldom needed.
    from pipeline import raster
    from video import theora

    if creative.name.endswith(".png"):
        return raster.png_bytes(raster.render(creative.picture(0)), compression=6)
    count = FRAMES_PER_SECOND * LOOP_SECONDS
    frames = [raster.render(creative.picture(frame / count)) for frame in range(count)]
    return theora.encode(frames, FRAMES_PER_SECOND)
