#pragma once
// The home dialog (HomeMc): Yes leaves the level for the level menu, No goes back to it.
#include "display/DisplayObject.h"

class HomeClass {
public:
    static void HOMECHECKFUN();  // hides the dialog and arms Yes and No (game-screen set-up)
    static void HomeYes_Fun(display::Event& e);
    static void HomeNo_Fun(display::Event& e);
    static void HomeYesFunc();
    static void HomeNoFunc();
};
