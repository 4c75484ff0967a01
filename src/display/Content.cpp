// Loads the JSON content files into the symbol library and checks them (docs/content-format.md).
#include "display/Content.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <deque>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string_view>
#include <system_error>
#include <thread>
#include <chrono>
#include <cstdio>

#include <nlohmann/json.hpp>  // the slow road: files the quick parser refuses, and their messages

#include "display/Cores.h"
#include "display/FileRead.h"
#include "display/JsonTree.h"

namespace display {

namespace fs = std::filesystem;
using nlohmann::json;
using Value = JsonTree::Value;

namespace {

// Thrown inside the parser with the part of the message that follows "file: symbol 'S': ".
struct Bad {
    std::string what;
};

[[noreturn]] void bad(const std::string& what) { throw Bad{what}; }

const char* typeName(const Value& v) {
    if (v.isNumber()) return "a number";
    if (v.isBoolean()) return "true or false";
    if (v.isString()) return "a string";
    if (v.isArray()) return "an array";
    if (v.isObject()) return "an object";
    return "null";
}

void wrongType(std::string_view key, const char* expected, const Value& v) {
    bad("'" + std::string(key) + "' must be " + expected + ", not " + typeName(v));
}

// Keys starting with '_' are comments and ignored everywhere.
void checkKeys(const Value& obj, std::initializer_list<std::string_view> allowed, const std::string& where) {
    for (const Value& m : obj) {
        std::string_view k = m.key;
        if (!k.empty() && k[0] == '_') continue;
        bool ok = std::any_of(allowed.begin(), allowed.end(), [&](std::string_view a) { return k == a; });
        if (!ok) bad("unknown key '" + std::string(k) + "' in " + where);
    }
}

// Bounds far above anything drawn for an 800 by 480 stage, and low enough that no symbol can ask
// for gigabytes: frames are kept per frame, and sizes and scales decide how many pixels a drawing
// is rasterised into.
constexpr int kMaxFrames = 10000;           // over five minutes at 30 frames a second
constexpr double kMaxUnits = 100000;        // coordinates and sizes: over a hundred stages across
constexpr double kMaxScale = 1000;          // a child's scaleX and scaleY
constexpr double kMaxTextSize = 1000;       // text sizes and glow blurs, which the rasteriser renders whole

std::string limitText(double limit) {
    std::ostringstream o;
    o << limit;
    return o.str();
}

// Finite and at most limit either way.
double within(double v, std::string_view key, double limit) {
    if (!std::isfinite(v)) bad("'" + std::string(key) + "' must be finite");
    if (std::abs(v) > limit)
        bad("'" + std::string(key) + "' must lie within -" + limitText(limit) + ".." + limitText(limit));
    return v;
}

double number(const Value& obj, std::string_view key, double def, double limit = kMaxUnits) {
    const Value* it = obj.find(key);
    if (!it) return def;
    if (!it->isNumber()) wrongType(key, "a number", *it);
    return within(it->number, key, limit);
}

bool boolean(const Value& obj, std::string_view key, bool def) {
    const Value* it = obj.find(key);
    if (!it) return def;
    if (!it->isBoolean()) wrongType(key, "true or false", *it);
    return it->flag;
}

std::string string(const Value& obj, std::string_view key, const std::string& def) {
    const Value* it = obj.find(key);
    if (!it) return def;
    if (!it->isString()) wrongType(key, "a string", *it);
    return std::string(it->text);
}

int integer(const Value& v, const std::string& key) {
    if (!v.isNumber()) wrongType(key, "a whole number", v);
    double d = v.number;
    if (d != std::floor(d) || std::abs(d) > 1e9) bad("'" + key + "' must be a whole number");
    return static_cast<int>(d);
}

std::vector<double> numbers(const Value& v, std::string_view key, size_t minCount, size_t multiple,
                            size_t exact = 0) {
    if (!v.isArray()) wrongType(key, "an array of numbers", v);
    std::vector<double> out;
    out.reserve(v.size());
    for (const auto& e : v) {
        if (!e.isNumber()) bad("'" + std::string(key) + "' must hold only numbers");
        out.push_back(within(e.number, key, kMaxUnits));
    }
    if (exact && out.size() != exact) bad("'" + std::string(key) + "' needs " + std::to_string(exact) + " numbers");
    if (out.size() < minCount || (multiple > 1 && out.size() % multiple != 0))
        bad("'" + std::string(key) + "' needs at least " + std::to_string(minCount / multiple) + " points of x, y");
    return out;
}

Color color(const Value& v, std::string_view key) {
    if (!v.isString()) wrongType(key, "a colour \"#rrggbb\" or \"#rrggbbaa\"", v);
    std::string_view s = v.text;
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    bool ok = s.size() == 7 || s.size() == 9;
    if (ok) ok = s[0] == '#';
    for (size_t i = 1; ok && i < s.size(); ++i) ok = hex(s[i]) >= 0;
    if (!ok) bad("'" + std::string(key) + "': bad colour \"" + std::string(s) + "\" (use \"#rrggbb\" or \"#rrggbbaa\")");
    auto byte = [&](size_t i) { return static_cast<uint8_t>(hex(s[i]) * 16 + hex(s[i + 1])); };
    Color c{byte(1), byte(3), byte(5), 255};
    if (s.size() == 9) c.a = byte(7);
    return c;
}

Fill fill(const Value& v) {
    Fill f;
    if (v.isString()) {
        f.kind = Fill::Kind::Solid;
        f.c1 = f.c2 = color(v, "fill");
        return f;
    }
    if (!v.isObject()) wrongType("fill", "a colour or a gradient object", v);
    checkKeys(v, {"linear", "radial", "angle"}, "a gradient");
    bool lin = v.contains("linear"), rad = v.contains("radial");
    if (lin == rad) bad("a gradient needs exactly one of 'linear' or 'radial'");
    const Value& stops = v.get(lin ? "linear" : "radial");
    if (!stops.isArray() || stops.size() != 2) bad("a gradient needs two colours: [\"#from\", \"#to\"]");
    f.kind = lin ? Fill::Kind::Linear : Fill::Kind::Radial;
    f.c1 = color(stops[0], "fill");
    f.c2 = color(stops[1], "fill");
    f.angle = number(v, "angle", 90);
    return f;
}

Align align(const Value& obj) {
    std::string a = string(obj, "align", "left");
    if (a == "left") return Align::Left;
    if (a == "center") return Align::Center;
    if (a == "right") return Align::Right;
    bad("'align' must be \"left\", \"center\" or \"right\", not \"" + a + "\"");
}

Primitive primitive(const Value& v, const fs::path& baseDir) {
    if (!v.isObject()) bad("a drawing primitive must be an object");
    static constexpr std::string_view kinds[] = {"rect", "ellipse", "poly", "line", "text", "image"};
    std::string_view kind;
    for (std::string_view k : kinds) {
        if (v.contains(k)) {
            if (!kind.empty()) bad("a primitive has both '" + std::string(kind) + "' and '" + std::string(k) + "'");
            kind = k;
        }
    }
    if (kind.empty()) bad("a primitive needs one of rect, ellipse, poly, line, text, image");
    checkKeys(v, {"rect", "ellipse", "poly", "line", "text", "image", "radius", "fill", "stroke", "width",
                  "box", "size", "bold", "color", "align"},
              "a primitive");
    Primitive p;
    if (const Value* f = v.find("fill")) p.fill = fill(*f);
    if (const Value* it = v.find("stroke")) {
        p.stroke.color = color(*it, "stroke");
        p.stroke.width = number(v, "width", 1);
        if (p.stroke.width < 0) bad("'width' must not be negative");
    } else if (v.contains("width")) {
        bad("'width' without 'stroke'");
    }
    auto box = [&](const Value& b, std::string_view key) {
        auto n = numbers(b, key, 4, 1, 4);
        p.x = n[0], p.y = n[1], p.w = n[2], p.h = n[3];
        if (p.w < 0 || p.h < 0) bad("'" + std::string(key) + "' has a negative size");
    };
    if (kind == "rect") {
        box(v.get("rect"), "rect");
        p.radius = number(v, "radius", 0);
        p.kind = p.radius > 0 ? Primitive::Kind::RoundRect : Primitive::Kind::Rect;
    } else if (kind == "ellipse") {
        box(v.get("ellipse"), "ellipse");
        p.kind = Primitive::Kind::Ellipse;
    } else if (kind == "poly" || kind == "line") {
        bool poly = kind == "poly";
        auto n = numbers(v.get(kind), kind, poly ? 6 : 4, 2);
        for (size_t i = 0; i < n.size(); i += 2) p.points.push_back({n[i], n[i + 1]});
        p.kind = poly ? Primitive::Kind::Polygon : Primitive::Kind::Line;
        if (!poly && p.stroke.width <= 0) bad("a line needs a 'stroke' colour");
    } else if (kind == "text") {
        p.kind = Primitive::Kind::Text;
        const Value& text = v.get("text");
        if (!text.isString()) wrongType("text", "a string", text);
        p.text = std::string(text.text);
        if (!v.contains("box")) bad("a text primitive needs a 'box'");
        box(v.get("box"), "box");
        p.fontSize = number(v, "size", 16, kMaxTextSize);
        if (p.fontSize <= 0) bad("'size' must be positive");
        p.bold = boolean(v, "bold", false);
        if (const Value* c = v.find("color")) p.textColor = color(*c, "color");
        p.align = align(v);
    } else {  // image
        p.kind = Primitive::Kind::Image;
        const Value& image = v.get("image");
        if (!image.isString()) wrongType("image", "a string", image);
        std::string rel(image.text);
        if (!v.contains("box")) bad("an image needs a 'box'");
        box(v.get("box"), "box");
        fs::path full = baseDir / rel;
        std::error_code ec;
        if (!fs::is_regular_file(full, ec)) bad("image file '" + rel + "' not found (looked in " + full.string() + ")");
        p.image = full.lexically_normal().string();
    }
    return p;
}

GlowFilter glow(const Value& v) {
    if (!v.isObject()) wrongType("glow", "an object", v);
    checkKeys(v, {"color", "blur", "strength"}, "'glow'");
    GlowFilter g;
    if (const Value* c = v.find("color")) g.color = color(*c, "color");
    g.blur = number(v, "blur", g.blur, kMaxTextSize);
    g.strength = number(v, "strength", g.strength, kMaxTextSize);
    if (g.blur < 0 || g.strength < 0) bad("'glow' blur and strength must not be negative");
    return g;
}

TextSpec textSpec(const Value& v) {
    if (!v.isObject()) wrongType("text", "an object", v);
    checkKeys(v, {"text", "w", "h", "size", "color", "align", "bold"}, "'text'");
    TextSpec t;
    t.text = string(v, "text", "");
    t.w = number(v, "w", t.w);
    t.h = number(v, "h", t.h);
    t.fontSize = number(v, "size", t.fontSize, kMaxTextSize);
    if (t.fontSize <= 0 || t.w < 0 || t.h < 0) bad("'text' needs a positive size and box");
    t.bold = boolean(v, "bold", false);
    if (const Value* c = v.find("color")) t.color = color(*c, "color");
    t.align = align(v);
    return t;
}

Placement placement(const Value& v, int frames, const fs::path& baseDir) {
    if (!v.isObject()) bad("must be an object");
    checkKeys(v, {"name", "symbol", "draw", "text", "frames", "x", "y", "scaleX", "scaleY", "rotation", "alpha",
                  "visible", "mouseEnabled", "glow"},
              "a child");
    Placement p;
    p.name = string(v, "name", "");
    int kinds = v.contains("symbol") + v.contains("draw") + v.contains("text");
    if (kinds != 1) bad("needs exactly one of 'symbol', 'draw' or 'text'");
    if (v.contains("symbol")) {
        p.symbol = string(v, "symbol", "");
        if (p.symbol.empty()) bad("'symbol' is empty");
    } else if (v.contains("draw")) {
        const Value& d = v.get("draw");
        if (!d.isArray()) wrongType("draw", "an array of primitives", d);
        Drawing drawing;
        drawing.prims.reserve(d.size());
        for (const auto& e : d) drawing.prims.push_back(primitive(e, baseDir));
        p.drawing = std::move(drawing);
    } else {
        p.text = textSpec(v.get("text"));
    }
    p.from = 1;
    p.to = frames;
    if (const Value* it = v.find("frames")) {
        if (it->isNumber()) {
            p.from = p.to = integer(*it, "frames");
        } else {
            if (!it->isArray() || it->size() != 2) bad("'frames' must be [from, to] or one frame number");
            p.from = integer((*it)[0], "frames");
            p.to = integer((*it)[1], "frames");
        }
        if (p.from > p.to) bad("span [" + std::to_string(p.from) + ", " + std::to_string(p.to) + "] is reversed");
        if (p.from < 1 || p.to > frames)
            bad("span [" + std::to_string(p.from) + ", " + std::to_string(p.to) + "] is outside frames 1.." +
                std::to_string(frames));
    }
    p.x = number(v, "x", 0);
    p.y = number(v, "y", 0);
    p.scaleX = number(v, "scaleX", 1, kMaxScale);
    p.scaleY = number(v, "scaleY", 1, kMaxScale);
    p.rotation = number(v, "rotation", 0);
    p.alpha = number(v, "alpha", 1);
    if (p.alpha < 0 || p.alpha > 1) bad("'alpha' must be in 0..1");
    p.visible = boolean(v, "visible", true);
    if (v.contains("mouseEnabled")) p.mouseEnabled = boolean(v, "mouseEnabled", true);
    if (const Value* g = v.find("glow")) p.filters.push_back(glow(*g));
    return p;
}

std::string childName(const Placement& p, size_t index) {
    std::string s = "child " + std::to_string(index + 1);
    if (!p.name.empty()) s += " '" + p.name + "'";
    return s;
}

SymbolDef symbol(const std::string& name, const Value& v, const std::string& file, const fs::path& baseDir) {
    if (!v.isObject()) bad("must be an object");
    checkKeys(v, {"frames", "labels", "stopped", "stops", "mask", "children"}, "a symbol");
    SymbolDef s;
    s.name = name;
    s.file = file;
    if (const Value* f = v.find("frames")) {
        s.frames = integer(*f, "frames");
        if (s.frames < 1 || s.frames > kMaxFrames)
            bad("'frames' must be from 1 to " + std::to_string(kMaxFrames) + ", not " + std::to_string(s.frames));
    }
    if (const Value* it = v.find("labels")) {
        if (!it->isObject()) wrongType("labels", "an object of label: frame", *it);
        std::map<int, std::string> byFrame;
        for (const Value& l : *it) {
            std::string key(l.key);
            int f = integer(l, "labels." + key);
            if (f < 1 || f > s.frames)
                bad("label '" + key + "' on frame " + std::to_string(f) + " is outside frames 1.." +
                    std::to_string(s.frames));
            auto [pos, fresh] = byFrame.emplace(f, key);
            if (!fresh)
                bad("two labels on frame " + std::to_string(f) + ": '" + pos->second + "' and '" + key + "'");
        }
        for (auto& [f, n] : byFrame) s.labels.push_back({n, f});
    }
    s.stopped = boolean(v, "stopped", false);
    if (const Value* it = v.find("stops")) {
        if (!it->isArray()) wrongType("stops", "an array of frame numbers", *it);
        for (const Value& f : *it) {
            int n = integer(f, "stops");
            if (n < 1 || n > s.frames)
                bad("stop on frame " + std::to_string(n) + " is outside frames 1.." + std::to_string(s.frames));
            s.stops.push_back(n);
        }
    }
    if (const Value* it = v.find("mask")) {
        auto n = numbers(*it, "mask", 4, 1, 4);
        if (n[2] < 0 || n[3] < 0) bad("'mask' has a negative size");
        s.mask = Rect{n[0], n[1], n[2], n[3]};
    }
    if (const Value* it = v.find("children")) {
        if (!it->isArray()) wrongType("children", "an array", *it);
        s.children.reserve(it->size());
        for (size_t i = 0; i < it->size(); ++i) {
            try {
                s.children.push_back(placement((*it)[i], s.frames, baseDir));
            } catch (Bad& b) {
                Placement unnamed;
                if (const Value& name = (*it)[i].get("name"); name.isString()) unnamed.name = std::string(name.text);
                bad(childName(unnamed, i) + ": " + b.what);
            }
        }
    }
    // Two children with one name must never be on stage together.
    for (size_t i = 0; i < s.children.size(); ++i) {
        const Placement& a = s.children[i];
        if (a.name.empty()) continue;
        for (size_t j = i + 1; j < s.children.size(); ++j) {
            const Placement& b = s.children[j];
            if (b.name == a.name && a.from <= b.to && b.from <= a.to)
                bad("two children named '" + a.name + "' share frames (spans [" + std::to_string(a.from) + ", " +
                    std::to_string(a.to) + "] and [" + std::to_string(b.from) + ", " + std::to_string(b.to) + "])");
        }
    }
    return s;
}

// Builds the document as nlohmann's own parser does, with two additions: it notes the first key
// that appears twice in one object (nlohmann would keep the last of them silently), and it hands
// every value of the top-level "symbols" object to onSymbol as soon as it is complete, which
// may take it over (so that only one symbol's document is held at a time). Parse errors are
// thrown as they are.
class DocumentBuilder {
public:
    using SymbolFn = std::function<void(const std::string& name, json& value)>;
    explicit DocumentBuilder(json& root, SymbolFn onSymbol = nullptr) : root_(root), onSymbol_(std::move(onSymbol)) {}
    std::string symbolName, message;  // the first duplicate, or where the nesting went too deep

