/*
 * Keeps a drawing's local bounds until the mesh changes, and hands the mesh to the draw list
 * mapped from local space to the canvas.
 */
#include "platform/render/ShapeRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/render/WorldDrawList.h"

namespace ql {

Rect ShapeRenderer::LocalBounds() const {
    if (boundsDirty_) {
        localBounds_ = mesh_.Bounds();
        boundsDirty_ = false;
    }
    return localBounds_;
}

void ShapeRenderer::Draw(WorldDrawList& list) {
    list.AddMesh(mesh_, list.view() * transform().LocalToWorld(), WorldColorEffect::From(color, properties()));
}

}  // namespace ql
