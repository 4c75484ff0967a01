"""Level 2, "The aviator's house": the drawn scene "LevelMClip5" in content/level2.json, and the
table of what the level's script reaches in it.

The level's map (views, hotspots, items, what opens what) is src/com/level2/MAP.md; this module
draws it. The item drawings "L2Item1".."L2Item29" are in items.json; here they are only placed.

The house has its own look: plastered walls under a timber ceiling beam, a tiled floor, brass and
painted sheet metal; the courtyard is open sky over a stone wall. Each thing is drawn by one
function of a Map and a state, so the room picture, the close-up and every frame of an animation
are the same drawing.

Coordinates: the scene covers x 0..700, y 0..480. Nothing the player must tap lies in the bottom
50 units, under the arrows (x 0..62 and 638..700 at y 196..260) or under the shell's bars at the
top (x 0..236 and 596..700, y 0..48). In close-ups, the Down arrow's corner (x 316..384,
y 364..432) is kept free of anything to tap.
"""
import re

from ..palette import (INK, WOOD, WOOD_D, WOOD_L, METAL, METAL_D, METAL_L, BRASS, BRASS_D, PAPER, RED, GOLD, GREEN,
                       TEAL, BLUE, DARK, GLASS, WHITE, SHADOW, lighten, darken)
from ..primitives import R, E, P, L, T, TC, grad, radial, Map, clear_backing, star_pts, gear_pts
from ..symbols import art, on, inst, labels_of
from ..furniture import W, H, chest_art, socket, shine, shadow_under, sparkle
from ..controls import ARROW, arrow_button, close_button, faces_symbol, dial_face
from ..closeups import Scene
from ..checker import SCENE_TOUCH, Table, text_clear_of_covers, captions_on
from ..items import ITEM_TABLE

# One wall colour per view (plaster above, a darker dado below): close-ups take the same.
WALLS = {
    1: ("#c9d3d8", "#9fb0b8"),   # the hangar: painted sheet metal
    2: ("#bfe0f2", "#e9e2c8"),   # the courtyard: sky over a sandstone wall
    3: ("#e3d1b4", "#b99a72"),   # the library: warm plaster, oak
    4: ("#d9cfc4", "#a99584"),   # the stairwell: grey plaster
    5: ("#f3e6c4", "#c8b488"),   # the kitchen: buttercream
    6: ("#d9d4ec", "#a9a0c8"),   # the bedroom: lavender
}
FLOOR_Y = 376
TILE_A, TILE_B = "#b86a4a", "#9a5238"   # terracotta floor tiles

S = Scene(2, WALLS)
symbol, item, hit, hotspot, closeup = S.symbol, S.item, S.hit, S.hotspot, S.closeup


def room_picture(k, states, labels=None):
    """The room picture "m<k>_2", each state over a clear backing as large as its drawing: the
    hotspot is taken by a touch anywhere on the thing, its gaps included."""
    solid = []
    for st in states:
        prims = [p for c in st if "draw" in c for p in c["draw"]]
        solid.append([art(clear_backing(prims)[:1])] + st if prims else st)
    return S.room_picture(k, solid, labels)

def item_name(n):
    """What a player calls item n of this level ("the green key")."""
    return ITEM_TABLE[2][n - 1][0]


ANS_M3 = [7, 3, 5, 6]     # dial frames (digits) of the garden safe; clue in the telescope (m11)
ANS_M8 = [9, 1, 8, 7]     # of the book cabinet; clue on the sundial (m5)
ANS_M20 = [8, 4, 5, 6]    # of the wardrobe; clue in the open book on the desk (m9)


# =============================================================================================
# The rooms' shell: walls, floor, the sky
# =============================================================================================
def house_wall(view):
    """Plaster with a timber beam under the ceiling, a dado rail, a tiled floor."""
    wall, dado = WALLS[view]
    prims = [R(0, 0, W, FLOOR_Y, grad(lighten(wall, 0.2), wall), None),
             R(0, 268, W, FLOOR_Y - 268, grad(dado, darken(dado, 0.15)), None),
             R(0, 262, W, 8, WOOD_L, INK, 1.5),
             R(0, 0, W, 26, grad(WOOD, WOOD_D), None), L([0, 26, W, 26], INK, 2)]
    for x in range(30, W, 120):
        prims.append(R(x, 0, 22, 30, WOOD_D, None))
    prims.append(R(0, FLOOR_Y, W, H - FLOOR_Y, TILE_B, None))
    for row, y in enumerate(range(FLOOR_Y, H, 26)):
        for i, x in enumerate(range(-40 + (row % 2) * 30, W, 60)):
            prims.append(R(x + 2, y + 2, 56, 22, TILE_A if (i + row) % 2 else "#c47a58", None, 0, 2))
    prims.append(L([0, FLOOR_Y, W, FLOOR_Y], INK, 2))
    return prims


def hangar_wall():
    """Corrugated sheet metal, a long window on the sky, a concrete floor."""
    wall, dado = WALLS[1]
    prims = [R(0, 0, W, FLOOR_Y, grad(lighten(wall, 0.1), dado), None)]
    for x in range(0, W, 18):
        prims.append(L([x, 0, x, FLOOR_Y], "#00000016", 3))
    prims += [R(250, 40, 420, 130, grad("#8fc4ea", "#d8eef8"), INK, 4, 6)]
    for x in range(250 + 84, 670, 84):
        prims.append(L([x, 40, x, 170], INK, 3))
    prims += [E(330, 90, 38, 14, "#ffffffcc", None), E(360, 84, 26, 12, "#ffffffcc", None),
              E(560, 120, 44, 14, "#ffffffb0", None),
              R(0, FLOOR_Y, W, H - FLOOR_Y, grad("#a6a29a", "#7c7870"), None), L([0, FLOOR_Y, W, FLOOR_Y], INK, 3),
              L([40, 440, 660, 440], "#f2d15a", 6), L([40, 452, 660, 452], "#00000020", 2)]
    return prims


def courtyard():
    """Open sky over a sandstone wall, a lawn and a path of flagstones."""
    prims = [R(0, 0, W, 250, grad("#8ecbf0", "#dff1fb"), None),
             E(120, 70, 46, 16, "#ffffffd0", None), E(160, 62, 30, 14, "#ffffffd0", None),
             E(520, 96, 52, 16, "#ffffffb8", None), E(610, 60, 40, 40, "#fff3b0", None),
             R(0, 150, W, 130, grad("#e6d3a4", "#c9b07c"), None)]
    for row, y in enumerate(range(150, 280, 26)):
        for x in range(-30 + (row % 2) * 35, W, 70):
            prims.append(R(x + 2, y + 2, 66, 22, None, "#00000022", 2, 3))
    prims += [R(0, 146, W, 10, "#b89a66", INK, 2),
              R(0, 280, W, H - 280, grad("#7fbf5a", "#4e8a38"), None), L([0, 280, W, 280], INK, 2)]
    for x in range(10, W, 37):
        prims.append(L([x, 282, x + 6, 270], "#3f7a2e", 2))
    prims += [P([250, H, 300, 380, 400, 380, 460, H], "#cbbf9e", None)]
    for y in (400, 430, 460):
        prims.append(L([250 + (H - y) * 0.5, y, 460 - (H - y) * 0.6, y], "#00000024", 2))
    return prims


def backdrop_near(view):
    """A close-up's wall seen from near, with a shelf board under the thing (fills the view)."""
    wall, dado = WALLS[view]
    return [R(0, 0, W, H, grad(lighten(wall, 0.15), dado), None),
            R(0, 0, W, H, radial("#ffffff00", "#00000038"), None),
            R(0, 404, W, 76, grad(WOOD_L, WOOD_D), None), L([0, 404, W, 404], INK, 3)]


S.backdrop = lambda view, frames: art(backdrop_near(view), (1, frames))


# =============================================================================================
# Controls, buttons, dials
# =============================================================================================
arrow_button(S.lib, "L2_BtnRight", "right")
arrow_button(S.lib, "L2_BtnLeft", "left")
arrow_button(S.lib, "L2_BtnUp", "up")
arrow_button(S.lib, "L2_BtnDown", "down")
close_button(S.lib, "L2_BtnClose")
# Dials: m3's show 1..7 (frame 8 the spare), m8's and m20's 1..9 and 0 (frame 11 the spare).
faces_symbol(S.lib, "L2_Dial7", [dial_face(d) for d in range(1, 8)])
faces_symbol(S.lib, "L2_Dial10", [dial_face(d % 10) for d in range(1, 11)])
DIAL = 80   # a dial face is 80 units across


def dial_row(x, y, digits, scale=1.0):
    """Four dial faces drawn still (a lock shown shut or solved shows them so)."""
    out = []
    for i, d in enumerate(digits):
        out += Map(x + i * (DIAL + 16) * scale, y, scale).prims(dial_face(d % 10))
    return out


def code_plate(m, digits, title=None):
    """A brass plate engraved with four digits: the clue of a dial lock."""
    prims = [R(0, 0, 240, 110, grad("#f2d37a", "#b8892a"), INK, 4, 12), R(10, 10, 220, 90, None, "#8a6a2a", 2, 8)]
    prims += [T("  ".join(str(d % 10) for d in digits), 10, 30, 220, 56, 40, INK, True)]
    if title:
        prims.append(T(title, 10, 12, 220, 22, 16, "#5a3c12", True))
    return m.prims(prims)


TAKE_HINT = "Done: what it gave is yours"   # true before the reward is taken and after
LOOK_HINT = "Tap what you find here to take it"


def caption(text, frames=1):
    """A line that says what the close-up waits for, on a paper band under the shell's bars."""
    return art([R(130, 52, 440, 34, "#fffbeee0", INK, 2, 10), T(text, 130, 56, 440, 28, 18, INK, True)], frames)


def tappable(name, prims):
    """A one-frame symbol taken by a touch anywhere in its box."""
    return symbol(name, [art(clear_backing(prims))])


