/*
 * Picks a level's record by number and passes reset reports to the installed listener.
 */
#include "Globe/GlobeRef.h"

#include "Globe/Globe4.h"
#include "Globe/Globe5.h"
#include "Globe/Globe6.h"
#include "Globe/Globe7.h"

const GlobeRef* globeRef(int level) {
    switch (level) {
        case 1: return &Globe4::ref();
        case 2: return &Globe5::ref();
        case 3: return &Globe6::ref();
        case 4: return &Globe7::ref();
        default: return nullptr;
    }
}

namespace {
void (*resetListener)(int level) = nullptr;
}

// Replaces the earlier listener; nullptr stops the reports.
void setRecordResetListener(void (*listener)(int level)) { resetListener = listener; }

void recordWasReset(int level) {
    // With no listener the report is dropped.
    if (resetListener) resetListener(level);
}
