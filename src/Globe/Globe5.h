#pragma once
// Level 2's progress record, kept in the store "level5shared" (no two-item target fields).
#include <vector>

#include "Globe/GlobeRef.h"

namespace platform {
class Store;
}

class Globe5 {
public:
    static constexpr int kHotspots = 22;
    static constexpr int kFlags = 42;
    static constexpr int kItems = 29;

    static std::vector<int> CompleteArr;
    static std::vector<int> HitProcessArr;
    static std::vector<int> ObjectTakeArr;
    static std::vector<std::vector<int>> ZoomCheckArray;
    static std::vector<int> array;
    static int total;

    static platform::Store* LEVELS5_SO;

    static void UpdateFun();
    static void SAVEFUN();
    static void LOADFUN();
    static void CLEARFUN();
    static void reset_fun();

    static void resetStatics();
    static const GlobeRef& ref();
};
