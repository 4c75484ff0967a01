#pragma once
// Writing the game's tables into a store and reading them back with care. Tables indexed from 1
// are written with "" at index 0, as the stores have always held them. A read takes a value only
// when it is present with the expected type and shape, and otherwise leaves the field alone, so
// a missing, partly written or damaged store can never leave a field unusable. A value present
// but not taken is noted on the store, which keeps its file aside before writing over it.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {
class Store;
}

namespace storevalues {

using json = nlohmann::json;

// "" at index 0, then entries 1.. of v.
json indexedList(const std::vector<int>& v);
// v as it stands, from index 0.
json plainList(const std::vector<int>& v);
// "" at index 0, then each row from 1 as an indexed list.
json indexedRows(const std::vector<std::vector<int>>& rows);

// A whole number that fits an int (1 and 1.0 both count; true, "1" and 1.5 do not).
bool wholeNumber(const json& j, int* out);
// An indexed list of exactly `length` entries (index 0 included) whose entries from 1 are whole
// numbers from lo to hi.
bool indexedListOf(const json& j, size_t length, int lo, int hi, std::vector<int>* out);

// Readers: each returns whether it took the value.
bool readIndexedList(const platform::Store& s, const std::string& key, size_t length, int lo, int hi,
                     std::vector<int>& field);
// A list from index 0 of at most maxLength distinct whole numbers from lo to hi.
bool readPlainList(const platform::Store& s, const std::string& key, size_t maxLength, int lo, int hi,
                   std::vector<int>& field);
// Indexed rows: exactly rowLengths.size() entries, row k an indexed list of rowLengths[k] entries
// (row 0 is not looked at) of entries 0 or 1.
bool readIndexedRows(const platform::Store& s, const std::string& key, const std::vector<size_t>& rowLengths,
                     std::vector<std::vector<int>>& field);
bool readWhole(const platform::Store& s, const std::string& key, int lo, int hi, int& field);
bool readFlag(const platform::Store& s, const std::string& key, bool& field);
// A real number; not-a-number and the infinities are never taken.
bool readFiniteReal(const platform::Store& s, const std::string& key, double& field);

}  // namespace storevalues
