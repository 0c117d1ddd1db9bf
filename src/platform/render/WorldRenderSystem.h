#pragma once
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Vec2.h"
#include "platform/render/TextureCache.h"

namespace ql {

class Camera;
class WorldRenderer;

/// Draws the world under the main camera (render order 0, before the UI): every enabled world
/// renderer whose bounds meet the view, in depth order (see WorldRenderer). Without a camera the
/// view is centred on the origin with a half height of 5 units. On software renderers the shapes
/// are filled on the CPU as outlines with exact edge coverage (the renderer's FrameRaster).
class WorldRenderSystem : public EngineSystem {
public:
    enum class RasterMode {
        /// Outlines filled on the CPU on software renderers, the renderer's triangles elsewhere.
        Auto,
        /// The renderer's triangles always.
        Never,
    };
    void SetRasterMode(RasterMode m) { rasterMode_ = m; }

    WorldRenderSystem();
    ~WorldRenderSystem() override;

    void Add(WorldRenderer& r);
    void Remove(WorldRenderer& r);
    void AddCamera(Camera& c);
    void RemoveCamera(Camera& c);

    /// See Camera::main().
    Camera* MainCamera() const;
    /// The world → canvas transform of the main camera (or the default view).
    Affine ViewTransform() const;
    /// The painted textures of this engine.
    TextureCache& textures() { return textures_; }

    /// Renderers drawn and triangles handed to the renderer in the last frame.
    size_t drawnLastFrame() const { return drawn_; }
    size_t trianglesLastFrame() const { return triangles_; }
    size_t rendererCount() const { return renderers_.size(); }

    void Render(Renderer2D& renderer) override;
    int RenderOrder() const override { return 0; }

private:
    std::vector<WorldRenderer*> renderers_;
    std::vector<Camera*> cameras_;
    std::vector<WorldRenderer*> sorted_;
    uint64_t serial_ = 0;
    size_t drawn_ = 0, triangles_ = 0;
    RasterMode rasterMode_ = RasterMode::Auto;
    TextureCache textures_;
};

}  // namespace ql
