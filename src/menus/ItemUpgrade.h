#pragma once
#include <string>

class ItemDb;
class SkillDb;

/// The upgrade rules of items and skills, and the texts the inventory and the skill list show.
/// An upgrade grows every bonus by its own value × the record's growth factor; evasion grows the
/// same way as the other bonuses.
class ItemUpgrade {
public:
    /// One level more for an item: the price grows by `UpCoinIncrease` (truncated), every bonus by
    /// its value × `UpAbility` (`DameAtk` truncated). The caller takes the price.
    static void Item(ItemDb& item);
    /// One level more for a skill: the price grows by `CoinupInCrease` (truncated), its values grow
    /// by their value × `AblityUp` and the cool-down shrinks by its value × `AblityUp`.
    static void Skill(SkillDb& skill);
    /// What skill `IdSkill` does at its current values; empty for a skill with no text.
    static std::string Description(const SkillDb& skill);
    /// A number rounded to a whole number ("0.").
    static std::string Whole(double value);
    /// A number with one decimal ("0.0").
    static std::string OneDecimal(double value);
    /// A number in its shortest general form (2.5, 3, 0.15).
    static std::string Plain(double value);
};
