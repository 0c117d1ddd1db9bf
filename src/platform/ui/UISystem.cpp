/*
 * Lays out object trees from the screen rectangle downwards, each node passing its rectangle and
 * affine transform to its children. Drawing, hit collection and Layout repeat the same two steps,
 * Compute and then NodeTransform, so a change to one must be made in the others or presses miss
 * what is drawn. Canvases join the list when enabled and leave it when disabled. Drawing visits
 * nodes in tree order and HitTest walks its hits backwards, so what is drawn last is pressed
 * first. A press is captured per pointer id, and later events of that pointer go to the captured
 * handler, whatever lies under it.
 */
#include "platform/ui/UISystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/ComponentCast.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/Painter.h"
#include "platform/render/Renderer2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/UIRect.h"

namespace ql {
namespace {
const Rect kScreen{0, 0, static_cast<float>(Renderer2D::LogicalWidth), static_cast<float>(Renderer2D::LogicalHeight)};

// The product acts from right to left: the pivot moves to the origin, then scale, rotation and the
// move back, and last the parent's transform. With scale 2 and the pivot at (100, 100), the point
// (110, 100) lands on (120, 100). A node without a UIRect turns about the centre of the rectangle
// it inherits.
Affine NodeTransform(const GameObject& node, const Rect& rect, const Affine& parentXf) {
    const Transform& t = node.transform();
    const UIRect* ui = node.GetComponent<UIRect>();
    Vec2 pivot = ui ? Vec2{rect.x + rect.w * ui->pivot.x, rect.y + rect.h * ui->pivot.y} : rect.Center();
    // Rotation in the transform is counter-clockwise on screen; y is down, so negate it.
    if (t.localRotation() == 0.f && t.localScale() == Vec2{1, 1}) return parentXf;
    return parentXf * Affine::Translate(pivot) * Affine::Rotate(-t.localRotation()) * Affine::Scale(t.localScale()) *
           Affine::Translate(-pivot);
}

// The canvas rectangle around a local rectangle (masks are axis-aligned).
Rect CanvasBounds(const Rect& r, const Affine& xf) {
    // Under rotation any corner can be the outermost one, so all four are mapped. A 100×100 square
    // turned by 45 degrees gives bounds about 141 wide, larger than the square itself.
    const Vec2 a = xf.Apply({r.x, r.y}), b = xf.Apply({r.x + r.w, r.y}), c = xf.Apply({r.x, r.y + r.h}),
               d = xf.Apply({r.x + r.w, r.y + r.h});
    const float x0 = std::min({a.x, b.x, c.x, d.x}), x1 = std::max({a.x, b.x, c.x, d.x});
    const float y0 = std::min({a.y, b.y, c.y, d.y}), y1 = std::max({a.y, b.y, c.y, d.y});
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    // Rectangles that do not overlap give size 0 instead of a negative one: spans 0..10 and 20..30
    // give x0 = 20, x1 = 10 and width 0.
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// Everything the pointer can reach: far beyond the canvas on every side.
constexpr Rect kNoClip{-1e9f, -1e9f, 2e9f, 2e9f};
}  // namespace

void Canvas::OnEnable() { engine().GetSystem<UISystem>().Add(*this); }
void Canvas::OnDisable() { engine().GetSystem<UISystem>().Remove(*this); }

GameObject& Canvas::Create(Engine& engine, const char* name, int sortOrder) {
    GameObject& go = engine.CreateObject(name);
    go.SetLayer(5);
    go.AddComponent<UIRect>().Fill();
    // Setting sortOrder after the component is added is early enough, because Sorted() reads it
    // afresh on every call.
    go.AddComponent<Canvas>().sortOrder = sortOrder;
    return go;
}

void UISystem::Add(Canvas& c) {
    if (std::find(canvases_.begin(), canvases_.end(), &c) != canvases_.end()) return;
    canvases_.push_back(&c);
    // Each registration takes a higher serial, so among canvases of equal sortOrder the one
    // enabled last is drawn on top and pressed first.
    c.serial_ = ++serial_;
}

void UISystem::Remove(Canvas& c) { std::erase(canvases_, &c); }

std::vector<Canvas*> UISystem::Sorted() const {
    // Callers loop over this copy, so an Add or Remove during their loop does not change the list
    // they walk.
    std::vector<Canvas*> out = canvases_;
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
        if (a->sortOrder != b->sortOrder) return a->sortOrder < b->sortOrder;
        return a->enableSerial() < b->enableSerial();
    });
    return out;
}

