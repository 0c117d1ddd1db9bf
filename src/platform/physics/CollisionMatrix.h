#pragma once
#include <cstdint>
#include <string_view>

namespace ql {

/// Which object layers touch each other in the physics world (Layers.h names the 32 layers).
/// Process-wide, like the layer names; every pair collides until told otherwise. Changes take
/// effect at the next physics step, also for contacts that already exist (they end with exit
/// reports when their pair stops colliding).
class CollisionMatrix {
public:
    /// Sets whether layers `a` and `b` (0..31) collide. Out-of-range layers are ignored.
    static void SetCollides(int a, int b, bool collide);
    /// Same by layer name; false (and a log line) when a name is not a defined layer.
    static bool SetCollides(std::string_view a, std::string_view b, bool collide);
    /// Whether the two layers collide; out-of-range layers never collide.
    static bool Collides(int a, int b);
    /// Every pair collides again.
    static void Reset();
    /// Grows on every change; the physics world re-filters its contacts when it moves.
    static uint32_t version();
};

}  // namespace ql
