"""The checker: what a level's script reaches in its scene, checked against the drawn content.

Each level module hands in a Table of what its script needs (labels, the children reached on each
label's frame, controls stepped frame by frame, marks); check(symbols, table) returns the problems
found in the loaded file's symbols, as lines naming the clip path.

Table.required holds (clip path, [(label, [children]) ...]): the clip (a path of instance names
from the root symbol, "" for the root itself) has exactly these labels, in frame order, and has the
children on each label's frame. A label None means frame 1 of a clip without labels.
  "!" after a label: the label right after it must sit on the very next frame (a drop waits there,
      and the next label records it);
  "$" after a label: it must be the clip's last frame (the clip plays past it and is sent back).
Table.controls holds (clip path, label of their face, child names, frame count): the controls a
script steps frame by frame have exactly that many frames (the wrap frame included).
Table.marks holds (clip path, labels each mark "same1".."same3" must have).
Table.marks_play_on holds (clip path, label of the drop): marks played from their "a2" while their
clip plays on from the label after the drop stay (one instance) until they reached their "a3".
Table.extra holds functions f(content) -> [problems] for what only one level has.
"""
from dataclasses import dataclass, field


def names(n, prefix="d"):
    """["d1", ..., "dn"]: the usual names of a row of controls."""
    return ["%s%d" % (prefix, i) for i in range(1, n + 1)]


@dataclass
class Table:
    root: str
    required: list
    controls: list = field(default_factory=list)
    marks: list = field(default_factory=list)
    marks_play_on: list = field(default_factory=list)
    extra: list = field(default_factory=list)


class Content:
    """The symbols of a loaded content file, reached by instance paths from a root symbol."""

    def __init__(self, symbols, root):
        self.syms, self.root = symbols, root

    def frames(self, sym):
        return self.syms[sym].get("frames", 1)

    def labels(self, sym):
        return self.syms[sym].get("labels", {})

    def spans(self, sym, name):
        """(from, to, symbol) of every child of sym called name."""
        out = []
        for c in self.syms[sym]["children"]:
            if c.get("name") == name:
                fr = c.get("frames", [1, self.frames(sym)])
                out.append((fr[0], fr[1], c.get("symbol")))
        return out

    def resolve(self, path):
        """The symbol of the clip at path ("" is the root), or None."""
        sym = self.root
        for part in [p for p in path.split(".") if p]:
            sp = self.spans(sym, part) if sym in self.syms else []
            if not sp or not sp[0][2]:
                return None
            sym = sp[0][2]
        return sym if sym in self.syms else None

    def on_frame(self, sym, name, frame):
        return any(a <= frame <= b for a, b, _ in self.spans(sym, name))


def _check_required(ct, path, want, problems):
    sym = ct.resolve(path)
    if sym is None:
        problems.append("%s: clip not found" % (path or ct.root))
        return
    d = ct.syms[sym]
    labels = ct.labels(sym)
    n = ct.frames(sym)
    wanted = [w[0].rstrip("!$") for w in want if w[0]]
    if wanted and sorted(labels) != sorted(wanted):
        problems.append("%s (%s): labels %s, wanted %s" % (path, sym, sorted(labels), sorted(wanted)))
    if "a1" in labels and labels["a1"] != 1:
        problems.append("%s: \"a1\" is not on frame 1" % path)
    for i, (lab, kids) in enumerate(want):
        if lab is None:
            frame = 1
        else:
            name = lab.rstrip("!$")
            if name not in labels:
                continue
            frame = labels[name]
            if lab.endswith("!") and i + 1 < len(want):
                nxt = want[i + 1][0].rstrip("!$")
                if labels.get(nxt) != frame + 1:
                    problems.append("%s: \"%s\" must follow \"%s\" on the next frame" % (path, nxt, name))
            if lab.endswith("$") and frame != n:
                problems.append("%s: \"%s\" must be the last frame (%d)" % (path, name, n))
        for k in kids:
            if not ct.on_frame(sym, k, frame):
                problems.append("%s: no child '%s' on frame %d (\"%s\")" % (path, k, frame, lab))
    if n > 1 and not d.get("stopped") and path:
        problems.append("%s: a clip the script moves must be drawn stopped" % path)


def _check_controls(ct, path, face, kids, frames, problems):
    sym = ct.resolve(path)
    at = ct.labels(sym).get(face, 0) if sym else 0
    for nm in kids:
        sp = [x for x in ct.spans(sym, nm) if x[0] <= at <= x[1]] if sym else []
        if not sp:
            problems.append("%s: control '%s' missing on \"%s\"" % (path, nm, face))
            continue
        for _, _, s in sp:
            if s and ct.frames(s) != frames:
                problems.append("%s.%s: %d frames, wanted %d" % (path, nm, ct.frames(s), frames))


def _check_marks(ct, path, want, problems):
    sym = ct.resolve(path)
    for i in (1, 2, 3):
        for _, _, s in (ct.spans(sym, "same%d" % i) if sym else []):
            labs = ct.labels(s)
            if not all(w in labs for w in want):
                problems.append("%s.same%d: labels %s, wanted %s" % (path, i, sorted(labs), want))


def _check_marks_play_on(ct, path, lab, problems):
    sym = ct.resolve(path)
    at = ct.labels(sym).get(lab) if sym else None
    if at is None:
        return
    for i in (1, 2, 3):
        for a, b, s in [x for x in ct.spans(sym, "same%d" % i) if x[0] <= at <= x[1]]:
            labs = ct.labels(s)
            need = at + 1 + labs.get("a3", 1) - labs.get("a2", 1)
            if b < need:
                problems.append("%s.same%d: on frames %d..%d, its animation needs it up to frame %d"
                                % (path, i, a, b, need))


def check(symbols, table):
    """Every problem of the content (a file's "symbols") against the table, as lines."""
    ct = Content(symbols, table.root)
    if table.root not in symbols:
        return ["%s: root symbol not found" % table.root]
    problems = []
    for path, want in table.required:
        _check_required(ct, path, want, problems)
    for path, face, kids, frames in table.controls:
        _check_controls(ct, path, face, kids, frames, problems)
    for path, want in table.marks:
        _check_marks(ct, path, want, problems)
    for path, lab in table.marks_play_on:
        _check_marks_play_on(ct, path, lab, problems)
    for f in table.extra:
        problems += f(ct)
    return problems
