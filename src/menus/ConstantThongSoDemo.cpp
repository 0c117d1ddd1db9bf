/*
 * Builds a hero kind's four display stats from a fixed table with one row per kind.
 */
#include "menus/ConstantThongSoDemo.h"

std::array<std::optional<ThongSoDemo>, 4> ConstantThongSoDemo::ThongSoDemoHero(int IDMC) {
    static constexpr int kValues[5][4] = {{50, 50, 50, 50}, {70, 40, 50, 60}, {40, 70, 70, 30}, {70, 40, 50, 60}, {90, 40, 40, 50}};
    static const char* const kNames[4] = {"ATK", "DEK", "HP", "EVA"};
    std::array<std::optional<ThongSoDemo>, 4> stats;
    if (IDMC < 1 || IDMC > 5) return stats;
    // Kinds count from 1 and rows from 0: kind 2 reads row 1, giving ATK 70.
    for (int i = 0; i < 4; ++i) stats[static_cast<size_t>(i)] = ThongSoDemo(kNames[i], kValues[IDMC - 1][i]);
    return stats;
}
