/*
 * Builds the hub: a top bar with currency pills, a stage with the play button, mode picker and
 * tiles, a side column of shortcuts and three pop-up panels. The controllers go on the canvas
 * first, because the section builders bind buttons to them by operation name: the side column to
 * MainButtonOnClick, the rest mainly to ControlUIMainMenu. The builders also fill the hub's
 * pointers to texts, icons and panels as they go. The top bar has to precede the stage, since the
 * mode picker takes the power text that the top bar stores in the hub.
 */
#include <cmath>
#include <string>

#include "content/art/Landscape.h"
#include "content/scenes/CharacterScenes.h"
#include "content/ui/BackKey.h"
#include "content/ui/EnergyMeter.h"
#include "content/scenes/LaunchScenes.h"
#include "content/ui/MenuIcons.h"
#include "content/ui/MenuKit.h"
#include "content/ui/ModePickerPanel.h"
#include "content/ui/Pulse.h"
#include "content/ui/UiKit.h"
#include "data/holders/player.h"
#include "data/holders/quest.h"
#include "menus/ControlUIMainMenu.h"
#include "menus/MainButtonOnClick.h"
#include "menus/SaveGamePanel.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/files/Settings.h"
#include "platform/render/Painter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {
using ql::Color;
using ql::Vec2;
using P = UiKit::Palette;

// Every place and size of the hub, in canvas pixels (1280×720).
namespace Layout {
constexpr float TopBarHeight = 84;
// Half the bar's height of 84; pills are placed 22 pixels above this line.
constexpr float PillY = 42;  // centre line of the currency pills
// With the widths below, the pills span 330 to 520, 540 to 730 and 750 to 970, so the gaps are 20
// wide.
constexpr float CoinX = 330, GemX = 540, PowerX = 750;
constexpr float CoinWidth = 190, GemWidth = 190, PowerWidth = 220;
constexpr float GearSize = 58;
// The campaign energy, under the top bar between the play button and the side column.
constexpr float EnergyX = 740, EnergyY = 96, EnergyWidth = 250;

// The stage: everything left of the side column.
constexpr float StageWidth = 1010;
// 505, not the canvas centre of 640; the bottom row needs it because its strip is wider than the
// stage.
constexpr float StageCentre = StageWidth * 0.5f;

// Left column of small tiles (news, another game, the saved game).
constexpr float LeftTileSize = 62;
constexpr float LeftTileX = 38;
constexpr float LeftTileTop = 118;
// Tile tops fall at 118, 222 and 326. A step of 104 leaves 42 pixels under a 62 pixel tile for its
// caption.
constexpr float LeftTileStep = 104;

// The big play button and its caption.
constexpr Vec2 PlaySize{380, 112};
// The button ends at 224 and its hint runs from 240 to 270, which clears the mode picker at 304.
constexpr float PlayY = 112;

// The mode picker (normal or hard, and the power refill countdown) under it.
constexpr float ModePickerY = 304;

// The main row along the bottom of the stage.
constexpr float RowTileSize = 90;
// Seven tiles span 6 * 136 + 90 = 906 pixels, which fits the stage width of 1010; an eighth would
// not.
constexpr float RowStep = 136;
constexpr float RowBottom = 40;  // room under the tiles for their captions
constexpr float RowStripHeight = 164;

// The side column of quick-travel buttons.
constexpr float ColumnX = 1022, ColumnTop = 98, ColumnWidth = 244, ColumnHeight = 610;
constexpr Vec2 ItemSize{216, 46};
// Eleven buttons end at 58 + 10 * 50 + 46 = 604 in a column 610 high, so another entry needs a
// smaller step or a taller column.
constexpr float ItemTop = 58, ItemStep = 50.f;

constexpr Vec2 NewsCard{760, 470};
constexpr Vec2 LinkCard{720, 470};
constexpr Vec2 SaveCard{640, 440};
}  // namespace Layout