    bool null() { return put(nullptr); }
    bool boolean(bool v) { return put(v); }
    bool number_integer(json::number_integer_t v) { return put(v); }
    bool number_unsigned(json::number_unsigned_t v) { return put(v); }
    bool number_float(json::number_float_t v, const std::string& /*text*/) { return put(v); }
    bool string(std::string& v) { return put(std::move(v)); }
    bool binary(json::binary_t& v) { return put(json::binary(std::move(v))); }
    bool start_object(std::size_t /*size*/) { return open(json::object()); }
    bool start_array(std::size_t /*size*/) { return open(json::array()); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool key(std::string& k) {
        Level& top = stack_.back();
        auto [it, fresh] = top.node->get_ref<json::object_t&>().try_emplace(std::move(k));
        if (!fresh && message.empty()) duplicate(it->first);
        top.key = &it->first;
        slot_ = &it->second;
        return true;
    }
    template <class Exception>
    bool parse_error(std::size_t /*byte*/, const std::string& /*token*/, const Exception& e) {
        throw e;
    }

private:
    struct Level {
        json* node;
        const std::string* key;  // objects: the last key seen
    };
    json& root_;
    SymbolFn onSymbol_;
    std::vector<Level> stack_;
    json* slot_ = nullptr;  // where the next value of the current object goes

    json* place(json&& v) {
        if (stack_.empty()) return &(root_ = std::move(v));
        json* node = stack_.back().node;
        if (node->is_array()) {
            auto& arr = node->get_ref<json::array_t&>();
            arr.push_back(std::move(v));
            return &arr.back();
        }
        return &(*slot_ = std::move(v));
    }
    // True when a value completed now is a symbol: {"symbols": {NAME: value}}.
    bool inSymbols() const {
        return stack_.size() == 2 && stack_[0].node->is_object() && stack_[1].node->is_object() &&
               *stack_[0].key == "symbols";
    }
    bool put(json&& v) {
        json* placed = place(std::move(v));
        if (onSymbol_ && inSymbols()) onSymbol_(*stack_[1].key, *placed);
        return true;
    }
    bool open(json&& v) {
        // The quick parser's cap holds here too: a file of nothing but brackets is refused at
        // once instead of being built, one level after another, into gigabytes.
        if (stack_.size() >= static_cast<size_t>(JsonTree::kMaxDepth)) {
            if (message.empty()) {
                if (stack_.size() >= 2 && stack_[0].node->is_object() && stack_[0].key && *stack_[0].key == "symbols" &&
                    stack_[1].key)
                    symbolName = *stack_[1].key;
                message = "nests deeper than " + std::to_string(JsonTree::kMaxDepth) + " levels";
            }
            return false;
        }
        stack_.push_back({place(std::move(v)), nullptr});
        return true;
    }
    bool close() {
        json* done = stack_.back().node;
        stack_.pop_back();
        if (onSymbol_ && inSymbols()) onSymbol_(*stack_[1].key, *done);
        return true;
    }

    void duplicate(const std::string& k) {
        // Path of keys from the top: symbols / NAME / labels / ...
        std::vector<std::string> path;
        for (size_t i = 0; i + 1 < stack_.size(); ++i)
            path.push_back(stack_[i].node->is_object() ? *stack_[i].key : "[]");
        if (path.size() >= 2 && path[0] == "symbols") symbolName = path[1];
        if (path.size() == 1 && path[0] == "symbols") {
            symbolName = k;
            message = "symbol defined twice in this file";
        } else if (path.size() == 3 && path[0] == "symbols" && path[2] == "labels") {
            message = "label '" + k + "' used twice";
        } else {
            message = "key '" + k + "' appears twice in one object";
        }
    }
};

// Images are found next to the file; text given directly resolves them in the library folder.
fs::path imageFolder(const std::string& file, const std::string& libraryDir) {
    fs::path base = fs::path(file).parent_path();
    std::error_code ec;
    if (!fs::exists(fs::path(file), ec) || base.empty())
        base = libraryDir.empty() ? fs::path(".") : fs::path(libraryDir);
    return base;
}

// A symbol's text in its file.
struct SymbolText {
    std::string name;
    std::string_view value;
};

// Finds the symbols of a file shaped {"symbols": {"NAME": VALUE, ...}} with plain names (no
// escapes) and nothing else at the top, without looking into the values. Returns false for any
// other shape.
bool splitSymbols(std::string_view text, std::vector<SymbolText>& out) {
    size_t i = 0;
    auto skipSpace = [&] {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
    };
    auto eat = [&](char c) {
        skipSpace();
        if (i >= text.size() || text[i] != c) return false;
        ++i;
        return true;
    };
    auto plainString = [&](std::string_view& s) {
        if (!eat('"')) return false;
        size_t start = i;
        for (; i < text.size() && text[i] != '"'; ++i) {
            auto c = static_cast<unsigned char>(text[i]);
            if (c == '\\' || c < 0x20 || c >= 0x80) return false;
        }
        if (i >= text.size()) return false;
        s = text.substr(start, i++ - start);
        return true;
    };
    // A value ends at the first ',' or closing bracket outside its brackets and strings. Only
    // quotes, backslashes, brackets and commas matter, so the bytes between are skipped by table.
    static const auto kMatters = [] {
        std::array<bool, 256> t{};
        for (unsigned char c : std::string_view("\"\\{}[],")) t[c] = true;
        return t;
    }();
    auto value = [&](std::string_view& v) {
        skipSpace();
        size_t start = i;
        int depth = 0;
        const size_t n = text.size();
        for (; i < n; ++i) {
            while (i < n && !kMatters[static_cast<unsigned char>(text[i])]) ++i;
            if (i >= n) break;
            char c = text[i];
            if (depth == 0 && (c == ',' || c == '}' || c == ']')) break;
            if (c == '"') {
                for (++i; i < n && text[i] != '"'; ++i)
                    if (text[i] == '\\') ++i;
                if (i >= n) return false;
            } else if (c == '{' || c == '[') {
                ++depth;
            } else if (c == '}' || c == ']') {
                --depth;
            }
        }
        if (i >= n || i == start) return false;
        v = text.substr(start, i - start);
        return true;
    };
    out.clear();
    std::string_view key;
    if (!eat('{') || !plainString(key) || key != "symbols" || !eat(':') || !eat('{')) return false;
    if (!eat('}')) {
        do {
            std::string_view name, v;
            if (!plainString(name) || !eat(':') || !value(v)) return false;
            out.push_back({std::string(name), v});
        } while (eat(','));
        if (!eat('}')) return false;
    }
    if (!eat('}')) return false;
    skipSpace();
    return i == text.size();
}

// A content file on its way into the library. A file of the usual shape is cut into its
// symbols, and each symbol is parsed and converted on its own (when a folder loads, the symbols
// of all its files are shared out among threads). A file of any other shape, or with a problem
// in its JSON, is parsed as a whole, which also finds where the problem is. Converting touches
// nothing but the file.
struct FileJob {
    struct Converted {
        std::string name;
        SymbolPtr def;
        std::exception_ptr problem;
    };
    std::string file;  // as named in messages
    fs::path baseDir;
    std::string text;
    std::vector<SymbolText> pieces;  // empty when the file is parsed as a whole
    std::vector<Converted> symbols;  // in name order once finished
    std::atomic<bool> badPiece{false};
    std::exception_ptr error;  // the file as a whole is refused

