// The scenario runner's commands on the fixture game: each command's effect, and each failure's
// message and exit status.
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "Support.h"
#include "app/Game.h"

using support::play;
using support::Result;

namespace {

// One scenario that should pass. Both members point at string literals, so the copies that the
// test framework makes stay valid for the whole run.
struct Case {
    // Becomes part of the test's name through the lambda given to INSTANTIATE_TEST_SUITE_P, so it
    // has to be unique in its table and may hold just letters, digits and underscores.
    const char* name;
    // The whole scenario, one command to a line. The numbers build on each other: in
    // tap_until_lets_350ms_pass_each_tap the lamp needs two taps to get from frame 1 to 3, which
    // takes 2 * 350 = 700 ms, so the clock still shows 0; waiting 300 more reaches 1000 ms and it
    // shows 1. Changing the pause after a tap therefore breaks that expectation.
    const char* script;
};

// googletest prints a parameter through this operator when it reports a test; without it the
// struct would show up as a dump of its bytes. It has to sit in the same namespace as Case to be
// found by argument-dependent lookup.
std::ostream& operator<<(std::ostream& o, const Case& c) { return o << c.name; }

// Scripts that must pass: every expectation in them holds only if the commands did their part.
const Case kPassing[] = {
    {"tap", "tap btnNext\nexpect lamp label \"on\"\nexpect lamp frame 2\nexpect score text \"1\"\n"},
    {"tap_until_taps_until_the_frame", "tap btnNext until lamp frame 3\nexpect score text \"2\"\n"},
    {"tap_until_no_tap_when_there", "tap btnNext until lamp frame 1\nexpect score text \"0\"\n"},
    {"tap_until_lets_350ms_pass_each_tap", "tap btnNext until lamp frame 3\nexpect clock text \"0\"\nwait 300\nexpect clock text \"1\"\n"},
    {"tapxy", "tapxy 70 45\nexpect lamp label \"on\"\n"},
    {"tap_goes_to_what_covers_the_object", "tap btnUnder\nexpect score text \"0\"\n"},
    {"tapxy_on_the_cover", "tapxy 620 290\nexpect score text \"0\"\ntapxy 490 285\nexpect score text \"under\"\n"},
    {"drag_moves_over_frames_and_drops", "tap btnLevel\ndrag btnDrag to dropZone\nexpect lamp label \"broken\"\n"
                                         "expect item 2 1\nexpect inventory 7\nexpect btnDrag visible true\n"},
    {"wait_runs_intervals", "wait 2999\nexpect clock text \"2\"\nwait 1\nexpect clock text \"3\"\n"},
    {"wait_runs_frames", "expect spinner frame 1\nwait 34\nexpect spinner frame 2\nwait 34\nexpect spinner label \"s3\"\n"},
    {"wait_runs_tweens", "tap btnLevel\nexpect parked visible false\nwait 1000\ntap parked\nexpect parked visible true\n"},
    {"key_back_handled_then_default_ends", "key back\nexpect / label \"a2\"\nexpect ended false\nkey back\nexpect ended true\n"},
    {"key_menu", "key menu\nexpect score text \"menu\"\nexpect ended false\n"},
    {"key_search_has_no_default", "key search\nexpect ended false\n"},
    {"deactivate_activate", "deactivate\nexpect state text \"inactive\"\nactivate\nexpect state text \"active\"\n"},
    {"network", "expect net text \"online\"\nnetwork off\nexpect net text \"offline\"\nnetwork on\nexpect net text \"online\"\n"},
    {"restart_keeps_only_data_and_connection",
     "tap btnSave\ntap btnNext\nnetwork off\nrestart\nexpect score text \"0\"\nexpect lamp frame 1\n"
     "expect store fixturestore count 1\nexpect net text \"offline\"\ntap btnSave\nexpect store fixturestore count 1\n"},
    {"restart_after_the_app_ended", "tap btnEnd\nexpect ended true\nrestart\nexpect ended false\ntap btnNext\nexpect score text \"1\"\n"},
    {"store_numbers_by_value", "tap btnSave\nexpect store fixturestore count 1.0\nexpect store fixturestore real 477\n"
                               "expect store fixturestore list [\"\", 1.0, [2, 3]]\n"},
    {"browser", "tap btnLink\nexpect browser \"https://example.com/fixture\"\n"},
    {"flags_items_inventory", "tap btnLevel\nexpect flag 1 false\nexpect item 2 0\nexpect inventory -\ntap btnNext\nexpect flag 1 true\n"},
    {"ended", "expect ended false\ntap btnEnd\nexpect ended true\n"},
    {"set_before_the_first_command", "set platform android\nexpect plat text \"android\"\n"},
    {"headless_platform_is_desktop", "expect plat text \"desktop\"\n"},
    {"if_runs_a_line_only_on_its_platform",
     "set platform android\nif android expect plat text \"android\"\nif desktop expect plat text \"nowhere\"\n"},
    {"if_desktop_on_the_desktop", "if desktop expect plat text \"desktop\"\nif android expect plat text \"nowhere\"\n"},
    {"comments_and_blank_lines", "# a comment\n\n   tap btnNext   # after a command\n\texpect lamp label \"on\"  # and here\n"},
    {"hash_inside_quotes_is_text", "tap btnLink\nexpect browser \"https://example.com/fixture\" # x\n"},
    {"anchored_paths", "expect / label \"a1\"\nexpect /dialA.knob visible true\nexpect /room.dialA.knob visible true\n"
                       "expect room.dialA.knob frame 1\n"},
    {"visible_means_a_player_could_see_it",
     "expect hiddenBtn visible false\nexpect parked visible false\nexpect strip.slot3 visible false\n"
     "expect strip.slot2 visible true\nexpect slot1 visible true\n"},
    {"children_of_a_new_frame", "key back\nexpect late visible true\ntap late\n"},
    {"ad_takes_the_tap_and_closes", "wait 600\ntap btnAd\nwait 100\nexpect state text \"inactive\"\ntap btnNext\n"
                                    "wait 100\nexpect score text \"0\"\nexpect state text \"active\"\ntap btnNext\nexpect score text \"1\"\n"},
    {"wait_lets_the_ad_close_itself", "set interstitial_duration 1000\nwait 600\ntap btnAd\nwait 500\nexpect state text \"inactive\"\n"
                                      "wait 700\nexpect state text \"active\"\n"},
};

// Makes each entry of kPassing a test of its own, so one broken command doesn't hide the results
// of the others.
class Passing : public testing::TestWithParam<Case> {};

// The script's own expect lines do the checking. A wrong effect fails the run, which shows here as
// a nonzero status with the runner's message printed from r.err.
TEST_P(Passing, ExitsZero) {
    Result r = play(GetParam().script);
    EXPECT_EQ(r.status, 0) << r.err;
    // Checked apart from the status, so a run that passes but still writes to stderr is caught.
    EXPECT_EQ(r.err, "");
    // find gives npos when the word is absent. Its place in the output doesn't matter, as print
    // commands write there too.
    EXPECT_NE(r.out.find("PASS"), std::string::npos) << r.out;
}

// The lambda turns an entry's name into the test's suffix, giving Commands/Passing.ExitsZero/tap
// and so on. Without it the tests would be numbered, and adding an entry in the middle would
// rename those after it.
INSTANTIATE_TEST_SUITE_P(Commands, Passing, testing::ValuesIn(kPassing),
                         [](const auto& info) { return std::string(info.param.name); });

// A scenario that should fail, with the message it should give. The message is what tells the
// intended failure from some other one: an exit status of 1 alone would also fit a typing mistake
// in the script.
struct FailCase {
    const char* name;
    const char* script;
    const char* message;  // the whole first line of stderr starts with this
};

// Serves the same purpose as the operator for Case; a separate overload is needed because the two
// structs are unrelated types.
std::ostream& operator<<(std::ostream& o, const FailCase& c) { return o << c.name; }

// Several entries fix how paths are matched. Without a leading slash a path may match the end of a
// chain of names, so knob finds both /dialA.knob and /room.dialA.knob, and even dialA.knob is
// ambiguous; with a slash it starts at the document, so /knob finds nothing. Others fix limits:
// the lamp has 3 frames, so tapping until frame 5 can't succeed and stops after 20 taps. Where a
// script has commands before the failing line, those must pass, since the run stops at the first
// failure.
const FailCase kFailing[] = {
    {"unknown_command", "jump 3\n", "FAIL line 1: unknown command 'jump'"},
    {"if_needs_a_platform_and_a_command", "if ios wait 1\n", "FAIL line 1: usage: if android|desktop COMMAND"},
    {"if_runs_the_whole_command", "if desktop expect plat text \"android\"\n",
     "FAIL line 1: expected /plat text \"android\", found \"desktop\""},
    {"line_numbers_count_comments_and_blanks", "# c\n\ntap nothing\n", "FAIL line 3: 'nothing' matches nothing"},
    {"ambiguous_path_lists_the_matches", "tap knob\n",
     "FAIL line 1: 'knob' is ambiguous, it matches 2 objects: /dialA.knob, /room.dialA.knob"},
    {"ambiguous_for_expect_too", "expect dialA.knob frame 1\n",
     "FAIL line 1: 'dialA.knob' is ambiguous, it matches 2 objects: /dialA.knob, /room.dialA.knob"},
    {"anchored_path_starts_at_the_document", "expect /knob frame 1\n", "FAIL line 1: '/knob' matches nothing"},
    {"chain_must_match_at_its_end", "expect lamp.score frame 1\n", "FAIL line 1: 'lamp.score' matches nothing"},
    {"bad_path", "tap a..b\n", "FAIL line 1: bad path 'a..b'"},
    {"tap_hidden", "tap hiddenBtn\n", "FAIL line 1: 'hiddenBtn' matches no object a player can see: /hiddenBtn is hidden"},
    {"tap_parked_off_the_stage", "tap parked\n",
     "FAIL line 1: 'parked' matches no object a player can see: /parked is outside the stage"},
    {"tween_not_finished_yet", "tap btnLevel\ntap parked\n", "FAIL line 2: 'parked' matches no object a player can see"},
    {"tap_masked_off", "tap slot3\n", "FAIL line 1: 'slot3' matches no object a player can see: /strip.slot3 is cut off by a mask"},
    {"drag_to_hidden", "drag btnDrag to hiddenBtn\n", "FAIL line 1: 'hiddenBtn' matches no object a player can see"},
    {"object_not_on_this_frame", "expect late visible false\n", "FAIL line 1: 'late' matches nothing"},
    {"label", "expect lamp label \"on\"\n", "FAIL line 1: expected /lamp label \"on\", found \"off\" (frame 1)"},
    {"frame", "expect lamp frame 3\n", "FAIL line 1: expected /lamp frame 3, found frame 1 (label \"off\")"},
    {"visible", "expect parked visible true\n", "FAIL line 1: expected /parked visible true, found false (outside the stage"},
    {"not_visible", "expect lamp visible false\n", "FAIL line 1: expected /lamp visible false, found true"},
    {"text", "expect score text \"5\"\n", "FAIL line 1: expected /score text \"5\", found \"0\""},
    {"text_of_a_clip", "expect lamp text \"x\"\n", "FAIL line 1: /lamp is a clip, not a text"},
    {"label_of_a_text", "expect score label \"a\"\n", "FAIL line 1: /score is a text, not a clip"},
    {"until_gives_up_after_20_taps", "tap btnNext until lamp frame 5\n",
     "FAIL line 1: after 20 taps of 'btnNext', /lamp shows frame 3, not 5"},
    {"flag_without_a_level", "expect flag 1 true\n", "FAIL line 1: no level is active"},
    {"inventory_without_a_level", "expect inventory -\n", "FAIL line 1: no level is active"},
    {"flag", "tap btnLevel\nexpect flag 1 true\n", "FAIL line 2: expected flag 1 true, found false"},
    {"flag_outside_the_table", "tap btnLevel\nexpect flag 99 true\n", "FAIL line 2: flag 99 is outside HitProcessArr"},
    {"item", "tap btnLevel\nexpect item 2 1\n", "FAIL line 2: expected item 2 1, found 0"},
    {"inventory", "tap btnLevel\nexpect inventory 3,4\n", "FAIL line 2: expected inventory 3,4, found -"},
    {"drag_that_misses", "tap btnLevel\ndrag btnDrag to btnNext\nexpect inventory 7\n",
     "FAIL line 3: expected inventory 7, found -"},
    {"store_without_the_key", "expect store fixturestore count 1\n",
     "FAIL line 1: expected 1 in store fixturestore key count, found no value"},
    {"store_value", "tap btnSave\nexpect store fixturestore count 2\n",
     "FAIL line 2: expected 2 in store fixturestore key count, found 1"},
    {"store_list", "tap btnSave\nexpect store fixturestore list [\"\", 1, [2]]\n",
     "FAIL line 2: expected [\"\",1,[2]] in store fixturestore key list, found [\"\",1,[2,3]]"},
    {"store_name", "expect store ../x k 1\n", "FAIL line 1: '../x' is not a store name"},
    {"bad_json", "expect store fixturestore count {\n", "FAIL line 1: not a JSON value: {"},
    {"browser", "expect browser \"https://example.org/\"\n",
     "FAIL line 1: expected the browser to show \"https://example.org/\", found nothing opened"},
    {"ended", "expect ended true\n", "FAIL line 1: expected the app to have ended, it is still running"},
    {"tap_after_the_end", "tap btnEnd\ntap btnNext\n", "FAIL line 2: the app has ended"},
    {"strict_mode_report", "tap btnStrict\n", "FAIL line 1: strict mode: "},
    {"set_after_a_command", "tap btnNext\nset platform android\n", "FAIL line 2: set must come before the first command"},
    {"unknown_setting", "set nosuch 1\n", "FAIL line 1: unknown setting"},
    {"bad_wait", "wait soon\n", "FAIL line 1: expected milliseconds, found 'soon'"},
    {"negative_wait", "wait -5\n", "FAIL line 1: cannot wait a negative time"},
    {"unknown_key", "key home\n", "FAIL line 1: unknown key 'home' (back, menu or search)"},
    {"drag_usage", "drag btnDrag dropZone\n", "FAIL line 1: usage: drag PATH to PATH"},
    {"until_usage", "tap btnNext while lamp frame 2\n", "FAIL line 1: usage: tap PATH until PATH frame N"},
    {"network_usage", "network maybe\n", "FAIL line 1: usage: network on|off"},
    {"unterminated_quote", "expect score text \"0\n", "FAIL line 1: unterminated quoted text"},
    {"screenshot_cannot_write", "screenshot /nonexistent-dir/x.png\n", "FAIL line 1: cannot write /nonexistent-dir/x.png"},
    {"stops_at_the_first_failure", "expect lamp frame 2\nexpect lamp frame 3\n", "FAIL line 1: expected /lamp frame 2"},
};

class Failing : public testing::TestWithParam<FailCase> {};

TEST_P(Failing, ExitsOneWithTheLine) {
    Result r = play(GetParam().script);
    // Exactly 1 is asked for, not just nonzero, since the program has another failure status: the
    // window tests expect 2 when there is no display.
    EXPECT_EQ(r.status, 1) << r.err;
    // rfind with start position 0 can match at index 0 or not at all, so this is a starts-with
    // test. find would also accept the message further on, for example after some other output.
    EXPECT_EQ(r.err.rfind(GetParam().message, 0), 0u) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;  // one line
    // The script stops at the failing line, so the run must not report a pass as well.
    EXPECT_EQ(r.out.find("PASS"), std::string::npos);
}

// Names may repeat those of kPassing, as "ended" does, because the suite name Failing keeps the
// full test names apart.
INSTANTIATE_TEST_SUITE_P(Commands, Failing, testing::ValuesIn(kFailing),
                         [](const auto& info) { return std::string(info.param.name); });

// A game whose start-up throws: the run fails on the line that started the app, whether that
// is a command or the end of a script of settings only, and never aborts the process.
TEST(Runner, GameThatThrowsAtStartFailsTheRun) {
    const struct {
        const char* script;
        const char* message;
    } cases[] = {
        {"tap btnNext\n", "FAIL line 1: the game threw: broken start"},
        {"set platform android\n", "FAIL line 1: the game threw: broken start"},
        {"", "FAIL line 0: the game threw: broken start"},
    };
    for (const auto& c : cases) {
        // Adds the script to any failure message, since one test runs all three cases and the
        // expectations alone wouldn't say which one broke.
        SCOPED_TRACE(c.script);
        // Built anew on each pass because g is handed over with std::move, after which its
        // contents can't be relied on.
        app::Game g;
        g.start = [](const display::ClipPtr&) { throw std::runtime_error("broken start"); };
        // Has to come before app::run, which starts the game installed here.
        app::setGame(std::move(g));
        // Fresh streams for each pass, so the newline count below covers the output of one run.
        std::ostringstream out, err;
        int status = app::run({"--headless", "--script", support::writeFile("s.scn", c.script), "--content",
                               support::kFixture},
                              out, err);
        // str() returns a new string on each call. Keeping one copy makes begin() and end() below
        // belong to the same string, as std::count requires.
        const std::string e = err.str();
        EXPECT_EQ(status, 1) << e;
        EXPECT_EQ(e.rfind(c.message, 0), 0u) << e;
        EXPECT_EQ(std::count(e.begin(), e.end(), '\n'), 1) << e;
    }
}

// The table entry strict_mode_report stops at the prefix; this test looks for the missing child's
// name in the rest of the message. The status isn't checked again, as that entry covers the same
// script.
TEST(Runner, StrictReportNamesTheClipAndChild) {
    Result r = play("tap btnStrict\n");
    EXPECT_NE(r.err.find("nosuch"), std::string::npos) << r.err;
}

// One tap moves the lamp to frame 2 of 3 and the score to 1, so these values show that print reads
// the state after the tap and not the authored one. The first expected text comes from printing
// the lamp, the other two from the list of children that printing the document gives.
TEST(Runner, PrintShowsStateAndChildren) {
    Result r = play("tap btnNext\nprint lamp\nprint /\n");
    // Ends the test on a failed run, as the output checks after it would just add noise to the
    // real message in r.err.
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("/lamp: clip frame 2/3 label \"on\" stopped, visible true, x 140 y 20"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("score (text \"1\")"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("hiddenBtn (clip frame 1, hidden)"), std::string::npos) << r.out;
}

// print accepts a path that matches more than one object and describes both, where tap fails with
// an ambiguity message for the same knob.
TEST(Runner, PrintOfEveryMatch) {
    Result r = play("print knob\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("/dialA.knob: clip"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("/room.dialA.knob: clip"), std::string::npos) << r.out;
}

TEST(Runner, ScreenshotIsTheStage) {
    std::string png = support::tempFile("shot.png");
    Result r = play("tap btnNext\nscreenshot " + png + "\n");
    // ASSERT and not EXPECT, because without a completed script there may be no picture to load.
    ASSERT_EQ(r.status, 0) << r.err;
    SDL_Surface* s = IMG_Load(png.c_str());
    // The surface is dereferenced next, so a file that can't be loaded has to end the test here.
    ASSERT_NE(s, nullptr) << IMG_GetError();
    EXPECT_EQ(s->w, 800);
    EXPECT_EQ(s->h, 480);
    // The lit lamp's centre (140 + 30, 20 + 30) is yellow.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_NE(rgba, nullptr);
    // pitch is the length of a row in bytes and can be more than width * 4, so rows are stepped by
    // pitch and columns by 4 bytes. This gives the pixel at x 170, y 50. SDL_PIXELFORMAT_RGBA32
    // keeps the bytes in the order red, green, blue, alpha on any machine, so p[0] is red.
    const Uint8* p = static_cast<const Uint8*>(rgba->pixels) + 50 * rgba->pitch + 170 * 4;
    // Strong red and green with weaker blue make yellow. Bounds instead of exact values leave room
    // for small differences in drawing.
    EXPECT_GT(p[0], 200);
    EXPECT_GT(p[1], 180);
    EXPECT_LT(p[2], 150);
    // The conversion returned a new surface, so both it and the loaded one have to be freed.
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(s);
}

// The picture is taken 100 ms after the tap, the same point at which ad_takes_the_tap_and_closes
// finds the state inactive, so the ad is open.
TEST(Runner, ScreenshotShowsTheAdOverTheStage) {
    std::string png = support::tempFile("ad.png");
    Result r = play("wait 600\ntap btnAd\nwait 100\nscreenshot " + png + "\n");
    ASSERT_EQ(r.status, 0) << r.err;
    SDL_Surface* s = IMG_Load(png.c_str());
    ASSERT_NE(s, nullptr);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    // Where the stage's light background was, the ad's dark backdrop is.
    const Uint8* p = static_cast<const Uint8*>(rgba->pixels) + 10 * rgba->pitch + 10 * 4;
    // This is the pixel at (10, 10), near the corner; its red byte alone is enough to tell a light
    // background from a dark one.
    EXPECT_LT(p[0], 100);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(s);
}

TEST(Runner, FreshDataFolderEachRunUnlessGiven) {
    EXPECT_EQ(play("tap btnSave\n").status, 0);
    // The failure is the proof: had the first run's save carried over, count would be 1 and the
    // status 0.
    EXPECT_EQ(play("expect store fixturestore count 1\n").status, 1);

    std::string dir = support::tempFile("data");
    std::filesystem::create_directories(dir);
    // With a folder given, the data outlives the run. The script of the next run saves nothing
    // itself, so the count of 1 it finds can come just from this one.
    EXPECT_EQ(play("tap btnSave\n", {"--data-dir", dir}).status, 0);
    // A store is one file in the data folder, named after the store with .json added.
    EXPECT_TRUE(std::filesystem::exists(dir + "/fixturestore.json"));
    Result again = play("expect store fixturestore count 1\n", {"--data-dir", dir});
    EXPECT_EQ(again.status, 0) << again.err;
}

TEST(Runner, TemporaryDataFolderIsUsedAndRemoved) {
    // A private temporary folder, so that other runs at the same time do not count.
    std::string tmp = support::tempFile("tmp");
    std::filesystem::create_directories(tmp);
    std::string scn = support::writeFile("s.scn", "tap btnSave\nexpect store fixturestore count 1\n");
    // Set before the run, so that a temporary folder made by the runner goes into tmp, where it
    // can be looked for afterwards.
    setenv("TMPDIR", tmp.c_str(), 1);
    Result r = support::runArgs({"--headless", "--script", scn});
    // The environment belongs to the whole process, so the variable is removed as soon as the run
    // is over, before a later test can pick up this path.
    unsetenv("TMPDIR");
    // Shows that the save and the read-back worked. Without this, an empty tmp could simply mean
    // that nothing was ever written.
    EXPECT_EQ(r.status, 0) << r.err;
    // Any entry still in tmp fails the test and is named in the message. With nothing left the
    // loop body doesn't run.
    for (const auto& e : std::filesystem::directory_iterator(tmp)) ADD_FAILURE() << "left behind: " << e.path();
}

// Two ways to choose the platform besides the script's own set command. The headless default is
// desktop, as headless_platform_is_desktop shows, so reading android proves that the option took
// effect.
TEST(Runner, PlatformFlagAndSettingsFile) {
    EXPECT_EQ(play("expect plat text \"android\"\n", {"--platform", "android"}).status, 0);
    std::string settings = support::writeFile("settings.json", "{\"platform\": \"android\"}");
    Result r = play("expect plat text \"android\"\n", {"--settings", settings});
    EXPECT_EQ(r.status, 0) << r.err;
}

}  // namespace
