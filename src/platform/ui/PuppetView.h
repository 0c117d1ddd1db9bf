#pragma once
#include <string_view>

#include "platform/core/Handle.h"
#include "platform/ui/Graphic.h"

namespace ql {

class Puppet;
class UiPuppet;

/// A puppet drawn inside its UI rectangle, playing a clip: character previews, the temple's and
/// the library's models. The puppet lives on a child object ("PuppetStage") and is animated by
/// the animation system like any other (an Animator on the view's object drives it); the view
/// fits the figure of its setup pose into the rectangle, feet on the bottom edge, and keeps that
/// scale while it moves.
class PuppetView : public Graphic {
public:
    /// Share of the rectangle's height and width left free around the figure.
    float margin = 0.06f;
    /// Faces left instead of right.
    bool mirror = false;

    PuppetView() { raycastTarget = false; }

    /// Shows library puppet `libraryName` playing `clip` on track 0 (none: the setup pose).
    /// False (and a log line) when the library has no such puppet; a missing clip only logs.
    bool Show(std::string_view libraryName, std::string_view clip = {}, bool loop = true);
    /// Plays `clip` on track 0 of the puppet shown.
    void Play(std::string_view clip, bool loop = true);
    Puppet* puppet() const;

    void Draw(Renderer2D& renderer, Painter& painter, const Rect& rect, const Affine& toCanvas, Color tint) override;
    /// Where the figure's setup pose lies in its own space (y up); empty before Show.
    const Rect& frame() const { return frame_; }
    /// The transform from the puppet's skeleton space to the view's local space for `rect`.
    Affine Fit(const Rect& rect) const;

private:
    void Measure();
    Ref<UiPuppet> puppet_;
    Rect frame_{};
};

}  // namespace ql
