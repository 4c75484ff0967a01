#include "Globe/Globe7.h"

#include "Globe/GlobeRecord.h"
#include "platform/Store.h"

using namespace globe;

namespace {

const RecordLayout& layout() {
    static const RecordLayout s{
        "level7shared",
        {27},
        {
            {},
            {flag(1)},  // m1
            {item(22)},  // m2
            {item(31)},  // m3
            {item(27)},  // m4
            {item(5), item(6), item(7)},  // m5
            {flag(40)},  // m6
            {item(19)},  // m7
            {item(34)},  // m8
            {item(43)},  // m9
            {flag(3)},  // m10
            {item(4)},  // m11
            {item(35)},  // m12
            {item(39)},  // m13
            {item(36)},  // m14
            {item(13), item(14)},  // m15
            {item(9)},  // m16
            {item(3)},  // m17
            {flag(47)},  // m18
            {flag(36)},  // m19
            {item(23)},  // m20
            {item(42)},  // m21
            {item(33)},  // m22
            {item(40)},  // m23
            {item(38)},  // m24
            {item(20), item(21)},  // m25
            {item(24)},  // m26
            {item(30)},  // m27
            {item(8)},  // m28
            {item(10)},  // m29
            {item(25)},  // m30
            {item(16), item(17)},  // m31
            {flag(44)},  // m32
            {item(41)},  // m33
            {flag(52)},  // m34
        }};
    return s;
}

}  // namespace

std::vector<int> Globe7::MHitArr;
std::vector<int> Globe7::MHitObjArr;
platform::Store* Globe7::LEVELS7_SO = nullptr;

// The fields take their start values when the program loads.
[[maybe_unused]] static const bool started = (Globe7::resetStatics(), true);

const GlobeRef& Globe7::ref() {
    static const GlobeRef r{4, "Globe7", kHotspots, kFlags, kItems, CompleteArr, HitProcessArr, ObjectTakeArr,
                            ZoomCheckArray, array, total, &MHitArr, &MHitObjArr,
                            &UpdateFun, &SAVEFUN, &LOADFUN, &CLEARFUN, &reset_fun};
    return r;
}

void Globe7::UpdateFun() { update(ref(), layout()); }

void Globe7::SAVEFUN() { LEVELS7_SO = saveRecord(ref(), layout()); }

void Globe7::LOADFUN() { LEVELS7_SO = loadRecord(ref(), layout()); }

void Globe7::CLEARFUN() { LEVELS7_SO = clearRecord(layout()); }

void Globe7::reset_fun() {
    resetCommon(ref(), layout());
    MHitArr = {0, 0, 0};
    MHitObjArr = {0, 30, 27};
    recordWasReset(4);
}

void Globe7::resetStatics() {
    reset_fun();
    LEVELS7_SO = nullptr;
}
