#!/usr/bin/env python3
"""Checks content/level1.json against what the level 1 script reaches in its scene.

Run: python3 tools/check_level1_content.py [path/to/level1.json]
Each line of REQUIRED below is a clip (a path of instance names from "LevelMClip4") with the
labels it must have, in frame order, and the children the script reaches on each label's frame.
"!" after a label: the label right after it must sit on the very next frame (a drop waits there).
"$" after a label: it must be the clip's last frame (the clip plays past it and is sent back).
Prints every problem found; exits 1 when there is one.
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
PATH = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "content", "level1.json")

VIEW = {k: v for v, ks in {1: range(1, 6), 2: range(6, 11), 3: range(11, 14), 4: range(14, 18),
                           5: range(18, 22), 6: range(22, 28)}.items() for k in ks}


def hp(k, *rest):
    return ".".join(["Clip%d" % VIEW[k], "m%d" % k] + list(rest))


def ds(n, p="d"):
    return ["%s%d" % (p, i) for i in range(1, n + 1)]


REQUIRED = [
    # clip path, [(label, [children])...]
    ("", [("a1", ["Clip1", "InWind", "CloseBtn", "RightBtn", "LeftBtn", "UpBtn", "DownBtn"]), ("a2", ["Clip2"]),
          ("a3", ["Clip3"]), ("a4", ["Clip4"]), ("a5", ["Clip5"]), ("a6", ["Clip6"])]),
    ("Clip1", [(None, ["obj24_0", "m1", "m2", "m3", "m4", "m5"])]),
    ("Clip2", [(None, ["m6", "m7", "m8", "m9", "m10"])]),
    ("Clip3", [(None, ["m11", "m12", "m13"])]),
    ("Clip4", [(None, ["m14", "m15", "m16", "m17"])]),
    ("Clip5", [(None, ["obj25_0", "m18", "m19", "m20", "m21"])]),
    ("Clip6", [(None, ["m22", "m23", "m24", "m25", "m26", "m27"])]),
    (hp(1, "m1_2"), [("a1", []), ("a2", []), ("a3", ["obj1_0"])]),
    (hp(1, "m1_1"), [("a1!", ["hitMc"]), ("a2", []), ("a3!", ["hitMc1"]), ("a4", []), ("a5", ["obj1_0"])]),
    (hp(2, "m2_2"), [("a1", []), ("a2", [])]),
    (hp(2, "m2_1"), [("a1!", ["hitMc"]), ("a2", []), ("a3", [])]),
    (hp(3, "m3_1"), [("a1", [])]),
    (hp(4, "m4_2"), [("a1", []), ("a2", ["obj2_0"])]),
    (hp(4, "m4_1"), [("a1", ["ClickMc"]), ("a2", ds(28)), ("a3", []), ("a4", ["obj2_0"])]),
    (hp(5, "m5_1"), [("a1", [])]),
    (hp(6, "m6_2"), [("a1", []), ("a2", ["obj18_0"])]),
    (hp(6, "m6_1"), [("a1", ["ClickMc"]), ("a2", ["d1", "d2"]), ("a3", []), ("a4", ["obj18_0"])]),
    (hp(7, "m7_1"), [("a1", ["ClickMc"]), ("a2", [])]),
    (hp(8, "m8_1"), [("a1!", ["hitMc"]), ("a2", []), ("a3", ["obj3_1"])]),
    (hp(9, "m9_2"), [("a1", []), ("a2", ["obj6_0"])]),
    (hp(9, "m9_1"), [("a1", ["ClickMc"]), ("a2", ds(5)), ("a3", []), ("a4", ["obj6_0"])]),
    (hp(10, "m10_2"), [("a1", ds(3, "same")), ("a2", ["obj19_0", "obj20_0", "obj21_0"])]),
    (hp(10, "m10_1"), [("a1!", ["hitMc"] + ds(3, "same")), ("a2", []), ("a3", ["obj19_0", "obj20_0", "obj21_0"])]),
    (hp(11, "m11_1"), [("a1", [])]),
    (hp(12, "m12_2"), [("a1", ["d1"]), ("a2", ["obj7_0"])]),
    (hp(12, "m12_2", "d1"), [("a1", []), ("a2", [])]),
    (hp(12, "m12_1"), [("a1", ["ClickMc", "d1"]), ("a2!", ["hitMc"]), ("a3", ds(9)), ("a4", []), ("a5", ["obj7_0"])]),
    (hp(13, "m13_2"), [("a1", []), ("a2", ["obj8_0", "obj4_3"])]),
    (hp(13, "m13_1"), [("a1", ["ClickMc"]), ("a2", ds(4)), ("a3", []), ("a4", ["obj8_0", "obj4_3"])]),
    (hp(14, "m14_2"), [("a1", ["d1"]), ("a2", [])]),
    (hp(14, "m14_2", "d1"), [("a1", []), ("a2", [])]),
    (hp(14, "m14_1"), [("a1", ["ClickMc", "m1"]), ("a2!", ["hitMc"]), ("a3", ds(8)), ("a4", []), ("a5$", [])]),
    (hp(15, "m15_2"), [("a1", []), ("a2", ["obj9_0"])]),
    (hp(15, "m15_1"), [("a1!", ["hitMc"]), ("a2", []), ("a3", ["obj9_0"])]),
    (hp(16, "m16_2"), [("a1", []), ("a2", ["obj10_0"])]),
    (hp(16, "m16_1"), [("a1", ["ClickMc"]), ("a2", ds(6, "m")), ("a3", []), ("a4", ["obj10_0"])]),
    (hp(17, "m17_2"), [("a1", []), ("a2", ["obj3_2", "obj3_3"])]),
    (hp(17, "m17_1"), [("a1", ["ClickMc"]), ("a2", []), ("a3", ["obj3_2", "obj3_3"])]),
    (hp(18, "m18_1"), [("a1!", ["hitMc"]), ("a2", []), ("a3$", [])]),
    (hp(19, "m19_2"), [("a1", []), ("a2", ["obj22_0"])]),
    (hp(19, "m19_1"), [("a1", ["ClickMc"]), ("a2", ds(3) + ds(3, "c")), ("a3", []), ("a4", ["obj22_0"])]),
    (hp(20, "m20_2"), [("a1", []), ("a2", []), ("a3", ["obj12_0"])]),
    (hp(20, "m20_1"), [("a1!", ["ClickMc"]), ("a2", []), ("a3", ["ClickMc1"]), ("a4", []), ("a5", ["obj12_0"])]),
    (hp(21, "m21_2"), [(None, ["obj11_0", "obj4_1"])]),
    (hp(21, "m21_1"), [("a1", ["obj11_0", "obj4_1"])]),
    (hp(22, "m22_2"), [("a1", []), ("a2", ["obj4_2"])]),
    (hp(22, "m22_1"), [("a1!", ["hitMc"]), ("a2", []), ("a3", ["obj4_2"])]),
    (hp(23, "m23_2"), [("a1", []), ("a2", [])]),
    (hp(23, "m23_1"), [("a1!", ["hitMc"]), ("a2", []), ("a3", ["obj13_0"])]),
    (hp(24, "m24_2"), [("a1", []), ("a2", ["Thankyoumc"])]),
    (hp(24, "m24_2", "Thankyoumc"), [("a1", []), ("a2$", [])]),
    (hp(24, "m24_1"), [("a1!", ["hitMc"]), ("a2", []), ("a3", [])]),
    (hp(25, "m25_2"), [("a1", []), ("a2", ["obj27_0"])]),
    (hp(25, "m25_1"), [("a1", ["ClickMc"]), ("a2", ds(6)), ("a3", []), ("a4", ["obj27_0"])]),
    (hp(26, "m26_2"), [("a1", ["c1", "c2"]), ("a2", ["obj14_0"])]),
    (hp(26, "m26_1"), [("a1!", ["hitMc"]), ("a2", ["d1", "d2", "c1", "c2"]), ("a3", []), ("a4", ["obj14_0"])]),
    (hp(27, "m27_2"), [("a1", []), ("a2", ["obj15_0"])]),
    (hp(27, "m27_1"), [("a1", ["ClickMc"]), ("a2", ds(28)), ("a3", []), ("a4", ["obj15_0"])]),
    ("InWind", [("a%d" % k, ["in_%d" % k] if k < 8 else []) for k in range(1, 9)] + [("empty", [])]),
    ("InWind.in_1", [("a1", ds(4, "n"))]),
    ("InWind.in_2", [("a1", ["ClickMc"]), ("a2!", ["hitMc"]), ("a3", []), ("a4", [])]),
    ("InWind.in_3", [("a1", ["ClickMc"]), ("a2", []), ("a3", ["obj16_0"])]),
    ("InWind.in_4", [("a1!", ["hitMc"]), ("a2", []), ("a3", ["obj17_0"])]),
    ("InWind.in_5", [("a1!", ["hitMc"] + ds(3, "same")), ("a2!", ["hitMc1"] + ds(3, "same")),
                     ("a3", ["obj5_1", "obj5_2", "obj5_3"])]),
    ("InWind.in_6", [("a1!", ["hitMc"]), ("a2", []), ("a3!", ["hitMc1"]), ("a4", []), ("a5!", ["hitMc2"]),
                     ("a6", []), ("a7", [])]),
    ("InWind.in_7", [("a1", ["ClickMc"]), ("a2", ["obj23_0"])]),
] + [(hp(k), [("a1", []), ("a2", ["m%d_1" % k])]) for k in range(1, 28)] + [
    ("InWind.in_1.n%d" % j, [("a1", ["ClickMc"]), ("a2", [])]) for j in range(1, 5)]

# Controls the script steps frame by frame: (clip path, label of their face, child names, frame count)
CONTROLS = [
    (hp(4, "m4_1"), "a2", ds(28), 3), (hp(9, "m9_1"), "a2", ds(5), 3), (hp(12, "m12_1"), "a3", ds(9), 5),
    (hp(13, "m13_1"), "a2", ds(4), 11), (hp(14, "m14_1"), "a3", ds(8), 5), (hp(19, "m19_1"), "a2", ds(3, "c"), 6),
    (hp(27, "m27_1"), "a2", ds(28), 3), (hp(16, "m16_1"), "a2", ds(6, "m"), 5), (hp(25, "m25_1"), "a2", ds(6), 2),
    (hp(26, "m26_1"), "a2", ["c1", "c2"], 2), (hp(26, "m26_2"), "a1", ["c1", "c2"], 2),
    (hp(6, "m6_1"), "a2", ["d1", "d2"], 1), (hp(19, "m19_1"), "a2", ds(3), 1), (hp(26, "m26_1"), "a2", ["d1", "d2"], 1),
    (hp(12, "m12_1"), "a1", ["d1"], 2), (hp(14, "m14_1"), "a1", ["m1"], 2),
]
# Marks: (clip path, labels wanted)
MARKS = [(hp(10, "m10_1"), ["a1", "a2", "a3"]), (hp(10, "m10_2"), ["a1", "a3"])]
# Marks played from their "a2" while their clip plays on from the label after the drop: (clip path,
# label of the drop). Each mark must stay (one instance) until it has reached its own "a3".
MARKS_PLAY_ON = [(hp(10, "m10_1"), "a1")]


def main():
    with open(PATH, encoding="utf-8") as f:
        syms = json.load(f)["symbols"]
    problems = []

    def spans(sym, name):
        out = []
        for c in syms[sym]["children"]:
            if c.get("name") == name:
                fr = c.get("frames", [1, syms[sym]["frames"]])
                out.append((fr[0], fr[1], c.get("symbol")))
        return out

    def resolve(path):
        sym = "LevelMClip4"
        for part in [p for p in path.split(".") if p]:
            sp = spans(sym, part)
            if not sp or not sp[0][2]:
                return None
            sym = sp[0][2]
        return sym

    def on_frame(sym, name, frame):
        return any(a <= frame <= b for a, b, _ in spans(sym, name))

    for path, want in REQUIRED:
        sym = resolve(path)
        if sym is None or sym not in syms:
            problems.append("%s: clip not found" % (path or "LevelMClip4"))
            continue
        d = syms[sym]
        labels = d.get("labels", {})
        n = d["frames"]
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
                if not on_frame(sym, k, frame):
                    problems.append("%s: no child '%s' on frame %d (\"%s\")" % (path, k, frame, lab))
        if n > 1 and not d.get("stopped") and path:
            problems.append("%s: a clip the script moves must be drawn stopped" % path)
    for path, face, names, frames in CONTROLS:
        sym = resolve(path)
        at = syms[sym].get("labels", {}).get(face, 0) if sym else 0
        for nm in names:
            sp = [x for x in spans(sym, nm) if x[0] <= at <= x[1]] if sym else []
            if not sp:
                problems.append("%s: control '%s' missing on \"%s\"" % (path, nm, face))
                continue
            for _, _, s in sp:
                if s and syms.get(s, {}).get("frames", 1) != frames:
                    problems.append("%s.%s: %d frames, wanted %d" % (path, nm, syms[s].get("frames", 1), frames))
    for path, want in MARKS:
        sym = resolve(path)
        for i in (1, 2, 3):
            sp = spans(sym, "same%d" % i) if sym else []
            for _, _, s in sp:
                labs = syms[s].get("labels", {})
                if not all(w in labs for w in want):
                    problems.append("%s.same%d: labels %s, wanted %s" % (path, i, sorted(labs), want))
    for path, lab in MARKS_PLAY_ON:
        sym = resolve(path)
        at = syms[sym].get("labels", {}).get(lab) if sym else None
        if at is None:
            continue
        for i in (1, 2, 3):
            for a, b, s in [x for x in spans(sym, "same%d" % i) if x[0] <= at <= x[1]]:
                labs = syms[s].get("labels", {})
                need = at + 1 + labs.get("a3", 1) - labs.get("a2", 1)
                if b < need:
                    problems.append("%s.same%d: on frames %d..%d, its animation needs it up to frame %d"
                                    % (path, i, a, b, need))
    # the container's marks: item 4's "a1"/"a2" on "a1", item 3's "a1"/"a2"/"a3" on "a2"
    in5 = resolve("InWind.in_5")
    for i in (1, 2, 3):
        for a, b, s in spans(in5, "same%d" % i):
            labs = syms[s].get("labels", {})
            need = ["a1", "a2"] if a == 1 else ["a1", "a2", "a3"]
            if not all(w in labs for w in need):
                problems.append("InWind.in_5.same%d on frame %d: labels %s" % (i, a, sorted(labs)))
    for p in problems:
        print(p)
    print("%d problem(s)" % len(problems))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
