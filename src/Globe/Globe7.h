#pragma once
// Level 4's progress record, kept in the store "level7shared"; MHitArr and MHitObjArr are
// the slots of its two-item target (30 fits slot 1, 27 slot 2).
#include <vector>

#include "Globe/GlobeRef.h"

namespace platform {
class Store;
}

class Globe7 {
public:
    static constexpr int kHotspots = 34;
    static constexpr int kFlags = 54;
    static constexpr int kItems = 43;

    static std::vector<int> CompleteArr;
    static std::vector<int> HitProcessArr;
    static std::vector<int> ObjectTakeArr;
    static std::vector<std::vector<int>> ZoomCheckArray;
    static std::vector<int> array;
    static int total;
    static std::vector<int> MHitArr;
    static std::vector<int> MHitObjArr;

    static platform::Store* LEVELS7_SO;

    static void UpdateFun();
    static void SAVEFUN();
    static void LOADFUN();
    static void CLEARFUN();
    static void reset_fun();

    static void resetStatics();
    static const GlobeRef& ref();
};
