#pragma once
// Picture pairs: a close-up holds pairs of pictures, "c<i>" and "s<i>" for pair i. The player taps
// two pictures; a pair of the same number stays found (both hidden), two that differ stay lit
// until the next tap clears them. Only the pairs of the current window can be tapped; the window
// moves on as pairs are found (a table of "from this many found, pairs lo to hi").
//
// The mechanic keeps no state of its own: the level owns the working fields (so that its Down
// arrow and its set-up can put them back) and hands them in as Fields.
#include <vector>

#include "display/DisplayObject.h"

namespace puzzles {

class PicturePairs {
public:
    // From `found` pairs found on, the window is pairs lo to hi.
    struct Window {
        int found;
        int lo, hi;
    };
    struct Config {
        int pairs = 0;                // pairs 1..pairs
        std::vector<Window> windows;  // rising by `found`; below the first, the window stays
        display::GlowFilter glow;     // the highlight of a chosen picture
        display::Handler onPress = nullptr;
    };
    // The level's working fields.
    struct Fields {
        int* count = nullptr;                   // pairs found so far
        display::ClipPtr* clip = nullptr;       // the picture tapped last
        display::ClipPtr* firstclip = nullptr;  // the first chosen picture
        display::ClipPtr* secondclip = nullptr; // the second chosen picture
        int* min = nullptr;                     // lowest pair of the window
        int* max = nullptr;                     // highest pair of the window
        bool valid() const { return count && clip && firstclip && secondclip && min && max; }
    };
    enum class Result { Ignored, Chosen, Cleared, Mismatch, Matched, Solved };

    // The start values: nothing found, nothing chosen, the window of the first pairs.
    static void reset(const Config& c, const Fields& f);
    // Arms both pictures of every pair of the window (a picture armed again gets no second handler).
    static void arm(const Config& c, const Fields& f, display::Clip& closeup);
    // A tap on a picture of the close-up.
    static Result press(const Config& c, const Fields& f, display::Clip& closeup, display::Clip& picture);
    // Every picture loses its handler and stops being a button (the puzzle is done).
    static void disarmAll(const Config& c, display::Clip& closeup);

private:
    static void clearChoice(const Config& c, const Fields& f, display::Clip& closeup);
};

}  // namespace puzzles
