#pragma once
#include <string>

#include "platform/core/Behaviour.h"

/// The hub's second set of buttons: each opens its screen through the loading pop-up
/// ("LoadPopUp"), which loads it on top of the hub, or alone for the campaign level choice.
/// `More_OnClick` opens the maker's page (an https address; settings key "developerPage").
/// The buttons of modes the game does not have do nothing.
class MainButtonOnClick : public ql::Behaviour {
public:
    /// The maker's page in the store (scene value, from the settings).
    std::string developerPage;

    bool WantsFrameHooks() const override { return false; }

    void Setting_OnClick();
    void Energy_OnClick();
    void Coin_OnClick();
    void DailyGift_OnClick();
    void Quest_OnClick();
    /// The weekly rewards.
    void ItemReward_OnClick();
    void Skill_OnClick();
    void Inventory_OnClick();
    void Temple_OnClick();
    void PlayCampaing_OnClick();
    void More_OnClick();
    void IAP_OnClick() {}
    void FreeCoin_OnClick() {}
    void BaseDefense_OnClick() {}
    void BloodCastle_OnClick() {}
    void Rank_OnClick() {}
    void ExitGame_OnClick() {}

    const ql::OperationTable* Operations() const override;
};
