#pragma once
// Level 4's progress record, kept in the store "level7shared"; MHitArr and MHitObjArr are
// the slots of its two-item target (30 fits slot 1, 27 slot 2).
#include <vector>

#include "Globe/GlobeFields.h"
#include "Globe/GlobeRef.h"

namespace platform {
class Store;
}

class Globe7 : public GlobeFields<7, 34, 54, 43> {
public:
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
