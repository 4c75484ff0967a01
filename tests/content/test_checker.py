"""The content checker against a small scene: each case breaks one rule a level script relies on
and expects the problem that names it; the intact scene has none."""
import copy
import os
import sys
import unittest

sys.path.insert(0, os.environ.get("FOURDOORS_TOOLS", os.path.join(os.path.dirname(__file__), "..", "..", "tools")))

from fourdoors_content.checker import (Table, captions_on, check, closeups_have_captions,   # noqa: E402
                                       text_clear_of_covers)


def scene():
    """A root with one hotspot whose close-up waits for a drop on "a1", records it on "a2", steps
    two dials on "a3" and plays a mark on from "a1"."""
    return {
        "Root": {"frames": 1, "children": [{"name": "m1", "symbol": "Spot"}]},
        "Spot": {"frames": 2, "labels": {"a1": 1, "a2": 2}, "stopped": True,
                 "children": [{"name": "m1_1", "symbol": "Close", "frames": [2, 2]}]},
        "Close": {"frames": 5, "labels": {"a1": 1, "a2": 2, "a3": 5}, "stopped": True, "children": [
            {"name": "hitMc", "symbol": "Hit", "frames": [1, 1]},
            {"name": "same1", "symbol": "Mark", "frames": [1, 4]},
            {"name": "d1", "symbol": "Dial", "frames": [5, 5]},
            {"name": "d2", "symbol": "Dial", "frames": [5, 5]},
        ]},
        "Hit": {"frames": 1, "children": []},
        "Dial": {"frames": 3, "stopped": True, "children": []},
        "Mark": {"frames": 3, "labels": {"a1": 1, "a2": 2, "a3": 3}, "stopped": True, "children": []},
    }


TABLE = Table("Root", [
    ("m1", [("a1", []), ("a2", ["m1_1"])]),
    ("m1.m1_1", [("a1!", ["hitMc"]), ("a2", []), ("a3$", ["d1", "d2"])]),
], controls=[("m1.m1_1", "a3", ["d1", "d2"], 3)], marks=[("m1.m1_1", ["a1", "a2", "a3"])],
    marks_play_on=[("m1.m1_1", "a1")])


def moved(sym, label, frame):
    def f(s):
        s[sym]["labels"][label] = frame
    return f


def child(sym, name, **changes):
    def f(s):
        c = next(c for c in s[sym]["children"] if c.get("name") == name)
        c.update(changes)
    return f


CASES = [
    # (what breaks, change to the scene, words of the problem)
    ("a child the script reaches is not on its frame", child("Close", "d2", frames=[4, 4]),
     "m1.m1_1: no child 'd2' on frame 5"),
    ("the drop is not recorded on the very next frame", moved("Close", "a2", 3),
     "\"a2\" must follow \"a1\" on the next frame"),
    ("the end label is not the last frame", moved("Close", "a3", 4), "\"a3\" must be the last frame (5)"),
    ("a1 is not on frame 1", moved("Spot", "a1", 2), "m1: \"a1\" is not on frame 1"),
    ("a label the script wires is missing", lambda s: s["Spot"]["labels"].pop("a2"), "labels ['a1'], wanted"),
    ("a clip the script moves plays", lambda s: s["Close"].pop("stopped"), "must be drawn stopped"),
    ("a control has no wrap frame", lambda s: s["Dial"].update(frames=2), "m1.m1_1.d1: 2 frames, wanted 3"),
    ("a mark lacks the label it stops on", lambda s: s["Mark"]["labels"].pop("a3"), "m1.m1_1.same1: labels"),
    ("a mark leaves before its animation ends", child("Close", "same1", frames=[1, 2]),
     "its animation needs it up to frame 3"),
    ("a clip on the path is missing", lambda s: s["Spot"]["children"].clear(), "m1.m1_1: clip not found"),
]


def expect_each_named(test, cases, make_scene, table):
    """Each case breaks one thing in a fresh scene; the checker names it."""
    for what, change, words in cases:
        with test.subTest(what):
            s = copy.deepcopy(make_scene())
            change(s)
            problems = check(s, table)
            test.assertTrue(any(words in p for p in problems), "%s: got %s" % (what, problems))


