/*
 * Draws a skeletal puppet as part of the canvas. Show creates the puppet on a child object once
 * and reuses it afterwards, then measures its visible attachments into frame_. Each Draw scales
 * that stored frame into the rectangle through Fit, so the figure's size does not pulse with the
 * animation.
 */
#include "platform/ui/PuppetView.h"

#include <algorithm>

#include "platform/anim/PuppetData.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Painter.h"
#include "platform/render/WorldDrawList.h"
#include "platform/ui/UiPuppet.h"

namespace ql {

Puppet* PuppetView::puppet() const { return puppet_.get(); }

bool PuppetView::Show(std::string_view libraryName, std::string_view clip, bool loop) {
    UiPuppet* p = puppet_.get();
    if (!p) {
        GameObject& stage = engine().CreateObject("PuppetStage", &gameObject());
        p = &stage.AddComponent<UiPuppet>();
        puppet_ = p;
    }
    // Cleared before loading, since Measure leaves frame_ alone when it finds nothing visible and
    // the previous puppet's bounds would remain.
    frame_ = {};
    if (!p->SetData(libraryName)) return false;
    // Has to come before Play, so that the clip does not decide the frame.
    Measure();
    if (!clip.empty()) Play(clip, loop);
    return true;
}

void PuppetView::Play(std::string_view clip, bool loop) {
    if (Puppet* p = puppet_.get(); p && p->data()) p->SetAnimation(0, clip, loop);
}

void PuppetView::Measure() {
    const Puppet* p = puppet_.get();
    const PuppetData* d = p ? p->data() : nullptr;
    if (!d) return;
    const PuppetPose& pose = p->pose();
    bool any = false;
    Vec2 lo{}, hi{};
    for (size_t s = 0; s < d->slots.size() && s < pose.slotAttachments.size(); ++s) {
        const int a = pose.slotAttachments[s];
        // A negative index means the slot shows nothing; fully transparent slots would only widen
        // the frame.
        if (a < 0 || pose.slotColors[s].a <= 0.f) continue;
        const PuppetSlot& slot = d->slots[s];
        const Rect& r = slot.attachments[static_cast<size_t>(a)].bounds;
        const Affine m = p->BoneToSkeleton(d->bones[static_cast<size_t>(slot.bone)].name);
        // All four corners are needed because a bone may turn or mirror its attachment, so any of
        // them can become an extreme.
        for (Vec2 c : {Vec2{r.x, r.y}, Vec2{r.x + r.w, r.y}, Vec2{r.x, r.y + r.h}, Vec2{r.x + r.w, r.y + r.h}}) {
            const Vec2 q = m.Apply(c);
            lo = any ? Vec2{std::min(lo.x, q.x), std::min(lo.y, q.y)} : q;
            hi = any ? Vec2{std::max(hi.x, q.x), std::max(hi.y, q.y)} : q;
            any = true;
        }
    }
    if (any) frame_ = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Affine PuppetView::Fit(const Rect& rect) const {
    if (frame_.w <= 0.f || frame_.h <= 0.f) return {};
    const float room = std::max(0.f, 1.f - 2.f * margin);
    // The tighter side decides: a 100 by 200 frame in a 200 by 300 rectangle with margin 0.06 has
    // room 0.88, so s is min(1.76, 1.32) = 1.32.
    const float s = std::min(rect.w * room / frame_.w, rect.h * room / frame_.h);
    const float sx = mirror ? -s : s;
    // Skeleton space has y up; the view's has y down. The figure's middle on the middle, its
    // lowest point on the bottom edge less the margin.
    return {sx, 0.f, 0.f, -s, rect.x + rect.w * 0.5f - (frame_.x + frame_.w * 0.5f) * sx, rect.y + rect.h * (1.f - margin) + frame_.y * s};
}

void PuppetView::Draw(Renderer2D& renderer, Painter& painter, const Rect& rect, const Affine& toCanvas, Color tint) {
    Puppet* p = puppet_.get();
    if (!p || !p->data() || !p->gameObject().activeInHierarchy()) return;
    if (frame_.w <= 0.f) Measure();
    if (frame_.w <= 0.f) return;
    // What the canvas painted so far lies under the figure.
    painter.Flush(renderer);
    WorldDrawList list(renderer);
    // Read right to left: the inverse cancels the puppet's own world placement, Fit maps the
    // skeleton into the rectangle, and toCanvas places that on the canvas.
    list.SetView(toCanvas * Fit(rect) * p->transform().LocalToWorld().Inverse());
    const Color own = p->color;
    // Swapped in for this draw only; without the restore below, the tint would multiply up frame
    // after frame.
    p->color = own * color * tint;
    p->Draw(list);
    p->color = own;
    list.Flush();
}

}  // namespace ql