// Each rectangle depends on its parent's, so the chain is gathered upwards and then computed from
// the root down. Both outputs are filled even when the result is false; the rectangle is then that
// of the nearest ancestor with a UIRect, or the screen.
bool UISystem::Layout(const GameObject& element, Rect& rect, Affine& toCanvas) {
    std::vector<const GameObject*> chain;
    for (const GameObject* o = &element; o; o = o->parent()) chain.push_back(o);
    Rect parent = kScreen;
    Affine xf{};
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const UIRect* ui = (*it)->GetComponent<UIRect>();
        Rect r = ui ? ui->Compute(parent) : parent;
        xf = NodeTransform(**it, r, xf);
        parent = r;
    }
    rect = parent;
    toCanvas = xf;
    return element.GetComponent<UIRect>() != nullptr;
}

// Adds a node before its children and earlier siblings before later ones, which is the order
// DrawNode paints in; HitTest relies on this.
void UISystem::Collect(GameObject& node, const Rect& parentRect, const Affine& parentXf, const Rect& clip,
                        std::vector<Hit>& out) const {
    if (!node.activeInHierarchy() || node.destroyed()) return;
    const UIRect* ui = node.GetComponent<UIRect>();
    Rect r = ui ? ui->Compute(parentRect) : parentRect;
    Affine xf = NodeTransform(node, r, parentXf);
    // A mask also limits its own node, because the narrowed clip is used for this node's hit as
    // well as for its children.
    const Rect inner = node.GetComponent<RectMask>() ? Intersect(clip, CanvasBounds(r, xf)) : clip;
    // One hit per node is enough, since all its graphics share the same rectangle and transform.
    for (auto& c : node.components())
        if (auto* g = ComponentCast<Graphic>(c.get()); g && g->enabled() && g->raycastTarget && !g->destroyed()) {
            out.push_back({&node, r, xf, inner});
            break;
        }
    for (size_t i = 0; i < node.children().size(); ++i) Collect(*node.children()[i], r, xf, inner, out);
}

GameObject* UISystem::HitTest(Vec2 p) const {
    std::vector<Hit> hits;
    for (Canvas* c : Sorted())
        if (c->isActiveAndEnabled()) Collect(c->gameObject(), kScreen, Affine{}, kNoClip, hits);
    for (auto it = hits.rbegin(); it != hits.rend(); ++it) {
        // The clip is in canvas space and is tested with the point as it is; the rectangle is in
        // the node's unrotated layout space, so the point must first go through the inverse
        // transform.
        if (!it->clip.Contains(p)) continue;
        Vec2 local = it->toCanvas.Inverse().Apply(p);
        if (it->rect.Contains(local)) return it->object;
    }
    return nullptr;
}

void UISystem::MaybeHandOver(Capture& capture, Vec2 position) {
    Component* inner = capture.handler.get();
    // A handler that takes drags itself keeps the press, so an inner scroll view is not overruled
    // by an outer one.
    if (!inner || ComponentCast<PointerHandler>(inner)->TakesDrag()) return;
    const Vec2 moved = position - capture.downAt;
    // Distance is measured from the press point, not from the last event, and compared squared. A
    // move of (6, 8) gives 100 against 100 and is still a tap; (8, 8) gives 128 and starts the
    // search for a scroll view.
    if (moved.x * moved.x + moved.y * moved.y <= DragThreshold * DragThreshold) return;
    for (GameObject* o = inner->gameObject().parent(); o; o = o->parent())
        for (auto& c : o->components()) {
            auto* h = ComponentCast<PointerHandler>(c.get());
            if (!h || !h->TakesDrag() || !c->isActiveAndEnabled()) continue;
            // The old handler is released with inside false, so it does not see a tap. The new one
            // gets its down at the original press point, and ProcessInput then sends it the
            // current move, so no distance is lost.
            ComponentCast<PointerHandler>(inner)->OnPointerUp(position, false);
            capture.handler = Ref<Component>(c.get());
            h->OnPointerDown(capture.downAt);
            return;
        }
}

