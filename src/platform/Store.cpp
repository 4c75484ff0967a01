#include "platform/Store.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <vector>

#include <fcntl.h>    // open for syncing the folder
#include <signal.h>   // kill(pid, 0): whether the writer of a left-over temporary file still runs
#include <unistd.h>   // mkostemp, link, fsync, rename

#include "display/FileRead.h"
#include "platform/JsonDepth.h"
#include "platform/Settings.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

struct Registry {
    std::map<std::string, std::unique_ptr<Store>> open;
    // Stores forgotten by resetAll: kept alive so that old pointers stay harmless.
    std::vector<std::unique_ptr<Store>> detached;
    std::string dataDir;
    bool synced = true;
    Store::CrashPoint crash = Store::CrashPoint::None;
};

Registry& registry() {
    static Registry r;
    return r;
}

const char* kReal = "$real";
const char* kObject = "$object";

std::string timeStamp() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}

bool writeAll(int fd, const char* p, size_t n) {
    while (n > 0) {
        ssize_t w = ::write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

void syncDir(const std::string& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Temporary files are named <name>.json.tmp-<pid>-<random>: the pid tells whose write it is.
std::string tempPrefix(const std::string& file) { return file + ".tmp-"; }

// Temporary files left by writes that never finished (the game was killed mid-save): those of
// this process (none is being written while a store opens) and of processes that are gone.
// Another running copy's are left alone, and so is anything that is not a plain file.
void removeStaleTemps(const std::string& dir, const std::string& file) {
    const std::string prefix = fs::path(tempPrefix(file)).filename().string();
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec)) {
        const std::string name = e.path().filename().string();
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        std::error_code typeError;
        if (!e.is_regular_file(typeError) || e.is_symlink(typeError)) continue;
        const long pid = std::strtol(name.c_str() + prefix.size(), nullptr, 10);
        const bool gone = pid <= 0 || pid == ::getpid() || (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH);
        if (gone) ::unlink(e.path().c_str());
    }
}

// A free name beside the store for a file kept aside: <name>.corrupt-<time>[-n].
std::string asideName(const std::string& dir, const std::string& name) {
    std::error_code ec;
    const std::string base = dir + "/" + name + ".corrupt-" + timeStamp();
    std::string aside = base;
    for (int n = 2; fs::exists(fs::symlink_status(aside, ec)); ++n) aside = base + "-" + std::to_string(n);
    return aside;
}

}  // namespace

Store::Store(std::string name) : name_(std::move(name)) {}

bool Store::validName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok) return false;
    }
    return true;
}

Store* Store::open(const std::string& name) {
    if (!validName(name)) {
        std::cerr << "store: refused the name \"" << name
                  << "\" (a store name is letters, digits and _ only)\n";
        return nullptr;
    }
    Registry& r = registry();
    auto it = r.open.find(name);
    if (it != r.open.end()) return it->second.get();
    auto store = std::make_unique<Store>(name);
    store->load();
    Store* s = store.get();
    r.open.emplace(name, std::move(store));
    return s;
}

void Store::resetAll() {
    Registry& r = registry();
    for (auto& [name, store] : r.open) {
        store->detached_ = true;
        r.detached.push_back(std::move(store));
    }
    r.open.clear();
    r.crash = CrashPoint::None;
}

void Store::setDataDir(const std::string& path) { registry().dataDir = path; }

void Store::setSynced(bool synced) { registry().synced = synced; }

std::string Store::dataDir() {
    const Registry& r = registry();
    if (!r.dataDir.empty()) return r.dataDir;
    const std::string& fromSettings = Settings::current().dataDir;
    if (!fromSettings.empty()) return fromSettings;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/fourdoors";
    const char* home = std::getenv("HOME");
    if (home && home[0]) return std::string(home) + "/.local/share/fourdoors";
    return "fourdoors-data";
}

std::string Store::path() const { return dataDir() + "/" + name_ + ".json"; }

void Store::crashNextFlushAt(CrashPoint p) { registry().crash = p; }

const nlohmann::json* Store::get(const std::string& key) const {
    auto it = data_.find(key);
    if (it == data_.end() || it->is_null()) return nullptr;
    return &*it;
}

