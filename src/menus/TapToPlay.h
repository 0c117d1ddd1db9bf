#pragma once
#include "platform/core/Behaviour.h"

/// The title screen's full-screen button: marks the bow hero as owned on every start and opens
/// the hub with no character slot chosen.
class TapToPlay : public ql::Behaviour {
public:
    void Start() override;
    /// Bound to the title screen's full-screen button "TapToPlay".
    void PressTapToPlay();
    const ql::OperationTable* Operations() const override;
};
