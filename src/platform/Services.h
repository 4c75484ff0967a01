#pragma once
// Every device service in one include, and the switches between real and fake ones.
#include "platform/Ads.h"
#include "platform/App.h"
#include "platform/Browser.h"
#include "platform/Network.h"
#include "platform/Settings.h"
#include "platform/Sounds.h"
#include "platform/Store.h"

namespace platform {

// A new run of the app on the same device: the open stores are forgotten (their files stay),
// the ad networks, sounds and the app's ended and awake state start afresh, and the network's
// listeners are dropped. The settings, the device's connection and what the browser was last
// asked to open carry over.
void resetServices();

// The desktop's real browser and network (the window uses these).
void useDesktopServices();
// Fakes: a recording browser and a switchable network, connected (tests and headless runs).
void useFakeServices();

// The current services with their concrete types, or nullptr when another kind is installed.
RecordingBrowser* recordingBrowser();
FakeNetwork* fakeNetwork();

}  // namespace platform