size_t Store::size() const {
    if (!data_.is_object()) return 0;
    size_t n = 0;
    for (const auto& v : data_)
        if (!v.is_null()) ++n;
    return n;
}

nlohmann::json Store::encode(const nlohmann::json& v) {
    using json = nlohmann::json;
    if (v.is_number_float()) {
        double d = v.get<double>();
        if (std::isnan(d)) return json{{kReal, "nan"}};
        if (std::isinf(d)) return json{{kReal, d > 0 ? "inf" : "-inf"}};
        return v;
    }
    if (v.is_array()) {
        json out = json::array();
        for (const auto& e : v) out.push_back(encode(e));
        return out;
    }
    if (v.is_object()) {
        json out = json::object();
        for (auto it = v.begin(); it != v.end(); ++it)
            if (!it.value().is_null()) out[it.key()] = encode(it.value());
        // An object that could be mistaken for one of our markers is wrapped.
        if (out.size() == 1 && out.begin().key().size() > 0 && out.begin().key()[0] == '$')
            return json{{kObject, out}};
        return out;
    }
    return v;
}

bool Store::decode(const nlohmann::json& s, nlohmann::json* out) {
    using json = nlohmann::json;
    if (s.is_array()) {
        json a = json::array();
        for (const auto& e : s) {
            json d;
            if (!decode(e, &d)) return false;
            a.push_back(std::move(d));
        }
        *out = std::move(a);
        return true;
    }
    if (s.is_object()) {
        const json* body = &s;
        if (s.size() == 1 && s.contains(kReal)) {
            const json& r = s[kReal];
            if (!r.is_string()) return false;
            const std::string& t = r.get_ref<const std::string&>();
            if (t == "nan")
                *out = std::nan("");
            else if (t == "inf")
                *out = HUGE_VAL;
            else if (t == "-inf")
                *out = -HUGE_VAL;
            else
                return false;
            return true;
        }
        if (s.size() == 1 && s.contains(kObject)) {
            body = &s[kObject];
            if (!body->is_object()) return false;
        } else if (s.size() == 1 && s.begin().key().size() > 0 && s.begin().key()[0] == '$') {
            return false;  // a marker we do not know
        }
        json o = json::object();
        for (auto it = body->begin(); it != body->end(); ++it) {
            json d;
            if (!decode(it.value(), &d)) return false;
            o[it.key()] = std::move(d);
        }
        *out = std::move(o);
        return true;
    }
    if (s.is_number_unsigned()) {
        // Whole numbers read back signed, as they were written.
        uint64_t u = s.get<uint64_t>();
        if (u > static_cast<uint64_t>(INT64_MAX)) return false;
        *out = static_cast<int64_t>(u);
        return true;
    }
    *out = s;
    return true;
}

void Store::load() {
    data_ = nlohmann::json::object();
    fromFile_ = false;
    unusable_.clear();
    const std::string file = path();
    removeStaleTemps(dataDir(), file);
    std::string text, why;
    switch (display::readRegularFile(file, kMaxFileBytes, &text, &why)) {
        case display::ReadResult::Ok: break;
        case display::ReadResult::Absent: return;
        default: setAside(file, why); return;
    }
    // Decoding walks the value recursively: a file nested deeper than we ever write is refused
    // before it is parsed at all.
    if (!textDepthWithin(text, kMaxStoredDepth)) {
        setAside(file, "nests deeper than " + std::to_string(kMaxStoredDepth) + " levels");
        return;
    }
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    nlohmann::json decoded;
    if (!parsed.is_discarded() && parsed.is_object() && decode(parsed, &decoded) && decoded.is_object()) {
        data_ = std::move(decoded);
        fromFile_ = true;
        return;
    }
    setAside(file, "cannot be parsed");
}

// Unreadable contents: kept aside for whoever wants to look (never deleted), and the store starts
// empty.
void Store::setAside(const std::string& file, const std::string& why) {
    std::error_code ec;
    const std::string aside = asideName(dataDir(), name_);
    fs::rename(file, aside, ec);
    if (ec)
        std::cerr << "store " << name_ << ": " << file << " " << why << " and could not be moved aside ("
                  << ec.message() << "); starting empty\n";
    else
        std::cerr << "store " << name_ << ": " << file << " " << why << "; moved it to " << aside
                  << " and starting empty\n";
}

