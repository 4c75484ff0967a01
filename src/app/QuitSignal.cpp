// SIGTERM and SIGINT, noted by an async-signal-safe handler for the main loop to pick up.
#include "app/QuitSignal.h"

#include <csignal>

namespace app {

namespace {

volatile std::sig_atomic_t pending = 0;

extern "C" void noteQuitSignal(int sig) { pending = sig; }

constexpr int kSignals[] = {SIGTERM, SIGINT};
struct sigaction before[2];

}  // namespace

QuitSignals::QuitSignals() {
    pending = 0;
    struct sigaction sa {};
    sa.sa_handler = noteQuitSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;  // a signal in the middle of a file write does not fail the write
    for (int i = 0; i < 2; ++i) sigaction(kSignals[i], &sa, &before[i]);
}

QuitSignals::~QuitSignals() {
    for (int i = 0; i < 2; ++i) sigaction(kSignals[i], &before[i], nullptr);
}

int quitSignal() { return pending; }

}  // namespace app
