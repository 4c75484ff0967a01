/*
 * Binds the level 3 record to the shared record functions, with layout() describing the hotspots
 * and ref() the fields. Update, save, load and clear are plain forwards, while reset_fun also sets
 * the two target arrays, which it does itself after resetCommon. The start values are set at
 * program load through resetStatics().
 */
#include "Globe/Globe6.h"

#include "Globe/GlobeRecord.h"
#include "platform/Store.h"

using namespace globe;

namespace {

// Row n belongs to hotspot n, with row 0 left empty. Rows may share a flag: 15 stands for both m5
// and m8.
const RecordLayout& layout() {
    static const RecordLayout s{
        "level6shared",
        {8, 14, 25},
        {
            {},
            {item(1)},  // m1
            {item(2)},  // m2
            {item(3)},  // m3
            {item(4)},  // m4
            {flag(15)},  // m5
            {item(5)},  // m6
            {flag(2)},  // m7
            {flag(15)},  // m8
            {flag(10)},  // m9
            {item(16)},  // m10
            {item(7)},  // m11
            {flag(32)},  // m12
            {flag(24)},  // m13
            {item(8)},  // m14
            {flag(19)},  // m15
            {item(18)},  // m16
            {flag(42)},  // m17
            {flag(37)},  // m18
            {item(10)},  // m19
            {flag(40)},  // m20
            {flag(45)},  // m21
            {item(13)},  // m22
            {flag(54)},  // m23
            {item(14)},  // m24
            {item(12)},  // m25
        }};
    return s;
}

}  // namespace

// Both vectors must stay above the definition of started, whose initialiser assigns to them.
std::vector<int> Globe6::MHitArr;
std::vector<int> Globe6::MHitObjArr;
platform::Store* Globe6::LEVELS6_SO = nullptr;

// The fields take their start values when the program loads.
[[maybe_unused]] static const bool started = (Globe6::resetStatics(), true);

const GlobeRef& Globe6::ref() {
    // The leading 3 is the same number that reset_fun gives to recordWasReset, so the two must be
    // kept equal.
    static const GlobeRef r{3, "Globe6", kHotspots, kFlags, kItems, CompleteArr, HitProcessArr, ObjectTakeArr,
                            ZoomCheckArray, array, total, &MHitArr, &MHitObjArr,
                            &UpdateFun, &SAVEFUN, &LOADFUN, &CLEARFUN, &reset_fun};
    return r;
}

void Globe6::UpdateFun() { update(ref(), layout()); }

void Globe6::SAVEFUN() { LEVELS6_SO = saveRecord(ref(), layout()); }

void Globe6::LOADFUN() { LEVELS6_SO = loadRecord(ref(), layout()); }

void Globe6::CLEARFUN() { LEVELS6_SO = clearRecord(layout()); }

void Globe6::reset_fun() {
    resetCommon(ref(), layout());
    MHitArr = {0};
    MHitObjArr = {0};
    recordWasReset(3);
}

void Globe6::resetStatics() {
    reset_fun();
    // Only forgets the pointer; the next save, load or clear assigns it again.
    LEVELS6_SO = nullptr;
}
