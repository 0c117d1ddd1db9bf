#pragma once
#include <string>

#include "platform/core/Behaviour.h"

namespace ql {
class Text;
}

/// The alert box "NotifyBoxBuySuccess": when it starts it shows the alert text of
/// PublicClass::indexAlertShop. Its OK button is PauseMenuGame::PressOkBuySuccess, which leads on
/// by the same code.
class AlertShopGame : public ql::Behaviour {
public:
    /// Scene value: the alert text.
    ql::Text* Content = nullptr;

    void Start() override;
    bool WantsFrameHooks() const override { return false; }

    /// The text of an alert code; empty for a code without one.
    static std::string TextFor(int indexAlertShop);
};
