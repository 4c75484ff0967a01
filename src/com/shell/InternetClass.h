#pragma once
// The connectivity check of the game screen and its no-connection pop-up (popUp, okBtn).
#include "display/DisplayObject.h"

class InternetClass {
public:
    // The result of the last check (not connected before the first one).
    static bool connected;
    // A check has seen a real list of interfaces (an empty list keeps the result only after that).
    static bool listedOnce;

    static void resetStatics();

    static void INTERNETCHECKFUN();  // game-screen set-up: pop-up hidden, button armed, changes watched
    static void okBtnFun(display::Event& e);
    static void onNetwork_ChangeHandler();
    static void isConnectionOn();

    static constexpr double kPopUpDelayMs = 1000;
};
