#pragma once
// The hint dialog (watch_vid): it offers the AdColony video; after the video, or at once when
// none is ready or one was already watched in this level, the level's walkthrough page opens in
// the browser.
#include <string>
#include <vector>

#include "display/DisplayObject.h"

class WalkClass {
public:
    // "" at index 0, then the walkthrough address of levels 1 to 4 (taken from the settings at
    // start-up).
    static std::vector<std::string> WalkIdArr;

    static void resetStatics();
    // The chosen level's walkthrough address ("" while no level is chosen).
    static std::string walkthroughAddress();
    // Opens the chosen level's walkthrough page in the browser.
    static void openWalkthrough();

    static void WALKCHECKFUN();                    // game-screen set-up
    static void videocall_Fun(display::Event& e);  // vid_Btn: yes, watch
    static void videoNo_Fun(display::Event& e);    // vidNo_Btn: no
    static void playVideo();
};
