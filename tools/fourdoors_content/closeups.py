"""Close-ups: a level's scene, its hotspots, their close-ups and room pictures, items placed in
them, drop targets and marks. A Scene names its symbols after its level ("L1_m4", "L1Item7").

    S = Scene(1, WALLS)                                  # level 1, one wall colour a view
    S.closeup(3, 1, 1, [1], [art(note)])                 # "L1_m3_1": one frame, the backdrop under it
    S.hotspot(3, 1, "L1_m3_1", room_art=note_small)      # "L1_m3": room art on "a1", the close-up on "a2"
    S.opening_closeup(9, 2, chest_art, M9_NEAR, ...)     # closed, the puzzle, opening, open with the reward
    S.item("obj6_0", 6, 350, 150, 110, frames=9)         # item 6's drawing fitted into a 110 box

The rules the scripts rely on (see docs/content-generator.md): "a1" on frame 1 of every clip that
is wired while new; a hotspot has "a1" on frame 1 and "a2" on frame 2; a close-up covers its whole
view (its backdrop is on every frame); a drop is recorded on the frame right after the label
where the close-up waits for it.
"""
from .furniture import closeup_backdrop
from .items import item_bounds, item_symbol
from .primitives import R, E, radial
from .palette import INK, METAL_D, SHADOW
from .symbols import Library, art, inst, on, labels_of


LOOSE_PAD = 56


def grid(name_prefix, sym, cols, rows, x0, y0, step, frames, start=1, scale=None):
    """Instances <prefix><start>..: left to right, top to bottom (tiles of a lock)."""
    out = []
    i = start
    for r in range(rows):
        for c in range(cols):
            out.append(inst("%s%d" % (name_prefix, i), sym, x0 + c * step, y0 + r * step, frames, scale))
            i += 1
    return out


def mark_socket(r=26):
    """The empty socket of a mark, in a 60 by 60 box."""
    return [E(30, 30, r + 4, r + 4, METAL_D, INK, 2), E(30, 30, r, r, radial("#26262e", "#44464f"), "#8a939b", 2)]


