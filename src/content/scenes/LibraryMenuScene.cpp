/*
 * Builds the library screen: a top bar and two pages over the same area, one with a grid of small
 * monster cards, the other with two large boss cards. Both pages are filled straight away from
 * static entry lists, and LibraryMenuControl receives pointers to them. The Monsters, Bosses and
 * back buttons reach that control through operation names. A card needs no picture file, because
 * its entry's colour feeds a painted medallion.
 */
#include <string>
#include <vector>

#include "content/scenes/ProgressionScenes.h"
#include "content/ui/BackKey.h"
#include "content/ui/MenuIcons.h"
#include "content/ui/MenuKit.h"
#include "content/ui/UiKit.h"
#include "menus/LibraryMenuControl.h"
#include "platform/core/Engine.h"
#include "platform/render/Painter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace {
using ql::Color;
using ql::Vec2;
using P = UiKit::Palette;

// One creature of the book, with its colour as 0xRRGGBB. The pointers refer to string literals,
// which live for the whole run, so nothing has to be freed.
struct Entry {
    const char* name;
    unsigned colour;
    const char* text;
};

// The campaign's foes, in the order the road meets them, and its two bosses.
const std::vector<Entry>& Monsters() {
    // Built on the first call and kept; later calls return the same list. The grid below has room
    // for a few more entries, as it fills row by row.
    static const std::vector<Entry> list = {
        {"Mossling", 0x6FBF4A, "A clump of living moss that rolls at travellers. Weak alone, a nuisance in packs."},
        {"Goblin Cutter", 0x7FA83A, "Quick little raider with a notched blade. Strikes twice, then backs off."},
        {"Bramble Archer", 0x9A7A3A, "Shoots thorn arrows from afar. Close the distance before it draws again."},
        {"Bog Hound", 0x5A7A5A, "Swamp dog that lunges at the ankles. Fast, but its bite is short."},
        {"Stone Grub", 0x8A8A8A, "Armoured larva that shrugs off light blows. Patience breaks its shell."},
        {"Skeleton Spearman", 0xD8D0B8, "Keeps you at spear's length with long thrusts. Get under the shaft."},
        {"Hex Caster", 0x8A4FD0, "Hurls curses from the back line. Magic resistance blunts its spells."},
        {"Iron Brute", 0x6A6F80, "Slow, heavy and hard to stagger. Dodge the overhead smash."},
        {"Ghoul Stalker", 0x6A8A6A, "Hunts in the dark and hits from the side. Keep it in front of you."},
        {"Frost Wraith", 0x7FC8F0, "A cold spirit whose touch slows the blood. Strike between its drifts."},
        {"Ogre Crusher", 0xB87A4A, "A club the size of a door. Every swing shakes the ground."},
        {"Dread Knight", 0x4A3A6A, "A fallen champion in black steel, as skilled as any hero."},
        {"Powder Imp", 0xE0803A, "Carries a lit keg and runs at you. Put it down before the fuse ends."},
    };
    return list;
}

const std::vector<Entry>& Bosses() {
    // Kept after the first call like the monsters, so calling Bosses() repeatedly in a loop costs
    // no rebuild.
    static const std::vector<Entry> list = {
        {"Thornmother", 0x4F9A3A,
         "Queen of the overgrown vale. She roots herself in the earth, lashes out with thorned vines and calls her "
         "brood of mosslings when wounded. Stay mobile: the ground under her turns to brambles."},
        {"Cinder Wyrm", 0xE0523A,
         "An ancient dragon of the Obsidian Throne. Its breath sets the field ablaze and its tail sweeps wide. Watch "
         "its chest glow: that is the moment to leap aside."},
    };
    return list;
}

// A medallion in the creature's colour with a pair of eyes: its place on the card.
ql::Image::Paint Medallion(unsigned colour, bool boss) {
    // Captured by value, because the paint runs long after the card builder has returned and its
    // arguments are gone.
    return [colour, boss](ql::Painter& p, const ql::Rect& r, Color t) {
        const Vec2 c = r.Center();
        // Half the shorter side, 32 for a monster and 90 for a boss. The other measures are
        // fractions of it, so the face scales as a whole.
        const float s = std::min(r.w, r.h) * 0.5f;
        // The second colour is the first at 45 percent brightness with alpha untouched, which
        // shades the disc without making it see-through.
        p.Ellipse(c, {s, s}, Color::Hex(colour) * t, Color::Hex(colour) * Color{0.45f, 0.45f, 0.45f, 1.f} * t, 32);
        // A rim over the outer tenth of the disc, gold for a boss and dark for a monster.
        p.Arc(c, s * 0.9f, s, 0, 360, Color::Hex(boss ? 0xF6C453 : 0x1B1630) * t, 32);
        // Mirrors the eye to both sides. Pupils sit at 0.28 against 0.32 for the whites, so the
        // creature looks slightly inward.
        for (float side : {-1.f, 1.f}) {
            p.Ellipse(c + Vec2{side * s * 0.32f, -s * 0.1f}, {s * 0.2f, s * 0.14f}, Color::Hex(0xFFF4DC) * t, Color::Hex(0xFFF4DC) * t, 16);
            p.Circle(c + Vec2{side * s * 0.28f, -s * 0.08f}, s * 0.08f, Color::Hex(boss ? 0xE0304B : 0x1B1630) * t);
        }
        if (boss) {
            // Two points with a dip between them; negative y is up. The tips lie about 0.95 of the
            // radius from the centre, so the crown stays inside the disc.
            const Vec2 crown[5] = {c + Vec2{-s * 0.5f, -s * 0.5f}, c + Vec2{-s * 0.3f, -s * 0.9f}, c + Vec2{0, -s * 0.6f},
                                   c + Vec2{s * 0.3f, -s * 0.9f}, c + Vec2{s * 0.5f, -s * 0.5f}};
            p.Polygon(crown, Color::Hex(0xF6C453) * t);
        }
    };
}

