/*
 * Hands routines and timed calls to the engine's scheduler, with this behaviour as their owner.
 * The owner is what lets them be stopped, cancelled or forgotten together, and the destructor
 * relies on it. Due times are absolute game times, taken as now plus the delay.
 */
#include "platform/core/Behaviour.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace ql {

Behaviour::~Behaviour() {
    // Queued calls capture this, so they must go before the object does; the engine may already be
    // gone by then.
    if (Engine::Exists()) Engine::Get().scheduler().ForgetOwner(*this);
}

RoutineId Behaviour::StartRoutine(Routine routine) {
    if (destroyed() || !gameObject().activeInHierarchy()) return {};
    auto& e = engine();
    return e.scheduler().Start(*this, std::move(routine), Time::time(), Time::frameCount(), e.physicsStepCount());
}

void Behaviour::StopRoutine(RoutineId id) {
    if (id) engine().scheduler().Stop(id);
}

void Behaviour::StopAllRoutines() { engine().scheduler().StopAll(*this); }

void Behaviour::Invoke(std::function<void()> fn, float delay) {
    if (destroyed()) return;
    engine().scheduler().AddCall(*this, {}, std::move(fn), Time::time() + delay, 0.f);
}

void Behaviour::Invoke(std::string_view operation, float delay) {
    if (destroyed()) return;
    // Copied because the view's text may not outlive the delay. The operation is looked up only
    // when the call fires, so an unknown name is logged then.
    std::string name(operation);
    engine().scheduler().AddCall(*this, name, [this, name] {
        if (!CallOperation(name)) Log::Warning(gameObject().name() + ": no operation named " + name);
    }, Time::time() + delay, 0.f);
}

void Behaviour::InvokeRepeating(std::string_view operation, float delay, float rate) {
    if (destroyed()) return;
    std::string name(operation);
    engine().scheduler().AddCall(*this, name, [this, name] {
        // A rate of zero or less becomes 0, the value Invoke passes for a call without repeats.
        if (!CallOperation(name)) Log::Warning(gameObject().name() + ": no operation named " + name);
    }, Time::time() + delay, rate > 0.f ? rate : 0.f);
}

void Behaviour::CancelInvoke(std::string_view operation) { engine().scheduler().CancelCalls(*this, operation); }

bool Behaviour::IsInvoking(std::string_view operation) const {
    return Engine::Get().scheduler().HasCall(*this, operation);
}

}  // namespace ql
