/*
 * Keeps two lists of name and value pairs, one for colours and one for floats, searched from the
 * front. The setters replace a value or append a new pair, so a name occurs once per list at most,
 * though it may be in both.
 */
#include "platform/render/WorldPropertyBlock.h"

namespace ql {

void WorldPropertyBlock::SetColor(std::string_view name, Color c) {
    for (auto& [n, v] : colors_)
        if (n == name) {
            v = c;
            return;
        }
    colors_.emplace_back(std::string(name), c);
}

void WorldPropertyBlock::SetFloat(std::string_view name, float value) {
    for (auto& [n, v] : floats_)
        if (n == name) {
            v = value;
            return;
        }
    floats_.emplace_back(std::string(name), value);
}

bool WorldPropertyBlock::TryGetColor(std::string_view name, Color& out) const {
    for (auto& [n, v] : colors_)
        if (n == name) {
            out = v;
            return true;
        }
    return false;
}

bool WorldPropertyBlock::TryGetFloat(std::string_view name, float& out) const {
    for (auto& [n, v] : floats_)
        if (n == name) {
            out = v;
            return true;
        }
    return false;
}

Color WorldPropertyBlock::GetColor(std::string_view name, Color fallback) const {
    // `fallback` is passed as the output: a failed lookup leaves it untouched, so the return value
    // is not needed.
    TryGetColor(name, fallback);
    return fallback;
}

float WorldPropertyBlock::GetFloat(std::string_view name, float fallback) const {
    TryGetFloat(name, fallback);
    return fallback;
}

void WorldPropertyBlock::Clear() {
    colors_.clear();
    floats_.clear();
}

}  // namespace ql
