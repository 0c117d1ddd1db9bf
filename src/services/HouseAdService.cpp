/*
 * Each request checks the connection, checks what is already open, spawns a template that survives
 * scene loads and then sets its fields. The handles are the only record of what is open:
 * FullScreenShowing and BannerShowing ask whether they are alive, so an overlay need not report
 * back when it removes itself. A rewarded video that cannot be shown still answers its callback,
 * through one shared refusal path.
 */
#include "services/HouseAdService.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/files/Settings.h"
#include "platform/ui/UIRect.h"
#include "services/CheckInternet.h"
#include "services/HouseAdInterstitial.h"
#include "services/HouseAdVideo.h"

namespace {
float SettingSeconds(const char* key, double fallback) {
    const double v = ql::Settings::Number(key, fallback);
    // A negative setting falls back to the default, but 0 is kept; an interstitial of 0 seconds
    // closes on its first tick.
    return static_cast<float>(v >= 0.0 ? v : fallback);
}
}  // namespace

ql::GameObject* HouseAdService::SpawnOverlay(const char* templateName) {
    if (!ql::Engine::Exists()) {
        ql::Log::Warning(std::string("house ads: no engine to show \"") + templateName + "\" on");
        return nullptr;
    }
    ql::Engine& engine = ql::Engine::Get();
    ql::GameObject* root = engine.Spawn(templateName, {0, 0});
    if (!root) {
        ql::Log::Error(std::string("house ads: the template \"") + templateName + "\" is not registered");
        return nullptr;
    }
    engine.DontDestroyOnLoad(*root);
    return root;
}

bool HouseAdService::FullScreenShowing() const { return interstitial_.alive() || video_.alive(); }
bool HouseAdService::BannerShowing() const { return banner_.alive(); }

void HouseAdService::ShowInterstitial() {
    if (!CheckInternet::Online()) {
        ql::Log::Debug("house ads: offline, no full-screen ad");
        return;
    }
    if (FullScreenShowing()) return;
    ql::GameObject* root = SpawnOverlay(InterstitialTemplate);
    if (!root) return;
    if (auto* ad = root->GetComponent<HouseAdInterstitial>()) {
        ad->seconds = SettingSeconds("houseAdSeconds", 5.0);
        ad->closeDelay = SettingSeconds("houseAdCloseDelay", 1.5);
    } else {
        ql::Log::Error("house ads: the full-screen template has no HouseAdInterstitial");
        // Without its behaviour the overlay would have nothing to close it, and it would stay
        // across scene loads, so it is removed at once.
        ql::Engine::Get().Destroy(*root);
        return;
    }
    interstitial_.Reset(root);
}

void HouseAdService::ShowBanner(BannerPosition position, BannerSize) {
    if (!CheckInternet::Online()) {
        ql::Log::Debug("house ads: offline, no banner");
        return;
    }
    // A banner that is already up is reused, and its position is still applied below.
    if (!banner_.alive()) {
        ql::GameObject* root = SpawnOverlay(BannerTemplate);
        if (!root) return;
        banner_.Reset(root);
    }
    // The template lays the strip out at the top; a bottom banner mirrors its anchors.
    if (ql::GameObject* strip = banner_->FindChild("Strip"))
        if (auto* rect = strip->GetComponent<ql::UIRect>()) {
            const float y = position == BannerPosition::Top ? 0.f : 1.f;
            // Anchors and pivot move together: at 0 the strip's top edge sits on its parent's top,
            // at 1 its bottom edge sits on the parent's bottom, before anchoredPosition is added.
            rect->anchorMin.y = rect->anchorMax.y = rect->pivot.y = y;
        }
}

void HouseAdService::HideBanner() {
    if (banner_.alive()) ql::Engine::Get().Destroy(*banner_.get());
    // Emptying the handle makes BannerShowing() false at once, without relying on when the engine
    // removes the object.
    banner_.Reset();
}

void HouseAdService::ShowRewardedVideo(RewardedVideoCallback onClosed) {
    // Runs the callback before ShowRewardedVideo returns, so callers must be ready for an answer
    // during the call. An empty callback is allowed.
    auto refuse = [&](const char* why) {
        ql::Log::Debug(std::string("house ads: no rewarded video (") + why + ")");
        if (onClosed) onClosed(false, Advertiser);
    };
    if (!CheckInternet::Online()) return refuse("offline");
    if (FullScreenShowing()) return refuse("another ad is open");
    ql::GameObject* root = SpawnOverlay(VideoTemplate);
    if (!root) return refuse("no template");
    auto* video = root->GetComponent<HouseAdVideo>();
    if (!video) {
        ql::Engine::Get().Destroy(*root);
        return refuse("the template has no HouseAdVideo");
    }
    video->seconds = SettingSeconds("houseAdVideoSeconds", 5.0);
    video->linger = SettingSeconds("houseAdVideoLinger", 1.5);
    video->advertiser = Advertiser;
    // The callback is moved only here, after the last refusal, because refuse() holds it by
    // reference and would otherwise find it emptied.
    video->onClosed = std::move(onClosed);
    video_.Reset(root);
}
