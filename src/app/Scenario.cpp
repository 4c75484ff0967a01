/*
 * Plays a text script against the app, one command per line, and reports PASS or the first line
 * that failed. The run loop strips and trims a line and hands it to the command dispatcher, which
 * starts the session at the first command that needs it. Commands act through the shared display
 * runtime and the session, and find their objects by path. A problem is thrown as a Failure and
 * caught in the loop, which ends the script. Strict-mode reports are collected as they come and
 * turned into a failure between steps. Settings must come before the session starts, and the
 * session is stopped before its temporary folder is deleted.
 */
#include "app/Scenario.h"

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "app/AdOverlay.h"
#include "app/Game.h"
#include "app/Paths.h"
#include "app/QuitSignal.h"
#include "app/Session.h"
#include "app/Window.h"
#include "display/Runtime.h"
#include "platform/Ads.h"
#include "platform/Browser.h"
#include "platform/JsonDepth.h"
#include "platform/Network.h"
#include "platform/Services.h"
#include "platform/Store.h"

namespace app {

using display::DisplayObject;
using nlohmann::json;

namespace {

// A failed command: the message after "FAIL line N: ".
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Ends the current command by throwing; run() catches it and adds the line number. Being noreturn,
// it can close a function that returns a value, as in number() and flagValue().
[[noreturn]] void fail(const std::string& what) { throw Failure(what); }

constexpr double kLongestWaitMs = 3600.0 * 1000;

// The end offset lets a command take the raw rest of the line, with its quotes and blanks intact,
// where a JSON value or a nested command follows.
struct Token {
    std::string text;
    bool quoted = false;
    size_t end = 0;  // offset just past the token in the line
};

// The line without its comment: a '#' at the start or after a blank, outside quotes.
std::string stripComment(const std::string& line) {
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        // Skips the escaped character, so that \" does not switch the quoted state. In `expect a
        // text "x # y" # note` the first # is inside quotes and stays; the second one starts the
        // comment. In a#b the # follows no blank and stays too.
        if (quoted && c == '\\') {
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == '#' && !quoted && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
            return line.substr(0, i);
        }
    }
    return line;
}

// Splits a line at blanks, with quoted text as one token. An empty pair of quotes still gives a
// token, so a script can expect an empty text.
std::vector<Token> tokenize(const std::string& line) {
    std::vector<Token> out;
    size_t i = 0;
    while (true) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        if (i >= line.size()) break;
        Token t;
        if (line[i] == '"') {
            t.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                // A backslash takes the next character as it is: \" gives a quote and \n gives the
                // letter n, not a line break.
                if (c == '\\' && i < line.size()) {
                    t.text += line[i++];
                } else if (c == '"') {
                    closed = true;
                    break;
                } else {
                    t.text += c;
                }
            }
            if (!closed) fail("unterminated quoted text");
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') t.text += line[i++];
        }
        t.end = i;
        out.push_back(t);
    }
    return out;
}

std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

std::string quote(const std::string& s) { return "\"" + s + "\""; }

// Accepts a token that is a finite number from its first to its last character. Comparing used
// with the length refuses "12px", which stod would read as 12, and isfinite refuses "inf" and
// "nan", which stod also reads. The exceptions of stod are swallowed so that these cases all end
// in the same message.
double number(const Token& t, const char* what) {
    try {
        size_t used = 0;
        double d = std::stod(t.text, &used);
        if (used == t.text.size() && std::isfinite(d)) return d;
    } catch (...) {
    }
    fail(std::string("expected ") + what + ", found '" + t.text + "'");
}

int whole(const Token& t, const char* what) {
    double d = number(t, what);
    // "3.0" passes as 3 and "3.5" is refused. The limit of 1e9 keeps the cast within the range of
    // a 32-bit int.
    if (d != std::floor(d) || std::fabs(d) > 1e9) fail(std::string("expected ") + what + ", found '" + t.text + "'");
    return static_cast<int>(d);
}

bool flagValue(const Token& t) {
    if (t.text == "true") return true;
    if (t.text == "false") return false;
    fail("expected true or false, found '" + t.text + "'");
}