class Scene:
    """One level's scene file and the helpers that place things in it."""

    def __init__(self, level, walls):
        self.level, self.walls = level, walls
        self.lib = Library("level%d.json" % level, layout="scene")
        self.symbols = self.lib.symbols
        self.hotspots = {}          # k -> view
        self.hit_symbol = self.symbol("L%d_HitArea" % level, [art([R(0, 0, 100, 100, "#ffffff00", None)])])

    # --- symbols and items --------------------------------------------------------------------
    def symbol(self, name, children, frames=1, labels=None, stopped=None, mask=None, stops=None):
        return self.lib.add(name, children, frames, labels, stopped, mask, stops)

    def item(self, name, n, cx, cy, size, frames=None, visible=None):
        """Item n's drawing centred on (cx, cy), fitted into a size-by-size box."""
        x0, y0, x1, y1 = item_bounds(self.level, n)
        w, h = max(1, x1 - x0), max(1, y1 - y0)
        s = size / max(w, h)
        return inst(name, item_symbol(self.level, n), cx - (x0 + w / 2) * s, cy - (y0 + h / 2) * s, frames, s,
                    visible=visible)

    def loose(self, name, n, cx, cy, size, frames=None, shadow=False):
        """A loose item or a reward a player taps: item n fitted into a size box on a clear pad of
        at least 56 by 56 (a thumb's hit area, however thin the item), with its shadow on the
        floor when it lies there: pad and shadow go with the item when it is taken."""
        sym = "L%d_Loose%d_%d%s" % (self.level, n, round(size), "s" if shadow else "")
        if sym not in self.symbols:
            ch = [art([R(-LOOSE_PAD / 2, -LOOSE_PAD / 2, LOOSE_PAD, LOOSE_PAD, "#00000000", None)])]
            if shadow:
                ch.append(art([E(0, size / 2 - 4, size / 2, 8, SHADOW, None)]))
            ch.append(self.item(None, n, 0, 0, size))
            self.symbol(sym, ch)
        return inst(name, sym, cx, cy, frames)

    def hit(self, name, x, y, w, h, frames=None):
        """A drop target's test clip: transparent, only its box counts (the socket is drawn around it)."""
        return inst(name, self.hit_symbol, x, y, frames, w / 100, scale_y=h / 100)

    def backdrop(self, view, frames):
        return art(closeup_backdrop(*self.walls[view]), (1, frames))

    # --- hotspots, close-ups, room pictures ---------------------------------------------------
    def hotspot(self, k, view, closeup_sym, room_sym=None, room_art=None, room_name=None):
        """Hotspot "m<k>": frame 1 ("a1") its room picture "m<k>_2" (or plain room art), frame 2
        ("a2") its close-up "m<k>_1", which covers the whole view."""
        ch = []
        if room_sym:
            ch.append(inst(room_name or "m%d_2" % k, room_sym, frames=1))
        if room_art:
            ch.append(art(room_art, 1))
        ch.append(inst("m%d_1" % k, closeup_sym, frames=2))
        self.hotspots[k] = view
        return self.symbol("L%d_m%d" % (self.level, k), ch, frames=2, labels=labels_of(("a1", 1), ("a2", 2)))

    def closeup(self, k, view, frames, labels, children):
        """The close-up "m<k>_1": the backdrop on every frame (it takes the view's touches), then
        the children; labels are the frames of "a1", "a2", ... in order."""
        lab = labels_of(*[("a%d" % (i + 1), f) for i, f in enumerate(labels)])
        return self.symbol("L%d_m%d_1" % (self.level, k), [self.backdrop(view, frames)] + children,
                           frames=frames, labels=lab)

    def opening_closeup(self, k, view, draw, near, closed, click=None, faces=(), rewards=(), steps=5,
                        rest=True):
        """The close-up of a thing that opens once its puzzle is solved:
          "a1"  frame 1: closed (the children `closed`), with its tappable part `click` ("ClickMc");
          "a2".. one frame a face of the puzzle (faces: a list of child lists), each labelled;
          next label: it opens over `steps` frames (draw(near, 1, t)), then (rest) one frame open;
          last label, the last frame: open, with the rewards, (name, item, x, y, size) each, x and
          y in near's units.
        draw(near, 0 | 1 | 2, t) draws the thing closed, opening by t, open."""
        first = 2 + len(faces)
        last = first + steps + (1 if rest else 0)
        ch = on(1, closed)
        if click:
            ch.append(inst("ClickMc", click, frames=1))
        for i, face in enumerate(faces):
            ch += on(2 + i, face)
        ch += [c for i in range(steps) for c in on(first + i, draw(near, 1, (i + 1) / (steps + 1)))]
        if rest:
            ch += on(last - 1, draw(near, 2))
        ch += on(last, draw(near, 2))
        ch += [self.loose(name, n, near.x(rx), near.y(ry), size, last) for name, n, rx, ry, size in rewards]
        return self.closeup(k, view, last, list(range(1, first + 1)) + [last], ch)

    def socket_closeup(self, k, view, last, draw, near, socket_at, reward):
        """A close-up that waits for an item in a socket ("a1" on frame 1), opens over the frames up
        to its last ("a2"), and holds its reward inside ("a3" on the last frame). socket_at is the
        test clip's (x, y, size) in near's units, reward the loose item's (name, item, x, y, size)."""
        hx, hy, hs = socket_at
        return self.opening_closeup(k, view, draw, near,
                                    draw(near, 0) + [self.hit("hitMc", near.x(hx), near.y(hy), near.d(hs),
                                                              near.d(hs), 1)],
                                    rewards=[reward], steps=last - 2, rest=False)

    def room_picture(self, k, states, labels=None):
        """The room picture "m<k>_2": one frame per state; states is a list of child lists."""
        n = len(states)
        ch = []
        for i, st in enumerate(states):
            for c in st:
                c = dict(c)
                if "frames" not in c:
                    c["frames"] = [i + 1, i + 1]
                ch.append(c)
        lab = labels or labels_of(*[("a%d" % (i + 1), i + 1) for i in range(n)])
        return self.symbol("L%d_m%d_2" % (self.level, k), ch, frames=n, labels=lab)

    # --- marks of pieces put in place -----------------------------------------------------------
    def mark_symbol(self, name, item_n, animated):
        """A mark where a piece goes: "a1" empty socket, "a2" the piece arriving, "a3" placed.
        An animated mark, played from "a2", stops by itself once the piece has arrived at "a3"."""
        children = [art(mark_socket(), (1, 5 if animated else 2))]
        if animated:
            for f, sz in ((2, 16), (3, 28), (4, 40), (5, 46)):
                children.append(self.item(None, item_n, 30, 30, sz, f))
            children.append(art([E(30, 30, 30, 30, "#fff7c040", None)], 4))
            return self.symbol(name, children, frames=5, labels=labels_of(("a1", 1), ("a2", 2), ("a3", 5)), stops=[5])
        children.append(self.item(None, item_n, 30, 30, 46, 2))
        return self.symbol(name, children, frames=2, labels=labels_of(("a1", 1), ("a2", 2)))
