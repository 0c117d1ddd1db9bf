#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/ui/Image.h"

namespace ql {
class Animator;
class AudioSource;
class Camera;
class Transform;
}  // namespace ql

/// The battle camera (on the main camera, next to its Camera). It follows the hero sideways
/// inside the bounds of the phase being fought (StartLook + 5 to EndLook, world units, each
/// widened by the part of the view the HUD covers on that side: kHudLeft, kHudRight), is let
/// through to the next phase once every started phase has finished spawning and no monster is
/// left (nextPhase, shown by the navigator marker), and then leads the hero by DistanceX until the
/// level controller starts the next phase and sets new bounds. It moves three times as fast while
/// the hero uses a skill. Two invisible walls (children that move with it) keep the hero inside
/// the part of the view the HUD leaves open (FightBand).
///
/// The level controller writes StartLook, EndLook, nextPhase, endLevel and the phase counts;
/// monsters read StartLook and EndLook for their walking limits. The hero is seen through its
/// CameraTarget.
class CameraFollow : public ql::Behaviour {
public:
    /// The hero (tag "Player") and its transform; PlayerFollow is valid while `main` is alive.
    ql::Ref<ql::GameObject> main;
    ql::Transform* PlayerFollow = nullptr;
    /// Follow the hero inside a phase (scene value).
    bool HorizontalFollow = true;
    /// Lead distance while moving on to the next phase, world units (scene value).
    float DistanceX = 2.f;
    /// Current bounds, world units. EndLook stays 1280 until the first phase sets it.
    float StartLook = 0.f;
    float EndLook = 1280.f;
    /// Base speed, world units per second (scene value).
    float SmoothTime = 4.f;
    /// The hero is inside the bounds (more than 10 units right of StartLook, left of EndLook;
    /// both widened as the camera's bounds are).
    bool move = false;
    /// Set 1 s after start, once the hero is known.
    bool update = false;
    /// The way to the next phase is open.
    bool nextPhase = false;
    /// Marker pointing the way on, visible while nextPhase is set (scene value).
    ql::Ref<ql::GameObject> navigator;
    /// Set by the level controller once the last phase has started.
    bool endLevel = false;
    /// Speed factor: 3 while the hero uses a skill, else 1.
    float index = 1.f;
    /// Phases the level controller has started and phases whose monsters have all been spawned,
    /// as it last told (both stay 0 without a level: then the way on opens once no monster is left).
    int phasesStarted = 0;
    int phasesSpawned = 0;
    /// The hero's state machine.
    ql::Ref<ql::Animator> anim;
    /// The camera's starting height, kept while following.
    float posY = 0.f;
    /// Invisible side walls (scene values).
    ql::Ref<ql::GameObject> Box1;
    ql::Ref<ql::GameObject> Box2;
    /// The phase progress bar (filled by the hero) and its three markers (scene values).
    ql::Ref<ql::Image> WavePathImage;
    ql::Ref<ql::Image> ImageWave0;
    ql::Ref<ql::Image> ImageWave1;
    ql::Ref<ql::Image> ImageWave2;
    /// One marker picture per hero kind, in kind order (scene value).
    std::vector<ql::Image::Paint> ImageWaveTrue;
    /// Hero kind being played (0 until the hero is known).
    int IDMC = 0;

    /// The Camera on this object: half its visible height and its width/height ratio (0 when
    /// the object has no Camera).
    float OrthographicSize() const;
    float Aspect() const;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    /// How far inside a side wall a hero found beyond it is put back, world units (clear of the
    /// wall's own half width).
    static constexpr float kWallReturn = 1.f;

    /// How much of each side of the view the battle HUD covers at the fighters' height, world
    /// units: the skill and attack buttons stand over the right side; on the left the screen edge
    /// itself would cut a fighter in half. The walls stand at these edges and monsters that have
    /// come inside them stay there, so the whole fight is seen and never under a button.
    static constexpr float kHudLeft = 0.8f;
    static constexpr float kHudRight = 2.4f;
    struct Band {
        float left = 0.f;
        float right = 0.f;
    };
    /// The open part of the view across x (world units) where the camera stands now; the whole
    /// world when the object has no Camera.
    Band FightBand() const;

private:
    /// Half the width of a wall's box (CameraRig makes them 0.8 wide).
    static constexpr float kWallHalfWidth = 0.4f;
    void KeepHeroInsideWalls();
    /// Finds the hero (trying again 1 s later while there is no hero).
    void FindHero();
    void MoveTowards(float x, float maxStep);
    bool HeroUsesSkill() const;
    void ShowMarker(ql::Image* marker) const;
};
