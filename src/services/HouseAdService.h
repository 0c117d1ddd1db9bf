#pragma once
#include "platform/core/Handle.h"
#include "services/AdService.h"

/// The shipped advertising service: house ads, promoting the game's own features, drawn by the
/// game itself. Like any ad service it needs a connection (CheckInternet::Online): offline it
/// shows nothing, and a rewarded video reports not completed at once.
///
/// - Full-screen ad (HouseAdInterstitial): closes itself after the setting "houseAdSeconds"
///   (default 5); its close button appears after "houseAdCloseDelay" (default 1.5).
/// - Banner: a strip at the top (or bottom) of the screen until HideBanner.
/// - Rewarded video (HouseAdVideo): a countdown of "houseAdVideoSeconds" (default 5); closing it
///   early reports completed false; watched to the end it reports true and closes itself
///   "houseAdVideoLinger" (default 1.5) seconds later.
///
/// The overlays are objects kept across scene loads (a caller may load its next scene right after
/// asking), built from the content templates "HouseAdInterstitial", "HouseAdBanner" and
/// "HouseAdVideo". While a full-screen ad or video is open the game's time scale is 0, as when a
/// real ad takes over the app (HouseAdOverlay); the overlays count the engine's unscaled frame
/// time, which headless runs advance by a fixed step per frame, so scripts can wait them out.
/// At most one full-screen ad or video is open at a time.
class HouseAdService : public AdService {
public:
    static constexpr const char* Advertiser = "HouseAds";
    static constexpr const char* InterstitialTemplate = "HouseAdInterstitial";
    static constexpr const char* BannerTemplate = "HouseAdBanner";
    static constexpr const char* VideoTemplate = "HouseAdVideo";

    void ShowInterstitial() override;
    void ShowBanner(BannerPosition position, BannerSize size) override;
    void HideBanner() override;
    void ShowRewardedVideo(RewardedVideoCallback onClosed) override;
    bool FullScreenShowing() const override;
    bool BannerShowing() const override;

private:
    static ql::GameObject* SpawnOverlay(const char* templateName);

    ql::Ref<ql::GameObject> interstitial_;
    ql::Ref<ql::GameObject> banner_;
    ql::Ref<ql::GameObject> video_;
};
