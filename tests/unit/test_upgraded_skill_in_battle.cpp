// A skill levelled on the skill list cools down faster in the next level: the hero's skills take
// their cool-downs from the stored skill records, not from the shipped table.
#include <gtest/gtest.h>

#include "data/RecordJournal.h"
#include "data/holders/skill.h"
#include "hero/mainSkillControll.h"
#include "menus/ItemUpgrade.h"
#include "test_hero_fixture.h"

namespace {

class UpgradedSkillBattle : public HeroTest {};

TEST_F(UpgradedSkillBattle, ASkillUpgradedTwiceStartsTheLevelWithItsShorterCoolDown) {
    PublicClass::level = 3;
    // Hero 1's skill 1 and skill 2 are the second and third records of its four.
    auto& table = engine->CreateObject("Skills").AddComponent<skill>();
    table.Load();
    SkillDb& first = table.Skill.SkillList.at(1);
    SkillDb& second = table.Skill.SkillList.at(2);
    const float shipped1 = first.CoolDown, shipped2 = second.CoolDown;
    ASSERT_GT(shipped1, 0.f);
    ItemUpgrade::Skill(first);
    ItemUpgrade::Skill(first);
    const float upgraded1 = first.CoolDown;
    ASSERT_LT(upgraded1, shipped1);
    RecordJournal change;
    change.Add(table.Skill);
    ASSERT_TRUE(change.Commit());

    Field();
    mainController& h = Hero(1, {0.f, 0.02f}, 0.2f);
    const auto& s = *h.gameObject().GetComponent<mainSkillControll>();
    EXPECT_FLOAT_EQ(s.maxSkill1, upgraded1);
    EXPECT_FLOAT_EQ(s.maxSkill2, shipped2) << "the skill left alone keeps its cool-down";
    EXPECT_LE(s.cSkill1, upgraded1) << "the level's first wait is the upgraded one too";
}

}  // namespace
