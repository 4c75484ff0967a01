#pragma once
// What the four progress records share: the table of entries that finish each hotspot, and the
// rebuild, reset, save and load steps written once over a GlobeRef.
#include <vector>

#include <nlohmann/json.hpp>

#include "Globe/GlobeRef.h"

namespace platform {
class Store;
}

namespace globe {

// One entry of a hotspot's finishing row: an item taken, a flag set, or (level 1) a piece taken.
struct CheckEntry {
    enum Kind : char { Item, Flag, Piece };
    Kind kind;
    int n;          // item or flag number
    int piece = 0;  // Piece: 1 to 3
};
inline CheckEntry item(int n) { return {CheckEntry::Item, n, 0}; }
inline CheckEntry flag(int n) { return {CheckEntry::Flag, n, 0}; }
inline CheckEntry piece(int itemNumber, int k) { return {CheckEntry::Piece, itemNumber, k}; }

struct RecordLayout {
    const char* storeName;
    std::vector<int> locked;                   // hotspots that start locked
    std::vector<std::vector<CheckEntry>> rows;  // index 0 unused, then one row per hotspot
};

// The current value of an entry (0 for anything out of range).
int entryValue(const GlobeRef& r, const CheckEntry& e);
// Rebuilds ZoomCheckArray from the current values and marks every hotspot whose row is all 1.
void update(const GlobeRef& r, const RecordLayout& layout);
// Start values of the fields every record has (MHitArr / MHitObjArr are the record's own).
void resetCommon(const GlobeRef& r, const RecordLayout& layout);
// The record's store, opened on first use (and again after the stores were reset).
platform::Store* openStore(const RecordLayout& layout);
// Writes CompleteArr, HitProcessArr, ObjectTakeArr, array, total, ZoomCheckArray and, when the
// record has them, MHitArr and MHitObjArr.
void writeCommon(const GlobeRef& r, nlohmann::json& out);
// Reads the same keys, each only when it is well formed.
void readCommon(const GlobeRef& r, const RecordLayout& layout, const platform::Store& s);

// A record's SAVEFUN, LOADFUN and CLEARFUN: each opens the record's store and returns it (nullptr
// when it cannot be opened). `extra` writes or reads the record's own keys besides the common
// ones; loading an empty store changes nothing.
platform::Store* saveRecord(const GlobeRef& r, const RecordLayout& layout, void (*extra)(nlohmann::json& out) = nullptr);
platform::Store* loadRecord(const GlobeRef& r, const RecordLayout& layout,
                            void (*extra)(const platform::Store& s) = nullptr);
platform::Store* clearRecord(const RecordLayout& layout);

}  // namespace globe
