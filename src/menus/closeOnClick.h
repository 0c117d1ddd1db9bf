#pragma once
#include <string>

#include "platform/core/Behaviour.h"

/// The shared close button of overlay screens: unloads the overlay scene it is given.
class closeOnClick : public ql::Behaviour {
public:
    bool WantsFrameHooks() const override { return false; }
    void OnClick(const std::string& NameScene);
    const ql::OperationTable* Operations() const override;
};
