#pragma once
#include "platform/core/Behaviour.h"

/// The battle's shop button: shown while the level has not started yet (its first seconds, and
/// for as long as the shop stays open then, since the level waits for it), it opens the in-level
/// shop "CustomShop" on top of the battle. Once the fight is on it goes.
class CustomShopButton : public ql::Behaviour {
public:
    void Update() override;
    void Open();
    const ql::OperationTable* Operations() const override;
};