json parseJson(const std::string& text) {
    // Values are compared and printed recursively: nested as deeply as a store may hold, no more.
    if (!platform::textDepthWithin(text, platform::kMaxStoredDepth))
        fail("JSON value nested deeper than " + std::to_string(platform::kMaxStoredDepth) + " levels");
    try {
        return json::parse(text);
    } catch (const std::exception&) {
        fail("not a JSON value: " + text);
    }
}

// Equal as values: numbers by value (477 equals 477.0), lists and objects item by item.
bool sameValue(const json& a, const json& b) {
    if (a.is_number() && b.is_number()) return a.get<double>() == b.get<double>();
    if (a.is_array() && b.is_array()) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!sameValue(a[i], b[i])) return false;
        return true;
    }
    // With equal sizes, finding each key of a in b also proves that b has no extra keys. Key order
    // plays no part.
    if (a.is_object() && b.is_object()) {
        if (a.size() != b.size()) return false;
        for (auto it = a.begin(); it != a.end(); ++it) {
            auto other = b.find(it.key());
            if (other == b.end() || !sameValue(*it, *other)) return false;
        }
        return true;
    }
    // Reached for strings, booleans, null and values of different kinds, so the number 1 does not
    // equal the text "1".
    return a == b;
}

// JSON has no form for NaN or infinity and dump() would write null for them, which would make a
// failure message misleading; they are named here instead.
std::string show(const json& v) {
    if (v.is_number_float()) {
        double d = v.get<double>();
        if (std::isnan(d)) return "NaN";
        if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
    }
    return v.dump();
}

// An empty list shows as "-", the same sign a script uses to expect an empty inventory.
std::string listText(const std::vector<json>& items) {
    if (items.empty()) return "-";
    std::string s;
    for (size_t i = 0; i < items.size(); ++i) s += (i ? "," : "") + show(items[i]);
    return s;
}

std::string kindOf(const DisplayObject& o) {
    if (dynamic_cast<const display::Clip*>(&o)) return "clip";
    if (dynamic_cast<const display::TextField*>(&o)) return "text";
    if (dynamic_cast<const display::Shape*>(&o)) return "shape";
    return "container";
}

std::string rectText(const display::Rect& r) {
    std::ostringstream s;
    s << r.x << "," << r.y << " " << r.w << "x" << r.h;
    return s.str();
}

// Why a player cannot see the object.
std::string whyHidden(const DisplayObject& obj, const DisplayObject* document) {
    // For an object that playerVisible() has already turned down. The reasons are tried in order
    // and the first that fits is given, so the mask at the end is named by elimination: the object
    // is on the stage, not hidden, and has bounds that touch the stage.
    auto chain = [document](const DisplayObject& o) { return nameChain(o, document); };
    if (!obj.onStage()) return "not on the stage";
    for (const DisplayObject* o = &obj; o && o->parent(); o = o->parent())
        if (!o->visible) return o == &obj ? "hidden" : "inside hidden " + chain(*o);
    display::Rect b = obj.stageBounds();
    if (b.empty()) return "draws nothing";
    if (!b.intersects(display::Rect{0, 0, display::Stage::kWidth, display::Stage::kHeight}))
        return "outside the stage at " + rectText(b);
    return "cut off by a mask";
}

// Holds the state of one scenario: the session, the settings, the strict reports not yet raised
// and the temporary folder. The options and both streams are kept as references, so they must
// outlive the runner.
class Runner {
public:
    Runner(const ScenarioOptions& o, std::ostream& out, std::ostream& err)
        : opt_(o), settings_(o.settings), out_(out), err_(err) {}