void Store::noteUnusable(const std::string& key) const {
    if (!fromFile_ || detached_) return;
    if (std::find(unusable_.begin(), unusable_.end(), key) == unusable_.end()) unusable_.push_back(key);
}

// The file still holds values a reader refused: a copy (a second link to the same bytes, or a
// plain copy where links are not to be had) stays beside before the write replaces it.
void Store::keepUnusableCopy() {
    std::string keys;
    for (const std::string& k : unusable_) keys += (keys.empty() ? "" : ", ") + k;
    unusable_.clear();
    fromFile_ = false;
    const std::string file = path();
    const std::string aside = asideName(dataDir(), name_);
    std::error_code ec;
    if (::link(file.c_str(), aside.c_str()) != 0 &&
        !fs::copy_file(file, aside, fs::copy_options::none, ec))
        std::cerr << "store " << name_ << ": " << file << " holds values the game cannot use (" << keys
                  << ") and no copy could be kept (" << (ec ? ec.message() : std::strerror(errno))
                  << "); writing over it\n";
    else
        std::cerr << "store " << name_ << ": " << file << " holds values the game cannot use (" << keys
                  << "); kept a copy at " << aside << " before writing over it\n";
}

bool Store::writeFile(const nlohmann::json& object) {
    if (detached_) {
        if (!detachedReported_)
            std::cerr << "store " << name_ << ": written after the stores were reset; not saved\n";
        detachedReported_ = true;
        return false;
    }
    if (!object.is_object()) {
        std::cerr << "store " << name_ << ": the data is not an object of keys; not saved\n";
        return false;
    }
    // Only what a load takes back is written (and the encoder recurses, so the depth is looked
    // at first).
    nlohmann::json encoded;
    if (valueDepthWithin(object, kMaxStoredDepth)) encoded = encode(object);
    if (encoded.is_null() || !valueDepthWithin(encoded, kMaxStoredDepth)) {
        std::cerr << "store " << name_ << ": the data nests deeper than " << kMaxStoredDepth
                  << " levels; not saved\n";
        return false;
    }
    const std::string dir = dataDir();
    std::error_code ec;
    fs::create_directories(dir, ec);
    const std::string file = path();
    const std::string text = encoded.dump();
    if (!unusable_.empty()) keepUnusableCopy();

    // A fresh name of our own, created exclusively (O_EXCL: never an existing file, never
    // through a link), so nothing planted in the folder and no second copy of the game writing
    // the same store can turn this write into a write elsewhere, or make it fail.
    std::string tmp = tempPrefix(file) + std::to_string(::getpid()) + "-XXXXXX";
    auto fail = [&](const char* what, int fd) {
        const int e = errno;
        if (fd >= 0) ::close(fd);
        std::cerr << "store " << name_ << ": " << what << " " << tmp << " (" << std::strerror(e)
                  << "); the old contents stay\n";
        ::unlink(tmp.c_str());
        return false;
    };

    Registry& r = registry();
    const CrashPoint crash = r.crash;
    r.crash = CrashPoint::None;

    int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) {
        const int e = errno;
        std::cerr << "store " << name_ << ": cannot create a temporary file in " << dir << " ("
                  << std::strerror(e) << "); the old contents stay\n";
        return false;
    }
    if (crash == CrashPoint::DuringWrite) {
        // Half the bytes reach the disk, then the process is gone.
        writeAll(fd, text.data(), text.size() / 2);
        ::close(fd);
        return false;
    }
    if (!writeAll(fd, text.data(), text.size())) return fail("cannot write", fd);
    if (r.synced && ::fsync(fd) != 0) return fail("cannot sync", fd);
    if (::close(fd) != 0) return fail("cannot close", -1);
    if (crash == CrashPoint::BeforeRename) return false;
    if (::rename(tmp.c_str(), file.c_str()) != 0) return fail("cannot rename", -1);
    if (r.synced) syncDir(dir);
    fromFile_ = false;
    return true;
}

bool Store::flush() { return writeFile(data_); }

bool Store::clear() {
    data_ = nlohmann::json::object();
    return writeFile(data_);
}

}  // namespace platform