// The crest in miniature for the top bar: a gold ring with a quill.
void PaintSmallCrest(ql::Painter& p, const ql::Rect& r, Color tint) {
    const Vec2 c = r.Center();
    const float R = r.h * 0.5f;
    // Three discs from large to small: a dark rim, gold at 0.9 of the radius and a dark centre at
    // 0.68. The gold left between them is the ring, so the order matters.
    p.Circle(c, R, Color::Hex(0x9A5A0C) * tint);
    p.Ellipse(c, {R * 0.9f, R * 0.9f}, Color::Hex(0xFFE487) * tint, Color::Hex(0xE59A1E) * tint, 32);
    p.Circle(c, R * 0.68f, Color::Hex(0x2A2350) * tint);
    // The quill's outline as one closed polygon, down one edge and back up the other.
    std::vector<Vec2> vane;
    for (int i = 0; i <= 8; ++i) {
        // t runs along the quill from upper right to lower left. The sine is zero at both ends and
        // largest halfway, so the edges meet in points.
        const float t = i / 8.f, w = std::sin(t * 3.14159f) * R * 0.22f;
        // The quill lies on a diagonal, so a sideways step of w is about 0.7 * w in both x and y.
        vane.push_back({c.x + R * 0.42f - t * R * 0.84f + w * 0.7f, c.y - R * 0.42f + t * R * 0.84f + w * 0.7f});
    }
    // Runs backwards so that the points continue round the outline; going forwards again would
    // make the polygon cross itself. This edge bulges 0.1 against 0.22, which makes the feather
    // lopsided.
    for (int i = 8; i >= 0; --i) {
        const float t = i / 8.f, w = std::sin(t * 3.14159f) * R * 0.1f;
        vane.push_back({c.x + R * 0.42f - t * R * 0.84f - w * 0.7f, c.y - R * 0.42f + t * R * 0.84f - w * 0.7f});
    }
    p.Polygon(vane, Color::Hex(0xFFF1CF) * tint, Color::Hex(0xF6C453) * tint);
}

// The promoted game's picture: a lantern on a tower under the night sky.
void PaintLanternKeep(ql::Painter& p, const ql::Rect& r, Color tint) {
    p.RoundedRect(r, 18.f, Color::Hex(0x141A44) * tint, Color::Hex(0x3B2F7A) * tint);
    const float t = static_cast<float>(ql::Time::unscaledTime());
    // Multiples of 97 and 53 wrapped into the sky look scattered yet stay put from frame to frame.
    // In a picture 250 wide, star 3 is at 12 + (291 - 226) = 77 from the left.
    for (int i = 0; i < 24; ++i) {
        const float x = r.x + 12.f + std::fmod(i * 97.f, r.w - 24.f), y = r.y + 10.f + std::fmod(i * 53.f, r.h * 0.55f);
        // Radii cycle through 1.2, 1.7 and 2.2. Adding i to the phase makes stars twinkle out of
        // step, with alpha between 0.15 and 0.75.
        p.Circle({x, y}, 1.2f + (i % 3) * 0.5f, Color{1, 1, 1, 0.45f + 0.3f * std::sin(t * 1.7f + i)} * tint);
    }
    const Vec2 base{r.x + r.w * 0.5f, r.y + r.h};
    // The ridge passes the middle at about 0.75 of the height, and the tower's foot at 0.34 + 0.42
    // = 0.76 reaches just below it, so the tower does not float.
    const Vec2 hill[6] = {{r.x, r.y + r.h}, {r.x, r.y + r.h * 0.82f}, {r.x + r.w * 0.3f, r.y + r.h * 0.74f},
                          {r.x + r.w * 0.7f, r.y + r.h * 0.76f}, {r.x + r.w, r.y + r.h * 0.84f}, {r.x + r.w, r.y + r.h}};
    p.Polygon(hill, Color::Hex(0x1E2A4A) * tint, Color::Hex(0x0D1428) * tint);
    p.Rect({base.x - 22.f, r.y + r.h * 0.34f, 44.f, r.h * 0.42f}, Color::Hex(0x2B2F55) * tint);
    // The roof overhangs the 44 wide tower by 10 pixels on both sides.
    const Vec2 roof[3] = {{base.x - 32.f, r.y + r.h * 0.34f}, {base.x + 32.f, r.y + r.h * 0.34f}, {base.x, r.y + r.h * 0.16f}};
    p.Polygon(roof, Color::Hex(0x3E3F7A) * tint);
    // Swings between 0.5 and 1, so the light flickers but does not go out.
    const float glow = 0.75f + 0.25f * std::sin(t * 3.f);
    // Fades to the same colour at zero alpha, which leaves no visible edge. Drawn before the
    // window so that the window stays bright on top.
    p.Ellipse({base.x, r.y + r.h * 0.42f}, {70.f, 70.f}, Color::Hex(0xFFC46B, 0.55f * glow) * tint, Color::Hex(0xFFC46B, 0.f) * tint, 40);
    p.RoundedRect({base.x - 9.f, r.y + r.h * 0.38f, 18.f, 22.f}, 5.f, Color::Hex(0xFFF3B8) * tint, Color::Hex(0xFFB347) * tint);
}

