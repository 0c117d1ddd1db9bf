#include "stage/CameraFollow.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/PublicClass.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "stage/CameraTarget.h"

float CameraFollow::OrthographicSize() const {
    const auto* cam = gameObject().GetComponent<ql::Camera>();
    return cam ? cam->orthographicSize : 0.f;
}

float CameraFollow::Aspect() const {
    const auto* cam = gameObject().GetComponent<ql::Camera>();
    return cam ? cam->aspect() : 0.f;
}

void CameraFollow::Start() {
    // The walls' inner faces stand at the edges of the open band of the starting view.
    const float w = std::round(OrthographicSize() * Aspect() * 10000.f) / 10000.f;
    const float x = transform().position().x;
    if (Box2) {
        const float y = Box2->transform().position().y;
        Box2->transform().SetPosition({x - w + kHudLeft - kWallHalfWidth, y});
        if (Box1) Box1->transform().SetPosition({x + w - kHudRight + kWallHalfWidth, y});
    }
    posY = transform().position().y;
    Invoke([this] { FindHero(); }, 1.f);
}

CameraFollow::Band CameraFollow::FightBand() const {
    const float w = OrthographicSize() * Aspect();
    if (w <= 0.f) return {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max()};
    const float x = transform().position().x;
    return {x - w + kHudLeft, x + w - kHudRight};
}

void CameraFollow::FindHero() {
    ql::GameObject* hero = engine().FindWithTag("Player");
    if (!hero) {
        Invoke([this] { FindHero(); }, 1.f);
        return;
    }
    main = hero;
    PlayerFollow = &hero->transform();
    anim = hero->GetComponent<ql::Animator>();
    if (const auto* target = hero->GetComponent<CameraTarget>()) IDMC = target->CameraMarkerKind();
    ShowMarker(ImageWave0.get());
    update = true;
}

bool CameraFollow::HeroUsesSkill() const {
    const CameraTarget* target = main.alive() ? main->GetComponent<CameraTarget>() : nullptr;
    return target && target->CameraHurries();
}

void CameraFollow::ShowMarker(ql::Image* marker) const {
    if (!marker || IDMC < 1 || static_cast<size_t>(IDMC) > ImageWaveTrue.size()) return;
    marker->paint = ImageWaveTrue[static_cast<size_t>(IDMC - 1)];
}

void CameraFollow::MoveTowards(float x, float maxStep) {
    const ql::Vec2 from = transform().position();
    const ql::Vec2 to{x, posY};
    const ql::Vec2 d = to - from;
    const float len = d.Length();
    transform().SetPosition(len <= maxStep || len == 0.f ? to : from + d * (maxStep / len));
}

void CameraFollow::Update() {
    if (IDMC > 0 && WavePathImage) {
        const float fill = WavePathImage->fillAmount;
        if (fill > 0.6f && fill < 0.8f) ShowMarker(ImageWave1.get());
        if (fill == 1.f) ShowMarker(ImageWave2.get());
    }

    if (update && engine().FindWithTag("Player")) {
        if (!main.alive()) {
            // The hero was replaced (the bow and gun heroes re-enter after their show).
            FindHero();
        } else {
            index = HeroUsesSkill() ? 3.f : 1.f;
            const float step = index * SmoothTime * ql::Time::deltaTime();
            const float heroX = PlayerFollow->position().x;
            const float camX = transform().position().x;
            if (nextPhase) {
                if (camX < heroX - DistanceX)
                    MoveTowards(heroX + DistanceX, step);
                else
                    move = false;
            } else {
                move = heroX > StartLook + 10.f - kHudLeft && heroX < EndLook + kHudRight;
            }
            if (StartLook < EndLook && !nextPhase) {
                // The bounds reach as far past the phase's ends as the HUD covers the view, so
                // at either end the stretch a fighter can reach lies in the open band.
                const float low = StartLook + 5.f - kHudLeft, high = EndLook + kHudRight;
                if (transform().position().x < low) MoveTowards(low, step);
                if (transform().position().x > high) MoveTowards(high, step);
            }
        }
    }
    if (auto* source = gameObject().GetComponent<ql::AudioSource>()) source->SetVolume(PublicClass::music);
}

void CameraFollow::FixedUpdate() {
    KeepHeroInsideWalls();
    if (!main.alive() || !anim.alive()) return;
    const ql::Animator& a = *anim.get();
    const ql::AnimatorStateInfo state = a.GetCurrentAnimatorStateInfo(0);
    // A hero being hit, idling or not yet released holds the camera still.
    if (state.IsName("McGetHit") || state.IsName("McIdle") || a.speed() == 0.f) return;
    if (move && HorizontalFollow && !nextPhase)
        MoveTowards(PlayerFollow->position().x, SmoothTime * ql::Time::deltaTime() * index);
    if (navigator) navigator->SetActive(nextPhase);
}

void CameraFollow::KeepHeroInsideWalls() {
    // A hero carried past a side wall (a skill's push, a wall swept past him while the camera
    // moved or shook) is put back inside it: the walls keep the hero in view, they must never
    // hold him outside it. A hero against a wall has his middle well inside it, so this never
    // moves one in ordinary play.
    if (!main.alive() || !PlayerFollow || !Box1 || !Box2) return;
    const float right = Box1->transform().position().x;
    const float left = Box2->transform().position().x;
    if (right - left < 2.f * kWallReturn) return;
    const ql::Vec2 at = PlayerFollow->position();
    if (at.x > right) PlayerFollow->SetPosition({right - kWallReturn, at.y});
    else if (at.x < left) PlayerFollow->SetPosition({left + kWallReturn, at.y});
}

void CameraFollow::LateUpdate() {
    if (!update || endLevel || !engine().FindWithTag("Player")) return;
    const bool noMonsters = engine().FindWithTag("Enemy") == nullptr;
    nextPhase = noMonsters && phasesSpawned >= phasesStarted;
}
