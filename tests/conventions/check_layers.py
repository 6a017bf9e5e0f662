#!/usr/bin/env python3
"""Fails when a source file includes a header of a layer above its own.

Each layer may include its own headers and those of the layers it stands on:

    calculation                         (plain C++, no Qt)
    chart, platform  -> calculation
    version          -> nothing of ours
    ui               -> chart, platform, calculation, version
    app              -> ui and everything ui may include
    tarvenis-digits  -> calculation, version (plain C++, no Qt)

Usage: check_layers.py ROOT   (ROOT holds src/ and tools/)
"""

import pathlib
import re
import sys

ALLOWED = {
    "calculation": {"calculation"},
    "chart": {"chart", "calculation"},
    "platform": {"platform", "calculation"},
    "version": {"version"},
    "ui": {"ui", "chart", "platform", "calculation", "version"},
    "app": {"app", "ui", "chart", "platform", "calculation", "version"},
    "tarvenis-digits": {"tarvenis-digits", "calculation", "version"},
}
WITHOUT_QT = {"calculation", "tarvenis-digits"}

OUR_INCLUDE = re.compile(r'^\s*#\s*include\s+"([\w-]+)/')
QT_INCLUDE = re.compile(r"^\s*#\s*include\s+<Q")


def layer_folders(root):
    for layer in ALLOWED:
        for parent in ("src", "tools"):
            folder = root / parent / layer
            if folder.is_dir():
                yield layer, folder


def problems(root):
    for layer, folder in layer_folders(root):
        for path in sorted(folder.rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            lines = path.read_text(encoding="utf-8").splitlines()
            for number, line in enumerate(lines, 1):
                where = f"{path.relative_to(root)}:{number}"
                match = OUR_INCLUDE.match(line)
                if match and match.group(1) not in ALLOWED[layer]:
                    yield f"{where}: {layer} may not include {match.group(1)}/"
                if layer in WITHOUT_QT and QT_INCLUDE.match(line):
                    yield f"{where}: {layer} has no Qt"


def main():
    root = pathlib.Path(sys.argv[1])
    found = list(problems(root))
    for problem in found:
        print(problem)
    checked = sum(1 for _ in layer_folders(root))
    if checked == 0:
        print(f"no layer folders under {root}")
        return 1
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
