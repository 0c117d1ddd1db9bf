/*
 * Tests for the decoration of a stage and for the coin and IAP read-out. The draw functions are
 * called directly with chosen numbers, so the edges of their ranges are checked without chance.
 * The components run inside an engine for a few frames and are judged by the objects, velocities
 * and texts they leave behind. What they spawn by name comes from templates registered here, and
 * the small scenes are built in lambdas that also set the references between their objects.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "data/DataRader.h"
#include "data/PlayerDb.h"
#include "data/PrefKeys.h"
#include "data/holders/player.h"
#include "menus/InfoShow.h"
#include "platform/core/SceneRegistry.h"
#include "platform/files/PreferenceStore.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/Text.h"
#include "stage/GrassBorn.h"
#include "stage/Parallax.h"
#include "stage/WeatherControll.h"

namespace {
// Registers a template that makes an empty object bearing the template's own name. The lambda
// keeps the pointer, not a copy of the text, so the name must live as long as the registration;
// the callers pass string literals.
void RegisterPiece(const char* name) {
    ql::SceneRegistry::RegisterTemplate(name, [name](ql::Engine& e) -> ql::GameObject& { return e.CreateObject(name); });
}
}  // namespace

class SceneryTest : public EngineTest {
protected:
    ql::GameObject& MainCamera() {
        ql::GameObject& cam = engine->CreateObject("Main Camera");
        cam.SetTag("MainCamera");
        return cam;
    }
};

TEST_F(SceneryTest, GrassKindsAreDrawnByCumulativeWeight) {
    GrassBorn g;
    // The weights add up to 0.5, 0.75 and 0.875, which a float holds exactly, so the draws below
    // can hit the edges. Their sum stays below 1, which leaves a gap where no grass grows.
    g.GrassObjects = {{"A", 0.5f}, {"B", 0.25f}, {"C", 0.125f}};
    struct Case {
        float r;
        const char* kind;  // null: nothing
    };
    // An upper edge belongs to its own kind: 0.5 still gives A, 0.51 gives B and 0.875 gives C.
    // Above the last sum, as with 0.9, the result is null.
    for (Case c : {Case{0.f, "A"}, Case{0.5f, "A"}, Case{0.51f, "B"}, Case{0.75f, "B"}, Case{0.8f, "C"}, Case{0.875f, "C"},
                   Case{0.9f, nullptr}, Case{1.f, nullptr}}) {
        const Grass* picked = g.Pick(c.r);
        if (!c.kind)
            EXPECT_EQ(picked, nullptr) << c.r;
        else
            EXPECT_TRUE(picked && picked->GrassObject == c.kind) << c.r;
    }
}

TEST_F(SceneryTest, GrassCoversTheGroundAtItsDensity) {
    RegisterPiece("TestGrass");
    ql::GameObject& ground = engine->CreateObject("Ground");
    ground.transform().SetLocalScale({2.f, 1.f});
    // The collider is 10 wide and the object is scaled by 2, which makes the 20 units to be
    // covered.
    ground.AddComponent<ql::BoxCollider2D>().SetSize({10.f, 1.f});
    ql::GameObject& field = engine->CreateObject("GrassBorn");
    field.transform().SetPosition({-5.f, -2.f});
    auto& grass = field.AddComponent<GrassBorn>();
    grass.LandGround = &ground;
    grass.Density = 0.525f;  // W = 20 units: 10.5 pieces, so 11
    // A weight of 1 covers the whole range of draws, so no place stays bare and the count below is
    // exact. The last two numbers bound the random scale.
    grass.GrassObjects = {{"TestGrass", 1.f, 0.6f, 1.5f}};
    Frames(1);
    const auto& pieces = field.children();
    ASSERT_EQ(pieces.size(), 11u);
    for (size_t i = 0; i < pieces.size(); ++i) {
        const ql::Transform& t = pieces[i]->transform();
        const float k = t.localScale().x;
        EXPECT_GE(k, 0.6f);
        EXPECT_LE(k, 1.5f);
        EXPECT_FLOAT_EQ(t.localScale().y, k);
        // The step is the width over the unrounded count, 20 / 10.5 or about 1.905, not 20 / 11.
        // The last piece, i = 10, therefore stands at about 14.05, still within the 20 units that
        // begin at -5.
        EXPECT_NEAR(t.position().x, -5.f + 20.f * i / 10.5f, 1e-4f);
        // The lift grows with the scale drawn for the piece: at scale 1.5 it is 0.05, which puts
        // the piece at -1.95.
        EXPECT_NEAR(t.position().y, -2.f + k / 30.f, 1e-5f);
        EXPECT_FLOAT_EQ(t.z(), -20.f);
    }
}

TEST_F(SceneryTest, ParallaxLayersSlideWithTheCameraAfterOneSecond) {
    ql::GameObject& cam = MainCamera();
    ql::GameObject& layer = engine->CreateObject("Layer");
    auto& body = layer.AddComponent<ql::Rigidbody2D>();
    body.SetBodyType(ql::BodyType::Kinematic);
    body.SetGravityScale(0.f);
    auto& parallax = layer.AddComponent<Parallax>();
    parallax.speed = 1.5f;
    // The shift comes before the frame, so the layer finds the camera displaced when it updates.
    auto moveCamera = [&](float dx) {
        cam.transform().Translate({dx, 0.f});
        Frames(1);
    };
    moveCamera(0.1f);
    EXPECT_FALSE(parallax.update);
    EXPECT_EQ(body.velocity().x, 0.f) << "nothing moves in the first second";
    // The camera rests during these frames; they only let the opening wait run out.
    Frames(60);
    ASSERT_TRUE(parallax.update);
    struct Case {
        float dx;
        float vx;
    };
    // Only the direction of the shift counts: 0.1 and 0.05 both give the full speed of 1.5, and
    // -0.2 gives -1.5. The zero case follows a moving one, so it shows that the layer stops again.
    for (Case c : {Case{0.1f, 1.5f}, Case{-0.2f, -1.5f}, Case{0.f, 0.f}, Case{0.05f, 1.5f}}) {
        moveCamera(c.dx);
        EXPECT_FLOAT_EQ(body.velocity().x, c.vx) << c.dx;
        EXPECT_EQ(parallax.move, c.dx != 0.f);
    }
}

TEST_F(SceneryTest, WeatherIsOneOfTheListOrNone) {
    WeatherControll w;
    w.weathers = {{"rain", "A"}, {"snow", "B"}, {"fog", "C"}};
    struct Case {
        float r;
        int weather;
    };
    // With three weathers the draw runs from 0 to 3 and its whole part is the index: 1.5 gives 1,
    // 2.99 gives 2. An exact whole number gives -1, no weather.
    for (Case c : {Case{0.f, -1}, Case{0.4f, 0}, Case{1.f, -1}, Case{1.5f, 1}, Case{2.99f, 2}, Case{3.f, -1}})
        EXPECT_EQ(w.Pick(c.r), c.weather) << c.r;
}

TEST_F(SceneryTest, WeatherFollowsTheCameraAndTheTutorialPanelHidesOnceDone) {
    for (const char* name : {"WeatherTestA", "WeatherTestB"}) RegisterPiece(name);
    for (int done : {0, 1}) {
        SCOPED_TRACE("IsTutorialGame " + std::to_string(done));
        // Stored before the scene loads, so the controller finds the flag of this pass from its
        // first frame.
        ql::PreferenceStore::SetInt(PrefKeys::IsTutorialGame, done);
        ql::SceneRegistry::RegisterScene("WeatherTest", [](ql::Engine& e) {
            ql::GameObject& cam = e.CreateObject("Main Camera");
            cam.SetTag("MainCamera");
            // Away from the origin on purpose: an effect left at zero would otherwise pass the
            // position check below.
            cam.transform().SetPosition({4.f, 1.f});
            ql::GameObject& panel = e.CreateObject("PanelTutorialGame");
            auto& w = e.CreateObject("Weather").AddComponent<WeatherControll>();
            w.PanelTutorialGame = &panel;
            w.weathers = {{"a", "WeatherTestA"}, {"b", "WeatherTestB"}};
        });
        engine->LoadScene("WeatherTest");
        Frames(2);
        // Find passes over inactive objects, so null here means hidden as well as removed.
        EXPECT_EQ(engine->Find("PanelTutorialGame") != nullptr, done == 0);
        auto* weather = engine->Find("Weather")->GetComponent<WeatherControll>();
        ASSERT_NE(weather->effect(), nullptr) << "a draw of exactly 0, 1 or 2 is all but impossible";
        EXPECT_EQ(weather->effect()->parent(), engine->Find("Main Camera"));
        EXPECT_EQ(weather->effect()->transform().position(), (ql::Vec2{4.f, 1.f}));
    }
}

TEST_F(SceneryTest, BalanceReadOutReloadsWhileAnOverlayIsOpen) {
    PlayerDb p;
    p.MC = 1;
    p.Coin = 250;
    p.IAP = 7;
    ASSERT_TRUE(DataRader::Save(DataRader::RecordName("PlayerDb"), p));
    ql::SceneRegistry::RegisterScene("InfoTest", [](ql::Engine& e) {
        ql::GameObject& box = e.CreateObject("Info");
        box.AddComponent<player>();
        auto& info = box.AddComponent<InfoShow>();
        info.txtCoin = &e.CreateObject("Coin", &box).AddComponent<ql::Text>();
        info.txtIAP = &e.CreateObject("IAP", &box).AddComponent<ql::Text>();
    });
    ql::SceneRegistry::RegisterScene("InfoOverlay", [](ql::Engine& e) { e.CreateObject("Overlay"); });
    engine->LoadScene("InfoTest");
    Frames(3);
    auto coin = [&] { return engine->Find("Coin")->GetComponent<ql::Text>()->text; };
    auto iap = [&] { return engine->Find("IAP")->GetComponent<ql::Text>()->text; };
    EXPECT_EQ(coin(), "250 Coin");
    EXPECT_EQ(iap(), "7 IAP");

    p.Coin = 300;
    ASSERT_TRUE(DataRader::Save(DataRader::RecordName("PlayerDb"), p));
    Frames(3);
    EXPECT_EQ(coin(), "250 Coin") << "alone on screen it keeps the profile it loaded";
    // Additive keeps the read-out's scene loaded beneath the overlay. The saved record has held
    // 300 since before this call, so the new text comes from reading it again.
    engine->LoadScene("InfoOverlay", ql::LoadSceneMode::Additive);
    Frames(3);
    EXPECT_EQ(coin(), "300 Coin");

    // The overlay is still open, so the read-out goes on reloading and only this flag keeps the 9
    // from showing. It is cleared before the save, so no frame runs with both the new value and
    // the flag set.
    engine->Find("Info")->GetComponent<InfoShow>()->IAPShow = false;
    p.IAP = 9;
    ASSERT_TRUE(DataRader::Save(DataRader::RecordName("PlayerDb"), p));
    Frames(3);
    EXPECT_EQ(iap(), "7 IAP") << "a hidden read-out is left alone";
}
