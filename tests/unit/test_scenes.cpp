/*
 * Tests how scenes come and go: single, additive and asynchronous loads, unloading, the overlay
 * that carries the player from one scene to the next, and the dust of a landing in the battlefield
 * scene. Changes of scene are asked for first and take effect as frames run, so the tests request,
 * step and then look. The overlay takes its orders from static fields of PublicClass, which have
 * to be filled before it is loaded.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "content/ContentRegistry.h"
#include "data/PublicClass.h"
#include "hero/CharacterToGroundEffect.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/core/SceneRegistry.h"

namespace {
// Gives each scene a single root named after it, such as TestNextRoot, so a test can look for a
// scene's content as well as for the scene itself.
void RegisterTestScenes() {
    for (const char* name : {"TestBase", "TestNext"}) {
        ql::SceneRegistry::RegisterScene(name, [name](ql::Engine& e) { e.CreateObject(std::string(name) + "Root"); });
    }
}
}  // namespace

class SceneTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterContent();
        RegisterTestScenes();
    }
};

TEST_F(SceneTest, SingleReplacesAdditiveStacksUnloadRemoves) {
    engine->LoadScene("TestBase");
    EXPECT_FALSE(engine->IsSceneLoaded("TestBase")) << "loads take effect at the end of the frame";
    Frames(1);
    ASSERT_TRUE(engine->IsSceneLoaded("TestBase"));
    engine->LoadScene("TestNext", ql::LoadSceneMode::Additive);
    Frames(1);
    EXPECT_TRUE(engine->IsSceneLoaded("TestBase"));
    EXPECT_TRUE(engine->IsSceneLoaded("TestNext"));
    // An additive load does not take over: the scene that was there first stays the active one.
    EXPECT_EQ(engine->ActiveScene()->name(), "TestBase");
    EXPECT_EQ(engine->GetScene("TestNext")->RootObjects().size(), 1u);
    // The result tells whether there was such a scene to remove: true here, false for the second
    // call once it has gone.
    EXPECT_TRUE(engine->UnloadScene("TestNext"));
    Frames(1);
    EXPECT_FALSE(engine->IsSceneLoaded("TestNext"));
    EXPECT_EQ(engine->Find("TestNextRoot"), nullptr);
    EXPECT_FALSE(engine->UnloadScene("TestNext"));
    // Without a mode the load is a single one and replaces what is open.
    engine->LoadScene("TestNext");
    Frames(1);
    EXPECT_FALSE(engine->IsSceneLoaded("TestBase"));
    EXPECT_EQ(engine->LoadedScenes().size(), 1u);
}

TEST_F(SceneTest, AsyncLoadMovesProgressAndFailsSoftlyForUnknownScenes) {
    auto op = engine->LoadSceneAsync("TestBase");
    float last = -1.f;
    int frames = 0;
    // The cap ends the loop if the load never finishes; the checks after it then fail instead of
    // the test hanging.
    while (!op->isDone() && frames < 200) {
        Frames(1);
        ++frames;
        // Asked again because the load may finish in the frame just run, and its progress is then
        // 1, which the check below forbids. Progress may stand still between frames but not fall
        // back.
        if (!op->isDone()) {
            EXPECT_GE(op->progress(), last);
            EXPECT_LT(op->progress(), 1.f) << "a load in progress never shows as finished";
            last = op->progress();
        }
    }
    EXPECT_GT(frames, 10) << "the bar must have frames to move";
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.f);
    EXPECT_TRUE(engine->IsSceneLoaded("TestBase"));

    auto bad = engine->LoadSceneAsync("NoSuchScene");
    Frames(1);
    // A failed load also counts as done, so code that waits for isDone does not wait forever on an
    // unknown name.
    EXPECT_TRUE(bad->isDone());
    EXPECT_TRUE(bad->failed());
    EXPECT_TRUE(engine->IsSceneLoaded("TestBase")) << "a failed load leaves the open scenes alone";
}

TEST_F(SceneTest, LoadingOverlayRoundTrip) {
    struct Case {
        int typeLoading;
        bool baseStays;
    };
    // Type 0 lays the next scene over the previous one, type 1 removes the previous one.
    for (Case c : {Case{0, true}, Case{1, false}}) {
        SCOPED_TRACE("typeLoading " + std::to_string(c.typeLoading));
        // This single load also clears the TestNext that the pass before left open.
        engine->LoadScene("TestBase");
        Frames(1);
        PublicClass::ScenePrev = "TestBase";
        PublicClass::SceneNext = "TestNext";
        PublicClass::typeLoading = c.typeLoading;
        engine->LoadScene("LoadPopUp", ql::LoadSceneMode::Additive);
        Frames(1);
        EXPECT_TRUE(engine->IsSceneLoaded("LoadPopUp"));
        Frames(90);
        EXPECT_TRUE(engine->IsSceneLoaded("TestNext"));
        EXPECT_EQ(engine->IsSceneLoaded("TestBase"), c.baseStays);
        EXPECT_FALSE(engine->IsSceneLoaded("LoadPopUp")) << "the overlay removes itself";
    }
    // Static fields outlive the engine of this test, so the value is put back for the tests that
    // follow.
    PublicClass::typeLoading = 0;
}

TEST_F(SceneTest, TheHeroLandingOnTheBattlefieldKicksUpDust) {
    engine->LoadScene("Game");
    Frames(2);
    ql::GameObject* ground = engine->Find("Ground");
    ASSERT_NE(ground, nullptr);
    auto* landing = ground->GetComponent<CharacterToGroundEffect>();
    ASSERT_NE(landing, nullptr) << "the ground carries the landing dust";
    EXPECT_TRUE(ql::SceneRegistry::HasTemplate(landing->ToGroundEffect)) << landing->ToGroundEffect;
    // Counts the particle systems present at the moment of the call whose object bears the dust
    // template's name; each match adds one.
    auto dust = [&] {
        size_t n = 0;
        for (const ql::ParticleSystem* p : engine->FindObjectsOfType<ql::ParticleSystem>())
            n += p->gameObject().name() == landing->ToGroundEffect;
        return n;
    };
    // The hero of kind 1 starts above the ground and stands still until the level begins: the
    // only dust is its landing, two puffs.
    Frames(90);
    EXPECT_EQ(dust(), 2u);
}
