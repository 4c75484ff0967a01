"""Level 3, "The laboratory": the drawn scene "LevelMClip6" in content/level3.json, and the table
of what the level's script reaches in it.

The level's map (views, hotspots, items, what opens what) is src/com/level3/MAP.md; this module
draws it. Five steel rooms in a row: the entrance hall, the laser corridor with its gate, the
workshop with a roller shutter and a door, the engine room with a second door, and the vault with
the exit. The item drawings "L3Item1".."L3Item18" are in items.json; here they are only placed.

Coordinates: the scene covers x 0..700, y 0..480. Nothing the player must tap lies in the bottom
50 units, under the level panel's bar (x 0..242, y 0..58) or the countdown (x 596..700, y 0..50);
every thing tapped is at least 48 by 48. In close-ups the Down arrow (x 322..378, y 370..426) has
nothing drawn or tapped under it, nor have the bar's buttons (x 5..235, y 3..51) and the counters
(x 598..698, y 2..50): a wide close-up starts below y 52, only its middle may reach higher. Every
close-up has a caption that says what to do (caption()). The checker's table (TABLE, at the end)
checks all this.
"""
import math

from ..palette import (INK, METAL, METAL_D, METAL_L, BRASS, BRASS_D, PAPER, PAPER_D, RED, GOLD, GREEN, BLUE,
                       PURPLE, TEAL, DARK, GLASS, WHITE, LAMP_ON, lighten, darken)
from ..primitives import R, E, P, L, T, TC, grad, radial, Map, clear_backing, r1
from ..symbols import art, on, inst, labels_of
from ..furniture import W, H, shadow_under, shine, sparkle
from ..controls import ARROW, arrow_button, close_button, faces_symbol, keypad_key_faces, lamp_art, shape_glyph
from ..closeups import Scene
from ..checker import SCENE_TOUCH, Table, closeups_have_captions, names as ds

FLOOR_Y = 372
# One wall colour per room: pale steel hall, dark corridor, khaki workshop, green engine room,
# lavender vault.
WALLS = {
    1: ("#d5dde2", "#a9b7c0"),
    2: ("#46536a", "#2a3342"),
    3: ("#ddd5c2", "#b9ad92"),
    4: ("#cbd8c6", "#9cae96"),
    5: ("#d0c8de", "#a096ba"),
}
STEEL, STEEL_D = "#8d99a6", "#55606c"
GLOW_GREEN, GLOW_RED = "#7cf07a", "#ff4a3a"


def lab_wall(view):
    """A room of riveted steel panels over a tiled floor, drawn across the whole scene."""
    wall, low = WALLS[view]
    prims = [R(0, 0, W, FLOOR_Y, grad(wall, low), None)]
    for x in range(0, W + 1, 140):
        prims.append(L([x, 14, x, FLOOR_Y - 10], "#00000030", 3))
    for y in (130, 260):
        prims.append(L([0, y, W, y], "#00000024", 3))
    for x in range(0, W + 1, 140):
        for y in (22, 138, 268):
            prims += [E(x + 10, y, 3, 3, "#ffffff40", None), E(x - 10, y, 3, 3, "#ffffff40", None)]
    prims += [R(0, 0, W, 14, "#00000033", None), R(0, FLOOR_Y - 10, W, 10, "#3d4450", None),
              R(0, FLOOR_Y, W, H - FLOOR_Y, grad("#8a929c", "#50565f"), None)]
    for y in (FLOOR_Y + 22, FLOOR_Y + 50, FLOOR_Y + 82):
        prims.append(L([0, y, W, y], "#00000030", 2))
    for x in range(-350, W + 400, 100):
        prims.append(L([350 + (x - 350) * 0.55, FLOOR_Y, x, H], "#00000026", 2))
    return prims


def lab_backdrop(view):
    """A close-up fills the whole view and takes its touches: the wall seen from near, a steel bench."""
    wall, low = WALLS[view]
    return [R(0, 0, W, H, grad(wall, low), None), R(0, 0, W, H, radial("#ffffff10", "#00000040"), None),
            R(0, 410, W, 70, grad("#9aa3ad", "#5c636c"), None), L([0, 410, W, 410], INK, 3),
            L([0, 418, W, 418], "#ffffff40", 2)]


class LabScene(Scene):
    def backdrop(self, view, frames):
        return art(lab_backdrop(view), (1, frames))


S = LabScene(3, WALLS)
symbol, item, hit = S.symbol, S.item, S.hit


# ---------------------------------------------------------------------------------------------
# Things the rooms are made of
# ---------------------------------------------------------------------------------------------
def box(x, y, w, h, body=STEEL, t=0.0, inner=DARK, hinge="left", handle=True):
    """A steel box whose door swings open on its hinge as t goes from 0 to 1."""
    p = [R(x - 5, y - 5, w + 10, h + 10, grad(lighten(body, 0.25), darken(body, 0.3)), INK, 3, 8),
         R(x + 5, y + 5, w - 10, h - 10, inner, INK, 2, 4)]
    dw = (w - 10) * (1 - 0.88 * t)
    dx = x + 5 if hinge == "left" else x + w - 5 - dw
    p.append(R(dx, y + 5, dw, h - 10, grad(lighten(body, 0.4), body, 0), INK, 2, 4))
    if t < 0.5 and handle:
        hx = dx + dw - 16 if hinge == "left" else dx + 8
        p.append(R(hx, y + h / 2 - 16, 9, 32, METAL_L, INK, 1.5, 3))
    return p


def lamp_dot(cx, cy, r, on_):
    c = GLOW_GREEN if on_ else GLOW_RED
    return [E(cx, cy, r * 1.8, r * 1.8, radial(c + "66", c + "00"), None), E(cx, cy, r, r, c, INK, 1.5)]


def label_plate(text, cx, cy, w, size=16):
    return [R(cx - w / 2, cy - 13, w, 26, grad("#f3f0e6", "#cfc8b4"), INK, 2, 5), TC(text, cx, cy, w, size, INK, True)]


def caption(lines, cx, cy, w, size=16):
    """What to do here, on a plate: one line, or several (a list), centred on (cx, cy)."""
    if isinstance(lines, str):
        lines = [lines]
    lh = size + 4
    h = 10 + lh * len(lines)
    out = [R(cx - w / 2, cy - h / 2, w, h, grad("#f3f0e6", "#cfc8b4"), INK, 2, 5)]
    for i, t in enumerate(lines):
        out.append(TC(t, cx, cy - h / 2 + 5 + lh / 2 + i * lh, w - 8, size, INK, True))
    return out


def counter_face(d):
    """A tap dial's window showing digit d (frame d+1)."""
    return [R(0, 0, 70, 90, grad("#3a414c", "#1f242b"), INK, 3, 10), R(8, 10, 54, 58, "#0d1014", "#5a6470", 2, 6),
            T(str(d), 8, 14, 54, 50, 38, "#ffe27a", True), E(35, 80, 12, 5, "#ffffff30", None)]


def open_answer(cx, y, w, content):
    """What a lock was opened with, left showing on a dark plate inside its open box."""
    return [R(cx - w / 2, y, w, 54, grad("#3a414c", "#1f242b"), INK, 2, 8)] + content


def digit_windows(x, y, digits, s=1.0):
    """A row of tap-dial windows showing the digits (the solved code on an open door)."""
    out = []
    for i, d in enumerate(digits):
        out += Map(x + i * 80 * s, y, s).prims(counter_face(d))
    return out


def solved_strip(digits, y=22):
    """The code a box was opened with, left showing on its display above it."""
    w = len(digits) * 40 + 12
    x = 350 - w / 2
    return [R(x, y, w, 56, grad("#3a414c", "#1f242b"), INK, 2, 8)] + digit_windows(x + 6, y + 5, digits, 0.5)


def shape_face(k):
    return [E(40, 40, 40, 40, grad(METAL_L, METAL_D), INK, 3), E(40, 40, 31, 31, "#f6f1e2", METAL_D, 2)] + \
        shape_glyph(k, 40, 42, 19) + [P([34, 2, 46, 2, 40, 10], RED, INK, 1)]


def number_face(text):
    return [R(0, 0, 66, 84, grad(METAL_L, METAL_D), INK, 3, 10), R(7, 10, 52, 58, "#f8f4e6", INK, 2, 6),
            T(text, 7, 16, 52, 46, 34, INK, True), L([8, 76, 58, 76], "#ffffff60", 2)]


def shapes_row(x, y, kinds, r=20, gap=60):
    out = []
    for i, k in enumerate(kinds):
        out += shape_glyph(k, x + i * gap, y, r)
    return out


def knob_glyph(cx, cy, r, angle, n=None):
    """A small dial with its pointer at angle degrees (0 up, clockwise), numbered n."""
    a = math.radians(angle)
    out = [E(cx, cy, r, r, grad("#f8f4e6", "#d8d0b8"), INK, 2)]
    for i in range(12):
        b = math.radians(i * 30)
        out.append(L([r1(cx + (r - 5) * math.sin(b)), r1(cy - (r - 5) * math.cos(b)),
                      r1(cx + r * math.sin(b)), r1(cy - r * math.cos(b))], "#7a7060", 1.5))
    out += [L([cx, cy, r1(cx + (r - 8) * math.sin(a)), r1(cy - (r - 8) * math.cos(a))], RED, 5),
            E(cx, cy, 5, 5, INK, None)]
    if n is not None:
        out += [E(cx - r + 2, cy - r + 2, 12, 12, BLUE, INK, 1.5), TC(str(n), cx - r + 2, cy - r - 8, 24, 16, WHITE, True)]
    return out


# ---------------------------------------------------------------------------------------------
# Buttons and stepped controls
# ---------------------------------------------------------------------------------------------
arrow_button(S.lib, "L3_BtnRight", "right")
arrow_button(S.lib, "L3_BtnLeft", "left")
arrow_button(S.lib, "L3_BtnUp", "up")
arrow_button(S.lib, "L3_BtnDown", "down")
close_button(S.lib, "L3_BtnClose")

# Tap dials of m1 and m3: a window counting the taps 0..9, staying on 9.
faces_symbol(S.lib, "L3_Counter", [counter_face(d) for d in range(10)], wrap=False)
# Frame dials: m11's shapes (circle, triangle, square, star), m14's numbers 1..10, m24's letters A..G;
# each with its spare wrap frame.
faces_symbol(S.lib, "L3_ShapeDial", [shape_face(k) for k in (1, 2, 3, 4)])
faces_symbol(S.lib, "L3_NumberDial", [number_face(str(n)) for n in range(1, 11)])
faces_symbol(S.lib, "L3_LetterDial", [number_face(c) for c in "ABCDEFG"])
# Keypad keys, released and pressed: m8's 1..12, m10's 1..9 and 0 (its tenth key).
for _k in range(1, 13):
    _up, _down = keypad_key_faces(_k)
    symbol("L3_Key%d" % _k, [art(_up, 1), art(_down, 2)], frames=2)
_up, _down = keypad_key_faces(0)
symbol("L3_Key0", [art(_up, 1), art(_down, 2)], frames=2)
# The knob's lamps: off, lit.
symbol("L3_Lamp", [art(lamp_art(False), 1), art(lamp_art(True), 2)], frames=2)
# The knob of m19: drawn round its centre, its pointer up at 0 degrees.
symbol("L3_Knob", [art([E(0, 4, 64, 64, "#00000040", None), E(0, 0, 64, 64, grad("#c9ced4", "#6b747e"), INK, 4),
                        E(0, 0, 48, 48, grad("#eef1f4", "#9aa3ad"), INK, 2),
                        P([-12, 0, 0, -60, 12, 0], RED, INK, 2), E(0, 0, 12, 12, INK, None)])])


