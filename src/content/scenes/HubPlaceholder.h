#pragma once
#include "platform/core/Behaviour.h"

/// The hub screen until the full main menu exists: starts campaign level 1 through "Loading".
class HubPlaceholder : public ql::Behaviour {
public:
    /// Bound to "PlayButton".
    void PressPlay();
    const ql::OperationTable* Operations() const override;
};
