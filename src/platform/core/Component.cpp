#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace ql {

#if defined(__GNUC__) && !defined(__clang__)
// GCC can turn a pointer to a virtual member function, bound to an object, into the address of
// the function that object's class runs: a hook is implemented when that address differs from
// the base class's own (do-nothing) hook.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
namespace {
struct PlainComponent final : Component {};

template <class... Args>
bool Implements(Component& c, void (Component::*hook)(Args...)) {
    using Fn = void (*)(Component*, Args...);
    static PlainComponent plain;
    return reinterpret_cast<Fn>(c.*hook) != reinterpret_cast<Fn>(plain.*hook);
}
}  // namespace

uint16_t Component::FindHooks() {
    uint16_t h = 0;
    if (Implements(*this, &Component::FixedUpdate)) h |= kFixedUpdateHook;
    if (Implements(*this, &Component::Update)) h |= kUpdateHook;
    if (Implements(*this, &Component::LateUpdate)) h |= kLateUpdateHook;
    if (Implements(*this, &Component::OnTriggerEnter2D)) h |= kTriggerEnterHook;
    if (Implements(*this, &Component::OnTriggerStay2D)) h |= kTriggerStayHook;
    if (Implements(*this, &Component::OnTriggerExit2D)) h |= kTriggerExitHook;
    if (Implements(*this, &Component::OnCollisionEnter2D)) h |= kCollisionEnterHook;
    if (Implements(*this, &Component::OnCollisionStay2D)) h |= kCollisionStayHook;
    if (Implements(*this, &Component::OnCollisionExit2D)) h |= kCollisionExitHook;
    return h;
}
#pragma GCC diagnostic pop
#else
uint16_t Component::FindHooks() { return 0xFFFF; }
#endif

Transform& Component::transform() const { return object_->transform(); }
Engine& Component::engine() const { return object_->engine(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (destroyed_ || !object_ || !object_->activeInHierarchy() || !awoken_) return;
    object_->engine().ComponentActivationChanged(*this, enabled);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && object_ && object_->activeInHierarchy();
}

bool Component::CallOperation(std::string_view name, const OperationArg& arg) {
    const OperationTable* t = Operations();
    return t && t->Call(*this, name, arg);
}

}  // namespace ql