def near_hit(m, x, y, w, h, name="hitMc", frames=1):
    return hit(name, m.x(x), m.y(y), m.d(w), m.d(h), frames)


def placed(m, n, x, y, size):
    """Item n drawn in place (not a pick-up: no name)."""
    return item(None, n, m.x(x), m.y(y), m.d(size))


def glow_frames(m, x, y, first, count, r0=30, step=14):
    """A short burst of light over frames first .. first + count - 1."""
    return [art(shine(m.x(x), m.y(y), m.d(r0 + step * i)), first + i) for i in range(count)]


# =============================================================================================
# The drop close-ups, built once and configured
# =============================================================================================
def drop_closeup(k, view, draw, near, target, item_in, reward=None, steps=5, extra_end=(), hint=None, end_hint=None):
    """A close-up that waits for one item ("a1", frame 1), takes it in over `steps` frames ("a2")
    and rests open ("a3", the last frame) with its reward (name, item, x, y, size in near's units)
    or what else it shows (extra_end). draw(near, state, t): 0 waiting, 1 the item going in by t,
    2 done. target: the socket's (x, y, w, h) in near's units. hint: the caption while it waits,
    end_hint: once it is done (by default: take the reward)."""
    last = 2 + steps
    if end_hint is None and reward:
        end_hint = TAKE_HINT
    ch = on(1, draw(near, 0, 0.0)) + [near_hit(near, *target)] + ([caption(hint)] if hint else [])
    for i in range(steps):
        ch += on(2 + i, draw(near, 1, (i + 1) / steps))
    ch += glow_frames(near, target[0] + target[2] / 2, target[1] + target[3] / 2, 2, steps)
    ch += on(last, draw(near, 2, 1.0)) + on(last, list(extra_end)) + ([caption(end_hint, last)] if end_hint else [])
    if reward:
        name, n, rx, ry, size = reward
        ch.append(item(name, n, near.x(rx), near.y(ry), size, last))
    closeup(k, view, last, [1, 2, last], ch)
    return "L2_m%d_1" % k


def socket_box(m, colour, label=None, socket_at=(150, 110), r=34, state=0, t=0.0, n_in=0, lid=True):
    """A cabinet with one socket in its front: closed (0), the item going in and the door
    opening by t (1), open (2). n_in: the item that goes in the socket (drawn from state 1)."""
    out = [art(m.prims([R(0, 0, 300, 240, grad(lighten(colour, 0.25), darken(colour, 0.25)), INK, 4, 12),
                        R(14, 226, 40, 22, DARK, INK, 2), R(246, 226, 40, 22, DARK, INK, 2)]))]
    sx, sy = socket_at
    opened = t if state == 1 else (1.0 if state == 2 else 0.0)
    if lid:
        # the inside shows as the door swings up
        out.append(art(m.prims([R(24, 160, 252, 60, "#2b2420", INK, 2, 6)])))
        dh = 60 * (1 - opened)
        if dh > 2:
            out.append(art(m.prims([R(24, 160, 252, dh, grad(darken(colour, 0.1), darken(colour, 0.35)), INK, 2, 6),
                                    R(136, 160 + dh / 2 - 6, 28, 12, BRASS, INK, 1.5, 4)])))
    out.append(art(socket(sx, sy, r, m)))
    if label:
        out.append(art(m.prims([T(label, 20, 14, 260, 26, 18, WHITE, True)])))
    if state >= 1 and n_in:
        out.append(placed(m, n_in, sx, sy, r * 1.6))
    return out


# =============================================================================================
# View a1: the hangar (plane, m1 tool cabinet, m2 the hangar door)
# =============================================================================================
# --- the plane: waits on its stand for the fuse (item 27); flies round and up to the rafters,
#     where its tow line `rr` pulls the door's bolt ---
def plane_body(cx, cy, s=1.0, tilt=0.0):
    m = Map(cx, cy, s)
    dy = tilt * 40
    return m.prims([
        P([-120, 0 + dy * 0.2, 110, -10 - dy * 0.2, 130, 6, -110, 22 + dy * 0.2], grad("#e8604e", "#a8342a"), INK, 3),
        P([-30, 4, 40, 2, 10, 70 - dy, -50, 72 - dy], "#c84838", INK, 3),
        P([-30, 0, 40, -2, 10, -60 + dy, -50, -62 + dy], "#e87a64", INK, 3),
        P([-120, 4, -150, -40, -132, -40, -100, 2], "#c84838", INK, 3),
        E(70, -8, 24, 12, GLASS, INK, 2),
        R(128, -30, 8, 60, "#5a4a40", INK, 2, 3), E(134, 0, 6, 6, BRASS, INK, 1.5),
        # the fuse box under the nose, its slot open
        R(66, 14, 60, 32, "#d8dde0", INK, 3, 5), R(72, 22, 48, 16, "#2b2420", BRASS, 2, 4),
    ])


def plane_fuse(alpha=1.0):
    """The fuse in the plane's slot (faint: the slot shows what goes in it)."""
    f = item(None, 27, 96, 30, 46)
    if alpha < 1:
        f["alpha"] = alpha
    return f


def plane_stand():
    return [R(300, 352, 180, 14, METAL_D, INK, 2, 4), R(336, 326, 14, 28, METAL, INK, 2),
            R(430, 326, 14, 28, METAL, INK, 2)] + shadow_under(300, 372, 180)


PLANE_AT = (390, 312)
PLANE_PATH = [(410, 290, 0.0), (440, 260, 0.3), (480, 220, 0.5), (520, 180, 0.6), (540, 140, 0.5), (530, 110, 0.3),
              (500, 94, 0.1), (470, 86, 0.0), (440, 82, 0.0), (420, 80, 0.0), (405, 78, 0.0), (400, 78, 0.0)]
PLANE_PARK = (400, 78)
PLANE_S = 0.7
M2_ROOM = Map(76, 70, 0.92)   # the door's frame clear of the level panel's bar
BOLT = (M2_ROOM.x(205), M2_ROOM.y(198))


def tow_line():
    """From the parked plane's tail down to the door's bolt."""
    tail = (PLANE_PARK[0] - 130 * PLANE_S, PLANE_PARK[1] + 4)
    return [L([tail[0], tail[1], BOLT[0], BOLT[1]], "#6a4a2a", 4), E(BOLT[0], BOLT[1], 6, 6, BRASS, INK, 1.5)]


plane_frames = len(PLANE_PATH) + 2
# One drawing of the plane, moved frame by frame (drawn once, copied as it flies).
symbol("L2_PlaneBody", [art(plane_body(0, 0, 1.0)), plane_fuse()])
symbol("L2_PlaneWaiting", [art(plane_body(0, 0, 1.0)), plane_fuse(0.35)])
symbol("L2_Plane", [
    art(plane_stand()),
    # "a1": on its stand, the fuse box's slot empty and tagged; the whole plane takes the fuse
    inst(None, "L2_PlaneWaiting", PLANE_AT[0], PLANE_AT[1], 1, PLANE_S),
    # the tag names the slot, not a thing to pick up (a lone "FUSE" read as an item)
    art([R(382, 346, 96, 24, PAPER, INK, 2, 5), T("FUSE SLOT", 382, 349, 96, 20, 14, INK, True)], 1),
    hit("hitMc", 284, 266, 202, 98, 1),
    # "a2": it starts, runs round the hangar and climbs to the rafters
    *[inst(None, "L2_PlaneBody", x, y, 2 + i, PLANE_S) for i, (x, y, _tilt) in enumerate(PLANE_PATH)],
    # "a3": parked under the beam; its tow line has pulled the door's bolt
    inst(None, "L2_PlaneBody", PLANE_PARK[0], PLANE_PARK[1], plane_frames, PLANE_S),
    art(tow_line(), plane_frames, name="rr"),
], frames=plane_frames, labels=labels_of(("a1", 1), ("a2", 2), ("a3", plane_frames)))


# --- m1: a tool cabinet with a battery lock on its top panel: the battery (11) in its cradle,
#     then the green key (16) turns in the keyhole; the doors open on the teal cup (item 18). The
#     battery stays in its cradle; the key comes back to the strip, so the keyhole shows empty ---
def cabinet1(m, state, t=0.0):
    """state 0 empty, 1 battery in, 2 battery and key in, 3 opening by t, 4 open (key out)."""
    door = grad("#6f9fb8", "#4d7488")
    out = [art(m.prims([R(0, 0, 260, 300, grad("#5f8fa8", "#3d6478"), INK, 4, 10),
                        R(16, 124, 228, 160, "#2b3236", INK, 3, 6),
                        # the lock's panel: a battery cradle, a keyhole and a lamp
                        R(16, 14, 228, 100, "#e8e0c8", INK, 3, 8),
                        R(30, 34, 96, 56, "#2b2420", INK, 2, 6)]))]
    if state == 0:
        out.append(art(m.prims([T("+  -", 30, 50, 96, 24, 18, "#d8c8a0", True)])))
    out.append(art(socket(186, 62, 28, m)))
    out.append(art(m.prims([R(182, 50, 8, 24, DARK, None)])))
    lamp = "#7adf6a" if state >= 2 else ("#f2c84a" if state == 1 else "#5b5f66")
    out.append(art(m.prims([E(228, 30, 8, 8, lamp, INK, 2)])))
    if state >= 1:
        out.append(placed(m, 11, 78, 56, 70))
    if state in (2, 3):     # the key turns and stays until the doors are open
        out.append(placed(m, 16, 186, 62, 52))
    if state >= 3:
        dw = 114 * (1 - t) if state == 3 else 12
        out.append(art(m.prims([R(30, 210, 200, 10, "#5a626a", None),
                                R(16, 124, dw, 160, door, INK, 3, 6), R(244 - dw, 124, dw, 160, door, INK, 3, 6)])))
    else:
        out.append(art(m.prims([R(16, 124, 114, 160, door, INK, 3, 6), R(130, 124, 114, 160, door, INK, 3, 6),
                                R(108, 196, 16, 30, BRASS, INK, 1.5, 4), R(136, 196, 16, 30, BRASS, INK, 1.5, 4)])))
    return out


