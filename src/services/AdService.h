#pragma once
#include <functional>
#include <string>

/// The advertising service as the game's screens use it: a full-screen ad between screens, a
/// banner strip, and a rewarded video. Screens reach the one shared instance through Ads::Get().
///
/// No caller checks whether an ad is ready: every operation may be called at any time, on the
/// main thread, and does nothing (or reports "not completed") when it cannot show anything.
class AdService {
public:
    enum class BannerPosition { Top, Bottom };
    enum class BannerSize { Standard };

    /// Runs once when a rewarded video closes. `completed` is true only when the video was
    /// watched to the end; a reward is granted only then. `advertiser` names who served it.
    using RewardedVideoCallback = std::function<void(bool completed, const std::string& advertiser)>;

    virtual ~AdService() = default;

    /// Shows a full-screen ad over everything. The caller goes on at once (usually it loads its
    /// next scene; the ad stays on top across scene loads until it closes).
    virtual void ShowInterstitial() = 0;
    /// Shows the banner strip (a second call while it is shown changes nothing). It stays across
    /// scene loads until HideBanner.
    virtual void ShowBanner(BannerPosition position, BannerSize size) = 0;
    /// Removes the banner; nothing happens when none is shown.
    virtual void HideBanner() = 0;
    /// Shows a rewarded video and calls `onClosed` exactly once when it closes. When no video can
    /// be shown (no connection, another full-screen ad open) `onClosed` runs at once with
    /// completed false.
    virtual void ShowRewardedVideo(RewardedVideoCallback onClosed) = 0;

    /// Whether a full-screen ad or video is open now.
    virtual bool FullScreenShowing() const = 0;
    virtual bool BannerShowing() const = 0;
};
