#include "content/scenes/ConfirmationBox.h"
#include "content/scenes/NoticeScenes.h"

// The shops' confirmation after a purchase or a claim: smaller, with a success emblem.
void BuildNotifyBoxScene(ql::Engine& engine) {
    BuildConfirmationBox(engine, "notifyBox", 410, {560.f, 300.f}, DialogKit::Emblem::Success);
}
