/*
 * Registers a component with the render system while it is enabled, and turns local rectangles
 * into the world bounds which that system tests against the view.
 */
#include "platform/render/WorldRenderer.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/WorldRenderSystem.h"

namespace ql {

void WorldRenderer::OnEnable() { engine().GetSystem<WorldRenderSystem>().Add(*this); }

void WorldRenderer::OnDisable() {
    if (auto* s = engine().FindSystem<WorldRenderSystem>()) s->Remove(*this);
}

Rect WorldRenderer::WorldBoundsOf(const Rect& local) const {
    // An empty rectangle at the local origin stands for "draws nothing" and must stay empty, not
    // become a point at the object's position.
    if (local.w <= 0.f && local.h <= 0.f && local.x == 0.f && local.y == 0.f) return {};
    const Affine m = transform().LocalToWorld();
    const Vec2 c[4] = {m.Apply({local.x, local.y}), m.Apply({local.x + local.w, local.y}),
                       m.Apply({local.x, local.y + local.h}), m.Apply({local.x + local.w, local.y + local.h})};
    // Rotation can make any corner the extreme one: a unit square turned by 45 degrees has bounds
    // about 1.41 wide.
    Vec2 lo = c[0], hi = c[0];
    for (const Vec2& p : c) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace ql
