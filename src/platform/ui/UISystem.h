#pragma once
#include <unordered_map>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Handle.h"
#include "platform/core/Vec2.h"

namespace ql {

class Canvas;
class GameObject;
class Painter;
class UIRect;

/// Lays out, draws and routes pointer input for every enabled Canvas.
class UISystem : public EngineSystem {
public:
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
    };
    std::vector<Canvas*> Sorted() const;
    void Collect(GameObject& node, const Rect& parentRect, const Affine& parentXf, std::vector<Hit>& out) const;
    void DrawNode(Renderer2D& r, Painter& p, GameObject& node, const Rect& parentRect, const Affine& parentXf, float alpha);

    std::vector<Canvas*> canvases_;
    unsigned long long serial_ = 0;
    std::unordered_map<int, Ref<Component>> captured_;  // pointer id → handler component
};

}  // namespace ql