def click(name, prims):
    """A tappable part of a close-up (a cover, a lever, a door): a one-frame clip."""
    return symbol(name, [art(prims)])


# =============================================================================================
# View 1, the entrance hall: m1 .. m7 and the bell (item 15)
# =============================================================================================
# m1: the counter box: four tap dials; the chest's note (window "a1") says 7, 3, 5, 3.
M1_NAME = label_plate("COUNTER BOX", 140, 204, 140, 15)
symbol("L3_m1_2", [art(box(80, 92, 120, 86) + M1_NAME, (1, 2)),
                   *[art(Map(92 + i * 26, 112, 0.32).prims(counter_face(0)), 1) for i in range(4)],
                   art(box(80, 92, 120, 86, t=1) + M1_NAME, 2), item("obj1_0", 1, 145, 135, 44, 2)],
       frames=2, labels=labels_of(("a1", 1), ("a2", 2)))
M1_BOX = (150, 96, 400, 236)


def m1_art(t):
    x, y, w, h = M1_BOX
    out = box(x, y, w, h, t=t) + label_plate("COUNTER BOX", 350, 76, 160)
    if t == 0:
        out += caption(["Tap each dial its count, first to last.", "Wrong? Press Down and start again."], 350, 295, 380)
    else:
        out += solved_strip([7, 3, 5, 3], 112)
    return out


symbol("L3_m1_1", [S.backdrop(1, 7), art(m1_art(0), 1),
                   *[inst("d%d" % i, "L3_Counter", 190 + (i - 1) * 85, 140, 1) for i in range(1, 5)],
                   *[art(m1_art(t / 5), f) for f, t in zip(range(2, 7), range(1, 6))],
                   art(m1_art(1), 7), item("obj1_0", 1, 380, 232, 100, 7)],
       frames=7, labels=labels_of(("a1", 1), ("a2", 2), ("a3", 7)))
S.hotspot(1, 1, "L3_m1_1", room_sym="L3_m1_2")


# m2: the bell cabinet: the bell (item 15) rung at its hook opens it on the red book (item 2).
def cabinet2(x, y, w, h, t):
    """The cabinet, and left of it a hook on a wall bracket where a bell hangs."""
    s = h / 200
    hx, hy = x - 10 * s, y + 10 * s
    return box(x, y, w, h, "#7f8fa6", t) + [R(hx - 70 * s, hy - 6 * s, 12 * s, 40 * s, METAL_D, INK, 2, 3),
                                            L([hx - 64 * s, hy, hx - 14 * s, hy, hx - 14 * s, hy + 16 * s], INK, max(2, 6 * s))]


# Its hook clear of the counter box on its left.
symbol("L3_m2_2", [art(cabinet2(262, 110, 100, 110, 0), 1), art(cabinet2(262, 110, 100, 110, 1), 2),
                   item("obj2_0", 2, 312, 168, 50, 2)], frames=2, labels=labels_of(("a1", 1), ("a2", 2)))


def m2_art(t):
    return cabinet2(250, 110, 320, 200, t)


def bell_on_hook(frames, alpha=None):
    """The bell hanging from the cabinet's hook; faint where it is still to be hung."""
    c = item(None, 15, 226, 170, 80, frames)
    if alpha is not None:
        c["alpha"] = alpha
    return c


symbol("L3_m2_1", [S.backdrop(1, 8), art(m2_art(0) + caption(["Ring the bell", "here: its ring", "opens the", "cabinet"], 130, 280, 160), 1),
                   bell_on_hook(1, 0.3), hit("hitMc", 170, 120, 110, 110, 1),
                   *[art(m2_art(0) + sparkle(280, 140, 14 + 4 * (f % 2)), f) for f in (2, 3)], bell_on_hook((2, 7)),
                   *[art(m2_art(t / 4), f) for f, t in zip(range(4, 8), range(1, 5))],
                   art(m2_art(1), 8), item("obj2_0", 2, 430, 210, 120, 8)],
       frames=8, labels=labels_of(("a1", 1), ("a2", 2), ("a3", 8)))
S.hotspot(2, 1, "L3_m2_1", room_sym="L3_m2_2")

# m3: the wall box: a cover, then three tap dials; the poster (m7) says 4, 5, 8. Gives the card.
M3_NAME = label_plate("WALL BOX", 438, 74, 112, 15)
symbol("L3_m3_2", [art(box(390, 96, 96, 74, "#6f8a7c") + M3_NAME, (1, 2)), art(box(390, 96, 96, 74, "#6f8a7c", 1) + M3_NAME, 2),
                   item("obj3_0", 3, 438, 133, 40, 2)], frames=2, labels=labels_of(("a1", 1), ("a2", 2)))


def m3_art(t):
    out = box(170, 80, 360, 250, "#6f8a7c", t) + label_plate("WALL BOX", 350, 62, 130)
    if t > 0:
        out += solved_strip([4, 5, 8], 96)
    return out


click("L3_m3_Cover", [R(190, 100, 320, 210, grad("#9fb8aa", "#6f8a7c"), INK, 3, 8),
                      *label_plate("OPEN THE COVER", 350, 205, 210)])
symbol("L3_m3_1", [S.backdrop(1, 9), art(m3_art(0), (1, 2)), inst("ClickMc", "L3_m3_Cover", frames=1),
                   *[inst("d%d" % i, "L3_Counter", 220 + (i - 1) * 95, 150, 2) for i in range(1, 4)],
                   art(caption(["Tap each dial its count, first to last.", "The poster's close-up has the counts.",
                                "Wrong? Press Down and start again."], 350, 284, 340, 15), 2),
                   *[art(m3_art(t / 5), f) for f, t in zip(range(3, 8), range(1, 6))],
                   art(m3_art(1), (8, 9)), item("obj3_0", 3, 380, 230, 100, 9)],
       frames=9, labels=labels_of(("a1", 1), ("a2", 2), ("a3", 3), ("a4", 9)))
S.hotspot(3, 1, "L3_m3_1", room_sym="L3_m3_2")


# m4: the heart pedestal: the red heart (item 10) in its recess opens a drawer on the marble (item 4).
def pedestal(x, y, s, t, heart):
    m = Map(x, y, s)
    out = m.prims([R(0, 20, 100, 110, grad("#b8c0c8", "#6f7882"), INK, 3, 6), R(-8, 0, 116, 24, grad("#d8dde2", "#8a939c"), INK, 3, 6),
                   P([50, 52, 30, 36, 36, 28, 50, 36, 64, 28, 70, 36], "#2a2f36", INK, 2),
                   R(16, 92 + 12 * t, 68, 24, grad("#9aa3ad", "#5f6972"), INK, 2, 4)])
    if heart:
        out += m.prims([P([50, 54, 28, 36, 34, 26, 50, 34, 66, 26, 72, 36], RED, INK, 2)])
    return out


symbol("L3_m4_2", [art(pedestal(110, 266, 0.8, 0, False), 1), art(pedestal(110, 266, 0.8, 1, True), 2),
                   item("obj4_0", 4, 150, 355, 22, 2)], frames=2, labels=labels_of(("a1", 1), ("a2", 2)))
symbol("L3_m4_1", [S.backdrop(1, 7), art(pedestal(240, 58, 2.2, 0, False) + caption(["A heart", "fits here"], 600, 150, 150), 1),
                   hit("hitMc", 296, 106, 108, 84, 1),
                   *[art(pedestal(240, 58, 2.2, t / 5, True) + sparkle(350, 150, 10 + 3 * t), f)
                     for f, t in zip(range(2, 7), range(1, 6))],
                   art(pedestal(240, 58, 2.2, 1, True) + caption(["The heart", "opened the", "drawer"], 600, 150, 150), 7),
                   item("obj4_0", 4, 350, 290, 60, 7)],
       frames=7, labels=labels_of(("a1", 1), ("a2", 2), ("a3", 7)))
S.hotspot(4, 1, "L3_m4_1", room_sym="L3_m4_2")


# m5: the cupboard: a tap opens it; inside its door, the gate's code 2 3 6 5.
def cupboard(x, y, w, h, t, note):
    out = box(x, y, w, h, "#a08a70", t)
    if t >= 1 and note:
        nx, ny, nw = x + 20, y + 20, w - 40
        out += [R(nx, ny, nw, h - 40, grad("#fff6a8", "#f0dc70"), INK, 2, 4),
                TC("GATE", nx + nw / 2, ny + 8 + max(16, nw / 9) * 0.6, nw, max(16, nw / 9), INK, True),
                TC("2 3 6 5", nx + nw / 2, ny + (h - 40) / 2 - 10, nw, max(16, nw / 5), RED, True)]
    return out


symbol("L3_m5_2", [art(cupboard(490, 250, 110, 112, 0, False), 1), art(cupboard(490, 250, 110, 112, 1, False), 2)],
       frames=2, labels=labels_of(("a1", 1), ("a2", 2)))
click("L3_m5_Door", [R(205, 75, 290, 270, grad(lighten("#a08a70", 0.4), "#a08a70", 0), INK, 3, 6),
                     R(450, 190, 12, 40, METAL_L, INK, 1.5, 3), *label_plate("OPEN", 330, 210, 90)])
symbol("L3_m5_1", [S.backdrop(1, 2), art(cupboard(200, 70, 300, 280, 0, False), 1), inst("ClickMc", "L3_m5_Door", frames=1),
                   art(cupboard(200, 70, 300, 280, 1, True), 2)], frames=2, labels=labels_of(("a1", 1), ("a2", 2)))
S.hotspot(5, 1, "L3_m5_1", room_sym="L3_m5_2")


# m6: the card console: the green card (item 3) in its slot, then the lever, opens the tray on the chest (item 5).
def console(x, y, s, card, lever_t, tray_t, lever=True, read=None):
    """read: the card was read (its lamp lit); the card itself is drawn only while card is true."""
    m = Map(x, y, s)
    read = card if read is None else read
    out = m.prims([R(0, 0, 120, 120, grad("#8d99a6", "#55606c"), INK, 3, 8), R(20, 18, 80, 12, DARK, INK, 2, 3),
                   R(10, 76 + 16 * tray_t, 100, 26, grad("#b8c0c8", "#7a838c"), INK, 2, 4)])
    out += lamp_dot(m.x(108), m.y(44), 5 * s, read)
    if card:
        out += m.prims([R(36, 4, 48, 20, GREEN, INK, 2, 3)])
    a = math.radians(-50 + 100 * lever_t)
    if lever:
        out += m.prims([L([60, 60, 60 + 34 * math.sin(a), 60 - 34 * math.cos(a)], INK, 7),
                        E(60 + 34 * math.sin(a), 60 - 34 * math.cos(a), 9, 9, RED, INK, 2)])
    return out + m.prims([E(60, 60, 8, 8, METAL_D, INK, 2)])


symbol("L3_m6_2", [art(console(230, 248, 0.95, False, 0, 0), 1), art(console(230, 248, 0.95, False, 0, 0, read=True), 2),
                   art(console(230, 248, 0.95, False, 1, 1, read=True), 3), item("obj5_0", 5, 287, 340, 26, 3)],
       frames=3, labels=labels_of(("a1", 1), ("a2", 2), ("a3", 3)))
