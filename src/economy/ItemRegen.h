#pragma once

namespace ql {
class Button;
class Text;
}  // namespace ql

/// One timer of the regeneration engine. Everything but the countdown comes from the screen's
/// layout.
class ItemRegen {
public:
    /// Seconds to the timer's next event.
    double inTimeDelay = 0.0;
    /// Length of one period, in seconds.
    int maxTimeDelay = 300;
    /// Cap of the energy balance (the energy timer only).
    int maxItemIn = 30;
    /// Countdown read-out ("mm:ss").
    ql::Text* textViewRegen = nullptr;
    /// Amount read-out ("12/30 Energy"; the energy timer only).
    ql::Text* textView = nullptr;
    /// A button the timer locks while it runs.
    ql::Button* button = nullptr;
    bool Enable = true;
    bool Show = false;
};
