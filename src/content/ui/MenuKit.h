#pragma once
#include <string>

#include "content/ui/UiKit.h"
#include "platform/ui/Image.h"

namespace ql {
class Button;
class GameObject;
class Text;
}  // namespace ql

/// The pieces the menu screens (hub, map, level choice) are built from, in the look of UiKit:
/// icon tiles, side-list items, currency pills, round icon buttons, the top bar and modal cards.
class MenuKit {
public:
    /// Secondary buttons (menus, back): the blue of the result screen's menu button.
    static constexpr ql::Color Blue = ql::Color::Hex(0x5A6AA8);
    static constexpr ql::Color BlueDeep = ql::Color::Hex(0x323C70);
    static constexpr ql::Color Violet = ql::Color::Hex(0x7B4FD0);
    static constexpr ql::Color VioletDeep = ql::Color::Hex(0x46288A);

    struct Tile {
        ql::Button& button;
        /// The drawn icon (child "Icon"): screens swap its art for badges.
        ql::Image& icon;
    };

    /// A rounded square button with a drawn icon and a caption under it (children "Icon",
    /// "Label"); `size` is the square's side.
    static Tile IconTile(ql::GameObject& parent, const std::string& name, const std::string& caption, ql::Image::Paint icon,
                         ql::Vec2 at, ql::Vec2 offset, float size, ql::Color top, ql::Color bottom);
    /// A wide pill of a side list: icon on the left, caption after it.
    static ql::Button& ListItem(ql::GameObject& parent, const std::string& name, const std::string& caption,
                                ql::Image::Paint icon, ql::Vec2 offset, ql::Vec2 size, ql::Color top, ql::Color bottom);
    /// A round button showing only an icon.
    static ql::Button& RoundButton(ql::GameObject& parent, const std::string& name, ql::Image::Paint icon, ql::Vec2 at,
                                   ql::Vec2 offset, float diameter, ql::Color top, ql::Color bottom);

    struct Pill {
        ql::Text& value;
        /// The small "+" button at its right end (null when none was asked for).
        ql::Button* plus;
    };
    /// A dark read-out pill with an icon overhanging its left end, a bold value (object
    /// `valueName`) and, when `plusName` is given, a green "+" button at its right end.
    static Pill CurrencyPill(ql::GameObject& parent, const std::string& name, ql::Image::Paint icon, const std::string& valueName,
                             ql::Vec2 at, ql::Vec2 offset, float width, const std::string& plusName = {});

    /// The strip across the top of a menu screen, `height` tall (name "TopBar").
    static ql::GameObject& TopBar(ql::GameObject& canvas, float height);

    struct Modal {
        ql::GameObject& panel;
        ql::GameObject& card;
    };
    /// A hidden full-screen panel `name` dimming what is under it (and taking its taps), with a
    /// card of `size` in the middle under a ribbon heading.
    static Modal ModalCard(ql::GameObject& canvas, const std::string& name, ql::Vec2 size, const std::string& heading);
    /// A text block on a card: top-left at `offset` from the card's top centre.
    static ql::Text& Paragraph(ql::GameObject& card, const std::string& name, const std::string& text, ql::Vec2 offset, ql::Vec2 size,
                               float fontSize, ql::Color color = UiKit::Palette::Cream, ql::TextAlign align = ql::TextAlign::Center);
};