click("L3_m6_Lever", clear_backing([L([350, 198, 290, 148], INK, 16), E(290, 148, 24, 24, RED, INK, 3)]))
NEAR6 = (212, 60, 2.3)
symbol("L3_m6_1", [S.backdrop(1, 12),
                   art(console(*NEAR6, False, 0, 0) + caption(["Insert", "a card"], 600, 150, 150), 1), hit("hitMc", 250, 58, 200, 80, 1),
                   *[art(console(*NEAR6, True, 0, 0) + sparkle(450, 175, 8 + 4 * f), f) for f in (2, 3, 4)],
                   art(console(*NEAR6, False, 0, 0, lever=False, read=True) + caption(["Card read. If", "the other card", "reader still", "needs it, it is", "back with you.", "Now tap the", "lever to pull it."], 600, 190, 150, 15), 5),
                   inst("ClickMc", "L3_m6_Lever", frames=5),
                   *[art(console(*NEAR6, False, t / 5, t / 5, read=True), f) for f, t in zip(range(6, 11), range(1, 6))],
                   art(console(*NEAR6, False, 1, 1, read=True) + caption(["The lever", "opened the", "tray"], 600, 150, 150), (11, 12)),
                   item("obj5_0", 5, 350, 276, 64, 12)],
       frames=12, labels=labels_of(("a1", 1), ("a2", 2), ("a3", 5), ("a4", 6), ("a5", 12)))
S.hotspot(6, 1, "L3_m6_1", room_sym="L3_m6_2")


# m7: the poster with the wall box's counts: dial 1 four times, dial 2 five, dial 3 eight.
def poster(x, y, s):
    m = Map(x, y, s)
    out = m.prims([R(0, 0, 120, 140, grad("#fbf6e6", "#e6dcc0"), INK, 3, 4), TC("WALL BOX", 60, 17, 120, 15, BLUE, True)])
    for i, n in enumerate((4, 5, 8)):
        out += Map(x + (10 + i * 36) * s, y + 36 * s, 0.42 * s).prims(counter_face(0))
        out += m.prims([TC("x%d" % n, 25 + i * 36, 80, 34, 16, RED, True)])
    out += m.prims([TC("LEFT TO RIGHT", 60, 108, 120, 13, INK, True)])
    return out


def poster_far(x, y, s):
    """The poster seen across the room: its title, and below it print too small to read, so that
    its counts are read only in its close-up (where seeing them counts as reading the clue)."""
    m = Map(x, y, s)
    out = m.prims([R(0, 0, 120, 140, grad("#fbf6e6", "#e6dcc0"), INK, 3, 4), TC("WALL BOX", 60, 17, 120, 15, BLUE, True)])
    for i in range(3):
        out += m.prims([R(12 + i * 36, 38, 24, 28, "#3a414c", INK, 1.5, 3), L([14 + i * 36, 80, 34 + i * 36, 80], "#c0584a90", 3)])
    for y in (100, 110, 120):
        out += m.prims([L([16, y, 104 - (y - 100) * 1.5, y], "#00000040", 3)])
    return out


symbol("L3_m7_1", [S.backdrop(1, 1), art(poster(224, 58, 2.1) + caption(["Taps for the", "wall box's", "dials"], 610, 200, 150))],
       labels=labels_of(("a1", 1)))
S.hotspot(7, 1, "L3_m7_1", room_art=poster_far(510, 66, 0.8))

VIEW1_DECOR = [R(300, 40, 80, 14, "#fff8d0", INK, 2, 7), L([340, 14, 340, 40], INK, 2)] + \
    [R(440, 200, 14, 172, METAL_D, INK, 2), R(410, 190, 74, 14, METAL, INK, 2, 4)]

# =============================================================================================
# View 2, the laser corridor: the laser (laserline), the gate (gateMc), m8 and m9
# =============================================================================================
GATE = (390, 70, 210, 300)


def gate_art(t):
    x, y, w, h = GATE
    out = [R(x - 14, y - 14, w + 28, h + 14, grad("#5a6478", "#333b48"), INK, 3, 6),
           R(x, y, w, h, grad("#ffe9a8", "#d8b060"), INK, 2), P([x + 40, y + h, x + w - 40, y + h, x + w / 2 + 20, y + 120,
                                                                   x + w / 2 - 20, y + 120], "#f4d890", None)]
    lift = (h - 20) * t
    for i in range(7):
        bx = x + 12 + i * 30
        out.append(R(bx, y, 10, h - lift, grad(METAL_L, METAL_D, 0), INK, 2, 3))
    out.append(R(x, y + h - lift - 20, w, 20, grad("#9aa3ad", "#5f6972"), INK, 2, 3))
    return out


def moving(name, draw, steps, extra=(), last=None, under=(), over=()):
    """A moving clip of a view: "a1" still (frame 1), "a2" the start, `steps` frames of the move
    (draw(t) for t in 0..1), "a3" the end state; extra frames (label, children) after it.
    under / over: children below / above the moving drawing, frames 1..a3 unless they say (what
    holds still while it moves is drawn once, so a frame rasterises only the part that moves; a t
    that draws nothing is left out)."""
    end = steps + 3
    ch = [art(draw(0), (1, 2))] + [art(draw(i / (steps + 1)), 2 + i) for i in range(1, steps + 1)] + [art(draw(1), end)]
    whole = lambda kids: [c if "frames" in c else dict(c, frames=[1, end]) for c in kids]
    ch = whole(under) + [c for c in ch if c["draw"]] + whole(over)
    labels = [("a1", 1), ("a2", 2), ("a3", end)]
    for i, (label, kids) in enumerate(extra):
        labels.append((label, end + 1 + i))
        ch += on(end + 1 + i, kids)
    return symbol(name, ch, frames=end + len(extra), labels=labels_of(*labels))


moving("L3_gateMc", gate_art, 22)


def laser_art(on_, flicker=1.0):
    out = [R(250, 96, 22, 270, grad("#6a7488", "#2f3644"), INK, 2, 4), R(606, 96, 22, 270, grad("#6a7488", "#2f3644"), INK, 2, 4)]
    for y in (120, 170, 220, 270, 320):
        out += lamp_dot(261, y, 5, not on_) + lamp_dot(617, y, 5, not on_)
        if on_:
            a = "%02x" % int(255 * flicker)
            out += [L([272, y, 606, y], "#ff2a1a" + a, 6), L([272, y, 606, y], "#ffd0c0" + a, 2)]
    return out


M9_ROOM = (90, 200, 0.8)   # where m9's room picture draws the laser's control box


def m9_key_in(t):
    """The blue key left turned in the laser's control box (m9's room picture), with its lamp lit."""
    if t < 1:
        return []
    m = Map(*M9_ROOM)
    return m.prims([L([60, 100, 82, 100], BLUE, 8)]) + lamp_dot(m.x(98), m.y(52), 5 * M9_ROOM[2], True)


moving("L3_laserline", lambda t: laser_art(t == 0 or (t < 0.7 and int(t * 12) % 2 == 1), 1 - t) + m9_key_in(t), 16)


# m8: the gate's keypad, twelve keys; m5's cupboard says 2 3 6 5. A wrong key clears it.
def keypad_body(x, y, w, h, shown, colour):
    return [R(x, y, w, h, grad("#59657a", "#2c3340"), INK, 3, 12), R(x + 20, y + 14, w - 40, 44, "#0e1a14", "#7a8aa0", 2, 6),
            TC(shown, x + w / 2, y + 36, w - 40, 26, colour, True)]


