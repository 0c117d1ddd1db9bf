#pragma once
#include "platform/core/Behaviour.h"

/// The campaign level choice, scene "ChooseLevelCampaing": back to the hub, or the energy
/// exchange on top.
class ChooseCompaingControll : public ql::Behaviour {
public:
    bool WantsFrameHooks() const override { return false; }
    void Back_OnClick();
    void BuyEnergy_OnClick();
    const ql::OperationTable* Operations() const override;
};
