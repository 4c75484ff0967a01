#pragma once
// How a level's closing clip ends the level. Every level ends the same way: where its closing
// clip stops at the end of its animation the final ad starts, and where the clip is set up again
// in its last state (a game saved after the closing clip started, resumed later) the finish page
// shows at once. The finish flow itself is the shell's: the shell fills in ShellOps at start-up,
// and the levels reach it only through these steps, never by calling the shell.
class LevelEnd {
public:
    // The shell's operations that the level end runs (nothing while the shell has not set them).
    struct ShellOps {
        void (*FinLevelFun)() = nullptr;  // the finish flow
    };
    static void setShellOps(const ShellOps& ops);
    static const ShellOps& shellOps();

    // The closing clip stopped at the end of its animation: the level is complete, the final-ad
    // clip shows and stops on "a2" (which wires its inner clip before the move returns), then the
    // inner clip plays from "a2". The move must come first: it sets the inner clip.
    static void FinalAdStartFun();
    // The final-ad clip shows and rests on "a2": a final ad is under way.
    static bool FinalAdRunningFun();
    // The closing clip's last state: input released, the finish page on the level's own label
    // ("a" plus the level number) and the finish flow.
    static void FinishPageFun(int level);
};
