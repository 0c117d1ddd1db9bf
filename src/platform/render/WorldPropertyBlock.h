#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Vec2.h"

namespace ql {

/// Named colour and float parameters of a world renderer's drawing, set per renderer (hit
/// flashes, fades). The world drawing understands:
///  - "_Color"     (colour) multiplies the drawing, like the renderer's colour;
///  - "_Black"     (colour) lifts the dark end towards this colour: black leaves the drawing as it
///                 is, white turns it into a white silhouette (the hit flash);
///  - "_FillColor" (colour) with "_FillPhase" (float 0..1) mixes the drawing towards the colour.
/// Other names are kept and can be read back; they change nothing in the drawing.
class WorldPropertyBlock {
public:
    void SetColor(std::string_view name, Color c);
    void SetFloat(std::string_view name, float v);
    /// False (and `out` untouched) when the name is not set.
    bool TryGetColor(std::string_view name, Color& out) const;
    bool TryGetFloat(std::string_view name, float& out) const;
    /// The colour or `fallback` when not set.
    Color GetColor(std::string_view name, Color fallback) const;
    float GetFloat(std::string_view name, float fallback) const;
    void Clear();
    bool empty() const { return colors_.empty() && floats_.empty(); }

private:
    std::vector<std::pair<std::string, Color>> colors_;
    std::vector<std::pair<std::string, float>> floats_;
};

}  // namespace ql
