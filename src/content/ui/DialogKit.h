#pragma once
#include <string>

#include "platform/core/Vec2.h"

namespace ql {
class Button;
class Engine;
class GameObject;
class Text;
}  // namespace ql

/// The overlays' shared pieces (notice boxes, pause, settings), in the look of the result screen:
/// a dimmed backdrop that takes every tap meant for the screens underneath, a violet card with a
/// gold rim, a round emblem on its top edge, a heading, pill buttons in three roles.
class DialogKit {
public:
    enum class Emblem { Notice, Success, Pause, Gear, Mail };
    enum class Role { Confirm, Cancel, Primary, Danger };

    /// The root canvas of an overlay scene with its backdrop ("Shade") dimmed by `dim`.
    static ql::GameObject& Overlay(ql::Engine& engine, const char* canvasName, int sortOrder, float dim = 0.6f);
    /// A card of `size` centred on `parent`, shifted by `offset`.
    static ql::GameObject& Card(ql::GameObject& parent, const std::string& name, ql::Vec2 size, ql::Vec2 offset = {0.f, 0.f});
    /// A round emblem half over the card's top edge (object `name`).
    static void Badge(ql::GameObject& card, const std::string& name, Emblem emblem, float size = 96.f);
    /// A gold heading centred `y` pixels below the card's top; its text object is `name`.
    static ql::Text& Heading(ql::GameObject& card, const std::string& name, const std::string& text, float y, float fontSize = 36.f);
    /// A wrapped, centred message in a box of `size` whose top sits `y` pixels below the card's
    /// top; the text object is `name`.
    static ql::Text& Message(ql::GameObject& card, const std::string& name, const std::string& text, float y, ql::Vec2 size,
                             float fontSize = 26.f);
    /// A pill button coloured by its role (confirm green, cancel slate blue, primary gold, danger red).
    static ql::Button& Action(ql::GameObject& parent, const std::string& name, const std::string& label, ql::Vec2 at,
                              ql::Vec2 offset, ql::Vec2 size, Role role);
    /// A round "×" button at the card's top right.
    static ql::Button& CloseButton(ql::GameObject& card, const std::string& name);
    /// A thin divider line across the card `y` pixels below its top.
    static void Divider(ql::GameObject& card, const std::string& name, float y, float inset = 40.f);
};
