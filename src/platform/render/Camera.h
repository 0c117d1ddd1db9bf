#pragma once
#include "platform/core/Component.h"
#include "platform/core/Vec2.h"

namespace ql {

/// An orthographic world camera at its object's position (and rotation). `orthographicSize` is
/// half the visible height in world units; the width follows the canvas aspect (16:9). World y
/// points up, canvas y down. The same mapping serves drawing and pointer input.
class Camera : public Component {
public:
    /// Half the visible height, world units (> 0).
    float orthographicSize = 5.f;
    /// Filled behind the world when its alpha is above 0 (the renderer's clear colour otherwise).
    Color backgroundColor = Colors::Clear;

    /// Width / height of the view (the canvas aspect).
    float aspect() const;
    /// Canvas pixels per world unit.
    float PixelsPerUnit() const;
    /// World → canvas pixels (1280×720, origin top-left, y down).
    Affine WorldToCanvas() const;
    Vec2 WorldToScreen(Vec2 world) const { return WorldToCanvas().Apply(world); }
    /// Canvas pixels (pointer positions) → world.
    Vec2 ScreenToWorld(Vec2 canvas) const { return WorldToCanvas().Inverse().Apply(canvas); }
    /// The visible world rectangle (its bounds when the camera is rotated).
    Rect ViewRect() const;

    /// The camera that draws the world: the first enabled camera on an object tagged
    /// "MainCamera", else the first enabled camera; null when there is none.
    static Camera* main();

    /// The world → canvas transform of a camera at `center` with `size`, unrotated.
    static Affine ViewTransform(Vec2 center, float size, float rotationDegrees = 0.f);

    bool WantsFrameHooks() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ql
