#pragma once
#include <cmath>
#include <string>

#include "platform/core/Vec2.h"

/// The look the report charts share (balance matrix, campaign matrix): the dark page's inks and
/// one colour per hero kind, and round axis steps.
namespace ChartStyle {

inline const char* const kHeroNames[] = {"", "Sword", "Bow", "Shield", "Gun", "Magic"};
inline const ql::Color kHeroColors[] = {ql::Color::Hex(0xFFFFFF), ql::Color::Hex(0xE8574A), ql::Color::Hex(0x58C25C),
                                        ql::Color::Hex(0x4C8FE8), ql::Color::Hex(0xF2B33D), ql::Color::Hex(0xB06AE8)};
inline const ql::Color kInk = ql::Color::Hex(0xE8ECF4);
inline const ql::Color kDim = ql::Color::Hex(0x8A93A8);
inline const ql::Color kGrid = ql::Color{1.f, 1.f, 1.f, 0.08f};

inline ql::Color HeroColor(int hero) { return hero >= 1 && hero <= 5 ? kHeroColors[hero] : kHeroColors[0]; }
inline std::string HeroName(int hero) { return hero >= 1 && hero <= 5 ? kHeroNames[hero] : "Hero " + std::to_string(hero); }

/// A round step (1, 2 or 5 times a power of ten) so that `ticks` steps reach `v`.
inline double NiceStep(double v, int ticks) {
    const double raw = v > 0.0 ? v / ticks : 1.0;
    const double p = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0})
        if (raw <= m * p) return m * p;
    return 10.0 * p;
}

}  // namespace ChartStyle
