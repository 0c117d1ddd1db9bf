/*
 * Blinks a hit drawing through a static entry point that starts a Flash routine on the shared
 * instance, so callers need no reference to the component.
 */
#include "hero/ChangeColorHero.h"

#include "platform/render/WorldRenderer.h"

void ChangeColorHero::Start() { instance = this; }

void ChangeColorHero::OnDestroy() {
    // A later component may have taken over the pointer, which must then stay.
    if (instance == this) instance = nullptr;
}

void ChangeColorHero::AttackChangeColorHero(ql::WorldRenderer* mesh) {
    if (!mesh || !instance || instance->destroyed()) return;
    instance->StartRoutine(instance->Flash(ql::Ref<ql::WorldRenderer>(mesh)));
}

ql::Routine ChangeColorHero::Flash(ql::Ref<ql::WorldRenderer> mesh) {
    co_await ql::WaitSeconds{waitTime};
    // The drawing can vanish during a wait, so the handle is resolved again after each one.
    if (auto* m = mesh.get()) m->SetColorProperty(colorPropertyName, ql::Colors::White);
    co_await ql::WaitSeconds{waitTime};
    if (auto* m = mesh.get()) m->SetColorProperty(colorPropertyName, ql::Colors::Black);
    co_await ql::NextFrame{};
}
