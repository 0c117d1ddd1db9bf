/*
 * Loads the game's own "Game" scene from the registered content and checks that its objects,
 * components and templates agree with what the level controller works from. Play stores the hero
 * kind in the player record and the level number in PublicClass::level, loads the scene and
 * returns the controller found on "Background". The level number is static and outlives the scene,
 * so TearDown sets it back to 1 for the tests that follow.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "EngineFixture.h"
#include "campaign/CampingControl.h"
#include "content/ContentRegistry.h"
#include "data/DataRader.h"
#include "data/PlayerDb.h"
#include "data/PublicClass.h"
#include "data/holders/camping.h"
#include "data/holders/monster.h"
#include "data/holders/monsterFx.h"
#include "data/holders/player.h"
#include "enemies/EnemyControll.h"
#include "platform/anim/Animator.h"
#include "platform/core/Layers.h"
#include "platform/core/SceneRegistry.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "stage/CameraFollow.h"
#include "stage/CameraShakeControl.h"
#include "stage/GrassBorn.h"
#include "stage/WeatherControll.h"

class CampaignGameScene : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Play asks for the scene by name, so the content has to be registered before the first
        // call.
        RegisterContent();
    }
    void TearDown() override {
        PublicClass::level = 1;
        EngineTest::TearDown();
    }
    CampingControl& Play(int level, int heroKind = 1) {
        // The record is loaded and only MC is changed, so its other fields keep their values.
        // Record and level number must both be set before LoadScene, and the returned reference is
        // good only until the next scene load.
        PlayerDb p = DataRader::Load<PlayerDb>(DataRader::RecordName("PlayerDb"));
        p.MC = heroKind;
        EXPECT_TRUE(DataRader::Save(DataRader::RecordName("PlayerDb"), p));
        PublicClass::level = level;
        engine->LoadScene("Game");
        Frames(2);
        return *engine->Find("Background")->GetComponent<CampingControl>();
    }
    std::string TextOf(const char* name) { return engine->Find(name)->GetComponent<ql::Text>()->text; }
};

TEST_F(CampaignGameScene, HoldsEveryPieceTheLevelNeeds) {
    CampingControl& level = Play(1);
    ql::GameObject& background = level.gameObject();
    EXPECT_NE(background.GetComponent<camping>(), nullptr);
    EXPECT_NE(background.GetComponent<player>(), nullptr);
    ASSERT_NE(level.box, nullptr);
    EXPECT_TRUE(level.box->isTrigger());

    ql::GameObject* cam = engine->FindWithTag("MainCamera");
    ASSERT_NE(cam, nullptr);
    EXPECT_NE(cam->GetComponent<ql::Camera>(), nullptr);
    EXPECT_NE(cam->GetComponent<CameraFollow>(), nullptr);
    EXPECT_NE(cam->GetComponent<CameraShakeControl>(), nullptr) << "the hero shakes the object tagged MainCamera";
    ql::GameObject* rig = engine->FindWithTag("CameraShaking");
    ASSERT_NE(rig, nullptr);
    auto* shake = rig->GetComponent<ql::Animator>();
    ASSERT_NE(shake, nullptr);
    for (const char* p : {"shake", "shake2", "shake3"}) EXPECT_TRUE(shake->HasParameter(p)) << p;

    ql::GameObject* database = engine->Find("database");
    ASSERT_NE(database, nullptr);
    EXPECT_NE(database->GetComponent<monster>(), nullptr);
    EXPECT_NE(database->GetComponent<monsterFx>(), nullptr);

    ql::GameObject* ground = engine->Find("Ground");
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->layer(), ql::Layers::NameToLayer("Ground"));
    EXPECT_FALSE(ground->GetComponent<ql::BoxCollider2D>()->isTrigger());
    EXPECT_GT(engine->Find("GrassBorn")->children().size(), 100u);
    EXPECT_NE(engine->Find("Weather")->GetComponent<WeatherControll>(), nullptr);

    EXPECT_EQ(TextOf("txtLevel"), level.MyCamp.NameCampaing.str());
    EXPECT_EQ(TextOf("txtTimeEnd"), CampingControl::ClockText(level.MyCamp.TimeEnd));
    int tiles = 0;
    for (const auto& child : background.children()) tiles += child->name() == level.InBackground.Content;
    // The number of tiles depends on where the last phase ends, not on how many phases there are.
    EXPECT_EQ(tiles, CampingControl::TileCount(level.myPhase.back().EndLockMap));
    // Next is the width of one tile, here 3960 level units turned into world units by dpp.
    EXPECT_NEAR(level.Next, 3960 * PublicClass::dpp, 1e-3f);

    // The walls' inner faces (0.4 from their middles) stand at the edges of the open band.
    const float w = std::round(cam->GetComponent<ql::Camera>()->orthographicSize * 16.f / 9.f * 10000.f) / 10000.f;
    // The camera's own x is left out of both sums, so they hold only while it stands at 0, as it
    // does two frames after loading.
    EXPECT_NEAR(engine->Find("Box1")->transform().position().x, w - CameraFollow::kHudRight + 0.4f, 1e-3f);
    EXPECT_NEAR(engine->Find("Box2")->transform().position().x, -w + CameraFollow::kHudLeft - 0.4f, 1e-3f);

    ASSERT_EQ(engine->FindGameObjectsWithTag("Player").size(), 1u);
    EXPECT_FALSE(engine->IsSceneLoaded("winloseMenu"));
}

TEST_F(CampaignGameScene, EachChapterHasItsOwnBattlefield) {
    std::set<std::string> seen;
    for (int lvl : {1, 8, 12, 18, 23, 28}) {
        SCOPED_TRACE("level " + std::to_string(lvl));
        CampingControl& level = Play(lvl);
        // insert reports false for a name already in the set, so two of these levels sharing a
        // background template fail here.
        EXPECT_TRUE(seen.insert(level.InBackground.Content).second) << level.InBackground.Content;
        EXPECT_TRUE(ql::SceneRegistry::HasTemplate(level.InBackground.Content));
    }
}

TEST_F(CampaignGameScene, MonsterListMatchesTheMonsterTemplates) {
    // The level decides boss banners from its own list before it spawns anything, so the list
    // must agree with the templates' enemy controllers.
    CampingControl& level = Play(1);
    for (const EnemyTemplate& e : level.Enemys) {
        // The list may name monsters that have no template; the controller skips those when
        // spawning, so there is nothing to compare.
        if (!ql::SceneRegistry::HasTemplate(e.Content)) continue;
        SCOPED_TRACE(e.Content);
        // The copy is placed far out at x = 500 and read before any frame runs, so the values
        // compared are those the template gave it.
        ql::GameObject* copy = engine->Spawn(e.Content, {500.f, 0.f});
        ASSERT_NE(copy, nullptr);
        auto* enemy = copy->GetComponentInChildren<EnemyControll>(true);
        ASSERT_NE(enemy, nullptr);
        EXPECT_EQ(enemy->m_nID, e.m_nID);
        EXPECT_EQ(enemy->IsBoss, e.IsBoss);
        engine->Destroy(*copy);
    }
}
