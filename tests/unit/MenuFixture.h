#pragma once
// What the menu tests (hub, level map) share: the game's content over a fresh data directory, a
// simulated wall clock, an advertising service and a link handler that only record, and record
// and preference helpers.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "content/ContentRegistry.h"
#include "data/DataRader.h"
#include "data/PlayerDb.h"
#include "data/PublicClass.h"
#include "data/Stamp.h"
#include "platform/core/WallClock.h"
#include "platform/host/UrlOpener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/Ads.h"

/// Records what the screens ask of the advertising service.
class RecordingAds : public AdService {
public:
    int interstitials = 0;
    int banners = 0;
    void ShowInterstitial() override { ++interstitials; }
    void ShowBanner(BannerPosition, BannerSize) override { ++banners; }
    void HideBanner() override {}
    void ShowRewardedVideo(RewardedVideoCallback onClosed) override { onClosed(false, ""); }
    bool FullScreenShowing() const override { return false; }
    bool BannerShowing() const override { return banners > 0; }
};

class MenuTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterContent();
        auto recorder = std::make_unique<RecordingAds>();
        ads = recorder.get();
        Ads::Use(std::move(recorder));
        ql::UrlOpener::SetHandler([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        SetClock("2026-01-05 12:00:00");
    }
    void TearDown() override {
        ql::UrlOpener::SetHandler(nullptr);
        Ads::Use(nullptr);
        ql::WallClock::UseSystemClock();
        PublicClass::level = 1;
        PublicClass::ScenePrev.clear();
        PublicClass::SceneNext.clear();
        PublicClass::typeLoading = 0;
        PublicClass::indexNotify = 0;
        PublicClass::stringNotify = nullptr;
        EngineTest::TearDown();
        RegisterContent();  // the real scenes again, after any stand-in
    }

    /// Puts the wall clock at a local time "YYYY-MM-DD HH:MM:SS".
    static void SetClock(const std::string& when) { ql::WallClock::Simulate(*ql::WallClock::ParseLocal(when)); }
    /// A stamp `seconds` away from the clock's current time (negative: in the past).
    static std::string StampFromNow(double seconds) { return Stamp::Format(DateTime::Now().AddSeconds(seconds)); }

    template <class T>
    static T LoadRecord() {
        return DataRader::Load<T>(DataRader::RecordName(T::RecordName));
    }
    template <class T>
    static void EditRecord(const std::function<void(T&)>& edit) {
        T record = LoadRecord<T>();
        edit(record);
        ASSERT_TRUE(DataRader::Save(DataRader::RecordName(T::RecordName), record));
    }

    /// An object by name or slash path; the path may also start at any named object
    /// ("ViewContent/1/Plate").
    ql::GameObject* Object(const std::string& path) const {
        if (auto* o = engine->FindIncludingInactive(path)) return o;
        const size_t slash = path.find('/');
        if (slash == std::string::npos) return nullptr;
        auto* first = engine->FindIncludingInactive(path.substr(0, slash));
        return first ? first->FindChild(path.substr(slash + 1)) : nullptr;
    }
    bool Shown(const std::string& path) const {
        auto* o = Object(path);
        return o && o->activeInHierarchy();
    }
    std::string TextOf(const std::string& path) const {
        auto* o = Object(path);
        auto* t = o ? o->GetComponentInChildren<ql::Text>(true) : nullptr;
        return t ? t->text : "<no text at " + path + ">";
    }
    ql::Button* ButtonAt(const std::string& path) const {
        auto* o = Object(path);
        return o ? o->GetComponent<ql::Button>() : nullptr;
    }
    /// Clicks a button as a tap does; false when it is absent or cannot be used.
    bool Tap(const std::string& path) {
        auto* b = ButtonAt(path);
        return b && b->Click();
    }
    /// Loads a scene alone and runs frames until its behaviours have started.
    void Open(const char* scene, int frames = 3) {
        engine->LoadScene(scene);
        Frames(frames);
    }

    RecordingAds* ads = nullptr;
    std::vector<std::string> opened;
};
