// The game reads whatever a player's data folder holds: an old version, a hand edit, a write cut
// short by another tool. Hostile but well-formed values go into every key the game reads, and the
// readers and what runs on what they read must neither crash nor leave a field out of shape. A
// value that is sound must still be taken. Files that cannot be parsed are set aside and read as
// empty.
//
// The values come from a generator with a fixed seed, so a failure replays exactly; the case
// number in the failure message is the generator's step.
#include <cmath>
#include <cstring>
#include <iterator>
#include <cstdint>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <set>

#include "Globe/StoreValues.h"
#include "ShellTest.h"
#include "com/level1/Level4.h"
#include "test_level_fixture.h"

namespace {

using nlohmann::json;
using display::ClipPtr;
using display::ObjPtr;

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();
// The highest score a timer store may hold: years of play, with room to go on.
constexpr int kMaxScore = 1000000000;
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

const char* const kMainStore = "mainshardgthsdfsdvondra";
const char* const kProgressStores[5] = {"", "level4shared", "level5shared", "level6shared", "level7shared"};
const char* const kTimerStores[5] = {"", "subLEVEL4shared", "sublevel5shared", "subLEVEL6shared", "subLEVEL7shared"};

// ---------------------------------------------------------------- the data folder

// A fresh file each time, without the sync the game's writes make: thousands of cases must stay
// fast, and rewriting a file in place can make the file system write it out at once.
void putFile(const std::string& path, const std::string& bytes) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    std::ofstream(path, std::ios::binary) << bytes;
}

// Writes a store's file as the game writes it (reals that plain JSON cannot hold encoded). The
// open stores are forgotten, so the next open reads this file.
void putStore(const std::string& dir, const std::string& name, const json& object) {
    platform::Store::resetAll();
    putFile(dir + "/" + name + ".json", platform::Store::encode(object).dump());
}

void putRawFile(const std::string& dir, const std::string& name, const std::string& bytes) {
    platform::Store::resetAll();
    putFile(dir + "/" + name + ".json", bytes);
}

// Files set aside as unreadable for the store name.
size_t setAsideCount(const std::string& dir, const std::string& name) {
    size_t n = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().filename().string().rfind(name + ".corrupt-", 0) == 0) ++n;
    return n;
}

// ---------------------------------------------------------------- what a key holds

// The expected shape of one key, and the field it feeds as the store would hold it.
struct KeySpec {
    enum Kind { Indexed, Plain, Rows, Whole, Real, Flag, Resume };
    std::string key;
    Kind kind;
    size_t length = 0;  // Indexed: entries with index 0; Plain: at most this many
    int lo = 0, hi = 0;
    std::vector<size_t> rowLengths;  // Rows: entries of each row with index 0 (row 0 unused)
    std::function<json()> field;     // the field now, in the store's form
};

// Values for a key: sound ones, ones that are surely not (the field must keep its value), and
// anything at all (the field must stay in shape).
class Hostile {
public:
    explicit Hostile(uint32_t seed) : rng_(seed) {}

    int pick(int n) { return static_cast<int>(rng_() % static_cast<uint32_t>(n)); }
    bool chance(int percent) { return pick(100) < percent; }
    int between(int lo, int hi) {
        return lo + static_cast<int>(rng_() % (static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1));
    }

    // Awkward single values: edges of every number type, reals no JSON text can hold, numbers as
    // text, empty containers, and objects that look like the store's own markers.
    json scalar() {
        switch (pick(34)) {
            case 0: return nullptr;
            case 1: return true;
            case 2: return false;
            case 3: return 0;
            case 4: return 1;
            case 5: return -1;
            case 6: return 2;
            case 7: return 480;
            case 8: return kIntMax;
            case 9: return kIntMin;
            case 10: return static_cast<int64_t>(kIntMax) + 1;
            case 11: return std::numeric_limits<int64_t>::min();
            case 12: return static_cast<uint64_t>(kIntMax) + 1;  // read back as a signed number
            case 13: return 0.5;
            case 14: return 1.0;
            case 15: return -0.0;
            case 16: return 1e300;
            case 17: return -1e300;
            case 18: return 2147483648.0;
            case 19: return kNaN;
            case 20: return kInf;
            case 21: return -kInf;
            case 22: return std::numeric_limits<double>::denorm_min();
            case 23: return "";
            case 24: return "1";
            case 25: return "nan";
            case 26: return "true";
            case 27: return json::array();
            case 28: return json::object();
            case 29: return json{{"$real", "nan"}};
            case 30: return json{{"$real", "bogus"}};
            case 31: return json::array({json::array()});
            case 32: return 1e9;
            default: return -2147483649.0;
        }
    }

    // Nested garbage of any shape.
    json any(int depth = 3) {
        if (depth == 0 || chance(45)) return scalar();
        if (chance(75)) {
            json a = json::array();
            const int n = pick(40) == 0 ? 30 + pick(50) : pick(8);
            for (int i = 0; i < n; ++i) a.push_back(any(depth - 1));
            return a;
        }
        json o = json::object();
        for (int i = pick(4); i > 0; --i) o["k" + std::to_string(pick(5))] = any(depth - 1);
        return o;
    }

