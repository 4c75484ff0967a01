#!/usr/bin/env python3
"""Fails when a file under src/ reaches into a layer above its own.

The layers, lowest first: display, platform, records (Globe), room engine, puzzles, levels,
shell, app. A file may use its own layer and the ones below it, except that a level uses no
other level, and the shell uses no level (it reaches them through the room engine's registry).

Two checks, since a file can call up a layer without including anything from it (a function
declared in a lower layer's header and defined in a higher one):
  check_layers.py SRC_DIR                          no #include points up a layer;
  check_layers.py --links NM BUILD_DIR OBJECT...   no object file of the build uses a symbol
                                                   that only objects of higher layers define.
"""
import os
import pathlib
import re
import subprocess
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


# ---------------------------------------------------------------- includes

def include_problems(root):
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
    return problems


# ---------------------------------------------------------------- symbols

UNDEFINED = {"U", "w", "v"}  # nm's types of a symbol an object uses but does not define


def source_of(obj, build_dir):
    """The source path relative to src/ that an object file was built from, or None.

    CMake builds src/X/Y.cpp of a target declared in folder D into
    BUILD_DIR/D/CMakeFiles/TARGET.dir/<Y.cpp relative to D>.o, with ".." written "__".
    """
    rel = pathlib.PurePosixPath(os.path.relpath(obj, build_dir)).as_posix()
    m = re.fullmatch(r"(.*?)/?CMakeFiles/[^/]+\.dir/(.+)\.o(bj)?", rel)
    if not m:
        return None
    inner = "/".join(".." if part == "__" else part for part in m.group(2).split("/"))
    path = os.path.normpath(os.path.join(m.group(1), inner)).replace(os.sep, "/")
    return path[len("src/"):] if path.startswith("src/") else None


def symbols(nm, obj):
    """(defined, used) external symbol names of one object file."""
    out = subprocess.run([nm, "-P", "-g", obj], check=True, capture_output=True, text=True).stdout
    defined, used = set(), set()
    for line in out.splitlines():
        fields = line.split()
        if len(fields) < 2:
            continue
        (used if fields[1] in UNDEFINED else defined).add(fields[0])
    return defined, used


def demangle(names):
    try:
        out = subprocess.run(["c++filt"], input="\n".join(names), check=True, capture_output=True, text=True).stdout
        return out.splitlines()
    except (OSError, subprocess.CalledProcessError):
        return list(names)


def link_problems(nm, build_dir, objects):
    layered = []
    for obj in objects:
        rel = source_of(obj, build_dir)
        src = layer(rel) if rel else None
        if src is not None:
            layered.append((rel, src, *symbols(nm, obj)))
    if not layered:
        return ["no object file of a layer among the ones given (has the build layout changed?)"]
    homes = {}  # symbol -> layers of the objects that define it
    for _, src, defined, _ in layered:
        for name in defined:
            homes.setdefault(name, set()).add(src)
    problems = []
    for rel, src, _, used in layered:
        for name in sorted(used):
            where = homes.get(name)
            if where and not any(allowed(src, dst) for dst in where):
                dst = sorted(where)[0]
                problems.append((rel, src[0], name, dst[1] or dst[0]))
    names = demangle([p[2] for p in problems])
    return [f"{rel}: {sl} uses {shown} (defined in {dl})" for (rel, sl, _, dl), shown in zip(problems, names)]


def main():
    args = sys.argv[1:]
    if args[:1] == ["--links"]:
        if len(args) < 3:
            print("usage: check_layers.py --links NM BUILD_DIR OBJECT...", file=sys.stderr)
            return 2
        problems, what = link_problems(args[1], args[2], args[3:]), "use(s) of a symbol point up a layer"
    else:
        problems, what = include_problems(pathlib.Path(args[0] if args else "src")), "include(s) point up a layer"
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} {what}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