M1_ROOM = Map(486, 214, 0.52)
M1_NEAR = Map(236, 96, 0.88)
M1_CUP = (130, 186)     # the cup on the cabinet's shelf
room_picture(1, [
    cabinet1(M1_ROOM, 0),
    cabinet1(M1_ROOM, 1),
    cabinet1(M1_ROOM, 4) + [item("obj18_0", 18, M1_ROOM.x(M1_CUP[0]), M1_ROOM.y(M1_CUP[1]), M1_ROOM.d(90))],
])
_c1 = []
# the battery's test clip covers its whole cradle, the key's the whole keyhole
_c1 += on(1, cabinet1(M1_NEAR, 0)) + [near_hit(M1_NEAR, 22, 26, 112, 72)]
_c1 += on((2, 6), cabinet1(M1_NEAR, 1)) + glow_frames(M1_NEAR, 78, 62, 2, 4)
_c1 += [near_hit(M1_NEAR, 146, 22, 80, 80, "hitMc1", 6)]
_c1 += on((7, 8), cabinet1(M1_NEAR, 2)) + glow_frames(M1_NEAR, 228, 30, 7, 2, 14, 10)
_c1 += [c for i in range(3) for c in on(9 + i, cabinet1(M1_NEAR, 3, (i + 1) / 4))]
_c1 += on(12, cabinet1(M1_NEAR, 4)) + [item("obj18_0", 18, M1_NEAR.x(M1_CUP[0]), M1_NEAR.y(M1_CUP[1]), 100, 12)]
_c1 += [caption("Put a battery in the lock's cradle", 1), caption("Now turn a key in the keyhole", 6),
        caption("Open! The green key is back with you", 12)]
closeup(1, 1, 12, [1, 2, 6, 7, 12], _c1)
hotspot(1, 1, "L2_m1_1", room_sym="L2_m1_2")


# --- m2: the hangar door. Its bolt is held until the plane's tow line pulls it; then the crank
#     (item 29) goes on its winch, and the door rolls up on the sunny airfield: the level ends ---
def hangar_door(m, up=0.0, bolt=True, crank=False, turn=0.0):
    out = [art(m.prims([R(-10, -10, 220, 330, "#5a626a", INK, 4, 4), R(0, 0, 200, 310, "#20303a", None)]))]
    if up > 0:
        out.append(art(m.prims([R(0, 0, 200, 310, grad("#9fd4f4", "#e8f6ff"), None),
                                R(0, 230, 200, 80, grad("#8ac46a", "#5a9a42"), None),
                                P([80, 310, 96, 230, 104, 230, 120, 310], "#b8b0a0", None),
                                E(150, 60, 26, 26, "#fff2a0", None)])))
    h = 310 * (1 - up)
    if h > 4:
        slats = [R(0, 0, 200, h, grad("#b8c4ca", "#8a98a0"), INK, 3)]
        for y in range(24, int(h), 26):
            slats.append(L([0, y, 200, y], "#00000030", 3))
        slats.append(R(80, h - 20, 40, 14, METAL_D, INK, 2, 4))
        out.append(art(m.prims(slats)))
    # the winch on the right-hand post
    out.append(art(m.prims([E(232, 200, 24, 24, METAL, INK, 3), E(232, 200, 9, 9, DARK, INK, 2)])))
    if crank:
        import math
        a = turn * 2 * math.pi
        out.append(art(m.prims([L([232, 200, 232 + 30 * math.cos(a), 200 + 30 * math.sin(a)], "#6a4a30", 7),
                                E(232 + 30 * math.cos(a), 200 + 30 * math.sin(a), 7, 7, RED, INK, 2)])))
    if bolt:
        out.append(art(m.prims([R(180, 190, 50, 16, BRASS, INK, 2, 4)])))
    return out


M2_NEAR = Map(250, 100, 0.8)
_end = 2 + 100     # the door rolls up over 40 frames; its message shows from frame 30 for 2.4 s
_ROLL = 40
# The rolling door: one drawing of its slats slid up behind the doorway's edge, and the crank
# turned in eighths, so that every frame of the opening is a copy of drawings made once.
symbol("L2_DoorSlats", [art(M2_ROOM.prims([R(0, 0, 200, 310, grad("#b8c4ca", "#8a98a0"), INK, 3)] +
                                         [L([0, y, 200, y], "#00000030", 3) for y in range(24, 310, 26)] +
                                         [R(80, 290, 40, 14, METAL_D, INK, 2, 4)]))])
symbol("L2_DoorRoll", [inst(None, "L2_DoorSlats", 0, -M2_ROOM.d(310) * (i + 1) / _ROLL, i + 1) for i in range(_ROLL)],
       frames=_ROLL, stopped=False, stops=[_ROLL],
       mask=[M2_ROOM.x(0), M2_ROOM.y(0), M2_ROOM.d(200), M2_ROOM.d(310)])
symbol("L2_Crank", [art(Map(0, 0, M2_ROOM.s).prims([L([0, 0, 30, 0], "#6a4a30", 7), E(30, 0, 7, 7, RED, INK, 2)]))])
_door_frames = hangar_door(M2_ROOM, 1.0, bolt=False)
_door_frames = on((2, 41), [c for c in _door_frames]) + [inst(None, "L2_DoorRoll", frames=(2, 41))]
_door_frames += [inst(None, "L2_Crank", M2_ROOM.x(232), M2_ROOM.y(200), 2 + i, rotation=(i % 8) * 45) for i in range(_ROLL)]
_msg = [R(150, 150, 400, 120, "#fffbeecc", INK, 4, 18), T("The door is open!", 150, 168, 400, 40, 30, INK, True),
        T("Off you fly.", 150, 214, 400, 30, 22, "#5a3c12")]
symbol("L2_m2_2", [
    # "a1": the door shut (its bolt held until the plane has flown)
    *on(1, hangar_door(M2_ROOM, 0.0)),
    # "a2": the crank turns and the door rolls up on the airfield
    *_door_frames,
    *on((42, _end + 1), hangar_door(M2_ROOM, 1.0, bolt=False, crank=True)),
    art(_msg, (30, _end + 1)),
], frames=_end + 1, labels=labels_of(("a1", 1), ("a2", 2), ("a3", _end), ("a4", _end + 1)))


def winch_near(m, state, t=0.0):
    return hangar_door(m, 0.0, bolt=False, crank=state >= 1, turn=t)


closeup(2, 1, 8, [1, 2, 8], [
    # "a1": the winch waits for the crank
    *on(1, winch_near(M2_NEAR, 0)), near_hit(M2_NEAR, 196, 164, 72, 72),
    caption("The bolt is out: put a crank on the winch"),
    # "a2": it goes on and turns
    *[c for i in range(6) for c in on(2 + i, winch_near(M2_NEAR, 1, i / 6))],
    *on(8, winch_near(M2_NEAR, 1, 0.0)), caption("The door rolls up", 8),
])
# The door is a hotspot in the room: its picture (the closing clip) takes the tap.
hotspot(2, 1, "L2_m2_1", room_sym="L2_m2_2")


# =============================================================================================
# View a2: the courtyard (m3 garden safe, m4 pump, m5 sundial, m6 letterbox, m7 the pond,
#          stone and water)
# =============================================================================================
# --- m3: a garden safe in a stone pillar; four dials 1..7; open: the silver star (item 17) ---
def garden_safe(m, state, t=0.0, digits=(1, 1, 1, 1)):
    out = [art(m.prims([R(-20, 230, 340, 40, "#b8a888", INK, 3, 6), R(0, 0, 300, 236, grad("#8a949a", "#545c62"), INK, 4, 10)]))]
    opened = t if state == 1 else (1.0 if state == 2 else 0.0)
    out.append(art(m.prims([R(20, 20, 260, 196, "#23282c", INK, 3, 6), R(30, 150, 240, 8, "#4a5258", None)])))
    dw = 260 * (1 - opened) + (16 if opened >= 1 else 0)
    out.append(art(m.prims([R(20, 20, min(260, dw), 196, grad("#9aa4aa", "#6a747a"), INK, 3, 6)])))
    if opened < 0.2:
        out.append(art(dial_row(m.x(34), m.y(70), digits, m.d(1) * 0.62)))
    return out


M3_ROOM = Map(180, 176, 0.42)
M3_NEAR = Map(208, 96, 0.95)


def dial_lock(k, view, name, draw, near, dial_sym, answer, rewards, dials=(34, 70, 0.62)):
    """A dial lock: "a1" shut, its dial panel the tap that opens the face; "a2" the face with the
    four dials c1..c4; "a3" opening (frames 3..7); "a4" (frame 8) open, showing its answer. Its
    captions carry the lock's name, the one its clue gives (three locks share one face).
    dials: where draw() puts the lock's row of dials (x, y and scale in near's units), which the
    tap covers exactly."""
    dx, dy, ds = dials
    x0, y0, sc = near.x(dx), near.y(dy), near.d(1) * ds
    pad = R(x0 - 10, y0 - 10, (4 * DIAL + 3 * 16) * sc + 20, DIAL * sc + 20, "#00000000", None)   # a thumb's height
    click = tappable("L2_m%d_Click" % k, [pad] + dial_row(x0, y0, [1, 1, 1, 1], sc))
    ch = on(1, draw(near, 0, 0.0))
    ch += [inst("clickmc", click, frames=1), caption("%s: tap the dials to open it" % name, 1)]
    ch += [art([R(90, 120, 520, 200, grad("#9aa4aa", "#6a747a"), INK, 4, 16), R(106, 136, 488, 168, "#23282c", INK, 3, 10)], 2),
           caption("%s: set each dial to the code" % name, 2)]
    ch += [inst("c%d" % (i + 1), dial_sym, 126 + i * 122, 160, 2, 1.3) for i in range(4)]
    for i in range(5):
        ch += on(3 + i, draw(near, 1, (i + 1) / 6, tuple(answer)))
    ch += on(8, draw(near, 2, 1.0, tuple(answer)))
    # its answer, left of the open lock and clear of the shell's bar
    ch += [art([R(4, 150, 174, 52, "#00000040", None, 0, 10)] + dial_row(10, 158, answer, 0.44), 8),
           caption("%s open: take what it held" % name, 8)]
    ch += [item(obj, n, near.x(x), near.y(y), size, 8) for obj, n, x, y, size in rewards]
    closeup(k, view, 8, [1, 2, 3, 8], ch)


