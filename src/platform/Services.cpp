/*
 * Swaps the installed browser and network as a pair, real or fake, and returns the services to a
 * fresh run's state without replacing either.
 */
#include "platform/Services.h"

namespace platform {

void resetServices() {
    Store::resetAll();
    AdMob::get().reset();
    AdColony::get().reset();
    Sounds::reset();
    App::reset();
    Network::current().stop();
    Network::current().clearChangeListeners();
}

void useDesktopServices() {
    Browser::setCurrent(std::make_unique<DesktopBrowser>());
    // The new network has no listeners and watches nothing until start().
    Network::setCurrent(std::make_unique<LinuxNetwork>());
}

void useFakeServices() {
    Browser::setCurrent(std::make_unique<RecordingBrowser>());
    Network::setCurrent(std::make_unique<FakeNetwork>());
}

RecordingBrowser* recordingBrowser() { return dynamic_cast<RecordingBrowser*>(&Browser::current()); }
FakeNetwork* fakeNetwork() { return dynamic_cast<FakeNetwork*>(&Network::current()); }

}  // namespace platform
