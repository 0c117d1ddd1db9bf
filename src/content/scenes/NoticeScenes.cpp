/*
 * Ties the three notice overlays' scene names to the functions that build them, passed on
 * uncalled.
 */
#include "content/scenes/NoticeScenes.h"

#include "platform/core/SceneRegistry.h"

void RegisterNoticeScenes() {
    ql::SceneRegistry::RegisterScene("NotifyBoxGame", BuildNotifyBoxGameScene);
    ql::SceneRegistry::RegisterScene("notifyBox", BuildNotifyBoxScene);
    ql::SceneRegistry::RegisterScene("NotifyBoxBuySuccess", BuildNotifyBoxBuySuccessScene);
}
