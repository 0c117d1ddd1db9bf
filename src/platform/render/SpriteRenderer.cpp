/*
 * Turns a sprite into one to three quads for the draw list. The tinted picture comes first; a fill
 * and then a lift go over it as coloured silhouettes on the same corners. Texture and pixels both
 * come from the world render system's cache.
 */
#include "platform/render/SpriteRenderer.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/FrameRaster.h"
#include "platform/render/WorldDrawList.h"
#include "platform/render/WorldRenderSystem.h"

namespace ql {

// The pivot lands on the object's origin: size (2, 4) with pivot (0.5, 0.5) spans x -1..1 and y
// -2..2.
Rect SpriteRenderer::LocalRect() const {
    return {-sprite.pivot.x * sprite.size.x, -sprite.pivot.y * sprite.size.y, sprite.size.x, sprite.size.y};
}

Rect SpriteRenderer::bounds() const { return sprite.valid() ? WorldBoundsOf(LocalRect()) : Rect{}; }

void SpriteRenderer::Draw(WorldDrawList& list) {
    if (!sprite.valid()) return;
    TextureCache& cache = engine().GetSystem<WorldRenderSystem>().textures();
    const TextureId tex = cache.Get(list.renderer(), sprite.texture);
    if (!tex) return;
    const Rect r = LocalRect();
    float x0 = r.x, x1 = r.x + r.w, y0 = r.y, y1 = r.y + r.h;
    // Swapping edges mirrors the picture inside its rectangle, not about the pivot, so bounds()
    // holds for flipped sprites too.
    if (flipX) std::swap(x0, x1);
    if (flipY) std::swap(y0, y1);
    const Affine m = list.view() * transform().LocalToWorld();
    // Texture rows run from the top: uv (0,0) is the picture's top-left corner.
    const Vec2 corners[4] = {m.Apply({x0, y1}), m.Apply({x1, y1}), m.Apply({x1, y0}), m.Apply({x0, y0})};
    const WorldColorEffect fx = WorldColorEffect::From(color, properties());
    RasterImage image;
    if (const auto* px = cache.Pixels(sprite.texture, &image.width, &image.height)) image.rgba = px->data();
    list.AddQuad(tex, image, corners, sprite.uv, fx.tint);
    if (!fx.LiftsOrFills()) return;
    const TextureId white = cache.GetSilhouette(list.renderer(), sprite.texture);
    if (!white) return;
    image.silhouette = true;
    // Over the picture: fill mixes towards its colour, the lift towards white.
    if (fx.fillPhase > 0.f) list.AddQuad(white, image, corners, sprite.uv, fx.fill.WithAlpha(fx.fillPhase * fx.tint.a));
    // Splits the lift into colour and strength: (0.2, 0.4, 0) becomes colour (0.5, 1, 0) at alpha
    // 0.4. The check also avoids dividing by zero.
    const float lift = std::max({fx.lift.r, fx.lift.g, fx.lift.b});
    if (lift > 0.f) {
        const Color c{fx.lift.r / lift, fx.lift.g / lift, fx.lift.b / lift, lift * fx.tint.a};
        list.AddQuad(white, image, corners, sprite.uv, c);
    }
}

}  // namespace ql