# The display shows no entry (no state for it): the keys stay lit as pressed, and the caption says so.
KEYS_RULE = caption(["Each key lights", "as you press it.", "A wrong key", "clears them all:", "start again."], 610, 200, 156, 15)
M8_PAD = (240, 14, 220, 350)
symbol("L3_m8_1", [S.backdrop(2, 8), art(keypad_body(*M8_PAD, "CODE?", "#7cf07a") + KEYS_RULE, 1),
                   *[inst("d%d" % k, "L3_Key%d" % k, 248 + ((k - 1) % 3) * 72, 78 + ((k - 1) // 3) * 70, 1) for k in range(1, 13)],
                   *[art(keypad_body(*M8_PAD, "2 3 6 5", GLOW_GREEN if f % 2 else "#ffffff"), f) for f in range(2, 8)],
                   art(keypad_body(*M8_PAD, "OPEN", GLOW_GREEN) + [TC("2 3 6 5", 350, 200, 220, 40, WHITE, True)] +
                       caption(["The gate", "is open"], 610, 200, 156), 8)],
       frames=8, labels=labels_of(("a1", 1), ("a2", 2), ("a3", 8)))
# In the room: the pad small, its display a strip above its twelve keys (the close-up's is taller).
S.hotspot(8, 2, "L3_m8_1", room_art=[R(300, 170, 64, 84, grad("#59657a", "#2c3340"), INK, 3, 12),
                                     R(310, 177, 44, 16, "#0e1a14", "#7a8aa0", 1.5, 4)] +
          [R(310 + (i % 3) * 16, 198 + (i // 3) * 13, 12, 10, "#e8e0cc", INK, 1) for i in range(12)])


# m9: the laser's control box: the green card (item 3) in the reader, then the blue key (item 1).
def control_box(x, y, s, card, key_t, off, read=None):
    """read: the card was read (its lamp lit); the card is drawn only while it is in the reader."""
    m = Map(x, y, s)
    read = card if read is None else read
    out = m.prims([R(0, 0, 120, 150, grad("#8d99a6", "#4f5966"), INK, 3, 8), R(14, 14, 92, 16, DARK, INK, 2, 3),
                   E(60, 100, 24, 24, grad(METAL_L, METAL_D), INK, 3), R(56, 84, 8, 24, DARK, None, 0, 2)])
    if card:
        out += m.prims([R(38, 2, 44, 22, GREEN, INK, 2, 3)])
    if key_t > 0:
        a = math.radians(90 * key_t)
        out += m.prims([L([60, 100, 60 + 22 * math.sin(a), 100 - 22 * math.cos(a)], BLUE, 8)])
    out += lamp_dot(m.x(22), m.y(52), 5 * s, read) + lamp_dot(m.x(98), m.y(52), 5 * s, off)
    return out


NEAR9 = (240, 48, 1.9)
symbol("L3_m9_2", [art(control_box(*M9_ROOM, False, 0, False), 1), art(control_box(*M9_ROOM, False, 0, False, read=True), 2)],
       frames=2, labels=labels_of(("a1", 1), ("a2", 2)))
symbol("L3_m9_1", [S.backdrop(2, 10),
                   art(control_box(*NEAR9, False, 0, False) + caption(["A card", "goes in the", "reader"], 600, 120, 150), 1),
                   hit("hitMc", 262, 44, 184, 64, 1),
                   *[art(control_box(*NEAR9, True, 0, False) + sparkle(282, 150, 6 + 4 * f), f) for f in (2, 3, 4)],
                   art(control_box(*NEAR9, False, 0, False, read=True) + caption(["Card read. If", "the other card", "reader still", "needs it, it is", "back with you.", "Now a key", "in the lock."], 600, 220, 150, 15), 5),
                   hit("hitMc1", 302, 186, 100, 104, 5),
                   *[art(control_box(*NEAR9, False, t / 4, t == 4, read=True), f) for f, t in zip(range(6, 10), range(1, 5))],
                   art(control_box(*NEAR9, False, 1, True, read=True) + caption(["Laser off"], 600, 240, 150), 10)],
       frames=10, labels=labels_of(("a1", 1), ("a2", 2), ("a3", 5), ("a4", 6), ("a5", 10)))
S.hotspot(9, 2, "L3_m9_1", room_sym="L3_m9_2")

# =============================================================================================
# View 3, the workshop: the roller shutter (slider), the door (doorMc), m10 .. m15
# =============================================================================================
NICHE = (250, 90, 150, 100)   # the niche behind the shutter: m14's number lock left, the compartment right


def compartment(open_, t=1.0):
    x, y = 340, 100
    out = [R(x, y, 52, 80, DARK, INK, 2, 4)]
    if not open_:
        out += [R(x, y, 52, 80, grad("#b8c0c8", "#6f7882"), INK, 2, 4), E(x + 40, y + 40, 4, 4, INK, None)]
    else:
        out += [R(x + 52, y, 12 * t, 80, grad("#b8c0c8", "#6f7882"), INK, 2, 2)]
    return out


def shutter_housing():
    x, y, w, h = NICHE
    return [R(x - 8, y - 22, w + 16, 22, grad("#6f7882", "#3f4650"), INK, 3, 4)]


def shutter(t, housing=True):
    """The roller shutter over the niche, rolled up into its housing as t goes 0..1 (housing=False:
    only the slats, the part that moves)."""
    x, y, w, h = NICHE
    out = shutter_housing() if housing else []
    down = h * (1 - t)
    if down > 2:
        out.append(R(x, y, w, down, grad("#b0b8c0", "#7f8892"), INK, 2))
        for yy in range(int(y) + 12, int(y + down), 12):
            out.append(L([x + 2, yy, x + w - 2, yy], "#00000040", 2))
    return out


# Once m14 is solved the shutter's "a4" shows its code in the lock's windows (m14's room art below).
M14_SOLVED = [TC(str(d), 255 + 13.5 + i * 18, 140, 15, 14, INK, True) for i, d in enumerate((9, 3, 4, 5))]
# The housing holds still under the rolling slats, the shut compartment over them once they move.
moving("L3_slider", lambda t: shutter(t, housing=False), 20,
       extra=[("a4", [art(shutter(1) + compartment(True) + M14_SOLVED), item("obj8_0", 8, 366, 140, 40)])],
       under=[art(shutter_housing())], over=[art(compartment(False), (3, 20 + 3))])

DOOR3 = (470, 62, 130, 310)
# The door's lock plate is mounted on the wall right of the door, above the Right arrow and below the
# counters; m12's pad lies over it.
M12_PLATE = (628, 116)


def lock_plate(x, y, s, placed, turned):
    m = Map(x, y, s)
    out = m.prims([R(0, 0, 54, 70, grad("#d8dde2", "#8a939c"), INK, 2.5, 6),
                   P([14, 20, 22, 20, 22, 14, 32, 14, 32, 20, 40, 20, 40, 50, 14, 50], PURPLE if placed else DARK, INK, 2)])
    return out + lamp_dot(m.x(27), m.y(60), 4 * s, turned)


def lab_door_frame(x, y, w, h):
    """The door's frame and its lit doorway: what holds still while the leaf opens."""
    return [R(x - 12, y - 12, w + 24, h + 12, grad("#5a6478", "#333b48"), INK, 3, 4),
            R(x, y, w, h, grad("#fff2c8", "#e0c080"), INK, 2)]


def lab_door_leaf(x, y, w, h, colour, t, sign):
    """The leaf, narrowing towards its hinge as it swings open by t, with its window and sign."""
    dw = w * (1 - 0.85 * t)
    out = [R(x, y, dw, h, grad(lighten(colour, 0.3), colour, 0), INK, 3, 2),
           R(x + dw * 0.2, y + 30, dw * 0.6, 60, grad(GLASS, "#7fb0c8"), INK, 2, 4)]
    if t < 0.4:
        out += [TC(sign, x + dw / 2, y + 110, dw, 16, WHITE, True)]
    return out


def lab_door(x, y, w, h, colour, t, sign):
    return lab_door_frame(x, y, w, h) + lab_door_leaf(x, y, w, h, colour, t, sign)


# The door's lock plate goes with the door: the puzzle piece shows in it, lit, once the door opens.
# Only the leaf is drawn frame by frame; the frame under it and the plate over it hold still.
moving("L3_doorMc", lambda t: lab_door_leaf(*DOOR3, "#4f77a8", t, "LAB 4"), 20,
       under=[art(lab_door_frame(*DOOR3))],
       over=[art(lock_plate(*M12_PLATE, 1.0, False, False), (1, 2)), art(lock_plate(*M12_PLATE, 1.0, True, True), (3, 20 + 3))])


# m10: the floor safe: its keypad cover, then ten keys; the envelope's letter says 5 3 7 5.
def safe(x, y, s, t, shown="", colour=GLOW_GREEN):
    m = Map(x, y, s)
    out = box(m.x(0), m.y(0), m.d(120), m.d(120), "#6b7480", t)
    if t == 0:
        out += m.prims([R(70, 16, 40, 20, "#0e1a14", "#7a8aa0", 1.5, 3)])
        if shown:
            out += m.prims([TC(shown, 90, 26, 40, 10, colour, True)])
    return out


symbol("L3_m10_2", [art(safe(70, 258, 0.95, 0), 1), art(safe(70, 258, 0.95, 1), 2), item("obj16_0", 16, 127, 315, 40, 2)],
       frames=2, labels=labels_of(("a1", 1), ("a2", 2)))
NEAR10 = (200, 58, 2.5)
click("L3_m10_Cover", [R(200, 70, 300, 282, "#00000001", None), *label_plate("USE THE KEYPAD", 350, 210, 200)])


def keypad10(shown, colour):
    return safe(*NEAR10, 0) + [R(210, 58, 280, 300, grad("#59657a", "#2c3340"), INK, 3, 12),
                               R(230, 66, 240, 32, "#0e1a14", "#7a8aa0", 2, 6), TC(shown, 350, 82, 240, 22, colour, True)]


# Keys 1..9 in three rows, 0 below them, all clear of the Down arrow.
KEYS10 = [(k, 232 + ((k - 1) % 3) * 82, 106 + ((k - 1) // 3) * 62) for k in range(1, 10)] + [(10, 314, 292)]
symbol("L3_m10_1", [S.backdrop(3, 10), art(safe(*NEAR10, 0, "CODE"), 1), inst("ClickMc", "L3_m10_Cover", frames=1),
                    art(keypad10("CODE?", GLOW_GREEN) + KEYS_RULE, 2),
                    *[inst("d%d" % k, "L3_Key%d" % (k % 10), x, y, 2, 0.9) for k, x, y in KEYS10],
                    art(keypad10("5 3 7 5", GLOW_GREEN), 3),
                    *[art(safe(*NEAR10, t / 6), f) for f, t in zip(range(4, 10), range(1, 7))],
                    art(safe(*NEAR10, 1) + open_answer(373, 66, 220, [TC("5 3 7 5", 373, 93, 210, 28, GLOW_GREEN, True)]), 10),
                    item("obj16_0", 16, 380, 210, 110, 10)],
       frames=10, labels=labels_of(("a1", 1), ("a2", 2), ("a3", 3), ("a4", 10)))
S.hotspot(10, 3, "L3_m10_1", room_sym="L3_m10_2")


# m11: the shape lock: four shape dials; the panel behind m18's screws shows star, square, triangle, circle.
def shape_lock(x, y, s, t):
    """The shape lock; shut, its four dials show where they stand (each starts on the circle)."""
    m = Map(x, y, s)
    out = box(m.x(0), m.y(0), m.d(110), m.d(84), "#8a7aa0", t)
    if t == 0:
        for i in range(4):
            out += m.prims([E(22 + i * 18, 44, 8, 8, "#f6f1e2", INK, 1.5)])
        out += shapes_row(m.x(22), m.y(44), [1, 1, 1, 1], m.d(5), m.d(18))
    return out


# The lock near: a 370 by 282 box, its four dials centred in a row.
LOCK_NEAR = (165, 60, 370 / 110)
LOCK_BOX = (165, 60, 370, 282)


symbol("L3_m11_2", [art(shape_lock(76, 84, 1.0, 0), 1), art(shape_lock(76, 84, 1.0, 1), 2), item("obj7_0", 7, 131, 126, 40, 2)],
       frames=2, labels=labels_of(("a1", 1), ("a2", 2)))
click("L3_m11_Face", [R(175, 70, 350, 262, "#00000001", None), *label_plate("TURN THE SHAPES", 350, 300, 210)])
symbol("L3_m11_1", [S.backdrop(3, 9), art(shape_lock(*LOCK_NEAR, 0), 1), inst("ClickMc", "L3_m11_Face", frames=1),
                    art(box(*LOCK_BOX, "#8a7aa0", handle=False) +
                        caption(["Tap a dial to turn it.", "The order is behind a screwed panel."], 350, 290, 340, 15), 2),
                    *[inst("d%d" % i, "L3_ShapeDial", 187 + (i - 1) * 82, 130, 2) for i in range(1, 5)],
                    art(box(*LOCK_BOX, "#8a7aa0", handle=False) + shapes_row(227, 170, [4, 3, 2, 1], 26, 82), 3),
                    *[art(shape_lock(*LOCK_NEAR, t / 5), f) for f, t in zip(range(4, 9), range(1, 6))],
                    art(shape_lock(*LOCK_NEAR, 1) + open_answer(373, 70, 220, shapes_row(298, 97, [4, 3, 2, 1], 17, 50)), 9),
                    item("obj7_0", 7, 370, 200, 110, 9)],
       frames=9, labels=labels_of(("a1", 1), ("a2", 2), ("a3", 3), ("a4", 9)))
S.hotspot(11, 3, "L3_m11_1", room_sym="L3_m11_2")


# m12: the door's lock: the purple puzzle piece (item 16) in its shape.
NEAR12 = (242, 58, 4.1)
symbol("L3_m12_1", [S.backdrop(3, 7), art(lock_plate(*NEAR12, False, False) + caption(["The door's", "lock: a piece", "fits its shape"], 600, 180, 156), 1),
                    hit("hitMc", 292, 108, 122, 166, 1),
                    *[art(lock_plate(*NEAR12, True, f == 6) + sparkle(350, 190, 8 + 3 * f), f) for f in range(2, 7)],
                    art(lock_plate(*NEAR12, True, True) + caption(["The door", "is open"], 600, 180, 156), 7)],
       frames=7, labels=labels_of(("a1", 1), ("a2", 2), ("a3", 7)))
# In the room, m12 is a clear pad over the door's lock plate (drawn with the door, L3_doorMc).
S.hotspot(12, 3, "L3_m12_1", room_art=[R(*M12_PLATE, 54, 70, "#00000001", None)])


# m13: the candle stand: the candle (item 6), then a spark; its heat rolls the shutter up.
def candle_stand(x, y, s, candle, flame, sensor):
    m = Map(x, y, s)
    # The heat sensor hangs on an arm from the pole, well above the candle's wick and flame.
    out = m.prims([L([40, 56, 70, 56, 70, -20, 62, -20], METAL_D, 4), R(30, 40, 10, 90, METAL_D, INK, 2),
                   R(10, 126, 50, 10, METAL, INK, 2, 3),
                   P([12, 40, 58, 40, 50, 28, 20, 28], BRASS, INK, 2), R(8, -27, 54, 14, grad("#6a7488", "#2f3644"), INK, 2, 3)])
    out += lamp_dot(m.x(35), m.y(-20), 3 * s, sensor)
    if candle:
        out += m.prims([R(28, 10, 14, 20, "#f4ecd8", INK, 1.5, 3), L([35, 10, 35, 5], INK, 1.5)])
    if flame > 0:
        out += m.prims([E(35, 2 - 2 * flame, 4 * flame + 1, 7 * flame + 1, "#ffb030", "#e06010", 1)])
    return out


symbol("L3_m13_2", [art(clear_backing(candle_stand(214, 230, 1.0, False, 0, False)), 1),
                    art(clear_backing(candle_stand(214, 230, 1.0, True, 0, False)), 2)],
       frames=2, labels=labels_of(("a1", 1), ("a2", 2)))
click("L3_m13_Spark", [E(520, 300, 40, 40, grad("#ffe07a", "#e08a2e"), INK, 3), P([512, 280, 530, 296, 518, 300, 532, 322, 506, 302, 518, 298], RED, INK, 1.5),
                       *label_plate("SPARK", 520, 360, 90)])
NEAR13 = (280, 60, 2.0)
symbol("L3_m13_1", [S.backdrop(3, 12), art(candle_stand(*NEAR13, False, 0, False) +
                                         caption(["A heat sensor", "over an empty", "candle holder"], 580, 110, 170), 1),
                    hit("hitMc", 290, 70, 120, 100, 1),
                    *[art(candle_stand(*NEAR13, True, 0, False), f) for f in (2, 3, 4)],
                    art(candle_stand(*NEAR13, True, 0, False) + caption(["Spark it: the", "sensor wants", "a big flame"], 580, 110, 170), 5),
                    inst("ClickMc", "L3_m13_Spark", frames=5),
                    *[art(candle_stand(*NEAR13, True, t / 5, t == 5), f) for f, t in zip(range(6, 11), range(1, 6))],
                    art(candle_stand(*NEAR13, True, 1, True) + caption(["The heat rolls", "the shutter up"], 580, 110, 170), (11, 12))],
       frames=12, labels=labels_of(("a1", 1), ("a2", 2), ("a3", 5), ("a4", 6), ("a5", 12)))
S.hotspot(13, 3, "L3_m13_1", room_sym="L3_m13_2")


# m14: the number lock behind the shutter: four number dials; the red book's page says 9 3 4 5.
def number_lock(x, y, s, t=0.0):
    m = Map(x, y, s)
    out = m.prims([R(0, 0, 80, 80, grad("#c8ced4", "#7a838c"), INK, 2.5, 6)])
    for i in range(4):
        out += m.prims([R(6 + i * 18, 28, 15, 24, "#f8f4e6", INK, 1.5, 2)])
    return out


def lock14(t):
    """The number lock (its four dials) and, right of it, the compartment it opens."""
    return box(120, 60, 370, 250, "#8d99a6", 0, handle=False) + box(510, 60, 150, 250, "#8d99a6", t)


click("L3_m14_Face", [R(120, 60, 370, 250, "#00000001", None), *label_plate("SET THE NUMBERS", 305, 330, 210)])
symbol("L3_m14_1", [S.backdrop(3, 9), art(lock14(0) + number_lock(145, 90, 2.1), 1), inst("ClickMc", "L3_m14_Face", frames=1),
                    art(lock14(0) + caption(["Tap a number to turn it.", "The red book has the code."], 305, 338, 300, 15), 2),
                    *[inst("d%d" % i, "L3_NumberDial", 142 + (i - 1) * 85, 130, 2) for i in range(1, 5)],
                    art(lock14(0) + [TC("9  3  4  5", 305, 160, 340, 40, INK, True)], 3),
                    *[art(lock14(t / 5) + [TC("9  3  4  5", 305, 160, 340, 40, INK, True)], f) for f, t in zip(range(4, 9), range(1, 6))],
                    art(lock14(1) + [TC("9  3  4  5", 305, 160, 340, 40, INK, True)], 9), item("obj8_0", 8, 585, 185, 100, 9)],
       frames=9, labels=labels_of(("a1", 1), ("a2", 2), ("a3", 3), ("a4", 9)))
S.hotspot(14, 3, "L3_m14_1", room_art=number_lock(255, 100, 1.0))


# m15: the bell stand: the bell (item 15) rung there opens its drawer on the candle (item 6).
def bell_stand(x, y, s, bell, drawer):
    m = Map(x, y, s)
    out = m.prims([R(0, 60, 90, 50, grad("#b8a080", "#7a6448"), INK, 3, 4), R(40, 0, 10, 60, METAL_D, INK, 2),
                   L([45, 4, 70, 4, 70, 14], INK, 3), R(10, 70 + 20 * drawer, 70, 26, grad("#d8c0a0", "#9a8064"), INK, 2, 3)])
    # The drawer's front: a candle painted on it, what the drawer keeps (unlit: the stand lights it).
    dy = 20 * drawer
    out += m.prims([R(40, 78 + dy, 8, 12, "#f4ecd8", INK, 1), L([44, 78 + dy, 44, 74 + dy], INK, 1)])
    if bell:
        out += m.prims([P([58, 40, 82, 40, 78, 18, 62, 18], BRASS, INK, 2)])
    return out


symbol("L3_m15_2", [art(clear_backing(bell_stand(320, 262, 1.0, False, 0)), 1), art(clear_backing(bell_stand(320, 262, 1.0, False, 1)), 2),
                    S.loose("obj6_0", 6, 365, 356, 48, 2)], frames=2, labels=labels_of(("a1", 1), ("a2", 2)))
symbol("L3_m15_1", [S.backdrop(3, 8), art(bell_stand(224, 25, 2.8, False, 0) +
                                         caption(["Ring a bell at", "the hook: its", "ring opens the", "candle drawer"], 600, 250, 170, 15), 1),
                    hit("hitMc", 340, 25, 130, 116, 1),
                    *[art(bell_stand(224, 25, 2.8, True, 0) + sparkle(470, 60, 10 + 5 * (f % 2)), f) for f in (2, 3, 4)],
                    *[art(bell_stand(224, 25, 2.8, False, t / 3), f) for f, t in zip(range(5, 8), range(1, 4))],
                    art(bell_stand(224, 25, 2.8, False, 1) + caption(["The drawer", "is open"], 600, 250, 170), 8)],
       frames=8, labels=labels_of(("a1", 1), ("a2", 2), ("a3", 8)))
S.hotspot(15, 3, "L3_m15_1", room_sym="L3_m15_2")

# =============================================================================================
# View 4, the engine room: the second door (door2Mc), m16 .. m20 and the screwdriver (item 11)
# =============================================================================================
DOOR4 = (480, 62, 130, 310)
moving("L3_door2Mc", lambda t: lab_door(*DOOR4, "#a85a4f", t, "VAULT"), 20)


# m16: the coin machine: the silver coin (item 9) drops the golden key (item 18) into its tray.
def coin_machine(x, y, s, t, lit):
    m = Map(x, y, s)
    out = m.prims([R(0, 0, 100, 180, grad("#c0584a", "#7a2e26"), INK, 3, 10), R(14, 16, 72, 50, grad(GLASS, "#6f98b0"), INK, 2, 6),
                   R(62, 84, 10, 30, DARK, INK, 2, 3), R(16, 140, 68, 30, DARK, INK, 2, 4), TC("COIN", 38, 86, 40, 13, WHITE, True)])
    out += lamp_dot(m.x(50), m.y(40), 7 * s, lit)
    if t > 0:
        out += m.prims([E(67, 84 + 40 * t, 8, 8, METAL_L, INK, 1.5)])
    return out


symbol("L3_m16_2", [art(coin_machine(64, 186, 1.0, 0, False), 1), art(coin_machine(64, 186, 1.0, 0, True), 2),
                    item("obj18_0", 18, 114, 341, 36, 2)], frames=2, labels=labels_of(("a1", 1), ("a2", 2)))
symbol("L3_m16_1", [S.backdrop(4, 7), art(coin_machine(270, 20, 1.6, 0, False) + caption(["Insert", "a coin"], 580, 150, 150), 1),
                    hit("hitMc", 350, 140, 84, 80, 1),
                    *[art(coin_machine(270, 20, 1.6, t / 4, t == 4), f) for f, t in zip(range(2, 7), range(1, 6))],
                    art(coin_machine(270, 20, 1.6, 0, True) + caption(["The coin", "bought", "a key"], 580, 150, 150), 7), item("obj18_0", 18, 350, 268, 60, 7)],
       frames=7, labels=labels_of(("a1", 1), ("a2", 2), ("a3", 7)))
S.hotspot(16, 4, "L3_m16_1", room_sym="L3_m16_2")


# m17: the marble run: the purple marble (item 4) rolls down and trips the second door's latch.
def marble_run(x, y, s, marble_at):
    m = Map(x, y, s)
    out = m.prims([R(0, 0, 90, 170, grad("#b8c4b0", "#7a8a74"), INK, 3, 6), P([20, 6, 70, 6, 50, 30, 40, 30], METAL_L, INK, 2),
                   L([45, 30, 78, 70, 12, 110, 78, 150], METAL_D, 8), L([45, 30, 78, 70, 12, 110, 78, 150], METAL_L, 4)])
    if marble_at is not None:
        pts = [(45, 20), (60, 50), (78, 70), (45, 90), (12, 110), (45, 130), (78, 150)]
        px, py = pts[min(marble_at, len(pts) - 1)]
        out += m.prims([E(px, py, 8, 8, PURPLE, INK, 1.5)])
    return out


symbol("L3_m17_2", [art(marble_run(368, 80, 1.0, None), 1), art(marble_run(368, 80, 1.0, 6), 2)],
       frames=2, labels=labels_of(("a1", 1), ("a2", 2)))
symbol("L3_m17_1", [S.backdrop(4, 9), art(marble_run(260, 8, 2.0, None) + caption(["A marble", "in the funnel", "trips the", "door's latch"], 580, 150, 160), 1),
                    hit("hitMc", 290, 8, 120, 70, 1),
                    *[art(marble_run(260, 8, 2.0, i), f) for f, i in zip(range(2, 9), range(7))],
                    art(marble_run(260, 8, 2.0, 6) + label_plate("CLICK!", 520, 300, 100) + caption(["The door", "is open"], 580, 150, 160), 9)],
       frames=9, labels=labels_of(("a1", 1), ("a2", 2), ("a3", 9)))
S.hotspot(17, 4, "L3_m17_1", room_sym="L3_m17_2")


# m18: the screwed panel: the screwdriver (item 11) opens it on the shape lock's order (m11).
def screw_panel(x, y, s, t):
    m = Map(x, y, s)
    out = m.prims([R(0, 0, 110, 84, "#2a2f36", INK, 2, 4)]) + shapes_row(m.x(22), m.y(44), [4, 3, 2, 1], m.d(9), m.d(22))
    if t < 1:
        # The cover rolls up inside the panel's frame, its lower screws going with its edge.
        h = 84 * (1 - t)
        out += m.prims([R(0, 0, 110, h, grad("#b8c0c8", "#7a838c"), INK, 2.5, 4)])
        for sx, sy in ((10, 10), (100, 10), (10, h - 10), (100, h - 10)):
            if sy >= 10:
                out += m.prims([E(sx, sy, 5, 5, METAL_L, INK, 1.5), L([sx - 3, sy, sx + 3, sy], INK, 1.5)])
    return out


# The screwdriver stays in the open panel, where the close-up leaves it (its lower right corner).
symbol("L3_m18_2", [art(screw_panel(210, 86, 1.0, 0), 1), art(screw_panel(210, 86, 1.0, 1), 2), item(None, 11, 300, 161, 23, 2)],
       frames=2, labels=labels_of(("a1", 1), ("a2", 2)))
NEAR18 = (194, 60, 2.84)
symbol("L3_m18_1", [S.backdrop(4, 7), art(screw_panel(*NEAR18, 0) + caption(["Screwed", "shut"], 610, 160, 140), 1),
                    hit("hitMc", 194, 60, 312, 239, 1),
                    *[art(screw_panel(*NEAR18, t / 5), f) for f, t in zip(range(2, 7), range(1, 6))],
                    art(screw_panel(*NEAR18, 1) + label_plate("1st   2nd   3rd   4th", 350, 325, 300) +
                        caption(["The shape", "lock's", "order"], 610, 160, 140), 7), item(None, 11, 450, 272, 64, 7)],
       frames=7, labels=labels_of(("a1", 1), ("a2", 2), ("a3", 7)))
S.hotspot(18, 4, "L3_m18_1", room_sym="L3_m18_2")


# m19: the knob safe: its cover, then the knob and four lamps; m20's plate shows the four turns.
def knob_safe(x, y, s, t):
    return box(x, y, 110 * s, 110 * s, "#5f7a8c", t)


symbol("L3_m19_2", [art(knob_safe(210, 256, 1.0, 0) + knob_glyph(265, 311, 22, 180), 1), art(knob_safe(210, 256, 1.0, 1), 2),
                    item("obj10_0", 10, 265, 311, 40, 2)], frames=2, labels=labels_of(("a1", 1), ("a2", 2)))
NEAR19 = (200, 58, 2.7)
KNOB_C = (350, 222)
click("L3_m19_Face", [R(200, 62, 297, 290, "#00000001", None), *label_plate("TURN THE KNOB", 350, 325, 190)])


def knob_face():
    cx, cy = KNOB_C
    out = knob_safe(*NEAR19, 0) + [E(cx, cy, 92, 92, grad("#f8f4e6", "#d0c8b0"), INK, 3)]
    for i in range(12):
        b = math.radians(i * 30)
        out.append(L([r1(cx + 76 * math.sin(b)), r1(cy - 76 * math.cos(b)), r1(cx + 90 * math.sin(b)),
                      r1(cy - 90 * math.cos(b))], INK, 3))
    return out + caption(["Tap to turn.", "Turn it to the", "gear plate's", "angles, 1 to 4:", "a lamp lights", "at each. Missed",
                          "one? Go round."], 605, 210, 170, 15)


symbol("L3_m19_1", [S.backdrop(4, 9), art(knob_safe(*NEAR19, 0) + knob_glyph(350, 200, 80, 180), 1),
                    inst("ClickMc", "L3_m19_Face", frames=1),
                    art(knob_face(), (2, 3)), inst("a1", "L3_Knob", KNOB_C[0], KNOB_C[1], 2, rotation=180),
                    *[inst("d%d" % i, "L3_Lamp", 226 + (i - 1) * 58, 66, 2, 0.7) for i in range(1, 5)],
                    *[art(knob_safe(*NEAR19, t / 5), f) for f, t in zip(range(4, 9), range(1, 6))],
                    art(knob_safe(*NEAR19, 1) + open_answer(373, 66, 220, [p for i in range(4) for p in lamp_dot(313 + i * 40, 93, 9, True)]), 9),
                    item("obj10_0", 10, 370, 210, 100, 9)],
       frames=9, labels=labels_of(("a1", 1), ("a2", 2), ("a3", 3), ("a4", 9)))
S.hotspot(19, 4, "L3_m19_1", room_sym="L3_m19_2")


# m20: the gear train: the gold gear (item 7) completes it; its plate then shows the knob's turns.
def gears(x, y, s, gear, turn):
    from ..primitives import gear_pts
    m = Map(x, y, s)
    out = m.prims([R(0, 0, 130, 90, grad("#a0aab4", "#5f6972"), INK, 3, 6)])
    for cx, cy, r, c in ((30, 46, 24, BRASS), (100, 46, 24, BRASS)):
        out += m.prims([P(gear_pts(cx, cy, r, r - 6, 10), c, INK, 2), E(cx, cy, 5, 5, INK, None)])
    if gear:
        out += m.prims([P(gear_pts(65, 46, 18, 13, 8), GOLD, INK, 2), E(65, 46, 4, 4, INK, None)])
        out += m.prims([L([65, 46, 65 + 12 * math.cos(turn), 46 + 12 * math.sin(turn)], INK, 2)])
    else:
        out += m.prims([E(65, 46, 5, 5, DARK, INK, 1.5)])
    return out


def knob_plate(x, y):
    out = [R(x, y, 420, 102, grad("#f3e6b8", "#c8a860"), INK, 3, 8), TC("TURN THE KNOB TO 1, 2, 3, 4", x + 210, y + 15, 420, 16, INK, True)]
    for i, a in enumerate((-90, 0, 120, -30)):
        out += knob_glyph(x + 70 + i * 95, y + 68, 26, a, i + 1)
    return out


symbol("L3_m20_2", [art(gears(330, 280, 0.9, False, 0), 1), art(gears(330, 280, 0.9, True, 0), 2)],
       frames=2, labels=labels_of(("a1", 1), ("a2", 2)))
NEAR20 = (200, 56, 2.3)
symbol("L3_m20_1", [S.backdrop(4, 8), art(gears(*NEAR20, False, 0) + caption(["A gear is", "missing"], 610, 150, 140), 1),
                    hit("hitMc", 300, 110, 100, 100, 1),
                    *[art(gears(*NEAR20, True, f * 0.7), f) for f in range(2, 8)],
                    art(gears(*NEAR20, True, 0), 8),
                    art(knob_plate(140, 264), 8)],
       frames=8, labels=labels_of(("a1", 1), ("a2", 2), ("a3", 8)))
S.hotspot(20, 4, "L3_m20_1", room_sym="L3_m20_2")

# =============================================================================================
# View 5, the vault: the exit door (ExitMc), m21 .. m25 and the lens (item 17)
# =============================================================================================
EXIT = (430, 56, 170, 316)


def vault_frame():
    """The exit's frame and doorway: what holds still under the leaf and the glow."""
    x, y, w, h = EXIT
    return [R(x - 16, y - 16, w + 32, h + 16, grad("#5a6478", "#2a303a"), INK, 4, 8),
            R(x, y, w, h, grad("#fffbe0", "#ffe08a"), INK, 2)]


def vault_glow():
    """The light in the doorway, at its full strength: the child's alpha grows it frame by frame.
    The radial fill is clear from the ellipse in the doorway outwards, so the ellipse is drawn."""
    x, y, w, h = EXIT
    return [E(x + w / 2, y + h / 2, w / 2, h / 2, radial("#ffffffff", "#fff4b000"), None)]


def vault_door(t, frame=True):
    """The exit door opening by t (frame=False: the leaf and its wheel only)."""
    x, y, w, h = EXIT
    out = vault_frame() if frame else []
    dw = w * (1 - 0.9 * t)
    out += [R(x, y, dw, h, grad("#c8ccd2", "#7a8088", 0), INK, 4, 4)]
    if t < 0.5:
        cx, cy = x + dw / 2, y + h / 2
        out += [E(cx, cy, 46 * (1 - t), 46, grad(METAL_L, METAL_D), INK, 3), E(cx, cy, 10, 10, INK, None)]
        for a in range(0, 360, 60):
            b = math.radians(a + 120 * t)
            out.append(L([r1(cx + 12 * math.cos(b)), r1(cy + 12 * math.sin(b)), r1(cx + 40 * (1 - t) * math.cos(b)),
                          r1(cy + 40 * math.sin(b))], INK, 5))
    return out


click("L3_Exit_Click", [R(EXIT[0] + 20, EXIT[1], EXIT[2] - 20, EXIT[3], "#ffffff01", None),
                        *label_plate("EXIT", EXIT[0] + 95, EXIT[1] + 40, 90)])


# The light flooding the scene; its alpha grows. It reaches a scene's width and height past the
# scene on every side, and the exit's clip is masked to the scene: a drawing that large is
# rasterised only where it meets the mask, so its texture is covered edge to edge, without a
# transparent rim (an opaque texture, which a fade copies cheaply).
LIGHT = [R(-W, -H, 3 * W, 3 * H, "#fff6d0", None)]
ESCAPED = [R(150, 170, 400, 120, grad("#ffffff", "#f0e4b8"), INK, 4, 16),
           TC("You escaped!", 350, 212, 400, 40, BLUE, True), TC("The laboratory is behind you.", 350, 258, 400, 18, INK)]


def light_alpha(k):
    """The light's opacity k frames into "a4" (out of 255)."""
    return min(230, 40 + k * 12)


# "a1" shut, "a2" and 20 frames opening, "a3" open (its doorway taps), "a4" the light floods out and
# the message stays two seconds, "a5" the end, "a6" the same picture (a resumed end). From "a3" on
# the door is its frame, the glow and the leaf held still, and the light and the glow grow by their
# children's alpha: a frame of "a4" copies them, nothing is drawn anew.
EXIT_OPEN, EXIT_A4 = 23, 24
EXIT_END = EXIT_A4 + 60
EXIT_LIGHT = 10   # frames of "a4" while the light grows
symbol("L3_ExitMc", [art(vault_door(0), (1, 2)), *[art(vault_door(t / 21), 2 + t) for t in range(1, 21)],
                     art(vault_frame(), (EXIT_OPEN, EXIT_END + 1)),
                     *[art(vault_glow(), EXIT_A4 + k, alpha=int(255 * k / 10) / 255) for k in range(1, EXIT_LIGHT)],
                     art(vault_glow(), (EXIT_A4 + EXIT_LIGHT, EXIT_END + 1)),
                     art(vault_door(1, frame=False), (EXIT_OPEN, EXIT_END + 1)), inst("ClickMc", "L3_Exit_Click", frames=EXIT_OPEN),
                     *[art(LIGHT, EXIT_A4 + k, alpha=light_alpha(k) / 255) for k in range(EXIT_LIGHT)],
                     art(LIGHT, (EXIT_A4 + EXIT_LIGHT, EXIT_END + 1), alpha=light_alpha(12) / 255),
                     art(ESCAPED, (EXIT_A4 + 6, EXIT_END + 1))],
       frames=EXIT_END + 1, labels=labels_of(("a1", 1), ("a2", 2), ("a3", EXIT_OPEN), ("a4", EXIT_A4), ("a5", EXIT_END),
                                             ("a6", EXIT_END + 1)), mask=[0, 0, W, H])


# m21: the lever: pulled down, it unlocks the floor hatch (m25).
def lever(x, y, s, t, handle=True):
    m = Map(x, y, s)
    a = math.radians(30 + 120 * t)   # from up to down, over the right
    out = m.prims([R(0, 0, 70, 110, grad("#8d99a6", "#4f5966"), INK, 3, 6), R(30, 20, 10, 70, DARK, INK, 1.5, 4)])
    if handle:
        out += m.prims([L([35, 55, 35 + 32 * math.sin(a), 55 - 32 * math.cos(a)], INK, 6),
                        E(35 + 32 * math.sin(a), 55 - 32 * math.cos(a), 9, 9, RED, INK, 2)])
    return out + lamp_dot(m.x(35), m.y(100), 4 * s, t >= 1)


M21_NAME = label_plate("HATCH", 105, 222, 80)   # the lever's lamp shows the floor hatch's lock
symbol("L3_m21_2", [art(lever(70, 96, 1.0, 0) + M21_NAME, 1), art(lever(70, 96, 1.0, 1) + M21_NAME, 2)],
       frames=2, labels=labels_of(("a1", 1), ("a2", 2)))
click("L3_m21_Lever", clear_backing([L([350, 180, 398, 97], INK, 19), E(398, 97, 29, 29, RED, INK, 3)]))
symbol("L3_m21_1", [S.backdrop(5, 7), art(lever(245, 15, 3.0, 0, handle=False) + caption(["Tap the lever", "to pull it", "down: it", "unlocks the", "floor hatch"], 580, 200, 150), 1),
                    inst("ClickMc", "L3_m21_Lever", frames=1),
                    *[art(lever(245, 15, 3.0, t / 5), f) for f, t in zip(range(2, 7), range(1, 6))],
                    art(lever(245, 15, 3.0, 1) +
                        caption(["The floor", "hatch is", "unlocked:", "tap it"], 580, 150, 150), 7)],
       frames=7, labels=labels_of(("a1", 1), ("a2", 2), ("a3", 7)))
S.hotspot(21, 5, "L3_m21_1", room_sym="L3_m21_2")


# m22: the statue: the green gem (item 12) in its eye opens its mouth on the blue bottle (item 13).
def statue(x, y, s, eye, mouth):
    m = Map(x, y, s)
    out = m.prims([R(10, 150, 80, 70, grad("#c8c0b0", "#8a8272"), INK, 3, 4), E(50, 80, 42, 70, grad("#d8d0c0", "#9a9282"), INK, 3),
                   E(34, 60, 9, 7, GREEN if eye else DARK, INK, 2), E(66, 60, 9, 7, GREEN, INK, 2),
                   R(30, 100, 40, 10 + 26 * mouth, DARK, INK, 2, 4)])
    if eye:
        out += m.prims([E(34, 60, 14, 12, "#7cf07a40", None), E(66, 60, 14, 12, "#7cf07a40", None)])
    return out


symbol("L3_m22_2", [art(statue(190, 150, 1.0, False, 0), 1), art(statue(190, 150, 1.0, True, 1), 2),
                    item("obj13_0", 13, 240, 270, 26, 2)], frames=2, labels=labels_of(("a1", 1), ("a2", 2)))
symbol("L3_m22_1", [S.backdrop(5, 7), art(statue(270, 5, 1.6, False, 0) + caption(["One eye", "is empty"], 580, 150, 150), 1),
                    hit("hitMc", 289, 66, 70, 70, 1),
                    *[art(statue(270, 5, 1.6, True, t / 5), f) for f, t in zip(range(2, 7), range(1, 6))],
                    art(statue(270, 5, 1.6, True, 1) + caption(["MAP INK:", "shows what", "a map hides"], 580, 150, 150), 7),
                    item("obj13_0", 13, 350, 200, 56, 7)],
       frames=7, labels=labels_of(("a1", 1), ("a2", 2), ("a3", 7)))
S.hotspot(22, 5, "L3_m22_1", room_sym="L3_m22_2")


# m23: the exit's lock box: the golden key (item 18) in its keyhole.
def key_lock(x, y, s, t):
    m = Map(x, y, s)
    out = m.prims([R(0, 0, 60, 76, grad("#e0c060", "#9a7a28"), INK, 3, 6), E(30, 30, 8, 8, DARK, None),
                   P([26, 32, 34, 32, 36, 54, 24, 54], DARK, None)])
    if t > 0:
        a = math.radians(90 * t)
        out += m.prims([L([30, 38, 30 + 22 * math.sin(a), 38 - 22 * math.cos(a)], GOLD, 7)])
    return out + lamp_dot(m.x(30), m.y(68), 4 * s, t >= 1)


symbol("L3_m23_2", [art(key_lock(344, 186, 1.0, 0), 1), art(key_lock(344, 186, 1.0, 1), 2)], frames=2, labels=labels_of(("a1", 1), ("a2", 2)))
symbol("L3_m23_1", [S.backdrop(5, 7), art(key_lock(260, 40, 3.0, 0) + caption(["The exit", "door's lock:", "a big key"], 580, 150, 150), 1),
                    hit("hitMc", 300, 100, 100, 110, 1),
                    *[art(key_lock(260, 40, 3.0, t / 5), f) for f, t in zip(range(2, 7), range(1, 6))],
                    art(key_lock(260, 40, 3.0, 1) + caption(["The exit", "door opens"], 580, 150, 150), 7)],
       frames=7, labels=labels_of(("a1", 1), ("a2", 2), ("a3", 7)))
S.hotspot(23, 5, "L3_m23_1", room_sym="L3_m23_2")


# m24: the letter lock: four letter dials; the lens shows C E G D. Gives the treasure map.
def letter_lock(x, y, s, t):
    m = Map(x, y, s)
    out = box(m.x(0), m.y(0), m.d(110), m.d(84), "#a0708a", t)
    if t == 0:
        for i in range(4):
            out += m.prims([R(6 + i * 20, 30, 17, 26, "#f8f4e6", INK, 1.5, 3), TC("A", 14.5 + i * 20, 43, 17, 14, INK, True)])
    return out


symbol("L3_m24_2", [art(letter_lock(76, 270, 0.9, 0), 1), art(letter_lock(76, 270, 0.9, 1), 2), item("obj14_0", 14, 125, 308, 40, 2)],
       frames=2, labels=labels_of(("a1", 1), ("a2", 2)))
click("L3_m24_Face", [R(175, 70, 350, 262, "#00000001", None), *label_plate("SET THE LETTERS", 350, 300, 210)])
symbol("L3_m24_1", [S.backdrop(5, 9), art(letter_lock(*LOCK_NEAR, 0), 1), inst("ClickMc", "L3_m24_Face", frames=1),
                    art(box(*LOCK_BOX, "#a0708a", handle=False) + caption(["Tap a letter to turn it.", "A lens shows the word."], 350, 290, 300, 15), 2),
                    *[inst("d%d" % i, "L3_LetterDial", 197 + (i - 1) * 80, 130, 2) for i in range(1, 5)],
                    art(box(*LOCK_BOX, "#a0708a", handle=False) + [TC("C  E  G  D", 350, 170, 360, 44, INK, True)], 3),
                    *[art(letter_lock(*LOCK_NEAR, t / 5), f) for f, t in zip(range(4, 9), range(1, 6))],
                    art(letter_lock(*LOCK_NEAR, 1) + open_answer(373, 70, 220, [TC("C  E  G  D", 373, 97, 210, 28, "#ffe27a", True)]), 9),
                    item("obj14_0", 14, 370, 200, 110, 9)],
       frames=9, labels=labels_of(("a1", 1), ("a2", 2), ("a3", 3), ("a4", 9)))
S.hotspot(24, 5, "L3_m24_1", room_sym="L3_m24_2")


# m25: the floor hatch: open once the lever is pulled; the green gem (item 12) lies inside.
def hatch(x, y, s, t):
    m = Map(x, y, s)
    out = m.prims([P([0, 40, 120, 40, 106, 0, 14, 0], DARK, INK, 3)])
    lift = 40 * (1 - t)
    out += m.prims([P([0, 40, 120, 40, 106, 40 - lift, 14, 40 - lift], grad("#9aa3ad", "#5f6972"), INK, 3)])
    if t < 0.5:
        out += m.prims([R(50, 40 - lift + 8, 20, 8, METAL_L, INK, 1.5, 3)])
    return out


# The hatch lies flat on the floor: its touch area reaches a little above it (48 units high).
HATCH_PAD = [R(290, 322, 120, 50, "#00000000", None)]
symbol("L3_m25_2", [art(HATCH_PAD + hatch(290, 330, 1.0, 0), 1), art(HATCH_PAD + hatch(290, 330, 1.0, 1), 2),
                    item("obj12_0", 12, 350, 352, 26, 2)],
       frames=2, labels=labels_of(("a1", 1), ("a2", 2)))
symbol("L3_m25_1", [S.backdrop(5, 8), art(hatch(140, 140, 3.5, 0) + caption(["The hatch opens"], 350, 330, 220), 1),
                    *[art(hatch(140, 140, 3.5, t / 6) + caption(["The hatch opens"], 350, 330, 220), f) for f, t in zip(range(2, 8), range(1, 7))],
                    art(hatch(140, 140, 3.5, 1) + caption(["The hatch is open"], 350, 330, 220), 8), item("obj12_0", 12, 350, 215, 90, 8)],
       frames=8, labels=labels_of(("a1", 1), ("a2", 2), ("a3", 8)))
S.hotspot(25, 5, "L3_m25_1", room_sym="L3_m25_2")

# =============================================================================================
# The close-up window "InWind": one close-up per item that opens (frames 1..5), "empty" on 6.
# While open it darkens and covers the room and its arrows and takes their touches (modal).
# =============================================================================================
PANEL = (40, 56, 620, 384)   # below the bar's buttons


def window_frame():
    x, y, w, h = PANEL
    return [R(0, 0, W, H, "#0e1420b0", None), R(x + 4, y + 8, w, h, "#00000050", None, 0, 22),
            R(x, y, w, h, grad("#eef2f6", "#c8d2dc"), INK, 4, 22), R(x + 12, y + 12, w - 24, h - 24, None, "#9aa8b6", 2, 16)]


def note(x, y, w, h, title, body, colour=INK):
    return [R(x, y, w, h, grad(PAPER, PAPER_D), INK, 3, 6), TC(title, x + w / 2, y + 16, w, 20, BLUE, True),
            TC(body, x + w / 2, y + h / 2 - 20, w, 40, colour, True)]


# in_1, the little chest (item 5): open, with the counter box's code.
symbol("L3_in_1", [art([R(150, 250, 400, 120, grad("#a8743f", "#6e4726"), INK, 4, 8),
                        P([150, 250, 550, 250, 520, 130, 180, 130], "#3b2616", INK, 3)] +
                       note(210, 110, 280, 150, "COUNTER BOX", "7  3  5  3") +
                       [TC("tap dials 1, 2, 3, 4 in turn", 350, 230, 280, 16, INK)])], labels=labels_of(("a1", 1)))
# in_2, the envelope (item 8): the letter with the safe's code.
symbol("L3_in_2", [art(note(170, 90, 360, 280, "Dear colleague,", "SAFE: 5 3 7 5") +
                       [TC("The keypad clears at a wrong key.", 350, 300, 360, 16, INK)])], labels=labels_of(("a1", 1)))
# in_3, the red book (item 2): a tap opens it on the number lock's page.
click("L3_in3_Cover", [R(230, 90, 240, 300, grad("#d0584a", "#8e2f26", 0), INK, 4, 10),
                       R(250, 110, 200, 60, "#f3e6b8", INK, 2, 4), TC("NUMBERS", 350, 124, 200, 22, INK, True),
                       *label_plate("OPEN", 350, 320, 90)])
symbol("L3_in_3", [inst("ClickMc", "L3_in3_Cover", frames=1),
                   art([R(110, 90, 480, 290, grad("#d0584a", "#8e2f26", 0), INK, 4, 12),
                        R(126, 102, 220, 266, grad(PAPER, "#eadcbc", 0), INK, 2, 4),
                        R(354, 102, 220, 266, grad("#eadcbc", PAPER, 0), INK, 2, 4),
                        TC("Behind the shutter", 236, 130, 220, 18, INK, True), TC("9  3  4  5", 464, 200, 220, 40, RED, True)], 2)],
       frames=2, labels=labels_of(("a1", 1), ("a2", 2)))
# in_4, the lens (item 17): held up to the lid's scratches, it shows the letter lock's code.
click("L3_in4_Look", clear_backing([R(170, 110, 360, 240, grad("#c8b090", "#8a7050"), INK, 3, 6),
                                    TC("...tiny scratches...", 350, 210, 360, 16, INK), *label_plate("LOOK CLOSER", 350, 320, 160)]))
symbol("L3_in_4", [inst("ClickMc", "L3_in4_Look", frames=1),
                   art([R(170, 110, 360, 240, grad("#c8b090", "#8a7050"), INK, 3, 6), E(350, 228, 118, 118, grad("#e8f4fa", GLASS), INK, 8),
                        TC("C E G D", 350, 212, 200, 36, INK, True), L([433, 311, 520, 398], INK, 16),   # inside the glass
                        *label_plate("FOR THE LETTER LOCK", 350, 88, 230)], 2)],
       frames=2, labels=labels_of(("a1", 1), ("a2", 2)))


# in_5, the treasure map (item 14): the blue ink (item 13) shows where the silver coin (item 9) is.
def map_art(ink, shown):
    out = [P([120, 100, 260, 80, 420, 100, 580, 80, 580, 360, 420, 380, 260, 360, 120, 380], grad(PAPER, PAPER_D), INK, 4),
           L([170, 320, 240, 250, 320, 290, 400, 200], RED, 4)]
    if ink > 0:
        out += [E(440, 190, 80 * ink, 60 * ink, "#3f6fb0" + "%02x" % int(120 * ink), None)]
    if shown:
        out += [L([420, 170, 460, 210], RED, 8), L([460, 170, 420, 210], RED, 8)]
    else:
        out += [E(440, 190, 46, 46, None, "#8a7a60", 3), TC("?", 440, 190, 80, 40, "#8a7a60", True)]
    return out


MAP_CUE = caption(["Ink shows what the map hides: drop ink on the ?"], 350, 410, 470)
symbol("L3_in_5", [art(map_art(0, False) + MAP_CUE, 1), hit("hitMc", 390, 140, 100, 100, 1),
                   *[art(map_art(t / 5, False), f) for f, t in zip(range(2, 7), range(1, 6))],
                   art(map_art(1, True) + caption(["The ink shows an X: the silver coin's place"], 350, 410, 470), 7), item("obj9_0", 9, 440, 270, 70, 7)],
       frames=7, labels=labels_of(("a1", 1), ("a2", 2), ("a3", 7)))

symbol("L3_InWind", [art(window_frame(), (1, 5))] + [inst("in_%d" % k, "L3_in_%d" % k, frames=k) for k in range(1, 6)],
       frames=6, labels=labels_of(*[("a%d" % k, k) for k in range(1, 6)], ("empty", 6)))

# =============================================================================================
# The five views and the scene
# =============================================================================================
VIEW_DECOR = {
    1: VIEW1_DECOR,
    2: [R(40, 64, 160, 50, "#1a2030", INK, 2, 4), TC("RESTRICTED", 120, 89, 160, 18, "#ff6a5a", True)],
    3: [R(0, 240, 210, 12, "#6e4726", INK, 2, 3)],
    4: [L([0, 60, 700, 60], "#6f7882", 10), L([0, 60, 700, 60], "#a9b2ba", 4), R(320, 60, 30, 12, METAL_D, None)],
    5: [R(250, 20, 150, 40, "#3d4450", INK, 2, 6), TC("VAULT", 325, 40, 150, 22, GOLD, True)],
}
# Children of each view, bottom first: moving clips that hotspots lie on come first.
VIEW_CHILDREN = {
    1: ["m1", "m2", "m3", "m4", "m5", "m6", "m7"],
    2: ["gateMc", "m9", "m8", "laserline"],
    3: ["doorMc", "m12", "m10", "m11", "m13", "m14", "slider", "m15"],
    4: ["door2Mc", "m16", "m17", "m18", "m19", "m20"],
    5: ["m21", "m22", "m23", "m24", "m25", "ExitMc"],   # the exit's closing light covers the room
}
LOOSE = {1: ("obj15_0", 15, 390, 398, 52), 4: ("obj11_0", 11, 420, 400, 52), 5: ("obj17_0", 17, 200, 398, 52)}

for _v in range(1, 6):
    ch = [art(lab_wall(_v) + VIEW_DECOR[_v])]
    for _n in VIEW_CHILDREN[_v]:
        ch.append(inst(_n, "L3_" + _n if not _n.startswith("m") else "L3_" + _n))
    if _v in LOOSE:
        nm, n, cx, cy, sz = LOOSE[_v]
        ch.append(S.loose(nm, n, cx, cy, sz, shadow=True))
    symbol("L3_View%d" % _v, ch)

CLOSE_XY = (636, 54)
symbol("LevelMClip6", [
    *[inst("Clip%d" % v, "L3_View%d" % v, frames=v) for v in range(1, 6)],
    inst("RightBtn", "L3_BtnRight", W - ARROW - 6, 200, (1, 5)),
    inst("LeftBtn", "L3_BtnLeft", 6, 200, (1, 5)),
    inst("UpBtn", "L3_BtnUp", (W - ARROW) / 2, 8, (1, 5), visible=False),
    inst("DownBtn", "L3_BtnDown", (W - ARROW) / 2, 370, (1, 5), visible=False),   # above the banner's 50 units
    inst("InWind", "L3_InWind", frames=(1, 5)),
    inst("CloseBtn", "L3_BtnClose", CLOSE_XY[0], CLOSE_XY[1], (1, 5), visible=False),
], frames=5, labels=labels_of(*[("a%d" % v, v) for v in range(1, 6)]))


# =============================================================================================
# What the level script reaches in the scene (the checker's table)
# =============================================================================================
def hp(k, *rest):
    """The path of hotspot k (and of clips inside it) from the scene."""
    return ".".join(["Clip%d" % S.hotspots[k], "m%d" % k] + list(rest))


def drop(k, reward=None):
    """A close-up that waits for one drop on "a1" and rests on "a3" (with its reward)."""
    return (hp(k, "m%d_1" % k), [("a1!", ["hitMc"]), ("a2", []), ("a3", [reward] if reward else [])])


def nested(k, controls, reward):
    return (hp(k, "m%d_1" % k), [("a1", ["ClickMc"]), ("a2", controls), ("a3", []), ("a4", [reward])])


def picture(k, *states):
    return (hp(k, "m%d_2" % k), [("a%d" % (i + 1), list(s)) for i, s in enumerate(states)])


REQUIRED = [
    ("", [("a1", ["Clip1", "InWind", "CloseBtn", "RightBtn", "LeftBtn", "UpBtn", "DownBtn"]), ("a2", ["Clip2"]),
          ("a3", ["Clip3"]), ("a4", ["Clip4"]), ("a5", ["Clip5"])]),
    ("Clip1", [(None, ["obj15_0"] + ["m%d" % k for k in range(1, 8)])]),
    ("Clip2", [(None, ["m8", "m9", "laserline", "gateMc"])]),
    ("Clip3", [(None, ["m%d" % k for k in range(10, 16)] + ["slider", "doorMc"])]),
    ("Clip4", [(None, ["obj11_0"] + ["m%d" % k for k in range(16, 21)] + ["door2Mc"])]),
    ("Clip5", [(None, ["obj17_0"] + ["m%d" % k for k in range(21, 26)] + ["ExitMc"])]),
    ("Clip2.laserline", [("a1", []), ("a2", []), ("a3", [])]),
    ("Clip2.gateMc", [("a1", []), ("a2", []), ("a3", [])]),
    ("Clip3.slider", [("a1", []), ("a2", []), ("a3", []), ("a4", ["obj8_0"])]),
    ("Clip3.doorMc", [("a1", []), ("a2", []), ("a3", [])]),
    ("Clip4.door2Mc", [("a1", []), ("a2", []), ("a3", [])]),
    ("Clip5.ExitMc", [("a1", []), ("a2", []), ("a3", ["ClickMc"]), ("a4", []), ("a5", []), ("a6$", [])]),
    picture(1, [], ["obj1_0"]),
    (hp(1, "m1_1"), [("a1", ds(4)), ("a2", []), ("a3", ["obj1_0"])]),
    picture(2, [], ["obj2_0"]), drop(2, "obj2_0"),
    picture(3, [], ["obj3_0"]), nested(3, ds(3), "obj3_0"),
    picture(4, [], ["obj4_0"]), drop(4, "obj4_0"),
    picture(5, [], []), (hp(5, "m5_1"), [("a1", ["ClickMc"]), ("a2", [])]),
    picture(6, [], [], ["obj5_0"]),
    (hp(6, "m6_1"), [("a1!", ["hitMc"]), ("a2", []), ("a3", ["ClickMc"]), ("a4", []), ("a5", ["obj5_0"])]),
    (hp(7, "m7_1"), [("a1", [])]),
    (hp(8, "m8_1"), [("a1", ds(12)), ("a2", []), ("a3", [])]),
    picture(9, [], []),
    (hp(9, "m9_1"), [("a1!", ["hitMc"]), ("a2", []), ("a3!", ["hitMc1"]), ("a4", []), ("a5", [])]),
    picture(10, [], ["obj16_0"]), nested(10, ds(10), "obj16_0"),
    picture(11, [], ["obj7_0"]), nested(11, ds(4), "obj7_0"),
    drop(12),
    picture(13, [], []),
    (hp(13, "m13_1"), [("a1!", ["hitMc"]), ("a2", []), ("a3", ["ClickMc"]), ("a4", []), ("a5", [])]),
    nested(14, ds(4), "obj8_0"),
    picture(15, [], ["obj6_0"]), drop(15),
    picture(16, [], ["obj18_0"]), drop(16, "obj18_0"),
    picture(17, [], []), drop(17),
    picture(18, [], []), (hp(18, "m18_1"), [("a1!", ["hitMc"]), ("a2", []), ("a3$", [])]),
    picture(19, [], ["obj10_0"]), nested(19, ["a1"] + ds(4), "obj10_0"),
    picture(20, [], []), (hp(20, "m20_1"), [("a1!", ["hitMc"]), ("a2", []), ("a3$", [])]),
    picture(21, [], []), (hp(21, "m21_1"), [("a1", ["ClickMc"]), ("a2", []), ("a3", [])]),
    picture(22, [], ["obj13_0"]), drop(22, "obj13_0"),
    picture(23, [], []), drop(23),
    picture(24, [], ["obj14_0"]), nested(24, ds(4), "obj14_0"),
    picture(25, [], ["obj12_0"]), (hp(25, "m25_1"), [("a1", []), ("a2", []), ("a3", ["obj12_0"])]),
    ("InWind", [("a%d" % k, ["in_%d" % k]) for k in range(1, 6)] + [("empty", [])]),
    ("InWind.in_1", [("a1", [])]),
    ("InWind.in_2", [("a1", [])]),
    ("InWind.in_3", [("a1", ["ClickMc"]), ("a2", [])]),
    ("InWind.in_4", [("a1", ["ClickMc"]), ("a2", [])]),
    ("InWind.in_5", [("a1!", ["hitMc"]), ("a2", []), ("a3", ["obj9_0"])]),
] + [(hp(k), [("a1", []), ("a2", ["m%d_1" % k])]) for k in range(1, 26)]

# Controls the script steps frame by frame: (clip path, label of their face, child names, frame count)
CONTROLS = [
    (hp(1, "m1_1"), "a1", ds(4), 10), (hp(3, "m3_1"), "a2", ds(3), 10),
    (hp(8, "m8_1"), "a1", ds(12), 2), (hp(10, "m10_1"), "a2", ds(10), 2),
    (hp(11, "m11_1"), "a2", ds(4), 5), (hp(14, "m14_1"), "a2", ds(4), 11), (hp(24, "m24_1"), "a2", ds(4), 8),
    (hp(19, "m19_1"), "a2", ds(4), 2),
]

# What a player taps: the scene's buttons, hotspots and loose items, the candle in m15's room picture,
# the close-ups' rewards, openers and controls (m19's lamps only light), its knob, the exit door,
# the window's.
TAPPABLE = SCENE_TOUCH["tappable"][:2] + [
    r"\.m15_2\.obj6_0$",
    r"\.m\d+_1\.(obj\d+_\d|ClickMc\d?)$",
    r"\.m(1|3|8|10|11|14|24)_1\.d\d+$",
    r"\.m19_1\.a1$",
    r"^Clip5\.ExitMc\.ClickMc$",
] + SCENE_TOUCH["tappable"][3:]
# Every close-up, and every close-up of the item window, carries its caption.
TABLE = Table("LevelMClip6", REQUIRED, CONTROLS, extra=[closeups_have_captions(SCENE_TOUCH["closeups"] + [r"^InWind\.in_\d$"])],
              **dict(SCENE_TOUCH, tappable=TAPPABLE))

# What this module writes, how each file is checked, whether the level menu opens its door, and the
# level's name under its picture on the level panel (it names the rooms drawn here).
OUTPUTS = [S.lib]
OPEN = True
NAME = "The laboratory"
TABLES = {S.lib.filename: TABLE}
