#!/usr/bin/python3
"""Draws the houses, furnished, side by side. With no options it makes docs/houses.jpg."""

import argparse
from pathlib import Path

from pipeline import SOURCES, Picture
from pipeline.sheet import write_sheet
from scenery.house import SHABBY, SPLENDID, STAGES, centred_box
from scenery.houses import HOUSES

SCREEN = centred_box(1080, 1920)


def parse_arguments():
    numbers = range(1, len(HOUSES) + 1)
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, default=SOURCES.parent / "docs" / "houses.jpg")
    parser.add_argument("--houses", type=int, nargs="+", choices=numbers, default=numbers)
    parser.add_argument("--stages", type=int, nargs="+", choices=STAGES, default=[SHABBY, SPLENDID])
    parser.add_argument("--cell", type=int, default=360, help="a house's width in pixels")
    parser.add_argument("--columns", type=int, default=len(HOUSES))
    return parser.parse_args()


def view(number, stage):
    markup = HOUSES[number - 1].furnished(stage)
    return Picture(f"house {number}, stage {stage}", markup, SCREEN)


def main():
    arguments = parse_arguments()
    views = [view(number, stage) for stage in arguments.stages for number in arguments.houses]
    write_sheet(arguments.out, views, arguments.cell, arguments.columns)


if __name__ == "__main__":
    main()