    int run() {
        platform::useFakeServices();
        network_ = platform::fakeNetwork();
        auto& rt = display::Runtime::get();
        // The handler stores the report instead of throwing, so that no exception passes through
        // the runtime in the middle of its work. checkStrict() raises it afterwards.
        rt.setStrictHandler([this](const std::string& m) { reports_.push_back(m); });

        int status = 0;
        std::istringstream in(opt_.script);
        std::string raw;
        int count = 0;
        while (std::getline(in, raw)) {
            // Blank and comment lines count too, so that the number in a failure matches the
            // script as written. The command count rises later, after line() returns; a command
            // skipped by "if" for the other platform is included in it.
            ++line_;
            try {
                std::string text = trim(stripComment(raw));
                if (text.empty()) continue;
                line(text);
                ++count;
                checkStrict();
                checkQuitSignal();
            } catch (const Failure& f) {
                err_ << "FAIL line " << line_ << ": " << f.what() << std::endl;
                status = 1;
                break;
            } catch (const std::exception& e) {
                err_ << "FAIL line " << line_ << ": the game threw: " << e.what() << std::endl;
                status = 1;
                break;
            }
        }
        // A failure here carries the number of the script's last line, since line_ is not advanced
        // any more.
        if (status == 0 && !session_) {
            // A script of settings only still starts the app once.
            try {
                ensureStarted();
                checkStrict();
            } catch (const Failure& f) {
                err_ << "FAIL line " << line_ << ": " << f.what() << std::endl;
                status = 1;
            } catch (const std::exception& e) {
                err_ << "FAIL line " << line_ << ": the game threw: " << e.what() << std::endl;
                status = 1;
            }
        }
        // The session goes first, while its data folder still exists and the strict handler still
        // points at this runner.
        if (session_) session_->stop();
        session_.reset();
        // The earlier handler captured this runner, which is about to go away, while the runtime
        // lives on. It has to be replaced before run() returns.
        rt.setStrictHandler([](const std::string& m) { fprintf(stderr, "strict: %s\n", m.c_str()); });
        // Set when the runner made the folder itself; a folder named by the options or a setting
        // is left alone. A failed removal goes into ec and does not change the result. Syncing is
        // switched back on because ensureStarted() turned it off for this folder.
        if (!tempDir_.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(tempDir_, ec);
            platform::Store::setSynced(true);
        }
        if (status == 0) out_ << "PASS " << opt_.scriptName << " (" << count << " commands)" << std::endl;
        return status;
    }

private:
    // SIGTERM or SIGINT: the app closes as a window closes (deactivated, so saved, then ended).
    void checkQuitSignal() {
        // Checked after a command rather than inside the signal handler, so the session is closed
        // from ordinary code. The failure that follows gives the scenario status 1, even if the
        // commands so far were fine.
        int sig = quitSignal();
        if (!sig) return;
        if (session_) session_->close();
        fail(std::string("ended by ") + (sig == SIGINT ? "SIGINT" : "SIGTERM") +
             " before the script's end (the app was closed as a window closes)");
    }

    // Game time passes: headless at once (in steps, so that a signal is seen within a step), in
    // the window in real time.
    void advance(double ms) {
        if (opt_.window) {
            opt_.window->play(*session_, ms);
            return;
        }
        constexpr double kStep = 1000;
        auto& rt = display::Runtime::get();
        // A wait of 2500 ms runs as 1000, 1000 and 500. The loop also stops once the session has
        // ended, leaving the rest of the time unplayed.
        while (ms > 0 && !quitSignal() && !session_->ended()) {
            double step = std::min(ms, kStep);
            rt.advance(step);
            ms -= step;
        }
    }

    // The player closes the window: in the window through its event path, headless the same
    // steps directly.
    void closeApp() {
        if (opt_.window) {
            GameWindow::requestClose();
            opt_.window->pump(*session_);
        } else {
            session_->close();
        }
    }

    // Raises the first report and the number of others: three reports give the first text and
    // "(and 2 more)". The list is cleared before the throw, so the same reports are not raised
    // twice.
    void checkStrict() {
        if (reports_.empty()) return;
        std::string m = "strict mode: " + reports_.front();
        if (reports_.size() > 1) m += " (and " + std::to_string(reports_.size() - 1) + " more)";
        reports_.clear();
        fail(m);
    }

