// A read-only JSON tree for loading content: the quick parser and the copy of nlohmann's documents.
#include "display/JsonTree.h"

#include <algorithm>
#include <charconv>  // from_chars: numbers rounded exactly as strtod does, without the locale

#include <nlohmann/json.hpp>

namespace display {

using Value = JsonTree::Value;

// ------------------------------------------------------------------------------------------------
// Looking up members
// ------------------------------------------------------------------------------------------------

namespace {

// Keys are a few bytes long: compared here, byte by byte, rather than by a call to memcmp.
bool sameKey(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

// The order of std::string's operator<, which orders nlohmann's objects.
bool keyBefore(std::string_view a, std::string_view b) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]);
    return a.size() < b.size();
}

}  // namespace

const Value* Value::find(std::string_view k) const {
    if (kind != Kind::Object) return nullptr;
    for (const Value& m : *this)
        if (sameKey(m.key, k)) return &m;
    return nullptr;
}

const Value& Value::get(std::string_view k) const {
    static const Value none;
    const Value* m = find(k);
    return m ? *m : none;
}

// ------------------------------------------------------------------------------------------------
// The quick parser
// ------------------------------------------------------------------------------------------------

namespace {

// A container's kids are gathered on a scratch stack while it is parsed, then moved into the
// tree's values in one block, so that every container's kids lie side by side.
class Parser {
public:
    Parser(std::string_view text, std::vector<Value>& nodes, std::vector<Value>& scratch)
        : s_(text), nodes_(nodes), scratch_(scratch) {}

    bool document(Value& root) {
        if (!value(root, 0)) return false;
        space();
        return i_ == s_.size();
    }

    // {"KEY": {NAME: VALUE, ...}} and nothing else: each VALUE parsed alone into the tree's
    // values, which start afresh for the next one.
    template <class Fn>
    bool members(std::string_view key, Value& v, const Fn& fn) {
        std::string_view k;
        if (!eat('{') || !opening() || !string(k) || k != key || !eat(':') || !eat('{')) return false;
        if (!eat('}')) {
            do {
                std::string_view name;
                if (!opening() || !string(name) || !eat(':')) return false;
                nodes_.clear();
                scratch_.clear();
                v = Value();
                if (!value(v, 1)) return false;
                fn(name);
            } while (eat(','));
            if (!eat('}')) return false;
        }
        if (!eat('}')) return false;
        space();
        return i_ == s_.size();
    }

private:
    std::string_view s_;
    size_t i_ = 0;
    std::vector<Value>& nodes_;
    std::vector<Value>& scratch_;

    void space() {
        while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\n' || s_[i_] == '\r' || s_[i_] == '\t')) ++i_;
    }
    bool eat(char c) {
        space();
        if (i_ < s_.size() && s_[i_] == c) {
            ++i_;
            return true;
        }
        return false;
    }
    bool word(std::string_view w) {
        if (s_.substr(i_, w.size()) != w) return false;
        i_ += w.size();
        return true;
    }

    // A string of plain ASCII without escapes; i_ is on its opening quote.
    bool string(std::string_view& out) {
        size_t start = ++i_;
        for (; i_ < s_.size(); ++i_) {
            auto c = static_cast<unsigned char>(s_[i_]);
            if (c == '"') {
                out = s_.substr(start, i_++ - start);
                return true;
            }
            if (c == '\\' || c < 0x20 || c >= 0x80) return false;
        }
        return false;
    }

    static bool digit(char c) { return c >= '0' && c <= '9'; }

    // JSON's number grammar, then the value rounded once from the text. The digits of the
    // numbers content is written with (up to 15 of them, at most 22 after the point) are a whole
    // number and a power of ten that a double holds exactly, so one division rounds them as
    // strtod does; any other number goes to from_chars.
    bool number(Value& v) {
        static constexpr double kTens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                           1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                           1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        size_t start = i_;
        bool minus = s_[i_] == '-', exponent = false;
        uint64_t digits = 0;
        int count = 0, after = 0;  // digits read, and how many of them follow the point
        auto run = [&](bool fraction) {
            for (; i_ < s_.size() && digit(s_[i_]); ++i_) {
                digits = digits * 10 + static_cast<uint64_t>(s_[i_] - '0');
                ++count;
                after += fraction;
            }
        };
        if (minus) ++i_;
        if (i_ >= s_.size() || !digit(s_[i_])) return false;
        if (s_[i_] == '0') {
            ++i_;
        } else {
            run(false);
        }
        if (i_ < s_.size() && s_[i_] == '.') {
            if (++i_ >= s_.size() || !digit(s_[i_])) return false;
            run(true);
        }
        if (i_ < s_.size() && (s_[i_] == 'e' || s_[i_] == 'E')) {
            exponent = true;
            ++i_;
            if (i_ < s_.size() && (s_[i_] == '+' || s_[i_] == '-')) ++i_;
            if (i_ >= s_.size() || !digit(s_[i_])) return false;
            while (i_ < s_.size() && digit(s_[i_])) ++i_;
        }
        v.kind = Value::Kind::Number;
        if (!exponent && count <= 15 && after <= 22) {
            // nlohmann reads "-0" as the integer 0, never as minus zero: so does this for "-0"
            // (the whole number 0 negated is 0); "-0.0" is minus zero in both.
            double d = static_cast<double>(digits) / kTens[after];
            v.number = minus ? (after || digits ? -d : 0.0) : d;
            return true;
        }
        double d = 0;
        auto [end, ec] = std::from_chars(s_.data() + start, s_.data() + i_, d);
        if (ec != std::errc() || end != s_.data() + i_) return false;
        v.number = after == 0 && !exponent ? d + 0.0 : d;  // a whole number: never minus zero
        return true;
    }