    // A whole number from lo to hi, sometimes written as a real.
    json whole(int lo, int hi) {
        const int v = between(lo, hi);
        return chance(20) ? json(static_cast<double>(v)) : json(v);
    }
    // An entry that never fits the range lo..hi.
    json badEntry(int lo, int hi) {
        switch (pick(9)) {
            case 0: if (hi < kIntMax) return hi + 1; [[fallthrough]];
            case 1: if (lo > kIntMin) return lo - 1; [[fallthrough]];
            case 2: return 0.5 + lo;
            case 3: return kNaN;
            case 4: return std::to_string(lo);
            case 5: return nullptr;
            case 6: return json::array({lo});
            case 7: return lo == 0 && hi == 1 ? json(true) : json(kInf);
            default: return static_cast<int64_t>(kIntMax) + 7;
        }
    }

    json validIndexed(size_t length, int lo, int hi) {
        json a = json::array();
        const json index0[] = {"", "", "", 0, nullptr, "x", false, json::array()};
        a.push_back(index0[pick(8)]);  // index 0 is never looked at
        for (size_t i = 1; i < length; ++i) a.push_back(whole(lo, hi));
        return a;
    }
    json validPlain(size_t maxLength, int lo, int hi) {
        // The inventory: distinct items, newest first.
        std::vector<int> all;
        for (int v = lo; v <= hi; ++v) all.push_back(v);
        for (size_t i = all.size(); i > 1; --i) std::swap(all[i - 1], all[static_cast<size_t>(pick(static_cast<int>(i)))]);
        json a = json::array();
        const size_t n = static_cast<size_t>(pick(static_cast<int>(std::min(maxLength, all.size())) + 1));
        for (size_t i = 0; i < n; ++i) a.push_back(all[i]);
        return a;
    }

    json valid(const KeySpec& k) {
        switch (k.kind) {
            case KeySpec::Indexed: return validIndexed(k.length, k.lo, k.hi);
            case KeySpec::Plain: return validPlain(k.length, k.lo, k.hi);
            case KeySpec::Rows: {
                json rows = json::array({""});
                for (size_t r = 1; r < k.rowLengths.size(); ++r) rows.push_back(validIndexed(k.rowLengths[r], 0, 1));
                return rows;
            }
            case KeySpec::Whole: return whole(k.lo, k.hi);
            case KeySpec::Real: return chance(70) ? json(between(k.lo, k.hi)) : json(k.lo + (k.hi - k.lo) * 0.37);
            case KeySpec::Flag: return chance(50);
            case KeySpec::Resume: {
                json t = json::array({""});
                for (int n = 1; n <= 4; ++n)
                    t.push_back(json::array({"", whole(0, 40), whole(0, 30), whole(0, 40), chance(50)}));
                return t;
            }
        }
        return nullptr;
    }

    // A sound value spoilt so that it can no longer be taken.
    json invalid(const KeySpec& k) {
        json v = valid(k);
        switch (k.kind) {
            case KeySpec::Indexed:
                if (chance(40)) {
                    if (chance(50) || v.size() < 2) v.push_back(whole(k.lo, k.hi));
                    else v.erase(v.end() - 1);
                    if (chance(20)) v = json::array();
                } else {
                    v[static_cast<size_t>(between(1, static_cast<int>(v.size()) - 1))] = badEntry(k.lo, k.hi);
                }
                return v;
            case KeySpec::Plain:
                switch (pick(4)) {
                    case 0:  // one item twice
                        if (!v.empty()) {
                            v.push_back(v[static_cast<size_t>(pick(static_cast<int>(v.size())))]);
                            if (v.size() <= k.length) return v;
                        }
                        [[fallthrough]];
                    case 1:  // longer than the level has items
                        v = json::array();
                        for (size_t i = 0; i <= k.length; ++i) v.push_back(1 + static_cast<int>(i % k.length));
                        return v;
                    case 2:
                        if (v.empty()) v.push_back(k.lo);
                        v[static_cast<size_t>(pick(static_cast<int>(v.size())))] = badEntry(k.lo, k.hi);
                        return v;
                    default: return json{{"0", 1}};
                }
            case KeySpec::Rows: {
                const size_t r = static_cast<size_t>(between(1, static_cast<int>(v.size()) - 1));
                switch (pick(5)) {
                    case 0: v.push_back(v[r]); break;                 // a row too many
                    case 1: v.erase(v.end() - 1); break;              // a row too few
                    case 2: v[r].push_back(0); break;                 // a row too long
                    case 3: v[r] = json::array({""}); if (k.rowLengths[r] == 1) v[r] = 7; break;
                    default:
                        if (v[r].size() > 1) v[r][static_cast<size_t>(between(1, static_cast<int>(v[r].size()) - 1))] = badEntry(0, 1);
                        else v[r] = json::object();
                }
                return v;
            }
            case KeySpec::Whole: return badEntry(k.lo, k.hi);
            case KeySpec::Real: {
                const json bad[] = {kNaN, kInf, -kInf, "300", true, json::array({300}), nullptr, k.hi + 1, k.lo - 1.5, 1e300};
                json b = bad[pick(10)];
                return b.is_null() ? json::object() : b;
            }
            case KeySpec::Flag: {
                const json bad[] = {0, 1, "true", json::array({true}), 0.0};
                return bad[pick(5)];
            }
            case KeySpec::Resume: {
                const size_t n = static_cast<size_t>(between(1, 4));
                switch (pick(7)) {
                    case 0: v.push_back(v[n]); break;                      // a fifth level
                    case 1: v.erase(v.end() - 1); break;                   // a level missing
                    case 2: v[n].push_back(0); break;                      // a row entry too many
                    case 3: v[n].erase(v[n].end() - 1); break;             // too few
                    case 4: v[n][4] = 1; break;                            // the zoom as a number
                    case 5: v[n][static_cast<size_t>(between(1, 3))] = badEntry(0, kIntMax); break;
                    default: v[n] = "0,0,0,false"; break;
                }
                return v;
            }
        }
        return nullptr;
    }

private:
    std::mt19937 rng_;
};

