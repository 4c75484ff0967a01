/*
 * Keeps one level's progress in static fields and moves it to and from its store, leaving the
 * steps common to such records to shared functions. Those functions work from two tables: layout()
 * gives the store name and what belongs to each hotspot, ref() the fields, sizes and entry points
 * of the class. The lamps and piece counters are this record's own, so SAVEFUN and LOADFUN add
 * them through callbacks. Counters are reached by name, which lets save, load and reset share one
 * list. The fields get their start values once at program load.
 */
#include "Globe/Globe4.h"

#include "Globe/GlobeRecord.h"
#include "Globe/StoreValues.h"
#include "platform/Store.h"

using namespace globe;

namespace {

// A row's position is its hotspot number, so the empty row 0 has to stay and rows cannot be
// reordered; the m labels are only comments. Being a function-local static, the table is built on
// first use, which lets the reset at program load rely on it.
const RecordLayout& layout() {
    static const RecordLayout s{
        "level4shared",
        {},
        {
            {},
            {item(1)},                 // m1
            {flag(60)},                // m2
            {flag(24)},                // m3
            {item(2)},                 // m4
            {flag(29)},                // m5
            {item(18)},                // m6
            {flag(6)},                 // m7
            {piece(3, 1)},             // m8
            {item(6)},                 // m9
            {item(19), item(20), item(21)},  // m10
            {flag(35)},                // m11
            {item(7)},                 // m12
            {item(8), piece(4, 3)},    // m13
            {flag(31)},                // m14
            {item(9)},                 // m15
            {item(10)},                // m16
            {piece(3, 2), piece(3, 3)},  // m17
            {flag(56)},                // m18
            {item(22)},                // m19
            {item(12)},                // m20
            {item(11), piece(4, 1)},   // m21
            {piece(4, 2)},             // m22
            {item(13)},                // m23
            {flag(62)},                // m24
            {item(27)},                // m25
            {item(14)},                // m26
            {item(15)},                // m27
        }};
    return s;
}

}  // namespace

// These vectors have to be defined above globe4Started, whose initialiser fills them, because such
// initialisers run in order of definition within a file.
std::vector<int> Globe4::MHitArr;
std::vector<int> Globe4::MHitObjArr;
std::vector<int> Globe4::LightArr;
int Globe4::OBJECT3COUNT = 0, Globe4::OBJECT3HITCOUNT = 0, Globe4::OBJECT3COUNT_1 = 0, Globe4::OBJECT3COUNT_2 = 0,
    Globe4::OBJECT3COUNT_3 = 0;
int Globe4::OBJECT4COUNT = 0, Globe4::OBJECT4HITCOUNT = 0, Globe4::OBJECT4COUNT_1 = 0, Globe4::OBJECT4COUNT_2 = 0,
    Globe4::OBJECT4COUNT_3 = 0;
int Globe4::OBJECT5COUNT = 0, Globe4::OBJECT5HITCOUNT = 0, Globe4::OBJECT5COUNT_1 = 0, Globe4::OBJECT5COUNT_2 = 0,
    Globe4::OBJECT5COUNT_3 = 0;
platform::Store* Globe4::LEVELS4_SO = nullptr;

// The fields take their start values when the program loads.
[[maybe_unused]] static const bool globe4Started = (Globe4::resetStatics(), true);

// The initialisers are matched by position. Several neighbours have the same type, such as
// CompleteArr and HitProcessArr or SAVEFUN and LOADFUN, so a swapped pair would still compile.
const GlobeRef& Globe4::ref() {
    static const GlobeRef r{1,           "Globe4",       kHotspots,     kFlags,         kItems,
                            CompleteArr, HitProcessArr,  ObjectTakeArr, ZoomCheckArray, array,
                            total,       &MHitArr,       &MHitObjArr,   &UpdateFun,     &SAVEFUN,
                            &LOADFUN,    &CLEARFUN,      &reset_fun};
    return r;
}

int* Globe4::heldCount(int item) {
    switch (item) {
        case 3: return &OBJECT3COUNT;
        case 4: return &OBJECT4COUNT;
        case 5: return &OBJECT5COUNT;
        default: return nullptr;
    }
}