void UISystem::ProcessInput() {
    auto& events = Engine::Get().input().PointerEvents();
    for (const PointerEvent& e : events) {
        if (e.type == PointerEvent::Type::Down) {
            GameObject* hit = HitTest(e.position);
            // The graphic that was hit may have no handler, such as a label inside a button, so
            // the press climbs to the nearest ancestor that has an active one.
            for (GameObject* o = hit; o; o = o->parent()) {
                Component* handler = nullptr;
                for (auto& c : o->components())
                    if (ComponentCast<PointerHandler>(c.get()) && c->isActiveAndEnabled()) {
                        handler = c.get();
                        break;
                    }
                if (handler) {
                    captured_[e.pointerId] = Capture{Ref<Component>(handler), e.position};
                    ComponentCast<PointerHandler>(handler)->OnPointerDown(e.position);
                    break;
                }
            }
        } else {
            auto it = captured_.find(e.pointerId);
            if (it == captured_.end()) continue;
            // Must run before the handler is read below, because it may replace it.
            if (e.type == PointerEvent::Type::Move) MaybeHandOver(it->second, e.position);
            Component* c = it->second.handler.get();
            // A handler that went away while held gets no release; its capture is simply dropped.
            if (!c || c->destroyed()) {
                captured_.erase(it);
                continue;
            }
            auto* h = ComponentCast<PointerHandler>(c);
            if (e.type == PointerEvent::Type::Move) {
                h->OnPointerDrag(e.position);
            } else {
                Rect rect;
                Affine xf;
                // Layout is computed anew at release, so an element that moved during the press is
                // tested where it is now.
                Layout(c->gameObject(), rect, xf);
                bool inside = c->gameObject().activeInHierarchy() && rect.Contains(xf.Inverse().Apply(e.position));
                // The capture ends before the callback runs, so OnPointerUp already finds the
                // pointer free.
                captured_.erase(it);
                h->OnPointerUp(e.position, inside);
            }
        }
    }
}

void UISystem::DrawNode(Renderer2D& renderer, Painter& p, GameObject& node, const Rect& parentRect, const Affine& parentXf,
                        float alpha) {
    if (!node.activeInHierarchy() || node.destroyed()) return;
    const UIRect* ui = node.GetComponent<UIRect>();
    Rect r = ui ? ui->Compute(parentRect) : parentRect;
    Affine xf = NodeTransform(node, r, parentXf);
    const bool masks = node.GetComponent<RectMask>() != nullptr;
    if (masks) {
        // Shapes still waiting in the painter belong to the old clip and must be sent before it
        // changes.
        p.Flush(renderer);
        const Rect bounds = CanvasBounds(r, xf);
        // Intersecting with the enclosing mask keeps a nested mask from showing more than its
        // parent allows.
        clips_.push_back(clips_.empty() ? bounds : Intersect(clips_.back(), bounds));
        renderer.SetClip(clips_.back());
    }
    // Children set their own transform and this one is not restored afterwards, so the node's own
    // graphics must be drawn before its children.
    p.SetTransform(xf);
    for (auto& c : node.components())
        if (auto* g = ComponentCast<Graphic>(c.get()); g && g->enabled() && !g->destroyed()) {
            Color tint = g->stateTint;
            // Canvas alpha multiplies the graphic's own: 0.5 on both gives 0.25.
            tint.a *= alpha;
            g->Draw(renderer, p, r, xf, tint);
        }
    for (size_t i = 0; i < node.children().size(); ++i) DrawNode(renderer, p, *node.children()[i], r, xf, alpha);
    if (masks) {
        // The masked content must go out while its clip is still set; only then does the enclosing
        // clip, or none, come back.
        p.Flush(renderer);
        clips_.pop_back();
        if (clips_.empty()) renderer.ClearClip();
        else renderer.SetClip(clips_.back());
    }
}

void UISystem::Render(Renderer2D& renderer) {
    Painter& painter = painter_;
    // The painter is kept between frames, so the last node's transform would otherwise carry over.
    painter.SetTransform(Affine{});
    painter.SetTint(Colors::White);
    for (Canvas* c : Sorted()) {
        if (!c->isActiveAndEnabled()) continue;
        DrawNode(renderer, painter, c->gameObject(), kScreen, Affine{}, c->alpha);
        painter.Flush(renderer);
    }
}

}  // namespace ql
