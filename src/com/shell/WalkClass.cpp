/*
 * Handles the answer to the hint dialog and opens the chosen level's walkthrough page in the
 * browser. WALKCHECKFUN hides the dialog and arms its two buttons, whose handlers record the
 * answer in a MainClass flag and leave the decision to playVideo. That either starts the video or
 * closes the dialog, with or without opening the page. The addresses must have been filled in at
 * start-up, as an empty one opens nothing.
 */
#include "com/shell/WalkClass.h"

#include "com/room/MainClass.h"
#include "com/shell/ShellRun.h"
#include "platform/Services.h"

std::vector<std::string> WalkClass::WalkIdArr = {"", "", "", "", ""};

namespace {

void hideDialog() {
    if (MainClass::watch_vid) MainClass::watch_vid->visible = false;
}

}  // namespace

void WalkClass::resetStatics() { WalkIdArr = {"", "", "", "", ""}; }

std::string WalkClass::walkthroughAddress() {
    const int n = MainClass::levelNum();
    // With five entries, levels 1 to 4 pass; 0 (no level chosen) or 5 gives an empty address.
    return n >= 1 && static_cast<size_t>(n) < WalkIdArr.size() ? WalkIdArr[n] : std::string();
}

void WalkClass::openWalkthrough() {
    const std::string url = walkthroughAddress();
    if (!url.empty()) platform::Browser::current().open(url);
}

void WalkClass::WALKCHECKFUN() {
    display::ClipPtr dialog = MainClass::watch_vid;
    if (!dialog) return;
    dialog->visible = false;
    shell::arm(dialog->child("vid_Btn"), &WalkClass::videocall_Fun, false);
    shell::arm(dialog->child("vidNo_Btn"), &WalkClass::videoNo_Fun, false);
}

void WalkClass::videocall_Fun(display::Event&) {
    MainClass::yes_Clicked = true;
    playVideo();
}

void WalkClass::videoNo_Fun(display::Event&) {
    MainClass::no_Clicked = true;
    playVideo();
}

void WalkClass::playVideo() {
    if (MainClass::yes_Clicked) {
        // Cleared at once because yes is tested before no: a leftover yes would turn a later no
        // into another yes.
        MainClass::yes_Clicked = false;
        if (platform::AdColony::get().isSupported() && !MainClass::screenDismiss && MainClass::RequestFilled) {
            // The dialog stays open until the video's close event opens the walkthrough.
            if (!MainClass::gameInterPause) MainClass::AdcolonyShowFun();
        } else if (!MainClass::screenDismiss && MainClass::Hint_clicked && !MainClass::RequestFilled) {
            MainClass::Hint_clicked = false;
            MainClass::yes_Clicked = false;
            MainClass::no_Clicked = false;
            hideDialog();
            openWalkthrough();
        } else if (MainClass::screenDismiss) {
            // Once screenDismiss is set, the page opens whether or not another video is ready.
            MainClass::no_Clicked = false;
            hideDialog();
            MainClass::Hint_clicked = false;
            openWalkthrough();
        }
    } else if (MainClass::no_Clicked) {
        MainClass::no_Clicked = false;
        hideDialog();
        MainClass::Hint_clicked = false;
    }
}
