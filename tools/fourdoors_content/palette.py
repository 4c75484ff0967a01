"""Palette: the colours every picture of the game shares (ink outlines, wood, brass, paper).

One family for the shell and the four scenes, so that a room and the screens around it look like
one game. A level adds its own colours (its walls, its furniture) in its module.
"""

# ---------------------------------------------------------------------------------------------
# Outlines, materials, paper
# ---------------------------------------------------------------------------------------------
INK = "#3a2a1e"          # every outline
FONT_INK = INK           # text on paper
WOOD, WOOD_D, WOOD_L = "#a8743f", "#6e4726", "#cf9a60"
METAL, METAL_D, METAL_L = "#a9b2ba", "#5f6972", "#dde3e8"
BRASS, BRASS_D = "#d6a63a", "#8a6a2a"
PAPER, PAPER_D = "#f6eedb", "#e4d4b0"
GLASS = "#bfe3ef"
WHITE = "#ffffff"
DARK = "#2c2c36"         # holes, slots, the inside of things

# ---------------------------------------------------------------------------------------------
# Colours of things
# ---------------------------------------------------------------------------------------------
RED, ORANGE, GOLD = "#c4473a", "#e08a2e", "#e8c040"
GREEN, TEAL, BLUE, PURPLE = "#5c9a4e", "#2f8a8f", "#3f6fb0", "#8a5bb0"
LAMP_ON, LAMP_OFF = "#ffe27a", "#5b5f66"

# ---------------------------------------------------------------------------------------------
# The shell's night sky, shades and veils
# ---------------------------------------------------------------------------------------------
NIGHT, NIGHT2, NIGHT3 = "#1e2640", "#2d3a60", "#46598a"
SHADOW = "#00000033"     # a soft shadow under a thing in a room
SHADE = "#00000055"
DIM = "#140e0acc"        # the veil behind a dialog

# The four doors of the level menu, one colour (and its dark edge) a level.
DOOR_COLOURS = {1: ("#c4473a", "#8e2f26"), 2: ("#5c9a4e", "#3c6b32"),
                3: ("#3f6fb0", "#2a4c7c"), 4: ("#8a5bb0", "#5f3c7c")}


def lighten(c, k=0.45):
    """The colour moved k of the way to white."""
    r, g, b = int(c[1:3], 16), int(c[3:5], 16), int(c[5:7], 16)
    return "#%02x%02x%02x" % (int(r + (255 - r) * k), int(g + (255 - g) * k), int(b + (255 - b) * k))


def darken(c, k=0.35):
    """The colour moved k of the way to black."""
    r, g, b = int(c[1:3], 16), int(c[3:5], 16), int(c[5:7], 16)
    return "#%02x%02x%02x" % (int(r * (1 - k)), int(g * (1 - k)), int(b * (1 - k)))