    // Starts the app on demand; later calls return at once. This is what lets "set" lines change
    // settings_ beforehand, and why "set" is refused once a session exists.
    void ensureStarted() {
        if (session_) return;
        if (!opt_.dataDirGiven && settings_.dataDir.empty()) {
            std::string base = std::filesystem::temp_directory_path().string() + "/fourdoors-XXXXXX";
            // mkdtemp() writes the final name over the X characters, so it needs a writable buffer
            // with a terminating zero. tempDir_ is filled after it succeeds, so run() does not try
            // to delete a folder that was not made.
            std::vector<char> buf(base.begin(), base.end());
            buf.push_back('\0');
            if (!mkdtemp(buf.data())) fail("cannot make a temporary data folder in " + base);
            tempDir_ = buf.data();
            settings_.dataDir = tempDir_;
            platform::Store::setSynced(false);  // the folder goes when the scenario ends
        }
        // The session is stored before it is started. If start() fails, run() still finds it and
        // stops it.
        session_ = std::make_unique<Session>(settings_, true);
        std::string error;
        if (!session_->start(&error)) fail(error);
    }

    // Uses session_ without a null check, so it may be called only after ensureStarted().
    void requireRunning() {
        if (session_->ended()) fail("the app has ended");
    }

    display::Stage& stage() { return display::Runtime::get().stage(); }
    const DisplayObject* doc() const { return session_ ? session_->document().get() : nullptr; }
    std::string chain(const DisplayObject& o) const { return nameChain(o, doc()); }

    // Finds the one object a command means; none or several is a failure, since acting on the
    // first of several would hide a vague path.
    DisplayObject* resolve(const std::string& text, bool visibleOnly) {
        ObjectPath p;
        std::string error;
        if (!parsePath(text, &p, &error)) fail(error);
        auto found = findObjects(stage(), session_->document().get(), p, visibleOnly);
        if (found.size() == 1) return found[0];
        if (found.empty()) {
            if (visibleOnly) {
                // Searches again without the visibility filter, to tell an object that exists but
                // cannot be seen from a name that is not there. Up to eight matches are listed,
                // with the reason for each.
                auto all = findObjects(stage(), session_->document().get(), p, false);
                if (!all.empty()) {
                    std::string m = "'" + text + "' matches no object a player can see:";
                    for (size_t i = 0; i < all.size() && i < 8; ++i)
                        m += (i ? "; " : " ") + chain(*all[i]) + " is " + whyHidden(*all[i], doc());
                    fail(m);
                }
            }
            fail("'" + text + "' matches nothing");
        }
        std::string m = "'" + text + "' is ambiguous, it matches " + std::to_string(found.size()) + " objects:";
        for (size_t i = 0; i < found.size(); ++i) m += (i ? ", " : " ") + chain(*found[i]);
        fail(m);
    }

    // The middle of the part that shows, not of the whole object. An object from x -40 to 60 shows
    // from 0 to 60, so the point is at x 30; the middle of its full width would be 10. The object
    // should come from resolve() with visibleOnly set, so that there is a visible part.
    display::Point centre(const DisplayObject& o) {
        display::Rect r = visibleRect(o);
        return {r.x + r.w / 2, r.y + r.h / 2};
    }

    // A touch where the player taps; an ad on the screen takes it and closes.
    void tapAt(double x, double y) {
        if (platform::adCover()) {
            platform::tapAdClose();
            return;
        }
        auto& rt = display::Runtime::get();
        rt.pointerDown(x, y);
        rt.pointerUp(x, y);
    }

    void frames(int n) {
        auto& rt = display::Runtime::get();
        for (int i = 0; i < n; ++i) {
            // Read before the time passes, so that a change shows the frame really ran. At most
            // three extra steps of 0.01 ms follow, and none once the app has ended.
            uint64_t before = rt.tickCount();
            advance(1000.0 / display::Runtime::kFrameRate);
            // Rounding may leave the frame due a hair later.
            for (int k = 0; k < 3 && rt.tickCount() == before && !session_->ended(); ++k) advance(0.01);
        }
    }

