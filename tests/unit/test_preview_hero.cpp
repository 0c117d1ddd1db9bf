// The shop's preview hero: attack presses count the attack step, the clips reset it, and the
// weapon goes away one second after the combo ends.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "hero/ActionControllerHero.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"

class PreviewHeroTest : public EngineTest {
protected:
    void Release(const char* button) {
        engine->input().SetButton(button, true, 3);
        Frames(3);
        engine->input().SetButton(button, false, 3);
        Frames(3);
    }
};

TEST_F(PreviewHeroTest, AttacksCountUpUntilAClipEndsTheComboThenTheWeaponGoesAwayASecondLater) {
    auto& hero = engine->CreateObject("PreviewHero").AddComponent<ActionControllerHero>();
    Frames(1);
    EXPECT_TRUE(hero.inbag);
    for (int i = 1; i <= 4; ++i) {
        Release("Attack");
        EXPECT_EQ(hero.attack, i);
        EXPECT_FALSE(hero.inbag);
    }
    hero.GetAttack2ZeroShop();
    EXPECT_EQ(hero.attack, 0);
    Frames(30);
    EXPECT_FALSE(hero.inbag) << "still out half a second later";
    Frames(40);
    EXPECT_TRUE(hero.inbag);

    Release("Attack");
    Release("Skill1");  // plays at once, the step stays
    EXPECT_EQ(hero.attack, 1);
    hero.SetToDefaultShop();
    EXPECT_EQ(hero.attack, 0);
    hero.GetAttack2ZeroShop();  // already at 0: the weapon-away time is not moved
    Frames(1);
    EXPECT_TRUE(hero.inbag);
}
