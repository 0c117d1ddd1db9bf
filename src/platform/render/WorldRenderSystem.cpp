/*
 * Turns the registered renderers and cameras into one frame: the main camera gives the view,
 * renderers whose bounds miss it are dropped, and the rest are sorted and draw themselves into one
 * WorldDrawList, flushed at the end. Registration keeps its state inside the renderer (flag, slot,
 * serial), so leaving the list needs no search. The lists hold plain pointers and own nothing, so
 * a renderer or camera must be removed before it is destroyed.
 */
#include "platform/render/WorldRenderSystem.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/FrameRaster.h"
#include "platform/render/WorldDrawList.h"
#include "platform/render/WorldMesh.h"
#include "platform/render/WorldRenderer.h"

namespace ql {
namespace {
// Touching edges count as overlapping, so bounds with no width or no height can still meet the
// view.
bool Overlaps(const Rect& a, const Rect& b) {
    return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}
}  // namespace

WorldRenderSystem::WorldRenderSystem() = default;
WorldRenderSystem::~WorldRenderSystem() = default;

void WorldRenderSystem::Add(WorldRenderer& r) {
    if (r.registered_) return;
    r.registered_ = true;
    // A fresh serial on each registration puts a re-enabled renderer after its equals in order and
    // depth.
    r.drawSerial_ = ++serial_;
    r.slot_ = renderers_.size();
    renderers_.push_back(&r);
}

void WorldRenderSystem::Remove(WorldRenderer& r) {
    if (!r.registered_) return;
    r.registered_ = false;
    // The list's order does not matter (drawing sorts by depth and serial): the last one fills
    // the gap.
    WorldRenderer* last = renderers_.back();
    // When `r` is itself the last entry, these two writes change nothing and the pop removes it.
    renderers_[r.slot_] = last;
    last->slot_ = r.slot_;
    renderers_.pop_back();
}

void WorldRenderSystem::AddCamera(Camera& c) {
    if (std::find(cameras_.begin(), cameras_.end(), &c) == cameras_.end()) cameras_.push_back(&c);
}

void WorldRenderSystem::RemoveCamera(Camera& c) { std::erase(cameras_, &c); }

Camera* WorldRenderSystem::MainCamera() const {
    for (Camera* c : cameras_)
        if (c->gameObject().CompareTag("MainCamera")) return c;
    // With no tagged camera, the one registered earliest is used, so the order of this list
    // matters.
    return cameras_.empty() ? nullptr : cameras_.front();
}

Affine WorldRenderSystem::ViewTransform() const {
    if (Camera* c = MainCamera()) return c->WorldToCanvas();
    return Camera::ViewTransform({0.f, 0.f}, 5.f);
}

void WorldRenderSystem::Render(Renderer2D& renderer) {
    drawn_ = 0;
    triangles_ = 0;
    Camera* cam = MainCamera();
    if (renderers_.empty() && !(cam && cam->backgroundColor.a > 0.f)) return;
    WorldDrawList list(renderer, rasterMode_ == RasterMode::Auto ? renderer.raster() : nullptr);
    list.SetView(ViewTransform());
    if (cam && cam->backgroundColor.a > 0.f) {
        WorldMesh bg;
        bg.Rect({0.f, 0.f, static_cast<float>(Renderer2D::LogicalWidth), static_cast<float>(Renderer2D::LogicalHeight)},
                cam->backgroundColor, cam->backgroundColor);
        list.AddMesh(bg, {}, {});
    }
    if (!renderers_.empty()) {
        // The fallback must match ViewTransform()'s default half height of 5: y runs from -5 to 5
        // and, at 16:9, x from about -8.89 to 8.89.
        const Rect view = cam ? cam->ViewRect() : Rect{-5.f * 16.f / 9.f, -5.f, 10.f * 16.f / 9.f, 10.f};
        sorted_.clear();
        for (WorldRenderer* r : renderers_) {
            const Rect b = r->bounds();
            // Only bounds empty in both directions are skipped; a flat horizontal line still
            // draws.
            if (b.w <= 0.f && b.h <= 0.f) continue;
            if (Overlaps(b, view)) sorted_.push_back(r);
        }
        std::sort(sorted_.begin(), sorted_.end(), [](const WorldRenderer* a, const WorldRenderer* b) {
            if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
            const float za = a->transform().z(), zb = b->transform().z();
            if (za != zb) return za > zb;
            return a->drawSerial_ < b->drawSerial_;
        });
        for (WorldRenderer* r : sorted_) r->Draw(list);
        drawn_ = sorted_.size();
    }
    list.Flush();
    triangles_ = list.trianglesDrawn();
}

}  // namespace ql
