#pragma once
#include "services/HouseAdOverlay.h"

namespace ql {
class GameObject;
class Text;
}  // namespace ql

/// The full-screen house ad: closes itself after `seconds`; the player may close it once
/// `closeDelay` has passed (the close button appears then).
class HouseAdInterstitial : public HouseAdOverlay {
public:
    float seconds = 5.f;
    float closeDelay = 1.5f;
    /// Hidden until closeDelay has passed (optional).
    ql::GameObject* CloseButton = nullptr;
    /// "Closes in N" read-out (optional).
    ql::Text* Countdown = nullptr;

    void Start() override;

protected:
    void Tick() override;

private:
    void Refresh();
};