// Makes an element called name and a shadowed label called name + "Text" in it, so callers have to
// pass names that differ between siblings.
void Caption(ql::GameObject& parent, const std::string& name, const std::string& text, Vec2 at, Vec2 offset, Vec2 size, float fontSize,
             bool bold, Color color) {
    auto& t = UiKit::Label(UiKit::Element(parent, name, at, offset, size), name + "Text", text, fontSize, bold, color);
    t.shadow = 2.f;
}

// Besides building the bar, stores the three balance texts in the hub. BuildStage reads
// hub.TextPower, so this has to run first.
void BuildTopBar(ql::GameObject& canvas, ControlUIMainMenu& hub) {
    ql::GameObject& bar = MenuKit::TopBar(canvas, Layout::TopBarHeight);
    UiKit::Painted(UiKit::Element(bar, "Crest", {0.f, 0.5f}, {22, 0}, {54, 54}), PaintSmallCrest);
    ql::GameObject& title = UiKit::Element(bar, "Title", {0.f, 0.5f}, {86, 0}, {200, 50});
    auto& t = UiKit::Label(title, "TitleText", "QUILLON", 34, true, P::Gold, ql::TextAlign::Left);
    t.shadow = 3.f;
    t.shadowColor = Color{0.25f, 0.08f, 0.02f, 0.85f};

    // The last argument passes the operation's name to the pill; the binding itself is made
    // further down through the returned plus button.
    auto coin = MenuKit::CurrencyPill(bar, "CoinPill", MenuIcons::Coin, "TextCoin", {0.f, 0.f},
                                      {Layout::CoinX, Layout::PillY - 22}, Layout::CoinWidth, "actionBuyMoreGoldShop");
    auto gem = MenuKit::CurrencyPill(bar, "GemPill", MenuIcons::Gem, "TextGem", {0.f, 0.f}, {Layout::GemX, Layout::PillY - 22},
                                     Layout::GemWidth, "actionBuyMoreGemShop");
    auto power = MenuKit::CurrencyPill(bar, "PowerPill", MenuIcons::Power, "TextPower", {0.f, 0.f},
                                       {Layout::PowerX, Layout::PillY - 22}, Layout::PowerWidth, "actionBuyMorePowerShop");
    // The starting text is a single '0', which the gem pill copies.
    coin.value.text = std::string(1, '0');
    gem.value.text = coin.value.text;
    power.value.text = "0/100";
    hub.TextCoin = &coin.value;
    hub.TextGem = &gem.value;
    hub.TextPower = &power.value;
    // These names must exist among the hub's operations.
    coin.plus->AddOperation(hub, "actionBuyMoreGoldShop");
    gem.plus->AddOperation(hub, "actionBuyMoreGemShop");
    power.plus->AddOperation(hub, "actionBuyMorePowerShop");

    MenuKit::RoundButton(bar, "PressShowSetting", MenuIcons::Gear, {1.f, 0.5f}, {-20, 0}, Layout::GearSize, MenuKit::Blue,
                         MenuKit::BlueDeep)
        .AddOperation(hub, "PressShowSetting");
}

