#include "services/HouseAdOverlay.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"

void HouseAdOverlay::Awake() {
    timeScaleBefore_ = ql::Time::timeScale();
    ql::Time::SetTimeScale(0.f);
}

void HouseAdOverlay::Update() {
    if (closed_) return;
    elapsed_ += ql::Time::unscaledDeltaTime();
    Tick();
}

void HouseAdOverlay::Close() {
    if (closed_) return;
    closed_ = true;
    // A screen under the ad may have set its own time scale meanwhile (a confirmed notice
    // unfreezes the game); that choice wins over the one found on opening.
    if (ql::Time::timeScale() == 0.f) ql::Time::SetTimeScale(timeScaleBefore_);
    engine().Destroy(gameObject());
    OnClosed();
}

const ql::OperationTable* HouseAdOverlay::Operations() const {
    static const auto table = ql::OperationTable::Of<HouseAdOverlay>({{"Close", &HouseAdOverlay::Close}});
    return &table;
}
