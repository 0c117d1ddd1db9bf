/*
 * Picks a painting function for a shop resource path by a linear search through a small fixed
 * table.
 */
#include "content/ui/ShopIcon.h"

#include <utility>

#include "content/ui/MenuIcons.h"

ql::Image::Paint ShopIcon::For(std::string_view path) {
    using Sprite = void (*)(ql::Painter&, const ql::Rect&, ql::Color);
    static constexpr std::pair<std::string_view, Sprite> kIcons[] = {
        {"UI/Shop/Coin", MenuIcons::Coin},     {"UI/Shop/Gem", MenuIcons::Gem},   {"UI/Shop/Power", MenuIcons::Power},
        {"UI/Shop/Energy", MenuIcons::Energy}, {"UI/Shop/4", MenuIcons::Orb},     {"UI/Shop/Exchange", MenuIcons::Exchange},
    };
    // The whole path must match, case included: "UI/Shop/coin" falls through to the chest.
    for (const auto& [name, sprite] : kIcons)
        if (name == path) return sprite;
    return MenuIcons::Chest;
}