void BuildStage(ql::GameObject& canvas, ControlUIMainMenu& hub) {
    // Narrower than the canvas, so children anchored at 0.5 centre on the stage and not on the
    // whole screen.
    ql::GameObject& stage = UiKit::Element(canvas, "Stage", {0.f, 0.f}, {0, 0}, {Layout::StageWidth, 720});

    // The left column: the hub's own panels.
    struct Small {
        // Used as the tile's object name and as the hub operation it runs; renaming one means
        // renaming the method's entry too.
        const char* name;
        const char* caption;
        ql::Image::Paint icon;
    };
    const Small smalls[] = {{"actionShowNewsGame", "News", MenuIcons::News},
                            {"actionShowLinkGame", "Play More", MenuIcons::Gamepad},
                            {"PressShowPanelSaveGame", "Saved Game", MenuIcons::Save}};
    for (int i = 0; i < 3; ++i) {
        auto tile = MenuKit::IconTile(stage, smalls[i].name, smalls[i].caption, smalls[i].icon, {0.f, 0.f},
                                      {Layout::LeftTileX, Layout::LeftTileTop + i * Layout::LeftTileStep}, Layout::LeftTileSize,
                                      MenuKit::Violet, MenuKit::VioletDeep);
        tile.button.AddOperation(hub, smalls[i].name);
        // The path has to match the children that IconTile builds. The smaller font suits the
        // narrow tiles of this column.
        tile.button.gameObject().FindChild("Label/LabelText")->GetComponent<ql::Text>()->fontSize = 15;
    }

    // The way into battle: the world map.
    ql::GameObject& playBox = UiKit::Element(stage, "PlayBox", {0.5f, 0.f}, {0, Layout::PlayY}, Layout::PlaySize);
    // Made without a caption, because the icon, the large word and the line below it are added as
    // separate children.
    auto& play = UiKit::PillButton(playBox, "actionPlayMenu", "", {0.5f, 0.5f}, {0, 0}, Layout::PlaySize, P::Green, P::GreenDeep);
    play.AddOperation(hub, "actionPlayMenu");
    // A high minimum keeps the pulse faint, so the main button stays easy to read.
    play.gameObject().AddComponent<Pulse>().minAlpha = 0.9f;
    UiKit::Painted(UiKit::Element(play.gameObject(), "MapIcon", {0.f, 0.5f}, {34, 0}, {72, 72}), MenuIcons::Map);
    ql::GameObject& playText = UiKit::Element(play.gameObject(), "PlayLabel", {0.f, 0.5f}, {124, -10}, {230, 56});
    auto& pt = UiKit::Label(playText, "PlayLabelText", "PLAY", 50, true, P::Cream, ql::TextAlign::Left);
    pt.shadow = 3.f;
    pt.shadowColor = Color{0.05f, 0.25f, 0.1f, 0.8f};
    // Sits 28 below the button's middle while the large word sits 10 above it, so the two lines
    // share the height of 112.
    ql::GameObject& playSub = UiKit::Element(play.gameObject(), "PlaySub", {0.f, 0.5f}, {126, 28}, {230, 26});
    UiKit::Label(playSub, "PlaySubText", "Open the world map", 19, true, Color::Hex(0xE4FFE9), ql::TextAlign::Left);
    Caption(stage, "PlayHint", "Thirty battles across the Vale, the Crypts and the Keep", {0.5f, 0.f},
            {0, Layout::PlayY + Layout::PlaySize.y + 16}, {640, 30}, 20, false, P::Cream);

    // The mode picker counts down to the next power point from the hub's own read-out, so its
    // own power row carries a title instead.
    ModePickerPanel::Build(stage, {0.5f, 0.f}, {0, Layout::ModePickerY}, hub.TextPower);
    // Found by name after the build; if it is absent, both the hiding of the icon and the title
    // are skipped.
    ql::GameObject* picker = stage.FindChild("ModePicker");
    if (ql::GameObject* bolt = picker ? picker->FindChild("PowerIcon") : nullptr) bolt->SetActive(false);
    if (picker) {
        auto& title = UiKit::Label(UiKit::Element(*picker, "ModeTitle", {0.f, 0.f}, {24, 14}, {260, 48}), "ModeTitleText", "Battle Mode", 28,
                                   true, P::Gold, ql::TextAlign::Left);
        title.shadow = 2.f;
        // Keeps the title on one line in its box of 260.
        title.wrap = false;
    }

    // The main row: the screens that open on top of the hub.
    ql::GameObject& strip = UiKit::Element(stage, "MainRow", {0.f, 1.f}, {0, 0}, {1280, Layout::RowStripHeight});
    auto& shade = strip.AddComponent<ql::Image>();
    // Both ends of the gradient share one colour and differ in alpha, 0 at the top and 0.7 at the
    // bottom, so the strip has no hard upper edge.
    shade.color = Color{0.05f, 0.03f, 0.12f, 0.f};
    shade.gradient = true;
    shade.bottomColor = Color{0.05f, 0.03f, 0.12f, 0.7f};
    // The strip is decoration and must not catch taps.
    shade.raycastTarget = false;
    struct Tile {
        const char* name;
        const char* caption;
        ql::Image::Paint icon;
        Color top, bottom;
    };
    // Shown from left to right in this order. The first string must name a hub operation, and two
    // of them are also compared by text in the loop below.
    const Tile tiles[] = {
        {"actionUpgradeMenu", "Upgrade", MenuIcons::Upgrade, MenuKit::Blue, MenuKit::BlueDeep},
        {"PressSkill", "Skills", MenuIcons::Skills, MenuKit::Blue, MenuKit::BlueDeep},
        {"actionShopMenuGame", "Shop", MenuIcons::Shop, P::Gold, P::GoldDeep},
        {"actionLibraryMenu", "Library", MenuIcons::Library, MenuKit::Blue, MenuKit::BlueDeep},
        {"actionShowDailyMenu", "Daily Gift", MenuIcons::Gift, MenuKit::Violet, MenuKit::VioletDeep},
        {"actionShowQuest", "Quests", MenuIcons::Quest, MenuKit::Violet, MenuKit::VioletDeep},
        {"PressShowSpinWheel", "Lucky Wheel", MenuIcons::Wheel, MenuKit::Violet, MenuKit::VioletDeep},
    };
    const int count = static_cast<int>(std::size(tiles));
    // Centre of the first tile: 505 - 6 * 136 / 2 = 97. Half a tile is taken off later, so tiles
    // start at x = 52 and the last ends at 958. The row stays centred if an entry is added or
    // removed.
    const float first = Layout::StageCentre - (count - 1) * Layout::RowStep * 0.5f;
    for (int i = 0; i < count; ++i) {
        auto tile = MenuKit::IconTile(strip, tiles[i].name, tiles[i].caption, tiles[i].icon, {0.f, 1.f},
                                      {first + i * Layout::RowStep - Layout::RowTileSize * 0.5f, -Layout::RowBottom},
                                      Layout::RowTileSize, tiles[i].top, tiles[i].bottom);
        tile.button.AddOperation(hub, tiles[i].name);
        // Wrapped in std::string to compare the text; == on two character pointers would compare
        // addresses. These icons are kept because the hub also holds a normal and a lit paint for
        // gifts and for quests.
        if (std::string(tiles[i].name) == "actionShowDailyMenu") hub.btnGift = &tile.icon;
        if (std::string(tiles[i].name) == "actionShowQuest") hub.btnQuest = &tile.icon;
    }
}

