/*
 * Runs the video's countdown, then a linger period, and reports the result through the callback
 * when the overlay closes.
 */
#include "services/HouseAdVideo.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void HouseAdVideo::Start() { Refresh(); }

void HouseAdVideo::Tick() {
    if (!completed_ && elapsed() >= seconds) {
        // Completion is kept once reached, and the linger counts from the frame that reached it: 5
        // seconds noticed at 5.02 with linger 1.5 closes from 6.52 on.
        completed_ = true;
        completedAt_ = elapsed();
    }
    if (completed_ && elapsed() - completedAt_ >= linger) {
        Close();
        return;
    }
    Refresh();
}

void HouseAdVideo::Refresh() {
    // A length of 0 or less counts as fully watched, which also avoids dividing by zero.
    const float watched = seconds > 0.f ? std::fmin(elapsed() / seconds, 1.f) : 1.f;
    if (Progress) Progress->fillAmount = watched;
    if (Countdown) {
        const int left = static_cast<int>(std::ceil(seconds - elapsed()));
        Countdown->text = std::to_string(left < 0 ? 0 : left);
    }
    if (RewardBadge) RewardBadge->SetActive(completed_);
    if (CloseLabel) CloseLabel->text = completed_ ? "Close" : "Skip";
}

void HouseAdVideo::OnClosed() {
    // Moved out first: the callback may start another video, which must not see this one's.
    auto callback = std::move(onClosed);
    onClosed = nullptr;
    if (callback) callback(completed_, advertiser);
}
