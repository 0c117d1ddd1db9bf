/*
 * Fills the art registry with handlers that turn the tail of a resource path into a paint. Numeric
 * tails go through one strict parser; the portrait and skill handlers then check the range and
 * answer a bad id with an empty paint, while the item handlers pass the number on as it is.
 */
#include "content/ui/ArtPaths.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "content/heroes/HeroIcons.h"
#include "content/heroes/HeroKinds.h"
#include "content/items/ItemIcons.h"
#include "platform/ui/ArtRegistry.h"

namespace {

// The whole of `text` as a number, or -1.
int Number(std::string_view text) {
    int value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first unusable character, so the end check is what rejects "12a". Empty
    // or overflowing text comes back as an error.
    return (error == std::errc() && end == text.data() + text.size()) ? value : -1;
}

ql::Image::Paint Portrait(std::string_view rest) {
    const int idMC = Number(rest);
    if (idMC < 1 || idMC > HeroKinds::kCount) return {};
    return HeroIcons::Avatar(HeroKinds::FromId(idMC));
}

}  // namespace

void RegisterArtPaths() {
    ql::ArtRegistry::AddFolder("Items/Icons/", [](std::string_view rest) { return ItemIcons::ForItem(Number(rest)); });
    ql::ArtRegistry::AddFolder("UI/Items/Icons/", [](std::string_view rest) {
        // Stat names are tried first; an empty paint tests false, and the tail is then read as an
        // item id.
        if (ql::Image::Paint stat = ItemIcons::ForStat(rest)) return stat;
        return ItemIcons::ForItem(Number(rest));
    });
    ql::ArtRegistry::Add("UI/Items/Icons/ground", &ItemIcons::Ground);
    // Four skills a kind, in the order of its HUD buttons: plain attack, skill 1, skill 2, rush.
    ql::ArtRegistry::AddFolder("Skills/Icons/", [](std::string_view rest) -> ql::Image::Paint {
        const int idSkill = Number(rest);
        if (idSkill < 1 || idSkill > 4 * HeroKinds::kCount) return {};
        // Skill 7 gives kind (7 - 1) / 4 + 1 = 2 and slot (7 - 1) % 4 = 2, its third button.
        const int idMC = (idSkill - 1) / 4 + 1;
        HeroSprite icon = HeroIcons::Skills(HeroKinds::FromId(idMC))[static_cast<size_t>((idSkill - 1) % 4)];
        return [idMC, icon](ql::Painter& p, const ql::Rect& r, ql::Color tint) {
            ItemIcons::KindPlate(p, r, idMC, tint);
            const float inset = std::min(r.w, r.h) * 0.12f;
            icon(p, {r.x + inset, r.y + inset, r.w - 2 * inset, r.h - 2 * inset}, tint);
        };
    });
    ql::ArtRegistry::AddFolder("Player/Default/", &Portrait);
    ql::ArtRegistry::AddFolder("Player/Animators/", &Portrait);
}