// Stored values compared as the reader sees them: index 0 of a table and of each row is not
// looked at, and 1 and 1.0 are the same number.
json comparable(const KeySpec& k, json v) {
    auto blank0 = [](json& a) {
        if (a.is_array() && !a.empty()) a[0] = "";
    };
    if (k.kind == KeySpec::Indexed) blank0(v);
    if (k.kind == KeySpec::Rows || k.kind == KeySpec::Resume) {
        blank0(v);
        for (size_t i = 1; i < v.size(); ++i) blank0(v[i]);
    }
    return v;
}

// ---------------------------------------------------------------- the records' keys and shapes

// A record's start values, taken after its reset.
struct RecordShape {
    const GlobeRef* r;
    size_t complete, flags, items, mhit, mhitobj;
    std::vector<size_t> rowLengths;
};

RecordShape shapeOf(int level) {
    const GlobeRef* r = globeRef(level);
    r->reset_fun();
    RecordShape s{r,
                  r->CompleteArr.size(),
                  r->HitProcessArr.size(),
                  r->ObjectTakeArr.size(),
                  r->MHitArr ? r->MHitArr->size() : 0,
                  r->MHitObjArr ? r->MHitObjArr->size() : 0,
                  {}};
    for (const auto& row : r->ZoomCheckArray) s.rowLengths.push_back(row.size());
    return s;
}

std::vector<KeySpec> progressKeys(const RecordShape& s) {
    using namespace storevalues;
    const GlobeRef& r = *s.r;
    const int items = r.items;
    std::vector<KeySpec> keys = {
        {"CompleteArr", KeySpec::Indexed, s.complete, 0, 1, {}, [&r] { return indexedList(r.CompleteArr); }},
        {"HitProcessArr", KeySpec::Indexed, s.flags, 0, 1, {}, [&r] { return indexedList(r.HitProcessArr); }},
        {"ObjectTakeArr", KeySpec::Indexed, s.items, 0, 1, {}, [&r] { return indexedList(r.ObjectTakeArr); }},
        {"array", KeySpec::Plain, static_cast<size_t>(items), 1, items, {}, [&r] { return plainList(r.array); }},
        {"total", KeySpec::Whole, 0, 1, items, {}, [&r] { return json(r.total); }},
        {"ZoomCheckArray", KeySpec::Rows, 0, 0, 1, s.rowLengths, [&r] { return indexedRows(r.ZoomCheckArray); }},
    };
    if (r.MHitArr && s.mhit > 1)
        keys.push_back({"MHitArr", KeySpec::Indexed, s.mhit, 0, 1, {}, [&r] { return indexedList(*r.MHitArr); }});
    if (r.MHitObjArr && s.mhitobj > 1)
        keys.push_back(
            {"MHitObjArr", KeySpec::Indexed, s.mhitobj, 1, items, {}, [&r] { return indexedList(*r.MHitObjArr); }});
    if (r.level == 1) {
        keys.push_back({"LightArr", KeySpec::Indexed, 3, 0, 1, {}, [] { return indexedList(Globe4::LightArr); }});
        for (const std::string& name : Globe4::counterNames()) {
            const int hi = name.find("COUNT_") != std::string::npos ? 1 : 3;
            keys.push_back({name, KeySpec::Whole, 0, 0, hi, {}, [name] { return json(*Globe4::counter(name)); }});
        }
    }
    return keys;
}