// Builds the shortcut list and binds it to the routes component instead of the hub.
void BuildSideColumn(ql::GameObject& canvas, MainButtonOnClick& routes) {
    ql::GameObject& column = UiKit::Element(canvas, "SideColumn", {0.f, 0.f}, {Layout::ColumnX, Layout::ColumnTop},
                                            {Layout::ColumnWidth, Layout::ColumnHeight});
    // Partly transparent, so the landscape shows through a little.
    UiKit::Panel(column, Color::Hex(0x2A2350, 0.86f), Color::Hex(0x171331, 0.9f), 22.f).outlineColor = P::Gold.WithAlpha(0.35f);
    Caption(column, "SideTitle", "Quick Travel", {0.5f, 0.f}, {0, 14}, {Layout::ColumnWidth - 20, 34}, 24, true, P::Gold);
    struct Item {
        const char* name;
        const char* caption;
        ql::Image::Paint icon;
        Color top, bottom;
    };
    // Operation names are matched as spelt, so "PlayCampaing_OnClick" may be corrected only
    // together with its entry in MainButtonOnClick.
    const Item items[] = {
        {"PlayCampaing_OnClick", "Campaign", MenuIcons::Flag, P::Green, P::GreenDeep},
        {"Temple_OnClick", "Temple", MenuIcons::Temple, MenuKit::Blue, MenuKit::BlueDeep},
        {"Inventory_OnClick", "Inventory", MenuIcons::Chest, MenuKit::Blue, MenuKit::BlueDeep},
        {"Skill_OnClick", "Item Skills", MenuIcons::Orb, MenuKit::Blue, MenuKit::BlueDeep},
        {"DailyGift_OnClick", "Daily Rewards", MenuIcons::Calendar, MenuKit::Blue, MenuKit::BlueDeep},
        {"Quest_OnClick", "Quest Log", MenuIcons::Quest, MenuKit::Blue, MenuKit::BlueDeep},
        {"ItemReward_OnClick", "Weekly Rewards", MenuIcons::Gift, MenuKit::Blue, MenuKit::BlueDeep},
        {"Energy_OnClick", "Energy", MenuIcons::Energy, MenuKit::Blue, MenuKit::BlueDeep},
        {"Coin_OnClick", "Gold Exchange", MenuIcons::Exchange, MenuKit::Blue, MenuKit::BlueDeep},
        {"Setting_OnClick", "Settings", MenuIcons::Gear, MenuKit::Blue, MenuKit::BlueDeep},
        {"More_OnClick", "Developer", MenuIcons::Store, MenuKit::Violet, MenuKit::VioletDeep},
    };
    // Buttons are 46 high and 50 apart, which leaves 4 pixels between them.
    for (size_t i = 0; i < std::size(items); ++i)
        MenuKit::ListItem(column, items[i].name, items[i].caption, items[i].icon, {0, Layout::ItemTop + i * Layout::ItemStep},
                          Layout::ItemSize, items[i].top, items[i].bottom)
            .AddOperation(routes, items[i].name);
}

