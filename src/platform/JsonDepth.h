#pragma once
// How deeply JSON nests, measured without recursion, so that a hostile file or value (a list in a
// list in a list ... fifty thousand times) is refused before anything walks it recursively.
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

// Deepest nesting we read or write in a store: the game's own keys are at most three levels
// deep (a store of lists of rows), and the store's encoding adds at most one more per level.
inline constexpr int kMaxStoredDepth = 16;

// Whether no list or object in the JSON text lies more than maxDepth levels deep (a bare value
// is depth 0, [1] depth 1). Brackets inside strings do not count. The text need not be valid:
// this only looks at brackets and strings, in one pass.
bool textDepthWithin(std::string_view text, int maxDepth);

// The same for a value in memory; it never descends further than maxDepth + 1 levels.
bool valueDepthWithin(const nlohmann::json& value, int maxDepth);

}  // namespace platform
