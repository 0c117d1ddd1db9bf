#pragma once
#include "platform/render/TextureCache.h"
#include "platform/render/WorldRenderer.h"

namespace ql {

/// Draws a painted texture (a Sprite of the texture cache) as a quad in its object's space,
/// tinted by `color`; "_Black" and "_FillColor"/"_FillPhase" draw a silhouette of the picture
/// over it. Draws nothing without a valid sprite.
class SpriteRenderer : public WorldRenderer {
public:
    Sprite sprite;
    bool flipX = false;
    bool flipY = false;

    Rect bounds() const override;
    void Draw(WorldDrawList& list) override;
    /// The quad in the object's local space.
    Rect LocalRect() const;
};

}  // namespace ql
