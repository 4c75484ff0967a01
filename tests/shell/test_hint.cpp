// The hint dialog: the AdColony video when one is ready, else (or after a watched one) the
// chosen level's walkthrough page in the browser.
#include "ShellTest.h"

namespace gametest {
namespace {

class Hint : public ShellTest {
public:
    // On the game screen with level n chosen; AdColony answers its requests after 10 ms.
    void start(int level, bool videoFills = true, bool supported = true) {
        settings().ads.requestDelayMs = 10;
        settings().ads.adcolonyFill = videoFills ? platform::AdFill::All : platform::AdFill::None;
        settings().ads.adcolonySupported = supported;
        startApp("desktop");
        reachGameScreen();
        rt().advance(100);
        chooseLevel(level);
        dialog = screen("watch_vid");
    }
    // What the level panel's hint button does.
    void openHint() {
        dialog->visible = true;
        MainClass::Hint_clicked = true;
    }
    void yes() { tap(dialog->child("vid_Btn")); }
    void no() { tap(dialog->child("vidNo_Btn")); }
    std::string walkthrough(int level) { return settings().walkthroughUrls[level - 1]; }
    ClipPtr dialog;
};

TEST_F(Hint, WithoutAReadyVideoYesOpensTheLevelsWalkthroughAtOnce) {
    start(3, false);
    ASSERT_FALSE(MainClass::RequestFilled);
    openHint();
    yes();
    EXPECT_EQ(browserLast(), walkthrough(3));
    EXPECT_FALSE(dialog->visible);
    EXPECT_FALSE(MainClass::Hint_clicked);
    EXPECT_FALSE(MainClass::screenDismiss) << "a video may still be offered next time";
}

TEST_F(Hint, WithoutAdColonySupportYesOpensTheWalkthroughAtOnce) {
    start(2, true, false);
    openHint();
    yes();
    EXPECT_EQ(browserLast(), walkthrough(2));
    EXPECT_EQ(adcolony().shows(), 0);
}

TEST_F(Hint, AReadyVideoPlaysAndItsCloseOpensTheWalkthroughAndLaterYesesGoStraightThere) {
    start(2);
    ASSERT_TRUE(MainClass::RequestFilled);
    openHint();
    yes();
    EXPECT_EQ(adcolony().shows(), 1);
    EXPECT_TRUE(dialog->visible) << "the dialog waits for the video";
    EXPECT_TRUE(MainClass::Hint_clicked);
    EXPECT_EQ(browserLast(), "");
    rt().advance(100);
    ASSERT_TRUE(adcolony().showing());
    EXPECT_TRUE(MainClass::GAME_DEACTIVE);
    const int requests = adcolony().requests();
    platform::tapAdClose();
    rt().advance(100);
    EXPECT_EQ(browserLast(), walkthrough(2));
    EXPECT_FALSE(dialog->visible);
    EXPECT_FALSE(MainClass::Hint_clicked);
    EXPECT_TRUE(MainClass::screenDismiss);
    EXPECT_EQ(adcolony().requests(), requests + 1);

    // A new video is ready, but one was watched in this level: the walkthrough opens at once.
    ASSERT_TRUE(MainClass::RequestFilled);
    platform::recordingBrowser()->clear();
    openHint();
    yes();
    EXPECT_EQ(adcolony().shows(), 1);
    EXPECT_EQ(browserLast(), walkthrough(2));
    EXPECT_FALSE(dialog->visible);
}

TEST_F(Hint, AReadyVideoIsNotShownDuringTheConnectivityPause) {
    start(1);
    ASSERT_TRUE(MainClass::RequestFilled);
    MainClass::gameInterPause = true;
    openHint();
    yes();
    EXPECT_EQ(adcolony().shows(), 0);
    EXPECT_TRUE(dialog->visible);
    EXPECT_TRUE(MainClass::Hint_clicked);
    EXPECT_EQ(browserLast(), "");
}

TEST_F(Hint, NoClosesTheDialogAndTheCountersCountAgain) {
    start(1);
    TimerClass::TgametimeStart = true;
    openHint();
    EXPECT_FALSE(TimerClass::tickCounts(false));
    no();
    EXPECT_FALSE(dialog->visible);
    EXPECT_FALSE(MainClass::Hint_clicked);
    EXPECT_FALSE(MainClass::no_Clicked);
    EXPECT_TRUE(TimerClass::tickCounts(false));
    EXPECT_EQ(browserLast(), "");
    EXPECT_EQ(adcolony().shows(), 0);
}

}  // namespace
}  // namespace gametest
