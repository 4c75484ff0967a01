/*
 * Builds a small game from callbacks and hands it to app::setGame. The start callback keeps the
 * document clip it is given, puts it on the stage and attaches the handlers, which from then on
 * change the clip and the one shared State. The probes (levelActive, flag, item, inventory) read
 * that State and never the clip. The handlers look objects up through the kept clip, so they
 * depend on start having run, and reset drops both the clip and the State's contents.
 */
#include "FixtureGame.h"

#include <string>

#include "app/Game.h"
#include "display/Runtime.h"
#include "display/Tween.h"
#include "platform/Ads.h"
#include "platform/App.h"
#include "platform/Browser.h"
#include "platform/Network.h"
#include "platform/Settings.h"
#include "platform/Store.h"

namespace fixture {

using display::Event;
using display::EventType;

namespace {

// Set by start and emptied by reset. The helpers and handlers dereference it unchecked, so they
// may run only between the two.
display::ClipPtr doc;

display::Runtime& rt() { return display::Runtime::get(); }
display::ClipPtr clip(const char* n) { return doc->clip(n); }
// A name with no text field is passed over without a word.
void setText(const char* n, const std::string& t) {
    if (auto tf = doc->text(n)) tf->setText(t);
}

// The flag is written only in an active level because flags stays empty until onLevel fills it,
// and index 1 would lie outside an empty vector.
void onNext(Event&) {
    clip("lamp")->nextFrame();
    setText("score", std::to_string(++state().score));
    if (state().levelActive) state().flags[1] = true;
}
void onEnd(Event&) { platform::App::endApp(); }
void onLink(Event&) { platform::Browser::current().open("https://example.com/fixture"); }
// The count is raised before it is stored, so the first tap after a reset writes 1 and the second
// 2. The flush comes last to cover all three values.
void onSave(Event&) {
    platform::Store* s = platform::Store::open("fixturestore");
    s->set("count", ++state().saves);
    s->set("real", 477.0);
    s->set("list", nlohmann::json::array({"", 1, nlohmann::json::array({2, 3})}));
    s->flush();
}
void onAd(Event&) { platform::AdMob::get().showInterstitial(); }
void onStrict(Event&) { doc->child("nosuch"); }
// Index 0 holds an empty string as a filler, so the usable flags are 1 to 3 and the usable items 1
// and 2. Each tap starts the level afresh, dropping earlier flags, items and inventory.
void onLevel(Event&) {
    State& s = state();
    s.levelActive = true;
    s.flags = {"", false, false, false};
    s.items = {"", 0, 0};
    s.inventory.clear();
    // The parked button flies onto the stage.
    display::tween::to(doc->child("parked"), 1.0, display::TweenTo{600.0, std::nullopt});
}
void onUnder(Event&) { setText("score", "under"); }

void onDragStart(Event&) { state().dragging = true; }
// Holds the button's origin 50 left of and 25 above the mouse: with the mouse at 300, 200 the
// button goes to 250, 175.
void onTick(Event&) {
    if (!state().dragging) return;
    auto b = doc->child("btnDrag");
    b->x = rt().stage().mouseX - 50;
    b->y = rt().stage().mouseY - 25;
}
// Listens on the stage, so a drag can end away from the button. The levelActive test also guards
// items[2], which exists only once onLevel has run. The hit test must come before the button is
// sent back to 20, 240, or it would test the home position instead of the drop.
void onRelease(Event&) {
    if (!state().dragging) return;
    state().dragging = false;
    auto b = doc->child("btnDrag");
    if (b->hitTestObject(*doc->child("dropZone")) && state().levelActive) {
        state().items[2] = 1;
        // Goes in at the front, so the newest entry is read first.
        state().inventory.insert(state().inventory.begin(), 7);
        clip("lamp")->gotoAndStop("broken");
    }
    b->x = 20;
    b->y = 240;
}

// Back is taken over only on frame 1, where it moves the document to a2 and cancels the default
// action. On another frame it matches neither branch and keeps its default.
void onKey(Event& e) {
    if (e.keyCode == display::KeyBack && doc->currentFrame() == 1) {
        doc->gotoAndStop("a2");
        e.preventDefault();
    } else if (e.keyCode == display::KeyMenu) {
        setText("score", "menu");
    }
}
void onActivate(Event&) { setText("state", "active"); }
void onDeactivate(Event&) { setText("state", "inactive"); }
void onNetwork() { setText("net", platform::Network::current().connected() ? "online" : "offline"); }

void arm(const char* n, EventType t, display::Handler h) { doc->child(n)->addEventListener(t, h); }

void start(const display::ClipPtr& d) {
    // Must come first, since arm and setText find their objects through it.
    doc = d;
    auto& stage = rt().stage();
    stage.addChild(doc);
    doc->stop();
    arm("btnNext", EventType::Click, onNext);
    arm("btnEnd", EventType::Click, onEnd);
    arm("btnLink", EventType::Click, onLink);
    arm("btnSave", EventType::Click, onSave);
    arm("btnAd", EventType::Click, onAd);
    arm("btnStrict", EventType::Click, onStrict);
    arm("btnLevel", EventType::Click, onLevel);
    arm("btnUnder", EventType::Click, onUnder);
    arm("btnDrag", EventType::MouseDown, onDragStart);
    stage.addEventListener(EventType::MouseUp, onRelease);
    stage.addEventListener(EventType::KeyDown, onKey);
    stage.addEventListener(EventType::Activate, onActivate);
    stage.addEventListener(EventType::Deactivate, onDeactivate);
    rt().addTickListener(doc.get(), onTick);
    rt().setInterval(1000, [] { setText("clock", std::to_string(++state().clock)); });
    platform::Network::current().addChangeListener(onNetwork);
    // Called once by hand so that the text shows the present state without waiting for a change.
    onNetwork();
    setText("plat", platform::Settings::current().platform);
    platform::AdMob::get().prepareInterstitial("ca-app-pub-0000000000000000/0000000002");
    platform::AdMob::get().loadInterstitial();
}

}  // namespace

// One object for the whole process, made on first use, so its values pass from one run to the next
// unless reset is called.
State& state() {
    static State s;
    return s;
}

void install() {
    app::Game g;
    g.start = start;
    g.reset = [] {
        state() = State{};
        doc.reset();
    };
    g.levelActive = [] { return state().levelActive; };
    // An index out of range gives no value rather than a failure. Before onLevel that holds for
    // every n; after it, 3 gives false and 4 gives nothing.
    g.flag = [](int n) -> std::optional<nlohmann::json> {
        auto& f = state().flags;
        if (n < 0 || n >= static_cast<int>(f.size())) return std::nullopt;
        return f[n];
    };
    g.item = [](int n) -> std::optional<nlohmann::json> {
        auto& f = state().items;
        if (n < 0 || n >= static_cast<int>(f.size())) return std::nullopt;
        return f[n];
    };
    g.inventory = [] { return state().inventory; };
    app::setGame(std::move(g));
}

}  // namespace fixture
