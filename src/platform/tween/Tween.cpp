/*
 * Builds the common object tweens: each call reads the start value at once and hands TweenSystem a
 * setter to run on every step. The Transform setters capture a plain pointer and rely on the
 * system dropping a tween whose owner is gone before it calls them. The UI setter holds a Ref
 * instead, which also covers a UIRect that goes away while its object stays.
 */
#include "platform/tween/Tween.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UIRect.h"

namespace ql {
namespace {
TweenSystem& System(GameObject& o) { return o.engine().GetSystem<TweenSystem>(); }
}  // namespace

TweenSystem::Id Tween::RotateBy(GameObject& target, float degrees, float seconds, std::function<void()> onComplete, Ease ease) {
    Transform* t = &target.transform();
    const float start = t->localRotation();
    // The end angle is not wrapped, so the sign and full turns of `degrees` survive: from 350 by
    // 20 the tween runs up to 370, not back to 10.
    return System(target).Value(target, start, start + degrees, seconds, ease, [t](float r) { t->SetLocalRotation(r); },
                                std::move(onComplete));
}

TweenSystem::Id Tween::MoveTo(GameObject& target, Vec2 position, float seconds, std::function<void()> onComplete, Ease ease) {
    // For UI elements `position` is read as an anchored position, the same as in MoveLocalTo().
    if (target.GetComponent<UIRect>()) return MoveLocalTo(target, position, seconds, std::move(onComplete), ease);
    Transform* t = &target.transform();
    return System(target).Value(target, t->position(), position, seconds, ease, [t](Vec2 p) { t->SetPosition(p); },
                                std::move(onComplete));
}

TweenSystem::Id Tween::MoveLocalTo(GameObject& target, Vec2 position, float seconds, std::function<void()> onComplete, Ease ease) {
    if (UIRect* rect = target.GetComponent<UIRect>()) {
        Ref<UIRect> ref(rect);
        return System(target).Value(target, rect->anchoredPosition, position, seconds, ease,
                                    [ref](Vec2 p) {
                                        if (UIRect* r = ref.get()) r->anchoredPosition = p;
                                    },
                                    std::move(onComplete));
    }
    Transform* t = &target.transform();
    return System(target).Value(target, t->localPosition(), position, seconds, ease, [t](Vec2 p) { t->SetLocalPosition(p); },
                                std::move(onComplete));
}

TweenSystem::Id Tween::ScaleTo(GameObject& target, Vec2 scale, float seconds, std::function<void()> onComplete, Ease ease) {
    // Starting a tween does not stop an earlier one on the same property: both write each frame,
    // and the one added later has the last word.
    Transform* t = &target.transform();
    return System(target).Value(target, t->localScale(), scale, seconds, ease, [t](Vec2 s) { t->SetLocalScale(s); },
                                std::move(onComplete));
}

void Tween::Cancel(TweenSystem::Id id) {
    // An id carries no object to reach the engine through, so the global one is used; without an
    // engine there is nothing to cancel.
    if (Engine::Exists())
        if (auto* s = Engine::Get().FindSystem<TweenSystem>()) s->Cancel(id);
}

void Tween::CancelAll(const GameObject& target) {
    if (auto* s = target.engine().FindSystem<TweenSystem>()) s->CancelAll(target);
}

}  // namespace ql
