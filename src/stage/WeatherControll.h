#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "stage/Weather.h"

/// Picks the battle's weather when it starts: a uniform draw r from 0 to the number of weathers
/// selects the weather i with i < r < i + 1 (none when r is a whole number), whose effect is
/// spawned under the main camera. It also hides the in-level tutorial panel once that tutorial has
/// been finished ("IsTutorialGame" 1).
class WeatherControll : public ql::Behaviour {
public:
    /// The in-level tutorial panel (scene value; may be absent).
    ql::Ref<ql::GameObject> PanelTutorialGame;
    std::vector<Weather> weathers;

    void Start() override;
    bool WantsFrameHooks() const override { return false; }

    /// The weather a draw `r` selects; -1 for none.
    int Pick(float r) const;
    /// The effect spawned at start (null when none).
    ql::GameObject* effect() const { return effect_.get(); }

private:
    ql::Ref<ql::GameObject> effect_;
};
