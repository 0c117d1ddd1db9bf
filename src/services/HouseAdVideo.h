#pragma once
#include <string>

#include "services/AdService.h"
#include "services/HouseAdOverlay.h"

namespace ql {
class GameObject;
class Image;
class Text;
}  // namespace ql

/// The rewarded house video: a countdown of `seconds`. Watched to the end it shows
/// `RewardBadge` and closes itself `linger` seconds later; the player may close it at any time.
/// On closing it calls `onClosed` once with (watched to the end, `advertiser`).
class HouseAdVideo : public HouseAdOverlay {
public:
    float seconds = 5.f;
    float linger = 1.5f;
    std::string advertiser;
    AdService::RewardedVideoCallback onClosed;

    /// Seconds left, as a whole number ("5", "4", …; optional).
    ql::Text* Countdown = nullptr;
    /// Fill amount follows the time watched (optional).
    ql::Image* Progress = nullptr;
    /// Shown once the video has been watched to the end (optional).
    ql::GameObject* RewardBadge = nullptr;
    /// Label of the close button: "Skip" while the reward is not earned, "Close" after (optional).
    ql::Text* CloseLabel = nullptr;

    bool completed() const { return completed_; }

    void Start() override;

protected:
    void Tick() override;
    void OnClosed() override;

private:
    void Refresh();
    bool completed_ = false;
    float completedAt_ = 0.f;
};
