/*
 * Update drives two independent effects: the sky's alpha swings with each frame, and a timer
 * decides when a strike is tried. A strike spawns the bolt and starts a coroutine that holds the
 * camera shake across frames. A missing sky, bolt or shaker skips just its own part.
 */
#include "stage/AutoThunder.h"

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/WorldRenderer.h"

void AutoThunder::Start() { sky_ = gameObject().GetComponent<ql::WorldRenderer>(); }

void AutoThunder::Update() {
    Flicker(ql::Time::deltaTime());
    if (ql::Time::time() > nextTry_) {
        nextTry_ = ql::Time::time() + TimeDelay;
        TryStrike();
    }
}

// Each bound is also a rate: with 0.1 and 0.5 the rise between them takes 0.8 s and the fall back
// 4 s.
void AutoThunder::Flicker(float dt) {
    if (rising_) {
        alpha_ += max * dt;
        if (alpha_ >= max) rising_ = false;
    } else {
        alpha_ -= min * dt;
        if (alpha_ <= min) rising_ = true;
    }
    if (sky_) sky_->color = ql::Color{1.f, 1.f, 1.f, alpha_};
}

void AutoThunder::TryStrike() {
    if (Draw(0.f, 1.f) >= Value) return;
    ++strikes_;
    if (!EffectThunder.empty()) {
        const ql::Vec2 at = transform().position();
        if (ql::GameObject* bolt = engine().Spawn(EffectThunder, at)) {
            const ql::Vec2 shift{Draw(-5.f, 5.f), Draw(-1.f, 1.f)};
            bolt->transform().SetPosition(bolt->transform().position() - shift);
        }
    }
    StartRoutine(Shake());
}

float AutoThunder::Draw(float from, float to) { return std::uniform_real_distribution<float>(from, to)(random_); }

ql::Routine AutoThunder::Shake() {
    ql::Animator* shaker = nullptr;
    if (ql::GameObject* cam = engine().FindWithTag("CameraShaking")) shaker = cam->GetComponent<ql::Animator>();
    if (!shaker) co_return;
    // The handle tells after the wait whether the animator still exists; the raw pointer could
    // dangle by then.
    ql::Ref<ql::Animator> ref(shaker);
    shaker->SetBool("shake3", true);
    co_await ql::WaitSeconds{0.33f};
    if (auto* s = ref.get()) s->SetBool("shake3", false);
}
