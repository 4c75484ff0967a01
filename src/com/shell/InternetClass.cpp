#include "com/shell/InternetClass.h"

#include "com/room/MainClass.h"
#include "com/shell/ShellRun.h"
#include "display/Runtime.h"
#include "platform/Services.h"

bool InternetClass::connected = false;
bool InternetClass::listedOnce = false;

void InternetClass::resetStatics() {
    connected = false;
    listedOnce = false;
}

void InternetClass::INTERNETCHECKFUN() {
    if (display::ClipPtr popUp = MainClass::popUp) {
        popUp->visible = false;
        shell::arm(popUp->child("okBtn"), &InternetClass::okBtnFun);
    }
    platform::Network::current().addChangeListener(&InternetClass::onNetwork_ChangeHandler);
}

void InternetClass::okBtnFun(display::Event&) {
    // Nothing played since the last save point is lost: the level is saved (or reset on the
    // finish page) as when the exit dialog opens, then the app ends.
    shell::saveOrReset();
    platform::App::endApp();
}

void InternetClass::onNetwork_ChangeHandler() { isConnectionOn(); }

void InternetClass::isConnectionOn() {
    const auto list = platform::Network::current().list();
    if (!list) {
        // No way to know: count as connected rather than stop a game that may well be online.
        connected = true;
    } else if (list->empty()) {
        // Nothing listed: the last real answer stands, and before one there is nothing to go on.
        if (!listedOnce) connected = true;
    } else {
        listedOnce = true;
        connected = false;
        for (const platform::NetInterface& i : *list) {
            if (i.active()) {
                connected = true;
                break;
            }
        }
    }

    if (connected) {
        if (MainClass::popUp) MainClass::popUp->visible = false;
        MainClass::gameInterPause = false;
        if (MainClass::gametimeStart) MainClass::banner_new();
        return;
    }
    if (shell::mainLabel() != "a4") return;
    MainClass::gameInterPause = true;
    display::Runtime::get().setTimeout(kPopUpDelayMs, [] {
        // Only while the connection is still missing: one that came back meanwhile leaves no
        // pop-up whose only button ends the app.
        if (!MainClass::gameInterPause) return;
        platform::Sounds::stopAll();
        if (MainClass::popUp) MainClass::popUp->visible = true;
    });
}
