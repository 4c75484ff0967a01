/*
 * Declares a record whose state is entirely static, so the program holds a single copy, sized for
 * 25 hotspots, 56 flags and 18 items.
 */
#pragma once
// Level 3's progress record, kept in the store "level6shared".
#include <vector>

#include "Globe/GlobeFields.h"
#include "Globe/GlobeRef.h"

namespace platform {
class Store;
}

class Globe6 : public GlobeFields<6, 25, 56, 18> {
public:
    // After a reset both hold a single 0, at index 0.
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
