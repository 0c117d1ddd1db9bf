#pragma once
#include <string>

#include "content/battlefield/BattlefieldTheme.h"

namespace ql {
class Engine;
class GameObject;
}  // namespace ql

/// The hour a battle is fought at: each chapter of five levels walks through the day in its own
/// place (morning, noon, afternoon, evening, then the chapter's last fight at nightfall), so two
/// neighbouring levels never look alike. The sky, the distant ridges and the ground take the
/// hour's light; `shade` tints the whole field but the fighters and the grass in front.
struct TimeOfDay {
    std::string name;
    BattlefieldTheme theme;
    /// Laid over the field (alpha 0: none).
    ql::Color shade;

    /// The hour of `level` (levels 1-5 run through the hours, then 6-10, …) applied to its theme.
    static TimeOfDay For(int level);
    /// Hangs the shade under the main camera (nothing when it has no alpha).
    void LayShade(ql::Engine& engine, ql::GameObject& camera) const;
};
