/*
 * Checks how a list of interfaces becomes one connected() answer and when listeners hear of a
 * change. FakeNetwork is driven by setters that send the event at once, while LinuxNetwork reads a
 * made-up /sys/class/net folder and notices changes when the display Runtime's time advances.
 * Listeners are plain functions without arguments, so they count in two variables shared by the
 * tests, which the fixture sets to zero after it resets the Runtime.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "support/TempDir.h"
#include "display/Runtime.h"
#include "platform/Network.h"

using platform::FakeNetwork;
using platform::LinuxNetwork;
using platform::NetInterface;

namespace {

int changes = 0;
int otherChanges = 0;
void onChange() { ++changes; }
void onOtherChange() { ++otherChanges; }

class NetworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        display::Runtime::get().reset();
        changes = otherChanges = 0;
    }
};

TEST_F(NetworkTest, FakeSendsTheChangeEventWhenTheConnectionChanges) {
    FakeNetwork net;
    net.addChangeListener(onChange);
    net.addChangeListener(onChange);  // once is enough
    EXPECT_TRUE(net.connected());

    net.setConnected(false);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(net.connected());
    auto l = net.list();
    ASSERT_TRUE(l.has_value()) << "off, the device still lists its interfaces";
    EXPECT_FALSE(l->empty());
    for (const NetInterface& i : *l) EXPECT_FALSE(i.active()) << i.name;

    net.setConnected(false);  // no change, no event
    EXPECT_EQ(changes, 1);
    net.setConnected(true);
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(net.connected());

    net.addChangeListener(onOtherChange);
    // Removing one listener must leave the other: the next change raises only otherChanges.
    net.removeChangeListener(onChange);
    net.setConnected(false);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(otherChanges, 1);
}

TEST_F(NetworkTest, CannotListIsNotTheSameAsAnEmptyList) {
    FakeNetwork net;
    net.addChangeListener(onChange);
    net.setUnlistable();
    EXPECT_FALSE(net.list().has_value());
    EXPECT_FALSE(net.connected());
    net.setInterfaces({});
    ASSERT_TRUE(net.list().has_value());
    EXPECT_TRUE(net.list()->empty());
    // The three flags are up, running and loopback, in that order.
    net.setInterfaces({{"lo", true, true, true}});
    EXPECT_FALSE(net.connected()) << "the loopback does not count";
    net.setInterfaces({{"wlan0", true, false, false}});
    EXPECT_FALSE(net.connected()) << "up but not running";
    net.setInterfaces({{"lo", true, true, true}, {"wlan0", true, true, false}});
    EXPECT_TRUE(net.connected());
    // One event for setUnlistable() and one for each of the four setInterfaces() calls. In three
    // of the five connected() stays false, so the event follows the list and not the answer.
    EXPECT_EQ(changes, 5);
}

// A /sys/class/net of our own making.
class SysNet {
public:
    // Calling it again for the same name overwrites its files, which is how a test changes a
    // link's state. An empty argument writes no file, so a value from an earlier call would stay.
    void add(const std::string& name, const std::string& flags, const std::string& operstate) {
        std::filesystem::create_directories(dir.file(name));
        if (!flags.empty()) TempDir::write(dir.file(name) + "/flags", flags + "\n");
        if (!operstate.empty()) TempDir::write(dir.file(name) + "/operstate", operstate + "\n");
    }
    TempDir dir;
};

TEST_F(NetworkTest, LinuxReadsFlagsAndOperstate) {
    SysNet sys;
    sys.add("lo", "0x9", "unknown");           // up, loopback
    sys.add("eth0", "0x1003", "up");           // up, running
    sys.add("ifb0", "0x82", "down");           // down
    // Has the same flags as eth0, so only operstate makes the difference.
    sys.add("wlan0", "0x1003", "dormant");     // up, but the link waits (not running)
    sys.add("usb0", "", "up");                 // no flags: operstate decides
    sys.add("tun0", "0x1091", "unknown");      // up, a link that reports no state
    sys.add("eth1", "0x1002", "up");           // not configured up
    std::filesystem::create_directories(sys.dir.file("bonding_masters_dir"));  // neither file: skipped

    auto l = LinuxNetwork::listSys(sys.dir.path());
    ASSERT_TRUE(l.has_value());
    std::vector<std::pair<std::string, bool>> got;
    for (const NetInterface& i : *l) got.emplace_back(i.name, i.active());
    // Sorted by name, not in the order of creation. "lo" is up but false because active() leaves
    // out the loopback, and the folder with neither file is absent.
    EXPECT_EQ(got, (std::vector<std::pair<std::string, bool>>{
                       {"eth0", true}, {"eth1", false}, {"ifb0", false}, {"lo", false}, {"tun0", true},
                       {"usb0", true}, {"wlan0", false}}));

    EXPECT_FALSE(LinuxNetwork::listSys(sys.dir.file("missing")).has_value());
    // This machine's own interfaces can be listed one way or the other.
    EXPECT_TRUE(LinuxNetwork().list().has_value());
    // The second argument turns off the other way of listing, so a missing folder shows as no
    // list.
    LinuxNetwork noFallback(sys.dir.file("missing"), false);
    EXPECT_FALSE(noFallback.list().has_value());
}

TEST_F(NetworkTest, LinuxPollsEveryTwoSecondsAndReportsChanges) {
    SysNet sys;
    sys.add("lo", "0x9", "unknown");
    sys.add("eth0", "0x1003", "up");
    LinuxNetwork net(sys.dir.path(), false);
    net.addChangeListener(onChange);
    net.start();
    EXPECT_TRUE(net.connected());

    display::Runtime& rt = display::Runtime::get();
    // Long enough for two polls, neither of which may send an event.
    rt.advance(4000);
    EXPECT_EQ(changes, 0) << "nothing changed";

    sys.add("eth0", "0x1002", "down");  // cable out
    // Time stands at 4000, so this stops at 5999, just before the poll at 6000. The next step
    // reaches 7999 and passes that one poll.
    rt.advance(1999);
    EXPECT_EQ(changes, 0);
    rt.advance(2000);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(net.connected());

    sys.add("wlan0", "0x1003", "up");  // a new interface
    rt.advance(2000);
    EXPECT_EQ(changes, 2);

    net.stop();
    sys.add("wlan0", "0x1002", "down");
    // Would cover five polls if stop() had left the timer running.
    rt.advance(10000);
    EXPECT_EQ(changes, 2) << "stopped";
}

TEST_F(NetworkTest, CurrentDefaultsToAConnectedFake) {
    platform::Network::setCurrent(nullptr);
    auto* fake = dynamic_cast<FakeNetwork*>(&platform::Network::current());
    ASSERT_NE(fake, nullptr);
    EXPECT_TRUE(platform::Network::current().connected());
}

}  // namespace
