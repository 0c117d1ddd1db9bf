#pragma once
#include <string>

#include "platform/core/Behaviour.h"

/// Button sounds: PlaySound plays the sound clip at a resource path once on the main camera's
/// audio source (nothing where there is no main camera with one).
class soundEffectControll : public ql::Behaviour {
public:
    void PlaySound(const std::string& Path);
    bool WantsFrameHooks() const override { return false; }
    const ql::OperationTable* Operations() const override;
};
