// The connectivity check of the game screen and its no-connection pop-up.
#include "ShellTest.h"

namespace gametest {
namespace {

// Fixture for the game screen's connection check. Its tests drive the fake network and the test
// clock, then read the pause flag, the pop-up and the banner request count. start() has to run
// first in tests that use popUp, because that is where the clip is looked up.
class Connect : public ShellTest {
public:
    void start(bool connected = true) {
        // A delay of 1e9 ms lies far beyond the few seconds these tests advance, so no ad load
        // completes in the middle of one.
        settings().ads.loadDelayMs = 1e9;
        startApp("android");
        reachTitle();
        tap(screenObj("play_btn"));
        // Set before the tap that leads to the game screen, so the check made on entering already
        // meets this state.
        network().setConnected(connected);
        tap(screenObj("next_btns"));
        ASSERT_EQ(mainLabel(), "a4");
        popUp = screen("popUp");
    }
    ClipPtr popUp;
};

TEST_F(Connect, EnteringWithoutAConnectionPausesAndShowsThePopUpASecondLater) {
    start(false);
    EXPECT_TRUE(MainClass::gameInterPause);
    EXPECT_EQ(admob().bannerRequests(), 0);
    // The count is a running total, so the test compares it with a value taken after entry: one
    // more stop belongs to the pop-up appearing.
    const int sounds = platform::Sounds::stopAllCount();
    // 990 ms and then 20 more bracket the one-second delay: still hidden at 990, shown by 1010.
    rt().advance(990);
    EXPECT_FALSE(popUp->visible);
    rt().advance(20);
    EXPECT_TRUE(popUp->visible);
    EXPECT_EQ(platform::Sounds::stopAllCount(), sounds + 1);

    // Found again: the pop-up hides, the pause ends and the banner is requested.
    network().setConnected(true);
    EXPECT_FALSE(popUp->visible);
    EXPECT_FALSE(MainClass::gameInterPause);
    EXPECT_EQ(admob().bannerRequests(), 1);
}

TEST_F(Connect, AConnectionBackWithinTheSecondLeavesNoPopUp) {
    start();
    EXPECT_EQ(admob().bannerRequests(), 1) << "connected after next: the banner at once";
    network().setConnected(false);
    EXPECT_TRUE(MainClass::gameInterPause);
    rt().advance(500);
    network().setConnected(true);
    // Runs the clock to 2500 ms after the loss, well past the second, so a pop-up still pending
    // from it would have appeared.
    rt().advance(2000);
    EXPECT_FALSE(popUp->visible);
    EXPECT_FALSE(MainClass::gameInterPause);
}

TEST_F(Connect, TheCountersCountNothingDuringThePause) {
    start();
    // Set by hand because no level is started here. The flag then stays set through the three
    // calls, and the pause alone decides their results.
    TimerClass::TgametimeStart = true;
    EXPECT_TRUE(TimerClass::tickCounts(false));
    network().setConnected(false);
    EXPECT_FALSE(TimerClass::tickCounts(false));
    network().setConnected(true);
    EXPECT_TRUE(TimerClass::tickCounts(false));
}

TEST_F(Connect, OffTheGameScreenALostConnectionDoesNothing) {
    // The setup is repeated without start(), which would go on to the game screen.
    settings().ads.loadDelayMs = 1e9;
    startApp("android");
    reachTitle();
    InternetClass::isConnectionOn();  // as a change would, were it listened to yet
    network().setConnected(false);
    InternetClass::isConnectionOn();
    EXPECT_FALSE(MainClass::gameInterPause);
    rt().advance(2000);
    EXPECT_EQ(admob().bannerRequests(), 0) << "the app-wide started flag is still clear";
}

TEST_F(Connect, WithoutTheStartedFlagAFoundConnectionRequestsNoBanner) {
    start(false);
    MainClass::gametimeStart = false;  // as the home dialog's Yes leaves it
    rt().advance(1100);
    ASSERT_TRUE(popUp->visible);
    network().setConnected(true);
    EXPECT_FALSE(popUp->visible);
    EXPECT_EQ(admob().bannerRequests(), 0);
}

struct ListCase {
    const char* name;
    bool previous;                          // the result of a first, real check
    std::optional<std::vector<platform::NetInterface>> answer;  // nullopt: cannot be listed
    bool connected;
};

class InterfaceList : public Connect, public ::testing::WithParamInterface<ListCase> {};

TEST_P(InterfaceList, UnlistableCountsAsConnectedAndAnEmptyListKeepsTheLastResult) {
    start(GetParam().previous);
    // An empty vector still counts as an answer and goes to setInterfaces; nullopt alone selects
    // the unlistable case.
    if (GetParam().answer)
        network().setInterfaces(*GetParam().answer);
    else
        network().setUnlistable();
    EXPECT_EQ(InternetClass::connected, GetParam().connected);
    // The pause has to mirror the result. For EmptyAfterLost the earlier false stays, so the game
    // remains paused.
    EXPECT_EQ(MainClass::gameInterPause, !GetParam().connected);
}

// The two entries differ in name and in the last flag. Loopback alone counts as no connection;
// adding wlan0 makes it connected.
const platform::NetInterface kLoopback{"lo", true, true, true};
const platform::NetInterface kWifiUp{"wlan0", true, true, false};

// Where the answer should decide, the previous result is the opposite of the expected one, so a
// check that did nothing would fail. The two empty lists expect the previous result itself, once
// false and once true.
INSTANTIATE_TEST_SUITE_P(
    Answers, InterfaceList,
    ::testing::Values(ListCase{"UnlistableAfterLost", false, std::nullopt, true},
                      ListCase{"EmptyAfterLost", false, std::vector<platform::NetInterface>{}, false},
                      ListCase{"EmptyAfterFound", true, std::vector<platform::NetInterface>{}, true},
                      ListCase{"OnlyLoopback", true, std::vector<platform::NetInterface>{kLoopback}, false},
                      ListCase{"LoopbackAndWifi", false, std::vector<platform::NetInterface>{kLoopback, kWifiUp},
                               true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Connect, AnEmptyListBeforeAnyRealAnswerCountsAsConnected) {
    settings().ads.loadDelayMs = 1e9;
    // Emptied before the app starts, so no check has yet produced a result that could be kept.
    // start() is avoided because it would set a connection state of its own.
    network().setInterfaces({});
    startApp("android");
    reachGameScreen();
    EXPECT_TRUE(InternetClass::connected);
    EXPECT_FALSE(MainClass::gameInterPause);
}

TEST_F(Connect, ThePopUpsButtonSavesTheLevelThenEndsTheApp) {
    start(false);
    chooseFixtureLevel(1);
    // This 2 is what the button must save: it comes back as the first number of row 1 in the
    // reread main store.
    MainClass::CurFrame = 2;
    rt().advance(1100);
    ASSERT_TRUE(popUp->visible);
    tap(popUp->child("okBtn"));
    EXPECT_TRUE(platform::App::ended());
    platform::Store* main = reread("mainshardgthsdfsdvondra");
    ASSERT_TRUE(main->get("FrameArr"));
    EXPECT_EQ((*main->get("FrameArr"))[1], json::array({"", 2, 0, 0, false}));
    EXPECT_GT(reread("level4shared")->size(), 0u);
}

TEST_F(Connect, ThePopUpsButtonOnTheFinishPageResetsTheLevelInstead) {
    start(false);
    chooseFixtureLevel(1);
    MainClass::FrameArr[1] = ResumeRow{4, 0, 0, false};
    MainClass::FrameArr[3] = ResumeRow{2, 1, 3, true};
    ResetClass::LEVELSSAVEFUNC();
    // The finish page standing on "a1" turns the button's save into a reset. Row 1 goes from 4 to
    // 0 and level4shared ends up empty, while row 3 keeps 2, 1, 3, true.
    screen("FinPage")->gotoAndStop("a1");
    rt().advance(1100);
    tap(popUp->child("okBtn"));
    EXPECT_TRUE(platform::App::ended());
    platform::Store* main = reread("mainshardgthsdfsdvondra");
    ASSERT_TRUE(main->get("FrameArr"));
    EXPECT_EQ((*main->get("FrameArr"))[1], json::array({"", 0, 0, 0, false}));
    EXPECT_EQ((*main->get("FrameArr"))[3], json::array({"", 2, 1, 3, true}));
    EXPECT_EQ(reread("level4shared")->size(), 0u);
}

}  // namespace
}  // namespace gametest
