#!/usr/bin/env python3
"""Fails when a source file under src/ includes a header of a layer above its own.

The layers, lowest first: display, platform, records (Globe), room engine, puzzles, levels,
shell, app. A file may include its own layer and the ones below it, except that a level
includes no other level, and the shell includes no level (it reaches them through the room
engine's registry). Usage: check_layers.py SRC_DIR
"""
import pathlib
import re
import sys

RANK = {"display": 0, "platform": 1, "Globe": 2, "room": 3, "puzzles": 4, "level": 5, "shell": 6, "app": 7}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def layer(path):
    """(layer, level folder or None) of a path relative to src/, or None outside the layers."""
    parts = pathlib.PurePosixPath(path).parts
    if not parts:
        return None
    if parts[0] == "com" and len(parts) > 1:
        name = parts[1]
        if re.fullmatch(r"level\d+(_template)?", name):
            return ("level", name)
        return (name, None) if name in RANK else None
    return (parts[0], None) if parts[0] in RANK else None


def allowed(src, dst):
    (sl, sfolder), (dl, dfolder) = src, dst
    if sl == "level" and dl == "level":
        return sfolder == dfolder
    if sl == "shell" and dl == "level":
        return False
    return RANK[dl] <= RANK[sl]


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src")
    problems = []
    for f in sorted(root.rglob("*")):
        if f.suffix not in (".h", ".cpp"):
            continue
        rel = f.relative_to(root).as_posix()
        src = layer(rel)
        if src is None:
            continue
        for n, line in enumerate(f.read_text(encoding="utf-8").splitlines(), 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            dst = layer(m.group(1))
            if dst is not None and not allowed(src, dst):
                problems.append(f"{rel}:{n}: {src[0]} includes {m.group(1)} ({dst[0]})")
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} include(s) point up a layer", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