    FileJob(std::string f, fs::path base) : file(std::move(f)), baseDir(std::move(base)) {}

    // The whole file in one string. Only a regular file of at most kMaxContentFileBytes is read:
    // a FIFO is looked at without waiting for a writer, and a huge file is refused unread.
    void read() {
        std::string why;
        if (readRegularFile(file, kMaxContentFileBytes, &text, &why) != ReadResult::Ok)
            error = std::make_exception_ptr(ContentError(file, "", why));
    }

    void cut() {
        if (error) return;
        if (!splitSymbols(text, pieces)) {
            pieces.clear();
            return;
        }
        std::vector<std::string_view> names;
        for (const SymbolText& p : pieces) names.push_back(p.name);
        std::sort(names.begin(), names.end());
        if (std::adjacent_find(names.begin(), names.end()) != names.end()) pieces.clear();  // a name twice
        symbols.resize(pieces.size());
    }

    // tree is the converting thread's own, kept from one piece to the next.
    void convertPiece(size_t k, JsonTree& tree) {
        if (badPiece) return;
        if (tree.parse(pieces[k].value)) {
            symbols[k] = convertSymbol(pieces[k].name, tree.root());
            return;
        }
        json value;
        DocumentBuilder builder(value);
        try {
            json::sax_parse(pieces[k].value, &builder);
        } catch (...) {
            badPiece = true;
            return;
        }
        if (!builder.message.empty()) {
            badPiece = true;
            return;
        }
        symbols[k] = convertSymbol(pieces[k].name, JsonTree::fromJson(value).root());
    }