class CheckerTest(unittest.TestCase):
    def test_intact_scene_has_no_problem(self):
        self.assertEqual(check(scene(), TABLE), [])

    def test_each_broken_rule_is_named(self):
        expect_each_named(self, CASES, scene, TABLE)

    def test_missing_root_is_one_problem(self):
        s = scene()
        del s["Root"]
        self.assertEqual(check(s, TABLE), ["Root: root symbol not found"])

    def test_level_extra_check_runs(self):
        table = copy.copy(TABLE)
        table.extra = [lambda ct: ["extra saw %s" % ct.resolve("m1.m1_1")]]
        self.assertEqual(check(scene(), table), ["extra saw Close"])


def touch_scene():
    """A root with a Down arrow (56 by 56 at 322, 372) and a hotspot whose close-up holds a reward
    and a backdrop as wide as the view."""
    box = lambda w, h: [{"draw": [{"rect": [0, 0, w, h], "fill": "#00000000"}]}]
    return {
        "Root": {"frames": 1, "children": [{"name": "Clip1", "symbol": "View"},
                                           {"name": "DownBtn", "symbol": "Arrow", "x": 322, "y": 372}]},
        "Arrow": {"frames": 1, "children": box(56, 56)},
        "View": {"frames": 1, "children": [{"name": "m1", "symbol": "Spot", "x": 100, "y": 100}]},
        "Spot": {"frames": 2, "stopped": True, "children": [
            {"draw": [{"rect": [0, 0, 80, 60], "fill": "#a8743f"}], "frames": [1, 1]},
            {"name": "m1_1", "symbol": "Close", "x": -100, "y": -100, "frames": [2, 2]}]},
        "Close": {"frames": 1, "children": [
            {"draw": [{"rect": [0, 410, 700, 70], "fill": "#6e4726"}]},
            {"name": "obj6_0", "symbol": "Reward", "x": 150, "y": 150, "scaleX": 2, "scaleY": 2}]},
        "Reward": {"frames": 1, "children": box(30, 30)},
    }


TOUCH = Table("Root", [], tappable=[r"^DownBtn$", r"^Clip\d\.m\d+$", r"\.m\d+_1\.obj\d+_\d$"],
              closeups=[r"^Clip\d\.m\d+\.m\d+_1$"], arrows=["DownBtn"], covers=[((0, 0, 240, 56), "the bar")],
              art_covers=[((0, 0, 240, 56), "the bar")])


def reward(**changes):
    def f(s):
        s["Close"]["children"][1].update(changes)
    return f


TOUCH_CASES = [
    # (what breaks, change, words of the problem)
    ("a reward drawn too small for a thumb", reward(scaleX=1.5), "m1_1.obj6_0: hit area 45 by 60"),
    ("a hotspot too flat", lambda s: s["Spot"]["children"][0]["draw"][0].update(rect=[0, 0, 80, 40]),
     "Clip1.m1: hit area 80 by 40"),
    ("a reward under the Down arrow", reward(x=330, y=340), "Clip1.m1.m1_1.obj6_0: lies under DownBtn"),
    ("a hotspot under the shell's bar", lambda s: s["View"]["children"][0].update(y=30), "Clip1.m1: lies under the bar"),
    ("artwork under the Down arrow", lambda s: s["Close"]["children"].append(
        {"draw": [{"rect": [300, 300, 100, 80], "fill": "#ffffff"}]}), "Clip1.m1.m1_1: artwork at 300,300"),
    ("artwork under the shell's bar", lambda s: s["Close"]["children"].append(
        {"draw": [{"rect": [200, 30, 100, 80], "fill": "#ffffff"}]}), "Clip1.m1.m1_1: artwork at 200,30..300,110 lies under the bar"),
    ("a close-up's caption under the bar", lambda s: s["Close"]["children"].append(
        {"draw": [{"text": "Turn the dials", "box": [100, 20, 200, 30], "size": 20}]}), "lies under the bar"),
]