template <int ClassNum>
std::vector<KeySpec> timerKeysOf() {
    using S = LevelScriptState<ClassNum>;
    return {
        {"timeCnt", KeySpec::Real, 0, 0, static_cast<int>(TimerClass::kCountdownStart), {}, [] { return json(S::timeCnt); }},
        {"score", KeySpec::Whole, 0, 0, kMaxScore, {}, [] { return json(S::score); }},
        {"gametimeStart", KeySpec::Flag, 0, 0, 0, {}, [] { return json(S::gametimeStart); }},
        {"gameStatus", KeySpec::Flag, 0, 0, 0, {}, [] { return json(S::gameStatus); }},
    };
}
std::vector<KeySpec> timerKeys(int level) {
    switch (level) {
        case 1: return timerKeysOf<4>();
        case 2: return timerKeysOf<5>();
        case 3: return timerKeysOf<6>();
        default: return timerKeysOf<7>();
    }
}
LevelTimerFields timerFields(int level) {
    switch (level) {
        case 1: return LevelScriptState<4>::timerFields();
        case 2: return LevelScriptState<5>::timerFields();
        case 3: return LevelScriptState<6>::timerFields();
        default: return LevelScriptState<7>::timerFields();
    }
}

json resumeTable() { return MainClass::frameArrToJson(); }
KeySpec resumeKey() { return {"FrameArr", KeySpec::Resume, 0, 0, 0, {}, &resumeTable}; }

// Every field of level n's record has the length of its start value and entries in range.
void expectRecordSound(const RecordShape& s, const std::string& when) {
    SCOPED_TRACE(when);
    const GlobeRef& r = *s.r;
    // Checked without an assertion per entry: there are many cases.
    auto table = [](const std::vector<int>& v, size_t length, int lo, int hi, const std::string& name) {
        ASSERT_EQ(v.size(), length) << name;
        for (size_t i = 1; i < v.size(); ++i)
            if (v[i] < lo || v[i] > hi) FAIL() << name << "[" << i << "] = " << v[i];
    };
    table(r.CompleteArr, s.complete, 0, 1, "CompleteArr");
    table(r.HitProcessArr, s.flags, 0, 1, "HitProcessArr");
    table(r.ObjectTakeArr, s.items, 0, 1, "ObjectTakeArr");
    if (r.MHitArr) table(*r.MHitArr, s.mhit, 0, 1, "MHitArr");
    if (r.MHitObjArr) table(*r.MHitObjArr, s.mhitobj, s.mhitobj > 1 ? 1 : 0, r.items, "MHitObjArr");
    ASSERT_EQ(r.ZoomCheckArray.size(), s.rowLengths.size());
    for (size_t k = 1; k < s.rowLengths.size(); ++k)
        table(r.ZoomCheckArray[k], s.rowLengths[k], 0, 1, "ZoomCheckArray row " + std::to_string(k));
    ASSERT_LE(r.array.size(), static_cast<size_t>(r.items));
    std::set<int> seen;
    for (int item : r.array) {
        if (item < 1 || item > r.items) FAIL() << "inventory entry " << item;
        if (!seen.insert(item).second) FAIL() << "item " << item << " twice in the inventory";
    }
    ASSERT_TRUE(r.total >= 1 && r.total <= r.items) << "total " << r.total;
    if (r.level == 1) {
        table(Globe4::LightArr, 3, 0, 1, "LightArr");
        for (const std::string& name : Globe4::counterNames()) {
            const int v = *Globe4::counter(name);
            const int hi = name.find("COUNT_") != std::string::npos ? 1 : 3;
            if (v < 0 || v > hi) FAIL() << name << " = " << v;
        }
    }
}

// The countdown can be shown as a whole number and counts down from its start; the score leaves
// room for years of play before it could overflow.
// secondsPlayed: how long the score may have grown since it was read.
void expectTimerSound(const LevelTimerFields& f, const std::string& when, int secondsPlayed = 0) {
    SCOPED_TRACE(when);
    const int maxScore = kMaxScore + secondsPlayed * TimerClass::kScorePerSecond;
    ASSERT_TRUE(std::isfinite(*f.timeCnt)) << *f.timeCnt;
    ASSERT_TRUE(*f.timeCnt >= 0 && *f.timeCnt <= TimerClass::kCountdownStart) << *f.timeCnt;
    ASSERT_TRUE(*f.score >= 0 && *f.score <= maxScore) << *f.score;
    ASSERT_TRUE(std::isfinite(TimerClass::TtimeCnt)) << TimerClass::TtimeCnt;
    ASSERT_TRUE(TimerClass::TtimeCnt >= 0 && TimerClass::TtimeCnt <= TimerClass::kCountdownStart);
    ASSERT_TRUE(TimerClass::Tscore >= 0 && TimerClass::Tscore <= maxScore) << TimerClass::Tscore;
}

void expectResumeSound(const std::string& when) {
    SCOPED_TRACE(when);
    ASSERT_EQ(MainClass::FrameArr.size(), 5u);
    for (size_t n = 1; n <= 4; ++n) {
        const ResumeRow& r = MainClass::FrameArr[n];
        ASSERT_TRUE(r.CurFrame >= 0 && r.IdNum >= 0 && r.TopCount >= 0) << "row " << n;
    }
}

// One store's worth of values: for each key absent, sound, surely unsound, or anything. Returns
// the object to store and, for each key, what the field must hold after the read (nullopt: only
// its shape is checked).
struct Planned {
    json object = json::object();
    std::vector<std::optional<json>> expect;  // per key, in the store's form
    bool anyTaken = false;
};

