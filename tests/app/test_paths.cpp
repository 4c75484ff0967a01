// Path matching and what counts as seen, on trees built in code.
#include <gtest/gtest.h>

#include "app/Paths.h"
#include "display/Runtime.h"

namespace {

using display::Clip;
using display::Rect;
using display::Shape;

// A solid rectangle of the given size, which gives a clip something to measure.
std::shared_ptr<Shape> box(double w, double h) {
    display::Drawing d;
    display::Primitive p;
    p.kind = display::Primitive::Kind::Rect;
    p.w = w;
    p.h = h;
    p.fill.kind = display::Fill::Kind::Solid;
    d.prims.push_back(p);
    return std::make_shared<Shape>(d);
}

// The box gets no name, so it adds nothing that a path in these tests could match. The size is
// that of the box in the clip's own coordinates; x and y place the clip in its parent.
std::shared_ptr<Clip> clipWithBox(const std::string& name, double x, double y, double w = 100, double h = 50) {
    auto c = std::make_shared<Clip>();
    c->name = name;
    c->x = x;
    c->y = y;
    c->addChild(box(w, h));
    return c;
}

class Paths : public testing::Test {
protected:
    // The Runtime is one object for the whole process, so it is reset to clear the stage of what
    // an earlier test put there.
    void SetUp() override {
        display::Runtime::get().reset();
        doc = std::make_shared<Clip>();
        doc->name = "root";
        display::Runtime::get().stage().addChild(doc);
    }
    // The pointers returned do not own their objects. The tests keep the objects alive through
    // their own shared pointers and the tree.
    std::vector<display::DisplayObject*> find(const std::string& text, bool visibleOnly) {
        app::ObjectPath p;
        std::string error;
        EXPECT_TRUE(app::parsePath(text, &p, &error)) << error;
        return app::findObjects(display::Runtime::get().stage(), doc.get(), p, visibleOnly);
    }
    // The clip that anchored paths start from. It is named so that tests can tell whether its own
    // name takes part in a match.
    std::shared_ptr<Clip> doc;
};

TEST(ParsePath, Forms) {
    struct Row {
        const char* text;
        bool ok, anchored;
        std::vector<std::string> names;
    };
    // A leading slash anchors a path and is not part of the names, so a lone slash gives an
    // anchored path with no names. Empty names and a slash further on are refused. For refused
    // rows the last two columns are not checked.
    const Row rows[] = {
        {"m1", true, false, {"m1"}},
        {"Clip1.m1", true, false, {"Clip1", "m1"}},
        {"/", true, true, {}},
        {"/Clip1.m1", true, true, {"Clip1", "m1"}},
        {"", false, false, {}},
        {"a..b", false, false, {}},
        {".a", false, false, {}},
        {"a.", false, false, {}},
        {"//a", false, false, {}},
        {"a/b", false, false, {}},
    };
    for (const Row& r : rows) {
        app::ObjectPath p;
        std::string error;
        EXPECT_EQ(app::parsePath(r.text, &p, &error), r.ok) << r.text;
        if (!r.ok) {
            EXPECT_FALSE(error.empty()) << r.text;
            // A refused path has no result worth comparing, only an error text.
            continue;
        }
        EXPECT_EQ(p.anchored, r.anchored) << r.text;
        EXPECT_EQ(p.names, r.names) << r.text;
    }
}

// Two clips share the name m1, one inside Clip1 and one directly in the document. The bare name
// finds both, while a longer or an anchored path picks out one.
TEST_F(Paths, MatchesTheEndOfTheNameChain) {
    auto a = clipWithBox("Clip1", 0, 0);
    auto m = clipWithBox("m1", 10, 10);
    a->addChild(m);
    doc->addChild(a);
    auto other = clipWithBox("m1", 300, 0);
    doc->addChild(other);

    EXPECT_EQ(find("Clip1.m1", false), std::vector<display::DisplayObject*>{m.get()});
    EXPECT_EQ(find("m1", false).size(), 2u);
    // Anchored, the chain must begin right below the document, which rules out the m1 inside
    // Clip1.
    EXPECT_EQ(find("/m1", false), std::vector<display::DisplayObject*>{other.get()});
    EXPECT_EQ(find("/Clip1.m1", false), std::vector<display::DisplayObject*>{m.get()});
    EXPECT_EQ(find("/", false), std::vector<display::DisplayObject*>{doc.get()});
    // The document's own name is part of the chain for unanchored paths, not for anchored ones.
    EXPECT_EQ(find("root.Clip1.m1", false), std::vector<display::DisplayObject*>{m.get()});
    EXPECT_TRUE(find("/root.Clip1", false).empty());
    // Names must match whole, and a longer path than the chain matches nothing.
    EXPECT_TRUE(find("lip1.m1", false).empty());
    EXPECT_TRUE(find("x.root.Clip1.m1", false).empty());
    EXPECT_EQ(app::nameChain(*m, doc.get()), "/Clip1.m1");
    EXPECT_EQ(app::nameChain(*doc, doc.get()), "/");
}

// The overlay is a child of the stage and a sibling of the document. An anchored path therefore
// cannot reach it, and its name chain is given without the leading slash.
TEST_F(Paths, ObjectsOutsideTheDocumentAreFoundUnanchored) {
    auto overlay = clipWithBox("overlay", 0, 0);
    display::Runtime::get().stage().addChild(overlay);
    EXPECT_EQ(find("overlay", true), std::vector<display::DisplayObject*>{overlay.get()});
    EXPECT_TRUE(find("/overlay", false).empty());
    EXPECT_EQ(app::nameChain(*overlay, doc.get()), "overlay");
}

// Each step spoils one condition on the outer clip and tests the inner one, whose own settings
// stay as they were. The condition is put right again before the next step, so that each failure
// has a single cause.
TEST_F(Paths, SeenOnlyWhenItAndItsAncestorsAreVisibleAndOnTheStage) {
    auto outer = clipWithBox("outer", 0, 0);
    auto inner = clipWithBox("inner", 10, 10);
    outer->addChild(inner);
    doc->addChild(outer);
    inner->alpha = 0;  // transparent still counts
    EXPECT_TRUE(app::playerVisible(*inner));
    EXPECT_EQ(find("inner", true).size(), 1u);

    outer->visible = false;
    EXPECT_FALSE(app::playerVisible(*inner));
    EXPECT_TRUE(find("inner", true).empty());
    EXPECT_EQ(find("inner", false).size(), 1u);
    outer->visible = true;

    // The inner box is 50 high and sits 10 below the outer origin, so it now spans -790 to -740,
    // wholly above the stage.
    outer->y = -800;  // a dialog moved off the stage
    EXPECT_FALSE(app::playerVisible(*inner));
    outer->y = 0;

    // The inner clip still has its parent, but the chain no longer reaches the stage. The local
    // pointer keeps the outer clip alive after its removal.
    doc->removeChild(outer.get());
    EXPECT_FALSE(app::playerVisible(*inner));
}

// The first box spans 750 to 850 and the stage ends at 800, which leaves a width of 50.
TEST_F(Paths, VisibleRectIsCutToTheStageAndMasks) {
    auto half = clipWithBox("half", 750, 100, 100, 50);  // 50 units past the right edge
    doc->addChild(half);
    Rect r = app::visibleRect(*half);
    EXPECT_DOUBLE_EQ(r.x, 750);
    EXPECT_DOUBLE_EQ(r.w, 50);
    EXPECT_DOUBLE_EQ(r.h, 50);

    auto strip = std::make_shared<Clip>();
    strip->x = 100;
    strip->y = 100;
    // The mask is in the strip's own coordinates. With the strip at 100, 100 it lets through 100
    // to 200 down the stage.
    strip->mask = Rect{0, 0, 80, 100};
    doc->addChild(strip);
    auto in = clipWithBox("in", 0, 60, 60, 60);      // half inside the mask
    auto out = clipWithBox("out", 0, 200, 60, 60);   // below it
    strip->addChild(in);
    strip->addChild(out);
    r = app::visibleRect(*in);
    // The box spans 160 to 220 on the stage and the mask ends at 200, so 40 of its 60 units
    // remain.
    EXPECT_DOUBLE_EQ(r.y, 160);
    EXPECT_DOUBLE_EQ(r.h, 40);
    // This one starts at 300 on the stage, beyond the mask's end at 200, so nothing is left of it.
    EXPECT_TRUE(app::visibleRect(*out).empty());
    // The strip shows only what its mask lets through of its children.
    r = app::visibleRect(*strip);
    // The strip has no drawing of its own, so its rectangle is that of the one child still showing
    // and not the mask's full height of 100.
    EXPECT_DOUBLE_EQ(r.y, 160);
    EXPECT_DOUBLE_EQ(r.h, 40);
}

// If the hidden clip counted, the rectangle would reach to 600 by 400 instead of ending at the
// group's own 100 by 100 box.
TEST_F(Paths, HiddenChildrenDoNotWidenTheVisibleRect) {
    auto group = clipWithBox("group", 0, 0, 100, 100);
    auto far = clipWithBox("far", 500, 300, 100, 100);
    far->visible = false;
    group->addChild(far);
    doc->addChild(group);
    Rect r = app::visibleRect(*group);
    EXPECT_DOUBLE_EQ(r.w, 100);
    EXPECT_DOUBLE_EQ(r.h, 100);
}

}  // namespace
