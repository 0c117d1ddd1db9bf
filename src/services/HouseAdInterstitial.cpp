/*
 * Updates the close button and countdown from the overlay's elapsed time until the time is up and
 * the ad closes itself.
 */
#include "services/HouseAdInterstitial.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

void HouseAdInterstitial::Start() { Refresh(); }

void HouseAdInterstitial::Tick() {
    if (elapsed() >= seconds) {
        Close();
        return;
    }
    Refresh();
}

void HouseAdInterstitial::Refresh() {
    if (CloseButton) CloseButton->SetActive(elapsed() >= closeDelay);
    if (Countdown) {
        // Rounding up keeps the last second at 1: with 5 seconds set and 4.2 gone, 0.8 shows as 1.
        const int left = static_cast<int>(std::ceil(seconds - elapsed()));
        Countdown->text = "Closes in " + std::to_string(left < 0 ? 0 : left);
    }
}