Planned plan(Hostile& h, const std::vector<KeySpec>& keys, int soundPercent) {
    Planned p;
    for (const KeySpec& k : keys) {
        const json before = k.field();
        const int roll = h.pick(100);
        if (roll < 15) {  // absent
            p.expect.push_back(before);
        } else if (roll < 15 + soundPercent) {
            json v = h.valid(k);
            p.object[k.key] = v;
            p.expect.push_back(comparable(k, v));
            p.anyTaken = true;
        } else if (h.chance(60)) {
            p.object[k.key] = h.invalid(k);
            p.expect.push_back(before);
        } else {
            p.object[k.key] = h.chance(50) ? h.any() : h.scalar();
            p.expect.push_back(std::nullopt);
        }
    }
    // Now and then a key the game does not know, or a null, which the store counts as absent.
    if (h.chance(10)) p.object["unknown" + std::to_string(h.pick(3))] = h.any();
    if (h.chance(5) && !keys.empty()) {
        const size_t i = static_cast<size_t>(h.pick(static_cast<int>(keys.size())));
        p.object[keys[i].key] = nullptr;
        p.expect[i] = keys[i].field();
    }
    // A value the game could never have written makes the whole file unreadable: the store is set
    // aside and every field keeps its value.
    json decoded;
    if (!platform::Store::decode(platform::Store::encode(p.object), &decoded)) {
        for (size_t i = 0; i < keys.size(); ++i) p.expect[i] = keys[i].field();
        p.anyTaken = false;
    }
    if (p.object.empty()) p.anyTaken = false;
    return p;
}

void expectPlanned(const std::vector<KeySpec>& keys, const Planned& p, const std::string& when) {
    for (size_t i = 0; i < keys.size(); ++i) {
        if (!p.expect[i]) continue;
        // Both in the form the store writes, with "" at the indexes that are not looked at.
        EXPECT_EQ(keys[i].field(), *p.expect[i])
            << when << ": key " << keys[i].key << " stored as " << p.object.value(keys[i].key, json()).dump();
    }
}

// ---------------------------------------------------------------- the readers, one by one

class StoredData : public gametest::GameTest {
public:
    void SetUp() override {
        GameTest::SetUp();
        Level4::resetStatics();
    }
    void TearDown() override {
        Level4::resetStatics();
        GameTest::TearDown();
    }
};

TEST_F(StoredData, ProgressRecordsTakeSoundKeysAndKeepTheirShapeOnAnythingElse) {
    Hostile h(20240611);
    for (int level = 1; level <= 4; ++level) {
        const RecordShape shape = shapeOf(level);
        const std::vector<KeySpec> keys = progressKeys(shape);
        const GlobeRef& r = *shape.r;
        int taken = 0;
        for (int c = 0; c < 300; ++c) {
            const std::string when = "level " + std::to_string(level) + " case " + std::to_string(c);
            if (c % 50 == 0) r.reset_fun();  // from the start values now and then, else from what was read
            const Planned p = plan(h, keys, 30);
            putStore(dataDir, kProgressStores[level], p.object);
            r.LOADFUN();
            expectRecordSound(shape, when + ", read");
            if (HasFatalFailure()) return;
            expectPlanned(keys, p, when);
            if (p.anyTaken) ++taken;
            // What the game does next with a record: rebuild the rows, and write it back.
            r.UpdateFun();
            expectRecordSound(shape, when + ", rebuilt");
            if (HasFatalFailure()) return;
        }
        EXPECT_GT(taken, 60) << "level " << level;
        // What the record writes is read back whole.
        r.SAVEFUN();
        const json written = platform::Store::open(kProgressStores[level])->data();
        r.reset_fun();
        platform::Store::resetAll();
        r.LOADFUN();
        for (const KeySpec& k : keys) EXPECT_EQ(comparable(k, k.field()), comparable(k, written[k.key])) << k.key;
    }
}

TEST_F(StoredData, AnAllSoundProgressStoreIsTakenKeyForKey) {
    Hostile h(7);
    for (int level = 1; level <= 4; ++level) {
        const RecordShape shape = shapeOf(level);
        const std::vector<KeySpec> keys = progressKeys(shape);
        for (int c = 0; c < 40; ++c) {
            shape.r->reset_fun();
            json object = json::object();
            for (const KeySpec& k : keys) object[k.key] = h.valid(k);
            putStore(dataDir, kProgressStores[level], object);
            shape.r->LOADFUN();
            for (const KeySpec& k : keys)
                EXPECT_EQ(comparable(k, k.field()), comparable(k, object[k.key])) << "level " << level << " " << k.key;
        }
    }
}