    // The count includes the command word itself, so "wait MS" has n 2.
    static void usage(const std::vector<Token>& t, size_t n, const char* form) {
        if (t.size() != n) fail(std::string("usage: ") + form);
    }

    // Runs one command. "if" and "set" are handled before ensureStarted(), because neither may
    // start the app by itself. The text is not blank: run() skips empty lines, and "if" demands a
    // third token before it passes on the rest.
    void line(const std::string& text) {
        auto t = tokenize(text);
        const std::string& cmd = t[0].text;
        if (cmd == "if") {
            // "if android CMD" / "if desktop CMD": the command only on that platform, so that one
            // scenario serves both.
            if (t.size() < 3 || (t[1].text != "android" && t[1].text != "desktop"))
                fail("usage: if android|desktop COMMAND");
            // The rest is passed on as raw text and split again, so quotes survive and the inner
            // command may be a "set" or another "if".
            if ((t[1].text == "android") == settings_.isAndroid()) line(trim(text.substr(t[1].end)));
            return;
        }
        if (cmd == "set") {
            if (t.size() < 3) fail("usage: set NAME VALUE");
            if (session_) fail("set must come before the first command");
            // A single quoted value is used without its quotes and escapes; otherwise the raw rest
            // of the line counts, so `set NAME a b` gives "a b".
            std::string value = t.size() == 3 && t[2].quoted ? t[2].text : trim(text.substr(t[1].end));
            std::string error;
            if (!settings_.set(t[1].text, value, &error)) fail(error);
            return;
        }
        ensureStarted();
        checkStrict();  // the start-up's own reports
        auto& rt = display::Runtime::get();

        if (cmd == "tap") {
            if (t.size() == 2) {
                requireRunning();
                DisplayObject* o = resolve(t[1].text, true);
                auto c = centre(*o);
                tapAt(c.x, c.y);
                return;
            }
            usage(t, 6, "tap PATH [until PATH frame N]");
            if (t[2].text != "until" || t[4].text != "frame") fail("usage: tap PATH until PATH frame N");
            int want = whole(t[5], "a frame number");
            // The frame is compared before a tap, so a clip already on the wanted frame gets no
            // tap at all. After the twentieth tap there is one more comparison before the command
            // gives up. Both paths are looked up anew in each round, because a tap can change the
            // tree.
            for (int taps = 0;; ++taps) {
                DisplayObject* target = resolve(t[3].text, true);
                auto* clip = dynamic_cast<display::Clip*>(target);
                if (!clip) fail(chain(*target) + " is a " + kindOf(*target) + ", not a clip");
                if (clip->currentFrame() == want) return;
                if (taps == 20)
                    fail("after 20 taps of '" + t[1].text + "', " + chain(*clip) + " shows frame " +
                         std::to_string(clip->currentFrame()) + ", not " + std::to_string(want));
                requireRunning();
                DisplayObject* o = resolve(t[1].text, true);
                auto c = centre(*o);
                tapAt(c.x, c.y);
                // Raised inside the loop, so that a report stops the command at the tap that
                // caused it instead of after up to twenty taps.
                checkStrict();
                advance(350);
                checkStrict();
            }
        }
        if (cmd == "tapxy") {
            usage(t, 3, "tapxy X Y");
            double x = number(t[1], "a stage x"), y = number(t[2], "a stage y");
            requireRunning();
            tapAt(x, y);
            return;
        }
        if (cmd == "drag") {
            usage(t, 4, "drag PATH to PATH");
            if (t[2].text != "to") fail("usage: drag PATH to PATH");
            requireRunning();
            // Both ends are found before the pointer goes down, so a path that fails leaves no
            // press behind. The end point stays where the target was at the start, even if the
            // target moves during the drag.
            auto from = centre(*resolve(t[1].text, true));
            auto to = centre(*resolve(t[3].text, true));
            if (platform::adCover()) {
                platform::tapAdClose();
                return;
            }
            rt.pointerDown(from.x, from.y);
            const int steps = 8;
            // Eight equal moves with a frame after each: from x 100 to 180 the pointer advances 10
            // per frame. The last factor is 8/8, so it lands exactly on the target.
            for (int i = 1; i <= steps; ++i) {
                double f = static_cast<double>(i) / steps;
                rt.pointerMove(from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f);
                frames(1);
            }
            // The pointer rests on the target for five more frames, so that game code working
            // frame by frame can catch up with it before the release.
            for (int i = 0; i < 5; ++i) {
                rt.pointerMove(to.x, to.y);
                frames(1);
            }
            rt.pointerUp(to.x, to.y);
            return;
        }
        if (cmd == "wait") {
            usage(t, 2, "wait MS");
            double ms = number(t[1], "milliseconds");
            if (ms < 0) fail("cannot wait a negative time");
            // Time passes frame by frame: a longer wait would play for hours of wall time.
            if (ms > kLongestWaitMs) fail("cannot wait more than an hour of game time (3600000 ms)");
            // Waiting after the end is allowed and does nothing, so a script can wait and then use
            // "expect ended true".
            if (!session_->ended()) advance(ms);
            return;
        }
        if (cmd == "key") {
            usage(t, 2, "key back|menu|search");
            int code = t[1].text == "back" ? display::KeyBack
                       : t[1].text == "menu" ? display::KeyMenu
                       : t[1].text == "search" ? display::KeySearch
                                               : 0;
            if (!code) fail("unknown key '" + t[1].text + "' (back, menu or search)");
            requireRunning();
            deviceKey(code);
            return;
        }
        if (cmd == "deactivate" || cmd == "activate") {
            usage(t, 1, cmd == "activate" ? "activate" : "deactivate");
            requireRunning();
            if (cmd == "activate")
                rt.activate();
            else
                rt.deactivate();
            return;
        }
        if (cmd == "network") {
            usage(t, 2, "network on|off");
            if (t[1].text != "on" && t[1].text != "off") fail("usage: network on|off");
            network_->setConnected(t[1].text == "on");
            return;
        }
        if (cmd == "close") {
            usage(t, 1, "close");
            requireRunning();
            closeApp();
            return;
        }
        if (cmd == "restart") {
            usage(t, 1, "restart");
            // There is no requireRunning() here, so a script can restart an app that was closed.
            // The same session object is started again, with the settings and data folder it was
            // created with.
            session_->stop();
            std::string error;
            if (!session_->start(&error)) fail(error);
            return;
        }
        if (cmd == "expect") {
            expect(t, text);
            return;
        }
        if (cmd == "screenshot") {
            usage(t, 2, "screenshot FILE.png");
            std::string error;
            if (!screenshotPng(stage(), opt_.contentDir, t[1].text, &error)) fail(error);
            return;
        }
        if (cmd == "print") {
            usage(t, 2, "print PATH");
            print(t[1].text);
            return;
        }
        fail("unknown command '" + cmd + "'");
    }