int* Globe4::hitCount(int item) {
    switch (item) {
        case 3: return &OBJECT3HITCOUNT;
        case 4: return &OBJECT4HITCOUNT;
        case 5: return &OBJECT5HITCOUNT;
        default: return nullptr;
    }
}

int* Globe4::pieceMark(int item, int piece) {
    static int* const marks[3][3] = {{&OBJECT3COUNT_1, &OBJECT3COUNT_2, &OBJECT3COUNT_3},
                                     {&OBJECT4COUNT_1, &OBJECT4COUNT_2, &OBJECT4COUNT_3},
                                     {&OBJECT5COUNT_1, &OBJECT5COUNT_2, &OBJECT5COUNT_3}};
    // Keeps both subscripts within 0 to 2; for example item 4, piece 3 reads marks[1][2], which is
    // OBJECT4COUNT_3.
    if (item < 3 || item > 5 || piece < 1 || piece > 3) return nullptr;
    return marks[item - 3][piece - 1];
}

// These names double as keys in the saved record, so renaming one loses touch with saved values.
// Each must also resolve in counter(), since its users here dereference the result unchecked.
const std::vector<std::string>& Globe4::counterNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (int n : {3, 4, 5}) {
            const std::string base = "OBJECT" + std::to_string(n);
            v.push_back(base + "COUNT");
            v.push_back(base + "HITCOUNT");
            for (int k = 1; k <= 3; ++k) v.push_back(base + "COUNT_" + std::to_string(k));
        }
        return v;
    }();
    return names;
}

int* Globe4::counter(const std::string& name) {
    // OBJECT<n>COUNT, OBJECT<n>HITCOUNT, OBJECT<n>COUNT_<k>
    if (name.size() < 12 || name.compare(0, 6, "OBJECT") != 0) return nullptr;
    // "OBJECT5COUNT_2" gives n = 5 and rest = "COUNT_2", hence pieceMark(5, 2). A character that
    // is no digit yields a number outside the accepted range, so the lookups return nullptr.
    const int n = name[6] - '0';
    const std::string rest = name.substr(7);
    if (rest == "COUNT") return heldCount(n);
    if (rest == "HITCOUNT") return hitCount(n);
    if (rest.size() == 7 && rest.compare(0, 6, "COUNT_") == 0) return pieceMark(n, rest[6] - '0');
    return nullptr;
}

void Globe4::UpdateFun() { update(ref(), layout()); }

void Globe4::SAVEFUN() {
    LEVELS4_SO = saveRecord(ref(), layout(), [](nlohmann::json& out) {
        out["LightArr"] = storevalues::indexedList(LightArr);
        for (const auto& name : counterNames()) out[name] = *counter(name);
    });
}

void Globe4::LOADFUN() {
    LEVELS4_SO = loadRecord(ref(), layout(), [](const platform::Store& s) {
        // The length asked for is the current size of LightArr, so the fields must have been reset
        // before loading.
        storevalues::readIndexedList(s, "LightArr", LightArr.size(), 0, 1, LightArr);
        for (const auto& name : counterNames()) {
            // Held and placed counts run from 0 to 3, the piece marks are 0 or 1.
            const int hi = name.find("COUNT_") != std::string::npos ? 1 : 3;
            storevalues::readWhole(s, name, 0, hi, *counter(name));
        }
    });
}

// Hands over the layout but not ref(); putting the fields back to their start values is the work
// of reset_fun.
void Globe4::CLEARFUN() { LEVELS4_SO = clearRecord(layout()); }

namespace {
void resetFields() {
    resetCommon(Globe4::ref(), layout());
    Globe4::MHitArr = {0};
    Globe4::MHitObjArr = {0};
    // This length is also what LOADFUN passes to the reader.
    Globe4::LightArr = {0, 0, 0};
    for (const auto& name : Globe4::counterNames()) *Globe4::counter(name) = 0;
}
}  // namespace

// Avoids reset_fun so that recordWasReset is not called while the program is still loading.
void Globe4::resetStatics() {
    resetFields();
    LEVELS4_SO = nullptr;
}

void Globe4::reset_fun() {
    resetFields();
    // Comes last so that whatever reacts to the reset finds the start values in place.
    recordWasReset(1);
}
