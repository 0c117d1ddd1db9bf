/*
 * Holds the table of battlefield looks and picks one by level. The table is built on the first
 * call of BattlefieldThemes and shared from then on, so references to its entries stay valid while
 * the program runs. BattlefieldThemeFor reads it from front to back and lets later entries
 * override earlier ones, which makes the order of the entries part of the logic.
 */
#include "content/battlefield/BattlefieldTheme.h"

namespace {
using ql::Color;

// Both ends are included: Range(6, 10) gives 6, 7, 8, 9, 10. If `from` is above `to` the list is
// empty.
std::vector<int> Range(int from, int to) {
    std::vector<int> ids;
    for (int i = from; i <= to; ++i) ids.push_back(i);
    return ids;
}

// Entries are filled by position, so their values must follow the member order of
// BattlefieldTheme. Swapping two colours, or adding a member between them, can still compile and
// paint the wrong part.
std::vector<BattlefieldTheme> MakeThemes() {
    std::vector<BattlefieldTheme> t;
    using P = BattlefieldTheme::Props;
    // The campaign's six chapters of five levels; Meadow also stands in for any other level.
    t.push_back({"Meadow", Range(1, 99), P::Groves, Color::Hex(0x4A93DB), Color::Hex(0xCBE9FF), Color::Hex(0xFFF4C4, 0.8f), false,
                 Color::Hex(0x8DB2D6), Color::Hex(0x7C9FC4), Color::Hex(0x5E9A5C), Color::Hex(0x43784A), Color::Hex(0x2F6E3A),
                 Color::Hex(0x1F4F2A), Color::Hex(0xE9A63B), Color::Hex(0x7A5434), Color::Hex(0x3E2A1A), Color::Hex(0x5FA43E),
                 {"WeatherLeaves", "WeatherRain"}});
    // Overrides Meadow for its five levels. With the entries after it covering 11 to 30, Meadow is
    // left with 1 to 5 and everything above 30.
    t.push_back({"Marsh", Range(6, 10), P::DeadWood, Color::Hex(0x27424A), Color::Hex(0x9DB39A), Color::Hex(0xE4F2C8, 0.55f), false,
                 Color::Hex(0x5C7A72), Color::Hex(0x4B6660), Color::Hex(0x3F5E48), Color::Hex(0x2E4838), Color::Hex(0x2C3A2B),
                 Color::Hex(0x1B241B), Color::Hex(0xB7D36A), Color::Hex(0x4A3D2A), Color::Hex(0x1E1811), Color::Hex(0x5A7A3E),
                 {"WeatherFog", "WeatherRain"}});
    t.push_back({"Crypt", Range(11, 15), P::Crypt, Color::Hex(0x0E0C26), Color::Hex(0x3E2F6B), Color::Hex(0xC9C2FF, 0.5f), true,
                 Color::Hex(0x2D2852), Color::Hex(0x221E40), Color::Hex(0x282341), Color::Hex(0x1A1630), Color::Hex(0x4A4560),
                 Color::Hex(0x2C283C), Color::Hex(0x8FF0C8), Color::Hex(0x4B4A5C), Color::Hex(0x24212E), Color::Hex(0x3F4A3C),
                 {"WeatherFog", "WeatherRain"}});
    t.push_back({"Ashen", Range(16, 20), P::Embers, Color::Hex(0x2A0F12), Color::Hex(0xD2643A), Color::Hex(0xFFB35A, 0.75f), false,
                 Color::Hex(0x5E2A2A), Color::Hex(0x471F22), Color::Hex(0x3B1C1C), Color::Hex(0x2A1414), Color::Hex(0x3A2A26),
                 Color::Hex(0x1E1513), Color::Hex(0xFF7A2E), Color::Hex(0x5E4438), Color::Hex(0x2A1C18), Color::Hex(0x6B4A32),
                 {"WeatherEmbers", "WeatherFog"}});
    // The white accent is what Pine paints on the tips of its tiers.
    t.push_back({"Frost", Range(21, 25), P::Pines, Color::Hex(0x5D7FB0), Color::Hex(0xE6F2FF), Color::Hex(0xFFFFFF, 0.6f), false,
                 Color::Hex(0xB3C8E2), Color::Hex(0x9AB3D3), Color::Hex(0xD7E6F5), Color::Hex(0xA9C2DD), Color::Hex(0x2F5360),
                 Color::Hex(0x1D3440), Color::Hex(0xFFFFFF), Color::Hex(0xEAF4FF), Color::Hex(0x7C8FA8), Color::Hex(0xF4FAFF),
                 {"WeatherSnow", "WeatherFog"}});
    t.push_back({"Keep", Range(26, 30), P::Keep, Color::Hex(0x1A1030), Color::Hex(0x8A3A4A), Color::Hex(0xFFC07A, 0.6f), true,
                 Color::Hex(0x3C2648), Color::Hex(0x2C1C38), Color::Hex(0x2B2036), Color::Hex(0x1D1526), Color::Hex(0x4A4150),
                 Color::Hex(0x2A2430), Color::Hex(0xFFC46B), Color::Hex(0x5A5058), Color::Hex(0x262028), Color::Hex(0x4E4A3E),
                 {"WeatherRain", "WeatherSnow"}});
    return t;
}
}  // namespace

const std::vector<BattlefieldTheme>& BattlefieldThemes() {
    static const std::vector<BattlefieldTheme> themes = MakeThemes();
    return themes;
}

const BattlefieldTheme& BattlefieldThemeFor(int level) {
    const auto& themes = BattlefieldThemes();
    // Starting from the front entry covers levels that no list holds, such as 0 or 120; the table
    // must not be empty.
    const BattlefieldTheme* chosen = &themes.front();
    // There is no early exit, because the last match has to win: level 12 first matches Meadow,
    // then Crypt, and Crypt is returned.
    for (const auto& t : themes)
        for (int id : t.levels)
            if (id == level) chosen = &t;
    return *chosen;
}
