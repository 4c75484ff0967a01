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

What a player taps (check_touch): Table.tappable holds patterns of the instance paths a player
taps (buttons, hotspots, loose items, rewards, controls); each such instance has a hit area of at
least 48 by 48 units on the stage (the box of what it draws on its frame 1, clear pads included).
Table.closeups holds patterns of the paths of close-ups, Table.arrows the paths of the arrow
buttons shown over them: nothing tappable of a close-up lies under an arrow, and no artwork of a
close-up does either (a layer as wide as the view, a backdrop, does not count).
Table.covers holds the parts of the shell drawn over the scene (its bar, the countdown): nothing
tappable lies under them. Table.art_covers holds those of them that a close-up's artwork and texts
keep clear of too (the bar's buttons and the counters; a text by the glyphs it sets, not its box).
"""
import math
import re
from dataclasses import dataclass, field

from .primitives import prim_bounds, union

MIN_TOUCH = 48


# What a player taps in a level scene, by the names the scripts use, the close-ups, and the arrow
# shown over them: Table(root, required, ..., **SCENE_TOUCH) checks a scene's hit areas.
SCENE_TOUCH = dict(
    tappable=[
        r"^(RightBtn|LeftBtn|DownBtn|CloseBtn)$",                 # the screen's buttons
        r"^Clip\d\.(m\d+|obj\d+_\d)$",                           # hotspots and loose items of the views
        r"\.m\d+_1\.(obj\d+_\d|ClickMc\d?|d\d+)$",                # rewards, openers, controls of close-ups
        r"^InWind\.in_\d\.(obj\d+_\d|ClickMc|n\d\.ClickMc)$",       # the window's openers and rewards
    ],
    closeups=[r"^Clip\d\.m\d+\.m\d+_1$"], arrows=["DownBtn"], pictures=r"_ItemPic",
    covers=[((0, 0, 242, 58), "the level panel's bar"), ((596, 0, 700, 50), "the countdown and score"),
            ((0, 430, 700, 480), "the banner's place on a phone")])
# A close-up's pictures and words stay out from under the bar's buttons and the counters; the
# banner's place is only kept free of what a player taps (the Down arrow sits there anyway).
# The buttons and the counters as drawn (the touch covers above keep a margin round them).
SCENE_TOUCH["art_covers"] = [((5, 3, 235, 51), "the bar's Home, Hint and Rate"), ((598, 2, 698, 50), "the countdown and score")]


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
    tappable: list = field(default_factory=list)
    closeups: list = field(default_factory=list)
    arrows: list = field(default_factory=list)
    pictures: str = r"^$"      # symbols placed under a tappable name that only show something
    covers: list = field(default_factory=list)   # ((x0, y0, x1, y1), what): the shell's parts over the scene
    art_covers: list = field(default_factory=list)   # those a close-up's artwork keeps clear of
    view_w: float = 700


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


# ---------------------------------------------------------------------------------------------
# Geometry on the stage
# ---------------------------------------------------------------------------------------------
def _child_matrix(c):
    """The affine map (a, b, c, d, tx, ty) of a child: scale, then rotation, then its position."""
    sx, sy = c.get("scaleX", 1), c.get("scaleY", 1)
    r = math.radians(c.get("rotation", 0))
    cos, sin = math.cos(r), math.sin(r)
    return (cos * sx, sin * sx, -sin * sy, cos * sy, c.get("x", 0), c.get("y", 0))


def _compose(m, n):
    a, b, c, d, tx, ty = m
    a2, b2, c2, d2, tx2, ty2 = n
    return (a * a2 + c * b2, b * a2 + d * b2, a * c2 + c * d2, b * c2 + d * d2,
            a * tx2 + c * ty2 + tx, b * tx2 + d * ty2 + ty)


def _apply_box(m, box):
    """The stage box of a local box under m."""
    a, b, c, d, tx, ty = m
    x0, y0, x1, y1 = box
    pts = [(a * x + c * y + tx, b * x + d * y + ty) for x, y in ((x0, y0), (x1, y0), (x0, y1), (x1, y1))]
    return (min(p[0] for p in pts), min(p[1] for p in pts), max(p[0] for p in pts), max(p[1] for p in pts))


def _meets(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def _on(ct, sym, c, frame):
    a, b = c.get("frames", [1, ct.frames(sym)])
    return a <= frame <= b


def symbol_box(ct, sym, frame=1, depth=0):
    """The local box of what a symbol draws on one frame (nested clips on their frame 1)."""
    if sym not in ct.syms or depth > 16:
        return None
    box = None
    for c in ct.syms[sym]["children"]:
        if not _on(ct, sym, c, frame):
            continue
        if "draw" in c:
            inner = None
            for p in c["draw"]:
                inner = union(inner, prim_bounds(p))
        elif "symbol" in c:
            inner = symbol_box(ct, c["symbol"], 1, depth + 1)
        elif "text" in c:
            inner = (0, 0, c["text"].get("w", 100), c["text"].get("h", 24))
        else:
            inner = None
        if inner is not None:
            box = union(box, _apply_box(_child_matrix(c), inner))
    return box


def instances(ct):
    """(path, symbol, stage matrix) of every instance under the root, on any frame; unnamed
    instances stand in a path as "~"."""
    out = []

    def walk(sym, path, m, depth):
        if depth > 16:
            return
        for c in ct.syms[sym]["children"]:
            if "symbol" not in c or c["symbol"] not in ct.syms:
                continue
            p = (path + "." if path else "") + c.get("name", "~")
            cm = _compose(m, _child_matrix(c))
            out.append((p, c["symbol"], cm, sym, c))
            walk(c["symbol"], p, cm, depth + 1)

    walk(ct.root, "", (1, 0, 0, 1, 0, 0), 0)
    return out


def _glyph_box(prim):
    """The local box of the glyphs a text sets: each about 0.6 of its size wide, placed in its box
    as its alignment says (a wide box around a short word covers little)."""
    x, y, w, h = prim["box"]
    size = prim.get("size", 18)
    tw = min(w, 0.6 * size * len(prim["text"]))
    x0 = {"left": x, "right": x + w - tw}.get(prim.get("align", "center"), x + (w - tw) / 2)
    return (x0, y + 2, x0 + tw, y + 2 + 1.2 * size)


def _art_boxes(ct, sym, m, depth=0, glyphs=False):
    """Stage boxes of every shape a clip and the clips in it draw, on any frame (with glyphs, a
    text's by the glyphs it sets)."""
    out = []
    if depth > 16:
        return out
    for c in ct.syms[sym]["children"]:
        cm = _compose(m, _child_matrix(c))
        if "draw" in c:
            for p in c["draw"]:
                b = _glyph_box(p) if glyphs and "text" in p else prim_bounds(p)
                if b is not None:
                    out.append(_apply_box(cm, b))
        elif "symbol" in c and c["symbol"] in ct.syms:
            out += _art_boxes(ct, c["symbol"], cm, depth + 1, glyphs)
    return out


def check_touch(ct, table):
    """Hit areas of what a player taps, and the arrows' area in close-ups kept free."""
    problems = []
    tap = [re.compile(p) for p in table.tappable]
    pictures = re.compile(table.pictures)
    closeup = [re.compile(p) for p in table.closeups]
    every = instances(ct)
    boxes = {}
    for path, sym, m, _, _ in every:
        b = symbol_box(ct, sym)
        if b is None:
            continue
        b = _apply_box(m, b)
        boxes.setdefault(path, b)
        if any(t.search(path) for t in tap) and not pictures.search(sym):
            w, h = b[2] - b[0], b[3] - b[1]
            if w < MIN_TOUCH - 0.05 or h < MIN_TOUCH - 0.05:
                problems.append("%s: hit area %.0f by %.0f, wanted at least %d by %d" % (path, w, h, MIN_TOUCH, MIN_TOUCH))
            problems += ["%s: lies under %s" % (path, what) for area, what in table.covers if _meets(b, area)]
    arrows = [(a, boxes[a]) for a in table.arrows if a in boxes]
    for a in table.arrows:
        if a not in boxes:
            problems.append("%s: arrow not found" % a)
    for path, sym, m, _, _ in every:
        if not any(c.search(path) for c in closeup):
            continue
        for other, osym, om, _, _ in every:
            if other.startswith(path + ".") and any(t.search(other) for t in tap) and other in boxes \
                    and not pictures.search(osym):
                for a, ab in arrows:
                    if _meets(boxes[other], ab):
                        problems.append("%s: lies under %s" % (other, a))
        backdrop = lambda b: b[0] <= 0.5 and b[2] >= table.view_w - 0.5   # a layer as wide as the view
        for a, ab in arrows:
            for b in _art_boxes(ct, sym, m):
                if not backdrop(b) and _meets(b, ab):
                    problems.append("%s: artwork at %.0f,%.0f..%.0f,%.0f lies under %s" % ((path,) + b + (a,)))
                    break
        for area, what in table.art_covers:
            for b in _art_boxes(ct, sym, m, glyphs=True):
                if not backdrop(b) and _meets(b, area):
                    problems.append("%s: artwork at %.0f,%.0f..%.0f,%.0f lies under %s" % ((path,) + b + (what,)))
                    break
    return sorted(set(problems), key=problems.index)


def text_clear_of_covers(covers):
    """An extra check: no text of the scene is drawn under the shell's parts over it (a hint
    under the level panel's bar cannot be read). A line's glyphs are taken as about 0.6 of its
    size wide each, set in its box as its alignment says."""
    def check_texts(ct):
        problems = []

        def walk(sym, path, m, depth):
            if depth > 16:
                return
            for c in ct.syms[sym]["children"]:
                cm = _compose(m, _child_matrix(c))
                for prim in c.get("draw", []):
                    if "text" not in prim:
                        continue
                    b = _apply_box(cm, _glyph_box(prim))
                    problems.extend("%s: text \"%s\" lies under %s" % (path or ct.root, prim["text"], what)
                                    for area, what in covers if _meets(b, area))
                if "symbol" in c and c["symbol"] in ct.syms:
                    walk(c["symbol"], (path + "." if path else "") + c.get("name", "~"), cm, depth + 1)

        walk(ct.root, "", (1, 0, 0, 1, 0, 0), 0)
        return sorted(set(problems), key=problems.index)
    return check_texts


def _sets_text(ct, sym, frame=None, deep=False, depth=0):
    """Whether a clip draws a line of text (on one frame of it, or on any), itself or, with deep,
    in the clips it holds."""
    if depth > 16:
        return False
    for c in ct.syms[sym]["children"]:
        if frame is not None and not _on(ct, sym, c, frame):
            continue
        if any("text" in prim for prim in c.get("draw", [])):
            return True
        if deep and "symbol" in c and c["symbol"] in ct.syms and _sets_text(ct, c["symbol"], None, True, depth + 1):
            return True
    return False


def closeups_have_captions(patterns):
    """An extra check: every close-up (an instance whose path matches one of the patterns) sets
    at least one line of text, in itself or in the clips it holds: its caption, which says what
    to do there."""
    def check_captions(ct):
        wanted = [re.compile(p) for p in patterns]
        return ["%s: close-up without a caption" % path for path, sym, _, _, _ in instances(ct)
                if any(w.search(path) for w in wanted) and not _sets_text(ct, sym, deep=True)]
    return check_captions


def captions_on(wanted):
    """An extra check, label by label: each (clip path, label) of wanted shows a line of text on
    that label's frame, drawn by the clip itself (a close-up says what to do where it waits and
    where it ends)."""
    def check_captions(ct):
        problems = []
        for path, lab in wanted:
            sym = ct.resolve(path)
            frame = ct.labels(sym).get(lab) if sym else None
            if frame is None:
                problems.append("%s: no label \"%s\" to caption" % (path, lab))
            elif not _sets_text(ct, sym, frame):
                problems.append("%s: no caption on \"%s\" (frame %d)" % (path, lab, frame))
        return problems
    return check_captions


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
    if table.tappable:
        problems += check_touch(ct, table)
    return problems
