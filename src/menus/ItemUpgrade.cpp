/*
 * Raises item and skill records by one level and turns their numbers into display text. Item and
 * Skill change the record in place and do not save it. Description picks a sentence by IdSkill and
 * fills it through Whole, OneDecimal and Plain, which differ in how they round.
 */
#include "menus/ItemUpgrade.h"

#include <cmath>
#include <cstdio>

#include "data/ItemDb.h"
#include "data/SkillDb.h"

void ItemUpgrade::Item(ItemDb& item) {
    const float g = item.UpAbility;
    item.Uplevel += 1;
    // The cast drops the fraction: a price of 150 with an increase of 0.25 gives 187.5, stored as
    // 187.
    item.UpCoin = static_cast<int>(item.UpCoin + item.UpCoin * item.UpCoinIncrease);
    // Growth is relative to the current value, so a bonus of 0 stays 0 at every level.
    item.CristUp += item.CristUp * g;
    item.Vamp += item.Vamp * g;
    item.HpIncrease += item.HpIncrease * g;
    item.MRIncrease += item.MRIncrease * g;
    item.AMIncrease += item.AMIncrease * g;
    item.DodgeIncrease += item.DodgeIncrease * g;
    // Truncated like the price: 15 with g = 0.1 gives 16.5, stored as 16.
    item.DameAtk = static_cast<int>(item.DameAtk + item.DameAtk * g);
}

void ItemUpgrade::Skill(SkillDb& skill) {
    const float g = skill.AblityUp;
    skill.CoinUp = static_cast<int>(skill.CoinUp + skill.CoinUp * skill.CoinupInCrease);
    skill.AMUp += skill.AMUp * g;
    skill.CristUp += skill.CristUp * g;
    skill.DameSkill += skill.DameSkill * g;
    skill.DameUp += skill.DameUp * g;
    skill.DodgeUp += skill.DodgeUp * g;
    skill.HpRegen += skill.HpRegen * g;
    skill.MRUp += skill.MRUp * g;
    // Shrinks by a share of what is left: with g = 0.1, 10 becomes 9 and then 8.1, so equal steps
    // in level save less and less time.
    skill.CoolDown -= skill.CoolDown * g;
    skill.UpLevel += 1;
}

std::string ItemUpgrade::Whole(double value) {
    char buffer[32];
    // std::round takes halves away from zero, so 2.5 gives 3, where "%.0f" alone would print 2.
    // Adding 0.0 turns a negative zero into a plain one, so -0.3 prints "0" and not "-0".
    std::snprintf(buffer, sizeof buffer, "%.0f", std::round(value) + 0.0);
    return buffer;
}

std::string ItemUpgrade::OneDecimal(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", value);
    return buffer;
}

std::string ItemUpgrade::Plain(double value) {
    char buffer[32];
    // Narrowing to float and keeping seven significant digits hides conversion noise: 0.15f *
    // 100.0 is about 15.0000006 and prints as "15".
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(static_cast<float>(value)));
    return buffer;
}

std::string ItemUpgrade::Description(const SkillDb& s) {
    // C appears in every text below; D is built even for those that leave it out.
    const std::string D = Whole(s.DameSkill), C = OneDecimal(s.CoolDown);
    switch (s.IdSkill) {
        case 1: return "War falls from the sky, dealing " + D + " damage and repelling everything around " + C + " of cooldown.";
        case 2: return "Anything will be shackled by chains in " + Plain(s.Duration) + " seconds. It takes " + C + " seconds to cooldown.";
        case 3: return "War rushes forward to 400 distance and deals " + D + " damage to alltargets. Cooldown in " + C + " seconds.";
        case 4:
            // Shares are stored as fractions, so 0.25 is shown as 25%.
            return "War invoking the destruction horse appears, war will be increased to " + Plain(s.CristUp * 100.0) +
                   "% in Cristical chance and " + Plain(s.DodgeUp * 100.0) + "% in Dodge." + C + "seconds of cooldown.";
        case 5:
            return "Deadly Light appears causing " + D + " damage to all targets and regen " + Plain(s.HpRegen * 100.0) +
                   "% Hit Points for Death. Need " + C + " seconds to cooldown.";
        case 6:
            return "Soul barrier causes all targets to be delayed by " + Plain(s.Slow * 100.0) + "% speed in" + Plain(s.Duration) +
                   "second. It takes cooldown from" + C + "seconds.";
        case 7: return "Death's swing his Scythe while jumping forward and dealing" + D + "damage to all targets. Need" + C + "seconds to cooldown.";
        case 8:
            return "Death is increased by" + Plain(s.DameUp * 100.0) + "% of basic damage and" + Plain(s.SpeedUp) +
                   "% of speed move. Skill cooldown for" + C + "seconds.";
        case 9: return "The Famile's whip makes" + D + "damage for 2 times for every target. Cooldown after" + C + "seconds.";
        default: return {};
    }
}
