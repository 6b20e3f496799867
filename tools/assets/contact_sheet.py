#!/usr/bin/python3
"""Lays sprites out side by side in one PNG, to be judged beside their siblings."""

import argparse
import fnmatch
import os
import sys
from pathlib import Path

from pipeline import AssetError, Build, find_steps
from pipeline.sheet import write_sheet


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("patterns", nargs="+", help="addresses, with wildcards: 'ui/coin*'")
    parser.add_argument("--out", type=Path, required=True, help="the PNG to write")
    parser.add_argument("--cell", type=int, default=160, help="a cell's width in pixels")
    parser.add_argument("--columns", type=int, default=10)
    return parser.parse_args()


def all_pictures():
    build = Build(output=None, cache=None, jobs=os.cpu_count())
    for step in find_steps():
        if hasattr(step, "draw"):
            step.draw(build)
    return build.pictures()


def main():
    arguments = parse_arguments()
    chosen = [
        picture
        for picture in all_pictures()
        if any(fnmatch.fnmatchcase(picture.address, pattern) for pattern in arguments.patterns)
    ]
    if not chosen:
        raise AssetError(f"no sprite matches {' '.join(arguments.patterns)}")
    write_sheet(arguments.out, chosen, arguments.cell, arguments.columns)


if __name__ == "__main__":
    try:
        main()
    except AssetError as error:
        sys.exit(f"error: {error}")
