#pragma once
#include "platform/core/Behaviour.h"

/// Removes its object at once when a clip's event calls DestroyThis (an effect whose clip knows
/// when it is over).
class AutoDie : public ql::Behaviour {
public:
    void DestroyThis();
    bool WantsFrameHooks() const override { return false; }
    const ql::OperationTable* Operations() const override;
};