room_picture(3, [garden_safe(M3_ROOM, 0),
                 garden_safe(M3_ROOM, 2, 1.0, ANS_M3) + [item("obj17_0", 17, M3_ROOM.x(150), M3_ROOM.y(110), M3_ROOM.d(120))]])
dial_lock(3, 2, "Garden safe", garden_safe, M3_NEAR, "L2_Dial7", ANS_M3, [("obj17_0", 17, 150, 100, 110)])
hotspot(3, 2, "L2_m3_1", room_sym="L2_m3_2")


# --- m4: the fountain pump: the green bottle (6) on its spout, the blue gem (5) in its eye; it
#     pumps, the stone rolls off the drain and the pond runs dry ---
def pump(m, bottle=False, gem=False, stroke=0.0):
    lift = 30 * stroke
    out = [art(m.prims([R(60, 200, 180, 40, "#8a949a", INK, 3, 6), R(100, 60, 100, 150, grad("#6aa0b0", "#3d6a78"), INK, 4, 10),
                        P([200, 100, 260, 120, 260, 140, 200, 130], "#3d6a78", INK, 3),
                        L([150, 60 - lift, 150, 20 - lift, 60, -10 - lift * 0.5], "#5a4a40", 10),
                        E(60, -10 - lift * 0.5, 12, 12, RED, INK, 2)]))]
    out.append(art(socket(150, 120, 24, m)))
    if gem:
        out.append(placed(m, 5, 150, 120, 40))
    if bottle:
        out.append(placed(m, 6, 262, 104, 56))
    return out


M4_ROOM = Map(320, 140, 0.56)
M4_NEAR = Map(208, 125, 0.95)
_pump_steps = 12
symbol("L2_m4_2", [
    # "a1": the pump standing; b1 shows the bottle on its spout once it is there
    *on(1, pump(M4_ROOM)), inst("b1", "L2_m4_Bottle", frames=1),
    # "a2": it pumps (input frozen), "a3": it rests, the bottle in place; the gem is back in the
    # strip, so its eye shows empty
    *[c for i in range(_pump_steps) for c in on(2 + i, pump(M4_ROOM, True, False, abs(((i % 4) - 2) / 2)))],
    *on(2 + _pump_steps, pump(M4_ROOM, True, False)),
], frames=2 + _pump_steps, labels=labels_of(("a1", 1), ("a2", 2), ("a3", 2 + _pump_steps)))
symbol("L2_m4_Bottle", [item(None, 6, M4_ROOM.x(262), M4_ROOM.y(104), M4_ROOM.d(56))])
closeup(4, 2, 9, [1, 2, 3, 9], [
    # "a1": the spout waits for the bottle
    # "a1": the spout waits for the bottle (its test clip covers the whole spout)
    *on(1, pump(M4_NEAR)), near_hit(M4_NEAR, 194, 74, 104, 74), caption("Put a bottle on the pump's spout"),
    # "a2": the bottle on, the eye waits for the gem
    *on(2, pump(M4_NEAR, True)), near_hit(M4_NEAR, 116, 86, 68, 68, "hitMc1", 2),
    caption("Now set a gem in the pump's eye", 2),
    # "a3": the gem goes in and glows
    *on((3, 8), pump(M4_NEAR, True, True)), *glow_frames(M4_NEAR, 150, 120, 3, 6),
    # "a4": the gem has done its work and is back in the strip; the zoom closes by itself and the
    # pump runs in the room
    *on(9, pump(M4_NEAR, True)), caption("Pond drained: the gem is yours again", 9),
])
hotspot(4, 2, "L2_m4_1", room_sym="L2_m4_2")


# --- stone and water: the boulder on the pond's drain rolls aside, then the pond runs dry and
#     shows what lay at its bottom (s1 the candle, item 7; s2 the shovel, item 9) ---
POND = (360, 300, 220, 80)


def boulder(x, y, roll=0.0):
    import math
    a = roll * 3
    return [E(x, y + 34, 48, 10, SHADOW, None), E(x, y, 46, 40, grad("#a09a90", "#6a645c"), INK, 3),
            L([x - 20 * math.cos(a), y - 20 * math.sin(a), x + 16 * math.cos(a), y + 16 * math.sin(a)], "#00000030", 4)]


_stone_steps = 10
symbol("L2_Boulder", [art(boulder(0, 0))])
symbol("L2_Stone", [
    inst(None, "L2_Boulder", 590, 326, 1),
    *[inst(None, "L2_Boulder", 590 + 5 * (i + 1), 326 - 3 * (i + 1) + 0.3 * (i + 1) ** 2, 2 + i)
      for i in range(_stone_steps)],
    inst(None, "L2_Boulder", 640, 330, 2 + _stone_steps),
], frames=2 + _stone_steps, labels=labels_of(("a1", 1), ("a2", 2), ("a3", 2 + _stone_steps)))


def pond(level):
    x, y, w, h = POND
    out = [E(x + w / 2, y + h / 2, w / 2 + 10, h / 2 + 8, "#9a9080", INK, 3),
           E(x + w / 2, y + h / 2, w / 2, h / 2, grad("#7a6a50", "#5a4a36"), INK, 2)]
    if level > 0:
        out.append(E(x + w / 2, y + h / 2 + (1 - level) * 10, (w / 2 - 4) * (0.4 + 0.6 * level), (h / 2 - 4) * level,
                     grad("#6ab8e0", "#2a6f9a"), None))
        out.append(E(x + w / 2 - 40, y + h / 2 - 10, 30 * level, 6 * level, "#ffffff55", None))
    return out


_water_steps = 12
symbol("L2_Water", [
    art(pond(1.0), 1),
    *[art(pond(1 - (i + 1) / _water_steps), 2 + i) for i in range(_water_steps)],
    art(pond(0.0), 2 + _water_steps),
    item("s1", 7, POND[0] + 70, POND[1] + 40, 54, 2 + _water_steps),
    item("s2", 9, POND[0] + 150, POND[1] + 40, 54, 2 + _water_steps),
], frames=2 + _water_steps, labels=labels_of(("a1", 1), ("a2", 2), ("a3", 2 + _water_steps)))


# --- m5: a sundial; the green leaf (19) laid on its face throws the hour shadow that lights the
#     numbers of the book cabinet (m8) ---
def sundial(m, state, t=0.0, plate=True):
    out = [art(m.prims([R(70, 150, 160, 130, grad("#c9bc9a", "#9a8c6a"), INK, 3, 6),
                        E(150, 140, 120, 40, grad("#e8dcc0", "#b8a888"), INK, 4),
                        P([150, 140, 150, 70, 200, 140], "#8a6a2a", INK, 3)]))]
    out.append(art(socket(110, 132, 22, m)))
    if state >= 1:
        out.append(placed(m, 19, 110, 132, 46))
    if not plate:
        return out
    if state == 2:
        out.append(art(code_plate(Map(m.x(-250), m.y(60), 1.0), ANS_M8, "Book cabinet")))
    elif state == 1 and t > 0.5:
        out.append(art(code_plate(Map(m.x(-250), m.y(60), 1.0), ANS_M8, "Book cabinet"), alpha=(t - 0.5) * 2))
    return out


M5_ROOM = Map(60, 282, 0.45)
M5_NEAR = Map(242, 112, 0.89)
room_picture(5, [sundial(M5_ROOM, 0, plate=False), sundial(M5_ROOM, 2, plate=False)])
drop_closeup(5, 2, sundial, M5_NEAR, (70, 100, 90, 70), 19, steps=6, hint="Lay something green on the sundial",
             end_hint="Remember the book cabinet's numbers")
hotspot(5, 2, "L2_m5_1", room_sym="L2_m5_2")


# --- m6: a red letterbox on the wall; the playing card (25) posted, the envelope (26) drops out ---
def letterbox(m, state, t=0.0):
    out = [art(m.prims([R(0, 0, 160, 200, grad("#e2604e", "#9a2e24"), INK, 4, 24), R(30, 50, 100, 16, DARK, INK, 2, 6),
                        R(20, 120, 120, 60, "#b8402e", INK, 2, 8), T("POST", 0, 14, 160, 28, 20, WHITE, True)]))]
    if state == 1:
        out.append(placed(m, 25, 80, 58 - 30 * (1 - t), 50))
    return out


M6_ROOM = Map(90, 150, 0.42)
M6_NEAR = Map(254, 100, 1.2)
room_picture(6, [letterbox(M6_ROOM, 0), letterbox(M6_ROOM, 2) + [item("obj26_0", 26, M6_ROOM.x(80), M6_ROOM.y(230), 40)]])
drop_closeup(6, 2, letterbox, M6_NEAR, (20, 20, 120, 70), 25, ("obj26_0", 26, 200, 150, 100),
             hint="Post a card in the letterbox")
hotspot(6, 2, "L2_m6_1", room_sym="L2_m6_2")


