/*
 * Runs hit flashes as coroutines on one shared player, whichever monster was hit. Start and
 * OnDestroy keep a list of live players in start order, from which a successor is taken.
 * `flashing_` records the drawings in progress, so a dying player can reset them.
 */
#include "enemies/ChangeColorEnemy.h"

#include <algorithm>

#include "platform/render/WorldRenderer.h"

std::vector<ChangeColorEnemy*>& ChangeColorEnemy::Started() {
    static std::vector<ChangeColorEnemy*> started;
    return started;
}

void ChangeColorEnemy::Start() {
    Started().push_back(this);
    instance = this;
}

void ChangeColorEnemy::OnDestroy() {
    auto& started = Started();
    std::erase(started, this);
    if (instance == this) instance = started.empty() ? nullptr : started.back();
    // This player's routines die with it: nothing it turned white may stay white.
    for (const auto& ref : flashing_)
        if (ql::WorldRenderer* m = ref.get()) m->SetColorProperty(colorPropertyName, ql::Colors::Black);
    flashing_.clear();
}

void ChangeColorEnemy::AttackChangeColorEnemy(ql::WorldRenderer* mesh) {
    if (!mesh || !instance || instance->destroyed()) return;
    // The routine holds a handle, not the bare pointer, because the drawing may be destroyed
    // during the waits.
    instance->StartRoutine(instance->Flash(ql::Ref<ql::WorldRenderer>(mesh)));
}

ql::Routine ChangeColorEnemy::Flash(ql::Ref<ql::WorldRenderer> mesh) {
    flashing_.push_back(mesh);
    co_await ql::WaitSeconds{waitTime};
    if (auto* m = mesh.get()) m->SetColorProperty(colorPropertyName, ql::Colors::White);
    co_await ql::WaitSeconds{waitTime};
    if (auto* m = mesh.get()) m->SetColorProperty(colorPropertyName, ql::Colors::Black);
    // Forget one entry of this drawing (and any whose drawing is gone).
    for (auto it = flashing_.begin(); it != flashing_.end(); ++it)
        if (it->get() == mesh.get()) {
            // Overlapping flashes of one drawing have an entry each, so only one is removed; the
            // rest still need their reset if the player dies.
            flashing_.erase(it);
            break;
        }
    std::erase_if(flashing_, [](const ql::Ref<ql::WorldRenderer>& r) { return r.get() == nullptr; });
}
