/*
 * Supplies hero screens with paints by character id, plus the lock, the pips and a placeholder
 * figure.
 */
#include "content/ui/HeroArt.h"

#include "content/heroes/HeroIcons.h"
#include "content/ui/MenuIcons.h"
#include "platform/render/Painter.h"

namespace HeroArt {

ql::Image::Paint Portrait(int idmc) {
    // An id outside 1 to 5 gets the placeholder, so the slot still draws something.
    if (idmc < 1 || idmc > 5) return NoCharacter();
    return HeroIcons::Avatar(HeroKinds::FromId(idmc));
}

std::array<ql::Image::Paint, 4> SkillIcons(int idmc) {
    std::array<ql::Image::Paint, 4> icons;
    // Here a bad id yields four empty paints, which callers must test before calling.
    if (idmc < 1 || idmc > 5) return icons;
    const auto all = HeroIcons::Skills(HeroKinds::FromId(idmc));
    for (size_t i = 0; i < 4; ++i) icons[i] = all[i];
    return icons;
}

ql::Image::Paint NoCharacter() {
    return [](ql::Painter& p, const ql::Rect& r, ql::Color tint) {
        const ql::Vec2 c = r.Center();
        const float s = r.h * 0.5f;
        p.Circle(c, s * 0.95f, ql::Color::Hex(0x2A2350) * tint);
        p.Circle({c.x, c.y - s * 0.25f}, s * 0.3f, ql::Color::Hex(0x4B4380) * tint);
        p.Ellipse({c.x, c.y + s * 0.5f}, {s * 0.55f, s * 0.35f}, ql::Color::Hex(0x4B4380) * tint, ql::Color::Hex(0x3A3368) * tint, 24);
        // Drawn last to lie over the figure. At a height of 100, s is 50 and the plus fills a 35
        // pixel square starting 10 right of and below the centre.
        MenuIcons::Plus(p, {c.x + s * 0.2f, c.y + s * 0.2f, s * 0.7f, s * 0.7f}, tint);
    };
}

ql::Image::Paint Lock() { return MenuIcons::Lock; }
ql::Image::Paint PipLit() { return MenuIcons::StarLit; }
ql::Image::Paint PipUnlit() { return MenuIcons::StarEmpty; }

}  // namespace HeroArt