// Places a button near the card's lower edge, x pixels from its centre: 0 for a single button, or
// -130 and 130 for a pair, which leaves 40 between two buttons 220 wide.
ql::Button& CardButton(ql::GameObject& card, const std::string& name, const std::string& label, float x, Color top, Color bottom) {
    return UiKit::PillButton(card, name, label, {0.5f, 1.f}, {x, -30}, {220, 62}, top, bottom);
}

// Builds the three pop-up cards and stores their panels in the hub. Their back keys are aimed at
// the dismissing button, so both ways out share one operation.
void BuildPanels(ql::GameObject& canvas, ControlUIMainMenu& hub) {
    // News: what is new in the realm.
    auto news = MenuKit::ModalCard(canvas, "PanelNewsGame", Layout::NewsCard, "Realm News");
    const char* const lines[] = {
        "Thirty battles now line the road from the Vale Outskirts to the Obsidian Throne. Find them all on the world map.",
        "Finish with your health high to earn three stars; your best result shows on each level of the map.",
        "Power comes back one point a minute while you hold less than 100. Each battle costs 10 power and a little energy.",
        "Gold from fallen monsters buys upgrades, skills and items. Spend it between battles!",
    };
    // Lines start at y = 68 and step by 78, so the fourth ends at 372. The button's top is at 470
    // - 30 - 62 = 378, which leaves no room for a fifth.
    for (int i = 0; i < 4; ++i) {
        UiKit::Painted(UiKit::Element(news.card, "Bullet" + std::to_string(i + 1), {0.f, 0.f}, {44, 74.f + i * 78.f + 14.f}, {20, 20}),
                       MenuIcons::StarLit);
        MenuKit::Paragraph(news.card, "NewsLine" + std::to_string(i + 1), lines[i], {24, 68.f + i * 78.f},
                           {Layout::NewsCard.x - 140, 70}, 20, P::Cream, ql::TextAlign::Left);
    }
    auto& gotIt = CardButton(news.card, "actionCloseNewsGame", "Got it!", 0, P::Green, P::GreenDeep);
    gotIt.AddOperation(hub, "actionCloseNewsGame");
    // The back key sits on the panel, not on the canvas, so it belongs to this pop-up and goes
    // with it.
    news.panel.AddComponent<BackKey>().target = &gotIt;
    hub.PanelNewsGame = &news.panel;

    // Another game of the house.
    auto link = MenuKit::ModalCard(canvas, "PanelLinkGame", Layout::LinkCard, "From Tavro");
    UiKit::Painted(UiKit::Element(link.card, "LinkPicture", {0.f, 0.f}, {40, 70}, {250, 250}), PaintLanternKeep);
    ql::GameObject& name = UiKit::Element(link.card, "LinkName", {0.f, 0.f}, {316, 78}, {370, 44});
    UiKit::Label(name, "LinkNameText", "Lantern Keep", 34, true, P::Gold, ql::TextAlign::Left).shadow = 2.f;
    ql::GameObject& pitch = UiKit::Element(link.card, "LinkPitch", {0.f, 0.f}, {316, 130}, {370, 190});
    UiKit::Label(pitch, "LinkPitchText",
                 "Keep the last lantern burning through the long night. Build towers, bend the light and outwit the shadow tide "
                 "in our cosy tower-defence puzzler.",
                 20, false, P::Cream, ql::TextAlign::Left);
    auto& later = CardButton(link.card, "PressBackLinkGame", "Later", -130, MenuKit::Blue, MenuKit::BlueDeep);
    later.AddOperation(hub, "PressBackLinkGame");
    // Back means "Later" here, so it does not follow the link.
    link.panel.AddComponent<BackKey>().target = &later;
    CardButton(link.card, "PressDowloadNowLinkGame", "Get it", 130, P::Gold, P::GoldDeep).AddOperation(hub, "PressDowloadNowLinkGame");
    hub.PanelLinkGame = &link.panel;

    // The saved game: what this device keeps.
    auto save = MenuKit::ModalCard(canvas, "PanelSaveGame", Layout::SaveCard, "Your Saved Game");
    MenuKit::Paragraph(save.card, "SaveNote",
                       "Quillon saves on this device the moment anything changes: every battle, purchase and upgrade.", {0, 62},
                       {Layout::SaveCard.x - 80, 64}, 20, Color::Hex(0xE6DDF5));
    // Put on the panel itself, this component owns the three value texts below and also handles
    // the Close button.
    auto& summary = save.panel.AddComponent<SaveGamePanel>();
    struct Row {
        const char* caption;
        const char* value;
        ql::Image::Paint icon;
        // Address of a pointer field in the summary, so that the loop can store the text it
        // creates there.
        ql::Text** text;
    };
    const Row rows[] = {{"Levels won", "TextLevels", MenuIcons::Flag, &summary.TextLevels},
                        {"Stars", "TextStars", MenuIcons::StarLit, &summary.TextStars},
                        {"Total score", "TextScore", MenuIcons::Skills, &summary.TextScore}};
    // Rows start at y = 140, 202 and 264; the last ends at 316, above the Close button's top at
    // 440 - 30 - 62 = 348.
    for (int i = 0; i < 3; ++i) {
        ql::GameObject& row = UiKit::Element(save.card, std::string("SaveRow") + rows[i].value, {0.5f, 0.f}, {0, 140.f + i * 62.f},
                                             {Layout::SaveCard.x - 120, 52});
        auto& bg = row.AddComponent<ql::Image>();
        bg.shape = ql::Image::Shape::Rounded;
        bg.cornerRadius = 16.f;
        bg.color = Color{1, 1, 1, 0.07f};
        bg.raycastTarget = false;
        UiKit::Painted(UiKit::Element(row, "Icon", {0.f, 0.5f}, {14, 0}, {34, 34}), rows[i].icon);
        ql::GameObject& cap = UiKit::Element(row, "Caption", {0.f, 0.5f}, {62, 0}, {260, 52});
        UiKit::Label(cap, "CaptionText", rows[i].caption, 21, false, Color::Hex(0xD9D0F0), ql::TextAlign::Left);
        ql::GameObject& value = UiKit::Element(row, rows[i].value, {1.f, 0.5f}, {-18, 0}, {200, 52});
        // The text goes straight on the element named after its field, with no label child as in
        // the caption. It starts empty, leaving the number to SaveGamePanel.
        auto& v = value.AddComponent<ql::Text>();
        v.fontSize = 26;
        v.bold = true;
        v.color = P::Cream;
        v.alignment = ql::TextAlign::Right;
        *rows[i].text = &v;
    }
    auto& close = CardButton(save.card, "PressBackSaveGame", "Close", 0, MenuKit::Blue, MenuKit::BlueDeep);
    // Bound to the summary component and not to the hub, unlike the buttons of the other two
    // panels.
    close.AddOperation(summary, "PressBackSaveGame");
    save.panel.AddComponent<BackKey>().target = &close;
    hub.PanelSaveGame = &save.panel;
}
}  // namespace

