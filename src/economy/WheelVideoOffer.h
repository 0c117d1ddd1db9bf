#pragma once

/// The lucky wheel as the confirmation box sees it. Offline at the wheel's video step the wheel
/// asks notice 102 ("watch a video for a spin?"); answered No, the box lets the running wheel
/// skip that step. The wheel screen implements this; the one made last is the running one, until
/// it goes.
class WheelVideoOffer {
public:
    /// The running wheel; nullptr when none is open.
    static WheelVideoOffer* Running() { return running_; }

    /// Moves the day's spin ladder past the video step.
    virtual void actionSkipWatchVideo() = 0;

    WheelVideoOffer(const WheelVideoOffer&) = delete;
    WheelVideoOffer& operator=(const WheelVideoOffer&) = delete;

protected:
    WheelVideoOffer() { running_ = this; }
    virtual ~WheelVideoOffer() {
        if (running_ == this) running_ = nullptr;
    }

private:
    inline static WheelVideoOffer* running_ = nullptr;
};
