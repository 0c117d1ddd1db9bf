/*
 * Keeps one row of ignore bits per layer and writes each pair into both layers' rows, so a lookup
 * reads only one of them. Edits raise a version number, which the physics world compares before a
 * step to decide whether its fixtures need filtering again.
 */
#include "platform/physics/CollisionMatrix.h"

#include <string>

#include "platform/core/Layers.h"
#include "platform/core/Log.h"

namespace ql {
namespace {
// Bit b of rows[a] is set when layers a and b do NOT collide (all-zero = everything collides).
uint32_t g_ignore[Layers::Count] = {};
uint32_t g_version = 1;
}  // namespace

void CollisionMatrix::SetCollides(int a, int b, bool collide) {
    if (a < 0 || b < 0 || a >= Layers::Count || b >= Layers::Count) return;
    // Both rows change together, so row a alone shows whether the pair changed. Ignoring layers 2
    // and 5 sets bit 5 of row 2 and bit 2 of row 5; doing it twice raises the version once.
    const uint32_t before = g_ignore[a];
    if (collide) {
        g_ignore[a] &= ~(1u << b);
        g_ignore[b] &= ~(1u << a);
    } else {
        g_ignore[a] |= 1u << b;
        g_ignore[b] |= 1u << a;
    }
    if (g_ignore[a] != before) ++g_version;
}

bool CollisionMatrix::SetCollides(std::string_view a, std::string_view b, bool collide) {
    const int la = Layers::NameToLayer(a), lb = Layers::NameToLayer(b);
    if (la < 0 || lb < 0) {
        Log::Warning("collision matrix: no layer named \"" + std::string(la < 0 ? a : b) + "\"");
        return false;
    }
    SetCollides(la, lb, collide);
    return true;
}

bool CollisionMatrix::Collides(int a, int b) {
    if (a < 0 || b < 0 || a >= Layers::Count || b >= Layers::Count) return false;
    return (g_ignore[a] & (1u << b)) == 0;
}

void CollisionMatrix::Reset() {
    for (auto& row : g_ignore) row = 0;
    ++g_version;
}

uint32_t CollisionMatrix::version() { return g_version; }

}  // namespace ql
