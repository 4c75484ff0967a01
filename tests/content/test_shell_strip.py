"""The shell's check of the inventory strip against the banner's place, on the shell's own drawn
strip: each case moves or grows one part of it the way a layout change could, and expects the
problem that names it; the strip as drawn has none."""
import copy
import json
import os
import sys
import unittest

sys.path.insert(0, os.environ.get("FOURDOORS_TOOLS", os.path.join(os.path.dirname(__file__), "..", "..", "tools")))

from fourdoors_content.levels import main   # noqa: E402


def slot_lower(syms, clip="UI_Content4", slot="nn4", dy=8):
    """A slot of the first page drawn lower: its icon would reach the banner."""
    for c in syms[clip]["children"]:
        if c.get("name") == slot:
            c["y"] += dy


def icon_taller(syms, dy=10):
    """The icon tile drawn taller than the slot: the fifth slot's icon reaches the banner."""
    for c in syms["UI_IconTile"]["children"]:
        for p in c.get("draw", []):
            if "rect" in p:
                p["rect"][3] += dy


def slot_higher(syms):
    """The first slot drawn up under the arrow bar: its icon would be cut by the bar."""
    slot_lower(syms, "UI_Content7", "nn5", -40)


class StripClearOfTheBanner(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # main.json as the generator writes it (the content_regenerates test keeps it so).
        package = os.path.dirname(os.path.dirname(os.path.abspath(main.__file__)))
        with open(os.path.join(package, "..", "..", "content", "main.json")) as f:
            cls.syms = json.load(f)["symbols"]

    def test_the_strip_as_drawn_lies_clear(self):
        self.assertEqual(main.check_strip_page(self.syms), [])

    def test_a_part_moved_or_grown_is_named(self):
        cases = [
            (slot_lower, "UI_Content4.nn4:"),
            (icon_taller, "UI_Content4.md1 in nn4:"),
            (slot_higher, "UI_Content7.nn5:"),
        ]
        for change, want in cases:
            with self.subTest(change.__name__):
                syms = copy.deepcopy(self.syms)
                change(syms)
                problems = main.check_strip_page(syms)
                self.assertTrue(any(p.startswith(want) for p in problems), problems)


if __name__ == "__main__":
    unittest.main()
