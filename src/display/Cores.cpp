// How many threads the loader and the rasteriser share their work among.
#include "display/Cores.h"

#include <sched.h>  // sched_getaffinity: the cores this process may run on

#include <algorithm>
#include <thread>

namespace display {

unsigned workerThreads() {
    static const unsigned threads = [] {
        unsigned cores = std::thread::hardware_concurrency();
        cpu_set_t set;
        CPU_ZERO(&set);
        if (sched_getaffinity(0, sizeof set, &set) == 0) cores = static_cast<unsigned>(CPU_COUNT(&set));
        return std::clamp(cores, 1u, 8u);
    }();
    return threads;
}

}  // namespace display
