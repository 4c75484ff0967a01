#pragma once
// The active level's progress record, reached without knowing which level it is: references to
// the fields every record has and the record's five operations. One per record (Globe4 to
// Globe7); level 1's piece counters and lamps are reached through Globe4 itself.
#include <vector>

struct GlobeRef {
    int level;          // 1 to 4
    const char* name;   // "Globe4" ...
    int hotspots;       // H
    int flags;          // F
    int items;          // the level's number of items

    std::vector<int>& CompleteArr;                  // index 0 unused, 1..H
    std::vector<int>& HitProcessArr;                // index 0 unused, 1..F
    std::vector<int>& ObjectTakeArr;                // index 0 unused, 1..items
    std::vector<std::vector<int>>& ZoomCheckArray;  // index 0 unused; each row's index 0 unused
    std::vector<int>& array;                        // inventory order from index 0, newest first
    int& total;
    std::vector<int>* MHitArr;     // index 0 unused; nullptr for level 2's record
    std::vector<int>* MHitObjArr;  // likewise

    void (*UpdateFun)();
    void (*SAVEFUN)();
    void (*LOADFUN)();
    void (*CLEARFUN)();
    void (*reset_fun)();
};

// The record of level n (1 to 4), nullptr for any other number.
const GlobeRef* globeRef(int level);

// A reset of record n (its reset_fun) is reported to one listener: the room engine, which puts
// back what the level's tables tie to a reset.
void setRecordResetListener(void (*listener)(int level));
void recordWasReset(int level);