    // After the pieces: the whole file when it could not go by pieces, and the name order.
    void finish() {
        if (!error && (pieces.empty() || badPiece)) {
            symbols.clear();
            convertWhole();
        }
        std::sort(symbols.begin(), symbols.end(),
                  [](const Converted& a, const Converted& b) { return a.name < b.name; });
        pieces.clear();
        text = std::string();
    }

    void convertWhole() {
        try {
            json doc;
            DocumentBuilder builder(doc, [this](const std::string& name, json& value) {
                symbols.push_back(convertSymbol(name, JsonTree::fromJson(value).root()));
                value = nullptr;  // done with it
            });
            try {
                json::sax_parse(text, &builder);
            } catch (const json::parse_error& e) {
                size_t upTo = std::min(static_cast<size_t>(e.byte), text.size());
                int line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(upTo), '\n'));
                std::string what = e.what();
                if (auto p = what.find("parse error"); p != std::string::npos) what = what.substr(p);
                throw ContentError(file, "", "line " + std::to_string(line) + ": bad JSON: " + what);
            } catch (const json::out_of_range& e) {
                // A number too large for a double ("1e400"): nlohmann gives no place for it.
                std::string what = e.what();
                if (auto p = what.find("] "); p != std::string::npos) what = what.substr(p + 2);
                throw ContentError(file, "", "bad JSON: " + what);
            }
            if (!builder.message.empty()) throw ContentError(file, builder.symbolName, builder.message);
            try {
                JsonTree top = JsonTree::fromJson(doc);  // the symbols in it are done with
                const Value& d = top.root();
                if (!d.isObject()) bad("the file must hold an object with \"symbols\"");
                checkKeys(d, {"symbols"}, "the file");
                const Value* it = d.find("symbols");
                if (!it) bad("no \"symbols\" object");
                if (!it->isObject()) wrongType("symbols", "an object", *it);
            } catch (Bad& b) {
                throw ContentError(file, "", b.what);
            }
        } catch (...) {
            error = std::current_exception();
        }
    }

