/*
 * Lists the device's network interfaces and calls plain function listeners when the list changes.
 * One owned slot holds the network in use, and setCurrent() swaps it. On Linux, start() stores a
 * first list and sets an interval; each poll() lists again, compares with the stored list and
 * notifies only on a difference. The fake answers from switches instead and notifies from its
 * setters. Listeners belong to the network object, so they do not survive a swap.
 */
#include "platform/Network.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <ifaddrs.h>
#include <net/if.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

std::unique_ptr<Network>& currentSlot() {
    static std::unique_ptr<Network> n = std::make_unique<FakeNetwork>();
    return n;
}

bool readLine(const fs::path& p, std::string* out) {
    std::ifstream in(p);
    if (!in) return false;
    std::getline(in, *out);
    while (!out->empty() && (out->back() == '\n' || out->back() == '\r' || out->back() == ' ')) out->pop_back();
    return true;
}

// Polls compare lists element by element, and folder order is not specified: without sorting,
// {eth0, lo} followed by {lo, eth0} would count as a change.
void sortByName(std::vector<NetInterface>& v) {
    std::sort(v.begin(), v.end(), [](const NetInterface& a, const NetInterface& b) { return a.name < b.name; });
}

}  // namespace

bool Network::connected() {
    auto l = list();
    if (!l) return false;
    return std::any_of(l->begin(), l->end(), [](const NetInterface& i) { return i.active(); });
}

void Network::addChangeListener(Listener l) {
    if (l && !hasChangeListener(l)) listeners_.push_back(l);
}

void Network::removeChangeListener(Listener l) {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), l), listeners_.end());
}

bool Network::hasChangeListener(Listener l) const {
    return std::find(listeners_.begin(), listeners_.end(), l) != listeners_.end();
}

void Network::notifyChange() {
    // A listener may add or remove listeners: go over a copy.
    std::vector<Listener> copy = listeners_;
    // A listener removed earlier in this round is skipped; one added during it waits for the next
    // event.
    for (Listener l : copy)
        if (hasChangeListener(l)) l();
}

Network& Network::current() { return *currentSlot(); }

void Network::setCurrent(std::unique_ptr<Network> n) {
    if (currentSlot()) currentSlot()->stop();
    currentSlot() = n ? std::move(n) : std::make_unique<FakeNetwork>();
}

// ---- Linux ----

LinuxNetwork::LinuxNetwork(std::string sysClassNet, bool fallBackToGetifaddrs)
    : dir_(std::move(sysClassNet)), fallback_(fallBackToGetifaddrs) {}

// The interval's callback holds this, so it must be cleared before the object goes.
LinuxNetwork::~LinuxNetwork() { stop(); }

std::optional<std::vector<NetInterface>> LinuxNetwork::listSys(const std::string& dir) {
    std::error_code ec;
    fs::directory_iterator it(dir, ec);
    if (ec) return std::nullopt;
    std::vector<NetInterface> out;
    for (const auto& entry : it) {
        NetInterface ni;
        ni.name = entry.path().filename().string();
        // The flags file holds the configured flags (up, loopback); whether the link carries
        // traffic is the operational state, which the kernel also reports as IFF_RUNNING for
        // "up" and "unknown" (virtual links that do not report a state).
        std::string flagsText, oper;
        bool haveFlags = readLine(entry.path() / "flags", &flagsText);
        bool haveOper = readLine(entry.path() / "operstate", &oper);
        if (!haveFlags && !haveOper) continue;  // not an interface folder
        unsigned long flags = 0;
        if (haveFlags) {
            try {
                // Base 0 accepts the 0x prefix: "0x1003" gives 4099, which has IFF_UP (0x1) but
                // not IFF_LOOPBACK (0x8). Text that is no number counts as no flags.
                flags = std::stoul(flagsText, nullptr, 0);
            } catch (...) {
                flags = 0;
            }
        }
        ni.up = haveFlags ? (flags & IFF_UP) != 0 : oper == "up";
        ni.running = haveOper ? (oper == "up" || oper == "unknown") : (flags & IFF_RUNNING) != 0;
        ni.loopback = haveFlags ? (flags & IFF_LOOPBACK) != 0 : ni.name == "lo";
        out.push_back(ni);
    }
    sortByName(out);
    return out;
}

std::optional<std::vector<NetInterface>> LinuxNetwork::listGetifaddrs() {
    ifaddrs* head = nullptr;
    if (getifaddrs(&head) != 0) return std::nullopt;
    std::vector<NetInterface> out;
    for (ifaddrs* a = head; a; a = a->ifa_next) {
        if (!a->ifa_name) continue;
        std::string name = a->ifa_name;
        // getifaddrs gives an entry per address, so a name with both IPv4 and IPv6 comes up more
        // than once; the first entry stands for it.
        if (std::any_of(out.begin(), out.end(), [&](const NetInterface& i) { return i.name == name; })) continue;
        NetInterface ni;
        ni.name = name;
        ni.up = a->ifa_flags & IFF_UP;
        ni.running = a->ifa_flags & IFF_RUNNING;
        ni.loopback = a->ifa_flags & IFF_LOOPBACK;
        out.push_back(ni);
    }
    freeifaddrs(head);
    sortByName(out);
    return out;
}

std::optional<std::vector<NetInterface>> LinuxNetwork::list() {
    auto l = listSys(dir_);
    // An empty list is an answer and stays; only a folder that cannot be opened leads to the
    // fallback.
    if (!l && fallback_) l = listGetifaddrs();
    return l;
}

void LinuxNetwork::start() {
    display::Runtime& rt = display::Runtime::get();
    if (timer_ && rt.timerActive(timer_)) return;
    // Taken before the first interval, so the state at the start is not itself reported as a
    // change.
    last_ = list();
    timer_ = rt.setInterval(kPollMs, [this] { poll(); });
}

void LinuxNetwork::stop() {
    if (timer_) display::Runtime::get().clearTimer(timer_);
    timer_ = 0;
}

void LinuxNetwork::poll() {
    auto now = list();
    if (now == last_) return;
    // Stored before the event, so a listener that calls poll() compares with the new list and does
    // not set off the same event again.
    last_ = std::move(now);
    notifyChange();
}

// ---- fake ----

std::optional<std::vector<NetInterface>> FakeNetwork::list() {
    ++listCalls_;
    if (!listable_) return std::nullopt;
    if (custom_) return custom_;
    NetInterface lo{"lo", true, true, true};
    NetInterface eth{"eth0", on_, on_, false};
    return std::vector<NetInterface>{eth, lo};
}

void FakeNetwork::setConnected(bool on) {
    // Leaving a custom list or the unlistable state counts as a change even when on equals on_.
    bool changed = on != on_ || custom_ || !listable_;
    on_ = on;
    custom_.reset();
    listable_ = true;
    if (changed) notifyChange();
}

void FakeNetwork::setInterfaces(std::vector<NetInterface> l) {
    custom_ = std::move(l);
    listable_ = true;
    notifyChange();
}

void FakeNetwork::setUnlistable() {
    listable_ = false;
    notifyChange();
}

}  // namespace platform