# --- m7: the dry pond: the candle (7) and the shovel (9) lie on its bottom ---
M7_NEAR = Map(110, 90, 2.2)
closeup(7, 2, 1, [1], [caption(LOOK_HINT), art(M7_NEAR.prims([E(110, 60, 120, 60, "#9a9080", INK, 3), E(110, 60, 110, 52, grad("#7a6a50", "#5a4a36"), INK, 2)])),
                       item("obj7_0", 7, M7_NEAR.x(70), M7_NEAR.y(60), 110), item("obj9_0", 9, M7_NEAR.x(150), M7_NEAR.y(60), 110)])
hotspot(7, 2, "L2_m7_1", room_art=[R(POND[0] + 10, POND[1] + 6, POND[2] - 20, POND[3] - 12, "#00000001", None)])


# =============================================================================================
# View a3: the library (m8 book cabinet, m9 reading desk, m10 globe, m11 telescope)
# =============================================================================================
M8_DIALS = (36, 123, 0.62)   # the row of dials on the cabinet's glass door, inside its panel


def book_cabinet(m, state, t=0.0, digits=(1, 1, 1, 1)):
    out = [art(m.prims([R(0, 0, 300, 300, grad(WOOD, WOOD_D), INK, 4, 8)]))]
    for row, y in enumerate((20, 110, 200)):
        books = []
        for i in range(9):
            c = [RED, BLUE, GREEN, "#8a5bb0", GOLD][(i + row * 2) % 5]
            books.append(R(20 + i * 29, y + (i % 3) * 4, 24, 76 - (i % 3) * 4, c, INK, 2, 2))
        out.append(art(m.prims(books)))
    opened = t if state == 1 else (1.0 if state == 2 else 0.0)
    if opened < 1:
        out.append(art(m.prims([R(14, 14, 272 * (1 - opened) + 4, 272, "#bfe3ef88", INK, 3, 6)])))
    if opened < 0.2:
        out.append(art(m.prims([R(30, 110, 240, 76, "#2c3036", INK, 3, 8)])))
        out.append(art(dial_row(m.x(M8_DIALS[0]), m.y(M8_DIALS[1]), digits, m.d(1) * M8_DIALS[2])))
    return out


M8_ROOM = Map(70, 110, 0.62)
M8_NEAR = Map(218, 96, 0.88)
room_picture(8, [book_cabinet(M8_ROOM, 0),
                 book_cabinet(M8_ROOM, 2, 1.0, ANS_M8) + [item("obj20_0", 20, M8_ROOM.x(100), M8_ROOM.y(150), M8_ROOM.d(110)),
                                                          item("obj21_0", 21, M8_ROOM.x(200), M8_ROOM.y(150), M8_ROOM.d(110))]])


def book_cabinet_lock(m, state, t=0.0, digits=(1, 1, 1, 1)):
    return book_cabinet(m, state, t, digits)


dial_lock(8, 3, "Book cabinet", book_cabinet_lock, M8_NEAR, "L2_Dial10", ANS_M8,
          [("obj20_0", 20, 100, 150, 100), ("obj21_0", 21, 210, 150, 100)], M8_DIALS)
hotspot(8, 3, "L2_m8_1", room_sym="L2_m8_2")


# --- m9: the reading desk with an empty lectern; the old scroll (8) laid on it can be read: the
#     wardrobe's numbers (m20) ---
def desk(m, state, t=0.0):
    out = [art(m.prims([R(0, 160, 280, 20, grad(WOOD_L, WOOD_D), INK, 3, 4), R(20, 180, 20, 100, WOOD_D, INK, 2),
                        R(240, 180, 20, 100, WOOD_D, INK, 2), P([80, 160, 200, 160, 180, 80, 100, 80], WOOD, INK, 3)]))]
    if state >= 1:
        out.append(placed(m, 8, 140, 120 - 30 * (1 - t) if state == 1 else 120, 70))
    return out


M9_ROOM = Map(262, 180, 0.6)
M9_NEAR = Map(221, 77, 1.01)
room_picture(9, [desk(M9_ROOM, 0), desk(M9_ROOM, 2)])
symbol("L2_m9_Click", [art(clear_backing(M9_NEAR.prims([R(90, 70, 100, 100, "#00000000", None)])))])
_c9 = on(1, desk(M9_NEAR, 0)) + [near_hit(M9_NEAR, 76, 66, 128, 98), caption("Lay something to read on the lectern")]
_c9 += [c for i in range(4) for c in on(2 + i, desk(M9_NEAR, 1, (i + 1) / 4))] + glow_frames(M9_NEAR, 140, 120, 2, 4)
_c9 += on(6, desk(M9_NEAR, 2)) + [inst("clickmc", "L2_m9_Click", frames=6),
                                  caption("Tap the scroll to read it", 6)]
# "a4": the scroll unrolled: the four numbers of the wardrobe
_c9 += [art([R(130, 100, 440, 240, grad(PAPER, "#e8d8b0"), INK, 4, 10), R(114, 92, 472, 24, "#d8c090", INK, 3, 12),
             R(114, 328, 472, 24, "#d8c090", INK, 3, 12),
             T("For the wardrobe:", 150, 124, 400, 34, 26, "#5a3c12", True),
             T("  ".join(str(d) for d in ANS_M20), 150, 168, 400, 90, 72, INK, True),
             T("(the little wardrobe in the bedroom)", 150, 272, 400, 26, 18, "#5a3c12")], 7),
        caption("Remember the wardrobe's numbers", 7)]
closeup(9, 3, 7, [1, 2, 6, 7], _c9)
hotspot(9, 3, "L2_m9_1", room_sym="L2_m9_2")


# --- m10: a globe on its stand with an empty lens holder; the lens (28) put in shows the rope
#     (item 4) coiled in its base ---
def globe(m, state, t=0.0):
    out = [art(m.prims([R(60, 240, 160, 20, WOOD_D, INK, 3, 6), R(130, 180, 20, 62, WOOD, INK, 2),
                        E(140, 100, 90, 90, grad("#6ab0d8", "#2a6a9a"), INK, 4),
                        P([90, 60, 130, 40, 160, 70, 140, 110, 100, 100], "#7fbf5a", INK, 2),
                        P([160, 130, 200, 120, 210, 160, 170, 170], "#7fbf5a", INK, 2),
                        L([40, 100, 240, 100], BRASS, 4)]))]
    out.append(art(socket(230, 40, 22, m)))
    if state >= 1:
        out.append(placed(m, 28, 230, 40, 40))
    return out


M10_ROOM = Map(440, 216, 0.56)
M10_NEAR = Map(221, 87, 1.01)
room_picture(10, [globe(M10_ROOM, 0), globe(M10_ROOM, 2) + [item("obj4_0", 4, M10_ROOM.x(140), M10_ROOM.y(226), 36)]])
drop_closeup(10, 3, globe, M10_NEAR, (196, 6, 68, 68), 28, ("obj4_0", 4, 40, 230, 96),
             hint="Put a lens in the globe's holder")
hotspot(10, 3, "L2_m10_1", room_sym="L2_m10_2")


# --- m11: a telescope at the window; the sea shell (15) as its eyepiece shows, far off, the
#     garden safe's numbers (m3) ---
TELE_DX = 30   # the telescope a little right of the view's middle, its far view beside it


def telescope(m, state, t=0.0):
    """The telescope whole: its tube from the eyepiece (lower left) up to the lens, clamped on a
    tripod under its middle. Drawn in the close-up's units (centred on the stage); the room takes
    the same drawing smaller. From the shell's arrival, the far view shows the safe's numbers."""
    tm = Map(m.x(TELE_DX), m.y(0), m.d(1.0))   # the telescope itself, its view stays put
    out = [art(tm.prims([L([305, 222, 232, 360], WOOD_D, 7), L([305, 222, 378, 360], WOOD_D, 7),
                         L([305, 222, 305, 350], darken(WOOD_D, 0.2), 6),
                         R(288, 204, 34, 22, METAL_D, INK, 2, 4),
                         P([163.8, 233.1, 431, 125.6, 449, 174.4, 176.2, 266.9], grad(BRASS, BRASS_D), INK, 3),
                         L([238, 206, 252, 240], BRASS_D, 4), L([372, 152, 386, 188], BRASS_D, 4),
                         E(440, 150, 12, 26, GLASS, INK, 3)]))]
    out.append(art(socket(170, 250, 20, tm)))
    if state >= 1:
        out.append(placed(tm, 15, 170, 250, 40))
    if state == 2 or (state == 1 and t > 0.5):
        view = [E(540, 292, 150, 94, "#0e1418", INK, 4), E(540, 292, 140, 84, grad("#bfe0f2", "#e9e2c8"), None)]
        a = 1.0 if state == 2 else (t - 0.5) * 2
        out.append(art(m.prims(view), alpha=a))
        out.append(art(code_plate(Map(m.x(420), m.y(237), m.d(1.0)), ANS_M3, "Garden safe"), alpha=a))
    return out


M11_ROOM = Map(486, 98, 0.3)
M11_NEAR = Map(0, 0, 1.0)
drop_closeup(11, 3, telescope, M11_NEAR, (136 + TELE_DX, 216, 68, 68), 15, steps=6, hint="Fit a sea shell as the eyepiece",
             end_hint="Far off: the garden safe's numbers")
hotspot(11, 3, "L2_m11_1", room_art=clear_backing([p for c in telescope(M11_ROOM, 0) for p in c["draw"]]))


