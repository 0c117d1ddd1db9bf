#pragma once
#include "platform/core/Behaviour.h"

/// Base of the full-screen house-ad overlays (the root behaviour of their templates). While one
/// is open the game's time scale is 0; Close() brings back the time scale found on opening
/// (unless someone changed it meanwhile), lets the subclass report, and removes the overlay.
/// The overlay's own clock is the engine's unscaled frame time.
class HouseAdOverlay : public ql::Behaviour {
public:
    /// Bound to the overlay's close button; also called when the overlay's time is up.
    /// Does nothing after the first call.
    void Close();
    bool closed() const { return closed_; }
    /// Unscaled seconds since the overlay opened.
    float elapsed() const { return elapsed_; }

    void Awake() override;
    void Update() override;
    const ql::OperationTable* Operations() const override;

protected:
    /// Runs once per frame with the unscaled frame time, after elapsed() has advanced.
    virtual void Tick() {}
    /// Runs once, in Close(), after the time scale came back and before the overlay is removed.
    virtual void OnClosed() {}

private:
    float timeScaleBefore_ = 1.f;
    float elapsed_ = 0.f;
    bool closed_ = false;
};