    Converted convertSymbol(const std::string& name, const Value& value) const {
        Converted c{name, nullptr, nullptr};
        try {
            try {
                if (name.empty()) bad("a symbol has an empty name");
                c.def = std::make_shared<const SymbolDef>(symbol(name, value, file, baseDir));
            } catch (Bad& b) {
                throw ContentError(file, name, b.what);
            }
        } catch (...) {
            c.problem = std::current_exception();
        }
        return c;
    }

    // Adds the symbols to the library's, or throws the first problem a one-by-one load meets: a
    // symbol that an earlier file defined comes before a later problem of the same file. A file
    // that is refused adds nothing.
    void addTo(std::unordered_map<std::string, SymbolPtr>& library) {
        if (error) std::rethrow_exception(error);
        for (const Converted& c : symbols) {
            if (auto old = library.find(c.name); old != library.end())
                throw ContentError(file, c.name, "defined in two files: " + old->second->file + " and " + file);
            if (c.problem) std::rethrow_exception(c.problem);
        }
        for (Converted& c : symbols) library[c.name] = std::move(c.def);
    }

    // Converts the file on this thread alone: parsed whole when it is plain JSON of the usual
    // shape, which spares cutting it first; else piece by piece, or as a whole through nlohmann.
    void convertHere() {
        JsonTree tree;
        if (!error && tree.parseEach(text, "symbols", [&](std::string_view name, const Value& value) {
                symbols.push_back(convertSymbol(std::string(name), value));
            })) {
            std::sort(symbols.begin(), symbols.end(),
                      [](const Converted& a, const Converted& b) { return a.name < b.name; });
            auto twice = std::adjacent_find(symbols.begin(), symbols.end(),
                                            [](const Converted& a, const Converted& b) { return a.name == b.name; });
            if (twice == symbols.end()) {
                text = std::string();
                return;
            }
        }
        symbols.clear();  // the pieces, or nlohmann, say where the problem is
        cut();
        for (size_t k = 0; k < pieces.size(); ++k) convertPiece(k, tree);
        finish();
    }
};

// Runs work(i, local) for every i in [0, n) on up to threads threads, this one included, each
// thread with a Local of its own; rethrows the first exception (by i) once all are done.
template <class Local, class Work>
void shareOut(size_t n, size_t threads, const Work& work) {
    std::atomic<size_t> next{0};
    std::vector<std::exception_ptr> errors(n);
    auto run = [&] {
        Local local;
        for (size_t i; (i = next++) < n;) {
            try {
                work(i, local);
            } catch (...) {
                errors[i] = std::current_exception();
            }
        }
    };
    std::vector<std::thread> helpers;
    try {
        while (helpers.size() + 1 < std::min(n, threads)) helpers.emplace_back(run);
    } catch (const std::system_error&) {
        // no more threads to be had: the ones started share the work
    }
    run();
    for (std::thread& t : helpers) t.join();
    for (const std::exception_ptr& e : errors)
        if (e) std::rethrow_exception(e);
}

}  // namespace