# =============================================================================================
# View a4: the stairwell (m12 clockwork, m13 crate, m14 high shelf, the ladder)
# =============================================================================================
# --- m12: a clockwork with two empty places: the silver star (17), the rope (4) on its drum; its
#     lever then turns it, and a drawer slides out with the crank handle (item 29) ---
def clockwork(m, star=False, rope=False, turn=0.0, drawer=0.0):
    import math
    out = [art(m.prims([R(0, 0, 300, 280, grad("#c8b088", "#8a7048"), INK, 4, 12), R(20, 20, 260, 170, "#3a3028", INK, 3, 8)]))]
    for cx, cy, r, sign in ((90, 90, 46, 1), (190, 110, 34, -1)):
        out.append(art([P(gear_pts(m.x(cx), m.y(cy), m.d(r), m.d(r * 0.78), 10), BRASS, INK, 2),
                        E(m.x(cx), m.y(cy), m.d(8), m.d(8), DARK, None)]))
        a = sign * turn * 6
        out.append(art(m.prims([L([cx, cy, cx + r * 0.7 * math.cos(a), cy + r * 0.7 * math.sin(a)], INK, 4)])))
    out.append(art(socket(236, 56, 22, m)))
    if star:
        out.append(placed(m, 17, 236, 56, 40))
    out.append(art(m.prims([E(150, 160, 40, 14, "#6a5a48", INK, 2)])))   # the rope drum
    if rope:
        out.append(placed(m, 4, 150, 156, 50))
    # the lever and the drawer
    out.append(art(m.prims([R(262, 120, 14, 60, METAL_D, INK, 2, 4),
                            E(269, 120 + 50 * min(1.0, turn * 3), 12, 12, RED, INK, 2)])))
    dy = 40 * drawer
    out.append(art(m.prims([R(60, 200 + dy, 180, 60, grad(WOOD_L, WOOD_D), INK, 3, 6), R(130, 222 + dy, 40, 12, BRASS, INK, 2, 4)])))
    return out


M12_ROOM = Map(90, 150, 0.66)
M12_NEAR = Map(218, 96, 0.88)
room_picture(12, [clockwork(M12_ROOM), clockwork(M12_ROOM, True), clockwork(M12_ROOM, True, True, 1.0, 1.0) +
                  [item("obj29_0", 29, M12_ROOM.x(150), M12_ROOM.y(250), 40)]])
symbol("L2_m12_Lever", [art(clear_backing(M12_NEAR.prims([R(236, 96, 62, 108, "#00000000", None)])))])
_c12 = on(1, clockwork(M12_NEAR)) + [near_hit(M12_NEAR, 204, 24, 64, 64), caption("Set a star in the clockwork's top")]
_c12 += on(2, clockwork(M12_NEAR, True)) + [near_hit(M12_NEAR, 96, 130, 108, 56, "hitMc1", 2),
                                             caption("Now wind a rope on its drum", 2)]
_c12 += on(3, clockwork(M12_NEAR, True, True)) + [inst("clickmc", "L2_m12_Lever", frames=3),
                                                   caption("Pull the lever", 3)]
_c12 += [c for i in range(6) for c in on(4 + i, clockwork(M12_NEAR, True, True, (i + 1) / 6, (i + 1) / 6))]
_c12 += on(10, clockwork(M12_NEAR, True, True, 1.0, 1.0)) + [item("obj29_0", 29, M12_NEAR.x(40), M12_NEAR.y(262), 90, 10),
                                                             caption("The drawer slid out: take what is in it", 10)]
closeup(12, 4, 10, [1, 2, 3, 4, 10], _c12)
hotspot(12, 4, "L2_m12_1", room_sym="L2_m12_2")


# --- m13: an open crate with the green bottle (item 6) in its straw ---
def crate(m, full):
    out = [art(m.prims([R(0, 30, 200, 120, grad(WOOD_L, WOOD), INK, 4, 4), L([0, 70, 200, 70], WOOD_D, 3),
                        L([0, 110, 200, 110], WOOD_D, 3), P([0, 30, 30, 10, 170, 10, 200, 30], "#e8cf7a", INK, 2)]))]
    return out


M13_ROOM = Map(296, 286, 0.5)
M13_NEAR = Map(192, 118, 1.64)
room_picture(13, [crate(M13_ROOM, True) + [item(None, 6, M13_ROOM.x(100), M13_ROOM.y(10), 40)], crate(M13_ROOM, False)])
closeup(13, 4, 1, [1], [caption(LOOK_HINT), *crate(M13_NEAR, True), item("obj6_0", 6, M13_NEAR.x(100), M13_NEAR.y(20), 120)])
hotspot(13, 4, "L2_m13_1", room_sym="L2_m13_2")


# --- m14: the high shelf, out of reach until the ladder stands: the playing card (item 25) ---
def high_shelf(m):
    return [art(m.prims([R(0, 60, 220, 16, grad(WOOD_L, WOOD_D), INK, 3, 4), P([20, 76, 40, 76, 30, 100], WOOD_D, INK, 2),
                         P([180, 76, 200, 76, 190, 100], WOOD_D, INK, 2), R(140, 10, 40, 50, "#8a5bb0", INK, 2, 4)]))]


M14_ROOM = Map(440, 56, 0.7)
M14_NEAR = Map(120, 120, 2.1)
room_picture(14, [high_shelf(M14_ROOM) + [item(None, 25, M14_ROOM.x(80), M14_ROOM.y(40), 30)], high_shelf(M14_ROOM)])
closeup(14, 4, 1, [1], [caption(LOOK_HINT), *high_shelf(M14_NEAR), item("obj25_0", 25, M14_NEAR.x(80), M14_NEAR.y(30), 110)])
hotspot(14, 4, "L2_m14_1", room_sym="L2_m14_2")


# --- the ladder: folded on the floor under a pulley; the gold ring (24) on the pulley's hook and it
#     stands up to the high shelf at once ---
def ladder_art(up):
    if not up:
        return [R(420, 356, 200, 18, WOOD, INK, 3, 4)] + [L([440 + i * 30, 358, 440 + i * 30, 372], WOOD_D, 4) for i in range(6)]
    rails = [L([460, 372, 490, 130], WOOD_D, 8), L([540, 372, 570, 130], WOOD_D, 8)]
    rungs = [L([460 + 30 * f, 372 - 242 * f, 540 + 30 * f, 372 - 242 * f], WOOD, 6) for f in (0.1, 0.28, 0.46, 0.64, 0.82)]
    return rails + rungs


PULLEY = [E(630, 300, 20, 20, METAL, INK, 3), E(630, 300, 6, 6, DARK, None), L([630, 320, 630, 340], INK, 3),
          P([620, 340, 640, 340, 630, 354], METAL_D, INK, 2)]
# The empty hook shows faintly what hangs on it, and a tag says what to do; the test clip covers
# the pulley and its hook whole.
_ring_ghost = item(None, 24, 630, 350, 30, 1)
_ring_ghost["alpha"] = 0.35
symbol("L2_Ladder", [
    art(ladder_art(False) + PULLEY, 1), _ring_ghost,
    art([L([608, 318, 622, 330], INK, 2), R(500, 296, 110, 26, PAPER, INK, 2, 5),
         T("Hang a ring", 500, 299, 110, 20, 16, INK, True)], 1),
    hit("hitMc", 598, 272, 64, 94, 1),
    art(ladder_art(True) + PULLEY, 2), item(None, 24, 630, 350, 30, 2),
], frames=2, labels=labels_of(("a1", 1), ("a2", 2)))


# =============================================================================================
# View a5: the kitchen (m15 spice cupboard, m16 stove, m17 drawer, m18 sink)
# =============================================================================================
BOX_NEAR = Map(208, 100, 0.95)   # a socket box seen near, under the caption
M15_ROOM, M15_NEAR = Map(80, 76, 0.48), BOX_NEAR
M16_ROOM, M16_NEAR = Map(222, 200, 0.56), BOX_NEAR
M17_ROOM, M17_NEAR = Map(390, 256, 0.38), BOX_NEAR
M18_ROOM, M18_NEAR = Map(516, 220, 0.4), BOX_NEAR
# (hotspot, colour, the words on its front, the item it takes, its reward)
KITCHEN = [
    (15, "#5c9a4e", "Spices: a candle", 7, 8, M15_ROOM, M15_NEAR),
    (16, "#4a4e58", "Stove: a feather", 13, 14, M16_ROOM, M16_NEAR),
    (17, "#a8743f", "Drawer: a bulb", 10, 11, M17_ROOM, M17_NEAR),
    (18, "#c9d3d8", "Sink: a cup", 18, 19, M18_ROOM, M18_NEAR),
]
for _k, _col, _words, _in, _out, _room, _near in KITCHEN:
    def _draw(m, state, t=0.0, _col=_col, _words=_words, _in=_in):
        return socket_box(m, _col, _words, state=state, t=t, n_in=_in)
    def _plain(m, state, _col=_col, _in=_in):
        return socket_box(m, _col, None, state=state, n_in=_in)
    room_picture(_k, [_plain(_room, 0), _plain(_room, 2) + [item("obj%d_0" % _out, _out, _room.x(150), _room.y(190), 40)]])
    drop_closeup(_k, 5, _draw, _near, (110, 70, 80, 80), _in, ("obj%d_0" % _out, _out, 150, 190, 90),
                 hint="Put a %s in the socket" % item_name(_in))
    hotspot(_k, 5, "L2_m%d_1" % _k, room_sym="L2_m%d_2" % _k)


# =============================================================================================
# View a6: the bedroom (m19 sea chest, m20 wardrobe, m21 nightstand, m22 bed)
# =============================================================================================
M19_ROOM, M19_NEAR = Map(80, 276, 0.5), BOX_NEAR
room_picture(19, [socket_box(M19_ROOM, "#3f6fb0", None, state=0, n_in=3),
                  socket_box(M19_ROOM, "#3f6fb0", None, state=2, n_in=3) +
                  [item("obj5_0", 5, M19_ROOM.x(150), M19_ROOM.y(190), 40)]])
drop_closeup(19, 6, lambda m, s, t=0.0: socket_box(m, "#3f6fb0", "Sea chest: a hammer", state=s, t=t, n_in=3),
             M19_NEAR, (110, 70, 80, 80), 3, ("obj5_0", 5, 150, 190, 90), hint="Put a hammer in the socket")
hotspot(19, 6, "L2_m19_1", room_sym="L2_m19_2")


M20_DIALS = (30, 118, 0.52)   # the row of dials across the wardrobe's doors


