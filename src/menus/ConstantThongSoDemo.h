#pragma once
#include <array>
#include <optional>

#include "menus/ThongSoDemo.h"

/// The demo stats the hero-choice screen shows as bars ("ATK", "DEK", "HP", "EVA"). They are for
/// show only: battles read the hero records.
class ConstantThongSoDemo {
public:
    /// The four stats of kind `IDMC`; four empty slots for any other number.
    static std::array<std::optional<ThongSoDemo>, 4> ThongSoDemoHero(int IDMC);
};
