#pragma once
#include <string>

namespace ql {
class Engine;
}

/// The notice overlays: the confirmation box "NotifyBoxGame", the shops' small confirmation
/// "notifyBox" and the alert box "NotifyBoxBuySuccess".
void RegisterNoticeScenes();

/// "NotifyBoxGame": a card with the notice text ("Content"), the buttons "BtnYes" and "BtnNo" in
/// a row, the messages' holder on the root "NotiFyLoad" and notifyControll; Esc or the gamepad's
/// Start presses "BtnNo".
void BuildNotifyBoxGameScene(ql::Engine& engine);
/// "notifyBox": the same box, smaller, with a success emblem, closing itself ("notifyBox").
void BuildNotifyBoxScene(ql::Engine& engine);
/// "NotifyBoxBuySuccess": the alert text ("Content") and one OK button "PressOkBuySuccess"
/// (PauseMenuGame); Esc or Start presses it.
void BuildNotifyBoxBuySuccessScene(ql::Engine& engine);