void Library::loadDir(const std::string& dir, const std::vector<RequiredFile>& required) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) throw ContentError(dir, "", "content folder not found");
    // Every *.json name, whatever it turns out to be (a folder, a FIFO or a link to one is
    // refused when it is read, not passed over), and every required file, there or not.
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (e.path().extension() == ".json") files.push_back(e.path());
    if (ec) throw ContentError(dir, "", "cannot list the content folder: " + ec.message());
    for (const RequiredFile& r : required) files.push_back(fs::path(dir) / r.name);
    std::sort(files.begin(), files.end());
    files.erase(std::unique(files.begin(), files.end()), files.end());
    dir_ = dir;
    // Each required file defines its symbol: a file cut down to {"symbols": {}} is refused by
    // its own name, before a reference into it is missed elsewhere.
    auto checkRequired = [&] {
        for (const RequiredFile& r : required) {
            if (r.symbol.empty()) continue;
            SymbolPtr s = find(r.symbol);
            if (!s || fs::path(s->file).filename() != fs::path(r.name).filename())
                throw ContentError((fs::path(dir) / r.name).string(), "", "has no symbol '" + r.symbol + "'");
        }
    };
    size_t threads = workerThreads();
    if (threads == 1) {
        for (const fs::path& f : files) {
            FileJob job(f.string(), imageFolder(f.string(), dir_));
            job.read();
            job.convertHere();
            job.addTo(symbols_);
        }
        checkRequired();
        validate();
        return;
    }
    // Every file is read and cut into its symbols, the symbols of all files are converted side
    // by side (the largest first), then the files that could not go by pieces are converted as
    // a whole, and the files are added in name order.
    std::deque<FileJob> jobs;
    for (const fs::path& f : files) jobs.emplace_back(f.string(), imageFolder(f.string(), dir_));
    struct Nothing {};
    shareOut<Nothing>(jobs.size(), threads, [&](size_t i, Nothing&) {
        jobs[i].read();
        jobs[i].cut();
    });
    std::vector<std::pair<FileJob*, size_t>> pieces;
    for (FileJob& job : jobs)
        for (size_t k = 0; k < job.pieces.size(); ++k) pieces.emplace_back(&job, k);
    std::stable_sort(pieces.begin(), pieces.end(), [](const auto& a, const auto& b) {
        return a.first->pieces[a.second].value.size() > b.first->pieces[b.second].value.size();
    });
    shareOut<JsonTree>(pieces.size(), threads,
                       [&](size_t i, JsonTree& tree) { pieces[i].first->convertPiece(pieces[i].second, tree); });
    for (FileJob& job : jobs) {
        job.finish();
        job.addTo(symbols_);
    }
    checkRequired();
    validate();
}