    void expect(const std::vector<Token>& t, const std::string& text) {
        if (t.size() < 2) fail("usage: expect PATH label|frame|visible|text VALUE, or expect flag|item|inventory|store|browser|ended ...");
        const std::string& what = t[1].text;
        static const char* props[] = {"label", "frame", "visible", "text"};
        // The third word decides the form before the second is looked at. In `expect item visible
        // true`, "item" is therefore taken as a path, not as the item check.
        bool pathForm = false;
        if (t.size() >= 3)
            for (const char* p : props) pathForm = pathForm || t[2].text == p;
        if (pathForm) return expectObject(t);

        const Game& g = game();
        if (what == "flag" || what == "item") {
            if (t.size() < 4) fail("usage: expect " + what + " N VALUE");
            int n = whole(t[2], "an entry number");
            // Parsed from the raw rest of the line, as the tokens have lost their quotes: `expect
            // flag 3 "a b"` needs them to be read as a JSON string.
            json want = parseJson(trim(text.substr(t[2].end)));
            if (!g.levelActive || !g.levelActive()) fail("no level is active");
            auto hook = what == "flag" ? g.flag : g.item;
            // A hook that is not set counts as no value, and then reads as an entry outside the
            // table.
            std::optional<json> found = hook ? hook(n) : std::nullopt;
            const char* table = what == "flag" ? "HitProcessArr" : "ObjectTakeArr";
            if (!found) fail(what + " " + std::to_string(n) + " is outside " + table);
            if (!sameValue(*found, want))
                fail("expected " + what + " " + std::to_string(n) + " " + show(want) + ", found " + show(*found));
            return;
        }
        if (what == "inventory") {
            // The list must be one token, so it has no blanks after the commas unless it is
            // quoted. Order and repeats matter: 3,5 does not match 5,3.
            usage(t, 3, "expect inventory N,N,... (or - for empty)");
            std::vector<json> want;
            if (t[2].text != "-") {
                std::stringstream items(t[2].text);
                std::string item;
                while (std::getline(items, item, ',')) want.push_back(parseJson(trim(item)));
            }
            if (!g.levelActive || !g.levelActive()) fail("no level is active");
            std::vector<json> found = g.inventory ? g.inventory() : std::vector<json>{};
            bool same = found.size() == want.size();
            for (size_t i = 0; same && i < found.size(); ++i) same = sameValue(found[i], want[i]);
            if (!same) fail("expected inventory " + listText(want) + ", found " + listText(found));
            return;
        }
        if (what == "store") {
            if (t.size() < 5) fail("usage: expect store NAME KEY JSON");
            json want = parseJson(trim(text.substr(t[3].end)));
            // The name is tested before open() is called, so that a mistyped store name gets its
            // own message.
            if (!platform::Store::validName(t[2].text)) fail("'" + t[2].text + "' is not a store name");
            platform::Store* s = platform::Store::open(t[2].text);
            if (!s) fail("store '" + t[2].text + "' cannot be opened");
            const json* found = s->get(t[3].text);
            std::string where = "store " + t[2].text + " key " + t[3].text;
            if (!found) fail("expected " + show(want) + " in " + where + ", found no value");
            if (!sameValue(*found, want)) fail("expected " + show(want) + " in " + where + ", found " + show(*found));
            return;
        }
        if (what == "browser") {
            usage(t, 3, "expect browser \"URL\"");
            // If the current browser is of another class the cast gives null and last stays empty,
            // which the message words as "nothing opened".
            auto* b = dynamic_cast<platform::RecordingBrowser*>(&platform::Browser::current());
            std::string last = b ? b->last() : "";
            if (last != t[2].text)
                fail("expected the browser to show " + quote(t[2].text) + ", found " +
                     (last.empty() ? std::string("nothing opened") : quote(last)));
            return;
        }
        if (what == "ended") {
            usage(t, 3, "expect ended true|false");
            bool want = flagValue(t[2]);
            if (session_->ended() != want)
                fail(want ? "expected the app to have ended, it is still running" : "expected the app to run, it has ended");
            return;
        }
        fail("usage: expect PATH label|frame|visible|text VALUE, or expect flag|item|inventory|store|browser|ended ...");
    }

