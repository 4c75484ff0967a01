/*
 * Checks web addresses and passes them to a replaceable browser: one starts the desktop's opener
 * as a child process, the other only keeps a list. Both apply the same address check before
 * acting. Started children are remembered by pid and collected without blocking at the next open
 * or on destruction, or by an explicit reap.
 */
#include "platform/Browser.h"

#include <cerrno>
#include <cstring>
#include <iostream>

#include <spawn.h>
#include <sys/wait.h>

#include "platform/Settings.h"

extern char** environ;

namespace platform {

namespace {

std::unique_ptr<Browser>& currentSlot() {
    static std::unique_ptr<Browser> b = std::make_unique<RecordingBrowser>();
    return b;
}

// The prefix must be in lower case, as only the characters of s are folded.
bool startsWithNoCase(const std::string& s, const char* prefix) {
    size_t n = std::strlen(prefix);
    if (s.size() < n) return false;
    for (size_t i = 0; i < n; ++i) {
        char c = s[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

bool refuse(const std::string& url) {
    std::cerr << "browser: refused to open " << quotedText(url) << " (only http:// and https:// addresses are opened)\n";
    return false;
}

}  // namespace

bool isWebAddress(const std::string& url) {
    size_t start = 0;
    if (startsWithNoCase(url, "http://"))
        start = 7;
    else if (startsWithNoCase(url, "https://"))
        start = 8;
    else
        return false;
    if (url.size() <= start || url[start] == '/') return false;  // no host
    // Unsigned, so that bytes from 0x80 up don't turn negative and count as control characters.
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7f) return false;
    return true;
}

Browser& Browser::current() { return *currentSlot(); }

void Browser::setCurrent(std::unique_ptr<Browser> b) {
    // Null brings back a new, empty recorder, so current() has an object to return.
    currentSlot() = b ? std::move(b) : std::make_unique<RecordingBrowser>();
}

DesktopBrowser::DesktopBrowser() : spawner_(&DesktopBrowser::spawn) {}
DesktopBrowser::DesktopBrowser(Spawner spawner) : spawner_(std::move(spawner)) {}
DesktopBrowser::~DesktopBrowser() { reap(false); }

pid_t DesktopBrowser::spawn(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = -1;
    // The error comes back as the result, not in errno. argv must hold at least the program's
    // name.
    int rc = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
    if (rc != 0) {
        std::cerr << "browser: cannot start " << argv[0] << " (" << std::strerror(rc) << ")\n";
        return -1;
    }
    return pid;
}

bool DesktopBrowser::open(const std::string& url) {
    reap(false);
    if (!isWebAddress(url)) return refuse(url);
    const std::string& opener = Settings::current().browserCommand;
    pid_t pid = spawner_({opener.empty() ? std::string("xdg-open") : opener, url});
    if (pid < 0) return false;
    // A spawner may return 0 for success with no child to track; waitpid would take 0 to mean the
    // whole process group.
    if (pid > 0) children_.push_back(pid);
    return true;
}

void DesktopBrowser::reap(bool wait) {
    for (auto it = children_.begin(); it != children_.end();) {
        int status = 0;
        pid_t r = ::waitpid(*it, &status, wait ? 0 : WNOHANG);
        if (r == 0) {
            ++it;  // still running
            continue;
        }
        // Interrupted by a signal: the same pid is tried again.
        if (r < 0 && errno == EINTR) continue;
        it = children_.erase(it);  // finished, or not ours to wait for
    }
}

bool RecordingBrowser::open(const std::string& url) {
    if (!isWebAddress(url)) return refuse(url);
    last_ = url;
    opened_.push_back(url);
    return true;
}

}  // namespace platform
