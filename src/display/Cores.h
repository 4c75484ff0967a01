#pragma once
// How many threads the loader and the rasteriser share their work among: the cores this process
// may run on (a run pinned to one core with taskset gets one, and no threads to switch between),
// at most eight.
namespace display {

unsigned workerThreads();

}  // namespace display