    void expectObject(const std::vector<Token>& t) {
        usage(t, 4, "expect PATH label|frame|visible|text VALUE");
        // Hidden objects are included, since "visible false" has to be able to name one. The path
        // must still match exactly one object.
        DisplayObject* o = resolve(t[1].text, false);
        const std::string& prop = t[2].text;
        std::string who = chain(*o);
        auto* clip = dynamic_cast<display::Clip*>(o);
        if (prop == "label" || prop == "frame") {
            if (!clip) fail(who + " is a " + kindOf(*o) + ", not a clip");
            if (prop == "label") {
                std::string found = clip->currentLabel();
                if (found != t[3].text)
                    fail("expected " + who + " label " + quote(t[3].text) + ", found " + quote(found) + " (frame " +
                         std::to_string(clip->currentFrame()) + ")");
            } else {
                int want = whole(t[3], "a frame number");
                if (clip->currentFrame() != want)
                    fail("expected " + who + " frame " + std::to_string(want) + ", found frame " +
                         std::to_string(clip->currentFrame()) + " (label " + quote(clip->currentLabel()) + ")");
            }
            return;
        }
        if (prop == "visible") {
            bool want = flagValue(t[3]);
            bool found = playerVisible(*o);
            if (found != want)
                fail("expected " + who + " visible " + (want ? "true" : "false") + ", found " +
                     (found ? "true (" + rectText(visibleRect(*o)) + " on the stage)" : "false (" + whyHidden(*o, doc()) + ")"));
            return;
        }
        // What remains is "text", since expect() passes on no other property than the four in its
        // list.
        auto* tf = dynamic_cast<display::TextField*>(o);
        if (!tf) fail(who + " is a " + kindOf(*o) + ", not a text");
        if (tf->text() != t[3].text) fail("expected " + who + " text " + quote(t[3].text) + ", found " + quote(tf->text()));
    }