TEST_F(StoredData, TimerStoresTakeSoundKeysAndNeverAnUnsoundCountdown) {
    Hostile h(99);
    buildScreen();
    for (int level = 1; level <= 4; ++level) {
        const std::vector<KeySpec> keys = timerKeys(level);
        const LevelTimerFields f = timerFields(level);
        int taken = 0;
        for (int c = 0; c < 300; ++c) {
            const std::string when = "level " + std::to_string(level) + " case " + std::to_string(c);
            const Planned p = plan(h, keys, 35);
            putStore(dataDir, kTimerStores[level], p.object);
            ASSERT_TRUE(f.valid());
            LevelScript::loadTimerStore(level, f);
            expectPlanned(keys, p, when);
            if (p.anyTaken) ++taken;

            // The counters take the level's values and run on them a few seconds.
            chooseLevel(level);
            TimerClass::TIMERVALCHECKFUN();
            expectTimerSound(f, when);
            if (HasFatalFailure()) return;
            MainClass::gametimeStart = true;
            TimerClass::TgametimeStart = true;
            TimerClass::TgameStatus = false;
            auto scene = std::make_shared<display::Clip>();
            MainClass::SceneClip = scene;
            for (int s = 0; s < 3; ++s) {
                TimerClass::timerFun();
                TimerClass::gametimer();
            }
            EXPECT_EQ(screenText("timetxt"), std::to_string(static_cast<long long>(TimerClass::TtimeCnt))) << when;
            TimerClass::TIMERSAVEFUN();
            expectTimerSound(f, when + ", after ticks", 3);
            if (HasFatalFailure()) return;
            MainClass::SceneClip = nullptr;
        }
        EXPECT_GT(taken, 100) << "level " << level;
    }
}

TEST_F(StoredData, TheResumeTableIsTakenWholeOrNotAtAll) {
    Hostile h(4242);
    buildScreen();
    const std::vector<KeySpec> keys = {resumeKey()};
    int taken = 0, kept = 0;
    for (int c = 0; c < 1500; ++c) {
        const std::string when = "case " + std::to_string(c);
        const Planned p = plan(h, keys, 30);
        putStore(dataDir, kMainStore, p.object);
        MainClass::MainLoadFun();
        expectResumeSound(when);
        if (HasFatalFailure()) return;
        expectPlanned(keys, p, when);
        if (p.anyTaken) ++taken;
        else if (p.expect[0]) ++kept;
        // The rows in use: shown on the game screen and written back.
        for (int n = 1; n <= 4; ++n) MainClass::ShowResumeRowFun(n);
        EXPECT_EQ(screenText("f1"), std::to_string(MainClass::FrameArr[4].CurFrame)) << when;
        EXPECT_EQ(comparable(keys[0], MainClass::frameArrToJson()), comparable(keys[0], resumeTable()));
    }
    EXPECT_GT(taken, 200);
    EXPECT_GT(kept, 200);
}

// ---------------------------------------------------------------- unreadable files

using namespace std::string_literals;

const std::string kUnreadable[] = {
    "{\"CompleteArr\": [\"\", 1, 0"s,              // cut short
    "{\"FrameArr\": [\"\", [\"\", 2, 1, 3, tru"s,  // cut short inside a row
    "\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR\xff\xfe"s,   // binary bytes
    "\x00\xff\x13"s,                                  // more of them
    ""s,                                             // an empty file
    "[1, 2, 3]"s,                                    // not an object of keys
    "{\"timeCnt\": {\"$real\": \"bogus\"}}"s,         // a marker the store never writes
    "{\"score\": 1}{\"score\": 2}"s,                  // two documents
    "{\"total\": 18446744073709551615}"s,             // a number the game can never have written
};

const std::vector<std::string>& allStores() {
    static const std::vector<std::string> v = {kMainStore,       kProgressStores[1], kProgressStores[2],
                                               kProgressStores[3], kProgressStores[4], kTimerStores[1],
                                               kTimerStores[2],    kTimerStores[3],    kTimerStores[4]};
    return v;
}

TEST_F(StoredData, UnreadableFilesAreSetAsideAndReadAsEmpty) {
    for (const std::string& name : allStores()) {
        for (size_t v = 0; v < std::size(kUnreadable); ++v) {
            SCOPED_TRACE(name + " holding unreadable file " + std::to_string(v));
            const size_t aside = setAsideCount(dataDir, name);
            // The fields hold something other than their start values, which an empty read keeps.
            Globe4::HitProcessArr[5] = 1;
            Globe7::array = {3};
            MainClass::FrameArr[2] = ResumeRow{3, 1, 2, true};
            LevelScriptState<5>::timeCnt = 123;
            LevelScriptState<5>::score = 14;
            putRawFile(dataDir, name, kUnreadable[v]);
            testing::internal::CaptureStderr();
            for (int n = 1; n <= 4; ++n) globeRef(n)->LOADFUN();
            for (int n = 1; n <= 4; ++n) LevelScript::loadTimerStore(n, timerFields(n));
            MainClass::MainLoadFun();
            const std::string err = testing::internal::GetCapturedStderr();
            EXPECT_EQ(Globe4::HitProcessArr[5], 1);
            EXPECT_EQ(Globe7::array, std::vector<int>{3});
            EXPECT_EQ(MainClass::FrameArr[2], (ResumeRow{3, 1, 2, true}));
            EXPECT_EQ(LevelScriptState<5>::timeCnt, 123);
            EXPECT_EQ(LevelScriptState<5>::score, 14);
            EXPECT_EQ(platform::Store::open(name)->size(), 0u);
            EXPECT_EQ(setAsideCount(dataDir, name), aside + 1);
            EXPECT_NE(err.find(name), std::string::npos) << err;
            EXPECT_FALSE(std::filesystem::exists(dataDir + "/" + name + ".json"));
        }
    }
}

