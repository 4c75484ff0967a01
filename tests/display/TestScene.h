/*
 * Builds small scenes without asset files and resets the shared display runtime around each test.
 * MemLibrary holds symbol definitions by name; a test fills their child lists with placements,
 * then turns a symbol into a clip that is given the same library to find its children's symbols
 * in. The fixture collects strict reports, and one left in the list at the end makes the test
 * fail.
 */
#pragma once
// Helpers for the display runtime tests: symbols built in code and a fixture that starts every
// test on a fresh runtime in strict mode, collecting strict reports.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "display/DisplayObject.h"
#include "display/Runtime.h"
#include "display/Tween.h"

namespace fdtest {

using namespace display;

inline Drawing box(double x, double y, double w, double h) {
    Primitive p;
    p.kind = Primitive::Kind::Rect;
    p.x = x;
    p.y = y;
    p.w = w;
    p.h = h;
    p.fill.kind = Fill::Kind::Solid;
    Drawing d;
    d.prims.push_back(p);
    return d;
}

// A symbol library kept in memory.
class MemLibrary : public SymbolSource {
public:
    SymbolPtr find(const std::string& name) const override {
        auto it = syms_.find(name);
        return it == syms_.end() ? nullptr : it->second;
    }

    // Adds a symbol; labels as {name, frame}.
    SymbolDef& add(const std::string& name, int frames, std::vector<FrameLabel> labels = {}, bool stopped = false) {
        auto d = std::make_shared<SymbolDef>();
        d->name = name;
        d->file = "test";
        d->frames = frames;
        d->labels = std::move(labels);
        d->stopped = stopped;
        // Adding a name again replaces its entry.
        syms_[name] = d;
        // The map shares ownership, so a test can go on adding children through this reference
        // while the entry stays.
        return *d;
    }

    // The clip gets a plain pointer to this library, so the library has to outlive it.
    ClipPtr make(const std::string& name) const { return std::make_shared<Clip>(find(name), this); }

private:
    std::map<std::string, std::shared_ptr<SymbolDef>> syms_;
};

inline Placement symbolAt(const std::string& name, const std::string& symbol, int from, int to, double x = 0,
                          double y = 0) {
    Placement p;
    p.name = name;
    p.symbol = symbol;
    p.from = from;
    p.to = to;
    p.x = x;
    p.y = y;
    return p;
}

inline Placement drawingAt(const std::string& name, Drawing d, int from, int to) {
    Placement p;
    p.name = name;
    p.drawing = std::move(d);
    p.from = from;
    p.to = to;
    return p;
}

class RuntimeTest : public ::testing::Test {
public:
    void SetUp() override {
        Runtime& rt = Runtime::get();
        rt.setStrict(true);
        rt.setStrictHandler([this](const std::string& m) { reports.push_back(m); });
        rt.reset();
    }
    void TearDown() override {
        // A test that provokes reports has to clear the list before it ends.
        EXPECT_TRUE(reports.empty()) << "unexpected strict report: " << (reports.empty() ? "" : reports[0]);
        Runtime::get().reset();
    }
    Runtime& rt() { return Runtime::get(); }
    Stage& stage() { return Runtime::get().stage(); }

    std::vector<std::string> reports;
    std::vector<std::string> log;
};

}  // namespace fdtest
