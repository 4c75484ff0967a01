/*
 * Binds the level 2 record to the shared record functions: each entry point passes on ref(),
 * layout() or both, and keeps the returned store pointer in LEVELS5_SO. It has no fields beyond
 * the common ones, so save and load need no callback.
 */
#include "Globe/Globe5.h"

#include "Globe/GlobeRecord.h"
#include "platform/Store.h"

using namespace globe;

namespace {

// Rows are found by position, 0 being a placeholder and 1 to 22 the hotspots. A new hotspot needs
// a row here and a larger count in Globe5.h.
const RecordLayout& layout() {
    static const RecordLayout s{
        "level5shared",
        {2, 7, 14},
        {
            {},
            {item(18)},  // m1
            {flag(40)},  // m2
            {item(17)},  // m3
            {flag(4)},  // m4
            {flag(26)},  // m5
            {item(26)},  // m6
            {item(7), item(9)},  // m7
            {item(20), item(21)},  // m8
            {flag(16)},  // m9
            {item(4)},  // m10
            {flag(21)},  // m11
            {item(29)},  // m12
            {item(6)},  // m13
            {item(25)},  // m14
            {item(8)},  // m15
            {item(14)},  // m16
            {item(11)},  // m17
            {item(19)},  // m18
            {item(5)},  // m19
            {item(10)},  // m20
            {item(1)},  // m21
            {item(12)},  // m22
        }};
    return s;
}

}  // namespace

platform::Store* Globe5::LEVELS5_SO = nullptr;

// The fields take their start values when the program loads.
[[maybe_unused]] static const bool started = (Globe5::resetStatics(), true);

const GlobeRef& Globe5::ref() {
    // The two nullptr stand where records with a two-item target pass &MHitArr and &MHitObjArr.
    static const GlobeRef r{2, "Globe5", kHotspots, kFlags, kItems, CompleteArr, HitProcessArr, ObjectTakeArr,
                            ZoomCheckArray, array, total, nullptr, nullptr,
                            &UpdateFun, &SAVEFUN, &LOADFUN, &CLEARFUN, &reset_fun};
    return r;
}

void Globe5::UpdateFun() { update(ref(), layout()); }

void Globe5::SAVEFUN() { LEVELS5_SO = saveRecord(ref(), layout()); }

void Globe5::LOADFUN() { LEVELS5_SO = loadRecord(ref(), layout()); }

void Globe5::CLEARFUN() { LEVELS5_SO = clearRecord(layout()); }

void Globe5::reset_fun() {
    resetCommon(ref(), layout());
    recordWasReset(2);
}

// Goes through reset_fun, so recordWasReset(2) is also called at program load.
void Globe5::resetStatics() {
    reset_fun();
    LEVELS5_SO = nullptr;
}
