#pragma once
// Named persistent stores: one JSON object of keys per store, kept in memory and written to
// <data folder>/<name>.json only by flush() (and clear()). A write goes to a temporary file of a
// name nobody else uses (created exclusively, so a link planted in the folder is never followed)
// that is synced and then renamed over the old one, so a crash never leaves a half-written store.
//
// Values keep their type through a write and a read: whole numbers, reals (also not-a-number and
// the infinities, which plain JSON cannot hold: they are written as {"$real":"nan"}, "inf" or
// "-inf"), flags, texts and lists, nested up to kMaxStoredDepth levels as written. A key that
// holds null counts as absent: it is not counted by size() and not written.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

class Store {
public:
    // The store of that name, the same object for the same name within a run. Names are plain
    // words ([A-Za-z0-9_]+, at most 64 characters); any other name is refused with a message on
    // standard error and gives nullptr. Opening reads the file. A file that cannot be used (not a
    // regular file, larger than kMaxFileBytes, nested too deeply, or not parsable) is renamed
    // aside (<name>.corrupt-<time>), reported once, and the store starts empty; when even the
    // rename fails it is ignored with a message.
    static constexpr size_t kMaxFileBytes = 4 * 1024 * 1024;
    static Store* open(const std::string& name);
    static bool validName(const std::string& name);

    const std::string& name() const { return name_; }
    nlohmann::json& data() { return data_; }
    const nlohmann::json& data() const { return data_; }

    // Reading without creating the key: nullptr when absent (or null).
    const nlohmann::json* get(const std::string& key) const;
    bool has(const std::string& key) const { return get(key) != nullptr; }
    // A reader found the value under key present but of a shape it cannot use, and left its own
    // field alone. The file as read is then kept aside (as a file that cannot be parsed is,
    // with one line on standard error) before the next write replaces it. Only values that came
    // from the file count: after a write, the file holds what the game wrote.
    void noteUnusable(const std::string& key) const;
    void set(const std::string& key, nlohmann::json value) { data_[key] = std::move(value); }

    // Write the data to the device. Returns false (and says why on standard error) when the write
    // could not be made; the file then still holds what it held before.
    bool flush();
    // Empty the store in memory and on the device.
    bool clear();
    // Number of keys with a value.
    size_t size() const;

    // The file of this store.
    std::string path() const;

    // Forget every open store (a new run starts). Objects handed out before stay valid but are
    // detached: their flush and clear no longer touch the device.
    static void resetAll();
    // Where the stores live. An empty path (the default) means: the data_dir setting if set,
    // else $XDG_DATA_HOME/fourdoors, else ~/.local/share/fourdoors.
    static void setDataDir(const std::string& path);
    static std::string dataDir();
    // Whether a write waits for the disk (fsync of the file and the folder), as it does unless
    // told otherwise. A folder that is thrown away when the run ends (a scenario's own temporary
    // one) has nothing to keep across a crash: its writes are still whole-file renames, unsynced.
    static void setSynced(bool synced);

    // The value as written to a file, and back. decode gives false for a value that could not
    // have been written by encode.
    static nlohmann::json encode(const nlohmann::json& value);
    static bool decode(const nlohmann::json& stored, nlohmann::json* value);

    // For tests: make the next flush stop as if the process died at that point.
    enum class CrashPoint { None, DuringWrite, BeforeRename };
    static void crashNextFlushAt(CrashPoint p);

    explicit Store(std::string name);

private:
    void load();
    void setAside(const std::string& file, const std::string& why);
    void keepUnusableCopy();
    bool writeFile(const nlohmann::json& object);

    std::string name_;
    nlohmann::json data_ = nlohmann::json::object();
    bool detached_ = false;
    bool detachedReported_ = false;
    bool fromFile_ = false;                         // data_ is what the file held
    mutable std::vector<std::string> unusable_;    // keys a reader could not use
};

}  // namespace platform
