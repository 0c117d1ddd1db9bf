#pragma once
#include "platform/ui/Image.h"

namespace ql {
class Button;
class Engine;
class GameObject;
class Text;
}  // namespace ql

/// What the inventory, skill and temple screens share: a full-screen overlay with a dimmed
/// backdrop and a title bar, its round close button, a gold read-out and the check mark.
class ProgressionKit {
public:
    /// The screen's canvas (drawn over the hub) with its shade, title bar and title.
    static ql::GameObject& Screen(ql::Engine& engine, const char* canvasName, const char* title);
    /// The back button at the left of the title bar (object "closeOnClick").
    static ql::Button& CloseButton(ql::GameObject& canvas);
    /// The gold read-out at the right of the title bar (its value object is "TextCoin").
    static ql::Text& GoldPill(ql::GameObject& canvas);
    /// A green tick in a white ring.
    static void CheckMark(ql::Painter& p, const ql::Rect& r, ql::Color tint);
};