void Library::loadFile(const std::string& path) {
    FileJob job(path, imageFolder(path, dir_));
    job.read();
    job.convertHere();
    job.addTo(symbols_);
}

void Library::loadText(const std::string& text, const std::string& file) {
    FileJob job(file, imageFolder(file, dir_));
    job.text = text;
    job.convertHere();
    job.addTo(symbols_);
}

void Library::validate() const {
    // Sorted so the first problem reported does not depend on hashing.
    std::vector<std::string> names = symbolNames();
    for (const auto& n : names) {
        const SymbolDef& s = *symbols_.at(n);
        for (size_t i = 0; i < s.children.size(); ++i) {
            const Placement& p = s.children[i];
            if (!p.symbol.empty() && !symbols_.count(p.symbol))
                throw ContentError(s.file, s.name, childName(p, i) + ": unknown symbol '" + p.symbol + "'");
        }
    }
    // A symbol that contains itself, directly or through others, would never finish instantiating.
    enum State { Unseen, Open, Done };
    std::unordered_map<std::string, State> state;
    std::vector<std::string> chain;
    std::function<void(const SymbolDef&)> visit = [&](const SymbolDef& s) {
        state[s.name] = Open;
        chain.push_back(s.name);
        for (const Placement& p : s.children) {
            if (p.symbol.empty()) continue;
            State st = state[p.symbol];
            if (st == Open) {
                std::string cycle;
                auto from = std::find(chain.begin(), chain.end(), p.symbol);
                for (auto c = from; c != chain.end(); ++c) cycle += *c + " -> ";
                cycle += p.symbol;
                throw ContentError(s.file, s.name, "symbol contains itself: " + cycle);
            }
            if (st == Unseen) visit(*symbols_.at(p.symbol));
        }
        chain.pop_back();
        state[s.name] = Done;
    };
    for (const auto& n : names)
        if (state[n] == Unseen) visit(*symbols_.at(n));
}

SymbolPtr Library::find(const std::string& name) const {
    auto it = symbols_.find(name);
    return it == symbols_.end() ? nullptr : it->second;
}

ClipPtr Library::create(const std::string& symbol) const {
    SymbolPtr def = find(symbol);
    if (!def) throw ContentError(dir_.empty() ? "content" : dir_, symbol, "unknown symbol");
    return std::make_shared<Clip>(def, this);
}

std::vector<std::string> Library::symbolNames() const {
    std::vector<std::string> out;
    out.reserve(symbols_.size());
    for (const auto& [n, s] : symbols_) out.push_back(n);
    std::sort(out.begin(), out.end());
    return out;
}

Library& Library::main() {
    static Library lib;
    return lib;
}

}  // namespace display
