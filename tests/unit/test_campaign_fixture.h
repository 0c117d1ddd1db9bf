#pragma once
// A small battle scene for the level controller and camera tests: a main camera with its
// follower, the "Background" object with its holders and controller, the HUD texts, the boss
// banner and the buy panel. Test-only templates stand in for the hero and the monsters, under
// names of their own so the game's templates are never replaced.
#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "campaign/CampingControl.h"
#include "content/audio/GameSounds.h"
#include "data/CampaingDbs.h"
#include "data/DataRader.h"
#include "data/PlayerDb.h"
#include "data/PublicClass.h"
#include "data/holders/camping.h"
#include "data/holders/player.h"
#include "data/resultStatic.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneRegistry.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"
#include "stage/CameraFollow.h"

namespace campaign_test {

/// Half the view height that makes the battle view 16.6 world units wide at 16:9.
inline constexpr float kOrthoSize = 4.66875f;

inline Turn MakeTurn(int delayMs, int idMonster, float x, float y) {
    Turn t;
    t.Delay = delayMs;
    t.IdMonster = idMonster;
    t.Xstay = x;
    t.Ystay = y;
    return t;
}

inline Phase MakePhase(int startPhase, int startLock, int endLock, std::vector<Turn> turns = {}) {
    Phase p;
    p.StartPhase = startPhase;
    p.StartLockMap = startLock;
    p.EndLockMap = endLock;
    p.TurnList = std::move(turns);
    return p;
}

inline CampaingDb MakeLevel(int id, int timeEnd, std::vector<Phase> phases) {
    CampaingDb c;
    c.IdCampaing = id;
    c.NameCampaing = "Test Level " + std::to_string(id);
    c.TimeEnd = timeEnd;
    c.PhaseList = std::move(phases);
    return c;
}

/// Stands in for the clock text's animation, which the scene leaves switched off.
class ClockAnimation : public ql::Behaviour {};

/// Registers the stand-in templates once: "TestHero1".."TestHero5" (tag "Player", an animator),
/// "TestMonster" (tag "Enemy"), "TestTileA"/"TestTileB" (a 10-unit collider on a child scaled 2
/// across: 20 units wide) and "TestTileWide" (40 units).
inline void RegisterStandIns() {
    for (int k = 1; k <= 5; ++k)
        ql::SceneRegistry::RegisterTemplate("TestHero" + std::to_string(k), [](ql::Engine& e) -> ql::GameObject& {
            ql::GameObject& hero = e.CreateObject("TestHero");
            hero.SetTag("Player");
            hero.AddComponent<ql::Animator>();
            return hero;
        });
    ql::SceneRegistry::RegisterTemplate("TestMonster", [](ql::Engine& e) -> ql::GameObject& {
        ql::GameObject& m = e.CreateObject("TestMonster");
        m.SetTag("Enemy");
        return m;
    });
    auto tile = [](const char* name, float width) {
        ql::SceneRegistry::RegisterTemplate(name, [name, width](ql::Engine& e) -> ql::GameObject& {
            ql::GameObject& root = e.CreateObject(name);
            ql::GameObject& measure = e.CreateObject("Measure", &root);
            measure.transform().SetLocalScale({2.f, 1.f});
            auto& box = measure.AddComponent<ql::BoxCollider2D>();
            box.SetSize({width / 2.f, 1.f});
            box.SetEnabled(false);
            return root;
        });
    };
    tile("TestTileA", 20.f);
    tile("TestTileB", 20.f);
    tile("TestTileWide", 40.f);
}

class LevelTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterStandIns();
        RegisterGameSounds();  // the level's music plays by name, as in the game
        resultStatic::Reset();
        PublicClass::level = 1;
        DataRader::ForgetDamagedFiles();
    }
    void TearDown() override {
        PublicClass::level = 1;
        EngineTest::TearDown();
    }

    void SaveLevels(std::vector<CampaingDb> levels) {
        CampaingDbs dbs;
        dbs.CampaingDbList = std::move(levels);
        ASSERT_TRUE(DataRader::Save(DataRader::RecordName("CampaingDbs"), dbs));
    }
    void SaveHeroKind(int mc) {
        PlayerDb p;
        p.MC = mc;
        p.Coin = 100;
        ASSERT_TRUE(DataRader::Save(DataRader::RecordName("PlayerDb"), p));
    }

    /// Loads the test battle scene; `configure` adjusts the controller before it is created.
    CampingControl& Enter(std::function<void(CampingControl&)> configure = {}, bool cameraFollows = false) {
        ql::SceneRegistry::RegisterScene("CampaignTestLevel", [configure, cameraFollows](ql::Engine& e) {
            ql::GameObject& rig = e.CreateObject("CameraShaking");
            rig.SetTag("CameraShaking");
            ql::GameObject& cam = e.CreateObject("Main Camera", &rig);
            cam.SetTag("MainCamera");
            cam.AddComponent<ql::Camera>().orthographicSize = kOrthoSize;
            auto& follow = cam.AddComponent<CameraFollow>();
            follow.SmoothTime = 4.f;
            follow.DistanceX = 2.f;
            follow.SetEnabled(cameraFollows);

            ql::GameObject& canvas = ql::Canvas::Create(e, "Canvas");
            for (const char* name : {"txtTimeEnd", "txtLevel"}) {
                ql::GameObject& t = e.CreateObject(name, &canvas);
                t.AddComponent<ql::UIRect>();
                t.AddComponent<ql::Text>().color = ql::Colors::White;
            }
            canvas.FindChild("txtTimeEnd")->AddComponent<ClockAnimation>().SetEnabled(false);
            ql::GameObject& banner = e.CreateObject("TextIsBoss", &canvas);
            ql::GameObject& panel = e.CreateObject("PanelTryBuy", &canvas);
            ql::GameObject& navigator = e.CreateObject("Navigator", &canvas);
            navigator.SetActive(false);
            follow.navigator = &navigator;

            ql::GameObject& background = e.CreateObject("Background");
            background.AddComponent<camping>();
            background.AddComponent<player>();
            auto& field = background.AddComponent<ql::BoxCollider2D>();
            field.SetTrigger(true);
            field.SetSize({10.f, 3.f});
            field.SetOffset({0.f, 1.5f});
            auto& music = background.AddComponent<ql::AudioSource>();
            music.SetClip("Music/battle");
            music.loop = true;
            music.playOnAwake = true;
            auto& c = background.AddComponent<CampingControl>();
            c.Background = {bg{{1, 2, 3}, "A", "TestTileA"}};
            for (int k = 1; k <= 5; ++k) c.MainCharacter.push_back("TestHero" + std::to_string(k));
            c.Enemys = {{"TestMonster", 1, false}, {"TestMonster", 15, true}, {"TestMonster", 18, false},
                        {"NoSuchTemplate", 7, false}};
            c.TextIsBoss = &banner;
            c.PanelTryBuy = &panel;
            if (configure) configure(c);
        });
        engine->LoadScene("CampaignTestLevel");
        Frames(1);
        ql::GameObject* background = engine->Find("Background");
        EXPECT_NE(background, nullptr);
        return *background->GetComponent<CampingControl>();
    }

    ql::GameObject& Camera() { return *engine->Find("Main Camera"); }
    CameraFollow& Follow() { return *Camera().GetComponent<CameraFollow>(); }
    ql::GameObject* Hero() { return engine->FindWithTag("Player"); }
    ql::Text& Clock() { return *engine->Find("txtTimeEnd")->GetComponent<ql::Text>(); }
    /// Runs whole seconds of game time (60 frames each).
    void Seconds(float s) { Frames(static_cast<int>(s * 60.f + 0.5f)); }
    /// Runs frames until the level has begun and started its first phase (false after 200).
    bool RunUntilFirstPhase(CampingControl& level) {
        for (int i = 0; i < 200 && level.inPhase == 0; ++i) Frames(1);
        return level.inPhase > 0;
    }
    void SetCameraX(float x) { Camera().transform().SetPosition({x, Camera().transform().position().y}); }
};

}  // namespace campaign_test
