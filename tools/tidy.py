#!/usr/bin/python3
"""Runs clang-tidy over the game and its tools, a folder at a time, as the release preset compiles them.

    ./run --build && tools/tidy.py [PART_OF_A_PATH]

Debian's default clang-tidy, 14, cannot read the standard library's ranges.
"""

import json
import os
import re
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

PROJECT = Path(__file__).resolve().parent.parent
# Precompiled headers and warning switches that only g++ understands.
GCC_ONLY = re.compile(r" -Winvalid-pch -include \S+| -fpch-preprocess| -W\S+")


def read_units(wanted):
    units = json.loads((PROJECT / "build/release/compile_commands.json").read_text())
    return [
        {**unit, "command": GCC_ONLY.sub("", unit["command"])}
        for unit in units
        if wanted in unit["file"] and not re.search("/tests/|cmake_pch", unit["file"])
    ]


def findings(database, file):
    command = ["clang-tidy-16", "--quiet", "-p", database, f"--config-file={PROJECT}/.clang-tidy"]
    result = subprocess.run([*command, file], capture_output=True, text=True, check=False)
    return (result.stdout or result.stderr) if result.returncode else ""


def main():
    units = read_units(sys.argv[1] if len(sys.argv) > 1 else "")
    files = sorted({unit["file"] for unit in units})
    failures = 0
    with tempfile.TemporaryDirectory() as database, ThreadPoolExecutor(os.cpu_count()) as pool:
        Path(database, "compile_commands.json").write_text(json.dumps(units))
        for text in pool.map(lambda file: findings(database, file), files):
            print(text, end="", flush=True)
            failures += bool(text)
    print(f"{len(files) - failures} of {len(files)} units are clean")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
