#include "content/battlefield/CameraRig.h"

#include "content/battlefield/BattlefieldArt.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CollisionMatrix.h"
#include "platform/render/Camera.h"
#include "platform/render/ShapeRenderer.h"
#include "stage/CameraFollow.h"
#include "stage/CameraShakeControl.h"

namespace {
constexpr int kSkyOrder = -100;
/// The view looks this far below the field's middle, so the ground line sits above the HUD's
/// stick and buttons and the fighters stand clear of them, even at the screen's edges.
constexpr float kViewDrop = -1.2f;
}

void SetUpBattleLayers() {
    for (const char* name : {"Ground", "Player", "Enemy", "CameraWall", "Battlefield"}) ql::Layers::Define(name);
    const int wall = ql::Layers::NameToLayer("CameraWall");
    const int field = ql::Layers::NameToLayer("Battlefield");
    const int hero = ql::Layers::NameToLayer("Player");
    for (int l = 0; l < ql::Layers::Count; ++l) {
        ql::CollisionMatrix::SetCollides(wall, l, l == hero);
        ql::CollisionMatrix::SetCollides(field, l, false);
    }
}

ql::GameObject& BuildCameraRig(ql::Engine& engine, const BattlefieldTheme& theme) {
    ql::GameObject& rig = engine.CreateObject("CameraShaking");
    rig.SetTag("CameraShaking");
    rig.AddComponent<ql::Animator>().SetController("anim/camera/CameraShaking.json");

    ql::GameObject& cam = engine.CreateObject("Main Camera", &rig);
    cam.SetTag("MainCamera");
    cam.transform().SetLocalPosition({0.f, kViewDrop});
    auto& camera = cam.AddComponent<ql::Camera>();
    camera.orthographicSize = kBattleOrthographicSize;
    camera.backgroundColor = theme.skyLow;
    cam.AddComponent<CameraShakeControl>();
    cam.AddComponent<ql::AudioSource>();  // the sound effects' source; its volume follows the music setting
    auto& follow = cam.AddComponent<CameraFollow>();
    follow.HorizontalFollow = true;
    follow.DistanceX = 3.f;
    follow.SmoothTime = 7.f;  // a little faster than the quickest hero runs

    ql::GameObject& sky = engine.CreateObject("Sky", &cam);
    auto& skyArt = sky.AddComponent<ql::ShapeRenderer>();
    skyArt.SetMesh(BattlefieldArt::Sky(theme, {kBattleOrthographicSize * 16.f / 9.f, kBattleOrthographicSize}));
    skyArt.sortingOrder = kSkyOrder;

    const int wallLayer = ql::Layers::NameToLayer("CameraWall");
    for (const char* name : {"Box1", "Box2"}) {
        ql::GameObject& wall = engine.CreateObject(name, &cam);
        wall.SetLayer(wallLayer);
        wall.AddComponent<ql::BoxCollider2D>().SetSize({0.8f, 40.f});
    }
    follow.Box1 = cam.FindChild("Box1");
    follow.Box2 = cam.FindChild("Box2");
    return cam;
}
