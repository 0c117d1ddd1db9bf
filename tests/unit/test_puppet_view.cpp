// The UI's puppet view: the puppet animates like any other but only the view draws it, fitted into
// the view's rectangle with its feet on the bottom edge.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "content/ContentRegistry.h"
#include "platform/anim/Puppet.h"
#include "platform/anim/PuppetTrackEntry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/WorldRenderSystem.h"
#include "platform/ui/PuppetView.h"

namespace {

class PuppetViewTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The tests ask for puppets by name, so the content is registered before any view is made.
        RegisterContent();
    }
};

TEST_F(PuppetViewTest, ThePuppetPlaysItsClipIsNotDrawnInTheWorldAndFitsTheRectangle) {
    // Taken before the view exists, so a renderer added by its puppet would change the count.
    const size_t worldBefore = engine->GetSystem<ql::WorldRenderSystem>().rendererCount();
    auto& view = engine->CreateObject("View").AddComponent<ql::PuppetView>();
    ASSERT_TRUE(view.Show("HeroSword", "Idle"));
    EXPECT_FALSE(view.Show("NoSuchPuppet")) << "an unknown puppet is refused";
    // Shown again so that the checks below do not depend on what the refused call left behind.
    ASSERT_TRUE(view.Show("HeroSword", "Idle"));
    Frames(30);
    EXPECT_EQ(engine->GetSystem<ql::WorldRenderSystem>().rendererCount(), worldBefore) << "the world never draws it";
    ASSERT_NE(view.puppet()->GetCurrent(0), nullptr);
    // Thirty frames are about half a second, which leaves some slack above 0.4.
    EXPECT_GT(view.puppet()->GetCurrent(0)->trackTime, 0.4f) << "it animates";

    const ql::Rect frame = view.frame();
    ASSERT_GT(frame.w, 0.f);
    ASSERT_GT(frame.h, 0.f);
    struct Case {
        ql::Rect rect;
        bool mirror;
    };
    // A tall rectangle, a wide one away from the origin, which catches a missing offset, and the
    // first one again mirrored.
    for (const Case c : {Case{{0, 0, 200, 300}, false}, Case{{50, 20, 400, 120}, false}, Case{{0, 0, 200, 300}, true}}) {
        view.mirror = c.mirror;
        const ql::Affine fit = view.Fit(c.rect);
        // The frame's y grows upwards and the rectangle's downwards, so frame.y is the feet and
        // must map to the larger y.
        const ql::Vec2 feet = fit.Apply({frame.x + frame.w * 0.5f, frame.y});
        const ql::Vec2 head = fit.Apply({frame.x + frame.w * 0.5f, frame.y + frame.h});
        const ql::Vec2 left = fit.Apply({frame.x, frame.y}), right = fit.Apply({frame.x + frame.w, frame.y});
        // The margin is a fraction of the height: with 0.05, the rectangle at y 20 and 120 high
        // would put the feet at 20 + 120 * 0.95 = 134.
        EXPECT_NEAR(feet.y, c.rect.y + c.rect.h * (1.f - view.margin), 0.01f) << "feet on the bottom edge";
        EXPECT_LT(head.y, feet.y) << "head up";
        EXPECT_NEAR(feet.x, c.rect.x + c.rect.w * 0.5f, 0.01f) << "centred";
        // Mirroring swaps the two sides, so the bounds are checked on the smaller and larger x.
        EXPECT_GE(std::min(left.x, right.x), c.rect.x - 0.01f);
        EXPECT_LE(std::max(left.x, right.x), c.rect.x + c.rect.w + 0.01f);
        EXPECT_GE(head.y, c.rect.y - 0.01f);
        EXPECT_EQ(right.x < left.x, c.mirror) << "mirrored on request";
        // The scale is the same on both axes: the figure is not stretched.
        EXPECT_NEAR(std::fabs(right.x - left.x) / frame.w, (feet.y - head.y) / frame.h, 1e-3f);
    }
}

}  // namespace
