#pragma once
#include <functional>
#include <string>

#include "platform/core/Vec2.h"

namespace ql {
class GameObject;
class Painter;
class Slider;
}  // namespace ql

/// A volume row for the settings: an icon, a caption, the slider (object `name`: a dark track,
/// a gold fill up to the value and a round handle) and the value as a percentage (text object
/// `name` + "Value"), all `width` wide, its top-left at `offset` in `parent`.
class VolumeSlider {
public:
    using Icon = std::function<void(ql::Painter&, const ql::Rect&, ql::Color)>;
    static ql::Slider& Build(ql::GameObject& parent, const std::string& name, const std::string& caption, ql::Vec2 offset,
                             float width, Icon icon);
    /// "40%" for 0.4.
    static std::string Percent(float value);
};
