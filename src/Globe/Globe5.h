#pragma once
// Level 2's progress record, kept in the store "level5shared" (no two-item target fields).
#include <vector>

#include "Globe/GlobeFields.h"
#include "Globe/GlobeRef.h"

namespace platform {
class Store;
}

class Globe5 : public GlobeFields<5, 22, 42, 29> {
public:

    static platform::Store* LEVELS5_SO;

    static void UpdateFun();
    static void SAVEFUN();
    static void LOADFUN();
    static void CLEARFUN();
    static void reset_fun();

    static void resetStatics();
    static const GlobeRef& ref();
};
