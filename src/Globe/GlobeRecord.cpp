/*
 * Works out which hotspots are finished from a record's items, flags and pieces, and moves the
 * record between memory and its store. Everything goes through the references in a GlobeRef, so a
 * const GlobeRef still lets these functions change the level's own vectors. update builds the rows
 * from entryValue and sets CompleteArr from them, while resetCommon puts both back to start
 * values. saveRecord and loadRecord wrap writeCommon and readCommon, whose keys and list lengths
 * have to agree, or a saved list is refused on loading.
 */
#include "Globe/GlobeRecord.h"

#include "Globe/Globe4.h"
#include "Globe/StoreValues.h"
#include "platform/Store.h"

namespace globe {

namespace {
int at(const std::vector<int>& v, int i) { return i >= 0 && static_cast<size_t>(i) < v.size() ? v[i] : 0; }
}  // namespace

// Piece entries come from the counters in Globe4, so r plays no part in them; a null mark counts
// as 0.
int entryValue(const GlobeRef& r, const CheckEntry& e) {
    switch (e.kind) {
        case CheckEntry::Item: return at(r.ObjectTakeArr, e.n);
        case CheckEntry::Flag: return at(r.HitProcessArr, e.n);
        case CheckEntry::Piece: {
            const int* mark = Globe4::pieceMark(e.n, e.piece);
            return mark ? *mark : 0;
        }
    }
    return 0;
}

// CompleteArr is only ever raised here, so a locked hotspot keeps its 1 even when its row is not
// all 1.
void update(const GlobeRef& r, const RecordLayout& layout) {
    const size_t n = layout.rows.size();
    std::vector<std::vector<int>> rows(n);
    for (size_t k = 1; k < n; ++k) {
        rows[k].push_back(0);  // index 0 unused
        for (const CheckEntry& e : layout.rows[k]) rows[k].push_back(entryValue(r, e));
    }
    r.ZoomCheckArray = std::move(rows);
    if (r.CompleteArr.size() < n) r.CompleteArr.resize(n, 0);
    for (size_t k = 1; k < n; ++k) {
        const auto& row = r.ZoomCheckArray[k];
        size_t ones = 0;
        for (size_t i = 1; i < row.size(); ++i)
            if (row[i] == 1) ++ones;
        // Index 0 is not counted: a row {0, 1, 1} has size 3 and 2 ones, so the hotspot is marked,
        // while {0, 1, 0} is not. A row with no entries also passes, as 0 equals 0.
        if (ones == row.size() - 1) r.CompleteArr[k] = 1;
    }
}

void resetCommon(const GlobeRef& r, const RecordLayout& layout) {
    r.CompleteArr.assign(r.hotspots + 1, 0);
    // Set after the assign, which would wipe the marks.
    for (int k : layout.locked) r.CompleteArr[k] = 1;
    r.HitProcessArr.assign(r.flags + 1, 0);
    r.ObjectTakeArr.assign(r.items + 1, 0);
    r.array.clear();
    r.total = r.items;
    // Rows built from the fresh values: every entry 0.
    std::vector<std::vector<int>> rows(layout.rows.size());
    for (size_t k = 1; k < layout.rows.size(); ++k) rows[k].assign(layout.rows[k].size() + 1, 0);
    r.ZoomCheckArray = std::move(rows);
}

platform::Store* openStore(const RecordLayout& layout) { return platform::Store::open(layout.storeName); }

void writeCommon(const GlobeRef& r, nlohmann::json& out) {
    using namespace storevalues;
    out["CompleteArr"] = indexedList(r.CompleteArr);
    out["HitProcessArr"] = indexedList(r.HitProcessArr);
    out["ObjectTakeArr"] = indexedList(r.ObjectTakeArr);
    if (r.MHitArr) out["MHitArr"] = indexedList(*r.MHitArr);
    if (r.MHitObjArr) out["MHitObjArr"] = indexedList(*r.MHitObjArr);
    out["array"] = plainList(r.array);
    out["total"] = r.total;
    out["ZoomCheckArray"] = indexedRows(r.ZoomCheckArray);
}

void readCommon(const GlobeRef& r, const RecordLayout& layout, const platform::Store& s) {
    using namespace storevalues;
    readIndexedList(s, "CompleteArr", r.hotspots + 1, 0, 1, r.CompleteArr);
    readIndexedList(s, "HitProcessArr", r.flags + 1, 0, 1, r.HitProcessArr);
    readIndexedList(s, "ObjectTakeArr", r.items + 1, 0, 1, r.ObjectTakeArr);
    // The wanted length is the vector's current size, so it has to be sized before loading.
    if (r.MHitArr) readIndexedList(s, "MHitArr", r.MHitArr->size(), 0, 1, *r.MHitArr);
    if (r.MHitObjArr) readIndexedList(s, "MHitObjArr", r.MHitObjArr->size(), 1, r.items, *r.MHitObjArr);
    readPlainList(s, "array", r.items, 1, r.items, r.array);
    readWhole(s, "total", 1, r.items, r.total);
    std::vector<size_t> lengths(layout.rows.size(), 0);
    for (size_t k = 1; k < layout.rows.size(); ++k) lengths[k] = layout.rows[k].size() + 1;
    readIndexedRows(s, "ZoomCheckArray", lengths, r.ZoomCheckArray);
}

platform::Store* saveRecord(const GlobeRef& r, const RecordLayout& layout, void (*extra)(nlohmann::json& out)) {
    platform::Store* s = openStore(layout);
    if (!s) return nullptr;
    nlohmann::json out = nlohmann::json::object();
    writeCommon(r, out);
    if (extra) extra(out);
    // Replaces the whole content: a key that neither writeCommon nor extra wrote is gone after
    // this.
    s->data() = std::move(out);
    s->flush();
    return s;
}

platform::Store* loadRecord(const GlobeRef& r, const RecordLayout& layout, void (*extra)(const platform::Store& s)) {
    platform::Store* s = openStore(layout);
    if (!s || s->size() == 0) return s;
    readCommon(r, layout, *s);
    if (extra) extra(*s);
    return s;
}

platform::Store* clearRecord(const RecordLayout& layout) {
    platform::Store* s = openStore(layout);
    if (s) s->clear();
    return s;
}

}  // namespace globe
