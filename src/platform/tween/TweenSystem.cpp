/*
 * Runs tweens from a list of entries, each with its own elapsed time and a seek callback that
 * takes a progress from 0 to 1. Value() wraps a tweeny tween in such a callback, so time is kept
 * here and tweeny supplies just the eased value. An id of 0 marks a dead entry: cancelling,
 * finishing and losing the owner all set it. Dead entries are erased at the end of Animate(),
 * which lets callbacks cancel or add tweens during the loop; until then count() includes them.
 */
#include "platform/tween/TweenSystem.h"

#include <tweeny/tweeny.h>

#include <algorithm>

#include "platform/core/GameObject.h"

namespace ql {
namespace {
// tweeny counts time in whole steps: a fine grid of milliseconds keeps the curve exact enough.
uint32_t Steps(float seconds) { return std::max<uint32_t>(1u, static_cast<uint32_t>(seconds * 1000.f + 0.5f)); }

template <class Tween>
void Via(Tween& t, Ease ease) {
    using E = tweeny::easing;
    switch (ease) {
        case Ease::Linear: t.via(E::linear); break;
        case Ease::QuadOut: t.via(E::quadraticOut); break;
        case Ease::CubicIn: t.via(E::cubicIn); break;
        case Ease::CubicOut: t.via(E::cubicOut); break;
        case Ease::CubicInOut: t.via(E::cubicInOut); break;
        case Ease::BackOut: t.via(E::backOut); break;
        case Ease::BackInOut: t.via(E::backInOut); break;
        case Ease::ElasticOut: t.via(E::elasticOut); break;
        case Ease::BounceOut: t.via(E::bounceOut); break;
    }
}
}  // namespace

TweenSystem::Id TweenSystem::Add(GameObject& owner, float seconds, std::function<void(float)> seek,
                                 std::function<void()> onComplete) {
    Running r;
    r.id = nextId_++;
    r.owner = &owner;
    r.duration = std::max(0.f, seconds);
    r.seek = std::move(seek);
    r.onComplete = std::move(onComplete);
    tweens_.push_back(std::move(r));
    return tweens_.back().id;
}

TweenSystem::Id TweenSystem::Value(GameObject& owner, float from, float to, float seconds, Ease ease,
                                   std::function<void(float)> apply, std::function<void()> onComplete) {
    // The tween is shared because std::function copies its callable, and Animate() copies `seek`
    // on each step. A duration of 0.25 s gives 250 steps, and 0 s gives 1.
    auto t = std::make_shared<tweeny::tween<float>>(tweeny::from(from).to(to).during(Steps(seconds)));
    Via(*t, ease);
    return Add(owner, seconds, [t, apply = std::move(apply)](float p) { apply(t->seek(p, true)); }, std::move(onComplete));
}

TweenSystem::Id TweenSystem::Value(GameObject& owner, Vec2 from, Vec2 to, float seconds, Ease ease,
                                   std::function<void(Vec2)> apply, std::function<void()> onComplete) {
    auto t = std::make_shared<tweeny::tween<float, float>>(tweeny::from(from.x, from.y).to(to.x, to.y).during(Steps(seconds)));
    Via(*t, ease);
    return Add(owner, seconds,
               [t, apply = std::move(apply)](float p) {
                   const auto& v = t->seek(p, true);
                   apply({std::get<0>(v), std::get<1>(v)});
               },
               std::move(onComplete));
}

void TweenSystem::Cancel(Id id) {
    for (auto& r : tweens_)
        if (r.id == id) r.id = 0;
}

void TweenSystem::CancelAll(const GameObject& owner) {
    for (auto& r : tweens_)
        if (r.owner.get() == &owner) r.id = 0;
}

bool TweenSystem::IsRunning(Id id) const {
    // Dead entries hold id 0, so asking for id 0 must not match them.
    for (const auto& r : tweens_)
        if (r.id == id && id != 0) return true;
    return false;
}

void TweenSystem::Animate(float dt) {
    // Index loop: completion calls may add tweens.
    const size_t n = tweens_.size();
    // `n` is fixed before the loop, so a tween added by a callback takes its first step in the
    // next frame.
    for (size_t i = 0; i < n; ++i) {
        if (tweens_[i].id == 0) continue;
        if (!tweens_[i].owner.alive()) {
            tweens_[i].id = 0;
            continue;
        }
        tweens_[i].elapsed += std::max(0.f, dt);
        const bool done = tweens_[i].elapsed >= tweens_[i].duration;
        // The last step lands exactly on 1: with a duration of 0.5 and steps of 0.2 the progress
        // is 0.4, 0.8, 1. A duration of 0 finishes on its first step, even when `dt` is 0.
        const float p = done || tweens_[i].duration <= 0.f ? 1.f : tweens_[i].elapsed / tweens_[i].duration;
        // Called through a copy, since the callback may add a tween and the growing vector would
        // move the function while it runs. Entries are indexed afresh for the same reason.
        auto seek = tweens_[i].seek;
        seek(p);
        // The setter may have cancelled this very tween, in which case its completion call is
        // dropped.
        if (done && tweens_[i].id != 0) {
            // Cleared first, so that inside the completion call IsRunning() is already false for
            // this id.
            tweens_[i].id = 0;
            auto complete = std::move(tweens_[i].onComplete);
            if (complete) complete();
        }
    }
    std::erase_if(tweens_, [](const Running& r) { return r.id == 0; });
}

}  // namespace ql
