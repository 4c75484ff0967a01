#!/usr/bin/env python3
"""Writes every content file of the game from the generator's level modules, and checks them.

  python3 tools/gen_content.py                 # writes content/*.json
  python3 tools/gen_content.py --out DIR       # writes them into DIR instead
  python3 tools/gen_content.py --check         # writes them into a temporary folder (or --out), then
                                               # fails when one differs from content/ or a check finds
                                               # a problem

Every module of tools/fourdoors_content/levels/ is run (main.py, level1.py, ...); see
docs/content-generator.md. Standard library only; the output is deterministic.
"""
import argparse
import difflib
import json
import os
import shutil
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
CONTENT = os.path.normpath(os.path.join(HERE, "..", "content"))

from fourdoors_content.levels import discover   # noqa: E402  (after the path is set)
from fourdoors_content.checker import Table, check   # noqa: E402


def first_difference(a, b, name):
    """A few lines of unified diff between the committed and the generated text."""
    diff = difflib.unified_diff(a.splitlines(), b.splitlines(), "content/" + name, "generated/" + name, n=0,
                                lineterm="")
    return [line[:200] for _, line in zip(range(12), diff)]


def run(out_dir, compare):
    """Writes every file into out_dir; returns the problems (differences from content/, checks).
    The checks see every file's symbols together, as the game loads them (a scene places the
    item drawings of items.json)."""
    problems, written, texts, rules = [], [], {}, {}
    for modname, mod in discover():
        tables = getattr(mod, "TABLES", {})
        for lib in mod.OUTPUTS:
            problems += ["%s: %s" % (lib.filename, p) for p in lib.problems()]
            with open(lib.write(out_dir), encoding="utf-8") as f:
                texts[lib.filename] = f.read()
            written.append(lib.filename)
            rules[lib.filename] = tables.get(lib.filename)
            if rules[lib.filename] is None:
                problems.append("%s (%s): no table to check it against" % (lib.filename, modname))
    library = {}
    for name in written:
        library.update(json.loads(texts[name])["symbols"])
    for name in written:
        for rule in rules[name] if isinstance(rules[name], list) else [rules[name]] if rules[name] else []:
            found = check(library, rule) if isinstance(rule, Table) else rule(library)
            problems += ["%s: %s" % (name, p) for p in found]
        if compare:
            committed = os.path.join(CONTENT, name)
            if not os.path.exists(committed):
                problems.append("%s: not in content/ (run tools/gen_content.py)" % name)
                continue
            with open(committed, encoding="utf-8") as f:
                old = f.read()
            if old != texts[name]:
                problems.append("%s: differs from content/ (run tools/gen_content.py):" % name)
                problems += ["  " + line for line in first_difference(old, texts[name], name)]
    if compare:
        for name in sorted(os.listdir(CONTENT)):
            if name.endswith(".json") and name not in written:
                problems.append("content/%s: written by no generator module" % name)
    return written, problems


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--out", help="folder to write into (default content/, or a temporary one with --check)")
    ap.add_argument("--check", action="store_true", help="compare with content/ and run the checks")
    args = ap.parse_args(argv)
    # Only a folder made here is removed afterwards, never content/ or one named by --out.
    temp = tempfile.mkdtemp(prefix="fourdoors-content-") if args.check and args.out is None else None
    out = args.out or temp or CONTENT
    os.makedirs(out, exist_ok=True)
    try:
        written, problems = run(out, args.check)
    finally:
        if temp:
            shutil.rmtree(temp, ignore_errors=True)
    for p in problems:
        print(p)
    print("%s %d file(s) (%s); %d problem(s)" % ("checked" if args.check else "wrote", len(written),
                                                 ", ".join(written), len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
