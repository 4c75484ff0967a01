"""Symbols and the writer: a Library of symbols (clips), the children placed in them, and the
file the game loads.

    LIB = Library("level1.json")                      # a level scene: one symbol key a line, sorted
    LIB.add("L1_Lamp", [art(off, 1), art(on_, 2)], frames=2, labels=labels_of(("a1", 1), ("a2", 2)))
    inst("c1", "L1_Lamp", 170, 68, frames=2, scale=1.6)  # a named instance on frame 2
    on((2, 6), drawing_children)                      # the same children on frames 2..6

Two layouts, both deterministic (same script, same bytes):
  - "scene" (the levels): every symbol states its frames; a clip of several frames holds still
    unless it is added with stopped=False; numbers are written to two decimals; symbols sorted
    by name, one key a line and one child a line;
  - "timeline" (the main timeline and the item drawings): a symbol states only what differs
    from the format's defaults; numbers are written to one decimal (scales to four); symbols in
    the order they were added, one symbol a block and one child a line.
"""
import json

from .primitives import r1

# ---------------------------------------------------------------------------------------------
# Children
# ---------------------------------------------------------------------------------------------
def span(frames):
    """The "frames" key of a child on one frame (an int) or a span (from, to); {} for all frames."""
    if frames is None:
        return {}
    if isinstance(frames, int):
        return {"frames": [frames, frames]}
    return {"frames": [frames[0], frames[1]]}


def art(prims, frames=None, name=None, alpha=None):
    """A drawing (anonymous unless named) on a span of frames."""
    c = {}
    if name:
        c["name"] = name
    c["draw"] = prims
    c.update(span(frames))
    if alpha is not None and alpha < 1:
        c["alpha"] = r1(alpha * 100) / 100
    return c


def on(frames, children):
    """The same children placed on another span of frames."""
    out = []
    for c in children:
        c = dict(c)
        c.update(span(frames))
        out.append(c)
    return out


def inst(name, sym, x=0, y=0, frames=None, scale=None, rotation=None, visible=None, mouse=None,
         alpha=None, scale_y=None):
    """An instance of a symbol; a scale given is written (scale_y for a different vertical one)."""
    c = {}
    if name:
        c["name"] = name
    c["symbol"] = sym
    c.update(span(frames))
    if x:
        c["x"] = r1(x)
    if y:
        c["y"] = r1(y)
    if scale is not None:
        c["scaleX"] = round(scale, 4)
        c["scaleY"] = round(scale if scale_y is None else scale_y, 4)
    if rotation:
        c["rotation"] = rotation
    if alpha is not None:
        c["alpha"] = alpha
    if visible is not None:
        c["visible"] = visible
    if mouse is not None:
        c["mouseEnabled"] = mouse
    return c


def textfield(name, text, x, y, w, h, size=18, color="#3a2a1e", bold=False, align="left", frames=None,
              mouse=False):
    """A named text field that code sets (a countdown, a score, a piece count)."""
    c = {"name": name, "text": {"text": text, "w": r1(w), "h": r1(h), "size": r1(size), "color": color,
                                "align": align, "bold": bold}}
    if x:
        c["x"] = r1(x)
    if y:
        c["y"] = r1(y)
    if mouse is not None:
        c["mouseEnabled"] = mouse
    c.update(span(frames))
    return c


def labels_of(*names_frames):
    return {n: f for n, f in names_frames}


def frame_span(c, frames):
    """(from, to) of a child in a clip of that many frames."""
    f = c.get("frames", [1, frames])
    return f[0], f[1]


# ---------------------------------------------------------------------------------------------
# Numbers as they are written
# ---------------------------------------------------------------------------------------------
def tidy(o):
    """Whole numbers without ".0", others to two decimals (the scene layout)."""
    if isinstance(o, bool):
        return o
    if isinstance(o, float):
        o = round(o, 2)
        return int(o) if o == int(o) else o
    if isinstance(o, list):
        return [tidy(v) for v in o]
    if isinstance(o, dict):
        return {k: tidy(v) for k, v in o.items()}
    return o


_GEOMETRY = ("rect", "ellipse", "poly", "line", "box")
_LENGTHS = ("radius", "size", "width")


def _one_decimal_prim(p):
    q = dict(p)
    for k in _GEOMETRY:
        if k in q:
            q[k] = [r1(v) for v in q[k]]
    for k in _LENGTHS:
        if k in q:
            q[k] = r1(q[k])
    return q


