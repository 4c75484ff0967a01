#pragma once
// Level 1's progress record, kept in the store "level4shared". Besides the fields every record
// has it holds the lamps of hotspot m26 and the counters of items 3, 4 and 5, which come in
// three pieces each.
#include <string>
#include <vector>

#include "Globe/GlobeFields.h"
#include "Globe/GlobeRef.h"

namespace platform {
class Store;
}

class Globe4 : public GlobeFields<4, 27, 63, 27> {
public:
    static std::vector<int> MHitArr;     // only the unused index 0
    static std::vector<int> MHitObjArr;  // likewise
    static std::vector<int> LightArr;    // the two lamps, 1 once switched on

    // Pieces held now (shown on the icon), pieces placed so far, and which pieces were taken.
    static int OBJECT3COUNT, OBJECT3HITCOUNT, OBJECT3COUNT_1, OBJECT3COUNT_2, OBJECT3COUNT_3;
    static int OBJECT4COUNT, OBJECT4HITCOUNT, OBJECT4COUNT_1, OBJECT4COUNT_2, OBJECT4COUNT_3;
    static int OBJECT5COUNT, OBJECT5HITCOUNT, OBJECT5COUNT_1, OBJECT5COUNT_2, OBJECT5COUNT_3;

    static platform::Store* LEVELS4_SO;

    static void UpdateFun();
    static void SAVEFUN();
    static void LOADFUN();
    static void CLEARFUN();
    static void reset_fun();

    // Start values of the fields only (reset_fun also tells the engine, which reopens the
    // container's close-up).
    static void resetStatics();
    static const GlobeRef& ref();

    // The counters of an item in pieces (3, 4 or 5), nullptr for any other item or piece.
    static int* heldCount(int item);            // OBJECT<n>COUNT
    static int* hitCount(int item);             // OBJECT<n>HITCOUNT
    static int* pieceMark(int item, int piece); // OBJECT<n>COUNT_<k>
    // The same by field name ("OBJECT4HITCOUNT", "OBJECT5COUNT_2" ...).
    static int* counter(const std::string& name);
    // The names of the fifteen counters.
    static const std::vector<std::string>& counterNames();
};