def wardrobe(m, state, t=0.0, digits=(1, 1, 1, 1)):
    out = [art(m.prims([R(0, 0, 240, 320, grad("#9a6ab0", "#5f3c7c"), INK, 4, 8), R(12, 12, 216, 296, "#2b2030", INK, 3, 4),
                        R(30, 240, 180, 8, "#5a4a60", None)]))]
    opened = t if state == 1 else (1.0 if state == 2 else 0.0)
    dw = 108 * (1 - opened) + (10 if opened >= 1 else 0)
    out.append(art(m.prims([R(12, 12, dw, 296, grad("#b088c8", "#7a5898"), INK, 3, 4),
                            R(228 - dw, 12, dw, 296, grad("#b088c8", "#7a5898"), INK, 3, 4)])))
    if opened < 0.2:
        out.append(art(m.prims([R(24, 110, 192, 60, "#2c3036", INK, 3, 8)])))
        out.append(art(dial_row(m.x(M20_DIALS[0]), m.y(M20_DIALS[1]), digits, m.d(1) * M20_DIALS[2])))
    return out


M20_ROOM, M20_NEAR = Map(266, 90, 0.72), Map(250, 94, 0.83)
room_picture(20, [wardrobe(M20_ROOM, 0),
                  wardrobe(M20_ROOM, 2, 1.0, ANS_M20) + [item("obj10_0", 10, M20_ROOM.x(120), M20_ROOM.y(200), M20_ROOM.d(100))]])
dial_lock(20, 6, "Wardrobe", wardrobe, M20_NEAR, "L2_Dial10", ANS_M20, [("obj10_0", 10, 120, 200, 100)], M20_DIALS)
hotspot(20, 6, "L2_m20_1", room_sym="L2_m20_2")


def nightstand():
    return [R(0, 40, 150, 140, grad(WOOD_L, WOOD_D), INK, 4, 6), R(14, 80, 122, 40, WOOD, INK, 2, 4),
            R(64, 94, 22, 10, BRASS, INK, 1.5, 3), E(75, 20, 30, 20, "#f2e2a0", INK, 3), L([75, 40, 75, 30], INK, 3)]


M21_ROOM, M21_NEAR = Map(440, 262, 0.6), Map(241, 96, 1.45)
closeup(21, 6, 1, [1], [caption(LOOK_HINT), art(M21_NEAR.prims(nightstand())), item("obj1_0", 1, M21_NEAR.x(75), M21_NEAR.y(60), 110)])
hotspot(21, 6, "L2_m21_1", room_art=clear_backing(M21_ROOM.prims(nightstand())))


def bed(m_pillow=True):
    return [R(0, 60, 200, 80, grad("#e8e0f8", "#b8a8d8"), INK, 3, 8), R(-10, 0, 20, 150, WOOD_D, INK, 3, 4),
            R(190, 40, 20, 110, WOOD_D, INK, 3, 4), E(40, 58, 34, 18, WHITE, INK, 3)]


M22_ROOM, M22_NEAR = Map(555, 300, 0.5), Map(170, 96, 1.76)
closeup(22, 6, 1, [1], [caption(LOOK_HINT), art(M22_NEAR.prims(bed())), item("obj12_0", 12, M22_NEAR.x(40), M22_NEAR.y(40), 100)])
hotspot(22, 6, "L2_m22_1", room_art=clear_backing(M22_ROOM.prims(bed())))


# =============================================================================================
# The close-up window "InWind": the close-ups of the five items that open (frames 1..5) and
# "empty" (closed) on frame 6. While open it darkens and covers the room and its arrows.
# =============================================================================================
PANEL = (40, 58, 620, 378)   # clear of the shell's bar and counters


def window_frame():
    x, y, w, h = PANEL
    return [R(0, 0, W, H, "#140e14b0", None), R(x + 4, y + 8, w, h, "#00000050", None, 0, 22),
            R(x, y, w, h, grad("#f4f0ff", "#d8d0ea"), INK, 4, 22), R(x + 12, y + 12, w - 24, h - 24, None, "#a8a0c8", 2, 16)]


def big_item(n, cx=200, cy=220, size=220):
    return item(None, n, cx, cy, size)


def slot(cx, cy, r=40):
    return art(socket(cx, cy, r))


def window_words(text, frames):
    return art([T(text, 60, 70, 580, 30, 20, INK, True)], frames)


def window_drop(n_self, n_in, reward, steps=4, words=""):
    """A window close-up: the item large, a socket for n_in; "a1" waits, "a2" takes it (over
    `steps` frames, or none), "a3" shows the reward. The test clip covers the item and its
    socket both: the drop is on the thing as drawn."""
    target = hit("hitMc", 86, 106, 434, 228, 1)
    if steps == 0:
        return [big_item(n_self), slot(470, 200), target, window_words(words, 1), window_words(TAKE_HINT, 2),
                item(None, n_in, 470, 200, 64, 2), item(reward[0], reward[1], 470, 330, 100, 2)], 2, [1, 2]
    last = 2 + steps
    ch = [big_item(n_self), slot(470, 200), target, window_words(words, 1), window_words(TAKE_HINT, last),
          item(None, n_in, 470, 200, 64, (2, last))]
    ch += [art(shine(470, 200, 40 + 14 * i), 2 + i) for i in range(steps)]
    ch.append(item(reward[0], reward[1], 470, 330, 100, last))
    return ch, last, [1, 2, last]


for _k, (_self, _in, _rew, _steps, _words) in {
    1: (14, 5, ("obj15_0", 15), 4, "Set a gem in the book's cover"),
    3: (1, 2, ("obj3_0", 3), 0, "Put a coin in the key's tag"),
    4: (26, 20, ("obj27_0", 27), 0, "Press a mushroom on the envelope's seal"),
    5: (9, 12, ("obj13_0", 13), 0, "Fit a gear on the shovel's handle"),
}.items():
    _ch, _frames, _labs = window_drop(_self, _in, _rew, _steps, _words)
    symbol("L2_in_%d" % _k, _ch, frames=_frames, labels=labels_of(*[("a%d" % (i + 1), f) for i, f in enumerate(_labs)]))

# in_2: the little chest with three sockets: the bell (23), the apple (21), the green key (16);
# then it opens on the gold ring (24).
# Shut while it waits, its lid up once the third socket is filled (the chest's drawing, 200 wide).
_in2 = [item(None, 22, 180, 220, 200, (1, 11)), *on(12, chest_art(Map(80, 147, 2 / 3), 2)),
        window_words("Fill its sockets in order: bell, apple, key", (1, 11)), window_words(TAKE_HINT, 12)]
for _i, (_n, _fr) in enumerate(((23, (2, 12)), (21, (3, 12)), (16, (8, 12)))):
    _cx = 380 + _i * 100
    _in2 += [slot(_cx, 200, 38), item(None, _n, _cx, 200, 60, _fr)]
    _hint = item(None, _n, _cx, 200, 44, (1, _fr[0] - 1)) if _fr[0] > 1 else None
    if _hint:
        _hint["alpha"] = 0.3      # the socket shows faintly what goes in it
        _in2.append(_hint)
_in2 += [hit("hitMc", 334, 154, 92, 92, 1), hit("hitMc1", 434, 154, 92, 92, 2), hit("hitMc2", 534, 154, 92, 92, 7)]
_in2 += [art(shine(480, 200, 40 + 14 * i), 3 + i) for i in range(4)] + [art(shine(580, 200, 40 + 14 * i), 8 + i) for i in range(3)]
_in2 += [item("obj24_0", 24, 480, 330, 100, 12)]
symbol("L2_in_2", _in2, frames=12, labels=labels_of(("a1", 1), ("a2", 2), ("a3", 3), ("a4", 7), ("a5", 8), ("a6", 12)))

symbol("L2_InWind", [art(window_frame(), (1, 5))] + [inst("in_%d" % k, "L2_in_%d" % k, frames=k) for k in range(1, 6)],
       frames=6, labels=labels_of(*[("a%d" % k, k) for k in range(1, 6)], ("empty", 6)))


# =============================================================================================
# The six views and the scene
# =============================================================================================
def kitchen():
    """The kitchen's wall: a hood over the stove, a tap over the sink, a lamp over the drawer,
    jars on the spice cupboard and a window with a check curtain."""
    prims = house_wall(5)
    prims += [P([250, 190, 362, 190, 340, 130, 272, 130], grad(METAL_L, METAL), INK, 3), R(296, 26, 20, 104, METAL, INK, 2)]
    prims += [L([576, 216, 576, 186, 600, 186], METAL_D, 8), E(576, 182, 9, 6, RED, INK, 2)]
    prims += [L([447, 26, 447, 222], INK, 2), P([425, 248, 469, 248, 458, 222, 436, 222], "#5c9a4e", INK, 2),
              E(447, 250, 10, 5, "#fff2a0", None)]
    for i, c in enumerate((RED, GOLD, GREEN, BLUE)):
        # short jars, so their lids stay below the shell's bar
        prims += [R(92 + i * 34, 60, 24, 16, lighten(c, 0.3), INK, 2, 4), R(92 + i * 34, 57, 24, 6, WOOD_D, INK, 1.5, 2)]
    prims += [R(500, 50, 130, 110, grad("#8fc4ea", "#d8eef8"), INK, 4, 4), L([565, 50, 565, 160], INK, 3),
              L([500, 105, 630, 105], INK, 3), P([494, 44, 540, 44, 520, 130, 494, 150], "#e2705f", INK, 2),
              P([636, 44, 590, 44, 610, 130, 636, 150], "#e2705f", INK, 2)]
    return prims


VIEW_BACK = {1: hangar_wall, 2: courtyard, 3: lambda: house_wall(3), 4: lambda: house_wall(4), 5: kitchen,
             6: lambda: house_wall(6)}
# Clips of a view under its hotspots (they catch no taps meant for a hotspot).
VIEW_CLIPS = {1: [inst("plane", "L2_Plane")], 2: [inst("water", "L2_Water"), inst("stone", "L2_Stone")],
              4: [inst("ladder", "L2_Ladder")]}
