#pragma once
#include <string>

#include "content/ui/DialogKit.h"
#include "platform/core/Vec2.h"

namespace ql {
class Engine;
}

/// The confirmation box both "NotifyBoxGame" and "notifyBox" are: the card of `size`, the text
/// "Content", the buttons "BtnYes" and "BtnNo" (labelled "Yes" and "No" until the notice says
/// otherwise, with no actions until then), the holder root "NotiFyLoad" and notifyControll closing
/// the scene `sceneName`.
void BuildConfirmationBox(ql::Engine& engine, const std::string& sceneName, int sortOrder, ql::Vec2 size, DialogKit::Emblem emblem);
