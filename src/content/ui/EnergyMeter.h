#pragma once
#include "platform/core/Vec2.h"

class ReplayProperties;
namespace ql {
class GameObject;
class Text;
}  // namespace ql

/// Where the campaign energy comes back on screen: the regeneration engine with this game's timer
/// values, its amount read-out ("12/30 Energy") and its countdown ("mm:ss", empty at the cap).
class EnergyMeter {
public:
    /// One point every five minutes, up to 30.
    static constexpr int Period = 300;
    static constexpr int Cap = 30;

    /// Adds the timer record and the engine to `holderObject`, which carries the screen's profile
    /// holder; the engine writes the two read-outs (either may be null).
    static ReplayProperties& Attach(ql::GameObject& holderObject, ql::Text* amount, ql::Text* countdown);
    /// A small countdown read-out (object "TextEnergyRegen") under a pill.
    static ql::Text& CountdownLabel(ql::GameObject& parent, ql::Vec2 at, ql::Vec2 offset, ql::Vec2 size);
    /// The hub's energy: a pill (object "EnergyPill", value "TextEnergy") at `offset` from the
    /// top left of `canvas`, with its countdown below, and the engine on `holderObject`.
    static ReplayProperties& Hub(ql::GameObject& canvas, ql::GameObject& holderObject, ql::Vec2 offset, float width);
};