    // A one-object summary for the list of children in print(), such as `m1 (clip frame 3 "open",
    // hidden)`. The word hidden reflects the object's own flag, not whether an ancestor or a mask
    // covers it.
    std::string brief(const DisplayObject& o) {
        std::string s = (o.name.empty() ? "?" : o.name) + " (" + kindOf(o);
        if (auto* c = dynamic_cast<const display::Clip*>(&o)) {
            s += " frame " + std::to_string(c->currentFrame());
            if (!c->currentLabel().empty()) s += " " + quote(c->currentLabel());
        }
        if (auto* tf = dynamic_cast<const display::TextField*>(&o)) s += " " + quote(tf->text());
        if (!o.visible) s += ", hidden";
        return s + ")";
    }

    void print(const std::string& text) {
        ObjectPath p;
        std::string error;
        if (!parsePath(text, &p, &error)) fail(error);
        // Unlike resolve(), several matches are fine: print is for looking around, so each one is
        // written out, hidden ones too.
        auto found = findObjects(stage(), session_->document().get(), p, false);
        if (found.empty()) fail("'" + text + "' matches nothing");
        for (DisplayObject* o : found) {
            out_ << chain(*o) << ": " << kindOf(*o);
            if (auto* c = dynamic_cast<display::Clip*>(o))
                out_ << " frame " << c->currentFrame() << "/" << c->totalFrames() << " label "
                     << quote(c->currentLabel()) << (c->isPlaying() ? " playing" : " stopped");
            if (auto* tf = dynamic_cast<display::TextField*>(o)) out_ << " text " << quote(tf->text());
            bool seen = playerVisible(*o);
            // x and y are the object's own fields while the bounds are measured on the stage, so
            // the two can differ inside a moved or scaled parent.
            out_ << ", visible " << (seen ? "true" : "false (" + whyHidden(*o, doc()) + ")") << ", x " << o->x << " y "
                 << o->y << ", bounds " << rectText(o->stageBounds()) << "\n";
            if (auto* c = dynamic_cast<display::Container*>(o)) {
                out_ << "  children:";
                if (c->children().empty()) out_ << " none";
                for (size_t i = 0; i < c->children().size(); ++i)
                    out_ << (i ? ", " : " ") << brief(*c->children()[i]);
                out_ << "\n";
            }
        }
        out_.flush();
    }

    const ScenarioOptions& opt_;
    // A copy, so that "set" commands and the temporary data folder do not alter the caller's
    // options.
    platform::Settings settings_;
    std::ostream& out_;
    std::ostream& err_;
    std::unique_ptr<Session> session_;
    platform::FakeNetwork* network_ = nullptr;
    // Filled by the strict handler while the game runs and emptied by checkStrict().
    std::vector<std::string> reports_;
    std::string tempDir_;
    int line_ = 0;
};

}  // namespace

// Each call gets a fresh runner, so the session, reports and changed settings of one scenario do
// not reach the next. The result is 0 for a pass and 1 for a failure.
int runScenario(const ScenarioOptions& options, std::ostream& out, std::ostream& err) {
    Runner r(options, out, err);
    return r.run();
}

}  // namespace app