def _scale(v):
    return r1(v) if abs(v - round(v, 1)) < 1e-9 else round(v, 4)


def _one_decimal_child(c):
    """The timeline layout: one decimal (scales to four), and the span last."""
    out = {}
    for k, v in c.items():
        if k == "frames":
            continue
        if k == "draw":
            v = [_one_decimal_prim(p) for p in v]
        elif k in ("scaleX", "scaleY"):
            v = _scale(v)
        elif k in ("x", "y", "rotation"):
            v = r1(v)
        elif k == "text":
            v = dict(v, w=r1(v["w"]), h=r1(v["h"]), size=r1(v["size"]))
        out[k] = v
    if "frames" in c:
        out["frames"] = c["frames"]
    return out


# ---------------------------------------------------------------------------------------------
# The library
# ---------------------------------------------------------------------------------------------
class Library:
    """The symbols of one content file, written in one of two layouts ("scene" or "timeline")."""

    def __init__(self, filename, layout="scene"):
        assert layout in ("scene", "timeline"), layout
        self.filename, self.layout = filename, layout
        self.symbols = {}

    def add(self, name, children, frames=1, labels=None, stopped=None, mask=None, stops=None):
        """Adds a symbol and returns its name. stopped None is the layout's default: a scene's
        clips hold still, a timeline clip states it (stopped=False for one that plays)."""
        assert name not in self.symbols, name
        if self.layout == "scene":
            s = {"frames": frames}
            if labels:
                s["labels"] = labels
            if stopped is not False and frames > 1:
                s["stopped"] = True
            if stops:
                s["stops"] = stops
            if mask:
                s["mask"] = mask
        else:
            s = {}
            if frames != 1:
                s["frames"] = frames
            if labels:
                s["labels"] = dict(labels)
            if stopped is not None:
                s["stopped"] = stopped
            if stops:
                s["stops"] = stops
            if mask is not None:
                s["mask"] = [r1(v) for v in mask]
        s["children"] = children
        self.symbols[name] = s
        return name

    def problems(self):
        """Spans outside their clip (the loader refuses them too; here they name the generator)."""
        out = []
        for name, s in self.symbols.items():
            n = s.get("frames", 1)
            for c in s["children"]:
                a, b = frame_span(c, n)
                if not 1 <= a <= b <= n:
                    out.append("%s: child %s spans %d..%d of %d frames" % (name, c.get("name"), a, b, n))
        return out

    def text(self):
        """The file's text."""
        return self._scene_text() if self.layout == "scene" else self._timeline_text()

    def write(self, folder):
        """Writes the file beside its place and renames it there, so that a game starting
        meanwhile (a test run in the same tree) reads the old file or the new one, never half."""
        import os
        path = os.path.join(folder, self.filename)
        part = path + ".part"
        with open(part, "w", encoding="utf-8") as f:
            f.write(self.text())
        os.replace(part, path)
        return path

    def _scene_text(self):
        parts = []
        for k in sorted(self.symbols):
            s = tidy(self.symbols[k])
            head = ",\n".join("   %s: %s" % (json.dumps(key), json.dumps(val, separators=(",", ":")))
                              for key, val in s.items() if key != "children")
            kids = ",\n".join("    " + json.dumps(c, separators=(",", ":")) for c in s["children"])
            parts.append("  %s: {\n%s,\n   \"children\": [\n%s\n   ]\n  }" % (json.dumps(k), head, kids))
        text = "{\n \"symbols\": {\n" + ",\n".join(parts) + "\n }\n}"
        json.loads(text)
        return text + "\n"

    def _timeline_text(self):
        def dump(v):
            return json.dumps(v, ensure_ascii=False, separators=(",", ":"))

        out = ['{"symbols": {']
        names = list(self.symbols)
        for i, name in enumerate(names):
            s = self.symbols[name]
            head = {k: v for k, v in s.items() if k != "children"}
            line = " %s: {" % dump(name) + "".join("%s: %s, " % (dump(k), dump(v)) for k, v in head.items())
            kids = [_one_decimal_child(c) for c in s["children"]]
            comma = "," if i + 1 < len(names) else ""
            if not kids:
                out.append(line + '"children": []}' + comma)
                continue
            out.append(line + '"children": [')
            for j, c in enumerate(kids):
                out.append("  " + dump(c) + ("," if j + 1 < len(kids) else ""))
            out.append(" ]}" + comma)
        out.append("}}")
        return "\n".join(out) + "\n"
