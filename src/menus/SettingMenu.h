#pragma once
#include <string>

#include "platform/core/Behaviour.h"

namespace ql {
class GameObject;
}

/// The settings screen's buttons: the contact panel, the maker's store and support pages and
/// the exit question. The two addresses are set on the template (from the settings); only
/// "https:" addresses are opened.
class SettingMenu : public ql::Behaviour {
public:
    // Scene values.
    ql::GameObject* PanelSetting = nullptr;
    ql::GameObject* PanelContact = nullptr;
    std::string StoreLink;
    std::string FacebookSupport;

    /// Shows the contact panel instead of the settings panel, and the reverse.
    void PressShowContact();
    void PressCloseContact();
    /// Loads the hub "MainMenu".
    void PressCloseSceneSetting();
    /// Asks whether to quit (notice 101) in the confirmation box, which closes the settings
    /// overlay while it asks; its No brings the overlay back.
    void PressExitGame();
    void PressMoreGame();
    void PressLinkFB();
    /// Does nothing.
    void PressShareMail() {}

    bool WantsFrameHooks() const override { return false; }
    const ql::OperationTable* Operations() const override;
};
