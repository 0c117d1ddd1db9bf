/*
 * Runs an endless coroutine that spawns an effect periodically.
 */
#include "hero/LoopMuiTen.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace {
constexpr float kEvery = 2.f;
}

void LoopMuiTen::Start() { StartRoutine(Loop()); }

ql::Routine LoopMuiTen::Loop() {
    for (;;) {
        // Waiting comes before the empty check, so `continue` can never spin without suspending.
        co_await ql::WaitSeconds{kEvery};
        if (fireball.empty()) continue;
        if (ql::GameObject* copy = engine().Spawn(fireball, {}, 0.f)) copy->transform().SetPosition(transform().position());
    }
}
