#pragma once
#include <functional>
#include <string>

#include "content/art/Landscape.h"
#include "platform/core/Vec2.h"
#include "platform/render/Renderer2D.h"

namespace ql {
class Engine;
class GameObject;
class Image;
class Text;
class Button;
class Painter;
}  // namespace ql

/// Builders for the game's flat, rounded UI pieces, so screens share one look.
class UiKit {
public:
    /// Palette of the game's UI.
    struct Palette {
        static constexpr ql::Color Gold = ql::Color::Hex(0xF6C453);
        static constexpr ql::Color GoldDeep = ql::Color::Hex(0xC98A1B);
        static constexpr ql::Color Ink = ql::Color::Hex(0x1B1630);
        static constexpr ql::Color Panel = ql::Color::Hex(0x2A2350, 0.92f);
        static constexpr ql::Color PanelDeep = ql::Color::Hex(0x171331, 0.95f);
        static constexpr ql::Color Cream = ql::Color::Hex(0xFFF4DC);
        static constexpr ql::Color Green = ql::Color::Hex(0x4CC36B);
        static constexpr ql::Color GreenDeep = ql::Color::Hex(0x23864A);
        static constexpr ql::Color Red = ql::Color::Hex(0xE0524B);
    };

    /// An empty UI element under `parent`, anchored at `at` (0..1 of the parent, top-left origin).
    static ql::GameObject& Element(ql::GameObject& parent, const std::string& name, ql::Vec2 at, ql::Vec2 offset, ql::Vec2 size);
    /// An element stretched over its parent.
    static ql::GameObject& Fill(ql::GameObject& parent, const std::string& name, float inset = 0.f);
    /// A full-screen animated landscape named "Background" (drifting sideways at `scrollSpeed`
    /// pixels a second), drawn first on `canvas`; it takes no taps.
    static ql::Image& Backdrop(ql::GameObject& canvas, Landscape::Mood mood, float scrollSpeed);
    /// Art painted in code over `element` (no plain shape behind it); it takes no taps.
    static ql::Image& Painted(ql::GameObject& element, std::function<void(ql::Painter&, const ql::Rect&, ql::Color)> paint);
    /// A rounded panel with a vertical gradient and a thin outline.
    static ql::Image& Panel(ql::GameObject& element, ql::Color top, ql::Color bottom, float radius = 18.f);
    static ql::Text& Label(ql::GameObject& parent, const std::string& name, const std::string& text, float size, bool bold,
                           ql::Color color, ql::TextAlign align = ql::TextAlign::Center);
    /// A pill-shaped button with a centred label (child "Text").
    static ql::Button& PillButton(ql::GameObject& parent, const std::string& name, const std::string& label, ql::Vec2 at,
                                  ql::Vec2 offset, ql::Vec2 size, ql::Color top, ql::Color bottom);
};
