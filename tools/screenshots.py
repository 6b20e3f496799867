#!/usr/bin/python3
"""Plays docs/screenshots.play and joins its pictures into docs/screenshots.jpg."""

import argparse
import subprocess
import tempfile
from pathlib import Path

from PIL import Image, ImageDraw

ROOT = Path(__file__).resolve().parent.parent
BACKGROUND = "#2A1A47"
WIDTH, HEIGHT = 486, 864
GAP = 20
CORNER_RADIUS = 28
# Pictures are made this many times larger and then reduced, for smooth edges.
OVERSAMPLING = 2


def play(playtest, folder):
    size = f"{WIDTH * OVERSAMPLING}x{HEIGHT * OVERSAMPLING}"
    script = ROOT / "docs/screenshots.play"
    subprocess.run(
        [playtest, "--strict", "--quiet", "--size", size, script], cwd=folder, check=True
    )
    return [Image.open(path) for path in sorted(folder.glob("*.png"))]


def join(shots):
    gap = GAP * OVERSAMPLING
    width, height = shots[0].size
    corners = Image.new("L", (width, height))
    ImageDraw.Draw(corners).rounded_rectangle(
        (0, 0, width - 1, height - 1), CORNER_RADIUS * OVERSAMPLING, fill=255
    )
    strip = Image.new("RGB", (gap + len(shots) * (width + gap), height + 2 * gap), BACKGROUND)
    for index, shot in enumerate(shots):
        strip.paste(shot, (gap + index * (width + gap), gap), corners)
    return strip.reduce(OVERSAMPLING)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--playtest", type=Path, default=ROOT / "build/release/bin/playtest")
    playtest = parser.parse_args().playtest.resolve()
    with tempfile.TemporaryDirectory() as folder:
        strip = join(play(playtest, Path(folder)))
    strip.save(ROOT / "docs/screenshots.jpg", quality=84, optimize=True)


if __name__ == "__main__":
    main()
