#pragma once
// Opening a web address in the browser. Only http:// and https:// addresses are opened; anything
// else is refused with a message on standard error.
#include <functional>
#include <memory>
#include <string>
#include <sys/types.h>
#include <vector>

namespace platform {

// An http:// or https:// address with a host and no blanks or control characters.
bool isWebAddress(const std::string& url);

class Browser {
public:
    virtual ~Browser() = default;
    // Open the address (in a new window where the browser has a choice). False when refused or
    // when the opener could not be started.
    virtual bool open(const std::string& url) = 0;

    // The browser the game uses (a RecordingBrowser until the app installs another).
    static Browser& current();
    static void setCurrent(std::unique_ptr<Browser> b);
};

// The desktop's opener (the browser setting, xdg-open by default), started directly with the
// address as its one argument: no shell ever sees the address.
class DesktopBrowser : public Browser {
public:
    // Starts argv[0] (looked up on PATH) with argv; returns the child's pid or -1.
    using Spawner = std::function<pid_t(const std::vector<std::string>& argv)>;

    DesktopBrowser();
    explicit DesktopBrowser(Spawner spawner);
    ~DesktopBrowser() override;
    bool open(const std::string& url) override;

    // Collect finished openers; with wait, wait for every one still running.
    void reap(bool wait);
    size_t running() const { return children_.size(); }

    // posix_spawnp of argv, inheriting the environment.
    static pid_t spawn(const std::vector<std::string>& argv);

private:
    Spawner spawner_;
    std::vector<pid_t> children_;
};

// Records the addresses instead of opening them (tests and headless runs).
class RecordingBrowser : public Browser {
public:
    bool open(const std::string& url) override;
    const std::string& last() const { return last_; }
    const std::vector<std::string>& opened() const { return opened_; }
    void clear() {
        last_.clear();
        opened_.clear();
    }

private:
    std::string last_;
    std::vector<std::string> opened_;
};

}  // namespace platform
