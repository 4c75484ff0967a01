#pragma once
// The fields every level progress record has, written once: a record class (Globe4 .. Globe7)
// derives from GlobeFields with its class number and sizes, and adds only its own fields (the
// two-item target's MHitArr / MHitObjArr, level 1's lamps and piece counters) and its store.
//
//   class Globe5 : public GlobeFields<5, 22, 42, 29> {   // 22 hotspots, 42 flags, 29 items
//   public:
//       static platform::Store* LEVELS5_SO;
//       static void SAVEFUN();   // LEVELS5_SO = globe::saveRecord(ref(), layout());
//       ...
//   };
#include <vector>

template <int ClassNum, int Hotspots, int Flags, int Items>
class GlobeFields {
public:
    static constexpr int kHotspots = Hotspots;
    static constexpr int kFlags = Flags;
    static constexpr int kItems = Items;

    static inline std::vector<int> CompleteArr;                  // index 0 unused, 1..H
    static inline std::vector<int> HitProcessArr;                // index 0 unused, 1..F
    static inline std::vector<int> ObjectTakeArr;                // index 0 unused, 1..items
    static inline std::vector<std::vector<int>> ZoomCheckArray;  // index 0 unused; each row's index 0 unused
    static inline std::vector<int> array;                        // inventory order, newest first
    static inline int total = 0;
};
