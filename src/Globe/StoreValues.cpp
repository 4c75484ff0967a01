/*
 * Turns int vectors into JSON lists and checks stored JSON before it reaches a field. Each reader
 * looks up its key, tests type, size and range, and assigns the field as the last step, so a
 * refused value leaves the old one whole. Refusals pass through taken, which notes the key on the
 * store. The lists with a placeholder at index 0 keep stored positions equal to the item, flag and
 * hotspot numbers.
 */
#include "Globe/StoreValues.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Store.h"

namespace storevalues {

namespace {

// A value that is there but not taken: the store keeps its file aside before the next write
// replaces it, so that a hand-edited or damaged save is never lost without a trace.
bool taken(const platform::Store& s, const std::string& key, bool ok) {
    // A missing key is refused without a note, as there is nothing to keep.
    if (!ok && s.has(key)) s.noteUnusable(key);
    return ok;
}

}  // namespace

// An empty v still gives a list of one entry, the placeholder.
json indexedList(const std::vector<int>& v) {
    json out = json::array();
    out.push_back("");
    for (size_t i = 1; i < v.size(); ++i) out.push_back(v[i]);
    return out;
}

json plainList(const std::vector<int>& v) {
    json out = json::array();
    for (int x : v) out.push_back(x);
    return out;
}

json indexedRows(const std::vector<std::vector<int>>& rows) {
    json out = json::array();
    out.push_back("");
    for (size_t k = 1; k < rows.size(); ++k) out.push_back(indexedList(rows[k]));
    return out;
}

bool wholeNumber(const json& j, int* out) {
    if (j.is_number_integer()) {
        // The library counts unsigned values as integers too, so they are split off first:
        // 18446744073709551615 read as int64_t would become -1 and pass the range test.
        if (j.is_number_unsigned()) {
            auto u = j.get<uint64_t>();
            if (u > static_cast<uint64_t>(std::numeric_limits<int>::max())) return false;
            *out = static_cast<int>(u);
            return true;
        }
        auto i = j.get<int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return false;
        *out = static_cast<int>(i);
        return true;
    }
    if (j.is_number_float()) {
        double d = j.get<double>();
        if (!std::isfinite(d) || d != std::floor(d)) return false;
        // Tested before the cast, because converting a double outside int's range is undefined.
        if (d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max()) return false;
        *out = static_cast<int>(d);
        return true;
    }
    return false;
}

// Index 0 is not looked at and becomes 0: with length 4 and range 0 to 1, ["", 1, 0, 1] gives {0,
// 1, 0, 1}, and a 2 among the entries refuses the whole list.
bool indexedListOf(const json& j, size_t length, int lo, int hi, std::vector<int>* out) {
    if (!j.is_array() || j.size() != length || length == 0) return false;
    std::vector<int> v(length, 0);
    for (size_t i = 1; i < length; ++i) {
        int x = 0;
        if (!wholeNumber(j[i], &x) || x < lo || x > hi) return false;
        v[i] = x;
    }
    *out = std::move(v);
    return true;
}

bool readIndexedList(const platform::Store& s, const std::string& key, size_t length, int lo, int hi,
                     std::vector<int>& field) {
    const json* j = s.get(key);
    return taken(s, key, j && indexedListOf(*j, length, lo, hi, &field));
}

bool readPlainList(const platform::Store& s, const std::string& key, size_t maxLength, int lo, int hi,
                   std::vector<int>& field) {
    const json* j = s.get(key);
    if (!j || !j->is_array() || j->size() > maxLength) return taken(s, key, false);
    // An empty list is accepted and empties the field.
    std::vector<int> v;
    v.reserve(j->size());
    for (const auto& e : *j) {
        int x = 0;
        if (!wholeNumber(e, &x) || x < lo || x > hi) return taken(s, key, false);
        // The inventory holds each item once.
        if (std::find(v.begin(), v.end(), x) != v.end()) return taken(s, key, false);
        v.push_back(x);
    }
    field = std::move(v);
    return true;
}

bool readIndexedRows(const platform::Store& s, const std::string& key, const std::vector<size_t>& rowLengths,
                     std::vector<std::vector<int>>& field) {
    const json* j = s.get(key);
    if (!j || !j->is_array() || j->size() != rowLengths.size() || rowLengths.empty()) return taken(s, key, false);
    std::vector<std::vector<int>> rows(rowLengths.size());
    for (size_t k = 1; k < rowLengths.size(); ++k) {
        // One bad row refuses the whole table; rows already checked are dropped with the local
        // copy.
        if (!indexedListOf((*j)[k], rowLengths[k], 0, 1, &rows[k])) return taken(s, key, false);
    }
    field = std::move(rows);
    return true;
}

bool readWhole(const platform::Store& s, const std::string& key, int lo, int hi, int& field) {
    const json* j = s.get(key);
    int x = 0;
    if (!j || !wholeNumber(*j, &x) || x < lo || x > hi) return taken(s, key, false);
    field = x;
    return true;
}

bool readFlag(const platform::Store& s, const std::string& key, bool& field) {
    const json* j = s.get(key);
    // A number such as 1 is not taken for true.
    if (!j || !j->is_boolean()) return taken(s, key, false);
    field = j->get<bool>();
    return true;
}

bool readFiniteReal(const platform::Store& s, const std::string& key, double& field) {
    const json* j = s.get(key);
    // Whole numbers are taken as well, so a stored 3 gives 3.0.
    if (!j || !j->is_number()) return taken(s, key, false);
    double d = j->get<double>();
    if (!std::isfinite(d)) return taken(s, key, false);
    field = d;
    return true;
}

}  // namespace storevalues