VIEW_HOTSPOTS = {1: [1, 2], 2: [3, 4, 5, 6, 7], 3: [8, 9, 10, 11], 4: [12, 13, 14], 5: [15, 16, 17, 18],
                 6: [19, 20, 21, 22]}
# Loose items lie on the floor on a pad a thumb can hit, clear of the banner's place on a phone.
LOOSE = {1: ("obj28_0", 28, 656, 394, 52), 3: ("obj23_0", 23, 210, 394, 52), 4: ("obj2_0", 2, 380, 394, 50),
         5: ("obj16_0", 16, 140, 394, 52), 6: ("obj22_0", 22, 400, 394, 56)}

for _v in range(1, 7):
    ch = [art(VIEW_BACK[_v]())] + VIEW_CLIPS.get(_v, [])
    for _k in VIEW_HOTSPOTS[_v]:
        ch.append(inst("m%d" % _k, "L2_m%d" % _k))
    if _v in LOOSE:
        nm, n, cx, cy, sz = LOOSE[_v]
        ch.append(S.loose(nm, n, cx, cy, sz, shadow=True))
    symbol("L2_View%d" % _v, ch)

CLOSE_XY = (636, 54)
symbol("LevelMClip5", [
    *[inst("Clip%d" % v, "L2_View%d" % v, frames=v) for v in range(1, 7)],
    inst("RightBtn", "L2_BtnRight", W - ARROW - 6, 200, (1, 6)),
    inst("LeftBtn", "L2_BtnLeft", 6, 200, (1, 6)),
    inst("UpBtn", "L2_BtnUp", (W - ARROW) / 2, 8, (1, 6), visible=False),
    inst("DownBtn", "L2_BtnDown", (W - ARROW) / 2, 370, (1, 6), visible=False),   # above the banner's 50 units
    inst("InWind", "L2_InWind", frames=(1, 6)),
    inst("CloseBtn", "L2_BtnClose", CLOSE_XY[0], CLOSE_XY[1], (1, 6), visible=False),
], frames=6, labels=labels_of(*[("a%d" % v, v) for v in range(1, 7)]))


# =============================================================================================
# What the level script reaches in the scene (the checker's table)
# =============================================================================================
def hp(k, *rest):
    return ".".join(["Clip%d" % S.hotspots[k], "m%d" % k] + list(rest))


DIALS = ["c1", "c2", "c3", "c4"]


def single(k, reward):
    return (hp(k, "m%d_1" % k), [("a1!", ["hitMc"]), ("a2", []), ("a3", [reward] if reward else [])])


REQUIRED = [
    ("", [("a1", ["Clip1", "InWind", "CloseBtn", "RightBtn", "LeftBtn", "UpBtn", "DownBtn"]), ("a2", ["Clip2"]),
          ("a3", ["Clip3"]), ("a4", ["Clip4"]), ("a5", ["Clip5"]), ("a6", ["Clip6"])]),
    ("Clip1", [(None, ["obj28_0", "plane", "m1", "m2"])]),
    ("Clip2", [(None, ["stone", "water", "m3", "m4", "m5", "m6", "m7"])]),
    ("Clip3", [(None, ["obj23_0", "m8", "m9", "m10", "m11"])]),
    ("Clip4", [(None, ["obj2_0", "ladder", "m12", "m13", "m14"])]),
    ("Clip5", [(None, ["obj16_0", "m15", "m16", "m17", "m18"])]),
    ("Clip6", [(None, ["obj22_0", "m19", "m20", "m21", "m22"])]),
    ("Clip1.plane", [("a1!", ["hitMc"]), ("a2", []), ("a3", ["rr"])]),
    ("Clip4.ladder", [("a1!", ["hitMc"]), ("a2", [])]),
    ("Clip2.stone", [("a1", []), ("a2", []), ("a3", [])]),
    ("Clip2.water", [("a1", []), ("a2", []), ("a3", ["s1", "s2"])]),
    (hp(1, "m1_2"), [("a1", []), ("a2", []), ("a3", ["obj18_0"])]),
    (hp(1, "m1_1"), [("a1!", ["hitMc"]), ("a2", []), ("a3!", ["hitMc1"]), ("a4", []), ("a5", ["obj18_0"])]),
    (hp(2, "m2_2"), [("a1", []), ("a2", []), ("a3", []), ("a4$", [])]),
    (hp(2, "m2_1"), [("a1!", ["hitMc"]), ("a2", []), ("a3", [])]),
    (hp(3, "m3_2"), [("a1", []), ("a2", ["obj17_0"])]),
    (hp(3, "m3_1"), [("a1", ["clickmc"]), ("a2", DIALS), ("a3", []), ("a4$", ["obj17_0"])]),
    (hp(4, "m4_2"), [("a1", ["b1"]), ("a2", []), ("a3$", [])]),
    (hp(4, "m4_1"), [("a1!", ["hitMc"]), ("a2!", ["hitMc1"]), ("a3", []), ("a4$", [])]),
    (hp(5, "m5_2"), [("a1", []), ("a2", [])]),
    single(5, None),
    (hp(6, "m6_2"), [("a1", []), ("a2", ["obj26_0"])]),
    single(6, "obj26_0"),
    (hp(7, "m7_1"), [("a1", ["obj7_0", "obj9_0"])]),
    (hp(8, "m8_2"), [("a1", []), ("a2", ["obj20_0", "obj21_0"])]),
    (hp(8, "m8_1"), [("a1", ["clickmc"]), ("a2", DIALS), ("a3", []), ("a4$", ["obj20_0", "obj21_0"])]),
    (hp(9, "m9_2"), [("a1", []), ("a2", [])]),
    (hp(9, "m9_1"), [("a1!", ["hitMc"]), ("a2", []), ("a3", ["clickmc"]), ("a4$", [])]),
    (hp(10, "m10_2"), [("a1", []), ("a2", ["obj4_0"])]),
    single(10, "obj4_0"),
    single(11, None),
    (hp(12, "m12_2"), [("a1", []), ("a2", []), ("a3", ["obj29_0"])]),
    (hp(12, "m12_1"), [("a1!", ["hitMc"]), ("a2!", ["hitMc1"]), ("a3", ["clickmc"]), ("a4", []), ("a5$", ["obj29_0"])]),
    (hp(13, "m13_2"), [("a1", []), ("a2", [])]),
    (hp(13, "m13_1"), [("a1", ["obj6_0"])]),
    (hp(14, "m14_2"), [("a1", []), ("a2", [])]),
    (hp(14, "m14_1"), [("a1", ["obj25_0"])]),
] + [x for k, r in ((15, 8), (16, 14), (17, 11), (18, 19), (19, 5)) for x in
     ((hp(k, "m%d_2" % k), [("a1", []), ("a2", ["obj%d_0" % r])]), single(k, "obj%d_0" % r))] + [
    (hp(20, "m20_2"), [("a1", []), ("a2", ["obj10_0"])]),
    (hp(20, "m20_1"), [("a1", ["clickmc"]), ("a2", DIALS), ("a3", []), ("a4$", ["obj10_0"])]),
    (hp(21, "m21_1"), [("a1", ["obj1_0"])]),
    (hp(22, "m22_1"), [("a1", ["obj12_0"])]),
    ("InWind", [("a%d" % k, ["in_%d" % k]) for k in range(1, 6)] + [("empty", [])]),
    ("InWind.in_1", [("a1!", ["hitMc"]), ("a2", []), ("a3$", ["obj15_0"])]),
    ("InWind.in_2", [("a1!", ["hitMc"]), ("a2!", ["hitMc1"]), ("a3", []), ("a4!", ["hitMc2"]), ("a5", []),
                     ("a6$", ["obj24_0"])]),
    ("InWind.in_3", [("a1!", ["hitMc"]), ("a2$", ["obj3_0"])]),
    ("InWind.in_4", [("a1!", ["hitMc"]), ("a2$", ["obj27_0"])]),
    ("InWind.in_5", [("a1!", ["hitMc"]), ("a2$", ["obj13_0"])]),
] + [(hp(k), [("a1", []), ("a2", ["m%d_1" % k])]) for k in range(1, 23)]

CONTROLS = [(hp(3, "m3_1"), "a2", DIALS, 8), (hp(8, "m8_1"), "a2", DIALS, 11), (hp(20, "m20_1"), "a2", DIALS, 11)]

# What a player taps: the scene's buttons, hotspots and loose items, the close-ups' rewards, their
# `clickmc` and the dials of the three locks, the window's rewards.
TAPPABLE = SCENE_TOUCH["tappable"][:2] + [
    r"\.m\d+_1\.(obj\d+_0|clickmc)$",
    r"\.m(3|8|20)_1\.c\d$",
    r"^InWind\.in_\d\.obj\d+_0$",
]
# Every close-up says what to do where it opens, where it waits for a drop or a tap and where it
# ends (the labels a close-up rests on, from the table above).
CAPTIONED = [(path, lab.rstrip("!$")) for path, labs in REQUIRED
             if re.search(r"\.m\d+_1$|^InWind\.in_\d$", path)
             for i, (lab, kids) in enumerate(labs)
             if i in (0, len(labs) - 1) or lab.endswith("!") or "clickmc" in kids]
# Every hint and label is read clear of the shell's bar, countdown and banner.
TABLE = Table("LevelMClip5", REQUIRED, CONTROLS,
              extra=[text_clear_of_covers(SCENE_TOUCH["covers"]), captions_on(CAPTIONED)],
              **dict(SCENE_TOUCH, tappable=TAPPABLE))


# What this module writes, how each file is checked, whether the level menu opens its door, and the
# level's name under its picture on the level panel (it names the rooms drawn here).
OUTPUTS = [S.lib]
OPEN = True
NAME = "The aviator's house"
TABLES = {S.lib.filename: TABLE}
