#pragma once
// A read-only JSON tree for loading content: parsed in one pass from the text, every value in one
// block, strings viewing the text itself. Objects keep their members sorted by name, the order
// nlohmann's own objects iterate in, so the loader meets keys (and reports problems) in the same
// order whichever way the tree was made.
//
// The quick parser takes only the plain JSON content is written in: it refuses strings with an
// escape or a byte outside ASCII, a key twice in one object, numbers that do not fit a double and
// nesting over kMaxDepth. The loader hands what it refuses to nlohmann, which either finds the
// problem and says where it is, or builds the document, which fromJson turns into a tree.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>  // fromJson takes nlohmann's documents

namespace display {

class JsonTree {
public:
    static constexpr int kMaxDepth = 256;

    struct Value {
        enum class Kind : uint8_t { Null, Boolean, Number, String, Array, Object };
        std::string_view key;   // a member's name; empty for array elements and the root
        std::string_view text;  // strings
        double number = 0;
        const Value* kids = nullptr;  // elements or members (sorted by key)
        uint32_t count = 0;
        uint32_t first = 0;  // while parsing: where the kids start among the tree's values
        Kind kind = Kind::Null;
        bool flag = false;  // booleans

        bool isNull() const { return kind == Kind::Null; }
        bool isBoolean() const { return kind == Kind::Boolean; }
        bool isNumber() const { return kind == Kind::Number; }
        bool isString() const { return kind == Kind::String; }
        bool isArray() const { return kind == Kind::Array; }
        bool isObject() const { return kind == Kind::Object; }
        size_t size() const { return count; }
        const Value* begin() const { return kids; }
        const Value* end() const { return kids + count; }
        const Value& operator[](size_t i) const { return kids[i]; }
        // The member named k of an object, or nullptr.
        const Value* find(std::string_view k) const;
        bool contains(std::string_view k) const { return find(k) != nullptr; }
        // The member named k, or a null value when there is none.
        const Value& get(std::string_view k) const;
    };

    // Parses text, which must outlive the tree, in place of what the tree held (one tree parsing
    // one text after another keeps its memory). False for anything the quick parser refuses.
    bool parse(std::string_view text);
    // Parses text of the shape {"KEY": {"NAME": VALUE, ...}} (and nothing else) one VALUE at a
    // time: fn gets each as it is parsed, in the order written, and the tree holds only that one
    // meanwhile. False when the text has another shape or the quick parser refuses any of it; by
    // then fn may have had some of the values. Names written twice are not looked for.
    bool parseEach(std::string_view text, std::string_view key,
                   const std::function<void(std::string_view name, const Value& value)>& fn);
    // The same tree from a document nlohmann parsed (its strings are copied into the tree).
    static JsonTree fromJson(const nlohmann::json& doc);

    const Value& root() const { return root_; }

private:
    std::vector<Value> nodes_;        // every value below the root, a container's kids together
    std::vector<Value> scratch_;      // the parser's: kids of the containers still open
    std::deque<std::string> owned_;   // strings that do not live in a parsed text
    Value root_;
};

}  // namespace display