    // Moves the kids gathered since mark into the tree's values.
    void settle(Value& v, size_t mark) {
        v.first = static_cast<uint32_t>(nodes_.size());
        v.count = static_cast<uint32_t>(scratch_.size() - mark);
        nodes_.insert(nodes_.end(), scratch_.begin() + static_cast<long>(mark), scratch_.end());
        scratch_.resize(mark);
    }

    bool array(Value& v, int depth) {
        v.kind = Value::Kind::Array;
        ++i_;
        size_t mark = scratch_.size();
        if (!eat(']')) {
            do {
                Value e;
                if (!value(e, depth + 1)) return false;
                scratch_.push_back(e);
            } while (eat(','));
            if (!eat(']')) return false;
        }
        settle(v, mark);
        return true;
    }

    // Spaces, then the opening quote of a string.
    bool opening() {
        space();
        return i_ < s_.size() && s_[i_] == '"';
    }

    bool object(Value& v, int depth) {
        v.kind = Value::Kind::Object;
        ++i_;
        size_t mark = scratch_.size();
        if (!eat('}')) {
            do {
                std::string_view key;
                if (!opening() || !string(key) || !eat(':')) return false;
                Value m;
                if (!value(m, depth + 1)) return false;
                m.key = key;
                scratch_.push_back(m);
            } while (eat(','));
            if (!eat('}')) return false;
        }
        auto first = scratch_.begin() + static_cast<long>(mark);
        auto before = [](const Value& a, const Value& b) { return keyBefore(a.key, b.key); };
        if (!std::is_sorted(first, scratch_.end(), before)) std::sort(first, scratch_.end(), before);
        if (std::adjacent_find(first, scratch_.end(), [](const Value& a, const Value& b) {
                return sameKey(a.key, b.key);
            }) != scratch_.end())
            return false;  // nlohmann would keep one of them silently; the loader says which
        settle(v, mark);
        return true;
    }

    bool value(Value& v, int depth) {
        if (depth > JsonTree::kMaxDepth) return false;
        space();
        if (i_ >= s_.size()) return false;
        switch (s_[i_]) {
            case '{': return object(v, depth);
            case '[': return array(v, depth);
            case '"':
                v.kind = Value::Kind::String;
                return string(v.text);
            case 't':
                v.kind = Value::Kind::Boolean;
                v.flag = true;
                return word("true");
            case 'f':
                v.kind = Value::Kind::Boolean;
                return word("false");
            case 'n': return word("null");
            default: return number(v);
        }
    }
};

// Points every container's kids into the finished block of values.
void link(Value& v, std::vector<Value>& nodes) {
    if (v.isArray() || v.isObject()) v.kids = nodes.data() + v.first;
}

}  // namespace

bool JsonTree::parse(std::string_view text) {
    nodes_.clear();
    owned_.clear();
    root_ = Value();
    scratch_.clear();
    Parser parser(text, nodes_, scratch_);
    if (!parser.document(root_)) {
        nodes_.clear();
        root_ = Value();
        return false;
    }
    for (Value& v : nodes_) link(v, nodes_);
    link(root_, nodes_);
    return true;
}

bool JsonTree::parseEach(std::string_view text, std::string_view key,
                         const std::function<void(std::string_view name, const Value& value)>& fn) {
    owned_.clear();
    Parser parser(text, nodes_, scratch_);
    bool whole = parser.members(key, root_, [&](std::string_view name) {
        for (Value& v : nodes_) link(v, nodes_);
        link(root_, nodes_);
        fn(name, root_);
    });
    nodes_.clear();
    root_ = Value();
    return whole;
}

// ------------------------------------------------------------------------------------------------
// From nlohmann's documents
// ------------------------------------------------------------------------------------------------

namespace {

// Copies without recursion, so that no nesting can run out of stack: a container's kids get
// their block at once and are filled in when their turn on the stack comes.
struct Copier {
    std::vector<Value>& nodes;
    std::deque<std::string>& owned;
    std::vector<std::pair<const nlohmann::json*, size_t>> todo;  // a document and its value's index

    std::string_view keep(const std::string& s) { return owned.emplace_back(s); }

    void one(const nlohmann::json& doc, Value& v) {
        using K = Value::Kind;
        if (doc.is_boolean()) {
            v.kind = K::Boolean;
            v.flag = doc.get<bool>();
        } else if (doc.is_number()) {
            v.kind = K::Number;
            v.number = doc.get<double>();
        } else if (doc.is_string()) {
            v.kind = K::String;
            v.text = keep(doc.get_ref<const std::string&>());
        } else if (doc.is_array() || doc.is_object()) {
            v.kind = doc.is_array() ? K::Array : K::Object;
            v.first = static_cast<uint32_t>(nodes.size());
            v.count = static_cast<uint32_t>(doc.size());
            size_t k = nodes.size();
            nodes.resize(nodes.size() + doc.size());
            for (auto it = doc.begin(); it != doc.end(); ++it, ++k) {
                if (doc.is_object()) nodes[k].key = keep(it.key());
                todo.emplace_back(&*it, k);
            }
        }
    }

    void copy(const nlohmann::json& doc, Value& root) {
        one(doc, root);
        while (!todo.empty()) {
            auto [d, k] = todo.back();
            todo.pop_back();
            Value v = nodes[k];
            one(*d, v);
            nodes[k] = v;
        }
    }
};

}  // namespace

JsonTree JsonTree::fromJson(const nlohmann::json& doc) {
    JsonTree t;
    Copier copier{t.nodes_, t.owned_, {}};
    copier.copy(doc, t.root_);
    for (Value& v : t.nodes_) link(v, t.nodes_);
    link(t.root_, t.nodes_);
    return t;
}

}  // namespace display
