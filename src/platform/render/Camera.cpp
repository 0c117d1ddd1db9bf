/*
 * Maps between world units and canvas pixels for an orthographic view, and keeps the camera
 * registered with WorldRenderSystem while it is enabled. WorldToCanvas builds its matrix from the
 * object's position, rotation and orthographicSize, and ViewRect inverts that same matrix, so the
 * two agree.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Renderer2D.h"
#include "platform/render/WorldRenderSystem.h"

namespace ql {

float Camera::aspect() const {
    return static_cast<float>(Renderer2D::LogicalWidth) / static_cast<float>(Renderer2D::LogicalHeight);
}

float Camera::PixelsPerUnit() const {
    // Size 5 on the 720-pixel-high canvas gives 720 / 10 = 72 pixels a unit. The lower bound keeps
    // a zero or negative size from dividing by zero or mirroring the view.
    return static_cast<float>(Renderer2D::LogicalHeight) / (2.f * std::max(orthographicSize, 1e-4f));
}

Affine Camera::ViewTransform(Vec2 center, float size, float rotationDegrees) {
    const float ppu = static_cast<float>(Renderer2D::LogicalHeight) / (2.f * std::max(size, 1e-4f));
    const Affine toCanvas{ppu, 0.f, 0.f, -ppu, Renderer2D::LogicalWidth * 0.5f, Renderer2D::LogicalHeight * 0.5f};
    // Applied right to left: the centre moves to the origin, the camera's rotation is undone, then
    // the scale flips y and puts the origin in the middle of the canvas.
    return toCanvas * Affine::Rotate(-rotationDegrees) * Affine::Translate(-center);
}

Affine Camera::WorldToCanvas() const {
    return ViewTransform(transform().position(), orthographicSize, transform().rotation());
}

Rect Camera::ViewRect() const {
    const Affine inv = WorldToCanvas().Inverse();
    const float w = static_cast<float>(Renderer2D::LogicalWidth), h = static_cast<float>(Renderer2D::LogicalHeight);
    // All four corners are needed, since under rotation any of them can be the extreme one.
    const Vec2 c[4] = {inv.Apply({0, 0}), inv.Apply({w, 0}), inv.Apply({0, h}), inv.Apply({w, h})};
    Vec2 lo = c[0], hi = c[0];
    for (const Vec2& p : c) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Camera* Camera::main() {
    if (!Engine::Exists()) return nullptr;
    auto* s = Engine::Get().FindSystem<WorldRenderSystem>();
    return s ? s->MainCamera() : nullptr;
}

void Camera::OnEnable() { engine().GetSystem<WorldRenderSystem>().AddCamera(*this); }

void Camera::OnDisable() {
    // Without a render system there is no registration to undo.
    if (auto* s = engine().FindSystem<WorldRenderSystem>()) s->RemoveCamera(*this);
}

}  // namespace ql
