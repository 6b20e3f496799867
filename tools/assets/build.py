#!/usr/bin/python3
"""Makes everything that the game loads from the sources in assets/."""

import argparse
import os
import sys
import time
from pathlib import Path

from pipeline import AssetError, Build, Cache, Output, find_steps, hash_sources


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="the folder to fill")
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), help="worker processes")
    parser.add_argument("--verbose", action="store_true", help="print each step's time")
    return parser.parse_args()


def run_step(step, build):
    for stage in ("draw", "run"):
        if hasattr(step, stage):
            getattr(step, stage)(build)


def main():
    arguments = parse_arguments()
    out = arguments.out.resolve()
    cache = Cache(Path(os.environ.get("RINGLIGHT_ASSET_CACHE") or out.parent / "asset-cache"))
    with Output(out) as output:
        sources_hash = hash_sources()
        if output.is_made_from(sources_hash):
            print("assets: up to date")
            return
        build = Build(output, cache, arguments.jobs)
        for step in find_steps():
            started = time.monotonic()
            run_step(step, build)
            if arguments.verbose:
                print(f"{step.__name__}: {time.monotonic() - started:.2f} s")
        output.finish(sources_hash)
        print(f"assets: {len(output.addresses)} files, {output.changed} changed")


if __name__ == "__main__":
    try:
        main()
    except AssetError as error:
        sys.exit(f"error: {error}")
