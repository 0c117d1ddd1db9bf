/*
 * Checks the visual effects around the hero: the hit flash, the after-images and their trail, and
 * the damage number over the head. HeroEffectsTest puts single components on bare objects and
 * advances them in fixed frames, so the timing can be counted in steps. HeroDamageLabelTest uses
 * the full scene of HeroTest instead, where the controller itself triggers the number and the dash
 * trail.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "test_hero_fixture.h"
#include "hero/ChangeColorHero.h"
#include "hero/GhostHero.h"
#include "hero/mainSkillControll.h"
#include "platform/anim/Puppet.h"
#include "platform/anim/PuppetBuilder.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"

namespace {
// One bone that "Turn" (1 s) swings from 0 to 90 degrees.
std::shared_ptr<const ql::PuppetData> Stick() {
    ql::PuppetBuilder b("GhostStick");
    // The order matters: arm is the second bone, and the pose test reads it as bones[1].
    b.Bone("root").Bone("arm", "root", {0.f, 1.f});
    b.Slot("s", "arm").Attachment("a").Capsule({0, 0}, {1, 0}, 0.1f, ql::PuppetFill::Solid(ql::Colors::White));
    b.Animation("Turn", 1.f).Rotate("arm", 0, 0).Rotate("arm", 1.f, 90);
    return b.Build();
}
}  // namespace

class HeroEffectsTest : public EngineTest {
protected:
    void Step(int n) {
        // A frame is 0.02 s, so 5 steps make 0.1 s and 50 make one second.
        for (int i = 0; i < n; ++i) engine->Frame(0.02);
    }
    std::vector<ql::GameObject*> Ghosts() const {
        std::vector<ql::GameObject*> out;
        for (ql::GameObject* g : engine->FindGameObjectsWithTag("Ghost")) out.push_back(g);
        return out;
    }
    // Makes a new after-image on each call and tags it, which is how Ghosts finds it later. A null
    // from LeaveImage is passed on for the caller to check.
    ql::GameObject* LastGhost(GhostHero& g) {
        ql::GameObject* img = g.LeaveImage();
        if (img) img->SetTag("Ghost");
        return img;
    }
};

TEST_F(HeroEffectsTest, FlashWithoutADrawingOrFlashPlayerDoesNothing) {
    ChangeColorHero::AttackChangeColorHero(nullptr);  // no flash player yet, no drawing
    ql::GameObject& hero = engine->CreateObject("Hero");
    hero.AddComponent<ChangeColorHero>();
    auto& mesh = hero.AddComponent<ql::ShapeRenderer>();
    Step(1);
    ChangeColorHero::AttackChangeColorHero(nullptr);
    Step(20);
    ql::Color c;
    // The colour was never written at all, which is stricter than finding it black.
    EXPECT_FALSE(mesh.properties().TryGetColor("_Black", c)) << "nothing touched";
    // A drawing that goes mid-flash is simply left alone.
    ql::GameObject& other = engine->CreateObject("Other");
    auto& gone = other.AddComponent<ql::ShapeRenderer>();
    ChangeColorHero::AttackChangeColorHero(&gone);
    // The drawing goes after the hit but before the 0.1 s wait is over, so the flash is still
    // pending when its target disappears.
    engine->Destroy(other);
    Step(20);
    // And a live one flashes white 0.1 s after the hit, then back to black.
    ChangeColorHero::AttackChangeColorHero(&mesh);
    // 7 steps are 0.14 s, past the 0.1 s wait and still within the white phase. 6 more make 0.26
    // s, by which time the colour is black again.
    Step(7);
    ASSERT_TRUE(mesh.properties().TryGetColor("_Black", c));
    EXPECT_EQ(c.r, 1.f);
    Step(6);
    EXPECT_EQ(mesh.properties().GetColor("_Black", ql::Colors::White).r, 0.f);
}

TEST_F(HeroEffectsTest, AfterImagesKeepTheSpriteOfTheirMomentAndFade) {
    ql::GameObject& hero = engine->CreateObject("Hero");
    hero.transform().SetPosition({2.f, 1.f});
    hero.transform().SetLocalScale({1.5f, 1.5f});
    auto& sprite = hero.AddComponent<ql::SpriteRenderer>();
    sprite.sprite.texture = "frameA";
    sprite.sortingOrder = 10;
    auto& ghost = hero.AddComponent<GhostHero>();
    ghost.WaitForRun = true;
    Step(1);
    ql::GameObject* first = LastGhost(ghost);
    ASSERT_NE(first, nullptr);
    // The hero changes picture and place after the image was made, so an after-image that still
    // followed its source would show frameB at x = 4.
    sprite.sprite.texture = "frameB";
    hero.transform().SetPosition({4.f, 1.f});
    Step(1);
    auto* copy = first->GetComponent<ql::SpriteRenderer>();
    EXPECT_EQ(copy->sprite.texture, "frameA") << "the picture of the moment it was made";
    EXPECT_EQ(first->transform().position(), (ql::Vec2{2.f, 1.f}));
    EXPECT_EQ(first->transform().localScale(), (ql::Vec2{1.f, 1.f})) << "no scale copied";
    EXPECT_FLOAT_EQ(copy->color.a, 0.5f) << "halved once, at the end of its first frame";
    // One below the hero's 10, so the after-image is drawn behind it.
    EXPECT_EQ(copy->sortingOrder, 9);
    // The alpha does not go on halving: five more frames leave it at 0.5 until the image is
    // removed.
    Step(5);
    EXPECT_FLOAT_EQ(copy->color.a, 0.5f);
    Step(20);  // 0.5 s after it was made
    EXPECT_TRUE(Ghosts().empty());
}

TEST_F(HeroEffectsTest, AfterImagesOfAPuppetHoldItsPoseAndFacing) {
    ql::GameObject& hero = engine->CreateObject("Hero");
    hero.transform().SetLocalScale({-1.f, 1.f});  // facing left
    auto& puppet = hero.AddComponent<ql::Puppet>();
    puppet.SetData(Stick());
    puppet.SetAnimation(0, "Turn", false);
    auto& ghost = hero.AddComponent<GhostHero>();
    ghost.WaitForRun = true;
    Step(25);  // half way: the arm at 45 degrees
    ql::GameObject* img = LastGhost(ghost);
    ASSERT_NE(img, nullptr);
    auto* copy = img->GetComponent<ql::Puppet>();
    const float held = copy->pose().bones[1].rotation;
    EXPECT_NEAR(held, puppet.pose().bones[1].rotation, 1e-3f);
    EXPECT_NEAR(held, 45.f, 2.f);
    // Another 0.2 s turns the hero's arm by about 18 degrees, clearly more than the 10 asked for
    // below.
    Step(10);
    EXPECT_GT(puppet.pose().bones[1].rotation, held + 10.f) << "the hero moves on";
    EXPECT_NEAR(copy->pose().bones[1].rotation, held, 1e-3f) << "the after-image does not";
    EXPECT_LT(img->transform().lossyScale().x, 0.f) << "it faces the way the hero faced";
}

TEST_F(HeroEffectsTest, TrailLeavesAnImageEveryIntervalWhileRunning) {
    ql::GameObject& hero = engine->CreateObject("Hero");
    hero.AddComponent<ql::SpriteRenderer>().sprite.texture = "frame";
    auto& ghost = hero.AddComponent<GhostHero>();
    ghost.WaitForRun = true;
    ghost.Run(0.5f);
    // Runs for twice the length of the trail. A fourth image would be due at 0.6 s, after the
    // trail has ended, so the count has to stay at 3.
    Step(50);
    EXPECT_EQ(ghost.imagesMade(), 3) << "at once, after 0.2 s and after 0.4 s; off after 0.5 s";
    EXPECT_FALSE(ghost.trailing());
}

// The damage the hero takes shows over the hero's head, rises and fades away.
class HeroDamageLabelTest : public HeroTest {};

TEST_F(HeroDamageLabelTest, TheNumberRisesFromTheHerosHeadAndFades) {
    Field();
    auto& h = Hero(1, {3.f, 0.02f});
    auto* text = engine->Find("txtDamage")->GetComponent<ql::Text>();
    auto* rect = text->gameObject().GetComponent<ql::UIRect>();
    h.TakeDamage(6, 0, nullptr, false, nullptr);
    Steps(1);
    EXPECT_EQ(text->text, "6");
    // The label is expected 2.4 units above the hero's position, converted to screen coordinates.
    // The vertical tolerance is wider because the number has already begun to rise during the one
    // step.
    const ql::Vec2 head = ql::Camera::main()->WorldToScreen(h.transform().position() + ql::Vec2{0.f, 2.4f});
    const ql::Vec2 first = rect->CanvasRect().Center();
    EXPECT_NEAR(first.x, head.x, 2.f);
    EXPECT_NEAR(first.y, head.y, 4.f);
    EXPECT_FLOAT_EQ(text->color.a, 1.f);
    Seconds(0.5f);
    // Screen y grows downwards, so rising means a smaller value.
    EXPECT_LT(rect->CanvasRect().Center().y, first.y - 30.f) << "it rises";
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(text->color.a, 0.f) << "and is gone";
}

TEST_F(HeroDamageLabelTest, EveryHeroKindLeavesATrailWhileDashingAndOnlyThen) {
    for (int kind = 1; kind <= 5; ++kind) {
        SCOPED_TRACE(kind);
        Field();
        // The bow and gun heroes are replaced by a copy after their show, so the code below asks
        // Current for the live hero instead of relying on h.
        mainController& h = Hero(kind, {0.f, 0.02f}, 2.6f);
        auto* ghost = Current()->gameObject().GetComponent<GhostHero>();
        ASSERT_NE(ghost, nullptr);
        Seconds(8.f);  // past the dash's first cool-down
        EXPECT_EQ(ghost->imagesMade(), 0) << "no trail while walking about";
        Current()->gameObject().GetComponent<mainSkillControll>()->Skill3Onclick();
        // With an image every 0.2 s, 0.45 s of dashing gives time for three; two are enough to
        // pass.
        Seconds(0.45f);
        EXPECT_GE(ghost->imagesMade(), 2);
        Seconds(1.f);
        EXPECT_FALSE(ghost->trailing()) << "the trail ends with the dash";
        (void)h;
    }
}
