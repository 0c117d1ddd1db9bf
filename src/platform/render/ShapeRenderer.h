#pragma once
#include "platform/render/WorldMesh.h"
#include "platform/render/WorldRenderer.h"

namespace ql {

/// Draws a procedural vector drawing (a WorldMesh in the object's local space), built once and
/// kept: ground strips, props, effects, backdrops. Change it through Edit() or SetMesh().
class ShapeRenderer : public WorldRenderer {
public:
    const WorldMesh& mesh() const { return mesh_; }
    /// The mesh for changes; its bounds are measured again on the next query.
    WorldMesh& Edit() {
        boundsDirty_ = true;
        return mesh_;
    }
    void SetMesh(WorldMesh mesh) {
        mesh_ = std::move(mesh);
        boundsDirty_ = true;
    }
    /// The mesh's bounds in the object's local space.
    Rect LocalBounds() const;

    Rect bounds() const override { return WorldBoundsOf(LocalBounds()); }
    void Draw(WorldDrawList& list) override;

private:
    WorldMesh mesh_;
    mutable Rect localBounds_{};
    mutable bool boundsDirty_ = true;
};

}  // namespace ql
