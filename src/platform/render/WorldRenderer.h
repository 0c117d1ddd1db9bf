#pragma once
#include <cstdint>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Vec2.h"
#include "platform/render/WorldPropertyBlock.h"

namespace ql {

class WorldDrawList;

/// Something drawn in the world under the main camera: shapes, sprites, puppets, particles.
/// Drawn in ascending `sortingOrder`; equal orders draw farther objects (larger transform z)
/// first, then in the order they were enabled. Renderers join the drawing while enabled and
/// active; they cost nothing per frame otherwise.
class WorldRenderer : public Component {
public:
    /// Multiplies the drawing: tint and alpha.
    Color color = Colors::White;
    int sortingOrder = 0;

    /// Named drawing parameters of this renderer (see WorldPropertyBlock for the names the
    /// drawing understands).
    const WorldPropertyBlock& properties() const { return properties_; }
    /// Replaces this renderer's parameters with a copy of `block`.
    void SetPropertyBlock(const WorldPropertyBlock& block) { properties_ = block; }
    /// Copies this renderer's parameters into `block`.
    void GetPropertyBlock(WorldPropertyBlock& block) const { block = properties_; }
    void SetColorProperty(std::string_view name, Color c) { properties_.SetColor(name, c); }
    void SetFloatProperty(std::string_view name, float v) { properties_.SetFloat(name, v); }

    /// The world-space axis-aligned bounds of what it draws now (empty rectangle when nothing).
    virtual Rect bounds() const = 0;
    /// Adds its triangles to the frame's draw list (list.view() maps world to canvas).
    virtual void Draw(WorldDrawList& list) = 0;

    bool WantsFrameHooks() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;

    /// The world bounds of `local` (a rectangle in this object's local space).
    Rect WorldBoundsOf(const Rect& local) const;

private:
    friend class WorldRenderSystem;
    uint64_t drawSerial_ = 0;
    size_t slot_ = 0;  // place in the render system's list while registered
    bool registered_ = false;
    WorldPropertyBlock properties_;
};

}  // namespace ql