class TouchTest(unittest.TestCase):
    def test_large_enough_and_clear_of_the_arrow_has_no_problem(self):
        self.assertEqual(check(touch_scene(), TOUCH), [])

    def test_a_caption_whose_box_alone_reaches_the_bar_has_no_problem(self):
        # The box spans under the bar; the short word set in its middle does not.
        s = touch_scene()
        s["Close"]["children"].append({"draw": [{"text": "Open", "box": [100, 30, 500, 30], "size": 20}]})
        self.assertEqual(check(s, TOUCH), [])

    def test_each_fault_is_named(self):
        expect_each_named(self, TOUCH_CASES, touch_scene, TOUCH)


def with_text(x, y, w, align="center"):
    def f(s):
        s["Close"]["children"].append({"draw": [{"text": "Tap the scroll to read it", "box": [x, y, w, 30],
                                                 "size": 20, "align": align}]})
    return f


class TextTest(unittest.TestCase):
    """A hint is read where the shell draws nothing over it."""
    table = copy.copy(TOUCH)
    table.extra = [text_clear_of_covers(TOUCH.covers)]
    table.art_covers = []    # the close-up rule would name these lines too

    def test_lines_clear_of_the_bar_have_no_problem(self):
        for what, change in [("below the bar", with_text(150, 60, 400)),
                             ("beside it", with_text(250, 10, 300))]:
            with self.subTest(what):
                s = touch_scene()
                change(s)
                self.assertEqual(check(s, self.table), [])

    def test_a_line_under_the_bar_is_named(self):
        for what, change in [("set in the middle of its box", with_text(150, 30, 400)),
                             ("set from the left of its box", with_text(100, 20, 600, "left"))]:
            with self.subTest(what):
                s = touch_scene()
                change(s)
                self.assertEqual(check(s, self.table),
                                 ['Clip1.m1.m1_1: text "Tap the scroll to read it" lies under the bar'])


class CloseupCaptionTest(unittest.TestCase):
    """Every close-up says what to do there, in itself or in a clip it holds (a cover's label)."""
    table = copy.copy(TOUCH)
    table.extra = [closeups_have_captions(TOUCH.closeups)]

    def test_a_caption_in_the_close_up_or_in_a_clip_it_holds_has_no_problem(self):
        in_reward = lambda s: s["Reward"]["children"].append(
            {"draw": [{"text": "Take it", "box": [0, 0, 30, 20], "size": 16}]})
        for what, change in [("drawn in the close-up", with_text(150, 300, 400)), ("in the reward it holds", in_reward)]:
            with self.subTest(what):
                s = touch_scene()
                change(s)
                self.assertEqual(check(s, self.table), [])

    def test_a_close_up_without_any_text_is_named(self):
        self.assertEqual(check(touch_scene(), self.table), ["Clip1.m1.m1_1: close-up without a caption"])


def captioned_scene():
    """The small scene, its close-up saying what to do where the drop waits ("a1") and where it
    ends ("a3")."""
    s = scene()
    line = lambda text, frames: {"draw": [{"text": text, "box": [130, 56, 440, 28], "size": 18}], "frames": frames}
    s["Close"]["children"] += [line("Put a key in the lock", [1, 1]), line("Take what it gave", [5, 5])]
    return s


class LabelCaptionTest(unittest.TestCase):
    """A close-up says what to do on the labels it rests on."""
    table = copy.copy(TABLE)
    table.extra = [captions_on([("m1.m1_1", "a1"), ("m1.m1_1", "a3")])]

    def test_captions_where_it_rests_have_no_problem(self):
        self.assertEqual(check(captioned_scene(), self.table), [])

    def test_each_missing_caption_is_named(self):
        expect_each_named(self, [
            ("no line where the drop waits", lambda s: s["Close"]["children"].pop(4), 'no caption on "a1" (frame 1)'),
            ("the end's line only on the frame before it", lambda s: s["Close"]["children"][5].update(frames=[4, 4]),
             'no caption on "a3" (frame 5)'),
            ("the label it should be on is gone", lambda s: s["Close"]["labels"].pop("a3"), 'no label "a3" to caption'),
        ], captioned_scene, self.table)


if __name__ == "__main__":
    unittest.main()
