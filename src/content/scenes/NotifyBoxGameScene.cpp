/*
 * Builds the larger confirmation box by passing its size and emblem to the shared builder.
 */
#include "content/scenes/ConfirmationBox.h"
#include "content/scenes/NoticeScenes.h"

void BuildNotifyBoxGameScene(ql::Engine& engine) {
    BuildConfirmationBox(engine, "NotifyBoxGame", 400, {640.f, 340.f}, DialogKit::Emblem::Notice);
}