// ---------------------------------------------------------------- the level panel and Load

// The fixture level 1 on the fixture game screen: the tile, the panel's "a1" (which reads the
// record and the timer store), then Load or Play, and a few seconds of play.
class StoredDataFlow : public leveltest::LevelFlowTest {
public:
    void restart() {
        TearDown();
        SetUp();
    }
};

TEST_F(StoredDataFlow, TheLevelPanelAndLoadRunOnWhateverTheStoresHold) {
    Hostile h(1337);
    int loads = 0, plays = 0;
    for (int c = 0; c < 80; ++c) {
        if (c > 0) restart();
        const std::string when = "case " + std::to_string(c);
        const RecordShape shape = shapeOf(1);
        const Planned progress = plan(h, progressKeys(shape), 30);
        const Planned timer = plan(h, timerKeys(1), 30);
        // Mostly a row to resume: Load writes nothing, Play writes three stores with their syncs.
        const Planned rows = plan(h, {resumeKey()}, 70);
        putStore(dataDir, kProgressStores[1], progress.object);
        putStore(dataDir, kTimerStores[1], timer.object);
        putStore(dataDir, kMainStore, rows.object);
        platform::Store::resetAll();

        MainClass::MainLoadFun();  // the instructions page's next, when the main store holds something
        choose(1);
        ASSERT_EQ(panel()->currentLabel(), "a1") << when;
        expectRecordSound(shape, when + ", panel");
        expectTimerSound(LevelScriptState<4>::timerFields(), when + ", panel");
        expectResumeSound(when + ", panel");
        if (HasFatalFailure()) return;

        if (loadBtn()->currentFrame() == 2 && h.chance(90)) {
            load();
            ++loads;
        } else {
            play();
            ++plays;
        }
        ASSERT_EQ(panel()->currentLabel(), "a2") << when;
        wait(3000);
        ResetClass::ZOOMCHECKFUN();
        ResetClass::LevelsObjCallFun();
        expectRecordSound(shape, when + ", played");
        expectTimerSound(LevelScriptState<4>::timerFields(), when + ", played", 3);
        expectResumeSound(when + ", played");
        if (HasFatalFailure()) return;
        // The countdown on the screen, once it has ticked, is the running one.
        const std::string shown = screenText("timetxt");
        if (!shown.empty()) {
            EXPECT_EQ(shown, std::to_string(static_cast<long long>(TimerClass::TtimeCnt))) << when;
        }
    }
    EXPECT_GT(loads, 30);
    EXPECT_GT(plays, 5);
}

// ---------------------------------------------------------------- level 1 through the real content

class StoredDataRealLevel : public gametest::ShellTest {
public:
    void SetUp() override {
        ShellTest::SetUp();
        Level4::resetStatics();
    }
    void TearDown() override {
        Level4::resetStatics();
        ShellTest::TearDown();
    }
    // The scene symbols come from the game's library, as in the game.
    static bool loadGameLibrary() {
        static int state = 0;
        if (state == 0) {
            state = 2;
            try {
                display::Library fresh;
                fresh.loadDir(FOURDOORS_CONTENT_DIR);
                fresh.validate();
                if (fresh.find("LevelMClip4") && fresh.find("MainTimeline")) {
                    display::Library::main() = fresh;
                    state = 1;
                }
            } catch (const std::exception& e) {
                std::cerr << "content not usable: " << e.what() << '\n';
            }
        }
        return state == 1;
    }
};