// Sets the scene up in dependency order: canvas, data holders, controllers with their links and
// icons, and then the sections that bind to those controllers.
void BuildMainMenuScene(ql::Engine& engine) {
    ql::GameObject& canvas = ql::Canvas::Create(engine, "Canvas");
    UiKit::Backdrop(canvas, Landscape::Mood::Day, 4.f);

    // The two holders join the canvas before the controllers, so they are present once a
    // controller looks for them.
    canvas.AddComponent<player>();
    canvas.AddComponent<quest>();
    auto& hub = canvas.AddComponent<ControlUIMainMenu>();
    // Read from the settings once, as the scene is built.
    hub.linkToStore = ql::Settings::String("linkToStore");
    // Lit and normal paints for the two tiles whose icons BuildStage stores in btnGift and
    // btnQuest. The normal ones match the icons the tiles start with.
    hub.ImageGetGift = MenuIcons::GiftLit;
    hub.ImageGiftNormal = MenuIcons::Gift;
    hub.ImageGetQuest = MenuIcons::QuestLit;
    hub.ImageQuestNormal = MenuIcons::Quest;
    auto& routes = canvas.AddComponent<MainButtonOnClick>();
    routes.developerPage = ql::Settings::String("developerPage");

    // Has to stay ahead of BuildStage, which passes on the power text created here.
    BuildTopBar(canvas, hub);
    EnergyMeter::Hub(canvas, canvas, {Layout::EnergyX, Layout::EnergyY}, Layout::EnergyWidth);
    BuildStage(canvas, hub);
    BuildSideColumn(canvas, routes);
    BuildPanels(canvas, hub);
    BuildCharacterSlots(canvas);
}
