#pragma once
#include <string>

#include "platform/core/Behaviour.h"

/// Repeats an arrow effect for as long as it exists: every 2 s it spawns a copy of `fireball`
/// at the origin, unturned, and moves it to its own position.
class LoopMuiTen : public ql::Behaviour {
public:
    /// The arrow-effect template (setting).
    std::string fireball;

    void Start() override;
    bool WantsFrameHooks() const override { return false; }

private:
    ql::Routine Loop();
};