TEST_F(StoredDataRealLevel, LevelOneStartsAndResumesOnHostileStores) {
    if (!loadGameLibrary() || !usingRealContent()) GTEST_SKIP() << "the game's content does not load";
    Hostile h(86);
    int loads = 0, plays = 0, finished = 0;
    for (int c = 0; c < 16; ++c) {
        if (c > 0) {
            TearDown();
            SetUp();
        }
        const std::string when = "case " + std::to_string(c);
        const RecordShape shape = shapeOf(1);
        Planned progress = plan(h, progressKeys(shape), 40);
        const Planned timer = plan(h, timerKeys(1), 40);
        // A resume row that names a view of level 1 so that Load is offered, now and then zoomed.
        json rows = json::array({""});
        for (int n = 1; n <= 4; ++n) rows.push_back(json::array({"", 0, 0, 0, false}));
        rows[1] = json::array({"", h.between(1, 6), h.between(0, 5), h.chance(50) ? h.between(1, 27) : 0, h.chance(50)});
        if (h.chance(25)) rows = h.invalid(resumeKey());
        putStore(dataDir, kProgressStores[1], progress.object);
        putStore(dataDir, kTimerStores[1], timer.object);
        putStore(dataDir, kMainStore, json{{"FrameArr", rows}});
        platform::Store::resetAll();

        LevelScript::registerLevel(1, Level4::hooks());
        startApp();
        reachGameScreen();
        if (HasFatalFailure()) return;
        ClipPtr menu = screen("LevelSelectMc");
        ASSERT_TRUE(menu);
        tap(menu->child("l1"));
        rt().advance(1500);
        ClipPtr panel = MainClass::SelectionMc;
        ASSERT_TRUE(panel);
        ASSERT_EQ(panel->currentLabel(), "a1") << when;
        expectRecordSound(shape, when + ", panel");
        expectTimerSound(LevelScriptState<4>::timerFields(), when + ", panel");
        if (HasFatalFailure()) return;
        ClipPtr loadBtn = panel->clip("loadbtn");
        const bool resume = loadBtn && loadBtn->currentFrame() == 2;
        ++(resume ? loads : plays);
        tap(resume ? loadBtn : panel->child("play_btn"));
        rt().advance(3000);
        expectRecordSound(shape, when + ", playing");
        expectTimerSound(LevelScriptState<4>::timerFields(), when + ", playing", 3);
        expectResumeSound(when + ", playing");
        if (HasFatalFailure()) return;
        ASSERT_TRUE(MainClass::SceneClip) << when;
        EXPECT_TRUE(MainClass::SceneClip->onStage()) << when;
        // A few steps through the views as a player would.
        for (const char* arrow : {"RightBtn", "RightBtn", "LeftBtn"}) {
            ObjPtr b = MainClass::SceneClip->getChildByName(arrow);
            if (b && b->visible && touchable(b)) tap(b);
        }
        rt().advance(500);
        expectRecordSound(shape, when + ", moved");
        if (HasFatalFailure()) return;

        // A record that holds a finished level ends it: the closing clip, the final ad and the
        // finish page, whose Home leaves the level. Otherwise the panel's Home saves the game.
        // Either way what the record wrote is read back whole, in shape.
        ASSERT_TRUE(advanceUntil([this] { return document->mouseChildren || MainClass::FinPage->currentLabel() != "empty"; }))
            << when << ": input frozen";
        if (MainClass::FinPage->currentLabel() != "empty") {
            ++finished;
            ASSERT_TRUE(advanceUntil([this] { return touchable(MainClass::FinPage->child("hm_btn")); })) << when;
            tap(MainClass::FinPage->child("hm_btn"));
        } else {
            tap(MainClass::SelectionMc->child("hm_btn"));
            ASSERT_TRUE(MainClass::HomeMc && MainClass::HomeMc->visible) << when;
            tap(MainClass::HomeMc->child("hmeYesBtn"));
        }
        rt().advance(500);
        const std::vector<KeySpec> keys = progressKeys(shape);
        std::vector<json> held;
        for (const KeySpec& k : keys) held.push_back(k.field());
        shape.r->reset_fun();
        platform::Store::resetAll();
        shape.r->LOADFUN();
        expectRecordSound(shape, when + ", saved and read again");
        for (size_t i = 0; i < keys.size(); ++i)
            EXPECT_EQ(comparable(keys[i], keys[i].field()), comparable(keys[i], held[i])) << when << " " << keys[i].key;
        MainClass::MainLoadFun();
        expectResumeSound(when + ", saved and read again");
    }
    EXPECT_GT(loads, 3);
    EXPECT_GT(plays, 1);
}

// The game reaches its game screen and opens level 1 with every store unreadable.
TEST_F(StoredDataRealLevel, TheGameStartsWithEveryStoreUnreadable) {
    if (!loadGameLibrary() || !usingRealContent()) GTEST_SKIP() << "the game's content does not load";
    const std::vector<std::string>& stores = allStores();
    for (size_t i = 0; i < stores.size(); ++i) putRawFile(dataDir, stores[i], kUnreadable[i % std::size(kUnreadable)]);
    testing::internal::CaptureStderr();
    LevelScript::registerLevel(1, Level4::hooks());
    startApp();
    reachGameScreen();
    ClipPtr menu = screen("LevelSelectMc");
    ASSERT_TRUE(menu);
    tap(menu->child("l1"));
    rt().advance(1500);
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(MainClass::SelectionMc->currentLabel(), "a1");
    // Nothing to resume: Load is not offered, Play starts a new game.
    EXPECT_EQ(MainClass::SelectionMc->clip("loadbtn")->currentFrame(), 1);
    tap(MainClass::SelectionMc->child("play_btn"));
    rt().advance(2000);
    EXPECT_LT(TimerClass::TtimeCnt, TimerClass::kCountdownStart);
    EXPECT_EQ(MainClass::timetxt->text(), std::to_string(static_cast<long long>(TimerClass::TtimeCnt)));
    for (const std::string& name : {std::string(kMainStore), std::string(kProgressStores[1])})
        EXPECT_GE(setAsideCount(dataDir, name), 1u) << name;
}

}  // namespace
