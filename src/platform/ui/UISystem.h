#pragma once
#include <unordered_map>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Handle.h"
#include "platform/core/Vec2.h"
#include "platform/render/Painter.h"

namespace ql {

class Canvas;
class GameObject;
class UIRect;

/// Lays out, draws and routes pointer input for every enabled Canvas. A RectMask clips the
/// drawing and the presses of its descendants to its rectangle.
class UISystem : public EngineSystem {
public:
    /// Canvas pixels a held pointer may move and still count as a tap; further, a scroll view
    /// around the pressed handler takes the press over (PointerHandler::TakesDrag).
    static constexpr float DragThreshold = 10.f;

    void Add(Canvas& c);
    void Remove(Canvas& c);

    void ProcessInput() override;
    void Render(Renderer2D& renderer) override;
    int RenderOrder() const override { return 1000; }

    /// The topmost active raycast target under a canvas point; nullptr when none.
    GameObject* HitTest(Vec2 canvasPoint) const;
    /// The canvas-space affine transform of an element's local rectangle space, and its rectangle.
    static bool Layout(const GameObject& element, Rect& rect, Affine& toCanvas);

private:
    struct Hit {
        GameObject* object;
        Rect rect;
        Affine toCanvas;
        Rect clip;  // canvas rectangle the press must fall in (masks above the object)
    };
    struct Capture {
        Ref<Component> handler;
        Vec2 downAt;
    };
    std::vector<Canvas*> Sorted() const;
    void Collect(GameObject& node, const Rect& parentRect, const Affine& parentXf, const Rect& clip, std::vector<Hit>& out) const;
    void DrawNode(Renderer2D& r, Painter& p, GameObject& node, const Rect& parentRect, const Affine& parentXf, float alpha);
    /// Hands a moving press over to a scroll view around its handler, once it is a drag.
    void MaybeHandOver(Capture& capture, Vec2 position);

    std::vector<Canvas*> canvases_;
    unsigned long long serial_ = 0;
    std::unordered_map<int, Capture> captured_;  // pointer id → handler component
    std::vector<Rect> clips_;                     // masks being drawn, innermost last
    Painter painter_;                             // kept, with its buffers, from frame to frame
};

}  // namespace ql
