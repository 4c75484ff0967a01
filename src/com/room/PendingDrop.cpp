#include "com/room/PendingDrop.h"

#include <optional>
#include <utility>
#include <vector>

#include "com/room/MainClass.h"  // InputReleaseCount: how many times input has been released

namespace pendingdrop {

namespace {

// Every field of a record that a drop and its animation can change.
struct Kept {
    int level = 0;
    unsigned long releases = 0;
    std::vector<int> CompleteArr, HitProcessArr, ObjectTakeArr, array;
    std::vector<std::vector<int>> ZoomCheckArray;
    std::optional<std::vector<int>> MHitArr, MHitObjArr;
};

std::optional<Kept>& kept() {
    static std::optional<Kept> k;
    return k;
}

void swapInto(const GlobeRef& r, Kept& k) {
    std::swap(r.CompleteArr, k.CompleteArr);
    std::swap(r.HitProcessArr, k.HitProcessArr);
    std::swap(r.ObjectTakeArr, k.ObjectTakeArr);
    std::swap(r.array, k.array);
    std::swap(r.ZoomCheckArray, k.ZoomCheckArray);
    if (r.MHitArr && k.MHitArr) std::swap(*r.MHitArr, *k.MHitArr);
    if (r.MHitObjArr && k.MHitObjArr) std::swap(*r.MHitObjArr, *k.MHitObjArr);
}

}  // namespace

void begin(const GlobeRef& r) {
    Kept k;
    k.level = r.level;
    k.releases = MainClass::InputReleaseCount;
    k.CompleteArr = r.CompleteArr;
    k.HitProcessArr = r.HitProcessArr;
    k.ObjectTakeArr = r.ObjectTakeArr;
    k.array = r.array;
    k.ZoomCheckArray = r.ZoomCheckArray;
    if (r.MHitArr) k.MHitArr = *r.MHitArr;
    if (r.MHitObjArr) k.MHitObjArr = *r.MHitObjArr;
    kept() = std::move(k);
}

void clear() { kept().reset(); }

bool pending(const GlobeRef& r) {
    std::optional<Kept>& k = kept();
    if (!k) return false;
    // Flags only ever go from 0 to 1 (a reset clears the kept record too), so any change of the
    // flags means the level has recorded something since the drop.
    if (k->level != r.level || k->releases != MainClass::InputReleaseCount || k->HitProcessArr != r.HitProcessArr) {
        k.reset();
        return false;
    }
    return true;
}

void saveWith(const GlobeRef& r, void (*save)()) {
    if (!save) return;
    if (!pending(r)) {
        save();
        return;
    }
    Kept& k = *kept();
    swapInto(r, k);
    save();
    swapInto(r, k);
}

}  // namespace pendingdrop
