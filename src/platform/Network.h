#pragma once
// The device's network interfaces and a change event.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "display/Runtime.h"

namespace platform {

struct NetInterface {
    std::string name;
    bool up = false;
    bool running = false;
    bool loopback = false;
    // Carries traffic to the outside: up and running, and not the loopback.
    bool active() const { return up && running && !loopback; }
    bool operator==(const NetInterface&) const = default;
};

class Network {
public:
    using Listener = void (*)();
    virtual ~Network() = default;

    // The interfaces and their state; nullopt when they cannot be listed at all (an empty list
    // is a different answer: the device has none).
    virtual std::optional<std::vector<NetInterface>> list() = 0;
    // Start and stop watching for changes (the Linux implementation polls every 2 s).
    virtual void start() {}
    virtual void stop() {}

    // Some interface in the list is active; false when none is or the list is unavailable.
    bool connected();

    // Listeners of the change event; adding one that is already there adds nothing.
    void addChangeListener(Listener l);
    void removeChangeListener(Listener l);
    bool hasChangeListener(Listener l) const;
    void clearChangeListeners() { listeners_.clear(); }
    // Send the change event to the listeners.
    void notifyChange();

    // The network the game uses (a FakeNetwork, connected, until the app installs another).
    static Network& current();
    static void setCurrent(std::unique_ptr<Network> n);

private:
    std::vector<Listener> listeners_;
};

// Linux: /sys/class/net (flags and operstate of each interface), else getifaddrs. start()
// polls every 2 s on the display runtime's clock and sends the change event when an interface
// appears, goes, or changes state.
class LinuxNetwork : public Network {
public:
    static constexpr double kPollMs = 2000;
    explicit LinuxNetwork(std::string sysClassNet = "/sys/class/net", bool fallBackToGetifaddrs = true);
    ~LinuxNetwork() override;
    std::optional<std::vector<NetInterface>> list() override;
    void start() override;
    void stop() override;
    // One poll now (the interval calls this).
    void poll();

    static std::optional<std::vector<NetInterface>> listSys(const std::string& dir);
    static std::optional<std::vector<NetInterface>> listGetifaddrs();

private:
    std::string dir_;
    bool fallback_;
    display::TimerId timer_ = 0;
    std::optional<std::vector<NetInterface>> last_;
};

// A device whose connection tests switch. Connected it lists "eth0" up and running; off it lists
// "eth0" down (the device lists its interfaces and none is up).
class FakeNetwork : public Network {
public:
    std::optional<std::vector<NetInterface>> list() override;
    // Switch the connection; the change event goes out when the state changed.
    void setConnected(bool on);
    bool isConnected() const { return on_; }
    // Finer answers for tests: a given list, or "cannot list". Each sends the change event.
    void setInterfaces(std::vector<NetInterface> list);
    void setUnlistable();
    int listCalls() const { return listCalls_; }

private:
    bool on_ = true;
    bool listable_ = true;
    std::optional<std::vector<NetInterface>> custom_;
    int listCalls_ = 0;
};

}  // namespace platform