// Places the picture on the left and gives the name and description what width is left. A monster
// card of 300 has its text at x = 88 with 202 pixels; a boss card of 600 has it at 204 with 386.
void Card(ql::GameObject& page, int index, const Entry& entry, Vec2 at, Vec2 size, bool boss) {
    ql::GameObject& card = UiKit::Element(page, std::string("Card") + entry.name, {0.f, 0.f}, at, size);
    UiKit::Panel(card, P::Panel, P::PanelDeep, 14.f);
    const float pic = boss ? 180.f : 64.f;
    ql::GameObject& picture = UiKit::Element(card, "Picture", {0.f, 0.f}, {12.f, 12.f}, {pic, pic});
    UiKit::Painted(picture, Medallion(entry.colour, boss));
    const float textX = pic + 24.f;
    ql::GameObject& name = UiKit::Element(card, "Name", {0.f, 0.f}, {textX, 10.f}, {size.x - textX - 10.f, 30.f});
    UiKit::Label(name, "NameText", entry.name, boss ? 30.f : 21.f, true, P::Gold, ql::TextAlign::Left);
    // From y = 42, a height of size.y - 50 ends 8 pixels above the card's lower edge.
    ql::GameObject& text = UiKit::Element(card, "Description", {0.f, 0.f}, {textX, 42.f}, {size.x - textX - 10.f, size.y - 50.f});
    UiKit::Label(text, "DescriptionText", entry.text, boss ? 21.f : 16.f, false, P::Cream, ql::TextAlign::Left);
    (void)index;
}

namespace Layout {
constexpr float Top = 96;
constexpr Vec2 MonsterCard{300, 124};
// Four cards and three gaps take 4 * 300 + 3 * 12 = 1236, which leaves equal margins of 22 in
// 1280. Changing the card width or gap means changing Left too.
constexpr float Gap = 12, Left = 22;
constexpr Vec2 BossCard{600, 420};
}  // namespace Layout

}  // namespace

void BuildLibraryMenuScene(ql::Engine& engine) {
    ql::GameObject& canvas = ql::Canvas::Create(engine, "LibraryCanvas", 60);
    UiKit::Backdrop(canvas, Landscape::Mood::Dusk, 8.f);
    auto& control = canvas.AddComponent<LibraryMenuControl>();

    // 16 less than Top, so a strip stays free between the bar and the pages.
    ql::GameObject& bar = MenuKit::TopBar(canvas, Layout::Top - 16);
    auto& back = MenuKit::RoundButton(bar, "PressBackToMainMenu", MenuIcons::Back, {0.f, 0.5f}, {20, 0}, 58, MenuKit::Blue,
                                      MenuKit::BlueDeep);
    back.AddOperation(control, "PressBackToMainMenu");
    canvas.AddComponent<BackKey>().target = &back;
    ql::GameObject& title = UiKit::Element(bar, "Title", {0.f, 0.5f}, {92, 0}, {300, 50});
    UiKit::Label(title, "TitleText", "Library", 34, true, P::Gold, ql::TextAlign::Left).shadow = 3.f;
    UiKit::PillButton(bar, "PressShowMonster_Des", "Monsters", {1.f, 0.5f}, {-330, 0}, {200, 54}, P::Green, P::GreenDeep)
        .AddOperation(control, "PressShowMonster_Des");
    UiKit::PillButton(bar, "PressShowBoss_Des", "Bosses", {1.f, 0.5f}, {-110, 0}, {200, 54}, P::Red, Color::Hex(0x8A2A2A))
        .AddOperation(control, "PressShowBoss_Des");

    ql::GameObject& monsters = UiKit::Element(canvas, "pMonster_Des", {0.f, 0.f}, {0, Layout::Top}, {1280, 720 - Layout::Top});
    const auto& list = Monsters();
    // Fills four columns from left to right. Index 5 gives column 1 and row 1, so x = 22 + 312 =
    // 334 and y = 136. The division by 4 has to happen on integers, before the cast, or cards
    // would slide down within a row.
    for (size_t i = 0; i < list.size(); ++i) {
        const float x = Layout::Left + static_cast<float>(i % 4) * (Layout::MonsterCard.x + Layout::Gap);
        const float y = static_cast<float>(i / 4) * (Layout::MonsterCard.y + Layout::Gap);
        Card(monsters, static_cast<int>(i), list[i], {x, y}, Layout::MonsterCard, false);
    }
    // Same place and size as the monster page, so the two lie on top of each other when both are
    // active.
    ql::GameObject& bosses = UiKit::Element(canvas, "pBoss_Des", {0.f, 0.f}, {0, Layout::Top}, {1280, 720 - Layout::Top});
    // The first card starts at x = 36 and the second at 660, ending at 1260.
    for (size_t i = 0; i < Bosses().size(); ++i)
        Card(bosses, static_cast<int>(i), Bosses()[i], {Layout::Left + 14.f + static_cast<float>(i) * (Layout::BossCard.x + 24.f), 40.f},
             Layout::BossCard, true);
    control.pMonster_Des = &monsters;
    control.pBoss_Des = &bosses;
}
