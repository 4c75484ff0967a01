// Bounded nesting of JSON texts and values: see JsonDepth.h.
#include "platform/JsonDepth.h"

namespace platform {

bool textDepthWithin(std::string_view text, int maxDepth) {
    int depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            // Skip the string, escapes included; an unterminated one ends the text.
            for (++i; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return false;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return true;
}

bool valueDepthWithin(const nlohmann::json& value, int maxDepth) {
    if (!value.is_structured()) return true;
    if (maxDepth <= 0) return false;
    for (const auto& child : value)
        if (!valueDepthWithin(child, maxDepth - 1)) return false;
    return true;
}

}  // namespace platform
