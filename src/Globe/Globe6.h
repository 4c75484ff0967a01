#pragma once
// Level 3's progress record, kept in the store "level6shared".
#include <vector>

#include "Globe/GlobeRef.h"

namespace platform {
class Store;
}

class Globe6 {
public:
    static constexpr int kHotspots = 25;
    static constexpr int kFlags = 56;
    static constexpr int kItems = 18;

    static std::vector<int> CompleteArr;
    static std::vector<int> HitProcessArr;
    static std::vector<int> ObjectTakeArr;
    static std::vector<std::vector<int>> ZoomCheckArray;
    static std::vector<int> array;
    static int total;
    static std::vector<int> MHitArr;
    static std::vector<int> MHitObjArr;

    static platform::Store* LEVELS6_SO;

    static void UpdateFun();
    static void SAVEFUN();
    static void LOADFUN();
    static void CLEARFUN();
    static void reset_fun();

    static void resetStatics();
    static const GlobeRef& ref();
};
